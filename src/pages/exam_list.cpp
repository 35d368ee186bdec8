/*
 * Builds the paper list page and takes a chosen paper from the list to a running examination.
 * CExamDlg turns the current subject's m_arrTest into rows, has ExamListPageBytes make them into
 * HTML, writes that to the skin folder and navigates to it. The start button reads the page's
 * fields, checks the paper number and either calls StartExam at once or opens a login page that
 * carries the paper. StartExam puts the shell into play mode, creates the panel, places panel and
 * stage by ExamGeometry and shows question 1. The panel frees itself with its window.
 */
#include "pages/exam_list.h"

#include "data/globals.h"
#include "data/records.h"
#include "pages/exam.h"
#include "pages/exam_panel.h"
#include "pages/exam_stage.h"
#include "pages/exer_list.h"
#include "pages/htmldlg.h"
#include "pages/list_page.h"
#include "pages/page_text.h"
#include "pages/practice.h"
#include "pages/resources.h"
#include "pages/settings.h"
#include "pages/shell.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace pages {
namespace {

constexpr int kTableHeightLow = 412;
constexpr int kTableHeightFull = 500;
constexpr int kPassScore = 60;
// The login host covers the main window.
constexpr int kLoginWidth = 1017;
constexpr int kLoginHeight = 738;

// A paper without a last change time gets blank cells for picture, score, date and duration.
// Otherwise a score of 60 shows img_r.png and 59 shows img_w.png, and seconds are cut to whole
// minutes, so 1859 shows as 30.
void Row(PageText& page, const ExamListRow& row) {
    const char* prefix = row.random ? "随机" : "";
    if (row.lastChange <= 0) {
        page.Piece(
            "<tr><th  width=\"50\"  class=\"spec\">&nbsp;</th><td  align=\"center\"  "
            "width=\"100\">%s试卷%d</td><td  align=\"center\" width=\"100\">&nbsp;</td><td  "
            "align=\"center\"  width=\"200\">&nbsp;</td><td  align=\"center\"  "
            "width=\"100\">&nbsp;</td></tr>\r\n",
            prefix, row.id);
        return;
    }
    page.Piece(
        "<tr><th  align=\"center\" width=\"50\" class=\"spec\"><img src=\"img/%s\"></th><td  "
        "align=\"center\"  width=\"100\">%s试卷%d</td><td  align=\"center\" "
        "width=\"100\">%d分</td><td  align=\"center\"  width=\"200\">%s</td><td  "
        "align=\"center\"  width=\"100\">%d分钟</td></tr>\r\n",
        row.lastScore < kPassScore ? "img_w.png" : "img_r.png", prefix, row.id, row.lastScore,
        Globals::DateTimeText(row.lastChange).c_str(), row.timeUsed / 60);
}

}  // namespace

// The ids login, showhelp and seq written here have to match those CExamDlg binds in its
// constructor.
std::string ExamListPageBytes(const ExamListPage& data) {
    PageText page;
    ListPageHead(page);
    page.Piece("<div id=\"test-r\">");
    page.Piece("<div style=\"overflow-y:auto; height:%dpx;\">",
               data.lowWindow ? kTableHeightLow : kTableHeightFull);
    page.Piece("<table id =\"examtable\" width=550px  cellpadding=\"0\" cellspacing=\"0\">\r\n");
    page.Piece(
        "<tr><th  align=\"center\" width=\"50\"  class=\"thl\">状态</th><th  align=\"center\" "
        "width=\"100\">编号</th><th  align=\"center\" width=\"100\">上次得分</th><th  "
        "align=\"center\" width=\"200\">上次考试时间</th><th  align=\"center\" "
        "width=\"100\">上次用时</th></tr>\r\n");
    for (const ExamListRow& row : data.rows) Row(page, row);
    page.Piece("</table></div>");
    page.Piece("<TABLE   width=550px cellpadding=\"0\" cellspacing=\"0\" >\r\n");
    page.Piece("<TR width=100%% >\r\n");
    page.Piece("<TD ALIGN=\"RIGHT\" VALIGN=\"CENTER\"  class=\"t2\" width=630px >");
    page.Piece(
        "<input type=\"checkbox\" name=\"showhelp\" id=\"showhelp\" value=\"ON\" "
        "/>考试时可以看答案&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    page.Piece(
        "<input type=\"checkbox\" name=\"login\" id=\"login\" value=\"ON\" "
        "/>快速考试&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    page.Piece(
        "从第<input  style=\"width:50px;color:red\"  value = \"1\" type=\"text\" id=\"seq\" "
        "name=\"seq\">套");
    StartAndHelpButtons(page, "开始考试", "使用帮助");
    page.Piece("</TR></TABLE>\r\n");
    RowSelectionScript(page, "examtable");
    page.Piece("</div></body></html>");
    return page.FileBytes();
}

