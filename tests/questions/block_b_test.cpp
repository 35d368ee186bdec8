// The edge cases of questions 1041 to 1078: what each frame refuses next to
// what it accepts, played through the learner's input routes.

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

// The constructor registers this range while static objects are being built, before any test runs.
// The range is written by hand and is not derived from the rows below, so moving a question to
// another file of edge cases means changing the numbers here and there together. Both ends count,
// so 1041 and 1078 are included.
const playtest::Covers kCovered{playtest::Suite::EdgeCases, {{1041, 1078}}};

using playtest::Joined;
using playtest::RecordedAny;

using Case = playtest::EdgeCase;

// The fixture holds nothing; it only gives the groups below one common test body. Row names have
// to be unique within a group, not across the file: PolarExact stands in two groups, and the
// group's own prefix keeps the two test names apart.
class BlockB : public testing::TestWithParam<Case> {};

// A row gives the question, the frame it starts on, the inputs in order, the lines expected in
// return and the frame shown at the end. CloseBoxCorner starts question 1042 on frame 1, clicks
// 799 44 and expects "method 1 2", the second method of frame 1, then frame 2. A row that must be
// refused has an empty list and ends on the frame it started on. Where a popup is involved, the
// choice is given before the click that opens it.
TEST_P(BlockB, OnlyTheRightActionCounts) {
    playtest::CheckEdgeCase(GetParam());
}

// Middles of the places used below (frame client coordinates):
// command line (56,531)-(705,544): 300 537.
// 1043/1044 password (151,209)-(386,226): 268 217; 1043 check (410,211)-(422,222): 416 216;
// confirmation (260,241)-(540,258): 400 249; 1044 file name (287,435)-(591,451): 439 443.
// 1046 number (244,451)-(284,467): 264 459. 1047 radios A 357 235, B 357 288, C 357 339.
// 1048 check (301,400)-(312,412): 306 406.
// 1049 radios A 111 306, C 111 366, check D 534 247.
// 1052 name (377,262)-(665,278): 521 270. 1055 field (14,158)-(234,174): 124 166.
INSTANTIATE_TEST_SUITE_P(
    CloseAndSecurity, BlockB,
    testing::Values(
        Case{"CloseInCapitalsWithEnter",
             1042,
             1,
             {"settext 300 537 CLOSE", "key Enter"},
             {"method 1 3"},
             2},
        Case{"CloseWithSpace", 1042, 1, {"settext 300 537 Close", "key Space"}, {"method 1 3"}, 2},
        Case{"CloseBoxCorner", 1042, 1, {"click 799 44"}, {"method 1 2"}, 2},
        Case{"NoTypingWithoutCommandLine", 1041, 1, {"type close", "key Enter"}, {}, 1},
        Case{"NoTypingOnItem6Frame", 1044, 1, {"type close", "key Enter", "key Space"}, {}, 1},
        Case{"SecurityFromLeftClickPopup",
             1043,
             1,
             {"popup-choose 33777", "click 660 120"},
             {"method 1 1"},
             2},
        Case{"OptionsItemOfPopupRefused", 1043, 1, {"popup-choose 33758", "click 660 120"}, {}, 1},
        Case{"RightClickOpensNoPopup", 1043, 1, {"popup-choose 33777", "rclick 660 120"}, {}, 1},
        Case{"PasswordWithoutTick", 1043, 2, {"settext 268 217 abc", "press btn_ok"}, {}, 2},
        Case{"TickWithOtherText",
             1043,
             2,
             {"click 416 216", "settext 268 217 abd", "press btn_ok"},
             {},
             2},
        Case{"PasswordInCapitals",
             1043,
             2,
             {"click 416 216", "settext 268 217 ABC", "press btn_ok"},
             {},
             2},
        Case{"PasswordAndTick",
             1043,
             2,
             {"settext 268 217 abc", "click 416 216", "press btn_ok"},
             {"method 2 1"},
             3},
        Case{"ConfirmationRefusesOtherText",
             1043,
             3,
             {"settext 400 249 abcd", "press btn_ok1"},
             {},
             3},
        Case{"ConfirmationAccepted",
             1043,
             3,
             {"settext 400 249 abc", "press btn_ok1"},
             {"method 3 1"},
             4},
        Case{"FivePasswordLetters",
             1044,
             4,
             {"settext 268 217 abcde", "press btn_ok"},
             {"method 4 1"},
             5},
        Case{"ThreeLettersRefused", 1044, 4, {"settext 268 217 abc", "press btn_ok"}, {}, 4},
        Case{"FileNameWithExtension",
             1044,
             6,
             {"settext 439 443 圆.dwg", "press btn_save"},
             {"method 6 1"},
             7},
        Case{"FileNameAlone", 1044, 6, {"settext 439 443 圆", "press btn_save"}, {"method 6 1"}, 7},
        Case{"FileNameUnchanged", 1044, 6, {"press btn_save"}, {}, 6},
        Case{"ExtensionInCapitals", 1044, 6, {"settext 439 443 圆.DWG", "press btn_save"}, {}, 6}),
    playtest::EdgeCaseName);

