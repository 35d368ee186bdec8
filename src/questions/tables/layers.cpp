// Layers: the layer dialog of item 05>01 with its list, buttons, colour
// dialogs, property fields and filters, and the layer list of the toolbar:
// CTM1133 to CTM1152.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

namespace {

// Frame 1 of most layer questions: item 05>01, the toolbar icon or "layer".
const std::vector<Setup> kLayerSetup = {MenuBar{22, 27, {"05"}, {"bar 05", "05>01"}}, CommandLine{kCommandLine}};

// Builds the three ways into the layer dialog, numbered 1 to 3: the menu entry, the toolbar area
// and the typed command. The menu and typed answers depend on kLayerSetup, which supplies the menu
// bar and the command line, so the two go together in a row. The toolbar rectangle is passed in
// because it differs by a few pixels from question to question, for example {10, 78, 35, 99} in
// 1133 and {11, 77, 34, 100} in 1134.
std::vector<Accept> LayerOpens(Hot toolbar) {
    return {{1, MenuPick{"05>01"}}, {2, L(toolbar)}, {3, Typed{"layer"}}};
}

// The layer dialog's OK button.
FrameRow LayerOk(int frame) {
    // The button stands at 415, 525. Rows that must also check a box or a field on closing (1142,
    // 1146, 1152) can't use this helper, so they repeat that position by hand and add their own
    // condition to the press.
    return {.frame = frame, .setup = {Button{"btn_ok", 415, 525}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(frame + 1)}}};
}

// A frame whose one answer is a press of the given button, with no condition on other controls. It
// names its successor explicitly: Pressed(2, ...) goes to frame 3. The number passed in must
// therefore match the row's place in the table, and inserting a row means renumbering those after
// it.
FrameRow Pressed(int frame, Button button) {
    // Copied before the button is moved into the setup. Braced initialisers run left to right, so
    // by the time the accept list is built the button may already have lost its stem.
    const std::string stem = button.stem;
    return {.frame = frame, .setup = {std::move(button)}, .accept = {{1, Press{stem}, {}, GoTo(frame + 1)}}};
}

// The layer list scrolled until the bar stands at `position`.
FrameRow Scrolled(int frame, CRect rect, int min, int max, int position) {
    // The bar starts at `min`, the fifth value, and the change counts once it stands at
    // `position`, which has to lie between `min` and `max`. In 1134 the range is 0 to 3 and the
    // bar must stop at 1; in 1135 the range starts at 1 and the bar must reach its end at 4.
    return {.frame = frame,
            .setup = {Scroll{"scroll", rect, min, max, min}},
            .accept = {{1, Changed{"scroll"}, {ScrolledTo("scroll", position)}, GoTo(frame + 1)}}};
}

// A frame answered by switching one box on, judged as soon as the box changes. Unlike Pressed it
// gives no target frame. Where the tick is to be judged on leaving the dialog instead, as in frame
// 4 of 1152, the row is written out with its own button.
FrameRow Ticks(int frame, CRect box) {
    return {.frame = frame,
            .setup = {Check{.name = "check", .rect = box}},
            .accept = {{1, Changed{"check"}, {Ticked("check")}}}};
}

// The order matters, because the filter questions refer to entries by zero-based position: they
// start at 1, "显示所有图层", and expect the entry appended behind these three.
const Texts kFilters = {"显示所有使用的图层", "显示所有图层", "显示所用依赖于外部参照的图层"};

// Puts the question's own filter last, at position 3, which is the position 1151 and 1152 test
// with Shows("filter", 3). A fourth entry in kFilters would move it to 4 and break both checks.
Texts FiltersWith(const std::string& own) {
    // A copy, since kFilters is shared by both filter questions and must keep its three entries.
    Texts items = kFilters;
    items.push_back(own);
    return items;
}

}  // namespace

// ---- a new layer ------------------------------------------------------------------------

