#include "pages/practice.h"

#include "data/globals.h"
#include "pages/shell.h"
#include "platform/app.h"
#include "platform/htmldialog.h"
#include "platform/window.h"

namespace pages {
namespace {

// What the exercise list and the review page show until they write their
// first page.
constexpr char kPlaceholderPage[] =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
    "</head><body id=\"CExerDlg\" style=\"background-color:#085ac0\"></body></html>";

// Both panes are sized by the main window after creation.
DialogTemplate Pane() {
    return DialogTemplate{WS_CHILD | DS_SETFONT, 0, 319, 200, "", "MS Shell Dlg", 8, {}};
}

}  // namespace

int KillAutoAdvanceTimer() {
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd && app->m_pMainWnd->m_hWnd) {
        app->m_pMainWnd->KillTimer(IDT_AUTO_ADVANCE);
    }
    return 0;
}

// The lock exists while the application object runs; without it (no
// application object) nothing else can race for the flag either.
bool TryBeginPractice() {
    std::unique_lock<std::mutex> lock;
    if (g_pPracticeLock) lock = std::unique_lock<std::mutex>(*g_pPracticeLock);
    if (g_bPracticeRunning) return false;
    g_bPracticeRunning = TRUE;
    return true;
}

void EndPractice() {
    std::unique_lock<std::mutex> lock;
    if (g_pPracticeLock) lock = std::unique_lock<std::mutex>(*g_pPracticeLock);
    g_bPracticeRunning = FALSE;
}

void RegisterPracticeResources() {
    plat::RegisterDialogTemplate(IDD_EXER_PLAY, Pane());
    plat::RegisterDialogTemplate(IDD_EXER_LIST, Pane());
    plat::RegisterDialogTemplate(IDD_REVIEW, Pane());
    plat::RegisterHtmlResource(IDR_EXER_LIST, kPlaceholderPage);
    plat::RegisterHtmlResource(IDR_REVIEW, kPlaceholderPage);
}

}  // namespace pages