// Item numbers belong to the question's own list: 1045 and 1051 both advance on printer 4, while
// 1051 refuses 5. In 1050, A has to be picked before B. TickDAgainAfterA shows that check D counts
// at the moment it is ticked while radio A is on: the first click on D comes too early, the click
// on A records nothing, the second click on D clears it and the third ticks it again, which gives
// "method 2 1". In 1047, x 353 at y 186 is accepted and 354 is refused, so the last column belongs
// to the place.
INSTANTIATE_TEST_SUITE_P(
    Plot, BlockB,
    testing::Values(
        Case{"PrintInCapitalsWithSpace",
             1045,
             1,
             {"settext 300 537 PRINT", "key Space"},
             {"method 1 3"},
             2},
        Case{"CtrlP", 1049, 1, {"key P ctrl"}, {"method 1 4"}, 2},
        Case{"CtrlPOnALaterFrame", 1045, 2, {"key P ctrl"}, {}, 2},
        Case{"OtherPrinterThenAgfa",
             1045,
             2,
             {"pick printer 1", "pick printer 4"},
             {"method 2 1"},
             3},
        Case{"OtherPrinterOnly", 1045, 2, {"pick printer 1"}, {}, 2},
        Case{"SixPrintersIndex4IsDwf", 1051, 2, {"pick printer 4"}, {"method 2 1"}, 3},
        Case{"SixPrintersAgfaRefused", 1051, 2, {"pick printer 5"}, {}, 2},
        Case{"NumberWithTrailingSpace",
             1046,
             4,
             {"settext 264 459 2", "key Space", "press btn_ok"},
             {},
             4},
        Case{"NumberWithLeadingZero", 1046, 4, {"settext 264 459 02", "press btn_ok"}, {}, 4},
        Case{"NumberTwo", 1046, 4, {"settext 264 459 2", "press btn_ok"}, {"method 4 1"}, 5},
        Case{"RadioBDoesNothing", 1047, 3, {"click 357 288", "click 357 339"}, {}, 3},
        Case{"RadioAAdvancesAtOnce", 1047, 3, {"click 357 235"}, {"method 3 1"}, 4},
        Case{"PressOnTheCorner", 1047, 7, {"click 353 186"}, {"method 7 1"}, 8},
        Case{"PressOnePixelRight", 1047, 7, {"click 354 186"}, {}, 7},
        Case{"HiddenLinesRefused",
             1048,
             4,
             {"click 306 406", "pick display 2", "press btn_ok"},
             {},
             4},
        Case{"RenderedAccepted",
             1048,
             4,
             {"click 306 406", "pick display 3", "press btn_ok"},
             {"method 4 1"},
             5},
        Case{"TickDWhileCIsOn", 1049, 2, {"click 534 247", "click 111 306"}, {}, 2},
        Case{"TickDAgainAfterA",
             1049,
             2,
             {"click 534 247", "click 111 306", "click 534 247", "click 534 247"},
             {"method 2 1"},
             3},
        Case{"DisplayWithScaleAtPreset", 1050, 2, {"pick B 1"}, {}, 2},
        Case{"ScaleThenDisplay", 1050, 2, {"pick A 1", "pick B 1"}, {"method 2 1"}, 3}),
    playtest::EdgeCaseName);

