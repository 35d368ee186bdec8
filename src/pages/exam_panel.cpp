/*
 * Runs an examination from its control panel: moving among items, a clock with a deadline, the
 * hand-in and small helper windows. The panel keeps the current item number and writes item
 * statuses into the paper, while the stage shows the question and is told which one by posted
 * WM_SHOW_QUESTION messages. A timer refreshes the remaining minutes and, past the deadline, leads
 * to the hand-in. HandIn passes the paper to a CTest5Dlg and destroys the panel, which deletes
 * itself. Message boxes let other messages run, so m_nBoxesOpen holds the clock back and the
 * window is checked after them.
 */
#include "pages/exam_panel.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/globals.h"
#include "data/records.h"
#include "pages/exam.h"
#include "pages/exam_list.h"
#include "pages/exam_result.h"
#include "pages/exam_stage.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/htmldlg.h"
#include "pages/practice.h"
#include "pages/resources.h"
#include "pages/shell.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/keyboard_layouts.h"
#include "platform/menus.h"
#include "platform/msgbox.h"
#include "platform/text.h"

// The live panel, or null. The constructor sets it; the destructor and PostNcDestroy clear it only
// if it still names the same object, so the pointer to a newer panel is not lost.
CTest4Dlg* g_pExamPanel = nullptr;

namespace pages {
namespace {

constexpr UINT kClockPeriodMs = 5000;
constexpr int kSecondsPerMinute = 60;
constexpr int kGridWidth = 300;
constexpr int kGridHeight = 167;
constexpr int kTipsWidth = 350;
constexpr int kTipsHeight = 420;
constexpr int kGridRows = 4;
constexpr int kGridColumns = 10;

// The item's question code followed directly by its requirement text.
std::string QuestionText(const CTestTM& item) {
    return item.m_pTM ? item.m_pTM->m_strCode + item.m_pTM->m_strTmDesc : std::string();
}

CWnd* MainWindow() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

}  // namespace

// Rounds up to whole minutes: 61 seconds left gives (61 + 59) / 60 = 2, 1 second gives 1 and 0
// gives 0. OnClock calls it only while now is not past end.
std::int64_t RemainingMinutes(std::int64_t end, std::int64_t now) {
    return (end - now + kSecondsPerMinute - 1) / kSecondsPerMinute;
}

// Draws 4 rows of 10 buttons, which fits the 40 statuses the parameter type demands. Status 1, set
// by GotoItem, is green; 2, set by OnMark, is red; other values are light gray.
std::string SelectPageBytes(const int (&statuses)[40]) {
    PageText page;
    page.Piece("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head>");
    page.Piece(
        "<style type=\"text/css\">.fixedtd{color:#FF0000;position:relative;top: "
        "expression(tdis.parentElement.parentElement.parentElement.scrollTop)\t\t "
        "z-index:1;\t}\t</style><body background=\"img/bg_bottom.jpg\" bgproperties=fixed  "
        "style=\"overflow:hidden\" >");
    page.Piece(
        "<table width=280px height=120px border=\"1\" cellpadding=\"0\" cellspacing=\"0\">\r\n");
    for (int r = 0; r < kGridRows; ++r) {
        page.Piece("<tr height=30px>");
        for (int c = 0; c < kGridColumns; ++c) {
            // Items count from 1 across the rows: r = 2 and c = 3 give 24. The id is unpadded
            // while the label has two digits, so item 7 has id 7 and label 07.
            const int n = kGridColumns * r + c + 1;
            switch (statuses[n - 1]) {
                case 1:
                    page.Piece(
                        "<td align=\"center\" ><BUTTON class=\"btnSelTM\" "
                        "STYLE=\"WIDTH:25;background:green\" ID=\"%d\">%02d</BUTTON></td>",
                        n, n);
                    break;
                case 2:
                    page.Piece(
                        "<td align=\"center\" ><BUTTON class=\"btnSelTM\" "
                        "STYLE=\"WIDTH:25;background:red\" ID=\"%d\">%02d</BUTTON></td>",
                        n, n);
                    break;
                default:
                    page.Piece(
                        "<td align=\"center\" ><BUTTON class=\"btnSelTM\" "
                        "STYLE=\"WIDTH:25;background:lightgray\" ID=\"%d\">%02d</BUTTON></td>",
                        n, n);
                    break;
            }
        }
        page.Piece("</tr>\r\n");
    }
    page.Piece("</table>");
    page.Piece(
        "<table width=300px height=24px border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td "
        "align=\"center\" ><BUTTON  STYLE=\"WIDTH:66\" "
        "ID=\"btnSelectTM\">返回</BUTTON></td></tr></table>");
    page.Piece("</body></html>");
    return page.FileBytes();
}

}  // namespace pages

