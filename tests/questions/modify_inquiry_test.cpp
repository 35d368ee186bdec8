// The edge cases of questions 1162 to 1201 (modify commands, inquiry, the
// properties palette and pick-then-type edits): what each frame refuses next
// to what it accepts, played through the learner's input routes.

#include <gtest/gtest.h>

#include "coverage.h"
#include "edge_cases.h"
#include "engine/frame.h"
#include "platform/text.h"
#include "play.h"

namespace {

// The lowest and highest ids played below are 1162 and 1201, and the pair has to follow if a case
// goes beyond them.
const playtest::Covers kCovered{playtest::Suite::EdgeCases, {{1162, 1201}}};

using Case = playtest::EdgeCase;

// Carries no state: the runner creates the Player, so text typed or a band begun in one case
// cannot reach the next. BandGrabbedSixOff may appear twice because the two stand in different
// suites.
class ModifyInquiry : public testing::TestWithParam<Case> {};

// TextKeptWhenGoingBack shows how a longer case runs. On frame 6 of 1164 it enters 10 without
// confirming, then shows frames 5 and 6 again; Resolve carries out both goto commands itself and
// passes nothing to the driver. The Enter that follows is therefore the only confirmation, and
// "method 6 1" with frame 7 can come about only if the 10 is still in the line.
TEST_P(ModifyInquiry, OnlyTheRightActionCounts) {
    playtest::CheckEdgeCase(GetParam());
}

// The command line's middle row is y 537; x is any point right of the
// frame's prompt end.
INSTANTIATE_TEST_SUITE_P(
    RotateAndScale, ModifyInquiry,
    testing::Values(
        Case{"RotateTypedThenSpace", 1162, 1, {"type rotate", "key Space"}, {"method 1 3"}, 2},
        Case{"RightClickOnePixelLeft", 1162, 3, {"rclick 26 300"}, {}, 3},
        Case{"RightClickOnLeftEdge", 1162, 3, {"rclick 27 300"}, {"method 3 1"}, 4},
        Case{"SixtyWithDecimal", 1162, 5, {"settext 400 537 60.0", "key Enter"}, {}, 5},
        Case{"OtherItemOfDropDown09", 1163, 1, {"menu 09>12"}, {}, 1},
        Case{"OptionInCapitals", 1164, 5, {"settext 400 537 R", "key Enter"}, {"method 5 1"}, 6},
        Case{"TenWithDecimal", 1164, 6, {"settext 400 537 10.0", "key Enter"}, {}, 6},
        Case{"TenAfterBlank", 1164, 6, {"settext 400 537  10", "key Enter"}, {}, 6},
        Case{"TextKeptWhenGoingBack", 1164, 6, {"settext 400 537 10", "goto 5", "goto 6", "key Enter"}, {"method 6 1"}, 7},
        Case{"BasePointWithBlank", 1165, 4, {"settext 400 537 150, 60", "key Enter"}, {}, 4},
        Case{"BasePointAsTyped", 1165, 4, {"settext 400 537 150,60", "key Space"}, {"method 4 1"}, 5},
        Case{"NoClickStartsScale", 1165, 1, {"click 786 277", "click 400 300", "click 30 120"}, {}, 1}),
    playtest::EdgeCaseName);

// Rubber bands: 1166 from (367,145) to (529,292), 1173 from (212,183) to
// (305,398); grab and release within 5 pixels on both axes. A second press
// soon after the first at the same place is a double click, which starts no
// band: the cases that press again wait for the double-click time.
INSTANTIATE_TEST_SUITE_P(
    StretchAndLengthen, ModifyInquiry,
    testing::Values(
        Case{"BandGrabbedAtFiveOff", 1166, 3, {"down 372 150", "move 529 292", "up 529 292"}, {"method 3 1"}, 4},
        Case{"BandGrabbedSixOff", 1166, 3, {"down 373 145", "move 529 292", "up 529 292"}, {}, 3},
        Case{"BandReleasedAtFiveOff", 1166, 3, {"down 367 145", "move 534 297", "up 534 297"}, {"method 3 1"}, 4},
        Case{"BandReleasedSixOffThenAgain",
             1166,
             3,
             {"down 367 145", "move 535 292", "up 535 292", "wait 1000", "down 367 145", "move 529 292", "up 529 292"},
             {"method 3 1"},
             4},
        Case{"BandFrameTakesNoKeysOrRightClicks", 1166, 3, {"key Enter", "key Space", "rclick 400 300"}, {}, 3},
        Case{"CancelFromPopup", 1168, 5, {"popup-choose 33804", "rclick 400 300"}, {"popup 291"}, 5},
        Case{"ConfirmFromPopup", 1168, 5, {"popup-choose 33808", "rclick 400 300"}, {"popup 291", "method 5 1"}, 6},
        Case{"EnterEndsLengthen", 1168, 5, {"key Enter"}, {"method 5 2"}, 6},
        Case{"OptionDeInCapitals", 1168, 2, {"settext 500 537 DE", "key Enter"}, {"method 2 1"}, 3},
        Case{"HundredAfterBlank", 1168, 3, {"settext 400 537  100", "key Enter"}, {}, 3},
        Case{"NoTypingOnMenuOnlyFrame", 1169, 1, {"key Enter", "key Space", "click 786 300"}, {}, 1}),
    playtest::EdgeCaseName);

// Several cases sit on either side of a limit. The displacement @20,0 is taken, but one blank
// after the comma or a missing @ is refused. For the offset side x 367 is still inside and 368 is
// not, so the right edge itself belongs to the area. BandAfterAClick repeats the press without a
// drag that BandClickedWithoutDrag refuses, then draws the band properly, which shows that the
// failed try leaves nothing behind. The three offset cases reach frame 2 from the same start by
// menu, icon and typing, recorded as methods 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    CopyMirrorOffset, ModifyInquiry,
    testing::Values(
        Case{"MultipleInCapitals", 1171, 4, {"settext 400 537 M", "key Enter"}, {"method 4 1"}, 5},
        Case{"DisplacementAsTyped", 1171, 5, {"settext 450 537 @20,0", "key Enter"}, {"method 5 1"}, 6},
        Case{"DisplacementWithBlank", 1171, 5, {"settext 450 537 @20, 0", "key Enter"}, {}, 5},
        Case{"DisplacementWithoutAt", 1171, 5, {"settext 450 537 20,0", "key Enter"}, {}, 5},
        Case{"BandClickedWithoutDrag", 1173, 2, {"down 212 183", "up 212 183"}, {}, 2},
        Case{"BandAfterAClick",
             1173,
             2,
             {"down 212 183", "up 212 183", "wait 1000", "down 212 183", "move 305 398", "up 305 398"},
             {"method 2 1"},
             3},
        Case{"OffsetSideOnRightEdge", 1174, 4, {"click 367 300"}, {"method 4 1"}, 5},
        Case{"OffsetSideOnePixelRight", 1174, 4, {"click 368 300"}, {}, 4},
        Case{"OffsetByMenu", 1175, 1, {"menu 09>09"}, {"method 1 1"}, 2},
        Case{"OffsetByIcon", 1175, 1, {"click 786 190"}, {"method 1 2"}, 2},
        Case{"OffsetTyped", 1175, 1, {"settext 300 537 offset", "key Enter"}, {"method 1 3"}, 2}),
    playtest::EdgeCaseName);