// The icons need a double click; one click on the same spot leaves the frame alone. In 1052 a
// double click at x 327 counts and one at 328 does not, so 327 is the last column of the place.
// Radio C of frame 4 advances by itself, whereas the name on frame 9 is tested when btn_next is
// pressed. That name is compared exactly: "asd" is refused for its case, and after "ASD" the Space
// key adds a blank to the field, which is refused too.
INSTANTIATE_TEST_SUITE_P(
    Item0111, BlockB,
    testing::Values(
        Case{"SingleClickOnIcon1052", 1052, 2, {"click 290 280"}, {}, 2},
        Case{"DoubleClickOnCorner", 1052, 2, {"dblclick 327 315"}, {"method 2 1"}, 3},
        Case{"DoubleClickOnePixelRight", 1052, 2, {"dblclick 328 251"}, {}, 2},
        Case{"SingleClickOnIcon1053", 1053, 2, {"click 520 210"}, {}, 2},
        Case{"DoubleClick1053", 1053, 2, {"dblclick 520 210"}, {"method 2 1"}, 3},
        Case{"RadioAOrBDoNothing", 1052, 4, {"click 380 198", "click 380 265"}, {}, 4},
        Case{"RadioCAdvances", 1052, 4, {"click 380 333"}, {"method 4 1"}, 5},
        Case{"NameInLowerCase", 1052, 9, {"settext 521 270 asd", "press btn_next"}, {}, 9},
        Case{"NameWithTrailingSpace",
             1052,
             9,
             {"settext 521 270 ASD", "key Space", "press btn_next"},
             {},
             9},
        Case{"NameEmpty", 1052, 9, {"press btn_next"}, {}, 9},
        Case{"Name", 1052, 9, {"settext 521 270 ASD", "press btn_next"}, {"method 9 1"}, 10},
        Case{"NoKeys1052", 1052, 1, {"key Enter", "key Space", "key F1"}, {}, 1},
        Case{"NoKeys1053", 1053, 3, {"key Enter", "key Space"}, {}, 3}),
    playtest::EdgeCaseName);

// Command words ignore case but not blanks. In "settext 300 537  help" the first blank after 537
// separates the arguments and the second belongs to the text, so the word no longer matches; do
// not tidy it away. Space submits when the line already holds the right word, as after "help", but
// after "hel" it is kept as a character, so the later "p" makes "hel p" and Enter is refused.
// Coordinates are compared as text: "20,40" passes, while "20.0,40" and "20, 40" do not. The spot
// in 1056 begins at x 771, since 770 is refused.
INSTANTIATE_TEST_SUITE_P(
    HelpAndLimits, BlockB,
    testing::Values(
        Case{"HelpInCapitals", 1054, 1, {"settext 300 537 HeLP", "key Enter"}, {"method 1 3"}, 2},
        Case{"HelpWithLeadingBlank", 1054, 1, {"settext 300 537  help", "key Enter"}, {}, 1},
        Case{"HelpWithSpace", 1054, 1, {"settext 300 537 help", "key Space"}, {"method 1 3"}, 2},
        Case{"SpaceInsideTheWordStays",
             1054,
             1,
             {"settext 300 537 hel", "key Space", "type p", "key Enter"},
             {},
             1},
        Case{"F1WithEmptyLine", 1054, 1, {"key F1"}, {"method 1 4"}, 2},
        Case{"F1OnALaterFrame", 1055, 2, {"key F1"}, {}, 2},
        Case{"ListWithPresetText", 1055, 3, {"press btn_list"}, {}, 3},
        Case{"EnterDoesNotConfirmField", 1055, 3, {"settext 124 166 绘制圆", "key Enter"}, {}, 3},
        Case{"ListWithNewText",
             1055,
             3,
             {"settext 124 166 绘制圆", "press btn_list"},
             {"method 3 1"},
             4},
        Case{"SingleClickOnStrip", 1055, 4, {"click 133 436"}, {}, 4},
        Case{"DoubleClickOnStrip", 1055, 4, {"dblclick 133 436"}, {"method 4 1"}, 5},
        Case{"OnePixelLeftOfSpot", 1056, 3, {"click 770 40"}, {}, 3},
        Case{"SpotCorner", 1056, 3, {"click 771 32"}, {"method 3 1"}, 4},
        Case{"LimitsInCapitals",
             1057,
             1,
             {"settext 300 537 LIMITS", "key Enter"},
             {"method 1 2"},
             2},
        Case{"PairExact", 1057, 2, {"settext 554 537 20,40", "key Enter"}, {"method 2 1"}, 3},
        Case{"PairWithBlank", 1057, 2, {"settext 554 537 20, 40", "key Enter"}, {}, 2},
        Case{"PairWithDecimals", 1057, 2, {"settext 554 537 20.0,40", "key Enter"}, {}, 2}),
    playtest::EdgeCaseName);