TESSALY_QUESTION(1133){
    .frames = {
        {.frame = 1, .setup = kLayerSetup, .accept = LayerOpens({10, 78, 35, 99})},
        Pressed(2, Button{"btn_new", 480, 79}),
        {.frame = 3,
         .setup = {Field{.name = "name", .rect = {117, 190, 163, 205}}},
         .accept = {{1, L({348, 187, 393, 207}), {Reads("name", {"边线"})}}}},
        {.frame = 4, .accept = {{1, L({255, 331, 271, 346})}}},
        Pressed(5, Button{"btn_ok", 339, 432}),
        Pressed(6, Button{"btn_ok", 451, 501}),
    }};

// Two sub-dialogs are worked through in turn, frames 4 to 5 and frames 7 to 9, before the layer
// dialog is closed in frame 10. The name is read when the area in frame 3 is hit, not while it is
// being typed. The area in frame 8 fits the list only as it looks with the bar at 1, so frame 7
// has to come first.
TESSALY_QUESTION(1134){
    .frames = {
        {.frame = 1, .setup = kLayerSetup, .accept = LayerOpens({11, 77, 34, 100})},
        Pressed(2, Button{"btn_new", 480, 79}),
        {.frame = 3,
         .setup = {Field{.name = "name", .rect = {117, 206, 163, 222}}},
         .accept = {{1, L({351, 203, 397, 223}), {Reads("name", {"边框"})}}}},
        {.frame = 4, .accept = {{1, L({307, 329, 326, 347})}}},
        Pressed(5, Button{"btn_ok", 343, 436}),
        {.frame = 6, .accept = {{1, L({503, 205, 564, 222})}}},
        Scrolled(7, {500, 178, 517, 340}, 0, 3, 1),
        {.frame = 8, .accept = {{1, L({278, 288, 499, 311})}}},
        Pressed(9, Button{"btn_ok", 278, 415}),
        Pressed(10, Button{"btn_ok", 451, 501}),
    }};

// ---- the layer list and its buttons ---------------------------------------------------------

TESSALY_QUESTION(1138){
    .frames = {
        {.frame = 1, .setup = kLayerSetup, .accept = LayerOpens({12, 77, 35, 99})},
        {.frame = 2, .accept = {{1, L({75, 418, 633, 438})}}},
        Pressed(3, Button{"btn_dq", 444, 127}),
        LayerOk(4),
    }};

// The setup holds just the command line, so typing is the single way in here; LayerOpens would
// also accept the menu and the toolbar.
TESSALY_QUESTION(1139){
    .frames = {
        {.frame = 1, .setup = {CommandLine{kCommandLine}}, .accept = {{1, Typed{"layer"}}}},
        {.frame = 2, .accept = {{1, L({245, 452, 266, 472})}}},
        LayerOk(3),
    }};

// Frames 3 and 4 hit two columns of the same row, both at about y 435 to 456. That row is in place
// only after the list has been scrolled to its end at 2.
TESSALY_QUESTION(1140){
    .frames = {
        {.frame = 1, .setup = kLayerSetup, .accept = LayerOpens({12, 76, 33, 99})},
        Scrolled(2, {634, 178, 648, 476}, 0, 2, 2),
        {.frame = 3, .accept = {{1, L({203, 435, 226, 457})}}},
        {.frame = 4, .accept = {{1, L({286, 435, 310, 455})}}},
        LayerOk(5),
    }};

// Starts inside the open dialog, so there is no opening frame and the scrolling is frame 1. The
// bar is shorter than in 1145, ending at y 335 instead of 476, so its rectangle can't be swapped
// for that one.
TESSALY_QUESTION(1144){
    .frames = {
        Scrolled(1, {632, 177, 649, 335}, 0, 3, 3),
        {.frame = 2, .accept = {{1, L({75, 226, 628, 247})}}},
        Pressed(3, Button{"btn_dq", 444, 127}),
        Ticks(4, {416, 415, 428, 427}),
        LayerOk(5),
    }};

