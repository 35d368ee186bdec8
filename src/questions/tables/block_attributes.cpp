// Block attributes: the attribute definition dialog, the block attribute
// manager and attribute editing from sub-menu 09_03_07: CTM1222 to CTM1227.

#include "shorthand.h"

namespace questions {
using namespace shorthand;
namespace {

// Attribute editing, item 09_03_07/k.
MenuBar AttributeEditMenu(const char* item) {
    // item is the last path part, such as "03", and must be non-null text; it yields
    // "09>03>07>03". The std::string wrapper is needed because two char pointers cannot be added.
    // The same path has to be written in the frame's MenuPick: Validate checks that window
    // "09_03_07" is built but does not compare the item itself, so keep the two in step.
    return {22, 27, {"09", "09_03", "09_03_07"}, {"bar 09", "09>03", "09>03>07", std::string("09>03>07>") + item}};
}

}  // namespace

// ---- the attribute definition dialog ------------------------------------------------------

TESSALY_QUESTION(1222){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_14"}, {"bar 07", "07>14", "07>14>03"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>14>03"}}, {2, Typed{"attdef"}}}},
        {.frame = 2,
         .setup = {Field{"A", {244, 306, 323, 323}, "0.0000"}, Field{"B", {244, 333, 323, 349}, "0.0000"},
                   Field{"C", {411, 171, 588, 186}}, Field{"D", {411, 199, 588, 214}}, Field{"E", {411, 225, 588, 241}},
                   Check{.name = "box", .rect = {211, 214, 223, 226}}, Button{"btn_ok", 354, 421, kNoClip}},
         .accept = {{1, Press{"btn_ok"},
                     {Reads("A", {"100", "100.0000"}), Reads("B", {"160", "160.0000"}), Reads("C", {"密码"}),
                      Reads("D", {"请输入密码"}), Reads("E", {"qvx"}), Ticked("box")}}}},
    }};

// ---- the block attribute manager ----------------------------------------------------------

TESSALY_QUESTION(1223){
    .frames = {
        {.frame = 1,
         .setup = {CommandLine{kCommandLine}},
         .accept = {{1, L({681, 46, 705, 71})}, {2, Typed{"battman"}}}},
        {.frame = 2, .setup = {Button{"btn_edit", 541, 290}}, .accept = {{1, Press{"btn_edit"}, {}, GoTo(3)}}},
        {.frame = 3,
         .setup = {Check{.name = "box", .rect = {210, 269, 223, 281}}, Button{"btn_wenzi", 241, 221, kNoClip}},
         .accept = {{1, Press{"btn_wenzi"}, {Ticked("box")}}}},
        {.frame = 4,
         .setup = {Field{"value", {503, 304, 600, 318}, "1.0000"}, Button{"btn_ok", 390, 379, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("value", {"1.5", "1.5000"})}}}},
        {.frame = 5, .setup = {Button{"btn_ok1", 358, 379}}, .accept = {{1, Press{"btn_ok1"}, {}, GoTo(6)}}},
    }};

// Six rows lead to frame 7, the one after the last row, which the final GoTo names. Frame 4 is
// judged when the list changes, without a button, and wants index 1, counted from 0; reordering
// the two entries would change the answer. Frame 5 has a button, so the field is judged on the
// press and the preset "0" does not satisfy it. If a row is inserted, renumber the later rows and
// the GoTo targets: Validate notices a target outside the question, not one that names the wrong
// existing frame.
TESSALY_QUESTION(1224){
    .frames = {
        {.frame = 1,
         .setup = {CommandLine{kCommandLine}},
         .accept = {{1, L({679, 47, 703, 70})}, {2, Typed{"battman"}}}},
        {.frame = 2, .setup = {Button{"btn_edit", 541, 290}}, .accept = {{1, Press{"btn_edit"}, {}, GoTo(3)}}},
        {.frame = 3, .setup = {Button{"btn_wenzi", 241, 221}}, .accept = {{1, Press{"btn_wenzi"}, {}, GoTo(4)}}},
        {.frame = 4,
         .setup = {Combo{"list", {296, 277, 396, 400}, {"左", "左上"}, 0}},
         .accept = {{1, Changed{"list"}, {Shows("list", 1)}}}},  // "左上"
        {.frame = 5,
         .setup = {Field{"value", {297, 329, 394, 343}, "0"}, Button{"btn_ok", 390, 379, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("value", {"60"})}}}},
        {.frame = 6, .setup = {Button{"btn_ok1", 358, 379}}, .accept = {{1, Press{"btn_ok1"}, {}, GoTo(7)}}},
    }};

