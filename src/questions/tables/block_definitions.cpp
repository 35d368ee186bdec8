// Block definitions from a window selection, with attribute definitions before
// them: CTM1209, CTM1210, CTM1220 and CTM1221.

#include "shorthand.h"

namespace questions {
using namespace shorthand;
namespace {

// Item 07_14/k: 01 defines a block, 03 an attribute.
MenuBar BlockMenu(const char* item) {
    // The item is joined onto the menu path, so "01" gives "07>14>01", the same text that a
    // MenuPick in the accept list has to name. The std::string wrapper is what makes the + legal,
    // as two plain char pointers cannot be added. The item must not be null.
    return {22, 27, {"07", "07_14"}, {"bar 07", "07>14", std::string("07>14>") + item}};
}

// The frame that starts the block command: item 07_14/01, the icon at the left edge or "block".
FrameRow BlockStart(int frame, Hot icon) {
    // The menu bar is built for item "01" and the MenuPick names "07>14>01", so the two change
    // together. The frame number is a parameter because the command opens some questions at 1 and
    // follows the attribute steps in others, at 3 or 5.
    return {.frame = frame,
            .setup = {BlockMenu("01"), CommandLine{kCommandLine}},
            .accept = {{1, MenuPick{"07>14>01"}}, {2, L(icon)}, {3, Typed{"block"}}}};
}

// The end of the selection: a right click in the drawing, Enter or Space.
FrameRow SelectionEnd(int frame, Hot drawing) {
    // The drawing area limits the right click alone; Confirm takes no area.
    return {.frame = frame, .accept = {{1, R(drawing)}, {2, Confirm{}}}};
}

// The corners sit in the Band of the setup, and Banded in the accept list carries none, so a
// different selection means changing only the two points. Callers pass the upper left corner
// first.
FrameRow Window(int frame, CPoint from, CPoint to) {
    return {.frame = frame, .setup = {Band{from, to}}, .accept = {{1, Banded{}}}};
}

}  // namespace

// The press in frame 2 goes to frame 3 by number, so inserting a row means renumbering both the
// later frames and the GoTo. The name is checked only when btn_ok is pressed in frame 5.
TESSALY_QUESTION(1209){
    .frames = {
        BlockStart(1, {1, 379, 23, 399}),
        {.frame = 2, .setup = {Button{"btn_select", 415, 144}}, .accept = {{1, Press{"btn_select"}, {}, GoTo(3)}}},
        Window(3, {209, 172}, {525, 443}),
        SelectionEnd(4, {27, 103, 754, 465}),
        {.frame = 5,
         .setup = {Field{"name", {296, 105, 542, 121}}, Button{"btn_ok", 327, 471, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("name", {"圆环"})}}}},
    }};

// The dialog is left twice: btn_shi leads to the click on a point in frame 3, and btn_select in
// frame 4 leads to the window in frame 5. Name and description are both checked on the one press
// in frame 7.
TESSALY_QUESTION(1210){
    .frames = {
        BlockStart(1, {1, 378, 22, 400}),
        {.frame = 2, .setup = {Button{"btn_shi", 250, 144}}, .accept = {{1, Press{"btn_shi"}, {}, GoTo(3)}}},
        {.frame = 3, .accept = {{1, L({375, 275, 424, 315})}}},
        {.frame = 4, .setup = {Button{"btn_select", 415, 144}}, .accept = {{1, Press{"btn_select"}, {}, GoTo(5)}}},
        Window(5, {238, 151}, {545, 431}),
        SelectionEnd(6, {28, 102, 755, 465}),
        {.frame = 7,
         .setup = {Field{"name", {296, 105, 542, 121}}, Field{"description", {242, 382, 542, 422}},
                   Button{"btn_ok", 327, 471, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("name", {"花朵"}), Reads("description", {"组合图形"})}}}},
    }};

// The attribute takes frames 1 and 2, so the block command starts at 3. The block dialog's
// controls sit 83 to the right of and 50 below those in 1210: btn_select moves from 415, 144 to
// 498, 194, and btn_ok from 327, 471 to 410, 521. Moving one control means moving the others with
// it.
TESSALY_QUESTION(1220){
    .frames = {
        {.frame = 1,
         .setup = {BlockMenu("03"), CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>14>03"}}, {2, Typed{"attdef"}}}},
        {.frame = 2,
         .setup = {Field{"tag", {411, 171, 588, 187}}, Field{"prompt", {411, 225, 588, 241}},
                   Button{"btn_ok", 354, 421, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("tag", {"house"}), Reads("prompt", {"第一座"})}}}},
        BlockStart(3, {1, 380, 24, 400}),
        {.frame = 4, .setup = {Button{"btn_shi", 333, 194}}, .accept = {{1, Press{"btn_shi"}, {}, GoTo(5)}}},
        {.frame = 5, .accept = {{1, L({414, 295, 442, 316})}}},
        {.frame = 6, .setup = {Button{"btn_select", 498, 194}}, .accept = {{1, Press{"btn_select"}, {}, GoTo(7)}}},
        Window(7, {197, 149}, {622, 423}),
        SelectionEnd(8, {27, 101, 754, 465}),
        {.frame = 9,
         .setup = {Field{"name", {379, 155, 625, 171}}, Button{"btn_ok", 410, 521, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("name", {"房子"})}}}},
    }};

// The point is picked in frame 3, before the tick box and fields are checked together on btn_ok in
// frame 4. The value starts as "0.2000", and both "4.2" and "4.2000" are listed, so the short and
// the padded spelling each count. The last press names frame 11, one past the ten rows here, so a
// row added at the end would take that number.
TESSALY_QUESTION(1221){
    .frames = {
        {.frame = 1, .setup = {CommandLine{kCommandLine}}, .accept = {{1, Typed{"attdef"}}}},
        {.frame = 2, .setup = {Button{"btn_shi", 212, 278}}, .accept = {{1, Press{"btn_shi"}, {}, GoTo(3)}}},
        {.frame = 3, .accept = {{1, L({277, 226, 318, 268})}}},
        {.frame = 4,
         .setup = {Check{.name = "box", .rect = {212, 176, 223, 187}}, Field{"tag", {411, 171, 588, 187}},
                   Field{"value", {469, 332, 588, 349}, "0.2000"}, Button{"btn_ok", 354, 421, kNoClip}},
         .accept = {{1, Press{"btn_ok"},
                     {Ticked("box"), Reads("tag", {"shape"}), Reads("value", {"4.2", "4.2000"})}}}},
        BlockStart(5, {1, 377, 22, 400}),
        {.frame = 6, .setup = {Button{"btn_select", 498, 194}}, .accept = {{1, Press{"btn_select"}, {}, GoTo(7)}}},
        Window(7, {170, 145}, {475, 363}),
        SelectionEnd(8, {27, 102, 755, 465}),
        {.frame = 9,
         .setup = {Field{"name", {379, 155, 625, 171}}, Button{"btn_ok", 410, 521, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("name", {"组合图形"})}}}},
        {.frame = 10, .setup = {Button{"btn_ok", 193, 418}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(11)}}},
    }};

}  // namespace questions