// A menu path names one entry per level, so 07>15>02 opens the same cascade as 07>15>01 and still
// has to be refused. The rectangle in 1060 is pinned from two opposite corners, 126 253 and 594
// 396, both accepted, with x 125 just outside. Numbers are matched as typed: "08" and "8.0" are
// refused. In 1061 the Space after "100" submits the line instead of becoming part of the number.
INSTANTIATE_TEST_SUITE_P(
    SubMenu0715, BlockB,
    testing::Values(
        Case{"OtherItemOfTheCascade", 1058, 1, {"menu 07>15>02"}, {}, 1},
        Case{"TargetItem", 1058, 1, {"menu 07>15>01"}, {"method 1 1"}, 2},
        Case{"NoKeysOnMenuFrame", 1058, 1, {"key Enter", "key Space"}, {}, 1},
        Case{"PairOfAnotherFrame", 1059, 3, {"settext 388 537 120,220", "key Enter"}, {}, 3},
        Case{"ClickOnePixelLeft", 1060, 2, {"click 125 253"}, {}, 2},
        Case{"ClickTopLeft", 1060, 2, {"click 126 253"}, {"method 2 1"}, 3},
        Case{"ClickBottomRight", 1060, 2, {"click 594 396"}, {"method 2 1"}, 3},
        Case{"NumberWithLeadingZero", 1060, 3, {"settext 454 537 08", "key Enter"}, {}, 3},
        Case{"NumberWithDecimal", 1060, 3, {"settext 454 537 8.0", "key Enter"}, {}, 3},
        Case{"ClickOnePixelBelow", 1061, 2, {"click 664 407"}, {}, 2},
        Case{"HundredWithSpace", 1061, 3, {"settext 452 537 100", "key Space"}, {"method 3 1"}, 4}),
    playtest::EdgeCaseName);