// Works in screen coordinates, each axis on its own. With room for a panel on both sides, the
// stage is centred and the panel starts where the stage ends. With room for only one, the panel
// goes to the screen's far edge and the stage ends where the panel begins. Otherwise the stage
// starts at 0 and the panel may cover part of it. If kStageWidth were 800, a panel 300 wide on a
// screen 1920 wide gives 1920 > 1400, so stage x is 960 - 400 = 560 and panel x is 1360.
ExamPlaces ExamGeometry(CSize screen, CSize panel) {
    const int cx = screen.cx;
    const int cy = screen.cy;
    const int w = panel.cx;
    const int h = panel.cy;
    ExamPlaces at;
    at.panel.x = cx > 2 * w + kStageWidth ? cx / 2 + kStageWidth / 2 : cx - w;
    at.panel.y = cy > 2 * h + kStageHeight ? cy / 2 + kStageHeight / 2 : cy - h;
    at.stage.x = cx > 2 * w + kStageWidth ? cx / 2 - kStageWidth / 2
                 : cx > w + kStageWidth   ? cx - kStageWidth - w
                                          : 0;
    at.stage.y = cy > 2 * h + kStageHeight ? cy / 2 - kStageHeight / 2
                 : cy > h + kStageHeight   ? cy - kStageHeight - h
                                           : 0;
    return at;
}

}  // namespace pages

// ---- the pane ------------------------------------------------------------------

CExamDlg::CExamDlg(const pages::PageHosts& hosts)
    : CDHtmlDialog(pages::IDD_EXAM_LIST, pages::IDR_EXAM_LIST, nullptr), m_hosts(hosts) {
    // These first values come from the settings; UpdateData in OnBtnStart later replaces them with
    // the state of the page's boxes. A ticked login box means that the login page is skipped.
    m_bQuickExam = pages::ReadSetting(pages::Setting::NeedLogin);
    m_bShowHelp = pages::ReadSetting(pages::Setting::ShowHelp);
    BindField("login", &m_bQuickExam, PageField::Checked);
    BindField("showhelp", &m_bShowHelp, PageField::Checked);
    BindField("seq", &m_nSeq);
    OnClickId("btnStart", [this](const std::string&) { OnBtnStart(); });
    OnClickId("btnHelp", [this](const std::string&) { OnBtnHelp(); });
}

CExamDlg::~CExamDlg() = default;

BOOL CExamDlg::OnInitDialog() {
    CDHtmlDialog::OnInitDialog();
    Refresh();
    return TRUE;
}

// Rows follow the order of m_arrTest, which OnBtnStart also uses to find a paper. A missing shell
// gives the full height layout and no rows.
std::string CExamDlg::PageBytes() const {
    pages::ExamListPage page;
    pages::ShellHost* shell = m_hosts.shell;
    page.lowWindow = shell && shell->RememberedWindowHeight() < pages::kFullLayoutHeight;
    // Without a subject there are no papers to list.
    if (CKM* subject = shell ? shell->GetCurrentSubject() : nullptr) {
        for (const auto& paper : subject->m_arrTest) {
            page.rows.push_back({paper->m_nTestId, paper->m_nKind != TEST_KIND_CATALOGUE,
                                 paper->m_tLastChange, paper->m_nLastScore, paper->m_nTimeUsed});
        }
    }
    return pages::ExamListPageBytes(page);
}

void CExamDlg::Refresh() {
    const std::string path = Globals::SkinPath(pages::kExamListFile);
    if (!pages::WritePageFile(path, PageBytes())) {
        AfxMessageBox(pages::kPageFailedText, MB_OK);
        return;
    }
    Navigate(path);
}

// Hands over the path Refresh uses with freshly built bytes, without writing the file. CTest5Dlg
// calls this after the new score is in the paper, since bytes built earlier would hold the old
// row.
void CExamDlg::KeepPageReadyAhead() {
    if (CBrowserCtrl* browser = GetBrowser())
        browser->KeepPageReadyAhead(Globals::SkinPath(pages::kExamListFile), PageBytes());
}

