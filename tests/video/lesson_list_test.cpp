// The lesson list: which lessons it lists, the number shown, the start rules
// of the "seq" field, the page's bytes against golden files, and the pane
// itself with its page in the browser.

#include "video/lesson_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/globals.h"
#include "data/records.h"
#include "engine/buttonst.h"
#include "golden.h"
#include "harness.h"
#include "lesson_fixture.h"
#include "page_driver.h"
#include "pages/page_text.h"
#include "platform/text.h"

namespace {

using pagetest::Golden;

// The expected number is the text between the first and the last dot. In "01.2.3.wmv" these dots
// stand at offsets 2 and 6, which leaves "2.3".
struct NumberCase {
    const char* name;
    const char* file;
    const char* number;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class LessonNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LessonNumber, IsWhatLiesBetweenTheFirstAndTheLastDot) {
    EXPECT_EQ(video::LessonNumber(GetParam().file), GetParam().number);
}

// With a single dot the first and the last are the same one, and in "a..b" nothing lies between
// the two; like a name without dots, both give an empty number.
INSTANTIATE_TEST_SUITE_P(LessonList, LessonNumber,
                         ::testing::Values(NumberCase{"TwoParts", "01.2.3.wmv", "2.3"},
                                           NumberCase{"OnePart", "01.5.ogv", "5"},
                                           NumberCase{"SingleDot", "intro.wmv", ""},
                                           NumberCase{"NoDot", "intro", ""},
                                           NumberCase{"AdjacentDots", "a..b", ""}));

// StartSection changes the remembered row through a reference, so a case gives it before and after
// the call. A filled field replaces it with the number read, without a limit: "99" is remembered
// as 99 while the lessons start at 1. An empty field leaves it as it was.
struct StartCase {
    const char* name;
    const char* seq;
    int remembered;  // from the last start
    int section;
    int rememberedAfter;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class LessonStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(LessonStart, TakesTheFieldOrTheLastStartWithinTheList) {
    const StartCase& c = GetParam();
    int remembered = c.remembered;
    // The list is five lessons long here, so 1 to 5 can be started; a remembered 0 or 99 gives
    // section 1.
    EXPECT_EQ(video::StartSection(c.seq, remembered, 5), c.section);
    EXPECT_EQ(remembered, c.rememberedAfter);
}

INSTANTIATE_TEST_SUITE_P(LessonList, LessonStart,
                         ::testing::Values(StartCase{"ChosenRow", "3", 0, 3, 3},
                                           StartCase{"LastRow", "5", 0, 5, 5},
                                           StartCase{"HeaderRow", "0", 4, 1, 0},
                                           StartCase{"BeyondTheList", "99", 0, 1, 99},
                                           StartCase{"LettersOnly", "abc", 2, 1, 0},
                                           StartCase{"LeadingDigits", "2节", 0, 2, 2},
                                           StartCase{"EmptyBeforeAnyStart", "", 0, 1, 0},
                                           StartCase{"EmptyKeepsTheLastStart", "", 4, 4, 4}));

TEST(LessonListed, ChapterZeroListsEveryLesson) {
    CVideo lesson;
    lesson.m_nZjId = 2;
    EXPECT_TRUE(video::IsLessonListed(lesson, 0));
    EXPECT_TRUE(video::IsLessonListed(lesson, 2));
    EXPECT_FALSE(video::IsLessonListed(lesson, 3));
}

// Every status row, lengths and positions from seconds to 100 minutes and
// more, numbers with and without parts.
TEST(LessonListPage, RowsMatchTheGoldenPage) {
    video::LessonListPage page;
    // A row holds number, title, length, position and status, the times in seconds. The fourth row
    // sits on the step to three-digit minutes: 5999 s is 99 min 59 s, 6000 s is 100 min. The
    // percent sign in a title would be misread if the title became part of a format string.
    page.rows = {
        {"1.1", "软件基本操作", 754, 0, 0}, {"2.3", "绘图 100%", 3725, 3725, 1},
        {"", "直线", 600, 600, 1},          {"12", "圆与圆弧", 6000, 5999, -1},
        {"", "长课", 60000, 61, -1},
    };
    const std::string bytes = video::LessonListPageBytes(page);
    EXPECT_EQ(bytes, Golden("video_list_rows.htm"));
}

TEST(LessonListPage, EmptyInTheLowWindowMatchesTheGoldenPage) {
    video::LessonListPage page;
    page.lowWindow = true;
    EXPECT_EQ(video::LessonListPageBytes(page), Golden("video_list_empty_low.htm"));
}

// ---------------------------------------------------------------------------
// The pane

class LessonListTest : public videotest::LessonTest {
protected:
    void SetUp() override {
        LessonTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the pane would be created on a half-made fixture.
        if (HasFatalFailure()) return;
        m_list = std::make_unique<CVideoDlg>(&m_shell, &m_lessons);
        ASSERT_TRUE(m_list->Create(video::IDD_VIDEO_LIST, &m_main));
        m_list->SetWindowPos(&CWnd::wndTop, 250, 42, 763, 562, SWP_SHOWWINDOW);
        // The host hands out a plain pointer; m_list stays the owner. The player's return button
        // needs it to find the list it rewrites.
        m_lessons.list = m_list.get();
    }
    void TearDown() override {
        // The host's pointer goes first, so that nothing can reach the pane through it while
        // window and object are taken down. The base comes last, because the pane is a child of
        // its m_main.
        m_lessons.list = nullptr;
        m_list->DestroyWindow();
        m_list.reset();
        LessonTest::TearDown();
    }
    // A page that is absent reads as an empty string, so a comparison fails instead of the test
    // breaking off.
    std::string PageFile() const { return ReadFile("pf_blue/.video.htm").value_or(""); }
    CBrowserCtrl& Browser() { return *m_list->GetBrowser(); }