// An empty line can be the right answer: on frame 4 of 1062 a bare Enter gives "method 4 1". On
// frames that wait for a click, such as frame 2 of 1063 and frame 4 of 1065, the same key must do
// nothing. NumberOfTheNextFrame enters 500 one frame too early, which guards against a value being
// accepted before its turn. The double blank before -45 is deliberate, as the second one is part
// of the typed text.
INSTANTIATE_TEST_SUITE_P(
    LineAndXline, BlockB,
    testing::Values(
        Case{"LineInCapitalsJumpsToFrame2",
             1062,
             1,
             {"settext 300 537 LINE", "key Enter"},
             {"method 1 3"},
             2},
        Case{"BareEnterEndsLine", 1062, 4, {"key Enter"}, {"method 4 1"}, 5},
        Case{"ClickCorner", 1063, 2, {"click 224 255"}, {"method 2 1"}, 3},
        Case{"ClickOnePixelRight", 1063, 2, {"click 225 255"}, {}, 2},
        Case{"NoKeyOnClickFrame", 1063, 2, {"key Enter", "key Space"}, {}, 2},
        Case{"KeysBeforeLine", 1064, 1, {"key Enter", "key Space", "click 300 300"}, {}, 1},
        Case{"ClickBelowCommandLine", 1064, 1, {"click 321 547"}, {"method 1 1"}, 2},
        Case{"NumberOfTheNextFrame", 1064, 3, {"settext 400 537 500", "key Enter"}, {}, 3},
        Case{"EnterOnClickFrame", 1065, 4, {"key Enter"}, {}, 4},
        Case{"ClickOnTheLine", 1065, 4, {"click 285 179"}, {"method 4 1"}, 5},
        Case{"OptionInCapitals", 1067, 2, {"settext 600 537 A", "key Enter"}, {"method 2 1"}, 3},
        Case{"AngleWithDecimal", 1067, 3, {"settext 500 537 -45.0", "key Enter"}, {}, 3},
        Case{"AngleWithLeadingBlank", 1067, 3, {"settext 500 537  -45", "key Enter"}, {}, 3},
        Case{"OriginExact", 1068, 2, {"settext 440 537 0,0", "key Enter"}, {"method 2 1"}, 3},
        Case{"OriginWithBlanks", 1068, 2, {"settext 440 537 0, 0", "key Enter"}, {}, 2},
        Case{"LineTypedOnMenuOnlyFrame", 1068, 1, {"type line", "key Enter"}, {}, 1}),
    playtest::EdgeCaseName);

// Option letters are accepted in capitals, as the command words are, but a polar value has to
// match character for character: "@800<60" advances frame 5 of 1070 and "@800 <60" does not. The
// button in 1071 ends at x 22, with 23 refused. Frame 2 of 1069 is tried with a single and a
// double click, because the two arrive as different input and neither may count there.
INSTANTIATE_TEST_SUITE_P(
    MlineAndRectang, BlockB,
    testing::Values(
        Case{"MlineInCapitals", 1069, 1, {"settext 300 537 MLINE", "key Enter"}, {"method 1 1"}, 2},
        Case{"NoClickCounts", 1069, 2, {"click 400 300", "dblclick 400 300"}, {}, 2},
        Case{"OptionSInCapitals", 1070, 2, {"settext 500 537 S", "key Enter"}, {"method 2 1"}, 3},
        Case{"PolarExact", 1070, 5, {"settext 400 537 @800<60", "key Enter"}, {"method 5 1"}, 6},
        Case{"PolarWithBlank", 1070, 5, {"settext 400 537 @800 <60", "key Enter"}, {}, 5},
        Case{"ButtonCorner", 1071, 1, {"click 22 222"}, {"method 1 2"}, 2},
        Case{"ButtonOnePixelRight", 1071, 1, {"click 23 222"}, {}, 1},
        Case{"FilletInCapitals", 1072, 2, {"settext 600 537 F", "key Enter"}, {"method 2 1"}, 3},
        Case{"WidthInCapitals", 1072, 4, {"settext 600 537 W", "key Enter"}, {"method 4 1"}, 5},
        Case{"RadiusWithDecimal", 1072, 3, {"settext 470 537 30.0", "key Enter"}, {}, 3},
        Case{"SecondFifty", 1073, 4, {"settext 500 537 50", "key Enter"}, {"method 4 1"}, 5},
        Case{"EnterOnClickFrame", 1073, 5, {"key Enter"}, {}, 5},
        Case{"ClickCorner", 1073, 5, {"click 25 102"}, {"method 5 1"}, 6}),
    playtest::EdgeCaseName);