// ---- the panel --------------------------------------------------------------------

CTest4Dlg::CTest4Dlg(CWnd* pParent, const pages::PageHosts& hosts)
    : CDialog(pages::IDD_EXAM_PANEL, pParent), m_hosts(hosts) {
    g_pExamPanel = this;
}

CTest4Dlg::~CTest4Dlg() {
    if (g_pExamPanel == this) g_pExamPanel = nullptr;
}

// Made by the examination start; it goes with its window.
void CTest4Dlg::PostNcDestroy() {
    if (g_pExamPanel == this) g_pExamPanel = nullptr;
    delete this;
}

int CTest4Dlg::ItemCount() const {
    return m_pTest ? static_cast<int>(m_pTest->m_arrItems.size()) : 0;
}

BOOL CTest4Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pTest) {
        // The flags sit on the question records and may still hold an earlier result, so they are
        // cleared before this examination; CTest5Dlg counts them for the score.
        for (const auto& item : m_pTest->m_arrItems) {
            if (item->m_pTM) item->m_pTM->m_bExamDone = 0;
        }
        if (!m_pTest->m_arrItems.empty())
            m_strQuestion = pages::QuestionText(*m_pTest->m_arrItems[0]);
    }
    m_pProgress = dynamic_cast<CProgressCtrl*>(GetDlgItem(pages::IDC_EXAM_PROGRESS));
    if (m_pProgress) {
        m_pProgress->SetRange(0, pages::kExamMinutes);
        m_pProgress->SetPos(0);
    }
    ShowMembers();
    // The caption names the item shown from the moment the panel shows (the
    // start shows item 1 without going through GotoItem); an empty caption
    // would show the program's name in the manager's caption.
    ShowCurrentInCaption();
    // This m_tEnd is the panel's deadline. The paper has an m_tEnd of its own, which HandIn sets
    // to the time of the hand-in.
    m_tEnd = plat::Clock::NowSeconds() + pages::kExamSeconds;
    SetTimer(IDT_EXAM_CLOCK, pages::kClockPeriodMs);
    return TRUE;
}

void CTest4Dlg::ShowMembers() {
    if (CWnd* remain = GetDlgItem(pages::IDC_EXAM_REMAIN)) remain->SetWindowText(m_strRemain);
    if (CWnd* text = GetDlgItem(pages::IDC_EXAM_QUESTION)) text->SetWindowText(m_strQuestion);
}

