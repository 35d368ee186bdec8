// The main window's layout as the learner sees it on a real X server, on the
// 688-high window and on the 600-high one of a low screen: the painted frame
// shows beside and below the panes, the login page and the caption band of
// play mode, and the random paper's button lies where it can be clicked.

#include <gtest/gtest.h>

#include <cstdint>

#include "screen_journey.h"

namespace screentest {
namespace {

// Places on the main window, from its corner (the sample course's layout).
constexpr Spot kLessons{65, 67};
constexpr Spot kExercises{168, 67};
constexpr Spot kPapers{272, 67};
// The paper list's 开始 on the 688-high window and on the 600-high one, and
// the login page's 登录.
constexpr Spot kStartPaper{665, 620};
constexpr Spot kStartPaperLow{665, 533};
constexpr Spot kLogin{324, 347};
// The middle of the random paper's button in the left pane, on the 688-high
// window and on the 600-high one.
constexpr Spot kRandomPaper{132, 602};
constexpr Spot kRandomPaperLow{132, 514};

// The lesson list's first lesson and its 开始 on both window heights.
constexpr Spot kFirstLesson{420, 138};
constexpr Spot kStartLesson{846, 621};
constexpr Spot kStartLessonLow{846, 533};
// On the lesson player, from the main window's corner: the words of its
// picture between the current section's field and the number of sections'
// (节 共), and the automatic-next box's label to the box's right.
constexpr Box kBetweenSectionFields{892, 69, 36, 20};
constexpr Box kAutoNextLabel{864, 413, 120, 16};
// Its volume row's word, at the foot of the player, and its return button.
constexpr Box kVolumeWord{838, 611, 56, 22};
constexpr Spot kReturnLesson{963, 580};

// The main window's frame colour, its width, and where the panes begin: below
// the caption band and the toolbar row.
constexpr std::uint32_t kFrameColour = 0x085AC0;
constexpr int kFrame = 4;
constexpr int kPanesTop = 93;
constexpr int kFullHeight = 688;

::testing::AssertionResult AllFrame(const Shot& shot) {
    const double frame = shot.Share([](std::uint32_t p) { return p == kFrameColour; });
    if (shot.width > 0 && frame > 0.99) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "frame colour on " << frame << " of " << shot.width << "x" << shot.height;
}

class LayoutScreen : public ScreenJourney {
protected:
    // The frame's right edge beside the panes and its bottom edge below them.
    void ExpectFrameAround(const char* what) {
        const Box main = Main();
        const Box right{main.Right() - kFrame, main.y + kPanesTop, kFrame, main.height - kPanesTop};
        const Box bottom{main.x, main.Bottom() - kFrame, main.width, kFrame};
        EXPECT_TRUE(Shows(right, AllFrame)) << what << ": the right edge";
        EXPECT_TRUE(Shows(bottom, AllFrame)) << what << ": the bottom edge";
    }
};

// Beside the exercise list, the paper list and the login page the frame shows
// on its right and at its bottom; in play mode the strip of the caption band
// left at the top of the screen is painted across the screen's width.
TEST_F(LayoutScreen, ThePaintedFrameShowsAroundEveryPaneAndTheCaptionAcrossPlayMode) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kExercises));
    ExpectFrameAround("exercise list");
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kPapers));
    ExpectFrameAround("paper list");
    ASSERT_NO_FATAL_FAILURE(
        ClickMainAndWait(Main().height < kFullHeight ? kStartPaperLow : kStartPaper));
    ExpectFrameAround("login");
    ASSERT_TRUE(ClickMainForWindow(kLogin)) << "no examination panel";
    // Play mode: the window's client area covers the screen below a strip of
    // the caption band, 5 pixels high; no part of it is left white.
    const Box main = Main();
    const Box strip{0, 0, main.Right(), 5};
    EXPECT_TRUE(Shows(strip, [](const Shot& shot) {
        const double white = shot.Share([](std::uint32_t p) { return p == 0xFFFFFF; });
        if (shot.width > 0 && white == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "white on " << white << " of the strip";
    }));
}

// The random paper's button lies within the window, on both window heights,
// and a click where the learner sees it adds a paper to the list beside it.
TEST_F(LayoutScreen, TheRandomPaperButtonIsInSightAndMakesAPaper) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kPapers));
    const Box main = Main();
    const Spot button = main.height < kFullHeight ? kRandomPaperLow : kRandomPaper;
    const Box list{main.x + 254, main.y + kPanesTop, main.width - 254 - kFrame,
                   main.height - kPanesTop - kFrame};
    const Shot before = m_screen.Grab(list);
    ClickMain(button);
    EXPECT_TRUE(WaitForNewPicture(list, before)) << "the paper list did not change";
}

// The lesson player's header: the words of its picture show beside its
// section fields, and the automatic-next box has its label beside it. Its
// foot, the volume row, lies on the screen on either window height (the
// 600-high window plays lessons in play mode), and its return button brings
// the window back as it was, with the frame around the lesson list.
TEST_F(LayoutScreen, TheLessonPlayersFieldsStandBesideTheirWords) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const Box home = Main();
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kLessons));
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kFirstLesson));
    // The sample lesson lasts three seconds; a box tells its end.
    const std::optional<TopWindow> ended =
        ClickMainForWindow(Main().height < kFullHeight ? kStartLessonLow : kStartLesson);
    ASSERT_TRUE(ended) << "no box at the lesson's end";
    const Box main = Main();
    const auto words = [](const Shot& shot) {
        const double light = shot.Share([](std::uint32_t p) {
            return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 600;
        });
        if (light > 0.05) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "words on " << light;
    };
    for (const Box& at : {kBetweenSectionFields, kAutoNextLabel, kVolumeWord}) {
        EXPECT_TRUE(Shows(Box{main.x + at.x, main.y + at.y, at.width, at.height}, words))
            << at.x << "," << at.y;
    }
    m_screen.Key("Return");
    ASSERT_TRUE(WaitUntilGone(ended->id));
    ClickMain(kReturnLesson);
    EXPECT_TRUE(WaitUntil([&] { return Main() == home; })) << Main() << " after " << home;
    ExpectFrameAround("lesson list");
}

}  // namespace
}  // namespace screentest
