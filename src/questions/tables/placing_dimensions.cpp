// Placing dimensions on a drawing: aligned, baseline, continued, angular,
// radius and diameter dimensions and leaders, CTM1271 to CTM1283.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

namespace {

// Frame 1 of most of them: the item of drop-down 08, its toolbar button or
// the typed command.
FrameRow DimensionStart(const std::string& item, Hot button, const std::string& command) {
    // The item is used twice, for the menu bar and for MenuPick, so the menu shown and the answer
    // awaited cannot drift apart. For example "08>05" with "dimradius" gives method 1 the menu
    // item, method 2 a left click on the button's rectangle and method 3 the typed command, for
    // which the prompt is set up. Questions that allow a single way to start write their own first
    // row instead.
    return {.frame = 1,
            .setup = {LowMenuBar(item), PromptAt(63)},
            .accept = {{1, MenuPick{item}}, {2, L(button)}, {3, Typed{command}}}};
}

// The drawing area of the recorded screens, for the right click that ends an input.
constexpr Hot kDrawing{35, 110, 720, 474};

// The dimension text typed over the drawing: light 20-pixel letters, white on black.
const Field kDimensionTextEditor{.name = "editor",
                                 .rect = {388, 301, 700, 352},
                                 .textColor = RGB(255, 255, 255),
                                 .bkColor = RGB(0, 0, 0),
                                 .fontHeight = 20};

}  // namespace

// ---- aligned dimensions ---------------------------------------------------------------

TESSALY_QUESTION(1271){
    .frames = {
        DimensionStart("08>03", {743, 139, 767, 164}, "dimaligned"),
        {.frame = 2, .accept = {{1, L({377, 160, 416, 190})}}},
        {.frame = 3, .accept = {{1, L({450, 293, 490, 325})}}},
        {.frame = 4, .accept = {{1, L({404, 115, 610, 312})}}},
    }};

// Starts from the toolbar button alone, so DimensionStart does not fit. On frame 7 the click is
// accepted only if the editor already reads "直线长度"; Reads finds the field by the name "editor"
// given in kDimensionTextEditor. The click area begins at x 742 and the editor ends at 700, so
// clicking into the text cannot set off the check. Frame 9 ends the input with a right click in
// the drawing or with the keyboard.
TESSALY_QUESTION(1272){
    .frames = {
        {.frame = 1, .accept = {{1, L({744, 139, 770, 161})}}},
        {.frame = 2, .accept = {{1, L({254, 128, 290, 162})}}},
        {.frame = 3, .accept = {{1, L({332, 256, 376, 305})}}},
        {.frame = 4, .accept = {{1, L({35, 110, 350, 326})}}},
        {.frame = 5, .accept = {{1, L({744, 405, 767, 430})}}},
        {.frame = 6, .setup = {PromptAt(488)}, .accept = {{1, Typed{"n"}}}},
        {.frame = 7,
         .setup = {kDimensionTextEditor},
         .accept = {{1, L({742, 219, 790, 242}), {Reads("editor", {"直线长度"})}}}},
        {.frame = 8, .accept = {{1, L({92, 140, 340, 380})}}},
        {.frame = 9, .accept = {{1, R(kDrawing)}, {2, Confirm{}}}},
    }};

// ---- baseline and continued dimensions ----------------------------------------------

TESSALY_QUESTION(1273){
    .frames = {
        DimensionStart("08>08", {740, 284, 767, 307}, "dimbaseline"),
        {.frame = 2, .accept = {{1, L({413, 154, 456, 244})}}},
        {.frame = 3, .accept = {{1, L({339, 284, 368, 313})}}},
        {.frame = 4, .accept = {{1, L({444, 360, 480, 396})}}},
        {.frame = 5, .accept = {{1, L({373, 420, 409, 454})}}},
        {.frame = 6, .accept = {{1, Popup{Mouse::Right, {kDrawing}, 296, 33852}}, {2, Confirm{}}}},  // "确认 (&E)"
        {.frame = 7, .accept = {{1, R(kDrawing)}, {2, Confirm{}}}},
    }};