    std::unique_ptr<CVideoDlg> m_list;
};

TEST_F(LessonListTest, AChapterListsItsLessonsWithTheirState) {
    // Status -1 with 75 of 300 seconds is a partly heard lesson; the other three keep the zeros of
    // fresh study records.
    Lesson("01.2.2.ogv")->m_nStatus = -1;
    Lesson("01.2.2.ogv")->m_nEndPos = 75;
    ASSERT_EQ(m_list->BuildPage(2), 0);
    video::LessonListPage expected;
    expected.rows = {{"2.1", "直线", 300, 0, 0},
                     {"2.2", "圆", 300, 75, -1},
                     {"2.3", "矩形", 300, 0, 0},
                     {"2.4", "多边形", 300, 0, 0}};
    // The expected bytes come from the same page writer, so this checks which rows BuildPage
    // gathers. The markup itself is held by the golden files above.
    EXPECT_EQ(PageFile(), video::LessonListPageBytes(expected));
    EXPECT_EQ(m_list->m_nChapter, 2);

    // BuildPage takes the shell's height at the call: at 600 the page gets the 412 pixel table,
    // and chapter 0 adds the lesson of chapter 1.
    m_shell.height = 600;
    ASSERT_EQ(m_list->BuildPage(0), 0);
    EXPECT_NE(PageFile().find("height:412px"), std::string::npos);
    // The page is written in GBK, so the UTF-8 literal has to be converted before the search.
    EXPECT_NE(PageFile().find(plat::Utf8ToGbk("软件基本操作")), std::string::npos);
}

// The row clicked in the page is where the lessons start; the start and help
// buttons of the page's conditional comments work in the browser.
TEST_F(LessonListTest, ARowClickedInThePageIsTheSectionStartClickedStartsWith) {
    ASSERT_EQ(m_list->BuildPage(2), 0);
    // Five rows are the header and the four lessons of chapter 2. Clicking before they are loaded
    // would hit nothing.
    ASSERT_TRUE(
        testing_support::WaitForPageIn(Browser(),
                                       "document.querySelectorAll('#videotable tr').length == 5 && "
                                       "document.getElementById('seq').value == ''"));
    // nth-child counts the header as row 1, so the fourth row is the third lesson, 01.2.3.ogv, and
    // "seq" becomes 3.
    testing_support::ClickIn(Browser(), "#videotable tr:nth-child(4) td");
    ASSERT_TRUE(
        testing_support::WaitForPageIn(Browser(), "document.getElementById('seq').value == '3'"));
    testing_support::ClickIn(Browser(), "#btnStart");
    // The click reaches the pane by way of the browser, so its effect is waited for and not
    // expected at once.
    ASSERT_TRUE(plat::WaitForBrowser([&] { return m_player->m_pCurLesson != nullptr; }));
    EXPECT_EQ(m_player->m_arrPlayList.size(), 4u);
    EXPECT_EQ(m_player->m_nCurSection, 3);
    EXPECT_EQ(m_player->m_pCurLesson, Lesson("01.2.3.ogv"));
    EXPECT_EQ(m_list->m_nStart, 3);
    EXPECT_FALSE(m_left.IsWindowVisible());
    EXPECT_EQ(m_calls, std::vector<std::string>{"ShowPane player"});

    // The return button rewrites the list with what was heard and shows it.
    testing_support::AdvanceMs(30'000);
    m_player->OnReturn();
    EXPECT_EQ(m_calls.back(), "OnButtonVideo");
    EXPECT_NE(PageFile().find("00:30"), std::string::npos);
    // The rewritten page gets its "seq" from the start remembered in m_nStart, so the row chosen
    // before is still chosen after the return.
    ASSERT_TRUE(
        testing_support::WaitForPageIn(Browser(), "document.getElementById('seq').value == '3'"));
}

// On the 600-high window the player plays in play mode (cut to the window's
// client area its volume row would lie below the window's edge) until its
// return button; on the 688-high window neither asks for play mode.
struct PlayModeCase {
    const char* name;
    int windowHeight;
    std::vector<std::string> atStart;
    std::vector<std::string> atReturn;
};

class LessonPlayMode : public LessonListTest, public ::testing::WithParamInterface<PlayModeCase> {};

TEST_P(LessonPlayMode, FollowsTheWindowsHeightFromStartToReturn) {
    const PlayModeCase& c = GetParam();
    m_shell.height = c.windowHeight;
    ASSERT_EQ(m_list->BuildPage(2), 0);
    ASSERT_TRUE(testing_support::WaitForPageIn(
        Browser(), "document.querySelectorAll('#videotable tr').length == 5"));
    testing_support::ClickIn(Browser(), "#btnStart");
    ASSERT_TRUE(plat::WaitForBrowser([&] { return m_player->m_pCurLesson != nullptr; }));
    // The order counts: on the low window play mode is entered before the player pane is shown.
    EXPECT_EQ(m_calls, c.atStart);

    // What the main window's ShowPane does: the list goes, the player shows.
    m_list->ShowWindow(SW_HIDE);
    m_player->ShowWindow(SW_SHOW);
    // Dropping the calls of the start leaves just those of the return button for the comparison
    // below.
    m_calls.clear();
    const CRect button = m_player->m_pBtnReturn->GetClientRect();
    testing_support::ClickAt(*m_player->m_pBtnReturn, button.Width() / 2, button.Height() / 2);
    EXPECT_EQ(m_calls, c.atReturn);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, LessonPlayMode,
    ::testing::Values(PlayModeCase{"Low",
                                   600,
                                   {"EnterPlayMode", "ShowPane player"},
                                   {"LeavePlayMode", "OnButtonVideo"}},
                      PlayModeCase{"Full", 688, {"ShowPane player"}, {"OnButtonVideo"}}),
    [](const ::testing::TestParamInfo<PlayModeCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(LessonListTest, StartWithoutLessonsSaysTheListIsEmpty) {
    // The course has no chapter 3, yet an empty list is still a page: BuildPage succeeds, and it
    // is the start that refuses.
    ASSERT_EQ(m_list->BuildPage(3), 0);
    m_list->OnBtnStart();
    EXPECT_EQ(Shown(), std::vector<std::string>{"播放列表为空，请重新选择！"});
    EXPECT_TRUE(m_player->m_arrPlayList.empty());
    EXPECT_EQ(m_player->m_pCurLesson, nullptr);
    // The refusal comes before anything is touched: no graph is made, no pane is switched and the
    // left window stays.
    EXPECT_EQ(m_graphs.made, 0);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_TRUE(m_left.IsWindowVisible());
}

TEST_F(LessonListTest, APageThatCannotBeWrittenIsReportedAndTheOldOneStays) {
    std::filesystem::remove(Native("pf_blue/.video.htm"));
    // A directory in the page's place makes opening the file for writing fail, whatever rights the
    // test runs with. The page has to be removed first, as the two cannot share a name.
    std::filesystem::create_directory(Native("pf_blue/.video.htm"));
    // A marker no real page address equals, so the last check shows that a failed build does not
    // move the browser on.
    m_list->m_strCurrentUrl = "shown before";
    EXPECT_EQ(m_list->BuildPage(2), -1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"文件创建失败!"});
    EXPECT_EQ(m_list->m_strCurrentUrl, "shown before");
}

}  // namespace
