/*
 * Marks a handed-in paper, stores the result and shows it as a page. OnInitDialog walks the
 * paper's items, counts those whose question record has m_bExamDone set, updates the paper's
 * fields and writes the database before it shows messages or the page. The page's buttons lead to
 * the practice player with the unsolved questions or back to the paper list. Both destroy the
 * window, and with it the dialog object, before they go on, so they first copy what they need.
 */
#include "pages/exam_result.h"

#include "data/app_identity.h"
#include "data/globals.h"
#include "data/record_writes.h"
#include "data/records.h"
#include "engine/constants.h"
#include "pages/exam.h"
#include "pages/exam_list.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/list_page.h"
#include "pages/page_text.h"
#include "pages/practice.h"
#include "pages/shell.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace pages {
namespace {

constexpr int kTableHeightLow = 492;
constexpr int kTableHeightFull = 580;
constexpr int kSecondsPerMinute = 60;
// Every examination row of tb_op_test carries this subject number.
constexpr int kExamRowSubject = 1000;

// The review button appears only when a listed question is unsolved; the exit button is there in
// either case.
void Buttons(PageText& page, bool review, const char* ext, const char* exitPicture) {
    if (review) {
        page.Piece(
            "<td  class=\"t2\"align=\"center\" width=\"100\"><input class=\"ButtonReview\" "
            "type=\"image\"     ID=\"ButtonReview\"   src=\"img/btn_doerror_out.%s\" "
            "onMouseMove=\"this.src='img/btn_doerror_in.%s'\" "
            "onMouseOut=\"this.src='img/btn_doerror_out.%s'\"/></td>\r\n",
            ext, ext, ext);
    }
    page.Piece(
        "<td  class=\"t2\"align=\"center\" width=\"100\"><input class=\"ButtonExit\" "
        "type=\"image\"     ID=\"ButtonExit\"   src=\"img/%s_out.%s\" "
        "onMouseMove=\"this.src='img/%s_in.%s'\" "
        "onMouseOut=\"this.src='img/%s_out.%s'\"/></td>\r\n",
        exitPicture, ext, exitPicture, ext, exitPicture, ext);
}

}  // namespace

// Each solved question is worth 2.5 points and a half point is dropped: 33 solved gives 165 / 2 =
// 82. Multiplying first matters, since 5 / 2 alone is 2 and would give 66. The paper list compares
// this value with its pass score, so 24 solved, giving 60, passes and 23, giving 57, does not.
int StoredScore(int solvedCount) {
    return solvedCount * 5 / 2;
}

std::string ResultPageBytes(const ResultPage& data) {
    PageText page;
    ListPageHead(page);
    page.Piece("<div style=\"overflow-y:auto;width:1000px; height:%dpx;\">",
               data.lowWindow ? kTableHeightLow : kTableHeightFull);
    page.Piece("<table id =\"tmtable\" width=980px  cellpadding=\"0\" cellspacing=\"0\">\r\n");
    page.Piece(
        "<tr><th align=\"center\" width=\"50px\" class=\"thl\">状态</th><th align=\"center\"  "
        "width=\"150px\">序号</th><th align=\"center\"  width=\"50px\">题号</th><th "
        "align=\"center\" width=\"750\">题目要求</th> \r\n");
    bool unsolved = false;
    for (const ResultRow& row : data.rows) {
        page.Piece(
            "<tr class=\"row\" ><th  align=\"center\" width=\"50\" class=\"spec\"><img "
            "src=\"%s\"></th><td align=\"center\" width=\"150\">第%02d题</td><td  "
            "align=\"center\" width=\"50\">%s</td><td align=\"left\" width=\"750\">%s</td>\r\n",
            row.solved ? "img/img_r.png" : "img/img_w.png", row.position, row.code.c_str(),
            row.task.c_str());
        if (!row.solved) unsolved = true;
    }
    page.Piece("</table></div>");
    page.Piece("<TABLE width=980px   cellpadding=\"0\" cellspacing=\"0\" >\r\n");
    page.Piece("<TR width=100%%\r\n>");
    const int c = data.solvedCount;
    // An odd count ends in a half point, so 33 prints 82.5 here although 82 is stored; 32 prints
    // 80.
    if (c % 2 != 0) {
        page.Piece("<TD  class=\"t2\" align = \"left\">本次考试得分为: %0.1f 分</TD>", c * 2.5);
    } else {
        page.Piece("<TD  class=\"t2\" align = \"left\">本次考试得分为: %d 分</TD>", c / 2 * 5);
    }
    // 125 seconds prints as 2 minutes, 59 as 59 seconds.
    if (data.timeUsed >= kSecondsPerMinute) {
        page.Piece("<TD class=\"t2\">用时:%d分</TD>", data.timeUsed / kSecondsPerMinute);
    } else {
        page.Piece("<TD  class=\"t2\">用时:%d秒</TD>", data.timeUsed);
    }
    // The two conditional comments hold the same buttons with different pictures. Internet
    // Explorer takes just one of them, so each button id occurs once in the page it builds.
    page.Piece("<!--[if lte IE 6]>\r\n");
    Buttons(page, unsolved, "jpg", "btn_exittest");
    page.Piece("<![endif]-->\r\n");
    page.Piece("<!--[if gte IE 7]>\r\n");
    Buttons(page, unsolved, "png", "btn_exit");
    page.Piece("<![endif]-->\r\n");
    page.Piece("</TR></TABLE>\r\n");
    RowSelectionScript(page, "tmtable", false);
    page.Piece("</body></html>");
    return page.FileBytes();
}

}  // namespace pages

