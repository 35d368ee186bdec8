// The edge cases of questions 1004 to 1040, played through the learner's input
// routes: what each frame refuses, and the exact forms it accepts.

#include <gtest/gtest.h>

#include <algorithm>

#include "coverage.h"
#include "edge_cases.h"
#include "engine/frame.h"
#include "menus.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "play.h"
#include "simkit/cad_menu.h"
#include "simkit/tbcadcheck.h"

namespace {

// Plays scripted input into single frames of questions and checks the lines it prints and the
// frame it ends on. The tables feed one parameterised test, which hands each row to the shared
// checker in playtest. The plain tests drive a Player themselves, because they also look at
// windows and flags that a table row has no field for: an open menu, a fly-out, the list of
// blinking buttons. The last suite needs no player; it looks up the menu resources to confirm that
// the command numbers used with "popup-choose" are offered under the expected text.
const playtest::Covers kCovered{playtest::Suite::EdgeCases, {{1004, 1040}}};

using Case = playtest::EdgeCase;

// The tables below share this fixture, so they all run the same test body and differ only by their
// prefix, as in Toolbars/BlockA. GoogleTest requires the names made by the generator to be unique
// within a table and to hold only letters, digits and underscores, so a new row needs a fresh name
// of that kind.
class BlockA : public testing::TestWithParam<Case> {};

// A row reads: name, question, starting frame, actions, expected lines, frame at the end.
// CtrlCOnFrameSix presses Ctrl+C on frame 6 of 1008 and expects "method 6 1" and frame 7, while
// the same key on frame 5 expects no line and frame 5 again. The first number after "method" is
// the frame that was answered. Rows with "-popup" are those where no menu is to open; their
// closing "popup-choose 0" replaces the choice set at the start.
TEST_P(BlockA, OnlyTheExactActionsCount) {
    playtest::CheckEdgeCase(GetParam());
}

// Centres used below: picture buttons are pressed 10 pixels right and 8 below
// their top-left corner; every other point is given by the rectangles of the tables.
INSTANTIATE_TEST_SUITE_P(
    Toolbars, BlockA,
    testing::Values(
        Case{"OutsideTheToolbarsNoMenu",
             1004,
             1,
             {"popup-choose 33741", "rclick 400 300", "popup-choose 0"},
             {"-popup"},
             1},
        Case{"StandardOnFrameOne",
             1004,
             1,
             {"popup-choose 33742", "rclick 400 80"},
             {"popup 280"},
             1},
        Case{"ViewOnFrameTwo", 1004, 2, {"popup-choose 33741", "rclick 15 300"}, {"popup 280"}, 2},
        Case{"ViewAtTheRightAreasCorner",
             1004,
             1,
             {"popup-choose 33741", "rclick 792 476"},
             {"method 1 1"},
             2},
        Case{"StandardOffOnFrameTwo",
             1004,
             2,
             {"popup-choose 33742", "rclick 6 50"},
             {"method 2 1"},
             3},
        Case{"DimensionToolbarSkipsTheDialog",
             1005,
             1,
             {"popup-choose 33743", "rclick 20 300"},
             {"method 1 3"},
             4},
        Case{"CustomizeIsNotTheAnswerOf1005",
             1005,
             1,
             {"popup-choose 32926", "rclick 20 300"},
             {"popup 280"},
             1},
        Case{"CustomizeOpensTheDialog",
             1006,
             1,
             {"popup-choose 32926", "rclick 3 484"},
             {"method 1 3"},
             2},
        Case{"PresetBoxClearedIsTheAnswer", 1006, 4, {"click 404 323"}, {"method 4 1"}, 5},
        Case{"CtrlCOnFrameFive", 1008, 5, {"key C ctrl"}, {}, 5},
        Case{"CWithoutCtrlOnFrameSix", 1008, 6, {"key C"}, {}, 6},
        Case{"CtrlCOnFrameSix", 1008, 6, {"key C ctrl"}, {"method 6 1"}, 7},
        Case{"PresetNameRefused", 1009, 3, {"click 364 338"}, {}, 3},
        Case{"NameWithATrailingSpaceRefused",
             1009,
             3,
             {"settext 401 271 测试", "key Space", "click 364 338"},
             {},
             3},
        Case{"NameAccepted", 1009, 3, {"settext 401 271 测试", "click 364 338"}, {"method 3 1"}, 4},
        Case{"DragFromOutsideDoesNotStart",
             1009,
             6,
             {"down 300 300", "move 187 88", "up 187 88"},
             {},
             6},
        Case{"DropOutsideThenDragAgain",
             1009,
             6,
             {"down 435 191", "move 300 300", "up 300 300", "down 405 181", "move 201 106",
              "up 201 106"},
             {"method 6 1"},
             7},
        Case{
            "SecondDragDropOutside", 1009, 8, {"down 434 259", "move 172 88", "up 172 88"}, {}, 8}),
    playtest::EdgeCaseName);

// Several rows pin a border from both sides: x = 3 hits the strip of 1013 and x = 2 misses it. In
// 1014 the point (288,560) answers frame 1 and also frame 2, so one click must give "method 1 1"
// and stop on frame 2, and only a second click gives "method 2 1" and frame 3. In 1011 a drag
// released outside the drop area still moves on to frame 2, but without a method line, unlike the
// missed drops of 1009, which stay on their frame.
INSTANTIATE_TEST_SUITE_P(
    ScreenActions, BlockA,
    testing::Values(Case{"F2OnTheLastFrame", 1010, 2, {"key F2"}, {}, 2},
                    Case{"CascadeItemAloneRecordsNothing", 1010, 1, {"menu 03>15"}, {}, 1},
                    Case{"CascadeAnswer", 1010, 1, {"menu 03>15>03"}, {"method 1 1"}, 2},
                    Case{"PressOutsideTheBandStartsNoDrag",
                         1011,
                         1,
                         {"down 400 300", "move 400 520", "up 400 520"},
                         {},
                         1},
                    Case{"ReleaseOutsideTheDropAdvancesUnrecorded",
                         1011,
                         1,
                         {"down 400 490", "move 400 300", "up 400 300"},
                         {},
                         2},
                    Case{"BandDraggedToTheCornerOfTheDrop",
                         1011,
                         1,
                         {"down 0 482", "move 798 569", "up 798 569"},
                         {"method 1 1"},
                         2},
                    Case{"ThreeWithoutCtrl", 1012, 1, {"key 3"}, {}, 1},
                    Case{"CtrlThree", 1012, 1, {"key 3 ctrl"}, {"method 1 2"}, 2},
                    Case{"StripLeftEdge", 1013, 1, {"click 3 548"}, {"method 1 1"}, 2},
                    Case{"StripOneLeftOfIt", 1013, 1, {"click 2 560"}, {}, 1},
                    Case{"OverlapTakesFrameOneOnly", 1014, 1, {"click 288 560"}, {"method 1 1"}, 2},
                    Case{"OverlapClickedAgainOnFrameTwo",
                         1014,
                         1,
                         {"click 288 560", "click 288 560"},
                         {"method 1 1", "method 2 1"},
                         3}),
    playtest::EdgeCaseName);

// A refused click must leave the earlier choices in place. In CorrectedAfterARefusal lists A, B
// and C are set, the click at (245,420) is refused because D is not, and then setting D to 1 is
// enough for the same click to give "method 2 1". In 1016 the first radio click changes the
// selection without recording anything, and the second one at (301,292) is the answer.
INSTANTIATE_TEST_SUITE_P(
    Units, BlockA,
    testing::Values(
        Case{"PresetListsRefused", 1015, 2, {"click 245 420"}, {}, 2},
        Case{"ThreeOfFourRefused",
             1015,
             2,
             {"setsel A 2", "setsel B 3", "setsel C 3", "click 245 420"},
             {},
             2},
        Case{"CorrectedAfterARefusal",
             1015,
             2,
             {"setsel A 2", "setsel B 3", "setsel C 3", "click 245 420", "setsel D 1",
              "click 245 420"},
             {"method 2 1"},
             3},
        Case{"MillimetresStillSelected", 1016, 2, {"click 395 420"}, {}, 2},
        Case{"TheCheckBoxChangesNothing",
             1016,
             2,
             {"click 420 268", "setsel D 6", "click 395 420"},
             {"method 2 1"},
             3},
        Case{"OtherRadioRecordsNothing", 1016, 3, {"click 301 247"}, {}, 3},
        Case{"R2ThenR4", 1016, 3, {"click 301 247", "click 301 292"}, {"method 3 1"}, 4}),
    playtest::EdgeCaseName);

// Field texts must match exactly, not by value: " 600", "600.0" and "0600" are refused where "600"
// counts. The double blank in the first of these is deliberate: one separates the arguments, the
// other belongs to the text. BoxShownAgainStaysClear gives two method lines for three clicks: the
// first clears the box and answers, "goto 2" returns to a box that is still clear, the next click
// only ticks it, and the last clears it and answers again. In 1025 ticking the boxes does not
// answer by itself; the colour has to be chosen again afterwards.
INSTANTIATE_TEST_SUITE_P(
    Options, BlockA,
    testing::Values(
        Case{"RightClickOutsideTheDrawingArea",
             1017,
             1,
             {"popup-choose 33758", "rclick 400 480", "popup-choose 0"},
             {"-popup"},
             1},
        Case{"RightClickOnFrameTwo",
             1017,
             2,
             {"popup-choose 33758", "rclick 400 300", "popup-choose 0"},
             {"-popup"},
             2},
        Case{"AnotherCommandOfTheDrawingMenu",
             1017,
             1,
             {"popup-choose 33757", "rclick 400 300"},
             {"popup 281"},
             1},
        Case{"OkWithAStillTicked", 1017, 2, {"click 124 292", "click 401 510"}, {}, 2},
        Case{"ClearATickBThenOk",
             1017,
             2,
             {"click 124 148", "click 124 292", "click 401 510"},
             {"method 2 1"},
             3},
        Case{"OtherElementThenTheAnswer",
             1018,
             3,
             {"pick elements 1", "pick elements 2"},
             {"method 3 1"},
             4},
        Case{"ChooseColourEntry", 1018, 4, {"pick colours 8"}, {}, 4},
        Case{"SecondElementList", 1018, 5, {"pick elements 5"}, {"method 5 1"}, 6},
        Case{"OnePixelRightOfTheName", 1019, 3, {"click 335 256"}, {}, 3},
        Case{"RightEdgeOfTheName", 1019, 3, {"click 334 256"}, {"method 3 1"}, 4},
        Case{"BoxShownAgainStaysClear",
             1020,
             2,
             {"click 124 328", "goto 2", "click 124 328", "click 124 328"},
             {"method 2 1", "method 2 1"},
             3},
        Case{"SliderReleasedWhereItStarts", 1021, 2, {"slide 279 438 1"}, {}, 2},
        Case{"SliderReleasedAtThree", 1021, 2, {"slide 279 438 3"}, {}, 2},
        Case{"SliderReleasedAtFour", 1021, 2, {"slide 279 438 4"}, {}, 2},
        Case{"SliderReleasedAtTwo", 1021, 2, {"slide 279 438 2"}, {"method 2 1"}, 3},
        Case{"LeadingSpaceInAField",
             1022,
             2,
             {"settext 466 151  600", "settext 466 205 5", "settext 466 232 8", "click 401 510"},
             {},
             2},
        Case{"DecimalPartInAField",
             1022,
             2,
             {"settext 466 151 600.0", "settext 466 205 5", "settext 466 232 8", "click 401 510"},
             {},
             2},
        Case{"LeadingZeroInAField",
             1022,
             2,
             {"settext 466 151 0600", "settext 466 205 5", "settext 466 232 8", "click 401 510"},
             {},
             2},
        Case{"ExactFields",
             1022,
             2,
             {"settext 466 151 600", "settext 466 205 5", "settext 466 232 8", "click 401 510"},
             {"method 2 1"},
             3},
        Case{"FifteenButOneBoxTicked",
             1023,
             3,
             {"settext 178 300 15", "click 124 446", "click 401 510"},
             {},
             3},
        Case{"FifteenWithATrailingSpace",
             1023,
             3,
             {"settext 178 300 15", "key Space", "click 124 345", "click 124 446", "click 401 510"},
             {},
             3},
        Case{"ListAloneDoesNotAdvance", 1024, 3, {"pick list 1"}, {}, 3},
        Case{"FieldListAndBox",
             1024,
             3,
             {"settext 445 154 6", "pick list 1", "click 448 286", "click 401 510"},
             {"method 3 1"},
             4},
        Case{"ColourBeforeTheBoxes", 1025, 3, {"pick colours 0"}, {}, 3},
        Case{"ColourTestedAgainAtTheNextChoice",
             1025,
             3,
             {"pick colours 0", "click 124 148", "click 124 184", "pick colours 2",
              "pick colours 0"},
             {"method 3 1"},
             4},
        Case{"SketchSliderAtFour", 1025, 4, {"slide 277 331 4"}, {}, 4},
        Case{"SketchSliderAtThree", 1025, 4, {"slide 277 331 3"}, {"method 4 1"}, 5},
        Case{"GreenIsIndexThreeAfterColour160",
             1026,
             3,
             {"click 124 261", "click 124 296", "pick colours 2", "pick colours 3"},
             {"method 3 1"},
             4},
        Case{"RedIsNotTheSecondListsAnswer",
             1026,
             4,
             {"pick colours 0", "pick colours 1"},
             {"method 4 1"},
             5}),
    playtest::EdgeCaseName);

// The toolbar button lies at (560,114) and its fly-out buttons from (562,133), 18 pixels apart.
INSTANTIATE_TEST_SUITE_P(
    CheckStrip, BlockA,
    testing::Values(
        Case{"FourthFlyButtonIn1028", 1028, 1, {"click 572 122", "click 573 195"}, {}, 1},
        Case{
            "ThirdFlyButtonIn1028", 1028, 1, {"click 572 122", "click 573 177"}, {"method 1 1"}, 2},
        Case{"ItsPlaceWhileTheFlyOutIsClosed", 1028, 1, {"click 573 177"}, {}, 1},
        Case{"ThirdFlyButtonIn1029", 1029, 1, {"click 572 122", "click 573 177"}, {}, 1},
        Case{"FourthFlyButtonIn1029",
             1029,
             1,
             {"click 572 122", "click 573 195"},
             {"method 1 1"},
             2}),
    playtest::EdgeCaseName);

INSTANTIATE_TEST_SUITE_P(
    NewOpenSave, BlockA,
    testing::Values(
        Case{"NewInCapitalsWithEnter",
             1030,
             1,
             {"settext 380 537 NEW", "key Enter"},
             {"method 1 3"},
             2},
        Case{"NewInMixedCaseWithSpace",
             1030,
             1,
             {"settext 380 537 New", "key Space"},
             {"method 1 3"},
             2},
        Case{"NewAfterASpace", 1030, 1, {"settext 380 537  new", "key Enter"}, {}, 1},
        Case{"FirstLetterOnly", 1030, 1, {"settext 380 537 n", "key Enter"}, {}, 1},
        Case{"NWithoutCtrl", 1030, 1, {"key N"}, {}, 1},
        Case{"CtrlNWhateverTheLineHolds",
             1030,
             1,
             {"settext 380 537 xyz", "key N ctrl"},
             {"method 1 4"},
             2},
        Case{"CtrlNOnFrameTwo", 1030, 2, {"key N ctrl"}, {}, 2},
        Case{"NewToolbarCorner", 1030, 1, {"click 38 71"}, {"method 1 2"}, 2},
        Case{"TemplateMenuClosedWithoutAChoice",
             1033,
             2,
             {"popup-choose 0", "click 690 440"},
             {"popup 282"},
             2},
        Case{"MetricTemplate", 1033, 2, {"popup-choose 33763", "click 690 440"}, {"popup 282"}, 2},
        Case{"TemplateMenuNotOnTheRightButton",
             1033,
             2,
             {"popup-choose 33762", "rclick 690 440", "popup-choose 0"},
             {"-popup"},
             2},
        Case{"AnotherRadioFirst", 1034, 5, {"click 404 252", "click 404 227"}, {"method 5 1"}, 6},
        Case{"SizesSwapped",
             1034,
             7,
             {"settext 443 256 400", "settext 443 322 200", "click 526 433"},
             {},
             7},
        Case{"Sizes",
             1034,
             7,
             {"settext 443 256 200", "settext 443 322 400", "click 526 433"},
             {"method 7 1"},
             8},
        Case{"FirstRadioClickedAgain", 1035, 3, {"click 404 204"}, {}, 3},
        Case{"AngleAnswer", 1035, 8, {"click 399 237", "click 399 286"}, {"method 8 1"}, 9},
        Case{"OpenInCapitalsWithSpace",
             1036,
             1,
             {"settext 380 537 OPEN", "key Space"},
             {"method 1 3"},
             2},
        Case{"OpenCutToItsFirstLetter", 1036, 1, {"settext 380 537 o", "key Enter"}, {}, 1},
        Case{"OWithoutCtrl", 1036, 1, {"key O"}, {}, 1},
        Case{"CtrlOOnFrameTwo", 1036, 2, {"key O ctrl"}, {}, 2},
        Case{"OpenToolbarCorner", 1036, 1, {"click 58 69"}, {"method 1 2"}, 2},
        Case{"OnePixelRightOfTheOpenButton", 1036, 1, {"click 59 69"}, {}, 1},
        Case{"PartialOpenIsNotReadOnly",
             1037,
             5,
             {"popup-choose 33769", "click 689 440"},
             {"popup 283"},
             5},
        Case{"OpenMenuNotOnTheRightButton",
             1037,
             5,
             {"popup-choose 33768", "rclick 689 440", "popup-choose 0"},
             {"-popup"},
             5},
        Case{"ReadOnlyIsNotPartialOpen",
             1038,
             4,
             {"popup-choose 33768", "click 689 440"},
             {"popup 283"},
             4},
        Case{"AllWithTheBoxClear", 1038, 5, {"click 382 396"}, {}, 5},
        Case{"AllAfterTickingTheBox",
             1038,
             5,
             {"click 382 396", "click 120 456", "click 382 396"},
             {"method 5 1"},
             6},
        Case{"SaveAsItem", 1039, 1, {"menu 01>06"}, {"method 1 2"}, 2},
        Case{"SaveItem", 1040, 1, {"menu 01>05"}, {"method 1 1"}, 2},
        Case{"PresetFileName", 1040, 3, {"click 624 439"}, {}, 3},
        Case{"ExtensionInCapitals",
             1040,
             3,
             {"settext 438 442 操作图形.DWT", "click 624 439"},
             {},
             3},
        Case{"FileNameWithATrailingSpace",
             1040,
             3,
             {"settext 438 442 操作图形.dwt", "key Space", "click 624 439"},
             {},
             3},
        Case{"FileName",
             1040,
             3,
             {"settext 438 442 操作图形.dwt", "click 624 439"},
             {"method 3 1"},
             4}),
    playtest::EdgeCaseName);

// Opens the first menu by a click on its title, then presses on the drawing, and checks that this
// press does nothing except close the menu.
TEST(BlockAMenus, APressBesideTheOpenToolbarPictureClosesItsMenusAndRecordsNothing) {
    playtest::Player player;
    // The empty script plays no action, so the test starts on frame 1 of 1030 with nothing opened
    // yet.
    playtest::Play(player, 1030, 1, {});
    CMenu_CADMain* bar = player.Question()->MenuBar(1);
    // An assertion and not an expectation, because the bar is dereferenced on the next line.
    ASSERT_NE(bar, nullptr);
    CRect title = bar->m_pBarBtn[0]->GetWindowRect();
    // The title's rectangle comes in screen coordinates, while the click is given relative to the
    // frame window. Without the conversion the press would miss the title whenever the frame is
    // not at the screen's origin.
    player.Question()->FrameWnd(1)->ScreenToClient(&title);
    // The centre is taken from the live window and not written as a number, so the test still hits
    // the title if the bar's layout changes.
    player.Run({plat::Format("click %d %d", title.CenterPoint().x, title.CenterPoint().y)});
    // The menu has to be open at this point; otherwise the checks for a closed menu below would
    // pass without showing anything.
    ASSERT_TRUE(bar->MenuWindow("01")->IsWindowVisible());
    auto printed = player.Run({"click 400 300"});
    // The press must be used up by the closing of the menu: no method line may come from it.
    EXPECT_TRUE(printed.empty());
    // The mode flag and the window are checked apart, since a hidden menu with the flag still set
    // would leave the bar believing that it is open.
    EXPECT_FALSE(bar->m_bMenuMode);
    EXPECT_FALSE(bar->MenuWindow("01")->IsWindowVisible());
    EXPECT_EQ(player.CurrentFrame(), 1);
}

// Closes the fly-out by a press elsewhere and then answers through it, which shows that the
// closing leaves the strip able to open again.
TEST(BlockACheckStrip, APressOnTheFrameClosesTheFlyOutAndItOpensAgain) {
    playtest::Player player;
    playtest::Play(player, 1028, 1, {"click 572 122"});
    // The accessor is a function pointer that may be null, so it is tested before the call. A
    // missing accessor and a missing strip both end as a null pointer, which the assertion below
    // catches.
    CTbCadCheck* strip = g_pfnGetTbCadCheck ? g_pfnGetTbCadCheck() : nullptr;
    ASSERT_NE(strip, nullptr);
    // Guards the checks that follow: a fly-out that never opened would also count as closed.
    ASSERT_TRUE(strip->m_pFlyout->IsWindowVisible());
    // The point (300,300) lies away from the toolbar button and the fly-out.
    EXPECT_TRUE(player.Run({"click 300 300"}).empty());
    EXPECT_FALSE(strip->m_bOpen);
    EXPECT_FALSE(strip->m_pFlyout->IsWindowVisible());
    // The first click opens the fly-out again and the second takes its third button: the top of
    // that one is at 133 + 2 x 18 = 151 + 18 = 169, and y = 177 lies 8 below it.
    auto printed = player.Run({"click 572 122", "click 573 177"});
    // Looks for the line among those printed and does not compare the whole list, so other output
    // of the two clicks does not fail the test.
    EXPECT_NE(std::find(printed.begin(), printed.end(), "method 1 1"), printed.end());
    // Taking a button must close the fly-out as well, not just a press outside it.
    EXPECT_FALSE(strip->m_pFlyout->IsWindowVisible());
}

// The answer button sits in a closed fly-out, so the toolbar button that opens it has to be
// highlighted too.
TEST(BlockACheckStrip, TheAnswerButtonAndTheToolbarButtonBlinkWithTheHint) {
    playtest::Player player;
    playtest::Play(player, 1029, 1, {});
    CTbCadCheck* strip = g_pfnGetTbCadCheck ? g_pfnGetTbCadCheck() : nullptr;
    ASSERT_NE(strip, nullptr);
    const auto& blinking = player.Question()->FrameWnd(1)->m_arrHighlight;
    // Index 3 is the fourth fly-out button, the one that answers 1029 in the table above.
    // Comparing vectors fixes the order and the number of entries too, so an extra blinking button
    // or a swapped pair fails.
    EXPECT_EQ(blinking, (std::vector<CButtonST*>{strip->m_pFlyBtn[3], strip->m_pBarBtn}));
}

// The commands the questions answer, with the texts and check marks their menus show them with.
struct MenuRow {
    // The resource number, the same one that the tables expect in a line such as "popup 280".
    UINT menu;
    // The same number that "popup-choose" takes in the tables.
    UINT command;
    // The full text of the entry, including the & that marks the access key and any trailing dots.
    const char* text;
    bool checked;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of MenuRow.
// A failing row then shows as 280:33741 and not as a dump of bytes.
void PrintTo(const MenuRow& r, std::ostream* os) { *os << r.menu << ":" << r.command; }

// A fixture of its own, since its parameter is a MenuRow and BlockA takes a Case.
class BlockAMenuResources : public testing::TestWithParam<MenuRow> {};

// Finds the menu by number, searches the entries of its first popup for the command, and then
// compares text and check mark.
TEST_P(BlockAMenuResources, TheAnswerIsOfferedUnderItsText) {
    const MenuRow& r = GetParam();
    // Has to come before the lookup. It is repeated for each row because a row may be run alone or
    // in another order, and so must not depend on an earlier one.
    res::RegisterMenus();
    const auto* items = plat::FindMenuResource(r.menu);
    ASSERT_NE(items, nullptr);
    // Calling front() on an empty vector is undefined, so an empty menu has to end the test here.
    ASSERT_FALSE(items->empty());
    // Only the first top-level item is searched; a command placed under a second one would count
    // as absent.
    const std::vector<plat::MenuEntry>& popup = items->front().items;
    auto it = std::find_if(popup.begin(), popup.end(), [&](const plat::MenuEntry& e) { return e.id == r.command; });
    // Must stop the test on failure, because the iterator is dereferenced below and end() may not
    // be.
    ASSERT_NE(it, popup.end());
    EXPECT_EQ(it->text, r.text);
    // Masks out the one bit and turns it into a bool, so other flags on the entry do not affect
    // the comparison.
    EXPECT_EQ((it->flags & MF_CHECKED) != 0, r.checked);
    // The search above stops at the first match; the count catches a second entry with the same
    // command.
    EXPECT_EQ(std::count_if(popup.begin(), popup.end(), [&](const plat::MenuEntry& e) { return e.id == r.command; }), 1);
}

// No name generator is given, so GoogleTest numbers these tests from 0 and the printed
// menu:command pair identifies a failing row. Only 33742 is expected with a check mark. A command
// added to the tables above as an answer needs a row here as well if its text is to be checked.
INSTANTIATE_TEST_SUITE_P(Answers, BlockAMenuResources,
                         testing::Values(MenuRow{280, 33741, "视图", false}, MenuRow{280, 33742, "标准", true},
                                         MenuRow{280, 33743, "标注", false}, MenuRow{280, 32926, "自定义(&C)", false},
                                         MenuRow{281, 33758, "选项(&O)...", false},
                                         MenuRow{282, 33762, "无样板打开 - 英制(&I)", false},
                                         MenuRow{282, 33763, "无样板打开 - 公制(&M)", false},
                                         MenuRow{283, 33768, "以只读方式打开(&R)", false},
                                         MenuRow{283, 33769, "局部打开(&P)", false}));

}  // namespace
