// The options dialog and the toolbar button with its fly-out: CTM1017 to CTM1029.

#include "engine/frame.h"
#include "shorthand.h"
#include "questions/interpreter.h"
#include "simkit/tbcadcheck.h"

namespace questions {
using namespace shorthand;
namespace {



// The drawing area's right-click menu and its "选项(&O)...".
constexpr UINT kDrawMenu = 281;
// A command inside kDrawMenu, not a menu: Popup takes the menu first and the awaited command
// second. CTM1017 to CTM1027 all rely on this pair through OptionsFrame1.
constexpr UINT kOptions = 33758;

// Frame 1 of every options question: 06>25 (method 1) or "选项(&O)..." of the
// right-click menu over the drawing area (method 2).
FrameRow OptionsFrame1(Hot drawingArea) {
    // There is no command line in this setup, so no typed method is offered. The caller passes the
    // area for the right click, which varies slightly in size; CTM1017 gives one 726 pixels wide
    // and 361 high.
    return {.frame = 1,
            .setup = {MenuBar{22, 27, {"06"}, {"bar 06", "06>25"}}},
            .accept = {{1, MenuPick{"06>25"}}, {2, Popup{Mouse::Right, {drawingArea}, kDrawMenu, kOptions}}}};
}

// Answers refer to these entries by index, counted from 0: CTM1018 wants 2, "图纸空间背景", and then 5,
// "命令行背景". Inserting or moving an entry would change the right answer without any compile error.
const Texts kElements{"模型空间背景", "模型空间光标", "图纸空间背景", "图纸空间光标",
                      "自动追踪矢量", "命令行背景",   "命令行文字",   "打印预览背景"};
// CTM1018 starts this list at 6, "白色", and wants 4, "蓝色", the first time and 0, "红色", the second,
// so the order is part of the answers.
const Texts kColours{"红色", "黄色", "绿色", "青色", "蓝色", "品红", "白色", "黑色", "选择颜色..."};
// Indices 0 to 6 name the same colours as in kColours, but "黑色" is absent, so the two lists part
// at index 7. CTM1025 and CTM1026 use this one and answer with low indices.
const Texts kSketchColours{"红色", "黄色", "绿色", "青色", "蓝色", "品红", "白色", "先挂颜色..."};

}  // namespace

// Both boxes have to be turned round: A starts ticked and must end clear, B starts clear and must
// end ticked. They are read together when btn_ok is pressed, so the order in which the learner
// changes them plays no part.
TESSALY_QUESTION(1017){
    .frames = {
        OptionsFrame1({28, 103, 754, 464}),
        {.frame = 2,
         .setup = {Check{"A", {118, 142, 130, 154}, true}, Check{"B", {118, 286, 130, 298}},
                   Button{"btn_ok", 391, 502, kNoClip, kNoTooltip}},
         .accept = {{1, Press{"btn_ok"}, {{"A", false}, {"B", true}}}}},
    }};

// The element and colour lists are built anew on each frame that shows them.
TESSALY_QUESTION(1018){
    .frames = {
        OptionsFrame1({28, 102, 754, 463}),
        {.frame = 2,
         .setup = {Check{"A", {118, 160, 130, 172}}, Check{"B", {118, 304, 130, 317}},
                   Button{"btn_color", 159, 220, kNoClip, kNoTooltip}},
         .accept = {{1, Press{"btn_color"}, {{"A", true}, {"B", true}}}}},
        {.frame = 3,
         .setup = {Combo{"elements", {260, 318, 538, 600}, kElements, 0}},
         .accept = {{1, Changed{"elements"}, {{"elements", 2}}}}},  // "图纸空间背景"
        {.frame = 4,
         .setup = {Combo{"colours", {425, 346, 538, 800}, kColours, 6}},
         .accept = {{1, Changed{"colours"}, {{"colours", 4}}}}},  // "蓝色"
        {.frame = 5,
         .setup = {Combo{"elements", {260, 318, 538, 600}, kElements, 2}},
         .accept = {{1, Changed{"elements"}, {{"elements", 5}}}}},  // "命令行背景"
        {.frame = 6,
         .setup = {Combo{"colours", {425, 346, 538, 800}, kColours, 6}},
         .accept = {{1, Changed{"colours"}, {{"colours", 0}}}}},  // "红色"
        {.frame = 7, .setup = {Button{"btn_close", 261, 415}}, .accept = {{1, Press{"btn_close"}, {}, GoTo(8)}}},
        {.frame = 8, .setup = {Button{"btn_ok", 391, 502}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(9)}}},
    }};

