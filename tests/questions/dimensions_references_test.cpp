// The edge cases of questions 1271 to 1320: what each frame refuses next to
// what it accepts, played through the learner's input routes; the in-place
// editor with its own font, the menu bars of two frames and the placeholders.

#include <gtest/gtest.h>

#include <algorithm>

#include "coverage.h"
#include "edge_cases.h"
#include "engine/frame.h"
#include "platform/text.h"
#include "play.h"
#include "simkit/cad_menu.h"
#include "simkit/controls_ex.h"

namespace {

// The range takes in the placeholders 1316 to 1320 as well. They have no right action to play, so
// their coverage consists of the refusing rows in the Placeholders group and the loading test at
// the end of the file.
const playtest::Covers kCovered{playtest::Suite::EdgeCases, {{1271, 1320}}};

using Case = playtest::EdgeCase;

// The groups below share this empty fixture and its single test body. The placeholders also have a
// fixture of their own further down, because their loading test takes a plain question number
// instead of a row.
class DimensionsAndReferences : public testing::TestWithParam<Case> {};

// A row is question, starting frame, inputs in order, expected lines and final frame.
// LeaderSettings starts question 1282 on frame 3, clicks a radio and a box, presses btn_ok and
// expects "method 3 1" and frame 4. The two rows before it leave out one of the clicks and have to
// stay on frame 3 with nothing recorded, so a refusal is always read next to the action that
// works.
TEST_P(DimensionsAndReferences, OnlyTheRightActionCounts) {
    playtest::CheckEdgeCase(GetParam());
}

// Middles of the places used below (frame client coordinates): the command
// line from x L spans (L,526)-(696,540), its middle ((L+696)/2, 533).
INSTANTIATE_TEST_SUITE_P(
    PlacingDimensions, DimensionsAndReferences,
    testing::Values(
        Case{"CommandInCapitalsWithSpace",
             1271,
             1,
             {"settext 379 533 DimAligned", "key Space"},
             {"method 1 3"},
             2},
        Case{"ButtonRightEdge", 1271, 1, {"click 767 150"}, {"method 1 2"}, 2},
        Case{"ButtonOnePastRightEdge", 1271, 1, {"click 768 150"}, {}, 1},
        Case{"ButtonLeftEdge", 1271, 1, {"click 743 139"}, {"method 1 2"}, 2},
        // 1272 frame 7: the editor (388,301)-(700,352), its middle 544 326.
        Case{"EditorEmpty", 1272, 7, {"click 742 219"}, {}, 7},
        Case{"EditorOtherText", 1272, 7, {"settext 544 326 直线长", "click 742 219"}, {}, 7},
        Case{"EditorConfirmedAtCorner",
             1272,
             7,
             {"settext 544 326 直线长度", "click 742 219"},
             {"method 7 1"},
             8},
        Case{"CancelFromPopup", 1273, 6, {"popup-choose 33848", "rclick 300 300"}, {}, 6},
        Case{"PopupClosedWithoutChoice", 1274, 6, {"popup-choose 0", "rclick 300 300"}, {}, 6},
        Case{"ConfirmFromPopup",
             1274,
             6,
             {"popup-choose 33852", "rclick 300 300"},
             {"method 6 1"},
             7},
        Case{"RightClickWithoutPopup", 1273, 7, {"rclick 300 300"}, {"method 7 1", "-popup"}, 8},
        Case{"BottomEdge476", 1277, 2, {"rclick 300 476"}, {"method 2 1"}, 3},
        Case{"BottomEdge474", 1273, 7, {"rclick 300 475"}, {}, 7},
        Case{"NoCommandLineOnMenuOnlyFrame", 1281, 1, {"type dimdiameter", "key Enter"}, {}, 1},
        Case{"OptionInCapitals", 1281, 3, {"settext 548 533 A", "key Enter"}, {"method 3 1"}, 4},
        Case{"ValueWithDecimals", 1281, 4, {"settext 436 533 45.0", "key Enter"}, {}, 4},
        // 1282 frame 3: radios 226 241 (first) to 226 321 (fifth), box 405 274.
        Case{"LeaderSettingsPreset", 1282, 3, {"press btn_ok"}, {}, 3},
        Case{"LeaderSettingsWithoutBox", 1282, 3, {"click 226 241", "press btn_ok"}, {}, 3},
        Case{"LeaderSettingsBoxWithoutRadio", 1282, 3, {"click 405 274", "press btn_ok"}, {}, 3},
        Case{"LeaderSettings",
             1282,
             3,
             {"click 226 241", "click 405 274", "press btn_ok"},
             {"method 3 1"},
             4},
        Case{"LeaderTextSpaceDoesNotSubmit",
             1282,
             8,
             {"settext 499 533 相邻距离5", "key Space"},
             {},
             8},
        Case{"LeaderTextEnter",
             1282,
             8,
             {"settext 499 533 相邻距离5", "key Enter"},
             {"method 8 1"},
             9},
        Case{"LeaderEndSpaceIgnored", 1282, 9, {"key Space"}, {}, 9},
        Case{"LeaderEndEnter", 1282, 9, {"key Enter"}, {"method 9 2"}, 10},
        Case{"LeaderTextSpaceSubmits",
             1283,
             6,
             {"settext 500 533 线段距离3", "key Space"},
             {"method 6 1"},
             7},
        Case{"LeaderEndSpaceIgnoredToo", 1283, 7, {"key Space"}, {}, 7},
        Case{"SettingsPopupAtLeftEdge32",
             1282,
             2,
             {"popup-choose 32831", "rclick 32 300"},
             {"method 2 1"},
             3},
        Case{"LeftEdge35", 1282, 7, {"rclick 34 300"}, {}, 7},
        Case{"RightEdge718", 1282, 9, {"rclick 719 300"}, {}, 9}),
    playtest::EdgeCaseName);

// The drag in 1286 is accepted up to 50 pixels from each of its two points. The press may be off
// from 228 175 as far as 278 225, and 279 is refused; the release may be off from 466 404 as far
// as 516 454, and 517 is refused. A failed drag leaves the frame ready for another try. Values are
// compared as text, so "0.50" and ".5" are refused where "0.5" counts, although a capital A passes
// for the letter. The left edge for right clicks belongs to the frame: 33 counts in 1290, while 34
// is refused in 1293.
INSTANTIATE_TEST_SUITE_P(
    EditingDimensions, DimensionsAndReferences,
    testing::Values(
        // 1284/1285 frame 4: first value 265 244, second 468 244.
        Case{"ValuesWithCapitalLetter",
             1284,
             4,
             {"settext 265 244 0.5", "settext 468 244 A", "press btn_ok"},
             {"method 4 1"},
             5},
        Case{"ValueWithTrailingZero",
             1284,
             4,
             {"settext 265 244 0.50", "settext 468 244 a", "press btn_ok"},
             {},
             4},
        Case{"ValueWithoutLeadingZero",
             1284,
             4,
             {"settext 265 244 .5", "settext 468 244 a", "press btn_ok"},
             {},
             4},
        Case{"OneValueEmpty", 1285, 4, {"press btn_ok"}, {}, 4},
        Case{"OneValue", 1285, 4, {"settext 265 244 1.5", "press btn_ok"}, {"method 4 1"}, 5},
        Case{"NoTypedCommand", 1284, 1, {"type dimedit", "key Enter"}, {}, 1},
        Case{"BandGrabbedAtCorner",
             1286,
             2,
             {"down 278 225", "move 466 404", "up 466 404"},
             {"method 2 1"},
             3},
        Case{"BandGrabbedTooFar", 1286, 2, {"down 279 175", "move 466 404", "up 466 404"}, {}, 2},
        Case{"BandReleasedAtCorner",
             1286,
             2,
             {"down 228 175", "move 516 454", "up 516 454"},
             {"method 2 1"},
             3},
        Case{"BandReleasedTooFarThenAgain",
             1286,
             2,
             // A second press within the double-click time would be a double click.
             {"down 228 175", "move 517 404", "up 517 404", "wait 1000", "down 228 175",
              "move 466 404", "up 466 404"},
             {"method 2 1"},
             3},
        Case{"OtherObjectType", 1287, 2, {"pick type 1"}, {}, 2},
        Case{"AngularObjectType", 1287, 2, {"pick type 2"}, {"method 2 1"}, 3},
        Case{"RotateOptionInCapitals",
             1289,
             3,
             {"settext 603 533 A", "key Enter"},
             {"method 3 1"},
             4},
        Case{"AngleWithDecimals", 1289, 4, {"settext 436 533 60.0", "key Enter"}, {}, 4},
        Case{"Angle", 1289, 4, {"settext 436 533 60", "key Space"}, {"method 4 1"}, 5},
        Case{"TypedCommandIsMethod2",
             1292,
             1,
             {"settext 379 533 DIMTEDIT", "key Enter"},
             {"method 1 2"},
             2},
        Case{"LeftEdge33", 1290, 4, {"rclick 33 300"}, {"method 4 1"}, 5},
        Case{"LeftEdge35Here", 1293, 8, {"rclick 34 300"}, {}, 8},
        Case{"ClickOnlyQuestionIgnoresKeys",
             1288,
             1,
             {"key Enter", "key Space", "rclick 756 440"},
             {},
             1},
        Case{"SubMenuItem", 1291, 1, {"menu 08>14>03"}, {"method 1 1"}, 2},
        Case{"ReassociateTypedIsMethod2",
             1294,
             1,
             {"settext 379 533 dimreassociate", "key Enter"},
             {"method 1 2"},
             2},
        Case{"SingleClickIsNoDoubleClick", 1295, 1, {"click 473 323"}, {}, 1},
        Case{"DoubleClick", 1295, 1, {"dblclick 473 323"}, {"method 1 1"}, 2},
        Case{"AssociationValue", 1296, 2, {"settext 460 533 2", "key Enter"}, {"method 2 1"}, 3}),
    playtest::EdgeCaseName);

// Question 1297 takes two spellings of its command, XATTACJ and xattach, so neither row may be
// corrected into the other; in 1299 xattack is refused. The five attach values must each match as
// text, and a single 800.00 spoils the set. In 1298 a pick counts at the moment it is made with
// the right radio on, so after the radio the row goes to path 1 and back to path 2. In
// BoxKeepsItsStateWhenShownAgain the box is still ticked after goto 4: the second click clears it,
// and the third ticks it again for the second method line.
INSTANTIATE_TEST_SUITE_P(
    ExternalReferences, DimensionsAndReferences,
    testing::Values(
        Case{"RecordedWordInCapitals",
             1297,
             1,
             {"settext 379 533 XATTACJ", "key Enter"},
             {"method 1 3"},
             2},
        Case{"RightSpellingToo",
             1297,
             1,
             {"settext 379 533 xattach", "key Enter"},
             {"method 1 3"},
             2},
        Case{"RightSpellingInCapitals",
             1298,
             1,
             {"settext 379 533 XAttach", "key Space"},
             {"method 1 3"},
             2},
        Case{"OtherWord", 1299, 1, {"settext 379 533 xattack", "key Enter"}, {}, 1},
        // 1297 frame 5: x 254 321, y 254 351, scales 412 321 and 412 351, angle 580 320.
        Case{"AttachPresets", 1297, 5, {"press btn_ok"}, {}, 5},
        Case{"AttachValues",
             1297,
             5,
             {"settext 254 321 800", "settext 254 351 600", "settext 412 321 0.5",
              "settext 412 351 1.5", "settext 580 320 45", "press btn_ok"},
             {"method 5 1"},
             6},
        Case{"AttachValueWithDecimals",
             1297,
             5,
             {"settext 254 321 800.00", "settext 254 351 600", "settext 412 321 0.5",
              "settext 412 351 1.5", "settext 580 320 45", "press btn_ok"},
             {},
             5},
        Case{"BoxKeepsItsStateWhenShownAgain",
             1297,
             4,
             {"click 181 295", "goto 4", "click 181 295", "click 181 295"},
             {"method 4 1", "method 4 1"},
             5},
        // 1298 frame 4: radios 180 244 and 331 244.
        Case{"NoPathWithFullPathChecked", 1298, 4, {"pick path 2"}, {}, 4},
        Case{"RadioAfterThePickDoesNothing", 1298, 4, {"pick path 2", "click 331 244"}, {}, 4},
        Case{"PickAgainAfterTheRadio",
             1298,
             4,
             {"pick path 2", "click 331 244", "pick path 1", "pick path 2"},
             {"method 4 1"},
             5},
        Case{"RelativePathNever", 1298, 4, {"click 331 244", "pick path 1"}, {}, 4},
        Case{"BindPreset", 1303, 4, {"press btn_ok"}, {}, 4},
        Case{"Bind", 1303, 4, {"click 276 291", "press btn_ok"}, {"method 4 1"}, 5},
        Case{"DetachIgnoresKeys", 1302, 1, {"type xref", "key Enter"}, {}, 1}),
    playtest::EdgeCaseName);

// A command word such as Options ignores case, but a search text does not: "cup" and "cup.dwg" are
// accepted, "CUP" and "cup.DWG" are refused. Dates are compared as text too, so 2011-01-01 is
// refused although it is the same day as 2011-1-1, and both dates have to be filled in. In 1304
// the copy mode is judged when btn_ok is pressed, where the preset and item 1 are refused and item
// 0 counts. The second radio of 1310 needs no button and advances by itself.
INSTANTIATE_TEST_SUITE_P(
    OptionsAndDesignCentre, DimensionsAndReferences,
    testing::Values(
        Case{"OptionsTypedInCapitals",
             1304,
             1,
             {"settext 379 533 Options", "key Enter"},
             {"method 1 2"},
             2},
        Case{"OptionsFrameTakesNoClick", 1304, 1, {"click 400 300", "click 460 60"}, {}, 1},
        Case{"PresetCopyMode", 1304, 3, {"press btn_ok"}, {}, 3},
        Case{"EnabledIsNotDisabled", 1304, 3, {"pick copies 1", "press btn_ok"}, {}, 3},
        Case{"Disabled", 1304, 3, {"pick copies 0", "press btn_ok"}, {"method 3 1"}, 4},
        Case{
            "OtherItemOfTheContentPopup", 1306, 3, {"popup-choose 33841", "rclick 407 227"}, {}, 3},
        // 1308 frame 3: the name 408 224.
        Case{"SearchName", 1308, 3, {"settext 408 224 cup", "press btn_seck"}, {"method 3 1"}, 4},
        Case{"SearchFileName",
             1308,
             3,
             {"settext 408 224 cup.dwg", "press btn_seck"},
             {"method 3 1"},
             4},
        Case{"SearchNameInCapitals", 1308, 3, {"settext 408 224 CUP", "press btn_seck"}, {}, 3},
        Case{"SearchExtensionInCapitals",
             1308,
             3,
             {"settext 408 224 cup.DWG", "press btn_seck"},
             {},
             3},
        // 1310 frame 3: radios 132 217 and 132 237; frame 4: dates 283 257 and 458 257.
        Case{"FirstRadioDoesNothing", 1310, 3, {"click 132 217"}, {}, 3},
        Case{"SecondRadio", 1310, 3, {"click 132 237"}, {"method 3 1"}, 4},
        Case{"PresetDates", 1310, 4, {"press btn_seck"}, {}, 4},
        Case{"DatesWithLeadingZeros",
             1310,
             4,
             {"settext 283 257 2011-01-01", "settext 458 257 2011-07-20", "press btn_seck"},
             {},
             4},
        Case{"OneDateOnly", 1310, 4, {"settext 283 257 2011-1-1", "press btn_seck"}, {}, 4},
        Case{"Dates",
             1310,
             4,
             {"settext 283 257 2011-1-1", "settext 458 257 2011-7-20", "press btn_seck"},
             {"method 4 1"},
             5}),
    playtest::EdgeCaseName);

// The typing points are the middles of the rectangles given below: for frame 3 of 1312, (632 +
// 698) / 2 = 665 and (526 + 540) / 2 = 533. A line that moves needs its point worked out again, or
// the text goes to another place. In 1314 a click on the list confirms the new name, and before
// the name is typed the same click does nothing. The popup of frame 5 has one item that counts,
// recorded as "method 5 2". In 1311 two boxes out of three are not enough.
INSTANTIATE_TEST_SUITE_P(
    CoordinateSystems, DimensionsAndReferences,
    testing::Values(
        // 1312: frame 2's line (79,527)-(695,538), frame 3's (632,526)-(698,540), frame 6's
        // (264,527)-(698,537).
        Case{"OriginWithBlank", 1312, 3, {"settext 665 533 200, 200", "key Enter"}, {}, 3},
        Case{"OriginWithDecimals", 1312, 3, {"settext 665 533 200.0,200", "key Enter"}, {}, 3},
        Case{"Origin", 1312, 3, {"settext 665 533 200,200", "key Enter"}, {"method 3 1"}, 4},
        Case{"NewOptionInCapitals", 1312, 2, {"settext 387 532 N", "key Space"}, {"method 2 1"}, 3},
        Case{"Name", 1312, 6, {"settext 481 532 坐标系", "key Enter"}, {"method 6 1"}, 7},
        Case{"SecondMenuBar", 1312, 4, {"menu 06>17"}, {"method 4 1"}, 5},
        Case{"NoCommandBeforeTheIcon", 1313, 1, {"key Enter", "type ucs", "key Enter"}, {}, 1},
        Case{"MovedOrigin", 1313, 3, {"settext 501 533 300,300", "key Enter"}, {"method 3 1"}, 4},
        // 1314 frame 4: the name 274 254, the list 353 295; frame 5's popup 359 255.
        Case{"RenameNotYetTyped", 1314, 4, {"click 353 295"}, {}, 4},
        Case{
            "Renamed", 1314, 4, {"settext 274 254 常用坐标系", "click 353 295"}, {"method 4 1"}, 5},
        Case{"RenameFromPopupAgain", 1314, 5, {"popup-choose 32933", "rclick 359 255"}, {}, 5},
        Case{"CurrentFromPopup",
             1314,
             5,
             {"popup-choose 33814", "rclick 359 255"},
             {"method 5 2"},
             6},
        // 1311 frame 3: boxes 252 223, 252 250 and 252 336.
        Case{"TwoOfThreeBoxes", 1311, 3, {"click 252 223", "click 252 250", "press btn_ok"}, {}, 3},
        Case{"ThreeBoxes",
             1311,
             3,
             {"click 252 223", "click 252 250", "click 252 336", "press btn_ok"},
             {"method 3 1"},
             4}),
    playtest::EdgeCaseName);

// A placeholder has no action that counts, so the rows send keys and several kinds of click and
// expect silence. The second row starts on frame 2, the last one, to show that nothing leads on
// from there either.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, DimensionsAndReferences,
    testing::Values(
        Case{"KeysAndClicks",
             1316,
             1,
             {"key Enter", "key Space", "key Esc", "click 400 300", "rclick 400 300",
              "dblclick 400 300"},
             {},
             1},
        Case{"SecondFrameToo", 1320, 2, {"key Enter", "click 100 200", "dblclick 700 500"}, {}, 2}),
    playtest::EdgeCaseName);

