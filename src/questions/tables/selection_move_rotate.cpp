// Selecting objects, and the move and rotate commands of drop-down 09:
// CTM1153 to CTM1161.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

// ---- selection --------------------------------------------------------------------------

TESSALY_QUESTION(1153){
    .frames = {
        {.frame = 1, .setup = {MenuBar{22, 27, {"06"}, {"bar 06", "06>25"}}}, .accept = {{1, MenuPick{"06>25"}}}},
        {.frame = 2, .setup = {Button{"btn_select", 492, 95}}, .accept = {{1, Press{"btn_select"}, {}, GoTo(3)}}},
        {.frame = 3,
         .setup = {Check{.name = "check", .rect = {118, 237, 130, 248}},
                   Button{.stem = "btn_ok", .x = 391, .y = 502, .clipSiblings = kNoClip, .tooltip = kNoTooltip}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("check")}}}},
    }};

// One click completes the question, and a point anywhere in the 167 by 244 pixel rectangle counts.
TESSALY_QUESTION(1154){
    .frames = {
        {.frame = 1, .accept = {{1, L({475, 203, 642, 447})}}},
    }};

// The drag's two corners, (92, 188) and (390, 416), stand only in the setup. Banded{} repeats no
// coordinates, so moving the band needs no change to the accept row.
TESSALY_QUESTION(1155){
    .frames = {
        {.frame = 1, .setup = {Band{{92, 188}, {390, 416}}}, .accept = {{1, Banded{}}}},
    }};

// The "f" answer starts a fence, and frames 2 to 4 click its three points in order. Frame 5 takes
// Confirm alone, without the right click that SelectionEnds would also allow.
TESSALY_QUESTION(1156){
    .frames = {
        {.frame = 1, .setup = {CommandLine{{90, 531, 705, 544}}}, .accept = {{1, Typed{"f"}}}},
        {.frame = 2, .accept = {{1, L({105, 168, 218, 295})}}},
        {.frame = 3, .accept = {{1, L({104, 327, 228, 453})}}},
        {.frame = 4, .accept = {{1, L({229, 106, 361, 233})}}},
        {.frame = 5, .accept = {{1, Confirm{}}}},
    }};

// The combo starts at index 0, "0", and the frame is passed when it changes to index 1, "粗线".
// Reordering the items would change the expected answer. GoTo(5) is one past the last row here.
TESSALY_QUESTION(1157){
    .frames = {
        {.frame = 1, .setup = {MenuBar{22, 27, {"06"}, {"bar 06", "06>04"}}}, .accept = {{1, MenuPick{"06>04"}}}},
        {.frame = 2, .accept = {{1, L({345, 173, 520, 188})}}},
        {.frame = 3,
         .setup = {Combo{"layer", {345, 347, 521, 400}, {"0", "粗线"}, 0}},
         .accept = {{1, Changed{"layer"}, {Shows("layer", 1)}}}},
        {.frame = 4, .setup = {Button{"btn_ok", 256, 475}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(5)}}},
    }};

// ---- move and rotate ------------------------------------------------------------------------

namespace {

// The frame that starts the command: item 09>NN, the toolbar icon or the typed word.
FrameRow Starts(int frame, const std::string& item, Hot toolbar, const std::string& word) {
    // Item "11" becomes "09>11" in both the hint and the MenuPick. The frame number is a parameter
    // because 1158 reaches the command only at frame 4, while the other questions start with it.
    return {.frame = frame,
            .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>" + item}}, CommandLine{kCommandLine}},
            .accept = {{1, MenuPick{"09>" + item}}, {2, L(toolbar)}, {3, Typed{word}}}};
}

// The selection ended with a right click in the drawing or Enter.
FrameRow SelectionEnds(int frame, Hot drawing) {
    // The two rows are alternatives, so either one is enough to move on from the selection.
    return {.frame = frame, .accept = {{1, R(drawing)}, {2, Confirm{}}}};
}

}  // namespace

// Frames 1 to 3 change a setting through a dialog before the move starts, each GoTo naming the
// next frame. The popup's rectangle lies below the command line, outside the drawing. Frames 7 and
// 8 then click the base point and the destination, in that order.
TESSALY_QUESTION(1158){
    .frames = {
        {.frame = 1, .accept = {{1, Popup{Mouse::Right, {{386, 551, 439, 569}}, 286, 33777}}}},  // "设置(&S)..."
        {.frame = 2, .setup = {Button{"btn_all", 527, 192}}, .accept = {{1, Press{"btn_all"}, {}, GoTo(3)}}},
        {.frame = 3, .setup = {Button{"btn_ok", 394, 456}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(4)}}},
        Starts(4, "11", {776, 222, 799, 244}, "move"),
        {.frame = 5, .accept = {{1, L({359, 122, 505, 192})}}},
        SelectionEnds(6, {27, 103, 755, 473}),
        {.frame = 7, .accept = {{1, L({401, 167, 444, 203})}}},
        {.frame = 8, .accept = {{1, L({396, 341, 448, 382})}}},
    }};

// Both points of the move are clicked. From the middle of the first rectangle, about (174, 164),
// to that of the second, about (582, 350), the object travels some 408 pixels right and 186 down.
TESSALY_QUESTION(1159){
    .frames = {
        Starts(1, "11", {776, 222, 799, 244}, "move"),
        {.frame = 2, .accept = {{1, L({149, 135, 377, 364})}}},
        SelectionEnds(3, {26, 102, 754, 475}),
        {.frame = 4, .accept = {{1, L({148, 141, 200, 187})}}},
        {.frame = 5, .accept = {{1, L({554, 324, 611, 376})}}},
    }};

// Two endings follow each other: frame 5 closes the fence begun with "f", and frame 6 ends the
// whole selection. The second point "@50<45" is relative and polar: from "10,20" it lies 50 units
// away at 45 degrees, near (45.36, 55.36).
TESSALY_QUESTION(1160){
    .frames = {
        Starts(1, "11", {776, 222, 799, 245}, "move"),
        {.frame = 2, .setup = {CommandLine{{89, 531, 705, 544}}}, .accept = {{1, Typed{"f"}}}},
        {.frame = 3, .accept = {{1, L({137, 200, 248, 310})}}},
        {.frame = 4, .accept = {{1, L({226, 296, 336, 410})}}},
        {.frame = 5, .accept = {{1, Confirm{}}}},
        SelectionEnds(6, {27, 102, 755, 474}),
        {.frame = 7, .setup = {CommandLine{{225, 531, 705, 544}}}, .accept = {{1, Typed{"10,20", true}}}},
        {.frame = 8, .setup = {CommandLine{{305, 531, 705, 544}}}, .accept = {{1, Typed{"@50<45", true}}}},
    }};

// After the selection ends, the first value is the centre "50,50" and the second the angle. By the
// usual convention the minus sign in "-80" turns the object clockwise, so the sign is part of the
// answer.
TESSALY_QUESTION(1161){
    .frames = {
        Starts(1, "12", {775, 245, 799, 267}, "rotate"),
        {.frame = 2, .accept = {{1, L({81, 311, 266, 419})}}},
        SelectionEnds(3, {27, 102, 756, 476}),
        {.frame = 4, .setup = {CommandLine{{89, 531, 705, 544}}}, .accept = {{1, Typed{"50,50", true}}}},
        {.frame = 5, .setup = {CommandLine{{217, 531, 705, 544}}}, .accept = {{1, Typed{"-80", true}}}},
    }};

}  // namespace questions
