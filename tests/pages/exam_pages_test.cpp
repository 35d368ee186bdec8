// The examination's generated pages byte for byte against golden files (the
// paper list .test.htm, the result page .testresult.htm, the question grid
// .SelectTM.htm), and the rules they are written by: the score of odd and
// even counts, the time text, the clock's minutes, where the panel and the
// stage go on a screen.

#include <gtest/gtest.h>

#include "golden.h"
#include "pages/exam_list.h"
#include "pages/exam_panel.h"
#include "pages/exam_result.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace {

using pagetest::Golden;

// A moment in March 2026 from local time fields; the fixed date keeps the golden pages independent
// of the day of the run.
std::int64_t At(int day, int hour, int minute, int second) {
    return plat::Clock::FromLocal({2026, 3, day, hour, minute, second, 0});
}

// Writes a result page with items 1 to `rows`, of which the first `solved` count as solved. Keep
// solved <= rows: the page gets the count separately from the row flags, and only then do the two
// agree.
std::string ResultPageOf(int rows, int solved, int timeUsed, bool lowWindow = false) {
    pages::ResultPage page;
    page.lowWindow = lowWindow;
    for (int i = 1; i <= rows; ++i) {
        // The second column changes its first number at every tenth item: item 9 gives "1-9", item
        // 10 gives "2-10".
        page.rows.push_back({i, i <= solved, plat::Format("%d-%d", 1 + i / 10, i),
                             plat::Format("第%d题的要求<BR>第二行", i)});
    }
    page.solvedCount = solved;
    page.timeUsed = timeUsed;
    return pages::ResultPageBytes(page);
}