// The dimension text editor writes with a light 20-pixel font of its own,
// white on black, while the command lines keep the question font.
TEST(DimensionTextEditor, HasItsOwnFontAndColours) {
    playtest::Player player;
    // Frame 7 is the one with the editor; the rows for 1272 above type the dimension text into it
    // and confirm with a click beside it.
    player.StartAt(1272, 7);
    // The text and background colours are read as members of CEditEx, so the control has to be of
    // that class; the cast gives null for any other, and the next check then stops the test before
    // the pointer is used.
    auto* editor = dynamic_cast<CEditEx*>(player.Question()->Control(7, "editor"));
    ASSERT_NE(editor, nullptr);
    CFont* font = editor->GetFont();
    ASSERT_NE(font, nullptr);
    // Compares the font objects, not their looks: a change to the shared question font must not
    // reach the editor.
    EXPECT_NE(font, g_pQuestionFont);
    // The sign matters. In a LOGFONT a positive height is that of the whole character cell, while
    // a negative one measures the characters without the internal leading, so -20 would give
    // larger letters.
    EXPECT_EQ(font->LogFont().lfHeight, 20);
    EXPECT_EQ(font->LogFont().lfWeight, FW_LIGHT);
    EXPECT_EQ(editor->m_crText, RGB(255, 255, 255));
    EXPECT_EQ(editor->m_crBk, RGB(0, 0, 0));
    // The counterpart to the check above: the command line one frame earlier uses the shared font
    // object itself. Its control can be reached although frame 7 is the one shown.
    EXPECT_EQ(player.Question()->Control(6, "cmd")->GetFont(), g_pQuestionFont);
}