// Several rows enter something that is right for another step: the number 6 on frame 3 of 1074,
// where the option E is expected, or 200,250 typed on frame 1 of 1077, where only the menu item
// counts. The cascade rows try neighbours on both sides of 07>10>04, so an answer that accepted
// the whole cascade would fail. LowerLine uses y 535 instead of 537; keep that when copying rows.
INSTANTIATE_TEST_SUITE_P(
    PolygonAndSubMenu0710, BlockB,
    testing::Values(
        Case{"PolygonInCapitals",
             1074,
             1,
             {"settext 300 537 POLYGON", "key Enter"},
             {"method 1 3"},
             2},
        Case{"EdgeInCapitals", 1074, 3, {"settext 480 537 E", "key Enter"}, {"method 3 1"}, 4},
        Case{"SidesOnTheEdgeFrame", 1074, 3, {"settext 480 537 6", "key Enter"}, {}, 3},
        Case{"CentreExact", 1075, 3, {"settext 480 537 100,100", "key Enter"}, {"method 3 1"}, 4},
        Case{"CircumscribedInCapitals",
             1075,
             4,
             {"settext 500 537 C", "key Enter"},
             {"method 4 1"},
             5},
        Case{"PolarExact", 1076, 5, {"settext 430 537 @200<60", "key Enter"}, {"method 5 1"}, 6},
        Case{"PolarWithBlank", 1076, 5, {"settext 430 537 @ 200<60", "key Enter"}, {}, 5},
        Case{"TypingOnMenuOnlyFrame", 1077, 1, {"type 200,250", "key Enter"}, {}, 1},
        Case{"FirstItemOfTheCascade", 1077, 1, {"menu 07>10>01"}, {}, 1},
        Case{"FifthItemOfTheCascade", 1077, 1, {"menu 07>10>06"}, {}, 1},
        Case{"FourthItem", 1077, 1, {"menu 07>10>04"}, {"method 1 1"}, 2},
        Case{"LowerLine", 1077, 2, {"settext 430 535 200,250", "key Enter"}, {"method 2 1"}, 3},
        Case{"DistanceInCapitals", 1078, 3, {"settext 600 537 D", "key Enter"}, {"method 3 1"}, 4},
        Case{"ValueWithDecimal", 1078, 4, {"settext 450 537 300.0", "key Enter"}, {}, 4}),
    playtest::EdgeCaseName);

// The confirmation frames compare with the expected password itself, not
// with what was typed on the frame before.
TEST(BlockBPasswords, ConfirmationIgnoresTheFirstField) {
    // The two questions share the field positions and the button name, but they ask for the
    // password on different frames and expect different words.
    for (int id : {1043, 1044}) {
        SCOPED_TRACE(id);
        // This is the frame with the first password field; the confirmation follows directly after
        // it. That makes frames 2 and 3 for question 1043, and frames 4 and 5 for 1044.
        const int first = id == 1043 ? 2 : 4;
        const std::string password = id == 1043 ? "abc" : "abcde";
        // A new player for each question keeps text typed in the first round out of the second.
        playtest::Player player;
        player.StartAt(id, first);
        // The wrong word is only typed here and not confirmed, because btn_ok would refuse it and
        // the frame would stay.
        player.Run({"settext 268 217 xyz"});
        // The jump goes round the refused button and leaves "xyz" standing in the first field.
        player.Question()->GotoFrame(first + 1);
        // The button is resolved while the confirmation frame is shown, and the same press then
        // serves both attempts. Taking front() relies on the result not being empty.
        auto press = playtest::Resolve(player, "press btn_ok1");
        // Both fields now hold "xyz". A frame that compared them with each other would accept this
        // press, which is the mistake the test is there to catch.
        auto printed = player.Run({"settext 400 249 xyz", press.front()});
        EXPECT_EQ(player.CurrentFrame(), first + 1) << Joined(printed);
        // Only the text changes between the two attempts, so a success here shows that the earlier
        // refusal came from the word and not from the button.
        printed = player.Run({"settext 400 249 " + password, press.front()});
        // The expected line follows the frame number: "method 3 1" for question 1043 and "method 5
        // 1" for 1044.
        EXPECT_NE(std::find(printed.begin(), printed.end(), plat::Format("method %d 1", first + 1)), printed.end())
            << Joined(printed);
    }
}