BOOL CTest4Dlg::PreTranslateMessage(MSG* pMsg) {
    // The player's keys come first; TRUE stops the message before the dialog can act on it.
    if (pages::HandPlayerKeys(*pMsg)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

// The caption's close box does not end the examination.
void CTest4Dlg::OnClose() {}

BOOL CTest4Dlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
        case pages::IDC_EXAM_PREV:
            OnPrev();
            return TRUE;
        case pages::IDC_EXAM_NEXT:
            OnNext();
            return TRUE;
        case pages::IDC_EXAM_REDO:
            OnRedo();
            return TRUE;
        case pages::IDC_EXAM_MARK:
            OnMark();
            return TRUE;
        case pages::IDC_EXAM_SELECT:
            OnSelectQuestion();
            return TRUE;
        case pages::IDC_EXAM_HANDIN:
            OnHandIn();
            return TRUE;
        case pages::IDC_EXAM_CANDIDATE:
            OnCandidateInfo();
            return TRUE;
        case pages::IDC_EXAM_HINT:
            OnHint();
            return TRUE;
        case pages::IDC_EXAM_INPUT_METHOD:
            OnInputMethod();
            return TRUE;
        case IDOK:
        case IDCANCEL:
            // Enter and Esc never end the panel.
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

LRESULT CTest4Dlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The question text reads on white, as an edit's text does.
    if (message == WM_CTLCOLORSTATIC) {
        CWnd* text = GetDlgItem(pages::IDC_EXAM_QUESTION);
        if (text && static_cast<HWND>(lParam) == text->m_hWnd) {
            static CBrush white(RGB(255, 255, 255));
            return reinterpret_cast<LRESULT>(&white);
        }
    }
    return CDialog::OnMessage(message, wParam, lParam);
}

// Shows a message and reports whether the panel outlived it. The box runs its own message loop, in
// which the panel may be destroyed and deleted, so on false the caller must return without
// touching a member; the handle is kept in a local for the same reason. The open boxes are counted
// because they can nest. answer may be null and is left unchanged on false.
bool CTest4Dlg::Box(const std::string& text, const std::string& caption, UINT type, int* answer) {
    const HWND self = m_hWnd;
    ++m_nBoxesOpen;
    const int result =
        caption.empty() ? AfxMessageBox(text, type) : MessageBox(this, text, caption, type);
    if (!::IsWindow(self)) return false;
    --m_nBoxesOpen;
    if (answer) *answer = result;
    return true;
}

// ---- moving among the items ------------------------------------------------------------

void CTest4Dlg::ShowCurrentInCaption() {
    SetWindowText(plat::Format("第%d题", m_nCurrent));
}

// Makes item n, counted from 1, the current one; a number outside the paper is ignored. Setting
// the status to 1 also removes a mark of 2, so going back to a marked item, or redoing it, unmarks
// it.
void CTest4Dlg::GotoItem(int n) {
    if (n < 1 || n > ItemCount()) return;
    m_nCurrent = n;
    ShowCurrentInCaption();
    CTestTM& item = *m_pTest->m_arrItems[static_cast<std::size_t>(n - 1)];
    item.m_nStatus = 1;
    // An item without a question record shows nothing: the stage ends the
    // question it shows, as at the hand-in, and the panel no longer describes it.
    m_strQuestion = pages::QuestionText(item);
    ShowMembers();
    if (CTestPlayDlg* stage = m_hosts.exam ? m_hosts.exam->GetExamStage() : nullptr) {
        const int shown = item.m_pTM ? n : pages::kNoItem;
        // Posted, so the stage handles it when messages are next fetched, which may already happen
        // in the box below.
        stage->PostMessage(WM_SHOW_QUESTION, static_cast<WPARAM>(shown), 0);
    }
    if (!item.m_pTM) Box(plat::Format(pages::kItemMissingText, item.m_nTmId), "", MB_OK, nullptr);
}

void CTest4Dlg::OnPrev() {
    if (m_nCurrent > 1) {
        GotoItem(m_nCurrent - 1);
    } else {
        Box(pages::kFirstItemText, pages::kFirstItemCaption, MB_ICONERROR, nullptr);
    }
}

void CTest4Dlg::OnNext() {
    if (m_nCurrent < ItemCount()) {
        GotoItem(m_nCurrent + 1);
    } else {
        Box(pages::kLastItemText, pages::kLastItemCaption, MB_ICONERROR, nullptr);
    }
}

void CTest4Dlg::OnRedo() {
    GotoItem(m_nCurrent);
}

// Only the status changes: the grid draws the item red and OnHandIn counts it as unfinished until
// GotoItem sets it back to 1.
void CTest4Dlg::OnMark() {
    if (m_nCurrent >= 1 && m_nCurrent <= ItemCount()) {
        m_pTest->m_arrItems[static_cast<std::size_t>(m_nCurrent - 1)]->m_nStatus = 2;
    }
}

void CTest4Dlg::OnCandidateInfo() {
    Box(pages::kCandidateInfoText, "", MB_OK, nullptr);
}

// ---- the clock and the hand-in ------------------------------------------------------------

void CTest4Dlg::OnTimer(UINT_PTR nIDEvent) {
    // OnClock can hand in, which destroys the window and deletes this object, so the base class is
    // called only if the handle still names a window.
    const HWND self = m_hWnd;
    if (nIDEvent == IDT_EXAM_CLOCK) OnClock();
    if (::IsWindow(self)) CDialog::OnTimer(nIDEvent);
}

void CTest4Dlg::OnClock() {
    // A tick is dropped while a box or the input method menu is open, so time-up messages do not
    // pile up; a later tick catches up.
    if (m_nBoxesOpen > 0 || m_bHandedIn) return;
    const std::int64_t now = plat::Clock::NowSeconds();
    // When now equals m_tEnd the panel still shows 0 minutes, and the message waits for a later
    // tick. An answer other than OK leaves the timer running, so the message comes again.
    if (now > m_tEnd) {
        int answer = 0;
        if (!Box(pages::kTimeUpText, pages::kImportantNoticeCaption, MB_ICONINFORMATION, &answer)) {
            return;
        }
        if (answer == IDOK) HandIn();
        return;
    }
    const std::int64_t r = pages::RemainingMinutes(m_tEnd, now);
    m_strRemain = plat::Format("剩余%d分钟", static_cast<int>(r));
    if (m_pProgress) m_pProgress->SetPos(pages::kExamMinutes - static_cast<int>(r));
    ShowMembers();
}

// Asks up to two questions before HandIn: one if the deadline has not come, one if an item has
// status 0 or is marked with 2. m_bHandedIn is checked again after each box, since other messages
// run while it is open.
void CTest4Dlg::OnHandIn() {
    if (m_bHandedIn) return;
    int answer = 0;
    if (plat::Clock::NowSeconds() < m_tEnd) {
        if (!Box(pages::kEarlyHandInText, pages::kEarlyHandInCaption, MB_YESNO | MB_ICONINFORMATION,
                 &answer)) {
            return;
        }
        if (answer != IDYES || m_bHandedIn) return;
    }
    bool unfinished = false;
    for (const auto& item : m_pTest->m_arrItems) {
        if (item->m_nStatus == 0 || item->m_nStatus == 2) unfinished = true;
    }
    if (unfinished) {
        if (!Box(pages::kUnfinishedText, pages::kImportantNoticeCaption,
                 MB_YESNO | MB_ICONINFORMATION, &answer)) {
            return;
        }
        if (answer != IDYES || m_bHandedIn) return;
    }
    HandIn();
}

// Serves both the button and the clock. The flag goes up before the other steps, so that a message
// handled during them cannot hand in a second time.
void CTest4Dlg::HandIn() {
    if (m_bHandedIn) return;
    m_bHandedIn = true;
    KillTimer(IDT_EXAM_CLOCK);
    pages::ExamHost* exam = m_hosts.exam;
    CTestPlayDlg* stage = exam ? exam->GetExamStage() : nullptr;
    if (stage) stage->PostMessage(WM_SHOW_QUESTION, pages::kNoItem, 0);
    if (m_hosts.shell) m_hosts.shell->LeavePlayMode();

    auto* result = new CTest5Dlg(pages::MainWindow(), m_hosts);
    result->m_pTest = m_pTest;
    // The result's OnInitDialog runs inside Create and works out the score and the time used, so
    // the paper and its end time must be in place before.
    m_pTest->m_tEnd = plat::Clock::NowSeconds();
    if (result->Create(pages::IDD_EXAM_RESULT, pages::MainWindow())) {
        if (stage) stage->ShowWindow(SW_HIDE);
        result->ShowWindow(SW_SHOW);
        // Above the main window's own page, which its navigation may raise,
        // and below its caption, whose buttons stay in reach.
        const CSize size(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        const CRect at = exam ? exam->ClientPlace(size) : CRect(CPoint(), size);
        result->SetWindowPos(&CWnd::wndTop, at.left, at.top, at.Width(), at.Height(), 0);
    } else {
        delete result;
    }
    // This has to stay last: PostNcDestroy deletes the object, so no member may be used
    // afterwards.
    DestroyWindow();
}

// ---- the grid, the hints, the input method ---------------------------------------------------

void CTest4Dlg::OnSelectQuestion() {
    auto* grid = new CHtmlDlg(m_hosts, TRUE);
    grid->m_bDeleteOnEnd = TRUE;
    if (!grid->Create(pages::IDD_HTML_POPUP, this)) {
        delete grid;
        return;
    }
    // A paper with fewer than kExamItemCount items leaves the other entries 0, which are drawn
    // light gray; items beyond that count do not appear in the grid.
    int statuses[pages::kExamItemCount] = {};
    for (int i = 0; i < pages::kExamItemCount && i < ItemCount(); ++i) {
        statuses[i] = m_pTest->m_arrItems[static_cast<std::size_t>(i)]->m_nStatus;
    }
    const std::string path = Globals::SkinPath(pages::kSelectFile);
    if (!pages::WritePageFile(path, pages::SelectPageBytes(statuses))) {
        grid->DestroyWindow();
        Box(pages::kPageFailedText, "", MB_OK, nullptr);
        return;
    }
    grid->Navigate(path);
    grid->ShowWindow(SW_SHOW);
    // It opens over the panel, which sits at the screen's edge on most
    // screens: kept whole on the screen, so that every item can be chosen.
    const CRect opened = grid->GetWindowRect();
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs its bounds
    // in order. On a screen 1920 wide the limit is 1920 - 300 = 1620, so a window opened at 1700
    // moves to 1620.
    const int x =
        std::clamp(opened.left, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - pages::kGridWidth));
    const int y =
        std::clamp(opened.top, 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - pages::kGridHeight));
    grid->SetWindowPos(nullptr, x, y, pages::kGridWidth, pages::kGridHeight, SWP_NOZORDER);
}