// 1176 fields: A 276 193, B 438 193, C 358 255, D 358 283, E 358 313.
// 1177 radios: R1 170 156, R2 337 156; field F 380 280.
INSTANTIATE_TEST_SUITE_P(
    ArrayEraseTrim, ModifyInquiry,
    testing::Values(
        Case{"PresetsUnchanged", 1176, 5, {"press btn_ok"}, {}, 5},
        Case{"AngleWithDecimal",
             1176,
             5,
             {"settext 276 193 3", "settext 438 193 3", "settext 358 255 10", "settext 358 283 15",
              "settext 358 313 30.0", "press btn_ok"},
             {},
             5},
        Case{"AllFiveRight",
             1176,
             5,
             {"settext 276 193 3", "settext 438 193 3", "settext 358 255 10", "settext 358 283 15",
              "settext 358 313 30", "press btn_ok"},
             {"method 5 1"},
             6},
        Case{"SelectLeavesTheDialog", 1176, 2, {"press btn_select"}, {"method 2 1"}, 3},
        Case{"CheckedRadioAgain", 1177, 2, {"click 170 156"}, {}, 2},
        Case{"SecondRadio", 1177, 2, {"click 337 156"}, {"method 2 1"}, 3},
        Case{"ThreeAfterTheFour", 1177, 8, {"click 407 280", "key Right", "type 3"}, {}, 8},
        Case{"FourDeletedLeavesThree",
             1177,
             8,
             {"click 407 280", "key Right", "type 3", "key Left", "key Left", "key Delete"},
             {"method 8 1"},
             9},
        Case{"PlainRightClickOnPopupFrame", 1178, 5, {"popup-choose 0", "rclick 400 300"}, {"popup 291"}, 5},
        Case{"PlainRightClickEndsErase", 1178, 6, {"popup-choose 33808", "rclick 400 300"}, {"-popup", "method 6 1"}, 7},
        Case{"PopupOnePixelRight", 1180, 6, {"popup-choose 33808", "rclick 754 300"}, {"-popup"}, 6}),
    playtest::EdgeCaseName);