// Frame 1 offers a single click, so it sets up no controls; adding a typed method would also need
// a CommandLine in its setup, or Validate reports the line as not built. On frame 4 the press
// carries two conditions, the ticked box and the value 20, and both controls must be set up there
// or on an earlier frame. Its button passes kNoClip like the other buttons in this file that share
// a frame with a field or check box.
TESSALY_QUESTION(1225){
    .frames = {
        {.frame = 1, .accept = {{1, L({680, 48, 703, 70})}}},
        {.frame = 2, .setup = {Button{"btn_edit", 541, 290}}, .accept = {{1, Press{"btn_edit"}, {}, GoTo(3)}}},
        {.frame = 3, .setup = {Button{"btn_wenzi", 241, 221}}, .accept = {{1, Press{"btn_wenzi"}, {}, GoTo(4)}}},
        {.frame = 4,
         .setup = {Check{.name = "box", .rect = {502, 279, 514, 291}}, Field{"value", {503, 329, 600, 343}, "0"},
                   Button{"btn_ok", 390, 379, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("box"), Reads("value", {"20"})}}}},
        {.frame = 5, .setup = {Button{"btn_ok1", 358, 379}}, .accept = {{1, Press{"btn_ok1"}, {}, GoTo(6)}}},
    }};

// ---- attribute editing ---------------------------------------------------------------------

TESSALY_QUESTION(1226){
    .frames = {
        {.frame = 1, .setup = {AttributeEditMenu("03")}, .accept = {{1, MenuPick{"09>03>07>03"}}}},
        {.frame = 2, .setup = {Button{"btn_edit", 541, 290}}, .accept = {{1, Press{"btn_edit"}, {}, GoTo(3)}}},
        {.frame = 3, .setup = {Button{"btn_wenzi", 179, 212}}, .accept = {{1, Press{"btn_wenzi"}, {}, GoTo(4)}}},
        {.frame = 4,
         .setup = {Field{"value", {236, 295, 334, 309}, "3.2000"}, Button{"btn_texing", 239, 212, kNoClip}},
         .accept = {{1, Press{"btn_texing"}, {Reads("value", {"4", "4.0000"})}}}},
        {.frame = 5, .accept = {{1, L({226, 293, 325, 313})}}},
        {.frame = 6, .accept = {{1, L({226, 341, 323, 361})}}},
        {.frame = 7, .setup = {Button{"btn_ok", 329, 370}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(8)}}},
        {.frame = 8, .setup = {Button{"btn_ok1", 358, 379}}, .accept = {{1, Press{"btn_ok1"}, {}, GoTo(9)}}},
    }};

// Frame 3 is judged on the text field's own change, so that row needs no button; frame 5 reads its
// value when btn_texing is pressed. Frames 2, 6 and 7 are plain clicks in a rectangle and build
// nothing. The rows end at 8, so GoTo(9) names the closing frame. The menu path on frame 1 has to
// match the item "01" given to AttributeEditMenu.
TESSALY_QUESTION(1227){
    .frames = {
        {.frame = 1, .setup = {AttributeEditMenu("01")}, .accept = {{1, MenuPick{"09>03>07>01"}}}},
        {.frame = 2, .accept = {{1, L({245, 155, 588, 442})}}},
        {.frame = 3,
         .setup = {Field{"text", {279, 342, 600, 356}, "zcks"}},
         .accept = {{1, Changed{"text"}, {Reads("text", {"success"})}}}},
        {.frame = 4, .setup = {Button{"btn_wenzi", 241, 229}}, .accept = {{1, Press{"btn_wenzi"}, {}, GoTo(5)}}},
        {.frame = 5,
         .setup = {Field{"value", {297, 337, 394, 351}, "0"}, Button{"btn_texing", 300, 229, kNoClip}},
         .accept = {{1, Press{"btn_texing"}, {Reads("value", {"45"})}}}},
        {.frame = 6, .accept = {{1, L({286, 310, 386, 331})}}},
        {.frame = 7, .accept = {{1, L({287, 374, 384, 391})}}},
        {.frame = 8, .setup = {Button{"btn_ok", 303, 386}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(9)}}},
    }};

}  // namespace questions