// One page and the golden file it must equal. `write` is a plain function pointer, so the lambdas
// given for it below cannot capture anything.
struct PageCase {
    const char* name;
    std::string (*write)();
    const char* golden;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class ExamPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(ExamPage, MatchesItsGoldenFileByteForByte) {
    const std::string expected = Golden(GetParam().golden);
    // An empty golden text ends the test here; otherwise a writer that returned nothing would pass
    // by matching it.
    ASSERT_FALSE(expected.empty()) << GetParam().golden;
    EXPECT_EQ(GetParam().write(), expected);
}

// The last argument turns each case's name into the end of the test's name, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, ExamPage,
                         ::testing::Values(
                             // Never sat; sat with 59 (a wrong icon) in 119 seconds (1 minute); a
                             // random paper 3 sat with 60 (a right icon) in 3000 seconds.
                             PageCase{"PaperListRows",
                                      [] {
                                          pages::ExamListPage page;
                                          page.rows = {{1, false, 0, -1, -1},
                                                       {2, false, At(1, 10, 5, 9), 59, 119},
                                                       {3, true, At(2, 8, 0, 0), 60, 3000}};
                                          return pages::ExamListPageBytes(page);
                                      },
                                      "exam_list_rows.htm"},
                             PageCase{"PaperListEmptyLow",
                                      [] {
                                          // No rows are added, so this case covers the list
                                          // without papers together with the low window layout.
                                          pages::ExamListPage page;
                                          page.lowWindow = true;
                                          return pages::ExamListPageBytes(page);
                                      },
                                      "exam_list_empty_low.htm"},
                             PageCase{"ResultWithUnsolvedItems",
                                      [] { return ResultPageOf(3, 1, 59); }, "result_unsolved.htm"},
                             PageCase{"ResultAllSolvedLow",
                                      [] { return ResultPageOf(2, 2, 3000, true); },
                                      "result_all_solved_low.htm"},
                             PageCase{"QuestionGrid",
                                      [] {
                                          // The initialiser sets all 40 statuses to 0. The cases
                                          // then set the first and last entries, where an index
                                          // off by one would show, and give status 2 to one in
                                          // between.
                                          int statuses[40] = {};
                                          statuses[0] = 1;
                                          statuses[6] = 2;
                                          statuses[39] = 1;
                                          return pages::SelectPageBytes(statuses);
                                      },
                                      "select_grid.htm"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The score: 2.5 points per solved item

struct ScoreCase {
    const char* name;
    int solved;
    const char* shown;  // what the page says
    int stored;         // what the paper keeps
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class Score : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Score, PageShowsHalfPointsAndThePaperKeepsTheWholeOnes) {
    // The page comes as GBK bytes while the expected texts here are UTF-8, so it is converted
    // before the search.
    const std::string page = plat::GbkToUtf8(ResultPageOf(40, GetParam().solved, 600));
    // The label before the number and the unit after it pin the whole score: a page saying 100
    // cannot pass for the expected 0.
    EXPECT_NE(page.find(std::string("本次考试得分为: ") + GetParam().shown + " 分"),
              std::string::npos);
    // The stored score drops the half point: 33 solved items make 82.5 on the page and 82 in the
    // paper's record.
    EXPECT_EQ(pages::StoredScore(GetParam().solved), GetParam().stored);
}

// Odd counts end in a half and even ones do not: 33 * 2.5 = 82.5, 34 * 2.5 = 85. None and All are
// the ends of the range.
INSTANTIATE_TEST_SUITE_P(Counts, Score,
                         ::testing::Values(ScoreCase{"None", 0, "0", 0},
                                           ScoreCase{"One", 1, "2.5", 2},
                                           ScoreCase{"ThirtyThree", 33, "82.5", 82},
                                           ScoreCase{"ThirtyFour", 34, "85", 85},
                                           ScoreCase{"All", 40, "100", 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// The review button is offered only while some listed item is unsolved.
TEST(ResultPage, OffersReviewOnlyWhileAnItemIsUnsolved) {
    // 39 of 40 is the closest a paper comes to being fully solved, so the two checks sit on either
    // side of the limit.
    EXPECT_NE(ResultPageOf(40, 39, 60).find("ButtonReview"), std::string::npos);
    EXPECT_EQ(ResultPageOf(40, 40, 60).find("ButtonReview"), std::string::npos);
}

struct TimeCase {
    const char* name;
    int seconds;
    const char* shown;
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.name;
}

class TimeText : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeText, SecondsUnderAMinuteElseWholeMinutes) {
    const std::string page = plat::GbkToUtf8(ResultPageOf(1, 1, GetParam().seconds));
    // The expected text includes the label and the unit, so 1 minute is not found inside 21
    // minutes. The page is printed when the search fails.
    EXPECT_NE(page.find(GetParam().shown), std::string::npos) << page;
}

// 59 is the last value shown in seconds and 60 the first in minutes. From there the rest is
// dropped: 119 / 60 gives 1, and 3000 / 60 gives 50.
INSTANTIATE_TEST_SUITE_P(Spans, TimeText,
                         ::testing::Values(TimeCase{"NoTime", 0, "用时:0秒"},
                                           TimeCase{"FiftyNineSeconds", 59, "用时:59秒"},
                                           TimeCase{"SixtySeconds", 60, "用时:1分"},
                                           TimeCase{"AlmostTwoMinutes", 119, "用时:1分"},
                                           TimeCase{"WholeExamination", 3000, "用时:50分"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Where the panel and the stage go

struct PlaceCase {
    const char* name;
    CSize screen;
    CSize panel;
    // Both expected points are top left corners, counted from the top left of the screen.
    CPoint panelAt;
    CPoint stageAt;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class Geometry : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Geometry, PanelBesideTheStageWhenTheScreenLeavesRoom) {
    const pages::ExamPlaces at = pages::ExamGeometry(GetParam().screen, GetParam().panel);
    EXPECT_EQ(at.panel, GetParam().panelAt);
    EXPECT_EQ(at.stage, GetParam().stageAt);
}

// The stage is 800 by 600. On 1920x1080 it is centred at (1920 - 800) / 2 = 560 and (1080 - 600) /
// 2 = 240, and the panel starts at its bottom right corner, 1360 and 840. On 1280x1024 a centred
// stage would start at 240 and push the panel's right edge to 1340, so the stage moves left to
// 1280 - 300 - 800 = 180. Without room the panel ends at the screen's own corner: 724 + 300 =
// 1024.
INSTANTIATE_TEST_SUITE_P(
    Screens, Geometry,
    ::testing::Values(
        // Neither 1024 > 300 + 800 nor 768 > 200 + 600: the panel over the
        // stage's bottom-right part.
        PlaceCase{"Screen1024x768", {1024, 768}, {300, 200}, {724, 568}, {0, 0}},
        PlaceCase{"Screen1920x1080", {1920, 1080}, {300, 200}, {1360, 840}, {560, 240}},
        PlaceCase{"Screen1024x600", {1024, 600}, {300, 200}, {724, 400}, {0, 0}},
        // Room for the panel beside the stage across, centred down.
        PlaceCase{"Screen1280x1024", {1280, 1024}, {300, 200}, {980, 812}, {180, 212}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The clock's minutes, rounded up

TEST(ExamClock, RemainingMinutesRoundUp) {
    // The times are in seconds. A started minute counts as a whole one: 2941 seconds left show 50
    // and 2940, exactly 49 minutes, show 49. The last 59 seconds still show 1, so 0 appears only
    // at the end itself.
    const std::int64_t end = 10'000;
    EXPECT_EQ(pages::RemainingMinutes(end, end - 3000), 50);
    EXPECT_EQ(pages::RemainingMinutes(end, end - 2941), 50);  // 49:01
    EXPECT_EQ(pages::RemainingMinutes(end, end - 2940), 49);
    EXPECT_EQ(pages::RemainingMinutes(end, end - 59), 1);
    EXPECT_EQ(pages::RemainingMinutes(end, end), 0);
}

}  // namespace
