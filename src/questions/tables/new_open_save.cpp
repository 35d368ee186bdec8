// New drawings, opening and saving: CTM1030 to CTM1040.

#include <string>

#include "shorthand.h"

namespace questions {
using namespace shorthand;
namespace {



// The menus of ways to open: a new drawing's template, an existing drawing.
constexpr UINT kOpenTemplateMenu = 282;
// CTM1037 and CTM1038 both drop this menu and differ in the command they wait for, 33768 against
// 33769, so a new menu id has to suit both.
constexpr UINT kOpenDrawingMenu = 283;


// Frame 1 of the new-drawing questions: 01>01, the toolbar button, "new" or Ctrl+N.
FrameRow NewDrawingFrame1(Hot toolbarButton) {
    // The caller passes the button's rectangle because it shifts by a pixel or two from question
    // to question: CTM1030 gives {11, 48, 38, 71}, CTM1031 {11, 47, 37, 71}. "01>01" stands both
    // in the menu bar and in MenuPick, and the two must stay the same.
    return {.frame = 1,
            .setup = {MenuBar{22, 27, {"01"}, {"bar 01", "01>01"}}, CommandLine{kCommandLine}},
            .accept = {{1, MenuPick{"01>01"}},
                       {2, Click{Mouse::Left, {toolbarButton}}},
                       {3, Typed{"new"}},
                       {4, Key{'N', true}}}};
}

// Frame 1 of the open questions: 01>02, the toolbar button, "open" or Ctrl+O.
FrameRow OpenFrame1(Hot toolbarButton) {
    // Same plan as NewDrawingFrame1 with another item, word and letter. The command line in the
    // setup is what the typed answer needs.
    return {.frame = 1,
            .setup = {MenuBar{22, 27, {"01"}, {"bar 01", "01>02"}}, CommandLine{kCommandLine}},
            .accept = {{1, MenuPick{"01>02"}},
                       {2, Click{Mouse::Left, {toolbarButton}}},
                       {3, Typed{"open"}},
                       {4, Key{'O', true}}}};
}

// Frame 1 of the save questions: 01>05 or 01>06, the toolbar button, "save" or Ctrl+S.
FrameRow SaveFrame1(Hot toolbarButton) {
    // Two menu items count as separate methods here, so the later numbers move up by one: the
    // button is method 3, not 2 as in the open questions, and Ctrl+S is 5.
    return {.frame = 1,
            .setup = {MenuBar{22, 27, {"01"}, {"bar 01", "01>05", "01>06"}}, CommandLine{kCommandLine}},
            .accept = {{1, MenuPick{"01>05"}},
                       {2, MenuPick{"01>06"}},
                       {3, Click{Mouse::Left, {toolbarButton}}},
                       {4, Typed{"save"}},
                       {5, Key{'S', true}}}};
}

// Order matters: the rectangles run from top to bottom, and a radio button's number is its place
// in the list. The third, with its top at 246, is r3. OnlyRadio is told 5 as the count, so adding
// or removing a rectangle means changing that number in the questions too.
const std::vector<CRect> kUnitsPage{
    {397, 199, 411, 210}, {397, 221, 411, 234}, {397, 246, 411, 259}, {397, 270, 411, 282}, {397, 294, 411, 308}};
// Kept apart from kUnitsPage because these buttons sit five pixels further left and at other
// heights. CTM1035 shows this page twice, on frames 5 and 8.
const std::vector<CRect> kAnglePage{
    {392, 208, 406, 220}, {392, 231, 406, 244}, {392, 254, 406, 269}, {392, 280, 406, 292}, {392, 305, 406, 316}};

}  // namespace

// The empty braces after Press are the place where other rows list the widget states they require;
// here the press alone is enough. GoTo(3) names the number after the last row.
TESSALY_QUESTION(1030){
    .frames = {
        NewDrawingFrame1({11, 48, 38, 71}),
        {.frame = 2, .setup = {Button{"btn_ok", 448, 407}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(3)}}},
    }};