// With the list's showhelp box ticked the button toggles the hint panel. Otherwise it opens a tips
// page in the screen's lower right corner, at (1570, 660) on a screen of 1920 by 1080.
void CTest4Dlg::OnHint() {
    CExamDlg* list = m_hosts.exam ? m_hosts.exam->GetPaperList() : nullptr;
    if (list && list->m_bShowHelp) {
        pages::ToggleHintPanel();
        return;
    }
    auto* tips = new CHtmlDlg(m_hosts, TRUE);
    tips->m_bDeleteOnEnd = TRUE;
    if (!tips->Create(pages::IDD_HTML_POPUP, this)) {
        delete tips;
        return;
    }
    tips->Navigate(plat::Format("%s\\%s\\czts.htm", g_strAppDir.c_str(), g_strSkinFolder.c_str()));
    tips->ShowWindow(SW_SHOW);
    tips->SetWindowPos(nullptr, GetSystemMetrics(SM_CXSCREEN) - pages::kTipsWidth,
                       GetSystemMetrics(SM_CYSCREEN) - pages::kTipsHeight, pages::kTipsWidth,
                       pages::kTipsHeight, SWP_NOZORDER);
}

void CTest4Dlg::OnInputMethod() {
    const std::vector<plat::KeyboardLayout> layouts = plat::KeyboardLayouts().List();
    CMenu menu;
    menu.CreatePopupMenu();
    for (std::size_t k = 0; k < layouts.size(); ++k) {
        // Command numbers start at 1 because TrackPopupMenu returns 0 when nothing is chosen.
        menu.AppendMenu(MF_STRING, k + 1, layouts[k].text);
    }
    CPoint at;
    GetCursorPos(&at);
    const HWND self = m_hWnd;
    // Counted like a box, so the clock keeps quiet while the menu's message loop runs. The panel
    // may be gone afterwards, which the handle check below catches.
    ++m_nBoxesOpen;
    const UINT chosen = static_cast<UINT>(
        menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y + 1, this));
    if (!::IsWindow(self)) return;
    --m_nBoxesOpen;
    if (chosen < 1 || chosen > layouts.size()) return;
    if (!plat::KeyboardLayouts().Activate(layouts[chosen - 1].id)) {
        Box(pages::kInputMethodFailedText, "", MB_OK, nullptr);
    }
}
