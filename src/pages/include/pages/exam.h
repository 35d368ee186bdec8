#pragma once
// What the examination windows (the paper list, the control panel, the stage
// and the result page) need of the main window and share with each other:
// their messages, timers, dialog templates and the running panel.
//
// The main window lives in the application layer above the pages; it
// implements ExamHost, handed to the examination windows when they are made.

#include <cstdint>

#include "platform/messages.h"
#include "platform/types.h"

class CExamDlg;
class CTestPlayDlg;
class CTest4Dlg;

// Panel to stage: show item wParam (1..40); 41 only ends the current question.
inline constexpr UINT WM_SHOW_QUESTION = WM_USER + 1001;
inline constexpr UINT IDT_SECOND = 1000;       // the login's progress, every second
inline constexpr UINT IDT_EXAM_CLOCK = 32790;  // the examination clock

// The control panel while an examination runs (set by its constructor,
// cleared when it goes); the question grid selects items through it.
extern CTest4Dlg* g_pExamPanel;

namespace pages {

class ExamHost {
public:
    virtual ~ExamHost() = default;
    virtual CExamDlg* GetPaperList() = 0;
    virtual CTestPlayDlg* GetExamStage() = 0;
    // Where a page window of this size goes at the top-left of the main
    // window's client area (inside any frame and caption it paints), in the
    // coordinates its child windows are placed in: the login and result
    // pages. Cut to the client area, so that it covers no painted frame.
    virtual CRect ClientPlace(CSize size) = 0;
    // The examination toolbar button: the paper list pane, its page rewritten,
    // and the random-paper menu.
    virtual void OpenPaperList() = 0;
};

inline constexpr int kExamItemCount = 40;
// The item number that only ends the stage's current question and shows none.
inline constexpr int kNoItem = kExamItemCount + 1;
inline constexpr std::int64_t kExamSeconds = 3000;  // 50 minutes
inline constexpr int kExamMinutes = 50;
// The stage's fixed size.
inline constexpr int kStageWidth = 800;
inline constexpr int kStageHeight = 600;

inline constexpr char kItemMissingText[] = "题目%d不存在，请与技术支持联系！";

// Dialog templates and placeholder pages of the examination windows.
inline constexpr UINT IDD_EXAM_LIST = 111;
inline constexpr UINT IDR_EXAM_LIST = 112;
inline constexpr UINT IDR_EXAM_STAGE = 129;
inline constexpr UINT IDD_EXAM_PANEL = 161;
inline constexpr UINT IDD_EXAM_RESULT = 163;
inline constexpr UINT IDD_EXAM_STAGE = 176;
// The panel's controls.
inline constexpr UINT IDC_EXAM_MARK = 1109;
inline constexpr UINT IDC_EXAM_PREV = 1113;
inline constexpr UINT IDC_EXAM_NEXT = 1114;
inline constexpr UINT IDC_EXAM_REDO = 1115;
inline constexpr UINT IDC_EXAM_SELECT = 1116;
inline constexpr UINT IDC_EXAM_HANDIN = 1117;
inline constexpr UINT IDC_EXAM_CANDIDATE = 1118;
inline constexpr UINT IDC_EXAM_HINT = 1119;
inline constexpr UINT IDC_EXAM_INPUT_METHOD = 1121;
inline constexpr UINT IDC_EXAM_REMAIN = 1122;
inline constexpr UINT IDC_EXAM_QUESTION = 1123;
inline constexpr UINT IDC_EXAM_PROGRESS = 1108;

// Registers them (again: replaces them).
void RegisterExamResources();

}  // namespace pages
