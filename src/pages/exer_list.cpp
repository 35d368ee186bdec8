/*
 * Builds the practice list as an HTML page and runs the pane that shows it. Refresh passes the
 * catalogue in g_arrTM through IsListed, turns the questions that pass into rows, has
 * ExerListPageBytes lay them out, writes the result to a file and navigates to it. Beside the rows
 * it keeps m_arrShown, the same questions in the same order, and OnBtnStart hands that vector to
 * the player. A start number typed on the page therefore counts rows on screen, and the two lists
 * must change together.
 */
#include "pages/exer_list.h"

#include "data/globals.h"
#include "data/records.h"
#include "pages/exer_play.h"
#include "pages/info_panes.h"
#include "pages/list_page.h"
#include "pages/page_text.h"
#include "pages/practice.h"
#include "pages/shell.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace pages {
namespace {

// Height of the list's scrolling area in the two layouts of the main window.
constexpr int kTableHeightLow = 382;
constexpr int kTableHeightFull = 470;
constexpr char kStartAlt[] = "开始练习";
constexpr char kHelpAlt[] = "软件使用说明";

// Written twice, inside two conditional comments that exclude each other, so an engine that
// honours them makes a single element with this ID.
void SearchButton(PageText& page) {
    page.Piece(
        "<input class=\"ButtonReview\" type=\"image\"  ID=\"ButtonSearch\"   "
        "src=\"img/btn_search_out.png\" onMouseMove=\"this.src='img/btn_search_in.png'\" "
        "onMouseOut=\"this.src='img/btn_search_out.png'\"alt=\"查找题目\" />\r\n");
}

// The status column's picture; none for a question not done.
const char* StatusPicture(int status) {
    // Null is a normal answer here and must not reach a %s; Row tests for it first and writes a
    // blank cell instead.
    switch (status) {
        case TM_STATUS_STARTED:
            return "img_w.png";
        case TM_STATUS_FINISHED:
            return "img_hr.png";
        case TM_STATUS_MASTERED:
            return "img_r.png";
        default:
            return nullptr;
    }
}

// The question's id goes on both the row and the link inside it, while the visible number column
// shows the code. When a column is changed, all three branches have to follow, with their
// arguments in the order of the format.
void Row(PageText& page, const ExerListRow& row) {
    const char* picture = StatusPicture(row.status);
    const char* code = row.code.c_str();
    const char* title = row.pointTitle.c_str();
    const char* text = row.pointText.c_str();
    const char* task = row.task.c_str();
    if (!picture) {
        page.Piece(
            "<tr class=\"row\" id = \"%d\"><th  align=\"center\" width=\"50\" "
            "class=\"spec\">&nbsp;</th><td align=\"center\" width=\"50\">%s</td><td "
            "align=\"center\" width=\"100\"><SPAN TITLE=\"%s\">%s</SPAN></td><td align=\"left\" "
            "width=\"450\"><a class=\"row\" ID=\"%d\"/>%s</a></td></tr>\r\n",
            row.id, code, title, text, row.id, task);
    } else if (row.status == TM_STATUS_STARTED) {
        page.Piece(
            "<tr class=\"row\" id = \"%d\"><th  align=\"center\" width=\"50\" "
            "class=\"spec\"><img src=\"img/%s\"></th><td align=\"center\" width=\"50\">%s</td><td "
            "align=\"center\" width=\"100\"><SPAN TITLE=\"%s\">%s</SPAN></td><td align=\"left\" "
            "width=\"450\"><a class=\"row\" ID=\"%d\"/>%s</a></td></tr>\r\n",
            row.id, picture, code, title, text, row.id, task);
    } else {
        page.Piece(
            "<tr class=\"row\" id = \"%d\"><th  align=\"center\" width=\"50\" "
            "class=\"spec\"><img src=\"img/%s\"></th><td align=\"center\" width=\"50\">%s</td><td "
            "align=\"center\" width=\"100\"><SPAN TITLE=\"%s\">%s</SPAN></td><td align=\"left\" "
            "width=\"450\"><a class=\"row\" id = \"%d\"/>%s</a></td></td></tr>\r\n",
            row.id, picture, code, title, text, row.id, task);
    }
}

}  // namespace

// The chapter, match and status tests must all pass. Chapter 0 stands for every chapter. An empty
// match excludes nothing: the id test is skipped for it, and an empty string is found in any text.
bool IsListed(const CTM& tm, const ExerListQuery& query) {
    if (query.chapter != 0 && query.chapter != tm.m_nZjId) return false;
    // One field serves both searches. A match read as 12 lists only the question whose id is 12,
    // and does not look for "12" in the texts; a match read as 0 is searched for in the
    // requirement text.
    const int number = plat::ToInt(query.match);
    if (!query.match.empty() && number != 0 && number != tm.m_nTmId) return false;
    // The texts are UTF-8 in memory, so a byte-wise search finds whole
    // characters only.
    if (number == 0 && tm.m_strTmDesc.find(query.match) == std::string::npos) return false;
    switch (query.filter) {
        case kFilterNotDone:
            return tm.m_nStatus == TM_STATUS_NOT_DONE;
        // Narrower than it sounds: only questions that were started pass, and those not done at
        // all have their own filter.
        case kFilterNotFinished:
            return tm.m_nStatus == TM_STATUS_STARTED;
        case kFilterFinished:
            return tm.m_nStatus == TM_STATUS_FINISHED;
        case kFilterMastered:
            return tm.m_nStatus == TM_STATUS_MASTERED;
        // The "all" choice ends here, as does any filter value without a case of its own.
        default:
            return true;
    }
}