// Two rows are picked, one before each button: y 292 to 308 before btn_dq and y 325 to 343 before
// btn_del. Without the second pick, btn_del would follow the row used for btn_dq.
TESSALY_QUESTION(1145){
    .frames = {
        {.frame = 1, .setup = kLayerSetup, .accept = LayerOpens({11, 75, 36, 100})},
        Scrolled(2, {632, 177, 648, 476}, 0, 4, 4),
        {.frame = 3, .accept = {{1, L({75, 292, 630, 308})}}},
        Pressed(4, Button{"btn_dq", 444, 127}),
        {.frame = 5, .accept = {{1, L({77, 325, 631, 343})}}},
        Pressed(6, Button{"btn_del", 550, 103}),
        LayerOk(7),
    }};

// The box has the same rectangle as the one in frame 3 of 1152, so a change of the dialog picture
// affects both.
TESSALY_QUESTION(1150){
    .frames = {
        {.frame = 1, .setup = kLayerSetup, .accept = LayerOpens({10, 76, 36, 99})},
        Ticks(2, {276, 111, 288, 123}),
        LayerOk(3),
    }};

// ---- layer colours ----------------------------------------------------------------------------

TESSALY_QUESTION(1135){
    .frames = {
        {.frame = 1, .setup = kLayerSetup, .accept = LayerOpens({11, 76, 35, 100})},
        Scrolled(2, {632, 178, 648, 475}, 1, 4, 4),
        {.frame = 3, .accept = {{1, L({314, 391, 356, 407})}}},
        {.frame = 4, .accept = {{1, L({308, 329, 321, 345})}}},
        Pressed(5, Button{"btn_ok", 339, 432}),
        {.frame = 6, .accept = {{1, L({383, 391, 447, 406})}}},
        {.frame = 7, .accept = {{1, L({162, 269, 563, 280})}}},
        Pressed(8, Button{"btn_ok", 192, 409}),
        LayerOk(9),
    }};

// Frame 1 takes the toolbar area alone, with no menu or typed route. The colour model must change
// from entry 0, HSL, to entry 1, RGB, before the field of frame 5 makes sense: its text is three
// numbers, going from "0,255,0" to "245,155,10". Frames 7 to 9 then handle a second sub-dialog
// before the layer dialog closes.
TESSALY_QUESTION(1136){
    .frames = {
        {.frame = 1, .accept = {{1, L({12, 76, 36, 99})}}},
        {.frame = 2, .accept = {{1, L({312, 423, 361, 439})}}},
        Pressed(3, Button{"btn_color", 323, 149}),
        {.frame = 4,
         .setup = {Combo{"model", {479, 185, 566, 400}, {"HSL", "RGB"}, 0}},
         .accept = {{1, Changed{"model"}, {Shows("model", 1)}}}},
        // The colour is compared on every change of the field.
        {.frame = 5,
         .setup = {Field{.name = "colour", .rect = {238, 397, 422, 411}, .preset = "0,255,0"}},
         .accept = {{1, Changed{"colour"}, {Reads("colour", {"245,155,10"})}}}},
        Pressed(6, Button{"btn_ok", 339, 432}),
        {.frame = 7, .accept = {{1, L({466, 421, 532, 438})}}},
        {.frame = 8, .accept = {{1, L({277, 321, 497, 337})}}},
        Pressed(9, Button{"btn_ok", 278, 415}),
        LayerOk(10),
    }};

// The longest chain of nested dialogs here. Frames 3 to 6 pick from a colour book, where position
// 6, counted from zero, is "PANTONE(R) solid uncoated". Frames 7 to 12 open another dialog, load
// an entry through a third one, and then choose it in frame 11; that choice has to follow the OK
// of frame 10.
TESSALY_QUESTION(1137){
    .frames = {
        {.frame = 1, .setup = kLayerSetup, .accept = LayerOpens({12, 75, 35, 99})},
        {.frame = 2, .accept = {{1, L({312, 453, 365, 471})}}},
        Pressed(3, Button{"btn_xt", 418, 149}),
        {.frame = 4,
         .setup = {Combo{"book", {238, 186, 425, 400},
                         {"PANTONE(R) a & i-cotton", "PANTONE(R) a & i-paper", "PANTONE(R) metallic coated",
                          "PANTONE(R) pastel coated", "PANTONE(R) process coated", "PANTONE(R) solid coated",
                          "PANTONE(R) solid uncoated", "RAL CLASSIC", "RAL DESIGN"},
                         0}},
         .accept = {{1, Changed{"book"}, {Shows("book", 6)}}}},
        {.frame = 5, .accept = {{1, L({240, 258, 423, 279})}}},
        Pressed(6, Button{"btn_ok", 339, 432}),
        {.frame = 7, .accept = {{1, L({381, 453, 448, 469})}}},
        Pressed(8, Button{"btn_load", 372, 409}),
        {.frame = 9, .accept = {{1, L({160, 335, 545, 355})}}},
        Pressed(10, Button{"btn_ok", 237, 428}),
        {.frame = 11, .accept = {{1, L({162, 256, 564, 270})}}},
        Pressed(12, Button{"btn_ok", 192, 409}),
        LayerOk(13),
    }};

