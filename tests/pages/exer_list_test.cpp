// The exercise list: which questions it lists (chapter, status filter,
// keyword), the page's bytes, and the pane on the sample course: rewriting
// the page, its failures, the start of the practice and the page's own
// events in the browser.

#include "pages/exer_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/globals.h"
#include "data/records.h"
#include "engine/frame_mgr.h"
#include "golden.h"
#include "harness.h"
#include "page_driver.h"
#include "pages/htmldlg.h"
#include "platform/text.h"
#include "practice_fixture.h"
#include "questions/ids.h"

namespace {

using practicetest::CurrentId;
using practicetest::PracticeTest;

using pagetest::Golden;

// ---------------------------------------------------------------------------
// Which questions are listed

struct Question {
    int id;
    int chapter;
    int status;
    const char* task;
};

// One row of the table below: a question, a query and whether the query lists the question. The
// name becomes the test's suffix, so it has to be unique and made of letters, digits or
// underscores.
struct ListCase {
    const char* name;
    Question question;
    pages::ExerListQuery query;
    bool listed;
};

// GoogleTest finds this by argument lookup and prints the case by name. Without it a failure would
// show the struct as raw bytes.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class ListedQuestion : public ::testing::TestWithParam<ListCase> {};

// Fills only the fields the table varies on a fresh record and asks IsListed directly, so these
// cases need no window, page or course.
TEST_P(ListedQuestion, FollowsChapterFilterAndKeyword) {
    const ListCase& c = GetParam();
    CTM tm;
    tm.m_nTmId = c.question.id;
    tm.m_nZjId = c.question.chapter;
    tm.m_nStatus = c.question.status;
    tm.m_strTmDesc = c.question.task;
    EXPECT_EQ(pages::IsListed(tm, c.query), c.listed);
}

// The texts are chosen for the keyword cases: kLine and kTenLines both contain 直线, kCircle does
// not, and only kTenLines contains 0直线, as the tail of 10直线.
constexpr Question kLine{1005, 3, 0, "请用直线命令绘制两条直线。"};
constexpr Question kCircle{1006, 3, 0, "请绘制一个圆。"};
constexpr Question kTenLines{1007, 3, 0, "请绘制10直线。"};

// A query is chapter, status filter, keyword, with 0 for all chapters and all statuses. A keyword
// that begins with a nonzero number is compared with the id alone: "1006直线" lists kCircle although
// its text has no 直线. A leading 0 is no id, so "0直线" is searched for as text, missing from kLine
// but found in kTenLines. Filters 1, 2, 3 and 4 take statuses 0, -1, 1 and 2. A question must pass
// chapter, filter and keyword together.
INSTANTIATE_TEST_SUITE_P(
    ExerList, ListedQuestion,
    ::testing::Values(
        ListCase{"AllChaptersNoKeyword", kCircle, {0, 0, ""}, true},
        ListCase{"ItsChapter", kCircle, {3, 0, ""}, true},
        ListCase{"AnotherChapter", kCircle, {4, 0, ""}, false},
        ListCase{"NumberNamesTheQuestion", kCircle, {0, 0, "1006"}, true},
        ListCase{"NumberNamesAnotherQuestion", kLine, {0, 0, "1006"}, false},
        ListCase{"NumberIgnoresTheText", kCircle, {0, 0, "1006直线"}, true},
        ListCase{"NumberInAnotherChapter", kCircle, {4, 0, "1006"}, false},
        ListCase{"TextFound", kLine, {0, 0, "直线"}, true},
        ListCase{"TextNotFound", kCircle, {0, 0, "直线"}, false},
        ListCase{"ZeroNumberIsText", kLine, {0, 0, "0直线"}, false},
        ListCase{"ZeroNumberTextFound", kTenLines, {0, 0, "0直线"}, true},
        ListCase{"NotDoneListsStatus0", {1, 1, 0, "x"}, {0, 1, ""}, true},
        ListCase{"NotDoneSkipsStarted", {1, 1, -1, "x"}, {0, 1, ""}, false},
        ListCase{"NotFinishedListsStarted", {1, 1, -1, "x"}, {0, 2, ""}, true},
        ListCase{"NotFinishedSkipsFinished", {1, 1, 1, "x"}, {0, 2, ""}, false},
        ListCase{"FinishedListsStatus1", {1, 1, 1, "x"}, {0, 3, ""}, true},
        ListCase{"FinishedSkipsMastered", {1, 1, 2, "x"}, {0, 3, ""}, false},
        ListCase{"MasteredListsStatus2", {1, 1, 2, "x"}, {0, 4, ""}, true},
        ListCase{"MasteredSkipsNotDone", {1, 1, 0, "x"}, {0, 4, ""}, false},
        ListCase{"AllStatusesUnderAll", {1, 1, -1, "x"}, {0, 0, ""}, true},
        ListCase{"EveryTestMustHold", {1006, 3, 1, "直线"}, {3, 3, "1006"}, true},
        ListCase{"FilterFailsThoughKeywordHolds", {1006, 3, 2, "直线"}, {3, 3, "1006"}, false}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The page's bytes

TEST(ExerListPage, RowsOfEveryStatusMatchTheGoldenFile) {
    // Seven characters repeated 100 times give a task of 700 characters, so a fixed-size row
    // buffer or a cut would show up as a difference from the golden file.
    const std::string longTask = [] {
        std::string text;
        for (int i = 0; i < 100; ++i) text += "很长的题目要求";
        return text;
    }();
    pages::ExerListPage page;
    // The rows are written out by hand, with the status last, so the expected bytes do not depend
    // on the sample course. Together they cover statuses 0, -1, 1 and 2.
    page.rows = {
        {1001, "1-1", "启动与退出", "启动与退出", "请在桌面上选中程序图标，然后打开程序。", 0},
        {1002, "1-2", "启动与退出", "退出", "请退出程序。", -1},
        {1003, "1-3", "启动与退出", "保存后退出",
         "请用“文件”菜单退出程序，并在退出前保存当前图形。", 1},
        {1004, "1-4", "工具栏的显示与定制", "工具栏", "请用工具栏的右键菜单打开“视图”工具栏。", 2},
        // Longer than a row ever was: written whole.
        {1005, "1-5", "工具栏的显示与定制", "工具栏", longTask, 0},
    };
    const std::string expected = Golden("exer_list_rows.htm");
    // An empty expected text would leave nothing to compare with, so the test stops here instead
    // of reporting a misleading difference.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(pages::ExerListPageBytes(page), expected);
}

// No rows and lowWindow set: checks what the page still writes without a question, and the low
// layout, in a single comparison.
TEST(ExerListPage, EmptyListOfTheLowWindowMatchesTheGoldenFile) {
    pages::ExerListPage page;
    page.lowWindow = true;
    const std::string expected = Golden("exer_list_empty_low.htm");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(pages::ExerListPageBytes(page), expected);
}

// ---------------------------------------------------------------------------
// The pane on the sample course

class ExerListTest : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function. Without this check
        // the pane would be built on a fixture that is half set up.
        if (HasFatalFailure()) return;
        m_list = std::make_unique<CExerDlg>(&m_shell, &m_practice);
        ASSERT_TRUE(m_list->Create(pages::IDD_EXER_LIST, &m_main));
        m_list->SetWindowPos(&CWnd::wndTop, 250, 42, 763, 562, SWP_SHOWWINDOW);
        // Reached only once the pane exists, because the ASSERT above leaves SetUp when Create
        // fails.
        m_practice.list = m_list.get();
    }

    // Turns the record pointers into ids in list order, so comparisons check the order as well and
    // a failure prints readable numbers.
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (CTM* tm : m_list->m_arrShown) ids.push_back(tm->m_nTmId);
        return ids;
    }

