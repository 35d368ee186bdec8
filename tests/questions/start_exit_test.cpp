// The edge cases of the question pattern on the start and exit questions.

#include <gtest/gtest.h>

#include "coverage.h"
#include "edge_cases.h"
#include "engine/frame.h"
#include "play.h"
#include "simkit/cad_menu.h"

namespace {

// The braces hold a first and last question id, so 1002 is covered along with 1001 and 1003. A
// question added to the cases below from outside that range needs the range widened too.
const playtest::Covers kCovered{playtest::Suite::EdgeCases, {{1001, 1003}}};

using Case = playtest::EdgeCase;

// Empty because the cases share no state. It only fixes the parameter type and gives the suite the
// name that the instantiation refers to.
class StartAndExit : public testing::TestWithParam<Case> {};

// The table carries the whole expectation: starting frame, commands, method lines and final frame.
// CtrlQ starts 1002 on frame 1 and must print "method 1 3" and end on frame 2, while QWithoutCtrl
// expects no method and stays on frame 1.
TEST_P(StartAndExit, OnlyTheTablesActionsCount) {
    playtest::CheckEdgeCase(GetParam());
}

// CTM1002's command line is (64,526)-(698,541); its close box (770,6)-(792,29).
INSTANTIATE_TEST_SUITE_P(
    Cases, StartAndExit,
    testing::Values(
        Case{"ExitInCapitalsWithEnter",
             1002,
             1,
             {"settext 300 533 EXIT", "key Enter"},
             {"method 1 4"},
             2},
        Case{"ExitWithSpace", 1002, 1, {"settext 300 533 exit", "key Space"}, {"method 1 4"}, 2},
        Case{"QuitWithSpace", 1002, 1, {"settext 300 533 Quit", "key Space"}, {"method 1 5"}, 2},
        Case{"LeadingSpaceFails", 1002, 1, {"settext 300 533  exit", "key Enter"}, {}, 1},
        Case{"MoreThanTheWordFails", 1002, 1, {"settext 300 533 exitx", "key Enter"}, {}, 1},
        Case{"OtherKeyDoesNotConfirm", 1002, 1, {"settext 300 533 exit", "key Tab"}, {}, 1},
        Case{"QWithoutCtrl", 1002, 1, {"key Q"}, {}, 1},
        Case{"CtrlQ", 1002, 1, {"key Q ctrl"}, {"method 1 3"}, 2},
        Case{"MenuItem20", 1002, 1, {"menu 01>20"}, {"method 1 1"}, 2},
        Case{"AnotherMenuItem", 1002, 1, {"menu 01>03"}, {}, 1},
        Case{"CloseBoxEdge", 1002, 1, {"click 792 29"}, {"method 1 2"}, 2},
        Case{"PopupClosedWithoutChoice", 1001, 2, {"popup-choose 0", "rclick 40 440"}, {}, 2},
        Case{"PopupOtherCommand", 1001, 2, {"popup-choose 33315", "rclick 40 440"}, {}, 2},
        Case{"PopupOpen", 1001, 2, {"popup-choose 32793", "rclick 40 440"}, {"method 2 1"}, 3},
        Case{"RightClickRectIsNarrower", 1001, 2, {"popup-choose 32793", "rclick 79 440"}, {}, 2},
        Case{"DoubleClickAtItsRightEdge", 1001, 2, {"dblclick 79 440"}, {"method 2 2"}, 3},
        Case{"SingleClickOnFrameTwo", 1001, 2, {"click 40 440"}, {}, 2},
        Case{"EnterOnFrameOne", 1001, 1, {"key Enter"}, {}, 1},
        Case{"EnterOnFrameTwo", 1001, 2, {"key Enter"}, {"method 2 3"}, 3},
        Case{"YesGoesToFrameThree", 1003, 2, {"click 290 318"}, {"method 2 1"}, 3},
        Case{"NoKeyAdvances", 1003, 1, {"key Enter", "key Q ctrl"}, {}, 1}),
    playtest::EdgeCaseName);

// One click has to do two jobs: end the menu mode and count as method 2 of frame 1. The title's
// rectangle comes in screen coordinates and is converted because click takes frame client
// coordinates. The open menu is asserted first, since otherwise the last click would only repeat
// the plain close box case. 781 17 is the middle of the close box.
TEST(StartAndExitMenus, AClickOnTheCloseBoxWhileAPullDownIsOpenClosesItAndIsAccepted) {
    playtest::Player player;
    player.StartAt(1002, 1);
    CMenu_CADMain* bar = player.Question()->MenuBar(1);
    ASSERT_NE(bar, nullptr);
    CRect title = bar->m_pBarBtn[0]->GetWindowRect();
    player.Question()->FrameWnd(1)->ScreenToClient(&title);
    player.Run({"click " + std::to_string(title.CenterPoint().x) + " " + std::to_string(title.CenterPoint().y)});
    ASSERT_TRUE(bar->m_bMenuMode);
    ASSERT_TRUE(bar->MenuWindow("01")->IsWindowVisible());
    auto printed = player.Run({"click 781 17"});
    EXPECT_NE(std::find(printed.begin(), printed.end(), "method 1 2"), printed.end());
    EXPECT_FALSE(bar->m_bMenuMode);
    EXPECT_EQ(player.CurrentFrame(), 2);
}

// The question pointer is fetched after StartAt, which makes a fresh question object. The count is
// taken with frame 1 already shown, so a window added and kept by either GotoFrame or Restart
// makes the comparison fail.
TEST(StartAndExitMenus, ShowingAFrameAgainBuildsNothingTwice) {
    playtest::Player player;
    player.StartAt(1002, 1);
    auto* q = player.Question();
    const std::size_t windows = q->m_arrWindows.size();
    q->GotoFrame(2);
    q->Restart();
    EXPECT_EQ(q->m_arrWindows.size(), windows);
}

}  // namespace
