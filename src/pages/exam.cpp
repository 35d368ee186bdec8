#include "pages/exam.h"

#include "platform/controls.h"
#include "platform/htmldialog.h"
#include "platform/window.h"

namespace pages {
namespace {

// What the paper list and the stage show until they navigate.
constexpr char kPlaceholderPage[] =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
    "</head><body style=\"background-color:#085ac0\"></body></html>";

DialogTemplate Pane() {
    return DialogTemplate{WS_CHILD | DS_SETFONT, 0, 319, 200, "", "MS Shell Dlg", 8, {}};
}

DialogControlTemplate Button(UINT id, const char* text, int x, int y, int cx, int cy) {
    return {"BUTTON", text, id, x, y, cx, cy, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0};
}

// The panel: 170 x 122 dialog units, its controls where the learner expects
// them (moving on the top row, the question text, the hand-in row, the clock).
DialogTemplate Panel() {
    DialogTemplate t{WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT,
                     0,
                     170,
                     122,
                     "",
                     "宋体",
                     10,
                     {}};
    t.controls = {
        Button(IDC_EXAM_PREV, "上一题", 1, 2, 29, 14),
        Button(IDC_EXAM_NEXT, "下一题", 31, 2, 29, 14),
        Button(IDC_EXAM_REDO, "重做本题", 61, 2, 36, 14),
        Button(IDC_EXAM_MARK, "标识本题", 98, 2, 36, 14),
        Button(IDC_EXAM_SELECT, "选题", 135, 2, 30, 14),
        // The layer's edits are single-line: a wrapping label on white
        // shows the question text, read-only as the edit was.
        {"STATIC", "", IDC_EXAM_QUESTION, 1, 19, 167, 67, WS_VISIBLE | SS_LEFT, 0},
        Button(IDC_EXAM_HANDIN, "结束考试", 5, 88, 37, 14),
        Button(IDC_EXAM_CANDIDATE, "考生信息", 69, 88, 34, 14),
        Button(IDC_EXAM_HINT, "操作提示", 126, 88, 37, 14),
        {"STATIC", "剩余50分钟", IDC_EXAM_REMAIN, 3, 104, 44, 16, WS_VISIBLE | SS_LEFT, 0},
        {"msctls_progress32", "", IDC_EXAM_PROGRESS, 49, 108, 72, 7, WS_VISIBLE, 0},
        Button(IDC_EXAM_INPUT_METHOD, "输入法", 129, 104, 34, 14),
    };
    return t;
}

}  // namespace

void RegisterExamResources() {
    plat::RegisterDialogTemplate(IDD_EXAM_LIST, Pane());
    plat::RegisterDialogTemplate(IDD_EXAM_STAGE, Pane());
    plat::RegisterDialogTemplate(IDD_EXAM_RESULT, Pane());
    plat::RegisterDialogTemplate(IDD_EXAM_PANEL, Panel());
    plat::RegisterHtmlResource(IDR_EXAM_LIST, kPlaceholderPage);
    plat::RegisterHtmlResource(IDR_EXAM_STAGE, kPlaceholderPage);
}

}  // namespace pages
