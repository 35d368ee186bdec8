/*
 * Lists the questions that are not yet mastered and starts practising them. Refresh walks g_arrTM,
 * gathers one page row and one entry of m_arrShown per listed question, has ReviewPageBytes build
 * the HTML, writes it to a file and navigates the pane there. OnBtnStart loads the same m_arrShown
 * into the practice player, so Refresh has to run before a start finds anything to play. Because
 * rows and m_arrShown are filled together, the number typed on the page is a place in the list.
 */
#include "pages/review_page.h"

#include "data/globals.h"
#include "data/records.h"
#include "pages/exer_play.h"
#include "pages/list_page.h"
#include "pages/practice.h"
#include "pages/shell.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace pages {
namespace {

// Height of the list's scrolling area in the two layouts of the main window.
constexpr int kTableHeightLow = 412;
constexpr int kTableHeightFull = 500;
constexpr char kStartAlt[] = "开始练习";
constexpr char kHelpAlt[] = "软件使用说明";

void Row(PageText& page, const ExerListRow& row) {
    // Any status other than these two leaves the cell blank.
    const char* picture = row.status == TM_STATUS_STARTED    ? "<img src=\"img/img_w.png\">"
                          : row.status == TM_STATUS_FINISHED ? "<img src=\"img/img_hr.png\">"
                                                             : "&nbsp;";
    page.Piece(
        "<tr class=\"row\" id = \"%d\"><th  align=\"center\" width=\"50\" "
        "class=\"spec\">%s</th><td "
        "align=\"center\" width=\"50\">%s</td><td align=\"center\" width=\"100\"><SPAN "
        "TITLE=\"%s\">%s</SPAN></td><td align=\"left\" width=\"800\"><a class=\"row\" id = "
        "\"%d\"/>%s</a></td></td></tr>\r\n",
        row.id, picture, row.code.c_str(), row.pointTitle.c_str(), row.pointText.c_str(), row.id,
        row.task.c_str());
}

}  // namespace

// A single status is shut out, so a question with any other status, even a newly added one, is
// listed for review.
bool IsReviewed(const CTM& tm) {
    return tm.m_nStatus != TM_STATUS_MASTERED;
}

std::string ReviewPageBytes(const ReviewPage& data) {
    PageText page;
    ListPageHead(page);
    page.Piece("<div style=\"overflow-y:auto; height:%dpx;\">",
               data.lowWindow ? kTableHeightLow : kTableHeightFull);
    page.Piece("<table id =\"errortable\" width=980px  cellpadding=\"0\" cellspacing=\"0\">\r\n");
    page.Piece(
        "<tr><th align=\"center\" width=\"50\" class=\"thl\">状态</th>    <th align=\"center\"  "
        "width=\"50\">编号</th>    <th align=\"center\" width=\"100\">知识点</th>    <th "
        "align=\"center\" width=\"800\">题目要求</th> \r\n");
    for (const ExerListRow& row : data.rows) Row(page, row);
    page.Piece("</table></div>");
    page.Piece("<TABLE   width=980px cellpadding=\"0\" cellspacing=\"0\" >\r\n");
    // Piece reads its text as a format, so the doubled sign comes out as one percent sign.
    page.Piece("<TR width=100%% >\r\n");
    StartNumberField(page);
    StartAndHelpButtons(page, kStartAlt, kHelpAlt);
    page.Piece("</TR></TABLE>\r\n");
    // The name has to match the id of the table opened above.
    RowSelectionScript(page, "errortable");
    page.Piece("</body></html>");
    return page.FileBytes();
}

}  // namespace pages

// ---- the pane ------------------------------------------------------------------

CErrorDlg::CErrorDlg(pages::ShellHost* shell, pages::PracticeHost* practice)
    : CDHtmlDialog(pages::IDD_REVIEW, pages::IDR_REVIEW, nullptr),
      m_pShell(shell),
      m_pPractice(practice) {
    BindField("seq", &m_strSeq);
    OnClickId("btnStart", [this](const std::string&) { OnBtnStart(); });
    OnClickClass("play", [this](const std::string&) { OnBtnStart(); });
    OnClickId("btnHelp", [this](const std::string&) { OnBtnHelp(); });
}

CErrorDlg::~CErrorDlg() = default;

// The page is written when the pane is first shown.
BOOL CErrorDlg::OnInitDialog() {
    CDHtmlDialog::OnInitDialog();
    Navigate("about:blank");
    return TRUE;
}

void CErrorDlg::Refresh() {
    // Reads the typed number into m_strSeq before the page is replaced; the UpdateData(FALSE) at
    // the end writes it back.
    UpdateData(TRUE);
    m_arrShown.clear();
    pages::ReviewPage page;
    page.lowWindow = m_pShell && m_pShell->RememberedWindowHeight() < pages::kFullLayoutHeight;
    for (const auto& tm : g_arrTM) {
        if (!pages::IsReviewed(*tm)) continue;
        if (!tm->m_pZSD) {
            // The page stays unwritten and the pane keeps what it shows.
            AfxMessageBox(pages::kNoKnowledgePointText, MB_OK);
            return;
        }
        page.rows.push_back({tm->m_nTmId, tm->m_strCode, tm->m_pZSD->m_strDesc, tm->m_strZsdDesc,
                             tm->m_strTmDesc, tm->m_nStatus});
        // These are borrowed pointers into the questions g_arrTM holds, so once that list is
        // rebuilt Refresh has to run again before a start uses them.
        m_arrShown.push_back(tm.get());
    }

    const std::string path = Globals::SkinPath(pages::kReviewFile);
    // Navigating only after the file is written keeps the old page on screen when writing fails.
    if (!pages::WritePageFile(path, pages::ReviewPageBytes(page))) {
        AfxMessageBox(pages::kPageFailedText, MB_OK);
        return;
    }
    Navigate(path);
    UpdateData(FALSE);
}

// The practice-start flag belongs to the exercise list: the review's start
// neither tests nor sets it.
void CErrorDlg::OnBtnStart() {
    UpdateData(TRUE);
    CExerPlayDlg* player = m_pPractice ? m_pPractice->GetPracticePlayer() : nullptr;
    if (!player || !m_pShell) return;
    // The player keeps its own list, so questions from an earlier run are cleared first.
    player->ClearQuestions();
    for (CTM* tm : m_arrShown) player->AddQuestion(tm);
    const int count = static_cast<int>(player->m_arrTM.size());
    if (count == 0) {
        AfxMessageBox(pages::kNothingToReviewText, MB_OK);
        return;
    }
    // The number is one-based. With 5 questions, 3 starts at the third, while an empty field, 0 or
    // 9 starts at the first.
    int start = m_strSeq.empty() ? 1 : plat::ToInt(m_strSeq);
    if (start < 1 || start > count) start = 1;
    player->GotoQuestion(start);
    if (m_pShell->RememberedWindowHeight() < pages::kFullLayoutHeight) m_pShell->EnterPlayMode();

    if (CWnd* left = m_pShell->GetLeftPane()) left->ShowWindow(SW_HIDE);
    m_pShell->ShowPane(player);
    player->RedrawWindow();
    player->Invalidate();
    player->m_nReturnPage = pages::kReturnToReview;
}

void CErrorDlg::OnBtnHelp() {
    pages::ShowListHelp(*this, "help_review.htm");
}