// The menu handlers find the bar of the frame shown, and none on a frame without one.
TEST(TwoMenuBars, EachFrameAnswersWithItsOwn) {
    playtest::Player player;
    // Starts on a frame without a bar, so the first step of the loop has to bring up the bar of
    // frame 1 and cannot find it already in place.
    player.StartAt(1312, 6);
    questions::TableQuestion& q = *player.Question();
    // Going through the frames in order passes each kind of change: from a bar to none (1 to 2),
    // from none to a bar (3 to 4) and back to none (4 to 5). A bar remembered from an earlier
    // frame would show up at frame 2 or 5.
    for (int frame = 1; frame <= 6; ++frame) {
        q.GotoFrame(frame);
        // Frames 1 and 4 have a bar; the others in this range must answer with null.
        const bool own = frame == 1 || frame == 4;
        // GetCadMenu is static and gets no question or frame, so it has to work out for itself
        // which frame is shown.
        EXPECT_EQ(questions::TableQuestion::GetCadMenu(), own ? q.MenuBar(frame) : nullptr)
            << frame;
    }
    // Without this the loop would also pass if both frames shared a single bar, and a choice in
    // one would then act on the other.
    EXPECT_NE(q.MenuBar(1), q.MenuBar(4));
}

// Loading a placeholder reports the frame number before its first frame once;
// it shows frame 1, started.
class Placeholder : public testing::TestWithParam<int> {};