    // The same view of the list the player was given, to be compared with ShownIds to see what
    // Start handed over.
    std::vector<int> PlayListIds() const {
        std::vector<int> ids;
        for (CTM* tm : m_player->m_arrTM) ids.push_back(tm->m_nTmId);
        return ids;
    }

    std::string PagePath() const { return Globals::SkinPath(pages::kExerListFile); }

    // Searches as a user would: UpdateData(FALSE) copies the members into the controls, so a
    // handler that reads the controls back finds these values. Leaving out the filter resets it to
    // all, so an earlier filter does not linger.
    void Search(const std::string& keyword, int filter = pages::kFilterAll) {
        m_list->m_strMatch = keyword;
        m_list->m_nFilter = filter;
        m_list->UpdateData(FALSE);
        m_list->OnButtonSearch();
    }

    std::string Eval(const std::string& script) {
        return testing_support::EvalIn(*m_list->GetBrowser(), script);
    }
    bool WaitForPage(const std::string& condition) {
        return testing_support::WaitForPageIn(*m_list->GetBrowser(), condition);
    }
    void Click(const std::string& selector) {
        testing_support::ClickIn(*m_list->GetBrowser(), selector);
    }
};

// Nothing is searched or refreshed here, so the list, the page file and the URL are those that
// creating the pane in SetUp left behind.
TEST_F(ExerListTest, ThePaneStartsWithEveryQuestionOfTheCatalogue) {
    EXPECT_EQ(m_list->m_arrShown.size(), std::size_t{questions::kQuestionCount});
    EXPECT_EQ(m_list->m_nChapter, 0);
    EXPECT_EQ(m_list->m_nStart, -1);
    EXPECT_EQ(m_list->m_strCurrentUrl, PagePath());
    const std::string bytes = ReadSkinFile(pages::kExerListFile);
    EXPECT_NE(bytes.find("height:470px;"), std::string::npos);
    // The page is stored as GBK, while the literal here is UTF-8, so it has to be converted before
    // the bytes can match.
    EXPECT_NE(bytes.find(plat::Utf8ToGbk("请用渐变色填充指定区域：颜色设为48,8,247，角度选135。")), std::string::npos);
}