// Frames 2 and 3 have no widgets of their own, just an area to click, and they name no target
// frame. The button row does name one, so inserting a row means renumbering both .frame and GoTo.
TESSALY_QUESTION(1031){
    .frames = {
        NewDrawingFrame1({11, 47, 37, 71}),
        {.frame = 2, .accept = {{1, Click{Mouse::Left, {{283, 170, 327, 208}}}}}},
        {.frame = 3, .accept = {{1, Click{Mouse::Left, {{196, 272, 418, 288}}}}}},
        {.frame = 4, .setup = {Button{"btn_ok", 448, 407}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(5)}}},
    }};

// The row to pick on frame 2 is a strip 264 pixels wide and 18 high, so a click on a neighbouring
// row falls outside it.
TESSALY_QUESTION(1032){
    .frames = {
        NewDrawingFrame1({11, 48, 37, 70}),
        {.frame = 2, .accept = {{1, Click{Mouse::Left, {{208, 298, 472, 316}}}}}},
        {.frame = 3, .setup = {Button{"btn_open", 614, 431}}, .accept = {{1, Press{"btn_open"}, {}, GoTo(4)}}},
    }};

// The menu of ways to open a template drops from a left press.
TESSALY_QUESTION(1033){
    .frames = {
        NewDrawingFrame1({11, 46, 38, 71}),
        {.frame = 2,
         .accept = {{1, Popup{Mouse::Left, {{679, 430, 700, 451}}, kOpenTemplateMenu, 33762}}}},  // "无样板打开 - 英制(&I)"
    }};

// Frame 5 starts with r1 on and answers as soon as r2 is the one button on among the five; moving
// on is a separate press on frame 6. Frame 7 works the other way: nothing is judged while typing,
// and btn_finish is accepted when A reads 200 and B reads 400 together.
TESSALY_QUESTION(1034){
    .frames = {
        NewDrawingFrame1({11, 47, 36, 73}),
        {.frame = 2, .accept = {{1, Click{Mouse::Left, {{329, 168, 376, 207}}}}}},
        {.frame = 3, .accept = {{1, Click{Mouse::Left, {{199, 248, 447, 263}}}}}},
        {.frame = 4, .setup = {Button{"btn_ok", 448, 407}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(5)}}},
        {.frame = 5, .setup = Radios(kUnitsPage, 1), .accept = {{1, Changed{"r2"}, OnlyRadio(2, 5)}}},
        {.frame = 6, .setup = {Button{"btn_next", 516, 425}}, .accept = {{1, Press{"btn_next"}, {}, GoTo(7)}}},
        {.frame = 7,
         .setup = {Field{"A", {407, 248, 480, 265}}, Field{"B", {407, 314, 480, 331}},
                   Button{"btn_finish", 516, 425, kNoClip}},
         .accept = {{1, Press{"btn_finish"}, {{"A", Texts{"200"}}, {"B", Texts{"400"}}}}}},
    }};

// Choices answer on the change itself, and btn_next follows on a row of its own, hence the eleven
// rows. The radio answers are r5, r3 and r4, with r1 on each time the page appears. On frame 6 the
// list index counts from 0, so going from 0 to 1 means picking "0.0g".
TESSALY_QUESTION(1035){
    .frames = {
        NewDrawingFrame1({13, 47, 36, 72}),
        {.frame = 2, .setup = {Button{"btn_ok", 448, 407}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(3)}}},
        {.frame = 3, .setup = Radios(kUnitsPage, 1), .accept = {{1, Changed{"r5"}, OnlyRadio(5, 5)}}},
        {.frame = 4, .setup = {Button{"btn_next", 516, 425}}, .accept = {{1, Press{"btn_next"}, {}, GoTo(5)}}},
        {.frame = 5, .setup = Radios(kAnglePage, 1), .accept = {{1, Changed{"r3"}, OnlyRadio(3, 5)}}},
        {.frame = 6,
         .setup = {Combo{"list", {503, 371, 643, 600}, {"0g", "0.0g"}, 0}},
         .accept = {{1, Changed{"list"}, {{"list", 1}}}}},
        {.frame = 7, .setup = {Button{"btn_next", 516, 425}}, .accept = {{1, Press{"btn_next"}, {}, GoTo(8)}}},
        {.frame = 8, .setup = Radios(kAnglePage, 1), .accept = {{1, Changed{"r4"}, OnlyRadio(4, 5)}}},
        {.frame = 9, .setup = {Button{"btn_next", 516, 425}}, .accept = {{1, Press{"btn_next"}, {}, GoTo(10)}}},
        {.frame = 10, .setup = {Button{"btn_next", 516, 425}}, .accept = {{1, Press{"btn_next"}, {}, GoTo(11)}}},
        {.frame = 11, .setup = {Button{"btn_finish", 516, 425}}, .accept = {{1, Press{"btn_finish"}, {}, GoTo(12)}}},
    }};

