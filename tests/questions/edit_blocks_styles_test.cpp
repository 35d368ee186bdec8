// The edge cases of questions 1202 to 1235 (polyline, spline and hatch
// editing, the properties palette, blocks, attributes and text styles): what
// each frame refuses next to what it accepts, played through the learner's
// input routes.

#include <gtest/gtest.h>

#include <algorithm>

#include "coverage.h"
#include "edge_cases.h"
#include "engine/frame.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "play.h"
#include "simkit/cad_menu.h"

namespace {

// The pair holds the lowest and highest question ids played below, 1202 in the first suite and
// 1235 in TextStyles. A case added for a question outside that range needs the pair changed with
// it.
const playtest::Covers kCovered{playtest::Suite::EdgeCases, {{1202, 1235}}};

using playtest::Joined;
using playtest::RecordedAny;

using Case = playtest::EdgeCase;

// The fixture is empty because the runner builds a new Player for each case, so cases share no
// state and may run alone or in any order. The suites below all instantiate this one class, and
// the suite prefix keeps their names apart: TickAdvances exists in both InsertAndWrite and
// TextStyles. Within one suite a name may appear once, and GoogleTest accepts just letters, digits
// and underscores in it.
class EditBlocksStyles : public testing::TestWithParam<Case> {};

// A refused action is written as an empty expectation with frameAfter equal to frame:
// WidthWithDecimalRefused enters 4.0 on frame 4 of 1203 and fails if a method line appears or the
// frame moves on. Its partner WidthAsTyped enters 4 and must give "method 4 1" and frame 5. In
// such a line the first number is the frame that was answered and the second tells which of its
// accepted ways was used. A case with several refused inputs, such as OtherPatternRefused, is
// checked once after the last of them, so the printed lines in the message have to show which one
// was taken.
TEST_P(EditBlocksStyles, OnlyTheRightActionCounts) {
    playtest::CheckEdgeCase(GetParam());
}

// A second press at the same place waits out the double-click time first, so
// that it is a press of its own.
//
// Middles of the places used below (frame client coordinates): command line
// (56,531)-(705,544): 300 537; lines with another left edge: 600 537.
INSTANTIATE_TEST_SUITE_P(
    PolylineAndSpline, EditBlocksStyles,
    testing::Values(
        Case{"PeditInCapitals", 1202, 1, {"settext 300 537 PEDIT", "key Enter"}, {"method 1 3"}, 2},
        Case{"SpliNeditMixedCaseWithSpace",
             1204,
             1,
             {"settext 300 537 SplinEdit", "key Space"},
             {"method 1 3"},
             2},
        Case{"ShortenedWordRefused",
             1202,
             1,
             {"settext 300 537 pe", "key Enter", "key Space"},
             {},
             1},
        Case{"RightClickEndsSelectionAtOnce",
             1202,
             5,
             {"rclick 390 284"},
             {"method 5 1", "-popup"},
             6},
        Case{"CancelItemLeavesCommandRunning",
             1202,
             8,
             {"popup-choose 33804", "rclick 390 284"},
             {},
             8},
        Case{"DismissedMenuLeavesCommandRunning",
             1202,
             8,
             {"popup-choose 0", "rclick 390 284"},
             {},
             8},
        Case{"ConfirmItemEndsCommand",
             1202,
             8,
             {"popup-choose 33808", "rclick 390 284"},
             {"method 8 1"},
             9},
        Case{"WidthWithDecimalRefused", 1203, 4, {"settext 400 537 4.0", "key Enter"}, {}, 4},
        Case{"WidthAsTyped", 1203, 4, {"settext 400 537 4", "key Space"}, {"method 4 1"}, 5},
        Case{"PointWithBlankRefused", 1205, 9, {"settext 600 537 30, 40", "key Enter"}, {}, 9},
        Case{"CapitalXExits", 1205, 7, {"settext 650 537 X", "key Enter"}, {"method 7 1"}, 8},
        Case{"CapitalXEndsEditing",
             1205,
             10,
             {"settext 600 537 X", "key Space"},
             {"method 10 1"},
             11},
        Case{"NoMenuBarOnIconOnlyQuestion", 1205, 1, {"click 40 37", "click 200 37"}, {}, 1},
        Case{"IconOnlyQuestionIcon", 1205, 1, {"click 639 58"}, {"method 1 1"}, 2}),
    playtest::EdgeCaseName);

// The typed spline editing, hatch editing and the properties palette.
// 1207/1208 combo edit parts: 340 260 and 340 288. Value edits: 1217 frame 3
// 166 254, frame 4 160 270; 1218 166 390; 1219 frame 4 166 302.
INSTANTIATE_TEST_SUITE_P(
    HatchAndProperties, EditBlocksStyles,
    testing::Values(
        Case{"TypedSplineditMixedCase",
             1206,
             1,
             {"settext 300 537 SplineDIT", "key Enter"},
             {"method 1 1"},
             2},
        Case{"CapitalF", 1206, 3, {"settext 600 537 F", "key Enter"}, {"method 3 1"}, 4},
        Case{"FitPointWithBlankRefused", 1206, 6, {"settext 400 537 50, 20", "key Enter"}, {}, 6},
        Case{"FitPointAsTyped", 1206, 6, {"settext 400 537 50,20", "key Space"}, {"method 6 1"}, 7},
        Case{"CancelFromMenuRefused", 1206, 9, {"popup-choose 33804", "rclick 390 284"}, {}, 9},
        Case{"EnterEndsTypedEdit", 1206, 9, {"key Enter"}, {"method 9 2"}, 10},
        Case{"OtherPatternRefused", 1207, 3, {"pick pattern 9", "pick pattern 0"}, {}, 3},
        Case{"BoxAdvancesWithoutOk", 1207, 3, {"pick pattern 10"}, {"method 3 1"}, 4},
        Case{"OkWithAngleZeroRefused", 1207, 4, {"press btn_ok"}, {}, 4},
        Case{"AngleAloneDoesNotAdvance", 1207, 4, {"pick angle 3"}, {}, 4},
        Case{"AngleThenOk", 1207, 4, {"pick angle 3", "press btn_ok"}, {"method 4 1"}, 5},
        // Typing into the combo's edit part leaves no entry chosen: OK reads
        // no index until an entry is picked from the list again.
        Case{"TypedAngleIsNoEntry",
             1207,
             4,
             {"pick angle 3", "settext 340 260 45", "press btn_ok"},
             {},
             4},
        Case{"AnglePickedAgainAfterTyping",
             1207,
             4,
             {"settext 340 260 45", "press btn_ok", "pick angle 3", "press btn_ok"},
             {"method 4 1"},
             5},
        Case{"TypedScaleIsNoEntry",
             1208,
             4,
             {"pick scale 5", "settext 340 288 1.5000", "press btn_ok"},
             {},
             4},
        Case{"HexAdvances", 1208, 3, {"pick pattern 11", "pick pattern 12"}, {"method 3 1"}, 4},
        Case{"RightValueClickedOutside", 1217, 3, {"settext 166 254 50", "click 150 300"}, {}, 3},
        Case{
            "LongFormClickedOutside", 1217, 3, {"settext 166 254 50.0000", "click 150 300"}, {}, 3},
        Case{"TwoDecimalsRefused", 1217, 3, {"settext 166 254 50.00", "click 150 270"}, {}, 3},
        Case{"ShortFormBelowEdit",
             1217,
             3,
             {"settext 166 254 50", "click 150 270"},
             {"method 3 1"},
             4},
        Case{"KeysDoNothingOnPalette",
             1217,
             3,
             {"settext 166 254 50", "key Enter", "key Space"},
             {},
             3},
        Case{"OneAndAHalfWithTwoDecimals",
             1219,
             4,
             {"settext 166 302 1.50", "click 390 280"},
             {},
             4},
        Case{"OneAndAHalfLongForm",
             1219,
             4,
             {"settext 166 302 1.5000", "click 390 280"},
             {"method 4 1"},
             5},
        Case{"OneAndAHalfClickedBelowDrawing",
             1219,
             4,
             {"settext 166 302 1.5", "click 390 470"},
             {},
             4},
        Case{"FortyFiveWithDecimalsRefused",
             1218,
             3,
             {"settext 166 390 45.0000", "click 390 280"},
             {},
             3},
        Case{"FortyFiveAsTyped",
             1218,
             3,
             {"settext 166 390 45", "click 390 280"},
             {"method 3 1"},
             4},
        Case{"NoKeysOnIconOnlyPalette", 1218, 1, {"key Enter", "key Space"}, {}, 1}),
    playtest::EdgeCaseName);

// Block and attribute definitions. Block name edit 419 113, description
// 392 402; attribute tag 499 179, prompt or value 499 233 (1221: 528 340),
// 1221 check box 217 181.
INSTANTIATE_TEST_SUITE_P(
    BlockDefinitions, EditBlocksStyles,
    testing::Values(
        Case{"TypedAttdefIsSecondMethod",
             1220,
             1,
             {"settext 300 537 attdef", "key Enter"},
             {"method 1 2"},
             2},
        Case{"TypedAttdefIsOnlyMethod",
             1221,
             1,
             {"settext 300 537 ATTDEF", "key Space"},
             {"method 1 1"},
             2},
        Case{"NoIconOnTypedOnlyFrame", 1221, 1, {"click 11 388", "click 40 37"}, {}, 1},
        Case{"BandGrabbedAtToleranceCorner",
             1209,
             3,
             {"down 214 177", "move 525 443", "up 525 443"},
             {"method 3 1"},
             4},
        Case{"BandGrabbedSixPixelsAway",
             1209,
             3,
             {"down 215 172", "move 525 443", "up 525 443"},
             {},
             3},
        Case{"BandReleasedAtToleranceCorner",
             1209,
             3,
             {"down 209 172", "move 530 448", "up 530 448"},
             {"method 3 1"},
             4},
        Case{"BandReleasedTooFarThenAgain",
             1209,
             3,
             {"down 209 172", "move 531 443", "up 531 443", "wait 1000", "down 209 172",
              "move 525 443", "up 525 443"},
             {"method 3 1"},
             4},
        Case{"TagInCapitalsRefused",
             1220,
             2,
             {"settext 499 179 House", "settext 499 233 第一座", "press btn_ok"},
             {},
             2},
        Case{"TagAlone", 1220, 2, {"settext 499 179 house", "press btn_ok"}, {}, 2},
        Case{"TagAndPrompt",
             1220,
             2,
             {"settext 499 179 house", "settext 499 233 第一座", "press btn_ok"},
             {"method 2 1"},
             3},
        Case{"ValueWithoutTick",
             1221,
             4,
             {"settext 499 179 shape", "settext 528 340 4.2000", "press btn_ok"},
             {},
             4},
        Case{"TickNameAndLongValue",
             1221,
             4,
             {"click 217 181", "settext 499 179 shape", "settext 528 340 4.2000", "press btn_ok"},
             {"method 4 1"},
             5},
        Case{"TickNameAndShortValue",
             1221,
             4,
             {"settext 499 179 shape", "settext 528 340 4.2", "click 217 181", "press btn_ok"},
             {"method 4 1"},
             5},
        Case{"NameWithoutDescription", 1210, 7, {"settext 419 113 花朵", "press btn_ok"}, {}, 7},
        Case{"LastOkJumpsToEnd", 1221, 10, {"press btn_ok"}, {"method 10 1"}, 11},
        Case{"LastOkFrameTakesNoKey", 1221, 10, {"key Enter", "click 400 300"}, {}, 10}),
    playtest::EdgeCaseName);

// Insertion and write-block. Insert edits: x 255 282, y 255 312, scale
// 413 282, angle 581 282. Radios 218 136, 218 155, 218 174; file name 438 443.
INSTANTIATE_TEST_SUITE_P(
    InsertAndWrite, EditBlocksStyles,
    testing::Values(
        Case{"PressBesideSource", 1211, 3, {"down 702 180", "move 300 300", "up 300 300"}, {}, 3},
        Case{"DropAtCornerOfDropArea",
             1211,
             3,
             {"down 703 155", "move 437 448", "up 437 448"},
             {"method 3 1"},
             4},
        Case{"DropBesideThenAgain",
             1211,
             3,
             {"down 720 180", "move 438 300", "up 438 300", "wait 1000", "down 720 180",
              "move 300 300", "up 300 300"},
             {"method 3 1"},
             4},
        Case{"InsertInCapitals",
             1212,
             1,
             {"settext 300 537 INSERT", "key Enter"},
             {"method 1 3"},
             2},
        Case{"OneValueOnly", 1212, 5, {"settext 255 282 50", "press btn_ok"}, {}, 5},
        Case{"AngleWithDecimals",
             1212,
             5,
             {"settext 255 282 50", "settext 255 312 50.0000", "settext 413 282 1.5",
              "settext 581 282 45.0", "press btn_ok"},
             {},
             5},
        Case{"AllFourValues",
             1212,
             5,
             {"settext 255 282 50", "settext 255 312 50.0000", "settext 413 282 1.5",
              "settext 581 282 45", "press btn_ok"},
             {"method 5 1"},
             6},
        Case{"TickAdvances", 1213, 5, {"click 175 399"}, {"method 5 1"}, 6},
        Case{"OtherRadiosRefused", 1214, 2, {"click 218 155", "click 218 174"}, {}, 2},
        Case{"FirstRadio", 1214, 2, {"click 218 155", "click 218 136"}, {"method 2 1"}, 3},
        Case{"SecondRadio", 1215, 2, {"click 218 136", "click 218 155"}, {"method 2 1"}, 3},
        Case{"OtherBlocksRefused",
             1214,
             3,
             {"pick blocks 1", "pick blocks 2", "pick blocks 0"},
             {},
             3},
        Case{"PresetFileNameRefused", 1214, 6, {"press btn_save"}, {}, 6},
        Case{"ExtensionInCapitalsRefused",
             1214,
             6,
             {"settext 438 443 图块.DWG", "press btn_save"},
             {},
             6},
        Case{"FileNameWithExtension",
             1214,
             6,
             {"settext 438 443 图块.dwg", "press btn_save"},
             {"method 6 1"},
             7},
        Case{"FileNameAlone",
             1215,
             5,
             {"settext 438 443 rose", "press btn_save"},
             {"method 5 1"},
             6}),
    playtest::EdgeCaseName);

// Block attributes. 1222: A 283 314, B 283 341, tag 499 178, prompt 499 206,
// value 499 233, check box 217 220. 1224 value 345 336; 1225 check box
// 508 285, value 551 336; 1227 text 439 349.
const std::vector<std::string> kPasswordAttribute = {
    "settext 283 314 100", "settext 283 341 160.0000", "settext 499 178 密码",
    "settext 499 206 请输入密码", "settext 499 233 qvx"};

// Both lists come in by value, so appending changes a copy and the shared constant stays as it is
// for the next case that uses it. The extra commands go to the end, and their order matters:
// With(kFirstDigitToTwo, {"type 3"}) gives nine commands, the eight that put the caret in place
// and remove the digit, then the typing.
std::vector<std::string> With(std::vector<std::string> commands, std::vector<std::string> more) {
    commands.insert(commands.end(), more.begin(), more.end());
    return commands;
}

// The password cases differ from the accepted one in a single point each. EveryFieldWithoutTick
// leaves out the click on the check box. ValueLeftEmpty leaves out the text for 499 233, and since
// With can only add at the end, its list is written out in full. On 1227 the text is judged while
// it goes in: "successful" must be taken as soon as it reads "success", which moves to frame 4,
// and the letters that follow must cause neither an error nor a second method line. "Success"
// differs at its first letter, so no later letter can make it match.
INSTANTIATE_TEST_SUITE_P(
    Attributes, EditBlocksStyles,
    testing::Values(
        Case{"AttdefInCapitals",
             1222,
             1,
             {"settext 300 537 ATTDEF", "key Enter"},
             {"method 1 2"},
             2},
        Case{"EveryFieldAndTick",
             1222,
             2,
             With(kPasswordAttribute, {"click 217 220", "press btn_ok"}),
             {"method 2 1"},
             3},
        Case{"EveryFieldWithoutTick", 1222, 2, With(kPasswordAttribute, {"press btn_ok"}), {}, 2},
        Case{"ValueLeftEmpty",
             1222,
             2,
             {"settext 283 314 100", "settext 283 341 160", "settext 499 178 密码",
              "settext 499 206 请输入密码", "click 217 220", "press btn_ok"},
             {},
             2},
        Case{"FirstEntryRefused", 1224, 4, {"pick list 0"}, {}, 4},
        Case{"SecondEntry", 1224, 4, {"pick list 1"}, {"method 4 1"}, 5},
        Case{"SixtyWithDecimalsRefused", 1224, 5, {"settext 345 336 60.0", "press btn_ok"}, {}, 5},
        Case{"NoKeysWithoutCommandLine", 1225, 1, {"key Enter", "key Space"}, {}, 1},
        Case{"TwentyWithoutTick", 1225, 4, {"settext 551 336 20", "press btn_ok"}, {}, 4},
        Case{"TwentyAndTick",
             1225,
             4,
             {"settext 551 336 20", "click 508 285", "press btn_ok"},
             {"method 4 1"},
             5},
        Case{"CapitalFirstLetterNever", 1227, 3, {"settext 439 349 Success"}, {}, 3},
        Case{"MovesOnAtLastLetter", 1227, 3, {"settext 439 349 success"}, {"method 3 1"}, 4},
        Case{"MovesOnPassingThrough", 1227, 3, {"settext 439 349 successful"}, {"method 3 1"}, 4},
        Case{"PlainButtonFirstClick", 1226, 8, {"press btn_ok1"}, {"method 8 1"}, 9}),
    playtest::EdgeCaseName);

// Text styles: command line (58,530)-(704,543): 300 536. Value edits:
// 1228 517 277, 1229 421 353, 1230 421 380, 1231 421 353, 1233 517 277;
// left-column boxes at 172 and their top + 5.
const std::vector<std::string> kFirstDigitToTwo = {"settext 421 353 1.0000",
                                                   "key Left",
                                                   "key Left",
                                                   "key Left",
                                                   "key Left",
                                                   "key Left",
                                                   "key Left",
                                                   "key Delete"};

// The shared key list starts from 1.0000, which has six characters, so six Left presses bring the
// caret from the end to the front and Delete leaves .0000. Typing 3 then makes 3.0000, which frame
// 5 of 1229 takes. Typing 2 makes 2.0000, which frame 6 of 1231 refuses although it takes a plain
// 2. On 1233 the order of value and tick counts: a box ticked before the value is entered is not
// looked at again when the text changes, so the accepted case clears it and ticks it once more.
INSTANTIATE_TEST_SUITE_P(
    TextStyles, EditBlocksStyles,
    testing::Values(
        Case{"StyleInCapitals", 1229, 1, {"settext 300 536 STYLE", "key Enter"}, {"method 1 3"}, 2},
        Case{"OneDecimalRefused", 1228, 5, {"settext 517 277 5.0", "press btn_yingyong"}, {}, 5},
        Case{"LongFormApplied",
             1228,
             5,
             {"settext 517 277 5.0000", "press btn_yingyong"},
             {"method 5 1"},
             6},
        Case{"OtherFontRefused", 1228, 4, {"pick fonts 3"}, {}, 4},
        Case{"FirstDigitReplaced", 1229, 5, With(kFirstDigitToTwo, {"type 3"}), {"method 5 1"}, 6},
        Case{"ExactTwoOnlyNotLongForm", 1231, 6, With(kFirstDigitToTwo, {"type 2"}), {}, 6},
        Case{"ExactTwo", 1231, 6, {"settext 421 353 2"}, {"method 6 1"}, 7},
        Case{"SixtyWithDecimalRefused", 1230, 5, {"settext 421 380 6.0"}, {}, 5},
        Case{"ExactSixty", 1230, 5, {"settext 421 380 60"}, {"method 5 1"}, 6},
        Case{"TickBeforeValue", 1233, 5, {"click 172 379", "settext 517 277 6"}, {}, 5},
        Case{"ClearAndTickAfterValue",
             1233,
             5,
             {"click 172 379", "settext 517 277 6", "click 172 379", "click 172 379"},
             {"method 5 1"},
             6},
        Case{"FirstClickClearsAndMovesOn", 1234, 3, {"click 172 379"}, {"method 3 1"}, 4},
        Case{"TickAdvances", 1235, 3, {"click 172 353"}, {"method 3 1"}, 4},
        Case{"NoKeysOnMenuOnlyQuestion", 1232, 1, {"key Enter", "key Space"}, {}, 1}),
    playtest::EdgeCaseName);

// A left press on a menu frame closes an open pull-down before its rectangle
// is tested, except where the frame leaves the menus open.
struct MenuPress {
    // Used as the test's name by the lambda of the suite below, so it has to be unique there and
    // free of blanks and punctuation.
    const char* name;
    int id;
    int frame;
    // The menu's number as two-digit text. It is used in both forms: as a number it finds the
    // title button on the bar, as text it finds the window that drops down, so "09" has to keep
    // its leading zero.
    const char* pullDown;
    // Where the second press goes, in client coordinates of the frame. It is made with the
    // pull-down already open and lands either on plain drawing area or on an icon, which decides
    // whether a method is expected.
    CPoint at;
    // Whether the second press has to shut the pull-down. False asks for the opposite and not for
    // "either": the menu must then still be open afterwards.
    bool closes;
    // The exact line the second press must print. An empty string means that no method may be
    // recorded; a null pointer is not allowed, as the test reads the first character.
    const char* method;
    // Equal to frame when the press records nothing. Where an icon is hit it is the next frame, as
    // in PaletteIcon, which goes from 1 to 2.
    int frameAfter;
};

// A fixture of its own, since these cases look at the menu bar object between two presses.
// EdgeCase can only state printed lines and the last frame, which would not show whether a
// pull-down is still open.
class EditBlocksStylesMenuPress : public testing::TestWithParam<MenuPress> {};

// Opens a pull-down by clicking its title, then presses once on the frame and checks three things
// about that press: what it did to the menu, what it recorded and which frame is shown. The title
// is clicked through the player like any other input, so the bar gets into menu mode by its own
// handling and not by setting its flag here.
TEST_P(EditBlocksStylesMenuPress, PressOnTheFrame) {
    const MenuPress& c = GetParam();
    playtest::Player player;
    player.StartAt(c.id, c.frame);
    CMenu_CADMain* bar = player.Question()->MenuBar(c.frame);
    // The bar is dereferenced from here on, so a frame without one has to end the test at once
    // instead of merely noting a failure.
    ASSERT_NE(bar, nullptr);
    const int title = plat::ToInt(c.pullDown);
    // Menu numbers count from 1 and the button array from 0, so "09" becomes 9 and reads element
    // 8. A pullDown of "00" would index in front of the array.
    CRect box = bar->m_pBarBtn[title - 1]->GetWindowRect();
    // The button reports its place in screen coordinates, but click takes client coordinates of
    // the frame. Without the conversion the press would be off by the window's position on the
    // screen.
    player.Question()->FrameWnd(c.frame)->ScreenToClient(&box);
    player.Run({plat::Format("click %d %d", box.CenterPoint().x, box.CenterPoint().y)});
    // The menu must really be open before the second press. If the title click had missed, a row
    // that expects closing would find the menu shut and pass without having tested anything.
    ASSERT_TRUE(bar->m_bMenuMode);
    // Keeps the output of this press alone. What the title click printed was dropped above, so a
    // method found here was recorded by the second press and not by opening the menu.
    auto printed = player.Run({plat::Format("click %d %d", c.at.x, c.at.y)});
    // The bar's mode flag and the visibility of the window are checked separately, because one
    // could change without the other: a hidden window with the flag still set would make the bar
    // treat the next input as menu input.
    EXPECT_EQ(bar->m_bMenuMode, !c.closes);
    EXPECT_EQ(bar->MenuWindow(c.pullDown)->IsWindowVisible(), !c.closes);
    if (*c.method) {
        // The vector holds std::string, so find compares the text of the line with c.method and
        // not pointers. Other lines may stand before or after it.
        EXPECT_NE(std::find(printed.begin(), printed.end(), c.method), printed.end())
            << Joined(printed);
    } else {
        EXPECT_FALSE(RecordedAny(printed)) << Joined(printed);
    }
    // Checked for both kinds of row. Where nothing is recorded it catches a frame that moves on
    // silently.
    EXPECT_EQ(player.CurrentFrame(), c.frameAfter);
}

// MenuOnlyPalette presses plain drawing area: the menu closes and nothing else happens. The three
// icon rows show that the closing press is not used up by the menu, since the same press must also
// count as a click on the icon and lead to the next frame. SecondMenuBar does this on frame 3 of
// 1220, so the bar has to be asked for by the row's frame and not taken from frame 1.
// StyleListLeavesMenuOpen is the one row whose menu stays open, although it is pressed at the same
// point as MenuOnlyPalette.
INSTANTIATE_TEST_SUITE_P(
    Frames, EditBlocksStylesMenuPress,
    testing::Values(MenuPress{"MenuOnlyPalette", 1219, 1, "09", {400, 300}, true, "", 1},
                    MenuPress{"PaletteIcon", 1216, 1, "09", {448, 59}, true, "method 1 2", 2},
                    MenuPress{"SecondMenuBar", 1220, 3, "07", {12, 390}, true, "method 3 2", 4},
                    MenuPress{"StyleListLeavesMenuOpen", 1232, 1, "05", {400, 300}, false, "", 1},
                    MenuPress{"StyleIcon", 1229, 1, "05", {503, 87}, true, "method 1 2", 2}),
    [](const testing::TestParamInfo<MenuPress>& info) { return std::string(info.param.name); });

}  // namespace