// The chapter menu of the left pane starts the list over on its chapter:
// every status, no keyword, from the first question.
TEST_F(ExerListTest, ChapterMenuStartsTheListOverOnItsChapter) {
    // Keyword, filter and start number are all moved off their defaults first. Otherwise the
    // checks below would pass even if the menu reset nothing.
    Search("直线", pages::kFilterNotFinished);
    m_list->m_strSeq = "5";
    m_list->UpdateData(FALSE);
    CHtmlDlg menu(Hosts(), TRUE);
    menu.OnBtnExer(1);
    EXPECT_EQ(ShownIds(), (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009,
                                            1010, 1011, 1012, 1013, 1014}));
    EXPECT_EQ(m_list->m_nChapter, 1);
    EXPECT_EQ(m_list->m_strMatch, "");
    EXPECT_EQ(m_list->m_nFilter, pages::kFilterAll);
    EXPECT_EQ(m_list->m_strSeq, "1");
}

TEST_F(ExerListTest, SearchAndFilterKeepTheChapter) {
    CHtmlDlg menu(Hosts(), TRUE);
    menu.OnBtnExer(1);
    Search("工具栏");
    EXPECT_EQ(ShownIds(), (std::vector<int>{1004, 1005, 1006, 1007, 1008, 1009}));
    Search("1012");
    EXPECT_EQ(ShownIds(), std::vector<int>{1012});
    // A number does not reach past the chapter: 1015 exists, but the list stays on chapter 1 and
    // comes out empty.
    Search("1015");  // a question of chapter 2
    EXPECT_TRUE(ShownIds().empty());
    // The statuses are changed in the records after the last search, so the next one has to read
    // them anew. Of the fourteen questions of chapter 1 only these two are started.
    Record(1003)->m_nStatus = TM_STATUS_STARTED;
    Record(1010)->m_nStatus = TM_STATUS_STARTED;
    Search("", pages::kFilterNotFinished);
    EXPECT_EQ(ShownIds(), (std::vector<int>{1003, 1010}));
    EXPECT_EQ(m_list->m_nChapter, 1);
}