// ---- property fields ------------------------------------------------------------------------

TESSALY_QUESTION(1142){
    .frames = {
        {.frame = 1, .accept = {{1, L({76, 274, 630, 295})}}},
        {.frame = 2,
         .setup = {Combo{"colour", {183, 400, 330, 600},
                         {"红色", "黄色", "绿色", "青色", "蓝色", "品色", "白色", "PANTONE 11-4300 TC", "选择颜色..."},
                         5}},
         .accept = {{1, Changed{"colour"}, {Shows("colour", 4)}}}},
        // The linetype is spelt as the recorded program spells it.
        {.frame = 3,
         .setup = {Combo{"linetype", {183, 447, 330, 600}, {"CONTTINUOUS", "DOTE"}, 0}},
         .accept = {{1, Changed{"linetype"}, {Shows("linetype", 1)}}}},
        {.frame = 4,
         .setup = {Check{.name = "check", .rect = {416, 415, 428, 427}},
                   Button{.stem = "btn_ok", .x = 415, .y = 525, .clipSiblings = kNoClip, .tooltip = kNoTooltip}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("check")}}}},
    }};

// Position 8 in the weight list, counted from zero with "默认" as 0, is "0.25毫米". Adding or dropping
// a weight above it would silently change which one is expected.
TESSALY_QUESTION(1143){
    .frames = {
        {.frame = 1, .setup = kLayerSetup, .accept = LayerOpens({12, 77, 36, 100})},
        Scrolled(2, {632, 177, 648, 476}, 0, 2, 2),
        {.frame = 3, .accept = {{1, L({76, 401, 633, 423})}}},
        Pressed(4, Button{"btn_display", 550, 127}),
        {.frame = 5,
         .setup = {Combo{"weight", {183, 424, 330, 600},
                         {"默认", "0.00毫米", "0.05毫米", "0.09毫米", "0.13毫米", "0.15毫米", "0.18毫米", "0.20毫米",
                          "0.25毫米", "0.30毫米", "0.35毫米", "0.40毫米"},
                         0}},
         .accept = {{1, Changed{"weight"}, {Shows("weight", 8)}}}},
        Ticks(6, {416, 397, 428, 409}),
        LayerOk(7),
    }};

// The name is read when OK is pressed, so half-typed text is not judged. The preset "1301" differs
// from the expected "线条", which means pressing OK on an untouched field does not match.
TESSALY_QUESTION(1146){
    .frames = {
        {.frame = 1, .setup = kLayerSetup, .accept = LayerOpens({10, 76, 36, 99})},
        {.frame = 2, .accept = {{1, L({76, 246, 631, 262})}}},
        Pressed(3, Button{"btn_display", 550, 127}),
        {.frame = 4,
         .setup = {Field{.name = "name", .rect = {185, 379, 327, 393}, .preset = "1301"},
                   Button{.stem = "btn_ok", .x = 415, .y = 525, .clipSiblings = kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("name", {"线条"})}}}},
    }};