// Letter case does not matter for a command word, but a leading blank does. In ChamferAfterBlank
// the first blank ends the coordinate and the second belongs to the text; Resolve hands settext on
// unchanged, so both reach the driver. Method numbers belong to the question: typing is method 3
// on 1185 and method 1 on 1188. The popup-choose command only prepares an answer, so
// RightClickWithoutPopup can prepare one on a frame that opens no menu and still end it with a
// plain right click.
INSTANTIATE_TEST_SUITE_P(
    BreakChamferFillet, ModifyInquiry,
    testing::Values(
        Case{"ChamferInCapitals", 1185, 1, {"settext 300 537 CHAMFER", "key Enter"}, {"method 1 3"}, 2},
        Case{"ChamferInMixedCase", 1185, 1, {"settext 300 537 ChAmFeR", "key Space"}, {"method 1 3"}, 2},
        Case{"ChamferAfterBlank", 1185, 1, {"settext 300 537  chamfer", "key Enter"}, {}, 1},
        Case{"DistanceTen", 1185, 3, {"settext 400 536 10", "key Enter"}, {"method 3 1"}, 4},
        Case{"DistanceTenWithDecimal", 1185, 3, {"settext 400 536 10.0", "key Enter"}, {}, 3},
        Case{"FirstPointInCapitals", 1183, 3, {"settext 400 537 F", "key Enter"}, {"method 3 1"}, 4},
        Case{"FirstPointAsWord", 1183, 3, {"settext 400 537 first", "key Enter"}, {}, 3},
        Case{"RightClickWithoutPopup", 1182, 3, {"popup-choose 33808", "rclick 400 300"}, {"-popup", "method 3 1"}, 4},
        Case{"CancelOnPopupFrame", 1182, 5, {"popup-choose 33804", "rclick 400 300"}, {"popup 291"}, 5},
        Case{"PopupDismissed", 1182, 5, {"popup-choose 0", "rclick 400 300"}, {"popup 291"}, 5},
        Case{"NoKeysOnToolbarOnly",
             1184,
             1,
             {"key Enter", "key Space", "click 786 364", "key Enter", "key Space"},
             {"method 1 1"},
             2},
        Case{"FilletTypedIsFirstMethod", 1188, 1, {"settext 300 537 fillet", "key Enter"}, {"method 1 1"}, 2},
        Case{"OptionFrameTakesNoClick", 1187, 2, {"click 400 300", "click 786 430"}, {}, 2},
        Case{"ClickFrameTakesNoKey", 1187, 5, {"key Enter", "key Space"}, {}, 5}),
    playtest::EdgeCaseName);