void CExamDlg::OnBtnStart() {
    UpdateData(TRUE);
    CKM* subject = m_hosts.shell ? m_hosts.shell->GetCurrentSubject() : nullptr;
    const int count = subject ? static_cast<int>(subject->m_arrTest.size()) : 0;
    // m_nSeq is a place in m_arrTest counted from 1, not a paper's m_nTestId: with 12 papers, 1 to
    // 12 pass and 12 picks index 11. Without a subject count is 0, so every number is refused and
    // subject is not null below.
    if (m_nSeq < 1 || m_nSeq > count) {
        AfxMessageBox(pages::kNoSuchPaperText, MB_OK);
        return;
    }
    ShowWindow(SW_HIDE);
    CTest* paper = subject->m_arrTest[static_cast<std::size_t>(m_nSeq - 1)].get();
    if (m_bQuickExam) {
        StartExam(paper);
        return;
    }
    if (CWnd* left = m_hosts.shell ? m_hosts.shell->GetLeftPane() : nullptr) {
        left->ShowWindow(SW_HIDE);
    }
    CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    // The login host goes when the examination starts or is cancelled.
    auto* login = new CHtmlDlg(m_hosts, TRUE);
    login->m_bDeleteOnEnd = TRUE;
    if (!login->Create(pages::IDD_HTML_CHILD, main)) {
        delete login;
        return;
    }
    login->Navigate("file://" + g_strAppDir + "\\" + g_strSkinFolder + "\\TestLogin.htm");
    // The dialog carries the paper because this function returns before the examination begins.
    login->m_pTest = paper;
    login->ShowWindow(SW_SHOW);
    // Below the main window's caption, whose buttons stay in reach.
    const CSize size(pages::kLoginWidth, pages::kLoginHeight);
    const CRect at = m_hosts.exam ? m_hosts.exam->ClientPlace(size) : CRect(CPoint(), size);
    login->SetWindowPos(&CWnd::wndTop, at.left, at.top, at.Width(), at.Height(), 0);
}

void CExamDlg::StartExam(CTest* pTest) {
    if (!pTest) return;
    pages::ShellHost* shell = m_hosts.shell;
    CTestPlayDlg* stage = m_hosts.exam ? m_hosts.exam->GetExamStage() : nullptr;
    if (!stage || !shell) return;
    CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;

    stage->m_pTest = pTest;
    shell->EnterPlayMode();
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));

    auto* panel = new CTest4Dlg(main, m_hosts);
    // Set before Create, because the panel's OnInitDialog runs inside it and takes the first
    // question text from the paper.
    panel->m_pTest = pTest;
    // CTest5Dlg subtracts this from the hand-in time to get the time used. The panel's deadline
    // comes from its own clock reading in OnInitDialog.
    pTest->m_tStart = plat::Clock::NowSeconds();
    if (!panel->Create(pages::IDD_EXAM_PANEL, main)) {
        delete panel;
        return;
    }
    panel->ShowWindow(SW_SHOW);
    // Measured once shown: a frame the window system adds counts too.
    const CRect panelRect = panel->GetWindowRect();
    const pages::ExamPlaces at =
        pages::ExamGeometry(screen, CSize(panelRect.Width(), panelRect.Height()));
    // Topmost, so the panel stays above the main window, which covers the screen in play mode.
    // SWP_NOSIZE makes the two zeros for the size count for nothing.
    panel->SetWindowPos(&CWnd::wndTopMost, at.panel.x, at.panel.y, 0, 0,
                        SWP_NOSIZE | SWP_SHOWWINDOW);

    if (CWnd* left = shell->GetLeftPane()) left->ShowWindow(SW_HIDE);
    // In play mode the main window covers the screen: the stage goes where
    // the screen position says, whatever the painted caption takes.
    CPoint stageAt = at.stage;
    // The stage is placed in the main window's client coordinates: if the client area starts at
    // screen point (0, 30), a stage y of 200 becomes 170.
    if (main) main->ScreenToClient(&stageAt);
    stage->SetWindowPos(nullptr, stageAt.x, stageAt.y, pages::kStageWidth, pages::kStageHeight,
                        SWP_SHOWWINDOW | SWP_NOZORDER);
    shell->ShowPane(stage);
    stage->ShowQuestion(1);
}

void CExamDlg::OnBtnHelp() {
    pages::ShowListHelp(*this, "help_exam.htm");
}