// The question is loaded through the "question" input instead of StartAt, so that the lines
// printed during loading are in the result and can be counted. The "state" input follows in the
// same run and describes what is shown afterwards.
TEST_P(Placeholder, ReportsOnceAndShowsItsFirstFrame) {
    playtest::Player player;
    const auto printed = player.Run({plat::Format("question %d", GetParam()), "state"});
    // Counts instead of searching, because a second report would be as wrong as none. The whole
    // line has to match, including its punctuation.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), "msgbox 帧参数越界!"), 1)
        << playtest::Joined(printed);
    EXPECT_EQ(player.CurrentFrame(), 1);
    // The state is compared as one complete line: frame 1 of 2, status -1 and nothing after
    // "done=". A new field in that output would therefore need a change here.
    EXPECT_NE(std::find(printed.begin(), printed.end(), "state frame=1 frames=2 status=-1 done="),
              printed.end())
        << playtest::Joined(printed);
}

// The five placeholders are listed one by one; a question that gets real content has to leave this
// list, since its loading and state would no longer match.
INSTANTIATE_TEST_SUITE_P(Questions, Placeholder, testing::Values(1316, 1317, 1318, 1319, 1320),
                         [](const testing::TestParamInfo<int>& info) {
                             // Gives test names such as CTM1316, so a failure shows the question
                             // number instead of the position in the list.
                             return "CTM" + std::to_string(info.param);
                         });

}  // namespace