// Follows the plan of CTM1273: four clicks in a fixed order and then two rows to finish. The
// finish needs two answers because frame 6 takes the menu command 33852 after a right click,
// whereas frame 7 takes the bare right click. Confirm is method 2 on both, so the learner can also
// finish entirely from the keyboard.
TESSALY_QUESTION(1274){
    .frames = {
        DimensionStart("08>09", {744, 305, 767, 329}, "dimcontinue"),
        {.frame = 2, .accept = {{1, L({190, 228, 270, 278})}}},
        {.frame = 3, .accept = {{1, L({338, 275, 367, 301})}}},
        {.frame = 4, .accept = {{1, L({443, 184, 480, 213})}}},
        {.frame = 5, .accept = {{1, L({540, 236, 582, 271})}}},
        {.frame = 6, .accept = {{1, Popup{Mouse::Right, {kDrawing}, 296, 33852}}, {2, Confirm{}}}},  // "确认 (&E)"
        {.frame = 7, .accept = {{1, R(kDrawing)}, {2, Confirm{}}}},
    }};

// ---- angular dimensions ----------------------------------------------------------------

TESSALY_QUESTION(1275){
    .frames = {
        DimensionStart("08>07", {744, 233, 767, 257}, "dimangular"),
        {.frame = 2, .accept = {{1, L({292, 164, 507, 320})}}},
        {.frame = 3, .accept = {{1, L({250, 324, 509, 397})}}},
        {.frame = 4, .accept = {{1, L({255, 186, 468, 397})}}},
    }};

// Shares its first row with CTM1275 and CTM1277, and what follows tells them apart. Here one pick
// on the drawing is enough before the click that places the dimension, where CTM1275 needs two.
TESSALY_QUESTION(1276){
    .frames = {
        DimensionStart("08>07", {744, 233, 767, 257}, "dimangular"),
        {.frame = 2, .accept = {{1, L({287, 166, 337, 204})}}},
        {.frame = 3, .accept = {{1, L({235, 120, 360, 190})}}},
    }};

// Frame 2 must be answered without picking anything, by a right click or Confirm; then come three
// small areas for points and a large one for the placement. The point areas are about 40 pixels
// wide, so the order of frames 3 to 5 is really tested. The right-click area is written out
// because it reaches down to 476, two pixels beyond kDrawing.
TESSALY_QUESTION(1277){
    .frames = {
        DimensionStart("08>07", {744, 233, 767, 257}, "dimangular"),
        {.frame = 2, .accept = {{1, R({35, 110, 720, 476})}, {2, Confirm{}}}},
        {.frame = 3, .accept = {{1, L({250, 375, 292, 417})}}},
        {.frame = 4, .accept = {{1, L({240, 207, 288, 243})}}},
        {.frame = 5, .accept = {{1, L({500, 296, 540, 336})}}},
        {.frame = 6, .accept = {{1, L({274, 230, 506, 393})}}},
    }};

// ---- radius and diameter dimensions ----------------------------------------------------

TESSALY_QUESTION(1278){
    .frames = {
        DimensionStart("08>05", {744, 191, 765, 213}, "dimradius"),
        {.frame = 2, .accept = {{1, L({220, 172, 480, 433})}}},
        {.frame = 3, .accept = {{1, L({35, 112, 350, 305})}}},
    }};

// The start is that of CTM1278, with other areas to click. The area of frame 3 lies wholly inside
// that of frame 2, so one spot, say (300, 250), fits both. It still takes two clicks, since each
// row waits for its own answer.
TESSALY_QUESTION(1279){
    .frames = {
        DimensionStart("08>05", {744, 191, 765, 213}, "dimradius"),
        {.frame = 2, .accept = {{1, L({188, 191, 465, 368})}}},
        {.frame = 3, .accept = {{1, L({196, 195, 448, 357})}}},
    }};

// The two areas overlap between x 302 and 456 and y 260 and 404, so a click at (400, 300) fits the
// pick as well as the placement. What separates the steps is the row, not the position.
TESSALY_QUESTION(1280){
    .frames = {
        DimensionStart("08>06", {743, 211, 766, 234}, "dimdiameter"),
        {.frame = 2, .accept = {{1, L({160, 117, 456, 404})}}},
        {.frame = 3, .accept = {{1, L({302, 260, 718, 474})}}},
    }};