std::string ExerListPageBytes(const ExerListPage& data) {
    PageText page;
    ListPageHead(page);
    page.Piece("<TABLE width=730px   cellpadding=\"0\" cellspacing=\"0\" >\r\n");
    // Piece takes a printf-style format, so a literal percent sign has to be doubled: 100%%
    // reaches the page as 100%.
    page.Piece("<TR width=100%%\r\n>");
    page.Piece("<TD width=50%% align=\"left\"    class=\"t1\">\r\n");
    // The pane reads this group as the index of the chosen button, so the order of the five
    // buttons has to agree with the kFilter values tested in IsListed.
    page.Piece(
        "<label>过滤</label><input type=\"radio\" class =\"filterrb\"  name=\"filter\" id = "
        "\"filter\" value=\"0\"  /><label>全部</label>\r\n");
    page.Piece(
        "<input type=\"radio\"  class =\"filterrb\" name=\"filter\"  id = \"filter\" value=\"1\" "
        "/><label>未做</label>\r\n");
    page.Piece(
        "<input type=\"radio\"  class =\"filterrb\" name=\"filter\"  id = \"filter\" value=\"2\" "
        "/><label>未完成</label>\r\n");
    page.Piece(
        "<input type=\"radio\"  class =\"filterrb\" name=\"filter\" id = \"filter\"  value=\"3\" "
        "/><label>完成</label>\r\n");
    page.Piece(
        "<input type=\"radio\"  class =\"filterrb\" name=\"filter\" id = \"filter\"  value=\"4\"  "
        "/><label>掌握</label>\r\n");
    page.Piece(
        "&nbsp &nbsp &nbsp &nbsp &nbsp &nbsp &nbsp&nbsp &nbsp &nbsp &nbsp&nbsp "
        "&nbsp<label>关键字</label> &nbsp <input  style=\"width:150px\"  type=\"text\" "
        "id=\"match\" "
        "name=\"match\">");
    page.Piece("<!--[if lte IE 6]>\r\n");
    SearchButton(page);
    page.Piece("<![endif]-->\r\n");
    page.Piece("<!--[if gte IE 7]>\r\n");
    SearchButton(page);
    page.Piece("<![endif]-->\r\n");
    page.Piece("</TD></TR></TABLE>\r\n");
    // Only the question table lies in the scrolling box, 382 or 470 pixels high; the filter line
    // above and the start line below stay in view.
    page.Piece("<div style=\"overflow-y:auto; height:%dpx;\">",
               data.lowWindow ? kTableHeightLow : kTableHeightFull);
    page.Piece("<table id =\"tmtable\" width=730px  cellpadding=\"0\" cellspacing=\"0\">\r\n");
    page.Piece(
        "<tr><th align=\"center\" width=\"50\" class=\"thl\">状态</th>    <th align=\"center\"  "
        "width=\"50\">编号</th>    <th align=\"center\" width=\"100\">知识点</th>    <th "
        "align=\"center\" width=\"450\">题目要求</th> \r\n");
    for (const ExerListRow& row : data.rows) Row(page, row);
    page.Piece("</table></div>");
    page.Piece("<TABLE   width=730px cellpadding=\"0\" cellspacing=\"0\" >\r\n");
    page.Piece("<TR width=100%% >\r\n");
    StartNumberField(page);
    StartAndHelpButtons(page, kStartAlt, kHelpAlt);
    page.Piece("</TD></TR></TABLE>\r\n");
    // The name given here must be the id of the question table written above.
    RowSelectionScript(page, "tmtable");
    page.Piece("</body></html>");
    return page.FileBytes();
}

}  // namespace pages

// ---- the pane ------------------------------------------------------------------

CExerDlg::CExerDlg(pages::ShellHost* shell, pages::PracticeHost* practice)
    : CDHtmlDialog(pages::IDD_EXER_LIST, pages::IDR_EXER_LIST, nullptr),
      m_pShell(shell),
      m_pPractice(practice) {
    // The names bound here are those of elements in the generated page, so renaming one in
    // ExerListPageBytes means renaming it here too.
    BindField("filter", &m_nFilter, PageField::RadioIndex);
    BindField("match", &m_strMatch);
    BindField("seq", &m_strSeq);
    OnClickId("btnStart", [this](const std::string&) { OnBtnStart(); });
    OnClickId("btnHelp", [this](const std::string&) { OnBtnHelp(); });
    // Bound by class because the five radio buttons share one id; a click on any of them refilters
    // the list.
    OnClickClass("filterrb", [this](const std::string&) { OnFilter(); });
    OnClickId("ButtonSearch", [this](const std::string&) { OnButtonSearch(); });
}

