// The review page: the page's bytes, which questions it lists (all but the
// mastered ones), the start of a practice on them, an empty list, and a
// question mastered during the review gone from the page after Stop.

#include <gtest/gtest.h>

#include "data/globals.h"
#include "data/records.h"
#include "engine/frame_mgr.h"
#include "golden.h"
#include "pages/review_page.h"
#include "platform/text.h"
#include "practice_fixture.h"
#include "questions/ids.h"

namespace {

using pagetest::Golden;
using practicetest::CurrentId;
using practicetest::PracticeTest;

// Checks the review page at two levels: the bytes built from a hand-filled page struct, compared
// with golden files, and the live dialog working with the practice player. The fixture puts a
// CErrorDlg beside the player; its tests set statuses on the shared question records, call Refresh
// to pick the listed questions and write the page file, then enter a number and start. Statuses
// have to be set before Refresh for the list to reflect them. Results are read from the shown
// list, the written page, the message boxes and the recorded shell calls.
TEST(ReviewPage, RowsOfTheListedStatusesMatchTheGoldenFile) {
    pages::ReviewPage page;
    page.rows = {
        {1001, "1-1", "启动与退出", "启动与退出", "请在桌面上选中程序图标，然后打开程序。", 0},
        {1002, "1-2", "启动与退出", "退出", "请退出程序。", -1},
        {1003, "1-3", "启动与退出", "保存后退出",
         "请用“文件”菜单退出程序，并在退出前保存当前图形。", 1},
    };
    const std::string bytes = pages::ReviewPageBytes(page);
    pagetest::WriteGoldenIfAsked("review_rows.htm", bytes);
    EXPECT_EQ(bytes, Golden("review_rows.htm"));
}

TEST(ReviewPage, NothingToReviewOnTheLowWindowMatchesTheGoldenFile) {
    pages::ReviewPage page;
    page.lowWindow = true;
    const std::string bytes = pages::ReviewPageBytes(page);
    pagetest::WriteGoldenIfAsked("review_empty_low.htm", bytes);
    EXPECT_EQ(bytes, Golden("review_empty_low.htm"));
}

class ReviewTest : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the dialog would be created on a half-built fixture.
        if (HasFatalFailure()) return;
        m_review = std::make_unique<CErrorDlg>(&m_shell, &m_practice);
        ASSERT_TRUE(m_review->Create(pages::IDD_REVIEW, &m_main));
        m_review->SetWindowPos(&CWnd::wndTop, 4, 42, 1013, 562, SWP_SHOWWINDOW);
    }

    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (CTM* tm : m_review->m_arrShown) ids.push_back(tm->m_nTmId);
        return ids;
    }

    // Every question but the first `keep` mastered.
    void MasterAllBut(int keep) {
        // With keep = 4 the questions from 1005 up become mastered, with keep = 0 all of them. The
        // kept ones are not reset, so a status a test gave them earlier stands.
        for (const auto& tm : g_arrTM) {
            if (tm->m_nTmId >= 1001 + keep) tm->m_nStatus = TM_STATUS_MASTERED;
        }
    }

    void Start(const char* seq) {
        m_review->m_strSeq = seq;
        // UpdateData(FALSE) copies the member into the dialog's control, as if the number had been
        // typed, so control and member agree when the start handler runs.
        m_review->UpdateData(FALSE);
        m_review->OnBtnStart();
    }
};

TEST_F(ReviewTest, ThePageIsWrittenWhenItIsFirstShown) {
    EXPECT_FALSE(Exists(pages::kReviewFile));
    EXPECT_EQ(m_review->m_strCurrentUrl, "about:blank");
    m_review->Refresh();
    // The dialog sits at about:blank until Refresh, which both writes the file and navigates to
    // it.
    EXPECT_EQ(m_review->m_strCurrentUrl, Globals::SkinPath(pages::kReviewFile));
    EXPECT_EQ(m_review->m_arrShown.size(), std::size_t{questions::kQuestionCount});
}

TEST_F(ReviewTest, OnlyQuestionsNotMasteredAreListed) {
    Record(1002)->m_nStatus = TM_STATUS_MASTERED;
    Record(1003)->m_nStatus = TM_STATUS_STARTED;
    Record(1004)->m_nStatus = TM_STATUS_FINISHED;
    // Leaves 1001 to 1005 open. As 1002 is mastered already, four remain, and 1003 and 1004 show
    // that started and finished questions are still listed.
    MasterAllBut(5);
    m_review->Refresh();
    EXPECT_EQ(ShownIds(), (std::vector<int>{1001, 1003, 1004, 1005}));
    const std::string page = plat::GbkToUtf8(ReadSkinFile(pages::kReviewFile));
    EXPECT_NE(page.find("height:500px;"), std::string::npos);
    // Icon and number are searched as one string, which ties the icon to the row of 1003, the
    // started question.
    EXPECT_NE(page.find("<img src=\"img/img_w.png\"></th><td align=\"center\" width=\"50\">1-3"),
              std::string::npos);
    EXPECT_EQ(page.find("<a class=\"row\" id = \"1002\"/>"), std::string::npos);
}