// A left press on the picture of a menu frame closes an open pull-down, and
// is still tested against the frame's rectangle in the same press.
struct MenuPress {
    // Becomes the last part of the test name, so it has to be unique among the rows and made of
    // letters, digits or underscores.
    const char* name;
    int id;
    int frame;
    // In client coordinates of the frame, as the click input expects them.
    CPoint at;
    // The line the press must record, or an empty string when it must record nothing. It may not
    // be null, because the test reads its first character.
    const char* method;
    // Equal to the starting frame in the rows with an empty method, since a press that records
    // nothing must not move on.
    int frameAfter;
};

class BlockBMenuPress : public testing::TestWithParam<MenuPress> {};

// The test opens the first pull-down with a real click on its title, then presses once on the
// picture and checks three results of that one press: the menu is closed, the right method or none
// is recorded, and the right frame is shown.
TEST_P(BlockBMenuPress, ClosesThePullDown) {
    const MenuPress& c = GetParam();
    playtest::Player player;
    player.StartAt(c.id, c.frame);
    // The pointer is used again after the press, even in rows that move from frame 1 to frame 2,
    // so the bar has to outlive the display of its frame.
    CMenu_CADMain* bar = player.Question()->MenuBar(c.frame);
    ASSERT_NE(bar, nullptr);
    CRect title = bar->m_pBarBtn[0]->GetWindowRect();
    // The title's rectangle comes in screen coordinates, while the click below takes client
    // coordinates of the frame; without the conversion the click could miss the title.
    player.Question()->FrameWnd(c.frame)->ScreenToClient(&title);
    player.Run({plat::Format("click %d %d", title.CenterPoint().x, title.CenterPoint().y)});
    // Without this check the test could pass with a menu that never opened, as the later checks
    // look for a closed one.
    ASSERT_TRUE(bar->m_bMenuMode);
    auto printed = player.Run({plat::Format("click %d %d", c.at.x, c.at.y)});
    EXPECT_FALSE(bar->m_bMenuMode);
    // The bar's mode and the pull-down window are checked separately, because the flag could be
    // cleared while the window stayed on the screen. Window "01" belongs to the first title, the
    // one clicked above.
    EXPECT_FALSE(bar->MenuWindow("01")->IsWindowVisible());
    if (*c.method) {
        EXPECT_NE(std::find(printed.begin(), printed.end(), c.method), printed.end()) << Joined(printed);
    } else {
        // A press on a plain part of the picture may close the menu but must not count as an
        // answer.
        EXPECT_FALSE(RecordedAny(printed)) << Joined(printed);
    }
    EXPECT_EQ(player.CurrentFrame(), c.frameAfter);
}

// The rows at 600 300 press where nothing is to be found, and the ones at 520 60 and 790 30 press
// a place that counts, so both outcomes of the second half of the press are played. The row for
// 1064 starts on frame 2, which shows that the behaviour is not tied to the first frame.
INSTANTIATE_TEST_SUITE_P(
    Frames, BlockBMenuPress,
    testing::Values(MenuPress{"WizardItemFrame1053", 1053, 1, {600, 300}, "", 1},
                    MenuPress{"WizardItemFrame1052", 1052, 1, {600, 300}, "", 1},
                    MenuPress{"HelpButton", 1054, 1, {520, 60}, "method 1 2", 2},
                    MenuPress{"LimitsFrame", 1057, 1, {600, 300}, "", 1},
                    MenuPress{"MenuOnSecondFrame", 1064, 2, {600, 300}, "", 2},
                    MenuPress{"CloseCorner", 1042, 1, {790, 30}, "method 1 2", 2}),
    [](const testing::TestParamInfo<MenuPress>& info) { return std::string(info.param.name); });

// A frame without a bar answers with a null pointer, so callers have to test the result. Frame 4
// is asked for while frame 1 is shown: the lookup goes by the number given, not by the current
// frame.
TEST(BlockBMenuBars, TheMlineQuestionShowsNoMenuBar) {
    playtest::Player player;
    player.StartAt(1069, 1);
    EXPECT_EQ(player.Question()->MenuBar(1), nullptr);
    EXPECT_EQ(player.Question()->MenuBar(4), nullptr);
}

}  // namespace
