// The edge cases of questions 1236 to 1270 (text, text editing, dimension
// styles, linear dimensions): what each frame refuses next to what it
// accepts, played through the learner's input routes.

#include <gtest/gtest.h>

#include <string>

#include "coverage.h"
#include "edge_cases.h"
#include "engine/frame_mgr.h"
#include "play.h"
#include "simkit/controls_ex.h"

namespace {

// Both ends belong to the range. It is stated by hand and not derived from the rows, so it has to
// be kept in step with them. Questions 1242 and 1243 have no row among the edge cases and appear
// only in the in-place editor table further down.
const playtest::Covers kCovered{playtest::Suite::EdgeCases, {{1236, 1270}}};

using Case = playtest::EdgeCase;

// One fixture serves six instantiations, which split the cases by topic. Their prefixes keep the
// test names apart, so a case name has to be unique only within its own group:
// MenuClosedByAClickBesideTheIcon appears in Text, DimensionStyles and LinearDimensions.
class TextAndDimensionStyles : public testing::TestWithParam<Case> {};

// Most refusals sit beside an accepted twin, so changing one row alone can hide what the pair pins
// down. In question 1266 a click followed by "wait 519" stays on frame 2, while "wait 520" records
// method 2 1 and shows frame 3. The blank after the coordinates separates them from the text, and
// a second blank belongs to the text: "settext 381 536  style" enters a leading blank and is
// refused.
TEST_P(TextAndDimensionStyles, OnlyTheRightActionCounts) {
    playtest::CheckEdgeCase(GetParam());
}

// Middles of the places used below (frame client coordinates):
// command lines (58,530)-(704,543): 381 536; from 297: 500 536; 1238 frame 3: 436 535;
// 1239 frame 3: 473 535; 1240 frame 6: 398 536; 1245 frame 6: 497 536; 1268 frame 2: 457 537.
// 1236 angle 420 380. 1241 editors: frame 4 316 318, frame 6 316 370.
// 1244 editor 297 264. 1246 indent 203 234. 1247/1248 text 437 282. 1250 editor 491 289.
INSTANTIATE_TEST_SUITE_P(
    Text, TextAndDimensionStyles,
    testing::Values(
        Case{"DigitsAfterThePresetZero", 1236, 3, {"click 446 380", "type 30"}, {}, 3},
        Case{"ThirtyOverThePreset", 1236, 3, {"settext 420 380 30"}, {"method 3 1"}, 4},
        Case{"PresetStyleAgain1236", 1236, 2, {"pick style 0"}, {}, 2},
        Case{"VerticalStyleOnlyIn1236", 1237, 2, {"pick style 4"}, {}, 2},
        Case{"StyleInCapitals", 1237, 1, {"settext 381 536 STYLE", "key Enter"}, {"method 1 1"}, 2},
        Case{"StyleWithSpace", 1237, 1, {"settext 381 536 style", "key Space"}, {"method 1 1"}, 2},
        Case{"StyleWithLeadingBlank", 1237, 1, {"settext 381 536  style", "key Enter"}, {}, 1},
        Case{"MenuClosedByAClickBesideTheIcon", 1238, 1, {"menu 07", "click 423 90"}, {}, 1},
        Case{"HeightAsDecimal", 1238, 3, {"settext 436 535 10.0", "key Enter"}, {}, 3},
        Case{"HeightWithLeadingBlank", 1238, 3, {"settext 436 535  10", "key Enter"}, {}, 3},
        Case{"StyleOptionInCapitals", 1239, 2, {"settext 500 536 S", "key Enter"}, {"method 2 1"}, 3},
        Case{"StyleNameWithSpaceStays", 1239, 3, {"settext 473 535 倾斜字", "key Space"}, {}, 3},
        Case{"StyleNameWithEnter", 1239, 3, {"settext 473 535 倾斜字", "key Enter"}, {"method 3 1"}, 4},
        Case{"SpaceAloneDoesNothing", 1239, 5, {"key Space"}, {}, 5},
        // One Enter moves on once, whatever the next frame's line already holds.
        Case{"OneEnterOneFrame",
             1240,
             5,
             {"goto 6", "settext 398 536 水平考核", "goto 5", "key Enter"},
             {"method 5 1"},
             6},
        Case{"SecondEnterSubmitsTheText",
             1240,
             5,
             {"goto 6", "settext 398 536 水平考核", "goto 5", "key Enter", "key Enter"},
             {"method 5 1", "method 6 1"},
             7}),
    playtest::EdgeCaseName);

// Frame 4 of 1241 is submitted with Enter, frame 6 with a click at 576 111 once the text is in. On
// frame 4 Space is a character of the text and does not submit it, so the Enter after it finds a
// trailing blank and is refused. On frame 6 neither the text nor the click is enough alone, and
// the editor sits lower than on frame 4, hence the other coordinates.
INSTANTIATE_TEST_SUITE_P(
    MultilineText, TextAndDimensionStyles,
    testing::Values(
        Case{"EditorEmpty", 1241, 4, {"key Enter"}, {}, 4},
        Case{"EditorWithTrailingBlank", 1241, 4, {"settext 316 318 考试介绍", "key Space", "key Enter"}, {}, 4},
        Case{"EditorLine", 1241, 4, {"settext 316 318 考试介绍", "key Enter"}, {"method 4 1"}, 5},
        Case{"TypingAloneStays", 1241, 6, {"settext 316 370 复习方法"}, {}, 6},
        Case{"ClickWithEmptyEditor", 1241, 6, {"click 576 111"}, {}, 6},
        Case{"TypingThenClick", 1241, 6, {"settext 316 370 复习方法", "click 576 111"}, {"method 6 1"}, 7}),
    playtest::EdgeCaseName);

// Typed answers are compared as text: 2.0, 30.0000 and 180%%D are refused although they look
// equivalent. popup-choose stands before the rclick that opens the popup, so the choice is already
// set when it appears. The drag of 1250 frame 4 runs from 270 250 to 711 326 with 50 pixels of
// tolerance. Starting at 320 300 and ending at 761 376 is 50 off each way and passes; starting at
// 270 301 or ending at 762 326 is 51 off and fails.
INSTANTIATE_TEST_SUITE_P(
    TextEditing, TextAndDimensionStyles,
    testing::Values(
        Case{"PresetTextClicked", 1244, 3, {"click 561 168"}, {}, 3},
        Case{"NewTextClicked", 1244, 3, {"settext 297 264 题目操作", "click 561 168"}, {"method 3 1"}, 4},
        Case{"RightClickOpensNoPopup", 1245, 3, {"rclick 30 460"}, {"method 3 1", "-popup"}, 4},
        Case{"ScaleAsDecimal", 1245, 6, {"settext 497 536 2.0", "key Enter"}, {}, 6},
        Case{"IndentsItemAgain", 1246, 5, {"popup-choose 33888", "rclick 296 264"}, {}, 5},
        Case{"CentreItemOfTheSubMenu", 1246, 5, {"popup-choose 33889", "rclick 296 264"}, {"method 5 1"}, 6},
        Case{"IndentWithDecimals", 1246, 4, {"settext 203 234 30.0000", "press btn_ok1"}, {}, 4},
        Case{"UnderlineCodeInCapitals", 1247, 3, {"settext 437 282 %%U全国职称考试", "press btn_ok"}, {}, 3},
        Case{"UnderlineCodeAfterBlank", 1247, 3, {"settext 437 282  %%u全国职称考试", "press btn_ok"}, {}, 3},
        Case{"UnderlinePresetText", 1247, 3, {"press btn_ok"}, {}, 3},
        Case{"DegreePresetText", 1248, 3, {"press btn_ok"}, {}, 3},
        Case{"DegreeCodeInCapitals", 1248, 3, {"settext 437 282 180%%D", "press btn_ok"}, {}, 3},
        Case{"CheckingAloneStays", 1249, 3, {"click 448 381"}, {}, 3},
        Case{"CheckedThenOk", 1249, 3, {"click 448 381", "press btn_ok"}, {"method 3 1"}, 4},
        // The editor answers every change: one character short stays, the last one moves on.
        Case{"LastCharacterMovesOn",
             1250,
             3,
             {"settext 491 289 领会题目考查意", "type 图"},
             {"method 3 1"},
             4},
        Case{"OneCharacterShort", 1250, 3, {"settext 491 289 领会题目考查意"}, {}, 3},
        Case{"SelectionAgainAfterAMiss",
             1250,
             4,
             {"down 270 250", "move 762 326", "up 762 326", "wait 1000", "down 270 250", "move 711 326",
              "up 711 326"},
             {"method 4 1"},
             5},
        Case{"SelectionAtBothTolerances",
             1250,
             4,
             {"down 320 300", "move 761 376", "up 761 376"},
             {"method 4 1"},
             5},
        Case{"SelectionStartedTooFar", 1250, 4, {"down 270 301", "move 711 326", "up 711 326"}, {}, 4}),
    playtest::EdgeCaseName);

// 1253 value 307 410. 1254 upper 308 272. 1256 fields 309 381 and 309 411.
// 1257 boxes: left 206 285, right 299 285. 1258 radios r1 155 216, r2 155 239, check 155 327.
// 1260 deviation 308 233, check 161 421. 1261 a2 155 420, b2 410 361, check 412 433.
// 1263 height 299 232, check 152 285.
INSTANTIATE_TEST_SUITE_P(
    DimensionStyles, TextAndDimensionStyles,
    testing::Values(
        Case{"ProposedNameKept", 1251, 3, {"press btn_jixu"}, {}, 3},
        Case{"NameWithTrailingBlank", 1252, 3, {"settext 457 259 线条", "key Space", "press btn_jixu"}, {}, 3},
        Case{"NameReplaced", 1254, 3, {"settext 457 259 弧形标注", "press btn_jixu"}, {"method 3 1"}, 4},
        Case{"MenuClosedByAClickBesideTheIcon", 1251, 1, {"menu 08", "click 679 60"}, {}, 1},
        Case{"ValuePreset", 1253, 8, {"press btn_ok"}, {}, 8},
        Case{"ValueAsDecimal", 1253, 8, {"settext 307 410 2.0", "press btn_ok"}, {}, 8},
        Case{"ToolbarSpotReachesFurther", 1253, 1, {"click 705 60"}, {"method 1 1"}, 2},
        // The value is read only when the list below it changes.
        Case{"ListBeforeValue", 1254, 6, {"pick place 2", "settext 308 272 3"}, {}, 6},
        Case{"ListChosenAgainAfterValue",
             1254,
             6,
             {"pick place 2", "settext 308 272 3", "pick place 0", "pick place 2"},
             {"method 6 1"},
             7},
        Case{"CommandInCapitalsWithSpace",
             1255,
             1,
             {"settext 381 536 DIMSTYLE", "key Space"},
             {"method 1 3"},
             2},
        Case{"SecondValueWithTrailingZero",
             1256,
             8,
             {"settext 309 381 3", "settext 309 411 1.50", "press btn_ok"},
             {},
             8},
        Case{"FirstValueWithDecimals",
             1256,
             8,
             {"settext 309 381 3.0000", "settext 309 411 1.5", "press btn_ok"},
             {},
             8},
        Case{"LeftBoxThenRight", 1257, 4, {"click 206 285", "click 299 285"}, {"method 4 1"}, 5},
        Case{"RightBoxThenLeft", 1257, 4, {"click 299 285", "click 206 285"}, {}, 4},
        Case{"RightBoxClearedAndCheckedAgain",
             1257,
             4,
             {"click 299 285", "click 206 285", "click 299 285", "click 299 285"},
             {"method 4 1"},
             5},
        Case{"BelowTheTopRow", 1257, 6, {"click 500 33"}, {}, 6},
        Case{"TopEdge", 1257, 6, {"click 500 15"}, {"method 6 1"}, 7},
        Case{"BottomEdge", 1257, 6, {"click 500 32"}, {"method 6 1"}, 7},
        Case{"PresetRadios", 1258, 3, {"press btn_ok"}, {}, 3},
        Case{"FirstRadioWithoutBox", 1258, 3, {"click 155 216", "press btn_ok"}, {}, 3},
        Case{"SecondRadioAndBox", 1258, 3, {"click 155 239", "click 155 327", "press btn_ok"}, {}, 3},
        Case{"FirstRadioAndBox", 1258, 3, {"click 155 216", "click 155 327", "press btn_ok"}, {"method 3 1"}, 4},
        Case{"SpotCorner", 1258, 1, {"click 680 47"}, {"method 1 1"}, 2},
        Case{"OtherUnitFormat", 1259, 5, {"pick format 5"}, {}, 5},
        Case{"BoxBeforeValue", 1260, 5, {"click 161 421", "settext 308 233 1"}, {}, 5},
        Case{"BoxClearedAndCheckedAfterValue",
             1260,
             5,
             {"click 161 421", "settext 308 233 1", "click 161 421", "click 161 421"},
             {"method 5 1"},
             6},
        Case{"PresetGroups", 1261, 5, {"press btn_ok"}, {}, 5},
        Case{"GroupsInAnyOrder",
             1261,
             5,
             {"click 412 433", "click 410 361", "click 155 420", "press btn_ok"},
             {"method 5 1"},
             6},
        Case{"NoKeysWithoutCommandLine", 1261, 1, {"key Enter", "key Space"}, {}, 1},
        Case{"HeightWithDecimals", 1263, 5, {"settext 299 232 3.0000", "click 152 285"}, {}, 5},
        Case{"HeightThenBox", 1263, 5, {"settext 299 232 3", "click 152 285"}, {"method 5 1"}, 6}),
    playtest::EdgeCaseName);

// 1265 name 179 239. 1266 style row 235 225.
INSTANTIATE_TEST_SUITE_P(
    StyleList, TextAndDimensionStyles,
    testing::Values(
        Case{"NoKeys1262", 1262, 1, {"type dimstyle", "key Enter", "key Space"}, {}, 1},
        Case{"RenamedAtTheCorner", 1265, 4, {"settext 179 239 工程", "click 157 192"}, {"method 4 1"}, 5},
        Case{"OldNameKept", 1265, 4, {"click 157 192"}, {}, 4},
        Case{"NewNameWithTrailingBlank", 1265, 4, {"settext 179 239 工程", "key Space", "click 157 192"}, {}, 4},
        // A single click is delivered only after the double-click time and 20 ms.
        Case{"SingleClickWaits", 1266, 2, {"click 235 225", "wait 519"}, {}, 2},
        Case{"SingleClickAfterTheDelay", 1266, 2, {"click 235 225", "wait 520"}, {"method 2 1"}, 3},
        Case{"DoubleClickSkipsFrame3", 1266, 2, {"dblclick 235 225", "wait 1000"}, {"method 2 2"}, 4},
        Case{"DoubleClickOutside", 1266, 2, {"dblclick 235 237", "wait 1000"}, {}, 2},
        Case{"DoubleClickOnTheSpot", 1266, 1, {"dblclick 690 60", "wait 1000"}, {}, 1},
        Case{"CursorLeavesBeforeTheDelay", 1266, 2, {"click 235 225", "move 235 240", "wait 1000"}, {}, 2},
        Case{"RenameItemRefused", 1266, 3, {"popup-choose 32933", "rclick 190 225"}, {}, 3},
        Case{"DeleteItemRefused", 1266, 3, {"popup-choose 32890", "rclick 190 225"}, {}, 3},
        Case{"NoPopupRightOfTheRow", 1267, 3, {"popup-choose 32890", "rclick 196 240"}, {"-popup"}, 3},
        Case{"PopupAtTheRowsEdge", 1267, 3, {"popup-choose 32890", "rclick 195 240"}, {"popup 297", "method 3 1"}, 4}),
    playtest::EdgeCaseName);

// The edge rows come in pairs that fix inclusive bounds: the right-click area of 1268 takes x 35
// and refuses 34, the icon of 1269 takes 766 and refuses 767, and the line of 1270 takes 178 and
// refuses 177. Moving a spot by one pixel therefore breaks a row. The value of 1268 is matched as
// text, so 03 and a 3 after a blank both fail. On its frame 5 a right click and Space record
// different methods but lead to the same frame.
INSTANTIATE_TEST_SUITE_P(
    LinearDimensions, TextAndDimensionStyles,
    testing::Values(
        Case{"VariableInCapitalsWithSpace", 1268, 1, {"settext 381 537 DIMCLRD", "key Space"}, {"method 1 1"}, 2},
        Case{"ValueWithLeadingBlank", 1268, 2, {"settext 457 537  3", "key Enter"}, {}, 2},
        Case{"ValueWithLeadingZero", 1268, 2, {"settext 457 537 03", "key Enter"}, {}, 2},
        Case{"MenuClosedByAClickBesideTheIcon", 1268, 3, {"menu 08", "click 747 455"}, {}, 3},
        Case{"RightClickTopLeft", 1268, 5, {"rclick 35 110"}, {"method 5 1", "-popup"}, 6},
        Case{"RightClickBottomRight", 1268, 5, {"rclick 726 460"}, {"method 5 1"}, 6},
        Case{"RightClickLeftOfTheArea", 1268, 5, {"rclick 34 110"}, {}, 5},
        Case{"SpaceWhateverTheLineHolds", 1268, 5, {"key Space"}, {"method 5 2"}, 6},
        Case{"IconCorner", 1269, 1, {"click 766 138"}, {"method 1 2"}, 2},
        Case{"IconCornerOnePixelRight", 1269, 1, {"click 767 138"}, {}, 1},
        Case{"DimensionLineCorner", 1270, 4, {"click 178 264"}, {"method 4 1"}, 5},
        Case{"DimensionLineOnePixelLeft", 1270, 4, {"click 177 264"}, {}, 4}),
    playtest::EdgeCaseName);

// ---- the in-place editors ------------------------------------------------------------

struct EditorCase {
    // Becomes the last part of the test name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    int id;
    // Must be a frame that has a control named "editor"; on any other the test stops at its first
    // assertion.
    int frame;
    // Compared with lfHeight including its sign. In a LOGFONT a positive height means the cell
    // height and a negative one the character height, so 40 and -40 are different fonts.
    int height;
    COLORREF text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// EditorCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const EditorCase& c, std::ostream* os) {
    *os << c.name;
}

// Separate from TextAndDimensionStyles because a parameterized suite has a single parameter type,
// and these rows describe a look and not commands with their outcome.
class InPlaceEditor : public testing::TestWithParam<EditorCase> {};

// Each editor shows its text in the question's colour on black, in a light
// "宋体" font of its own height, not in the question font.
TEST_P(InPlaceEditor, OwnFontAndColours) {
    const EditorCase& c = GetParam();
    playtest::Player player;
    player.StartAt(c.id, c.frame);
    // The cast yields null both when the control is missing and when it is of another class, so
    // the one assertion after it covers both.
    auto* editor = dynamic_cast<CEditEx*>(player.Question()->Control(c.frame, "editor"));
    ASSERT_NE(editor, nullptr);
    // Asserted before use because GetFont returns null for a window that was never given a font.
    CFont* font = editor->GetFont();
    ASSERT_NE(font, nullptr);
    // Compares the pointers, not the attributes: an editor handed the shared question font fails
    // here even if that font happened to have the right height and face.
    EXPECT_NE(font, g_pQuestionFont);
    EXPECT_EQ(font->LogFont().lfHeight, c.height);
    EXPECT_EQ(font->LogFont().lfWeight, FW_LIGHT);
    EXPECT_EQ(font->LogFont().lfFaceName, "宋体");
    // These are the colours held by the control, not pixels read from the screen, so the window
    // need not have been painted.
    EXPECT_EQ(editor->m_crText, c.text);
    EXPECT_EQ(editor->m_crBk, RGB(0, 0, 0));
}

// The frame differs from question to question, and 1244 is the one row with a height of 35. The
// name function returns a std::string, since GoogleTest does not take a const char pointer there.
INSTANTIATE_TEST_SUITE_P(
    Editors, InPlaceEditor,
    testing::Values(EditorCase{"White1241", 1241, 5, 40, RGB(255, 255, 255)},
                    EditorCase{"Red1242", 1242, 9, 40, RGB(255, 0, 0)},
                    EditorCase{"Blue1243", 1243, 7, 40, RGB(0, 0, 255)},
                    EditorCase{"Smaller1244", 1244, 3, 35, RGB(255, 255, 255)},
                    EditorCase{"Grey1250", 1250, 3, 40, RGB(175, 175, 175)}),
    [](const testing::TestParamInfo<EditorCase>& info) { return std::string(info.param.name); });

// The scrolling editor takes a text wider than itself; a command line without
// scrolling takes no more than fits. (The text never reads the frame's answer
// on the way, which would move the question on.)
TEST(InPlaceEditorWidth, ScrollingEditorTakesLongTextCommandLineDoesNot) {
    playtest::Player player;
    player.StartAt(1250, 3);
    // The answer of this frame is 领会题目考查意图, and the editor checks its text on every change. This
    // text contains the answer but begins with 考查, so no beginning of it equals the answer and the
    // question stays on frame 3 to be read.
    const std::string longText = "考查意图领会题目考查意图领会题目考查意图";
    player.Run({"settext 491 289 " + longText});
    // Full equality matters here: a text cut at the width of the editor would be a shorter string
    // and fail.
    EXPECT_EQ(player.Question()->Control(3, "editor")->GetWindowText(), longText);

    // Starts a fresh question, so nothing typed above carries over. Question() is called again
    // below for the same reason: a pointer kept from before would belong to the earlier question.
    player.StartAt(1240, 2);
    // Plain ASCII takes one byte per letter, so the sizes compared below are also letter counts.
    const std::string letters(200, 'j');
    player.Run({"settext 500 536 " + letters});
    const std::string kept = player.Question()->Control(2, "cmd")->GetWindowText();
    // Without this a line that took nothing at all would satisfy the size check as well. The exact
    // number kept is left open, as it depends on the font and the width of the line.
    EXPECT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), letters.size());
}

}  // namespace