struct StartCase {
    const char* name;
    const char* seq;
    int position;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class ReviewStart : public ReviewTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ReviewStart, StartsThePlayerOnTheListAtItsNumber) {
    MasterAllBut(4);
    m_review->Refresh();
    Start(GetParam().seq);
    // The player receives the whole list whichever row is chosen; the number only sets where it
    // begins.
    EXPECT_EQ(m_player->m_arrTM.size(), 4u);
    EXPECT_EQ(m_player->m_nCurrent, GetParam().position);
    // The list holds 1001 to 1004 in order, so place n, counted from 1, is question 1000 + n:
    // typing 3 gives 1003.
    EXPECT_EQ(CurrentId(), 1000 + GetParam().position);
    EXPECT_EQ(m_player->m_nReturnPage, pages::kReturnToReview);
    EXPECT_FALSE(m_left.IsWindowVisible());
    EXPECT_EQ(m_calls, std::vector<std::string>{"ShowPane player"});
    // The exercise list's practice flag is not the review's.
    EXPECT_FALSE(pages::g_bPracticeRunning);
}

// Four rows are listed, so 1 to 4 are taken as typed; empty text, 0, 5 and -2 fall back to place
// 1.
INSTANTIATE_TEST_SUITE_P(
    Review, ReviewStart,
    ::testing::Values(StartCase{"EmptyStartsAtTheFirst", "", 1}, StartCase{"ChosenRow", "3", 3},
                      StartCase{"LastRow", "4", 4}, StartCase{"HeaderRowStartsAtTheFirst", "0", 1},
                      StartCase{"BeyondTheListStartsAtTheFirst", "5", 1},
                      StartCase{"NegativeStartsAtTheFirst", "-2", 1}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(ReviewTest, ALowWindowReviewsInPlayModeWithALowerTable) {
    // Set before Refresh because the table height is written into the page: 412px here, against
    // 500px at the fixture's usual height.
    m_shell.height = 600;
    MasterAllBut(2);
    m_review->Refresh();
    EXPECT_NE(ReadSkinFile(pages::kReviewFile).find("height:412px;"), std::string::npos);
    Start("");
    EXPECT_EQ(m_calls, (std::vector<std::string>{"EnterPlayMode", "ShowPane player"}));
}

TEST_F(ReviewTest, WithEverythingMasteredThereIsNothingToStart) {
    MasterAllBut(0);
    m_review->Refresh();
    EXPECT_TRUE(ShownIds().empty());
    const std::string page = plat::GbkToUtf8(ReadSkinFile(pages::kReviewFile));
    EXPECT_EQ(page.find("<tr class=\"row\""), std::string::npos);
    // The number would be valid with any question listed, so it is the empty list that stops the
    // start.
    Start("1");
    EXPECT_EQ(Shown(), std::vector<std::string>{"错误！没有题目！"});
    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(ReviewTest, AListedQuestionWithoutItsKnowledgePointAbandonsThePage) {
    MasterAllBut(3);
    m_review->Refresh();
    const std::string before = ReadSkinFile(pages::kReviewFile);
    // The first Refresh already left the page's own address here. A marker in its place makes a
    // second navigation visible, which would otherwise set the same text again.
    m_review->m_strCurrentUrl = "shown before";
    // 1002 is the second of the three listed questions, so the failure comes after a good row; the
    // old file must still survive whole.
    Record(1002)->m_pZSD = nullptr;
    m_review->Refresh();
    EXPECT_EQ(Shown(), std::vector<std::string>{"知识点为空!"});
    EXPECT_EQ(m_review->m_strCurrentUrl, "shown before");
    EXPECT_EQ(ReadSkinFile(pages::kReviewFile), before);
}

// Stop returns to the review, which writes its page again: a question
// mastered meanwhile is gone, one only finished stays, and the start number
// typed stays too.
TEST_F(ReviewTest, AQuestionMasteredInTheReviewIsGoneAfterStop) {
    MasterAllBut(3);
    m_review->Refresh();
    Start("1");
    ASSERT_EQ(CurrentId(), 1001);
    // The main window hides the review pane when it shows the player.
    m_review->ShowWindow(SW_HIDE);
    // Played to its end with one of the ways of its second frame: finished.
    practicetest::PlayQuestion1001ToItsEnd();
    ASSERT_EQ(Record(1001)->m_nStatus, TM_STATUS_FINISHED);
    // The next one reaches its end with every way used: mastered.
    m_player->OnButtonNext();
    ASSERT_EQ(CurrentId(), 1002);
    Record(1002)->m_nStatus = TM_STATUS_MASTERED;
    // Entered before Stop, so the check below shows that rewriting the page leaves the typed
    // number alone.
    m_review->m_strSeq = "2";
    m_review->UpdateData(FALSE);
    // The test calls no Refresh of its own after this: the shorter list has to come from Stop's
    // way back to the review.
    m_player->OnButtonStop();
    EXPECT_EQ(m_calls.back(), "OnButtonErrors");
    EXPECT_EQ(ShownIds(), (std::vector<int>{1001, 1003}));
    EXPECT_EQ(m_review->m_strSeq, "2");
    const std::string page = plat::GbkToUtf8(ReadSkinFile(pages::kReviewFile));
    EXPECT_NE(page.find("<img src=\"img/img_hr.png\"></th><td align=\"center\" width=\"50\">1-1"),
              std::string::npos);
    EXPECT_EQ(page.find("id = \"1002\""), std::string::npos);
}

}  // namespace
