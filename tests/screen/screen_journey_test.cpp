// Journeys on a real X server, read from the screen's pixels: the pop-ups of
// the program show what they hold over the main window, close, and give the
// program back; a message box takes its keys and nothing behind it hears
// them. Run by on_x_server.sh without a window manager, and again with one,
// where the manager's caption and stacking come into play.

#include "screen_journey.h"

#include <gtest/gtest.h>

namespace screentest {
namespace {

// Places on the main window, from its corner (the sample course's layout).
namespace toolbar {
constexpr Spot kLessons{65, 67};
constexpr Spot kExercises{168, 67};
constexpr Spot kPapers{272, 67};
constexpr Spot kReview{377, 67};
}  // namespace toolbar

struct ListHelp {
    const char* name;
    Spot button;
    Spot help;  // the list's 使用说明
};

constexpr ListHelp kListHelps[] = {
    {"lessons", toolbar::kLessons, {940, 620}},
    {"exercises", toolbar::kExercises, {940, 624}},
    {"papers", toolbar::kPapers, {760, 620}},
    {"review", toolbar::kReview, {944, 620}},
};

// The exercise list's first question and its 开始.
constexpr Spot kFirstQuestion{347, 171};
constexpr Spot kStartPractice{845, 624};
// The practice player's buttons.
constexpr Spot kPrevious{841, 295};
constexpr Spot kNext{900, 295};
constexpr Spot kHint{834, 394};
// The paper list's 开始, and the login page's 登录.
constexpr Spot kStartPaper{665, 620};
constexpr Spot kLogin{324, 347};
// The examination panel's buttons, from the panel's corner.
constexpr Spot kPanelChoose{224, 13};
constexpr Spot kPanelEnd{33, 142};
constexpr Spot kPanelInputMethods{217, 166};
// The question grid's 返回, from the grid's corner.
constexpr Spot kGridBack{158, 142};

constexpr std::uint32_t Red(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
constexpr std::uint32_t Green(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
constexpr std::uint32_t Blue(std::uint32_t p) {
    return p & 0xFF;
}

// A help page: white, with dark text.
::testing::AssertionResult HelpPage(const Shot& shot) {
    if (auto shows = ShowsPicture(shot); !shows) return shows;
    const double white = shot.Share([](std::uint32_t p) { return p == 0xFFFFFF; });
    const double dark =
        shot.Share([](std::uint32_t p) { return Red(p) + Green(p) + Blue(p) < 200; });
    if (white > 0.5 && dark > 0.002) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "white " << white << ", dark " << dark;
}

// The hint panel: white, with the hint line in red.
::testing::AssertionResult HintLine(const Shot& shot) {
    if (auto shows = ShowsPicture(shot); !shows) return shows;
    const double white = shot.Share([](std::uint32_t p) { return p == 0xFFFFFF; });
    const double red =
        shot.Share([](std::uint32_t p) { return Red(p) > 180 && Green(p) < 90 && Blue(p) < 90; });
    if (white > 0.5 && red > 0.005) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "white " << white << ", red " << red;
}

// The question grid: its first cell, the question shown, is green.
::testing::AssertionResult GridWithCurrentCell(const Shot& shot) {
    if (auto shows = ShowsPicture(shot); !shows) return shows;
    const double green =
        shot.Share([](std::uint32_t p) { return Green(p) > 100 && Red(p) < 60 && Blue(p) < 60; });
    if (green > 0.005) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "green " << green;
}

class ScreenJourneys : public ScreenJourney {
protected:
    // Closes a top-level window with the close box of its caption: the
    // manager's frame where one runs, else the caption the program draws.
    void CloseWithItsCloseBox(const TopWindow& window) {
        if (m_manager) {
            const int caption = window.box.y - window.frameBox.y;
            ASSERT_GT(caption, 0) << "the manager gave " << window.title << " no caption";
            m_screen.Click(window.frameBox.Right() - caption / 2, window.frameBox.y + caption / 2);
        } else {
            m_screen.Click(window.box.Right() - kOwnCloseBoxFromRight,
                           window.box.y + kOwnCloseBoxFromTop);
        }
    }

    // The client area of a window with a caption: inside the manager's frame,
    // or inside the caption and border the program draws where none runs.
    Box ClientOfCaptioned(const TopWindow& window) const {
        if (m_manager) return window.box;
        return {window.box.x + kOwnBorder, window.box.y + kOwnBorder + kOwnCaption,
                window.box.width - 2 * kOwnBorder,
                window.box.height - 2 * kOwnBorder - kOwnCaption};
    }

    // Starts practice at the exercise list's first question.
    void StartPractice() {
        ClickMainAndWait(toolbar::kExercises);
        ClickMain(kFirstQuestion);
        ClickMainAndWait(kStartPractice);
    }

    // A message box's only button, from the box's lower right corner.
    static constexpr int kBoxButtonFromRight = 51;
    static constexpr int kBoxButtonFromBottom = 25;
    // The caption and border the program draws where no manager runs, and the
    // middle of their close box.
    static constexpr int kOwnCaption = 23;
    static constexpr int kOwnBorder = 3;
    static constexpr int kOwnCloseBoxFromRight = 15;
    static constexpr int kOwnCloseBoxFromTop = 14;
};

TEST_F(ScreenJourneys, EachListsHelpShowsItsPageOverTheListAndClosesWithItsCloseBox) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const ListHelp& list : kListHelps) {
        SCOPED_TRACE(list.name);
        ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(list.button));
        const std::optional<TopWindow> help = ClickMainForWindow(list.help);
        ASSERT_TRUE(help) << "no help pop-up";
        EXPECT_EQ(help->title, "帮助");
        // It lies over the list (the review list's wholly over the main
        // window), and its page shows there.
        EXPECT_TRUE(Shows(help->box, HelpPage));
        ASSERT_NO_FATAL_FAILURE(CloseWithItsCloseBox(*help));
        ASSERT_TRUE(WaitUntilGone(help->id)) << "the close box did not close the help";
    }
    // The program takes clicks again: the exercise list opens.
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(toolbar::kExercises));
    EXPECT_EQ(Quit(), 0);
}