// The three picks on frames 3 to 5 are plain areas with a fixed order, since each has its own row.
// Two buttons then finish the job: btn_close leads to frame 7, where btn_ok stands at the same
// place as in the other options questions.
TESSALY_QUESTION(1019){
    .frames = {
        OptionsFrame1({26, 103, 754, 458}),
        {.frame = 2, .setup = {Button{"btn_font", 264, 220}}, .accept = {{1, Press{"btn_font"}, {}, GoTo(3)}}},
        {.frame = 3, .accept = {{1, Click{Mouse::Left, {{211, 248, 334, 265}}}}}},
        {.frame = 4, .accept = {{1, Click{Mouse::Left, {{365, 262, 458, 278}}}}}},
        {.frame = 5, .accept = {{1, Click{Mouse::Left, {{471, 273, 500, 291}}}}}},
        {.frame = 6, .setup = {Button{"btn_close", 488, 330}}, .accept = {{1, Press{"btn_close"}, {}, GoTo(7)}}},
        {.frame = 7, .setup = {Button{"btn_ok", 391, 502}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(8)}}},
    }};

// The two rows judge their boxes at different moments. A answers on its own change, while B and C
// wait for btn_ok and must both be ticked by then. Each row sets up its own widgets, so A is not
// looked at again on frame 3.
TESSALY_QUESTION(1020){
    .frames = {
        OptionsFrame1({28, 102, 754, 457}),
        // Clearing the preset box is the step itself.
        {.frame = 2,
         .setup = {Check{"A", {118, 322, 130, 334}, true}},
         .accept = {{1, Changed{"A"}, {{"A", false}}}}},
        {.frame = 3,
         .setup = {Check{"B", {442, 358, 454, 370}}, Check{"C", {442, 376, 454, 388}},
                   Button{"btn_ok", 391, 502, kNoClip, kNoTooltip}},
         .accept = {{1, Press{"btn_ok"}, {{"B", true}, {"C", true}}}}},
    }};

// Each slider answers when it is released at its position.
TESSALY_QUESTION(1021){
    .frames = {
        OptionsFrame1({26, 102, 755, 459}),
        {.frame = 2,
         .setup = {Slider{"slider", {183, 421, 376, 456}, 1, 4, 1}},
         .accept = {{1, Changed{"slider"}, {{"slider", 2}}, GoTo(3)}}},
        {.frame = 3,
         .setup = {Slider{"slider", {485, 423, 673, 456}, 1, 5, 3}},
         .accept = {{1, Changed{"slider"}, {{"slider", 2}}, GoTo(4)}}},
        {.frame = 4, .setup = {Button{"btn_ok", 391, 502}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(5)}}},
    }};

// All three fields hold a preset text that must be replaced: 1000 by 600, 0.5 by 5 and 4 by 8. One
// press checks them together, so with A and C right and B still at 0.5 the press is not the
// accepted answer. The expected values are texts, not numbers.
TESSALY_QUESTION(1022){
    .frames = {
        OptionsFrame1({26, 103, 754, 458}),
        {.frame = 2,
         .setup = {Field{"A", {444, 143, 488, 160}, "1000"}, Field{"B", {444, 197, 488, 214}, "0.5"},
                   Field{"C", {444, 224, 488, 241}, "4"}, Button{"btn_ok", 391, 502, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {{"A", Texts{"600"}}, {"B", Texts{"5"}}, {"C", Texts{"8"}}}}}},
    }};

// CTM1023 to CTM1027 first switch to another page of the dialog with a button of its top row.

TESSALY_QUESTION(1023){
    .frames = {
        OptionsFrame1({27, 102, 754, 477}),
        {.frame = 2, .setup = {Button{"btn_open", 193, 95}}, .accept = {{1, Press{"btn_open"}, {}, GoTo(3)}}},
        {.frame = 3,
         .setup = {Field{"field", {156, 292, 200, 309}, "10"}, Check{"A", {118, 339, 130, 351}, true},
                   Check{"B", {118, 440, 130, 452}, true}, Button{"btn_ok", 391, 502, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {{"field", Texts{"15"}}, {"A", false}, {"B", false}}}}},
    }};

// The list answers only through OK.
TESSALY_QUESTION(1024){
    .frames = {
        OptionsFrame1({27, 103, 755, 476}),
        {.frame = 2, .setup = {Button{"btn_open", 193, 95}}, .accept = {{1, Press{"btn_open"}, {}, GoTo(3)}}},
        {.frame = 3,
         .setup = {Field{"field", {418, 146, 473, 163}, "10"},
                   Combo{"list", {417, 235, 655, 400}, {"禁用", "启用", "使用副本"}, 2},
                   Check{"check", {442, 280, 454, 292}}, Button{"btn_ok", 391, 502, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {{"field", Texts{"6"}}, {"list", 1}, {"check", true}}}}},
    }};