// The file is picked on frame 2 and opened on frame 3 by a button at the same place as in CTM1032.
TESSALY_QUESTION(1036){
    .frames = {
        OpenFrame1({35, 45, 58, 69}),
        {.frame = 2, .accept = {{1, Click{Mouse::Left, {{210, 213, 486, 238}}}}}},
        {.frame = 3, .setup = {Button{"btn_open", 614, 431}}, .accept = {{1, Press{"btn_open"}, {}, GoTo(4)}}},
    }};

// The menu of ways to open a drawing drops from a left press.
TESSALY_QUESTION(1037){
    .frames = {
        OpenFrame1({36, 47, 60, 71}),
        {.frame = 2, .accept = {{1, Click{Mouse::Left, {{204, 114, 433, 143}}}}}},
        {.frame = 3, .accept = {{1, Click{Mouse::Left, {{208, 203, 430, 221}}}}}},
        {.frame = 4, .accept = {{1, Click{Mouse::Left, {{209, 328, 490, 350}}}}}},
        {.frame = 5,
         .accept = {{1, Popup{Mouse::Left, {{678, 426, 700, 454}}, kOpenDrawingMenu, 33768}}}},  // "以只读方式打开(&R)"
    }};

// On frame 5 the box starts clear and is read when btn_all is pressed, so it must be ticked first;
// ticking it is not an answer by itself. The button on frame 6 belongs at (444, 446), not at the
// (614, 431) of the other open questions.
TESSALY_QUESTION(1038){
    .frames = {
        OpenFrame1({35, 46, 60, 71}),
        {.frame = 2, .accept = {{1, Click{Mouse::Left, {{108, 383, 175, 448}}}}}},
        {.frame = 3, .accept = {{1, Click{Mouse::Left, {{207, 214, 490, 234}}}}}},
        {.frame = 4,
         .accept = {{1, Popup{Mouse::Left, {{679, 427, 699, 453}}, kOpenDrawingMenu, 33769}}}},  // "局部打开(&P)"
        {.frame = 5,
         .setup = {Check{"check", {114, 450, 126, 463}}, Button{"btn_all", 372, 388, kNoClip}},
         .accept = {{1, Press{"btn_all"}, {{"check", true}}}}},
        {.frame = 6, .setup = {Button{"btn_open", 444, 446}}, .accept = {{1, Press{"btn_open"}, {}, GoTo(7)}}},
    }};

// Frame 2 wants a click in a square of about 70 pixels at the left, and frame 3 then saves without
// checking any file name.
TESSALY_QUESTION(1039){
    .frames = {
        SaveFrame1({59, 45, 82, 72}),
        {.frame = 2, .accept = {{1, Click{Mouse::Left, {{104, 201, 175, 271}}}}}},
        {.frame = 3, .setup = {Button{"btn_save", 614, 431}}, .accept = {{1, Press{"btn_save"}, {}, GoTo(4)}}},
    }};

// The name field starts with "Drawing3.dwg", and btn_save is accepted once it reads "操作图形.dwt".
// The ending changes along with the name, so replacing just the part before the dot does not
// match.
TESSALY_QUESTION(1040){
    .frames = {
        SaveFrame1({56, 45, 83, 71}),
        {.frame = 2, .accept = {{1, Click{Mouse::Left, {{110, 265, 177, 329}}}}}},
        {.frame = 3,
         .setup = {Field{"name", {287, 435, 590, 450}, "Drawing3.dwg"}, Button{"btn_save", 614, 431, kNoClip}},
         .accept = {{1, Press{"btn_save"}, {{"name", Texts{"操作图形.dwt"}}}}}},
    }};

}  // namespace questions