// Delete counts on frame 4 of 1190 but not on frame 3, and there the Enter and Space sent before
// it must not be recorded. A full word does not stand in for an option letter: 1193 takes O and
// refuses object. The right-click area of 1194 ends at y 465, which is still accepted, while 466
// is refused. OtherItemOfSubMenu chooses the neighbour of the accepted item in the same sub menu,
// so opening the right path is not enough.
INSTANTIATE_TEST_SUITE_P(
    DeleteAndInquiry, ModifyInquiry,
    testing::Values(
        Case{"DeleteTooEarly", 1190, 3, {"key Delete", "key Enter", "key Space"}, {}, 3},
        Case{"DeleteOnLastInput", 1190, 4, {"key Enter", "key Space", "key Delete"}, {"method 4 1"}, 5},
        Case{"DistInCapitals", 1191, 1, {"settext 300 537 DIST", "key Enter"}, {"method 1 3"}, 2},
        Case{"DistShortened", 1191, 1, {"settext 300 537 dis", "key Enter"}, {}, 1},
        Case{"PointPairTyped", 1191, 1, {"settext 300 537 100,100", "key Enter"}, {}, 1},
        Case{"IdInMixedCase", 1192, 1, {"settext 300 537 iD", "key Space"}, {"method 1 3"}, 2},
        Case{"ObjectOptionInCapitals", 1193, 2, {"settext 400 537 O", "key Enter"}, {"method 2 1"}, 3},
        Case{"ObjectOptionAsWord", 1193, 2, {"settext 400 537 object", "key Enter"}, {}, 2},
        Case{"NoTypingOnSubMenuFrame", 1195, 1, {"type area", "key Enter", "click 400 300"}, {}, 1},
        Case{"AreaBySubMenu", 1195, 1, {"menu 06>06>02"}, {"method 1 1"}, 2},
        Case{"OtherItemOfSubMenu", 1195, 1, {"menu 06>06>01"}, {}, 1},
        Case{"EndPointsWithoutPopup", 1194, 7, {"popup-choose 33808", "rclick 400 465"}, {"-popup", "method 7 1"}, 8},
        Case{"RightClickBelowTheArea", 1194, 7, {"rclick 400 466"}, {}, 7}),
    playtest::EdgeCaseName);

// 1198's value field (122,328)-(199,341): 160 334.
INSTANTIATE_TEST_SUITE_P(
    PropertiesAndGrips, ModifyInquiry,
    testing::Values(
        Case{"CtrlOne", 1196, 2, {"key 1 ctrl"}, {"method 2 4"}, 3},
        Case{"OneAlone", 1197, 2, {"key 1"}, {}, 2},
        Case{"CtrlOneOnPaletteFrame", 1197, 3, {"key 1 ctrl"}, {}, 3},
        Case{"CtrlOneWhereOnlyTyped", 1198, 2, {"key 1 ctrl"}, {}, 2},
        Case{"NoKeyOnBandFrame", 1196, 1, {"key 1 ctrl", "key Enter"}, {}, 1},
        Case{"BandGrabbedSixOff", 1196, 1, {"down 100 122", "move 445 460", "up 445 460"}, {}, 1},
        Case{"BandReleasedSixOffThenAgain",
             1196,
             1,
             {"down 94 122", "move 451 460", "up 451 460", "wait 1000", "down 94 122", "move 445 460", "up 445 460"},
             {"method 1 1"},
             2},
        Case{"ValueTwenty", 1198, 6, {"settext 160 334 20", "click 400 300"}, {"method 6 1"}, 7},
        Case{"ValueAsShown", 1198, 6, {"settext 160 334 20.0000", "click 400 300"}, {"method 6 1"}, 7},
        Case{"ValueWithOneDecimal", 1198, 6, {"settext 160 334 20.0", "click 400 300"}, {}, 6},
        Case{"ValueAfterBlank", 1198, 6, {"settext 160 334  20", "click 400 300"}, {}, 6},
        Case{"ValueEmpty", 1198, 6, {"click 400 300"}, {}, 6},
        Case{"ClickLeftOfTheDrawing", 1198, 6, {"settext 160 334 20", "click 29 300"}, {}, 6},
        Case{"CopyOptionInCapitals", 1199, 3, {"settext 500 537 C", "key Enter"}, {"method 3 1"}, 4},
        Case{"PointWithBlank", 1199, 4, {"settext 500 537 20, 30", "key Enter"}, {}, 4},
        Case{"ScaleInCapitals", 1200, 3, {"settext 500 537 SCALE", "key Enter"}, {"method 3 1"}, 4},
        Case{"FactorWithDecimal", 1200, 4, {"settext 550 537 2.0", "key Enter"}, {}, 4},
        Case{"RotateInMixedCase", 1201, 2, {"settext 300 537 RoTaTe", "key Enter"}, {"method 2 1"}, 3},
        Case{"AngleWithDecimal", 1201, 4, {"settext 400 537 180.0", "key Enter"}, {}, 4}),
    playtest::EdgeCaseName);