// The menu is the one way to start, so the first row has no prompt and no typed command. The
// letter and the value are separate answers: frame 3 takes "a" and frame 4 then takes "45", each
// with a prompt at its own position. Typing both on one frame matches neither row. The last click
// has a wide area because it just places the finished dimension.
TESSALY_QUESTION(1281){
    .frames = {
        {.frame = 1, .setup = {LowMenuBar("08>06")}, .accept = {{1, MenuPick{"08>06"}}}},
        {.frame = 2, .accept = {{1, L({300, 220, 490, 397})}}},
        {.frame = 3, .setup = {PromptAt(401)}, .accept = {{1, Typed{"a"}}}},
        {.frame = 4, .setup = {PromptAt(176)}, .accept = {{1, Typed{"45", true}}}},
        {.frame = 5, .accept = {{1, L({400, 120, 718, 349})}}},
    }};

// ---- leaders ------------------------------------------------------------------------------

// The leader's text is ended by Enter alone: Space there would type a blank.

TESSALY_QUESTION(1282){
    .frames = {
        DimensionStart("08>10", {745, 333, 767, 355}, "qleader"),
        {.frame = 2,
         .setup = {PromptAt(311)},
         .accept = {{1, Popup{Mouse::Right, {{32, 110, 720, 476}}, 296, 32831}},  // "设置 (&S)"
                    {2, Typed{"s"}}}},
        {.frame = 3,
         .setup = {Check{.name = "r1", .rect = {220, 235, 232, 247}, .radio = true, .caption = "单选按钮"},
                   Check{.name = "r2", .rect = {220, 255, 232, 267}, .radio = true, .caption = "单选按钮"},
                   Check{.name = "r3", .rect = {220, 275, 232, 287}, .radio = true, .caption = "单选按钮"},
                   Check{.name = "r4", .rect = {220, 295, 232, 307}, .radio = true, .caption = "单选按钮"},
                   Check{.name = "r5", .rect = {220, 315, 232, 327}, .on = true, .radio = true, .caption = "单选按钮"},
                   Check{.name = "check", .rect = {400, 269, 410, 279}, .caption = "复选框"},
                   Button{"btn_ok", 268, 407}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("check"), Ticked("r1"), Ticked("r5", false)}}}},
        {.frame = 4, .accept = {{1, L({165, 200, 246, 285})}}},
        {.frame = 5, .accept = {{1, L({350, 270, 420, 320})}}},
        {.frame = 6, .accept = {{1, L({357, 114, 717, 310})}}},
        {.frame = 7, .accept = {{1, R({35, 110, 718, 476})}, {2, Confirm{}}}},
        {.frame = 8, .setup = {PromptAt(303)}, .accept = {{1, Typed{"相邻距离5", true, true}}}},
        {.frame = 9, .accept = {{1, R({35, 110, 718, 476})}, {2, Confirm{.enterOnly = true}}}},
    }};

// Unlike CTM1282 it goes straight from the toolbar button to the points, with no settings in
// between. The two endings differ on purpose: on frame 5 no text has been entered yet, so a plain
// Confirm will do, while frame 7 follows the text "线段距离3" and therefore sets enterOnly. The right
// click is accepted on both. Swapping the two Confirm forms would let a blank meant for the text
// end the leader.
TESSALY_QUESTION(1283){
    .frames = {
        {.frame = 1, .accept = {{1, L({744, 333, 766, 357})}}},
        {.frame = 2, .accept = {{1, L({238, 188, 290, 225})}}},
        {.frame = 3, .accept = {{1, L({395, 299, 436, 343})}}},
        {.frame = 4, .accept = {{1, L({198, 311, 250, 352})}}},
        {.frame = 5, .accept = {{1, R({35, 110, 720, 473})}, {2, Confirm{}}}},
        {.frame = 6, .setup = {PromptAt(304)}, .accept = {{1, Typed{"线段距离3", true}}}},
        {.frame = 7, .accept = {{1, R({35, 110, 720, 473})}, {2, Confirm{.enterOnly = true}}}},
    }};

}  // namespace questions