// On frame 3 the awaited event is the change of the list from 1 to 0, "红色", with A and B as
// conditions. Ticking a box after the colour has been chosen is not an accepted event, so the
// boxes come first. On frame 4 the slider runs from 1 to 5, starts at 2 and has to reach 3.
TESSALY_QUESTION(1025){
    .frames = {
        OptionsFrame1({26, 102, 755, 476}),
        {.frame = 2, .setup = {Button{"btn_cao", 444, 95}}, .accept = {{1, Press{"btn_cao"}, {}, GoTo(3)}}},
        // The colour answers only once both boxes are ticked.
        {.frame = 3,
         .setup = {Check{"A", {118, 142, 130, 154}}, Check{"B", {118, 178, 130, 190}},
                   Combo{"colours", {117, 237, 272, 400}, kSketchColours, 1}},
         .accept = {{1, Changed{"colours"}, {{"colours", 0}, {"A", true}, {"B", true}}}}},
        {.frame = 4,
         .setup = {Slider{"slider", {184, 313, 371, 349}, 1, 5, 2}},
         .accept = {{1, Changed{"slider"}, {{"slider", 3}}, GoTo(5)}}},
        {.frame = 5, .setup = {Button{"btn_ok", 391, 502}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(6)}}},
    }};

// Three different lists share the name "colours", which works because a name is looked up among
// the widgets of its own row. The extra first entry on frame 3 pushes the others up by one: "绿色"
// is 3 there but 2 in kSketchColours, where frame 5 starts. That is why frame 3 spells out its own
// list and its indices must not be copied to the other rows.
TESSALY_QUESTION(1026){
    .frames = {
        OptionsFrame1({26, 104, 755, 477}),
        {.frame = 2, .setup = {Button{"btn_select", 492, 95}}, .accept = {{1, Press{"btn_select"}, {}, GoTo(3)}}},
        // The first list starts with an extra colour: its "绿色" is index 3.
        {.frame = 3,
         .setup = {Check{"A", {118, 256, 130, 266}}, Check{"B", {118, 291, 130, 302}},
                   Combo{"colours",
                         {418, 232, 573, 400},
                         {"颜色 160", "红色", "黄色", "绿色", "青色", "蓝色", "品红", "白色", "先挂颜色..."},
                         5}},
         .accept = {{1, Changed{"colours"}, {{"colours", 3}, {"A", true}, {"B", true}}}}},
        {.frame = 4,
         .setup = {Combo{"colours", {418, 279, 573, 400}, kSketchColours, 0}},
         .accept = {{1, Changed{"colours"}, {{"colours", 1}}}}},  // "黄色"
        {.frame = 5,
         .setup = {Combo{"colours", {418, 320, 573, 600}, kSketchColours, 2}},
         .accept = {{1, Changed{"colours"}, {{"colours", 0}}}}},  // "红色"
        {.frame = 6, .setup = {Button{"btn_ok", 391, 502}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(7)}}},
    }};

// After the first frame this is a plain chain of presses without conditions, each naming the next
// frame: 2 to 3, 3 to 4, 4 to 5, and 5 to 6, the number after the last row. A new row in between
// shifts both the frame numbers and the targets behind it.
TESSALY_QUESTION(1027){
    .frames = {
        OptionsFrame1({26, 102, 754, 477}),
        {.frame = 2, .setup = {Button{"btn_pz", 540, 95}}, .accept = {{1, Press{"btn_pz"}, {}, GoTo(3)}}},
        {.frame = 3, .setup = {Button{"btn_cz", 578, 322}}, .accept = {{1, Press{"btn_cz"}, {}, GoTo(4)}}},
        {.frame = 4, .setup = {Button{"btn_yes", 324, 318}}, .accept = {{1, Press{"btn_yes"}, {}, GoTo(5)}}},
        {.frame = 5, .setup = {Button{"btn_ok", 391, 502}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(6)}}},
    }};

// ---- the toolbar button with its fly-out -------------------------------------------

// The widget on frame 1: toolbar button at (560,114) with its fly-out.
constexpr FlyOut kCheckStrip{560, 114};

// One row is the whole question, because the button and its fly-out are a single widget and the
// pick from it is the answer. The options dialog plays no part, so OptionsFrame1 is not used.
TESSALY_QUESTION(1028){
    .frames = {
        {.frame = 1, .setup = {kCheckStrip}, .accept = {{1, FlyPick{3}}}},
    }};

// Differs from CTM1028 in the pick alone, 4 instead of 3. Both show the same kCheckStrip, so
// moving that widget or changing its entries affects the two questions together.
TESSALY_QUESTION(1029){
    .frames = {
        {.frame = 1, .setup = {kCheckStrip}, .accept = {{1, FlyPick{4}}}},
    }};

}  // namespace questions