TEST_F(ScreenJourneys, TheHintPanelShowsItsTextOverTheQuestion) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StartPractice());
    const std::optional<TopWindow> hint = ClickMainForWindow(kHint);
    ASSERT_TRUE(hint) << "no hint panel";
    EXPECT_TRUE(Shows(hint->box, HintLine));
    EXPECT_EQ(Quit(), 0);
}

TEST_F(ScreenJourneys, AMessageBoxTakesEnterEscAndSpaceAndNothingBehindItHearsThem) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StartPractice());
    for (const char* key : {"Return", "Escape", "space"}) {
        SCOPED_TRACE(key);
        // 上一题 on the first question: 已到第一题!
        const std::optional<TopWindow> box = ClickMainForWindow(kPrevious);
        ASSERT_TRUE(box) << "no message box";
        EXPECT_EQ(box->title, "重要提示");
        EXPECT_TRUE(Shows(box->box, ShowsPicture));
        m_screen.Key(key);
        ASSERT_TRUE(WaitUntilGone(box->id)) << "the box did not take the key";
    }
    // Had a key reached the page's button behind the box, another box would
    // stand over the player now and take the click on 下一题.
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kNext));
    EXPECT_EQ(Titled(m_screen.Windows(), "重要提示"), nullptr);
    EXPECT_EQ(Quit(), 0);
}

TEST_F(ScreenJourneys, TheExaminationPanelItsQuestionGridAndItsBoxesShowAndStayOnTop) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(toolbar::kPapers));
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kStartPaper));
    const std::optional<TopWindow> shown = ClickMainForWindow(kLogin);
    ASSERT_TRUE(shown) << "no examination panel";
    const Box panel = ClientOfCaptioned(*shown);
    EXPECT_TRUE(Shows(panel, ShowsPicture));
    // A click on the question leaves the panel above it: its 选题 still
    // answers where the learner sees it.
    const Box stage = Main();
    m_screen.Click(stage.x + stage.width / 3, stage.y + stage.height / 2);
    const std::optional<TopWindow> grid =
        ClickForWindow(panel.x + kPanelChoose.x, panel.y + kPanelChoose.y);
    ASSERT_TRUE(grid) << "no question grid";
    EXPECT_TRUE(Shows(grid->box, GridWithCurrentCell));
    // 返回: the grid goes, and the learner sees what it covered again.
    const Shot covered = m_screen.Grab(grid->box);
    m_screen.Click(grid->box.x + kGridBack.x, grid->box.y + kGridBack.y);
    ASSERT_TRUE(WaitUntilGone(grid->id));
    ASSERT_TRUE(WaitForNewPicture(grid->box, covered));
    // The 输入法 menu shows its layouts and goes with Esc.
    const std::optional<TopWindow> layouts =
        ClickForWindow(panel.x + kPanelInputMethods.x, panel.y + kPanelInputMethods.y);
    ASSERT_TRUE(layouts) << "no 输入法 menu";
    EXPECT_TRUE(Shows(layouts->box, ShowsPicture));
    const Shot menu = m_screen.Grab(layouts->box);
    m_screen.Key("Escape");
    ASSERT_TRUE(WaitUntilGone(layouts->id));
    ASSERT_TRUE(WaitForNewPicture(layouts->box, menu));
    // 结束考试's first confirmation lies inside the panel and shows.
    const std::optional<TopWindow> confirm =
        ClickForWindow(panel.x + kPanelEnd.x, panel.y + kPanelEnd.y);
    ASSERT_TRUE(confirm) << "no confirmation";
    EXPECT_TRUE(Shows(confirm->box, ShowsPicture));
}

// Run on a screen 800x600 (on_x_server.sh --size): the program warns that the
// screen is too small, and then fits its window to the screen's height (its
// width stays, the quit button beyond the screen's edge).
TEST_F(ScreenJourneys, LowScreenTheWindowFitsTheScreenAfterTheWarning) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    const std::optional<TopWindow> warning = WaitForWindow({});
    ASSERT_TRUE(warning) << "no warning";
    // Its one button, 确定, in its lower right corner.
    m_screen.Click(warning->box.Right() - kBoxButtonFromRight,
                   warning->box.Bottom() - kBoxButtonFromBottom);
    ASSERT_TRUE(WaitUntilGone(warning->id));
    ASSERT_NO_FATAL_FAILURE(WaitForHomePage());
    const Box main = Main();
    EXPECT_EQ(main.width, 1017);
    EXPECT_EQ(main.height, 600);
    EXPECT_EQ(main.y, 0);
}

}  // namespace
}  // namespace screentest
