#pragma once
// The examination control panel: the small always-on-top window beside the
// stage through which the learner moves among the paper's 40 items, marks
// them, opens the question grid and the hints, switches the input method,
// watches the 50-minute clock and hands the paper in. It drives the stage
// only by posting WM_SHOW_QUESTION; at the hand-in it opens the result page
// and goes.
//
// Its message boxes run nested loops in which clock ticks and other commands
// keep arriving: the hand-in happens at most once, ticks that arrive while
// one of its boxes is open do nothing, and a box answered after the panel
// went has no effect.

#include <cstdint>
#include <string>

#include "pages/page_text.h"
#include "pages/shell.h"
#include "platform/window.h"

class CTest;
class CProgressCtrl;

namespace pages {

inline constexpr char kSelectFile[] = ".SelectTM.htm";

inline constexpr char kImportantNoticeCaption[] = "重要提示";
inline constexpr char kTimeUpText[] = "考试结束时间已到，您不能再答题!";
inline constexpr char kEarlyHandInText[] = "考试时间未到,您确定要交卷吗";
inline constexpr char kEarlyHandInCaption[] = "考试时间询问";
inline constexpr char kUnfinishedText[] = "您还有题目未完成,您确定要交卷吗";
inline constexpr char kFirstItemText[] = "已经到第1题";
inline constexpr char kFirstItemCaption[] = "不能再向上一题";
inline constexpr char kLastItemText[] = "已经到最后一题";
inline constexpr char kLastItemCaption[] = "不能再向下一题";
inline constexpr char kCandidateInfoText[] = "考试时显示考生信息";
inline constexpr char kInputMethodFailedText[] = "输入法切换失败!";

// The clock's minutes left, rounded up ("剩余%d分钟"), and the progress it shows.
std::int64_t RemainingMinutes(std::int64_t end, std::int64_t now);

// The question grid: one button per item, coloured by its status (0 grey
// not visited, 1 green visited, 2 red marked), and the return button.
std::string SelectPageBytes(const int (&statuses)[40]);

}  // namespace pages

class CTest4Dlg : public CDialog {
public:
    // The hosts it works with (shell, exam), handed on to the result page.
    explicit CTest4Dlg(CWnd* pParent = nullptr, const pages::PageHosts& hosts = {});
    ~CTest4Dlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Makes item n current and has the stage show it; the grid calls it too.
    void GotoItem(int n);

    void OnPrev();
    void OnNext();
    void OnRedo();
    void OnMark();
    void OnSelectQuestion();
    void OnHandIn();
    void OnCandidateInfo();
    void OnHint();
    void OnInputMethod();

    CProgressCtrl* m_pProgress = nullptr;    // control 1108
    std::string m_strRemain = "剩余50分钟";  // label 1122
    std::string m_strQuestion;               // text 1123
    int m_nCurrent = 1;
    std::int64_t m_tEnd = 0;
    CTest* m_pTest = nullptr;  // not owned

protected:
    // The caption names the current item.
    void ShowCurrentInCaption();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnClose() override;
    void PostNcDestroy() override;

private:
    // Writes the members into the controls.
    void ShowMembers();
    void OnClock();
    void HandIn();
    // A box of the panel: clock ticks do nothing while one is open. False
    // when the panel went while it showed (nothing of it may be touched).
    bool Box(const std::string& text, const std::string& caption, UINT type, int* answer);
    int ItemCount() const;

    pages::PageHosts m_hosts;
    int m_nBoxesOpen = 0;
    bool m_bHandedIn = false;
};