// The page on screen stays the old one, and so do the list Start plays and
// the chapter.
TEST_F(ExerListTest, AListedQuestionWithoutItsKnowledgePointAbandonsThePage) {
    CHtmlDlg menu(Hosts(), TRUE);
    menu.OnBtnExer(1);
    const std::vector<int> chapterOne = ShownIds();
    const std::string before = ReadSkinFile(pages::kExerListFile);
    // A marker that a successful refresh would replace with the page's path, so it shows whether
    // the browser was sent anywhere.
    m_list->m_strCurrentUrl = "shown before";
    // Two good questions, 1015 and 1016, come before the broken one. A refresh that changed the
    // list or the file row by row would leave traces of them.
    Record(1017)->m_pZSD = nullptr;  // the third question of chapter 2
    m_list->Refresh(2);
    EXPECT_EQ(Shown(), std::vector<std::string>{"知识点为空!"});
    EXPECT_EQ(ShownIds(), chapterOne);
    EXPECT_EQ(m_list->m_nChapter, 1);
    EXPECT_EQ(m_list->m_strCurrentUrl, "shown before");
    EXPECT_EQ(ReadSkinFile(pages::kExerListFile), before);
    m_list->OnBtnStart();
    EXPECT_EQ(PlayListIds(), chapterOne);
}

TEST_F(ExerListTest, APageThatCannotBeWrittenIsReported) {
    const std::vector<int> all = ShownIds();
    // A directory with the page's name makes opening the file for writing fail. The file has to go
    // first, since a directory cannot be created over it.
    std::filesystem::remove(m_dir / "pf_blue" / pages::kExerListFile);
    std::filesystem::create_directory(m_dir / "pf_blue" / pages::kExerListFile);
    m_list->m_strCurrentUrl = "shown before";
    m_list->Refresh(2);
    EXPECT_EQ(Shown(), std::vector<std::string>{"文件创建失败!"});
    EXPECT_EQ(ShownIds(), all);
    EXPECT_EQ(m_list->m_nChapter, 0);
    EXPECT_EQ(m_list->m_strCurrentUrl, "shown before");
}

struct StartCase {
    const char* name;
    const char* seq;
    int position;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

// ExerListTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ExerListStart : public ExerListTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ExerListStart, StartsThePlayerOnTheListAtItsNumber) {
    CHtmlDlg menu(Hosts(), TRUE);
    menu.OnBtnExer(1);
    Search("工具栏");
    const std::vector<int> listed = ShownIds();
    ASSERT_EQ(listed, (std::vector<int>{1004, 1005, 1006, 1007, 1008, 1009}));
    m_list->m_strSeq = GetParam().seq;
    m_list->UpdateData(FALSE);
    m_list->OnBtnStart();
    EXPECT_EQ(PlayListIds(), listed);
    EXPECT_EQ(m_player->m_nCurrent, GetParam().position);
    // The position counts from 1 and the vector from 0: start number "3" gives position 3 and
    // listed[2], question 1006.
    EXPECT_EQ(CurrentId(), listed[GetParam().position - 1]);
    EXPECT_EQ(m_player->m_nReturnPage, pages::kReturnToExerList);
    EXPECT_TRUE(pages::g_bPracticeRunning);
    EXPECT_FALSE(m_left.IsWindowVisible());
    EXPECT_EQ(m_calls, std::vector<std::string>{"ShowPane player"});
}

// The search leaves six rows, so 1 to 6 are valid starts. Empty, 0, 7 and text without a number
// fall back to the first row, while " 2题" is read as 2, past the blank and up to the first
// character that is no digit.
INSTANTIATE_TEST_SUITE_P(
    ExerList, ExerListStart,
    ::testing::Values(StartCase{"EmptyStartsAtTheFirst", "", 1}, StartCase{"ChosenRow", "3", 3},
                      StartCase{"LastRow", "6", 6}, StartCase{"HeaderRowStartsAtTheFirst", "0", 1},
                      StartCase{"BeyondTheListStartsAtTheFirst", "7", 1},
                      StartCase{"NotANumberStartsAtTheFirst", "第二", 1},
                      StartCase{"LeadingNumber", " 2题", 2}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(ExerListTest, ALowWindowPractisesInPlayModeWithALowerTable) {
    m_shell.height = 600;
    // The page made in SetUp still has the 470 pixel table. The new height takes effect only when
    // the page is written again.
    m_list->Refresh(1);
    EXPECT_NE(ReadSkinFile(pages::kExerListFile).find("height:382px;"), std::string::npos);
    m_list->OnBtnStart();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"EnterPlayMode", "ShowPane player"}));
}