// Ends with btn_display, with no change to a property and no OK. The row in frame 3 is at y 321 to
// 342 once the list has been scrolled from 0 to 4.
TESSALY_QUESTION(1147){
    .frames = {
        {.frame = 1, .setup = kLayerSetup, .accept = LayerOpens({12, 76, 34, 100})},
        Scrolled(2, {632, 177, 648, 476}, 0, 4, 4),
        {.frame = 3, .accept = {{1, L({76, 321, 631, 342})}}},
        Pressed(4, Button{"btn_display", 550, 127}),
    }};

// ---- the toolbar layer list -----------------------------------------------------------------

TESSALY_QUESTION(1141){
    .frames = {
        {.frame = 1, .accept = {{1, L({35, 78, 335, 100})}}},
        {.frame = 2, .accept = {{1, L({36, 434, 56, 452})}}},
        {.frame = 3, .accept = {{1, Click{Mouse::Left, {{28, 453, 335, 475}, {335, 102, 754, 475}}}}}},
        {.frame = 4, .accept = {{1, L({400, 78, 549, 99})}}},
        {.frame = 5, .accept = {{1, L({400, 130, 533, 150})}}},
    }};

// Two areas of the drawing come first, then the toolbar list is opened and an entry taken from it.
// Escape is a frame of its own, so the question isn't finished by choosing the entry.
TESSALY_QUESTION(1148){
    .frames = {
        {.frame = 1, .accept = {{1, L({353, 207, 531, 388})}}},
        {.frame = 2, .accept = {{1, L({530, 152, 717, 339})}}},
        {.frame = 3, .accept = {{1, L({36, 78, 335, 100})}}},
        {.frame = 4, .accept = {{1, L({37, 161, 318, 179})}}},
        {.frame = 5, .accept = {{1, Key{VK_ESCAPE}}}},
    }};

// The same course as 1148 with one drawing area instead of two. The list entry sits lower, at y
// 176 to 196 against 161 to 179, so the rows are not interchangeable.
TESSALY_QUESTION(1149){
    .frames = {
        {.frame = 1, .accept = {{1, L({154, 136, 422, 404})}}},
        {.frame = 2, .accept = {{1, L({37, 79, 334, 99})}}},
        {.frame = 3, .accept = {{1, L({36, 176, 318, 196})}}},
        {.frame = 4, .accept = {{1, Key{VK_ESCAPE}}}},
    }};

// ---- layer filters --------------------------------------------------------------------------

TESSALY_QUESTION(1151){
    .frames = {
        Pressed(1, Button{"btn_sheng", 220, 117}),
        {.frame = 2,
         .setup = {Field{.name = "A", .rect = {367, 120, 473, 136}},
                   Field{.name = "B", .rect = {367, 390, 488, 407}, .preset = "*"},
                   Button{.stem = "btn_add", .x = 534, .y = 121, .clipSiblings = kNoClip}},
         .accept = {{1, Press{"btn_add"}, {Reads("A", {"粗线"}), Reads("B", {"0.30毫米"})}}}},
        Pressed(3, Button{"btn_close", 446, 484}),
        {.frame = 4,
         .setup = {Combo{"filter", {85, 116, 218, 400}, FiltersWith("粗线"), 1}},
         .accept = {{1, Changed{"filter"}, {Shows("filter", 3)}}}},
    }};

// The filter moves from position 1 to the appended "连接线" at 3. Two boxes follow, at y 111 and y
// 129: the first is judged when it changes, the second when OK is pressed, so a wrong state of the
// second shows up on closing.
TESSALY_QUESTION(1152){
    .frames = {
        {.frame = 1, .setup = kLayerSetup, .accept = LayerOpens({12, 76, 36, 99})},
        {.frame = 2,
         .setup = {Combo{"filter", {85, 116, 218, 400}, FiltersWith("连接线"), 1}},
         .accept = {{1, Changed{"filter"}, {Shows("filter", 3)}}}},
        Ticks(3, {276, 111, 288, 123}),
        {.frame = 4,
         .setup = {Check{.name = "check", .rect = {276, 129, 288, 142}},
                   Button{.stem = "btn_ok", .x = 415, .y = 525, .clipSiblings = kNoClip, .tooltip = kNoTooltip}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("check")}}}},
    }};

}  // namespace questions