CExerDlg::~CExerDlg() = default;

BOOL CExerDlg::OnInitDialog() {
    // Set ahead of the base call, so that the flags are in place when it runs.
    m_dwHostFlags = DOCHOSTUIFLAG_FLAT_SCROLLBAR;
    CDHtmlDialog::OnInitDialog();
    Refresh(0);
    return TRUE;
}

void CExerDlg::Refresh(int nChapter) {
    // Drops the number left by an earlier Start. As -1 is outside the valid range, OnBtnStart then
    // begins at the first row unless a number is typed.
    m_nStart = -1;
    m_strSeq.clear();
    // Fetches the filter and keyword from the page being replaced; the click handlers pass on
    // nothing but the chapter.
    UpdateData(TRUE);
    // Put back after the navigation, so the new page shows the keyword its rows were chosen by.
    const std::string match = m_strMatch;

    // The list and the chapter change only with the page: when no new page
    // is shown, Start still plays the rows on screen.
    pages::ExerListPage page;
    // Without a shell the height is unknown and the full layout is used.
    page.lowWindow = m_pShell && m_pShell->RememberedWindowHeight() < pages::kFullLayoutHeight;
    const pages::ExerListQuery query{nChapter, m_nFilter, m_strMatch};
    std::vector<CTM*> shown;
    for (const auto& tm : g_arrTM) {
        if (!pages::IsListed(*tm, query)) continue;
        // The point's description is read just below, so a listed question must have one.
        // Questions the filter has already turned away are not checked and cannot stop the page.
        if (!tm->m_pZSD) {
            // The page stays unwritten and the pane keeps what it shows.
            AfxMessageBox(pages::kNoKnowledgePointText, MB_OK);
            return;
        }
        page.rows.push_back({tm->m_nTmId, tm->m_strCode, tm->m_pZSD->m_strDesc, tm->m_strZsdDesc,
                             tm->m_strTmDesc, tm->m_nStatus});
        // Borrowed pointers: g_arrTM keeps the ownership, so its entries must outlive m_arrShown.
        shown.push_back(tm.get());
    }

    const std::string path = Globals::SkinPath(pages::kExerListFile);
    // The file has to be complete before Navigate opens it. On failure the old rows and chapter
    // stay in force.
    if (!pages::WritePageFile(path, pages::ExerListPageBytes(page))) {
        AfxMessageBox(pages::kPageFailedText, MB_OK);
        return;
    }
    m_arrShown = std::move(shown);
    m_nChapter = nChapter;
    Navigate(path);
    m_strMatch = match;
    // The generated markup checks no radio button and leaves the keyword empty, so both are filled
    // in from the members here.
    UpdateData(FALSE);
}

// Refresh rereads the whole filter line, so a click on a filter also applies a keyword that was
// typed but not yet searched for.
void CExerDlg::OnFilter() {
    Refresh(m_nChapter);
}

void CExerDlg::OnButtonSearch() {
    Refresh(m_nChapter);
}

void CExerDlg::OnBtnStart() {
    UpdateData(TRUE);
    CExerPlayDlg* player = m_pPractice ? m_pPractice->GetPracticePlayer() : nullptr;
    if (!player || !m_pShell) return;
    // From here on the practice is claimed: a path that gives up must call EndPractice, as the
    // empty list does below. Otherwise the player's Stop button does it.
    if (!pages::TryBeginPractice()) return;

    player->ClearQuestions();
    for (CTM* tm : m_arrShown) player->AddQuestion(tm);
    // Counted in the player, since GotoQuestion checks its argument against that same list.
    const int count = static_cast<int>(player->m_arrTM.size());
    if (count == 0) {
        AfxMessageBox(pages::kEmptyPracticeText, MB_OK);
        pages::EndPractice();
        return;
    }
    // The player's Stop button tests the same height to leave play mode again, so the two
    // conditions must stay alike.
    if (m_pShell->RememberedWindowHeight() < pages::kFullLayoutHeight) m_pShell->EnterPlayMode();
    if (!m_strSeq.empty()) m_nStart = plat::ToInt(m_strSeq);
    // The number is a position in the list, not a question id. With 20 rows, 5 starts at the fifth
    // row, while 0 or 25 falls back to the first.
    const int start = m_nStart >= 1 && m_nStart <= count ? m_nStart : 1;
    player->GotoQuestion(start);

    if (CWnd* left = m_pShell->GetLeftPane()) left->ShowWindow(SW_HIDE);
    m_pShell->ShowPane(player);
    player->RedrawWindow();
    player->Invalidate();
    // Read when the practice stops, to tell the practice host which list to return to.
    player->m_nReturnPage = pages::kReturnToExerList;
}

void CExerDlg::OnBtnHelp() {
    pages::ShowListHelp(*this, "help_exer.htm");
}