TEST_F(ExerListTest, ASecondStartWhilePractisingDoesNothing) {
    m_list->Refresh(1);
    m_list->OnBtnStart();
    ASSERT_EQ(CurrentId(), 1001);
    // The search itself works during practice and shortens the list to one question. The player
    // keeps its own fourteen, so the refused start leaves it untouched.
    Search("1012");
    m_list->OnBtnStart();
    EXPECT_EQ(CurrentId(), 1001);
    EXPECT_EQ(m_player->m_arrTM.size(), 14u);
    // Once the practice stops, a start is taken again.
    m_player->OnButtonStop();
    m_list->OnBtnStart();
    EXPECT_EQ(CurrentId(), 1012);
}

// The refusal must leave no trace: were the running flag left set, later starts would be ignored
// like the second start in the test above.
TEST_F(ExerListTest, StartingAnEmptyListSaysSoAndLeavesNoPracticeRunning) {
    Search("没有这样的题目");
    m_list->OnBtnStart();
    EXPECT_EQ(Shown(), std::vector<std::string>{"当前习题集为空，请重新选择！"});
    EXPECT_FALSE(pages::g_bPracticeRunning);
    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_TRUE(m_calls.empty());
}

// The page's own controls: a status filter clicked in the page rewrites it,
// and the choices made come back in the new page.
TEST_F(ExerListTest, FilterClickedInThePageRewritesItKeepingTheChoices) {
    Record(1003)->m_nStatus = TM_STATUS_STARTED;
    Record(1079)->m_nStatus = TM_STATUS_STARTED;
    Record(1100)->m_nStatus = TM_STATUS_FINISHED;
    Search("请");
    // 315 questions and the header row. Waiting for them makes sure the click lands in the page of
    // this search, not in the one shown before.
    ASSERT_TRUE(WaitForPage("document.querySelectorAll('#tmtable tr').length == 316"));
    Click("input[name=filter][value='2']");
    // The click comes back from the browser as an event, so the list changes only while messages
    // are being processed.
    ASSERT_TRUE(plat::WaitForBrowser([&] { return ShownIds().size() == 2; }));
    EXPECT_EQ(ShownIds(), (std::vector<int>{1003, 1079}));
    EXPECT_EQ(m_list->m_nFilter, pages::kFilterNotFinished);
    // The list changes before the browser has loaded the new page, so the page needs a wait of its
    // own: two questions and the header make three rows.
    EXPECT_TRUE(
        WaitForPage("document.querySelectorAll('#tmtable tr').length == 3 && "
                    "document.querySelector('input[name=filter][value=\"2\"]').checked && "
                    "document.getElementById('match').value == '请'"));
}

// A row clicked in the page becomes the start number.
TEST_F(ExerListTest, RowClickedInThePageIsWherePracticeStarts) {
    CHtmlDlg menu(Hosts(), TRUE);
    menu.OnBtnExer(1);
    ASSERT_TRUE(WaitForPage("document.querySelectorAll('#tmtable tr').length == 15"));
    // The header is the first row, so the fourth is the third question, 1003.
    Click("#tmtable tr:nth-child(4) td");
    // The start button must not be clicked before the row's number has reached the field, or
    // practice would start elsewhere.
    ASSERT_TRUE(WaitForPage("document.getElementById('seq').value == '3'"));
    Click("#btnStart");
    ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion != nullptr; }));
    EXPECT_EQ(CurrentId(), 1003);
    EXPECT_EQ(m_player->m_nCurrent, 3);
}

}  // namespace