// The cross cursor shows while the pointer is within 20 pixels of the band's
// start on both axes, and the arrow again once it leaves that square.
struct CrossAt {
    const char* name;
    int id;
    int frame;
    // The point the pointer is moved to, in client coordinates, chosen on the limit of the square
    // or one pixel beyond it.
    CPoint at;
    bool cross;
};

// The cursor is a state of the frame window, and EdgeCase has no field for it, so these cases read
// the window directly instead of going through CheckEdgeCase.
class BandCursor : public testing::TestWithParam<CrossAt> {};

// Only moves are sent, without a button press, so no band is started and the frame stays the same.
// That is why the window fetched once can be read after both moves.
TEST_P(BandCursor, CrossNearTheStartOnly) {
    const CrossAt& c = GetParam();
    playtest::Player player;
    player.StartAt(c.id, c.frame);
    CFrame* wnd = player.Question()->FrameWnd(c.frame);
    player.Run({plat::Format("move %d %d", c.at.x, c.at.y)});
    // Comparing with FALSE first turns the flag into a plain bool, so any nonzero value equals
    // true in the row.
    EXPECT_EQ(wnd->m_bCrossCursor != FALSE, c.cross);
    // Moving far away brings the arrow back.
    player.Run({"move 700 500"});
    // The point (700,500) is more than 300 pixels from both band starts on each axis. For rows
    // that expect no cross it checks that the arrow simply stays.
    EXPECT_FALSE(wnd->m_bCrossCursor);
}

// The band of 1166 starts at (367,145), so (387,165) is 20 off on both axes and still shows the
// cross, while x 388 is 21 off. The band of 1196 starts at (94,122): (74,102) tests the limit on
// the other two sides, and (94,101) is exact in x but 21 off in y, so leaving on one axis is
// enough.
INSTANTIATE_TEST_SUITE_P(
    Frames, BandCursor,
    testing::Values(CrossAt{"StretchCorner", 1166, 3, {387, 165}, true},
                    CrossAt{"StretchOnePixelOut", 1166, 3, {388, 165}, false},
                    CrossAt{"PropertiesCorner", 1196, 1, {74, 102}, true},
                    CrossAt{"PropertiesOnePixelAbove", 1196, 1, {94, 101}, false}),
    [](const testing::TestParamInfo<CrossAt>& info) { return std::string(info.param.name); });

// Starts directly on frame 2 and asks for the bars of both frames, so the answer for frame 1 has
// to be null even though the player is already past it. Code that asks for a bar by frame number
// must therefore be ready for null.
TEST(ModifyInquiryMenuBars, ThePropertiesMenuBarIsBuiltOnTheSecondFrame) {
    for (int id : {1196, 1197}) {
        // Both questions run through the same two checks, so a failure message would not tell them
        // apart without the id added here.
        SCOPED_TRACE(id);
        // Created inside the loop, so 1197 starts with nothing left over from 1196.
        playtest::Player player;
        player.StartAt(id, 2);
        EXPECT_EQ(player.Question()->MenuBar(1), nullptr);
        EXPECT_NE(player.Question()->MenuBar(2), nullptr);
    }
}

}  // namespace
