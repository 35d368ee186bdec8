// The edge cases of questions 1079 to 1121, 1131 and 1132 (circles, ellipses, plines, hatches, snap,
// grid and drafting settings, zoom, pan and redraw): what each frame refuses next to what it accepts,
// played through the learner's input routes.

#include <gtest/gtest.h>

#include "coverage.h"
#include "edge_cases.h"
#include "play.h"

namespace {

// Built at namespace scope, so it is set up when the test program starts, before a test runs. The
// pairs are first and last question with both ends included: 1079 to 1121, then 1131 and 1132. The
// gap between them leaves out 1122 to 1130, for which no row stands below. A row for a question
// outside these pairs means widening them too.
const playtest::Covers kCovered{playtest::Suite::EdgeCases, {{1079, 1121}, {1131, 1132}}};

using Case = playtest::EdgeCase;

// The fixture holds no state; it only gives the test its row. A row reads: name, question,
// starting frame, steps in playing order, expected entries, frame at the end. In the tables below
// an accepted action expects "method F M", where F is the starting frame and M tells which of its
// answers was used, and ends on F+1. A refused action names no method and ends where it began.
// CircleInCapitals starts 1079 on frame 1, expects "method 1 1" and ends on frame 2.
class DrawingAndDisplay : public testing::TestWithParam<Case> {};

// Runs once for each row of each table below, and each run gets a fixture of its own. The table's
// first argument becomes a prefix of the test name, so OptionInCapitals can stand in several
// tables, while inside one table a name must be unique. That is why some names there end in the
// question number.
TEST_P(DrawingAndDisplay, OnlyTheRightActionCounts) {
    // All playing and comparing happens in this one call, so a new edge case needs a new row and
    // no new test body.
    playtest::CheckEdgeCase(GetParam());
}

// Middles of the places used below (frame client coordinates): a command line (l,531)-(r,544) at
// ((l+r)/2, 537); 1096 angle and scale fields 342 262 and 342 289; 1097 342 261 and 342 288; 1099
// 292 335 and 292 362; 1100 colour field 332 405; 1101 fields 569 201 and 569 228; 1103 checks 196 158
// and 412 158, fields 353 201, 353 228, 569 201, 569 228; 1104 fields 353 255, 353 282, 353 309; 1105
// radios 435 294 and 435 366, field 353 372, checks 124 184 and 124 202; 1107 checks 196 159,
// 234 227, 234 252, 412 227; 1111 check 196 159, radios 424 305 and 424 333; 1112 checks 412 158 and
// 207 243, field 225 262, radios 424 197 and 424 225.
INSTANTIATE_TEST_SUITE_P(
    CirclesAndSubMenu0710, DrawingAndDisplay,
    testing::Values(
        Case{"CircleInCapitals", 1079, 1, {"settext 381 537 CIRCLE", "key Enter"}, {"method 1 1"}, 2},
        Case{"OptionInCapitals", 1079, 2, {"settext 582 537 2P", "key Space"}, {"method 2 1"}, 3},
        Case{"ValueWithDecimal", 1079, 3, {"settext 453 537 400.0", "key Enter"}, {}, 3},
        Case{"ValueWithLeadingBlank", 1079, 3, {"settext 453 537  400", "key Enter"}, {}, 3},
        // A refused Space is typed into the line: the word no longer matches.
        Case{"RefusedSpaceIsTyped", 1079, 1, {"settext 381 537 circ", "key Space", "type le", "key Enter"}, {}, 1},
        Case{"OnePixelRight", 1080, 2, {"click 245 200"}, {}, 2},
        Case{"OnePixelBelow", 1080, 2, {"click 200 253"}, {}, 2},
        Case{"Corner", 1080, 2, {"click 244 252"}, {"method 2 1"}, 3},
        Case{"SpotOfTheNextFrame", 1080, 2, {"click 340 300"}, {}, 2},
        Case{"SpotOfTheFrameBefore", 1080, 3, {"click 200 200"}, {}, 3},
        Case{"OtherItemOfTheCascade", 1080, 1, {"menu 07>10>06"}, {}, 1},
        Case{"NoKeysAtAll", 1081, 2, {"key Enter", "key Space", "type circle", "key Enter"}, {}, 2},
        Case{"ItemOfTheOtherQuestion", 1081, 1, {"menu 07>10>05"}, {}, 1}),
    playtest::EdgeCaseName);

// Typed pairs are matched as text, not as numbers: "120,190" passes, while "120, 190" and
// "120.0,190" name the same point and are refused. PairExact ends with Space to show that this
// frame takes it as well as Enter. The item 07>13>01 is wrong for 1082 and right for 1083, so a
// menu path has to be judged by question. For the toolbar button of 1085 the last column is x 24
// and the last row y 356: (24,356) counts, (25,340) and (10,357) do not.
INSTANTIATE_TEST_SUITE_P(
    PointsThroughSubMenus, DrawingAndDisplay,
    testing::Values(
        Case{"PairWithBlank", 1082, 2, {"settext 518 537 120, 190", "key Enter"}, {}, 2},
        Case{"PairWithDecimal", 1082, 2, {"settext 518 537 120.0,190", "key Enter"}, {}, 2},
        Case{"PairExact", 1082, 2, {"settext 518 537 120,190", "key Space"}, {"method 2 1"}, 3},
        Case{"PairOfTheNextFrame", 1082, 2, {"settext 518 537 220,280", "key Enter"}, {}, 2},
        Case{"FirstItemRefused", 1082, 1, {"menu 07>13>01"}, {}, 1},
        Case{"FirstItemAccepted", 1083, 1, {"menu 07>13>01"}, {"method 1 1"}, 2},
        Case{"ToolbarOnePixelRight", 1085, 1, {"click 25 340"}, {}, 1},
        Case{"ToolbarOnePixelBelow", 1085, 1, {"click 10 357"}, {}, 1},
        Case{"ToolbarCorner", 1085, 1, {"click 24 356"}, {"method 1 1"}, 2},
        Case{"NoTypedStart", 1085, 1, {"type ellipse", "key Enter"}, {}, 1},
        Case{"LengthExact", 1088, 4, {"settext 554 537 600", "key Enter"}, {"method 4 1"}, 5}),
    playtest::EdgeCaseName);

// On frame 1 of 1091 the menu item is method 1, the toolbar button method 2 and the typed word
// method 3, so a row proves which route was credited and not just that the frame advanced. The
// numbering belongs to the frame: the typed word of 1089 is method 2. Case does not matter for
// words and options. Space ends frame 5 of 1089 but is refused on the frames that take Enter only,
// and there text typed before Enter does no harm. WrappedLine uses y 548 because its field lies
// lower than the usual 537.
INSTANTIATE_TEST_SUITE_P(
    DonutPlineSpline, DrawingAndDisplay,
    testing::Values(
        Case{"DonutInCapitals", 1089, 1, {"settext 380 537 DONUT", "key Space"}, {"method 1 2"}, 2},
        Case{"SpaceFinishesDonut", 1089, 5, {"key Space"}, {"method 5 1"}, 6},
        Case{"PlineItem", 1091, 1, {"menu 07>05"}, {"method 1 1"}, 2},
        Case{"PlineToolbar", 1091, 1, {"click 23 178"}, {"method 1 2"}, 2},
        Case{"PlineTyped", 1091, 1, {"settext 380 537 PLine", "key Enter"}, {"method 1 3"}, 2},
        // The press closes the open pull-down and is still the toolbar answer.
        Case{"ToolbarWhilePullDownOpen", 1091, 1, {"menu 07", "click 10 160"}, {"method 1 2"}, 2},
        Case{"OptionInCapitals", 1091, 4, {"settext 613 537 A", "key Enter"}, {"method 4 1"}, 5},
        Case{"WrappedLine", 1091, 8, {"settext 466 548 30", "key Enter"}, {"method 8 1"}, 9},
        Case{"SpaceOnEnterOnlyFrame1091", 1091, 10, {"key Space"}, {}, 10},
        Case{"EnterOnEnterOnlyFrame1091", 1091, 10, {"key Enter"}, {"method 10 1"}, 11},
        Case{"SpaceOnEnterOnlyFrame1092", 1092, 9, {"key Space"}, {}, 9},
        Case{"CentreOptionInCapitals", 1092, 7, {"settext 507 537 CE", "key Enter"}, {"method 7 1"}, 8},
        Case{"EnterAfterTyping", 1093, 8, {"type 200", "key Enter"}, {"method 8 1"}, 9},
        Case{"SpaceOnEnterOnlyFrame1093", 1093, 11, {"key Space"}, {}, 11},
        Case{"SpaceOnEnterOnlyFrame1094", 1094, 6, {"key Space"}, {}, 6},
        Case{"EnterEndsThePoints", 1094, 6, {"key Enter"}, {"method 6 1"}, 7},
        Case{"NoMenuBarNoTyping", 1095, 1, {"type spline", "key Enter"}, {}, 1}),
    playtest::EdgeCaseName);

// Frame 3 of 1096 has no button step: the change of the scale field is what gets judged, so the
// angle must already be there. Frames that end with btn_ok read both fields at the press instead.
// BhatchWithBlank needs its detour because Space after a plain "bhatch" would be accepted at once.
// With "bhatchx" the Space is refused and stays, two Lefts put the caret before the x, Delete
// leaves "bhatch ", and Enter refuses that. Accepted number texts differ by frame: 1099 takes
// "1.5" and not "1.50".
INSTANTIATE_TEST_SUITE_P(
    Hatches, DrawingAndDisplay,
    testing::Values(
        Case{"OtherPattern", 1096, 2, {"pick patterns 8", "pick patterns 0"}, {}, 2},
        Case{"PatternAfterOthers", 1096, 2, {"pick patterns 8", "pick patterns 9"}, {"method 2 1"}, 3},
        Case{"AngleThenScale", 1096, 3, {"settext 342 262 30", "settext 342 289 1.25"}, {"method 3 1"}, 4},
        // Only the lower field answers its changes.
        Case{"ScaleThenAngle", 1096, 3, {"settext 342 289 1.25", "settext 342 262 30"}, {}, 3},
        Case{"AngleWithDecimal", 1096, 3, {"settext 342 262 30.0", "settext 342 289 1.25"}, {}, 3},
        // "1.250" made without passing through "1.25": a 5 put before the last 0.
        Case{"ScaleWithZero", 1096, 3, {"settext 342 262 30", "settext 342 289 1.20", "key Left", "type 5"}, {}, 3},
        Case{"SpaceOnEnterOnlyFrame1096", 1096, 6, {"key Space"}, {}, 6},
        Case{"EnterAfterTyping1096", 1096, 6, {"type abc", "key Enter"}, {"method 6 1"}, 7},
        Case{"OkLeadsToTheEnd", 1096, 7, {"press btn_ok"}, {"method 7 1"}, 8},
        Case{"BhatchMixedCaseWithSpace", 1097, 1, {"settext 380 537 BHatch", "key Space"}, {"method 1 3"}, 2},
        // A refused Space stays typed: "bhatch " with the x removed.
        Case{"BhatchWithBlank", 1097, 1,
             {"settext 380 537 bhatchx", "key Space", "key Left", "key Left", "key Delete", "key Enter"}, {}, 1},
        Case{"ToolbarCorner1097", 1097, 1, {"click 24 444"}, {"method 1 2"}, 2},
        Case{"ToolbarOnePixelRight1097", 1097, 1, {"click 25 444"}, {}, 1},
        Case{"ToolbarCorner1100", 1100, 1, {"click 0 421"}, {"method 1 2"}, 2},
        Case{"ToolbarOnePixelOut1100", 1100, 1, {"click 24 443"}, {}, 1},
        Case{"SpaceOnEnterOnlyFrame1097", 1097, 5, {"key Space"}, {}, 5},
        Case{"SpaceOnEnterOnlyFrame1098", 1098, 4, {"key Space"}, {}, 4},
        Case{"SpaceOnEnterOnlyFrame1100", 1100, 4, {"key Space"}, {}, 4},
        Case{"OtherPattern1097", 1097, 6, {"pick patterns 9"}, {}, 6},
        Case{"ValuesWithDecimals", 1097, 7, {"settext 342 261 90.0", "settext 342 288 2.0000", "press btn_ok"}, {}, 7},
        Case{"OnlyAngleRight", 1097, 7, {"settext 342 261 90", "press btn_ok"}, {}, 7},
        Case{"BothRight", 1097, 7, {"settext 342 261 90", "settext 342 288 2", "press btn_ok"}, {"method 7 1"}, 8},
        Case{"ScaleWithTrailingZero", 1099, 6, {"settext 292 335 30", "settext 292 362 1.50", "press btn_ok"}, {}, 6},
        Case{"ScaleExact", 1099, 6, {"settext 292 335 30", "settext 292 362 1.5", "press btn_ok"}, {"method 6 1"}, 7},
        Case{"ColourWithBlanks", 1100, 7, {"settext 332 405 48, 8, 247", "press btn_ok"}, {}, 7},
        Case{"ColourExact", 1100, 7, {"settext 332 405 48,8,247", "press btn_ok"}, {"method 7 1"}, 8},
        Case{"AngleAfterOthers", 1100, 9, {"select 367 472 3", "select 367 472 9"}, {"method 9 1"}, 10},
        Case{"OtherAngle", 1100, 9, {"select 367 472 8"}, {}, 9}),
    playtest::EdgeCaseName);

// Accepted spellings are a fixed set per field: 1101 takes "30" and "30.0000" but not "30.00", and
// frame 2 of 1104 takes "30.0000" for a spacing while refusing "45.0000" for the angle. In the
// rclick rows popup-choose comes first, so that the choice is ready when the menu opens. The popup
// entry tells which menu opened: in 1103 x 286 gives 285 and x 287 gives 286. Another command, or
// 0 for a menu closed without a choice, still expects the popup entry but no method.
INSTANTIATE_TEST_SUITE_P(
    SnapAndGrid, DrawingAndDisplay,
    testing::Values(
        Case{"BothFormsOfThirty", 1101, 3, {"settext 569 201 30.0000", "settext 569 228 30", "press btn_ok"}, {"method 3 1"}, 4},
        Case{"ThirtyWithTwoDecimals", 1101, 3, {"settext 569 201 30.00", "settext 569 228 30", "press btn_ok"}, {}, 3},
        Case{"OneFieldUntouched", 1101, 3, {"settext 569 201 30", "press btn_ok"}, {}, 3},
        Case{"FieldCorner", 1101, 1, {"click 318 568"}, {"method 1 1"}, 2},
        Case{"FieldOnePixelRight", 1101, 1, {"click 319 568"}, {}, 1},
        Case{"NoKeys", 1101, 1, {"type grid", "key Enter", "key Space"}, {}, 1},
        Case{"OptionInCapitals", 1102, 2, {"settext 633 537 S", "key Enter"}, {"method 2 1"}, 3},
        Case{"LongerWord", 1102, 2, {"settext 633 537 snap", "key Enter"}, {}, 2},
        Case{"NoClicks", 1102, 1, {"click 300 300", "rclick 300 300"}, {}, 1},
        // Where the two fields touch, the snap field's menu opens.
        Case{"SharedColumnOpensSnapMenu", 1103, 1, {"popup-choose 33777", "rclick 286 550"}, {"popup 285", "method 1 2"}, 2},
        Case{"NextColumnOpensGridMenu", 1103, 1, {"popup-choose 33777", "rclick 287 550"}, {"popup 286", "method 1 2"}, 2},
        Case{"OtherCommandOfTheMenu", 1103, 1, {"popup-choose 33782", "rclick 270 550"}, {"popup 285"}, 1},
        Case{"ClosedMenu", 1103, 1, {"popup-choose 0", "rclick 300 550"}, {"popup 286"}, 1},
        Case{"OneCheckClear", 1103, 2,
             {"click 196 158", "settext 353 201 40", "settext 353 228 60", "settext 569 201 30", "settext 569 228 50",
              "press btn_ok"},
             {}, 2},
        Case{"OneFieldAtZero", 1103, 2,
             {"click 196 158", "click 412 158", "settext 353 201 40", "settext 353 228 60", "settext 569 201 30",
              "press btn_ok"},
             {}, 2},
        Case{"AllSet", 1103, 2,
             {"click 196 158", "click 412 158", "settext 353 201 40.0000", "settext 353 228 60", "settext 569 201 30",
              "settext 569 228 50.0000", "press btn_ok"},
             {"method 2 1"}, 3},
        Case{"SnapMenuOnItsLastColumn", 1104, 1, {"popup-choose 33777", "rclick 289 550"}, {"popup 285", "method 1 2"}, 2},
        Case{"AngleWithDecimals", 1104, 2, {"settext 353 255 45.0000", "settext 353 282 30", "settext 353 309 30", "press btn_ok"}, {}, 2},
        Case{"AngleExact", 1104, 2, {"settext 353 255 45", "settext 353 282 30", "settext 353 309 30.0000", "press btn_ok"}, {"method 2 1"}, 3},
        Case{"PresetRadio", 1105, 2, {"click 435 294"}, {}, 2},
        Case{"OtherRadio", 1105, 2, {"click 435 366"}, {"method 2 1"}, 3},
        Case{"DistanceWithDecimals", 1105, 3, {"settext 353 372 60.0000", "press btn_xuanxiang"}, {"method 3 1"}, 4},
        Case{"OneCheckSet", 1105, 4, {"click 124 184", "press btn_ok"}, {}, 4},
        Case{"BothChecksSet", 1105, 4, {"click 124 184", "click 124 202", "press btn_ok"}, {"method 4 1"}, 5}),
    playtest::EdgeCaseName);

// Dialog frames are judged at the button press as a whole: three of the four checks in 1107 are
// refused, and in 1111 the check, list row 4 and the second radio are all needed. Frame 3 of 1112
// differs, since the click on the check is itself the answer. Frame 5 wants "60" in the field and
// then a press in the drawing, where (773,491) still counts and (774,491), (10,23) and the field
// itself do not. "-popup" demands that no menu opened, which an empty list would not say.
INSTANTIATE_TEST_SUITE_P(
    DraftingSettings, DrawingAndDisplay,
    testing::Values(
        Case{"ThreeOfFourChecks", 1107, 2, {"click 196 159", "click 234 227", "click 234 252", "press btn_ok"}, {}, 2},
        Case{"FourChecks", 1107, 2, {"click 196 159", "click 234 227", "click 234 252", "click 412 227", "press btn_ok"},
             {"method 2 1"}, 3},
        Case{"GridMenuCorner", 1108, 1, {"popup-choose 33777", "rclick 443 569"}, {"popup 286", "method 1 2"}, 2},
        Case{"GridMenuOnePixelRight", 1108, 1, {"popup-choose 33777", "rclick 444 569"}, {"-popup"}, 1},
        Case{"ChooseColourRow", 1108, 4, {"pick colours 7"}, {}, 4},
        Case{"Magenta", 1108, 4, {"pick colours 5"}, {"method 4 1"}, 5},
        Case{"ListAloneDoesNotAdvance", 1111, 3, {"pick increments 4"}, {}, 3},
        Case{"FirstRadioStillSet", 1111, 3, {"click 196 159", "pick increments 4", "press btn_ok"}, {}, 3},
        Case{"AllFour", 1111, 3, {"click 196 159", "pick increments 4", "click 424 333", "press btn_ok"}, {"method 3 1"}, 4},
        Case{"CheckClear", 1112, 2, {"press btn_jizhou"}, {}, 2},
        Case{"CheckSet", 1112, 2, {"click 412 158", "press btn_jizhou"}, {"method 2 1"}, 3},
        Case{"FirstClickOnCheck", 1112, 3, {"click 207 243"}, {"method 3 1"}, 4},
        Case{"PressOnTheField", 1112, 5, {"settext 225 262 60", "click 225 262"}, {}, 5},
        Case{"PressAtCorner", 1112, 5, {"settext 225 262 60", "click 773 491"}, {"method 5 1"}, 6},
        Case{"PressOnePixelRight", 1112, 5, {"settext 225 262 60", "click 774 491"}, {}, 5},
        Case{"PressOnePixelAbove", 1112, 5, {"settext 225 262 60", "click 10 23"}, {}, 5},
        Case{"AngleWithDecimals1112", 1112, 5, {"settext 225 262 60.0000", "click 400 300"}, {}, 5},
        Case{"PresetChoice", 1112, 6, {"press btn_ok"}, {}, 6},
        Case{"FirstRadio", 1112, 6, {"click 424 197", "press btn_ok"}, {"method 6 1"}, 7}),
    playtest::EdgeCaseName);

// Left edges count as inside just as right ones do: for 1109 x 386 hits and x 385 misses, for 1106
// x 354 hits and x 355 misses. Question 1110 is answered by 07>13, the item that opens the
// submenu, so going on to 07>13>01 is refused there although 1083 accepts it. In 1113 the angle
// has to be picked and then confirmed: row 1 alone stays on frame 2, and so does OK with the value
// left as it was. The typed fields of 1113 sit at y 533, not 537.
INSTANTIATE_TEST_SUITE_P(
    LinesAndEllipses, DrawingAndDisplay,
    testing::Values(
        Case{"F8", 1106, 1, {"key F8"}, {"method 1 2"}, 2},
        Case{"FieldCorner1106", 1106, 1, {"click 354 570"}, {"method 1 1"}, 2},
        Case{"OtherKeys", 1106, 1, {"key F7", "key Enter", "key Space"}, {}, 1},
        Case{"FieldOnePixelRight1106", 1106, 1, {"click 355 570"}, {}, 1},
        Case{"PointWithBlank", 1106, 3, {"settext 453 537 150, 240", "key Enter"}, {}, 3},
        Case{"RelativePoint", 1106, 3, {"settext 453 537 @150,240", "key Enter"}, {}, 3},
        Case{"FieldCorner1109", 1109, 1, {"click 386 548"}, {"method 1 1"}, 2},
        Case{"FieldOnePixelLeft", 1109, 1, {"click 385 548"}, {}, 1},
        Case{"PickCorner", 1109, 4, {"click 334 428"}, {"method 4 1"}, 5},
        Case{"PickOnePixelRight", 1109, 4, {"click 335 428"}, {}, 4},
        Case{"EllipseWithCapital", 1110, 1, {"settext 380 537 Ellipse", "key Enter"}, {"method 1 3"}, 2},
        Case{"ItemThatOpensTheSubMenu", 1110, 1, {"menu 07>13"}, {"method 1 1"}, 2},
        Case{"ItemOfTheSubMenu", 1110, 1, {"menu 07>13>01"}, {}, 1},
        Case{"OnOfGridMenu", 1113, 1, {"popup-choose 33784", "rclick 370 550"}, {"popup 286"}, 1},
        Case{"OffOfGridMenu", 1113, 1, {"popup-choose 33785", "rclick 370 550"}, {"popup 286"}, 1},
        Case{"OnePixelRightOfField", 1113, 1, {"popup-choose 33777", "rclick 392 550"}, {"-popup"}, 1},
        Case{"ListAlone", 1113, 2, {"pick increments 1"}, {}, 2},
        Case{"OkWithNinety", 1113, 2, {"press btn_ok"}, {}, 2},
        Case{"OkWithFortyFive", 1113, 2, {"pick increments 1", "press btn_ok"}, {"method 2 1"}, 3},
        Case{"PointWithBlank1113", 1113, 4, {"settext 454 533 800, 800", "key Enter"}, {}, 4},
        Case{"PointExact1113", 1113, 4, {"settext 454 533 800,800", "key Enter"}, {"method 4 1"}, 5},
        Case{"ValueWithDecimals1113", 1113, 5, {"settext 454 533 400.0000", "key Enter"}, {}, 5}),
    playtest::EdgeCaseName);

// Both ends of the drag in 1116 are judged, each with a play of five pixels per axis. TargetCorner
// grabs at (308,334) and drops at (430,417), five away from (313,329) and (425,422) on both axes,
// and passes. Grabbing at x 319 or dropping at x 431 is six away and fails. SecondDragHits shows
// that a miss leaves the frame open for another try. The factor is compared as text, so "3" passes
// while "3.0", "3." and " 3" do not.
INSTANTIATE_TEST_SUITE_P(
    Zoom, DrawingAndDisplay,
    testing::Values(
        Case{"FactorExact", 1115, 2, {"settext 461 537 3", "key Enter"}, {"method 2 1"}, 3},
        Case{"FactorWithDecimal", 1115, 2, {"settext 461 537 3.0", "key Enter"}, {}, 2},
        Case{"FactorWithLeadingBlank", 1115, 2, {"settext 461 537  3", "key Enter"}, {}, 2},
        Case{"ZoomInCapitals", 1115, 1, {"settext 380 537 ZOOM", "key Enter"}, {"method 1 3"}, 2},
        Case{"ToolbarWhilePullDownOpen", 1115, 1, {"menu 03", "click 64 103"}, {"method 1 2"}, 2},
        Case{"GrabbedTooFar", 1116, 2, {"down 319 329", "move 425 422", "up 425 422"}, {}, 2},
        Case{"ReleasedTooFar", 1116, 2, {"down 313 329", "move 431 422", "up 431 422"}, {}, 2},
        Case{"SecondDragHits", 1116, 2,
             {"down 313 329", "move 431 422", "up 431 422", "wait 1000", "down 313 329", "move 425 422", "up 425 422"},
             {"method 2 1"}, 3},
        Case{"TargetCorner", 1116, 2, {"down 308 334", "move 430 417", "up 430 417"}, {"method 2 1"}, 3},
        Case{"SpotOfFrame2OnFrame3", 1117, 3, {"click 350 320"}, {}, 3},
        Case{"SpotOfFrame2OnFrame4", 1117, 4, {"click 350 320"}, {}, 4},
        Case{"FactorWithTrailingDecimal", 1118, 2, {"settext 636 537 3.", "key Enter"}, {}, 2},
        Case{"ZoomOnTheFactorFrame", 1118, 2, {"settext 636 537 zoom", "key Enter"}, {}, 2},
        Case{"ExtentsInCapitals", 1118, 4, {"settext 636 537 E", "key Enter"}, {"method 4 1"}, 5}),
    playtest::EdgeCaseName);

// BaseWithTrailingBlank starts from "100,10" because Space after the full "100,100" could end the
// entry. The refused Space is typed in, the 0 follows it, and Enter then meets "100,10 0". In 1121
// a drop at x 519 misses and one at (520,136) after a failed drag still counts. On its frame 3 the
// menu opens for each right click inside the drawing, but only 33794 moves on; 33788 or closing
// the menu leaves the learner there. SecondBar plays a menu path on frame 2 of 1119, the frame
// whose bar the last test looks at.
INSTANTIATE_TEST_SUITE_P(
    PanAndRedraw, DrawingAndDisplay,
    testing::Values(
        Case{"SecondBar", 1119, 2, {"menu 03>05>04"}, {"method 2 1"}, 3},
        Case{"BaseWithBlank", 1120, 2, {"settext 472 537 100, 100", "key Enter"}, {}, 2},
        Case{"BaseWithTrailingBlank", 1120, 2, {"settext 472 537 100,10", "key Space", "type 0", "key Enter"}, {}, 2},
        Case{"BaseWithDecimal", 1120, 2, {"settext 472 537 100.0,100", "key Enter"}, {}, 2},
        Case{"PointOfTheNextFrame", 1120, 2, {"settext 472 537 300,400", "key Enter"}, {}, 2},
        Case{"BaseOnTheNextFrame", 1120, 3, {"settext 405 537 100,100", "key Enter"}, {}, 3},
        Case{"DroppedJustOutside", 1121, 2, {"down 100 300", "move 519 200", "up 519 200"}, {}, 2},
        Case{"DraggedAgain", 1121, 2,
             {"down 100 300", "move 519 200", "up 519 200", "wait 1000", "down 100 300", "move 520 136", "up 520 136"},
             {"method 2 1"}, 3},
        Case{"PanRowOfTheMenu", 1121, 3, {"popup-choose 33788", "rclick 400 300"}, {"popup 287"}, 3},
        Case{"MenuClosed", 1121, 3, {"popup-choose 0", "rclick 400 300"}, {"popup 287"}, 3},
        Case{"ExitRow", 1121, 3, {"popup-choose 33794", "rclick 754 475"}, {"popup 287", "method 3 1"}, 4},
        Case{"OutsideTheDrawing", 1121, 3, {"popup-choose 33794", "rclick 26 300"}, {"-popup"}, 3},
        Case{"RedrawallInCapitals", 1131, 1, {"settext 380 537 REDRAWALL", "key Enter"}, {"method 1 2"}, 2},
        Case{"ShorterWord", 1131, 1, {"settext 380 537 redraw", "key Enter"}, {}, 1},
        Case{"FirstItem", 1132, 1, {"menu 03>01"}, {}, 1},
        Case{"SecondItem", 1132, 1, {"menu 03>02"}, {}, 1}),
    playtest::EdgeCaseName);

// Each of the two frames has a menu bar of its own.
TEST(PanMenuBars, EachFrameHasItsOwnBar) {
    // A player is driven directly here because a row can only state entries and a final frame, not
    // compare two menu bars.
    playtest::Player player;
    // Must come before the calls to Question(), whose result is dereferenced straight away.
    // Starting on frame 2 does not keep the test from asking for the bar of frame 1.
    player.StartAt(1119, 2);
    // Both bars are asserted, not just expected, because the last comparison means nothing without
    // them: one missing bar would differ from the other and let it pass.
    ASSERT_NE(player.Question()->MenuBar(1), nullptr);
    ASSERT_NE(player.Question()->MenuBar(2), nullptr);
    // Compares identity, not content: two bars with equal items still pass, and one bar shared by
    // both frames fails.
    EXPECT_NE(player.Question()->MenuBar(1), player.Question()->MenuBar(2));
}

}  // namespace