// ---- the page window ---------------------------------------------------------------

CTest5Dlg::CTest5Dlg(CWnd* pParent, const pages::PageHosts& hosts)
    : CDHtmlDialog(pages::IDD_EXAM_RESULT, 0, pParent), m_hosts(hosts) {
    // These ids must match the ones Buttons writes into the page.
    OnClickId("ButtonReview", [this](const std::string&) { OnButtonReview(); });
    OnClickId("ButtonExit", [this](const std::string&) { OnButtonExit(); });
}

CTest5Dlg::~CTest5Dlg() = default;

// Made by the hand-in; it goes with its window.
void CTest5Dlg::PostNcDestroy() {
    delete this;
}

BOOL CTest5Dlg::OnInitDialog() {
    CDHtmlDialog::OnInitDialog();
    CTest* paper = m_pTest;
    if (!paper) return TRUE;
    pages::ResultPage page;
    page.lowWindow =
        m_hosts.shell && m_hosts.shell->RememberedWindowHeight() < pages::kFullLayoutHeight;
    std::vector<int> missing;
    int position = 0;
    for (const auto& item : paper->m_arrItems) {
        // Items without a question record are counted too, so the numbers agree with the
        // examination: if item 2 of 3 has none, the rows are 01 and 03. Such an item scores
        // nothing and is reported after the result is stored.
        ++position;
        const CTM* tm = item->m_pTM;
        if (!tm) {
            missing.push_back(item->m_nTmId);
            continue;
        }
        page.rows.push_back({position, tm->m_bExamDone != 0, tm->m_strCode, tm->m_strTmDesc});
        if (tm->m_bExamDone) ++page.solvedCount;
    }
    // StartExam set m_tStart and HandIn set m_tEnd before creating this window, so the difference
    // is the time used in seconds.
    const std::int64_t timeUsed = paper->m_tEnd - paper->m_tStart;
    page.timeUsed = static_cast<int>(timeUsed);
    const std::string bytes = pages::ResultPageBytes(page);

    // The result is kept whether or not its page can be written, and it is
    // stored before any message shows: a program that dies while a message
    // waits for the learner has kept the result, with its row and its state
    // together or neither.
    const int score = pages::StoredScore(page.solvedCount);
    // saveTestStatus below takes no arguments, so the paper's fields must be set before it runs.
    // The paper list builds its row from the last score, the time used and the last change, and
    // shows them once the last change is above 0.
    paper->m_bDirty = 1;
    paper->m_nScore = score;
    paper->m_nLastScore = score;
    paper->m_nTimeUsed = static_cast<int>(timeUsed);
    paper->m_tLastChange = paper->m_tEnd;
    const std::string path = Globals::SkinPath(pages::kResultFile);
    const bool written = pages::WritePageFile(path, bytes);

    const AppIdentity* app = AppIdentity::Current();
    const std::string start = Globals::DateTimeText(paper->m_tStart);
    Globals::ExecuteTogether([&] {
        // Without an application identity the row gets an empty session id and the user id
        // default.
        Globals::ExecuteSQL(record_writes::kInsertOpTest, app ? app->m_strSessionId : std::string(),
                            "test" + start, pages::kExamRowSubject,
                            app ? app->m_strUserId : std::string("default"), paper->m_nTestId,
                            start, Globals::DateTimeText(paper->m_tEnd), score, 1);
        Globals::saveTestStatus();
    });

    for (int id : missing) AfxMessageBox(plat::Format(pages::kResultItemMissingText, id), MB_OK);
    if (!written) {
        // A full disk: the learner still sees the result, with the way back.
        AfxMessageBox(pages::kPageFailedText, MB_OK);
        Navigate(path, bytes);
        return TRUE;
    }
    Navigate(path);
    // The learner mostly goes back to the paper list, which now shows this
    // result: its page gets ready while the learner reads the result.
    if (CExamDlg* papers = m_hosts.exam ? m_hosts.exam->GetPaperList() : nullptr)
        papers->KeepPageReadyAhead();
    return TRUE;
}

void CTest5Dlg::OnButtonReview() {
    // Everything needed is taken before the window (and this object) goes.
    std::vector<CTM*> unsolved;
    if (m_pTest) {
        for (const auto& item : m_pTest->m_arrItems) {
            if (item->m_pTM && !item->m_pTM->m_bExamDone) unsolved.push_back(item->m_pTM);
        }
    }
    // A copy, since DestroyWindow leads to PostNcDestroy, which deletes this object and m_hosts
    // with it.
    const pages::PageHosts hosts = m_hosts;
    DestroyWindow();
    CExerPlayDlg* player = hosts.practice ? hosts.practice->GetPracticePlayer() : nullptr;
    if (!player || !hosts.shell) return;
    // Earlier questions are cleared first, so that the player holds just the unsolved ones, in the
    // paper's order.
    player->ClearQuestions();
    for (CTM* tm : unsolved) player->AddQuestion(tm);
    if (hosts.shell->RememberedWindowHeight() < pages::kFullLayoutHeight) {
        hosts.shell->EnterPlayMode();
    }
    hosts.shell->ShowPane(player);
    player->m_nReturnPage = pages::kReturnToPaperList;
    // Posted after the pane and the return page are set, so the player handles it with both in
    // place.
    player->PostMessage(WM_QUESTION_DONE, 1, 0);
}

void CTest5Dlg::OnButtonExit() {
    // The window (and this object) goes first.
    pages::ExamHost* exam = m_hosts.exam;
    DestroyWindow();
    if (exam) exam->OpenPaperList();
}
