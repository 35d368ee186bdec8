// External references: the attach command with its dialogs and the
// reference manager's attach, unload, detach and bind, CTM1297 to CTM1303.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

namespace {

// Frame 1 of the attach questions: item 04>02, its toolbar button or the typed
// command. The recorded program knew the command by a misspelt word that no
// learner can guess, so the right spelling counts as well.
FrameRow AttachStart(Hot button) {
    // The two typed rows share the number 3, so either spelling counts as the same method instead
    // of adding a fourth. The menu path appears in both setup and accept and has to stay equal in
    // the two. The button is a parameter because its rectangle differs by a few pixels between
    // 1297, 1298 and 1299.
    return {.frame = 1,
            .setup = {LowMenuBar("04>02"), PromptAt(63)},
            .accept = {{1, MenuPick{"04>02"}}, {2, L(button)}, {3, Typed{"xattacj"}}, {3, Typed{"xattach"}}}};
}

// Frame 1 of the manager questions: item 04>11, its toolbar button or "xref".
FrameRow ManagerStart() {
    // The button rectangle is fixed here, as 1300, 1301 and 1303 share it. A question that allows
    // fewer ways in writes its own first frame, as 1302 does.
    return {.frame = 1,
            .setup = {LowMenuBar("04>11"), PromptAt(63)},
            .accept = {{1, MenuPick{"04>11"}}, {2, L({404, 82, 430, 106})}, {3, Typed{"xref"}}}};
}

// Builds a Check with its radio flag set and the same caption for each button, so the name is what
// tells two of them apart in a Ticked condition. The state defaults to off: in a group, the caller
// passes true for the one that starts selected, such as full in 1298 and insert in 1303. Nothing
// here ties the buttons of a group together.
Check Radio(std::string name, CRect rect, bool on = false) {
    return {.name = std::move(name), .rect = rect, .on = on, .radio = true, .caption = "单选按钮"};
}

}  // namespace

// ---- the attach command ------------------------------------------------------------------

TESSALY_QUESTION(1297){
    .frames = {
        AttachStart({428, 80, 454, 107}),
        {.frame = 2, .accept = {{1, L({208, 195, 490, 219})}}},
        {.frame = 3, .setup = {Button{"btn_open", 614, 432}}, .accept = {{1, Press{"btn_open"}}}},
        {.frame = 4,
         .setup = {Check{.name = "check", .rect = {176, 290, 186, 300}, .on = true, .caption = "复选框"}},
         .accept = {{1, Changed{"check"}, {Ticked("check", false)}}}},
        {.frame = 5,
         .setup = {Field{.name = "x", .rect = {207, 312, 301, 331}, .preset = "0.00"},
                   Field{.name = "y", .rect = {207, 343, 301, 360}, .preset = "0.00"},
                   Field{.name = "xscale", .rect = {365, 312, 459, 331}, .preset = "1.00"},
                   Field{.name = "yscale", .rect = {365, 343, 459, 359}, .preset = "1.00"},
                   Field{.name = "angle", .rect = {542, 312, 618, 329}, .preset = "0"},
                   Button{"btn_ok", 394, 424}},
         .accept = {{1,
                     Press{"btn_ok"},
                     {Reads("x", {"800"}), Reads("y", {"600"}), Reads("xscale", {"0.5"}),
                      Reads("yscale", {"1.5"}), Reads("angle", {"45"})}}}},
    }};

// Frame 4 ends on a change of the path list, with the radio states as conditions of that change.
// No row answers a radio click by itself, so relative has to be ticked by the time the list is set
// to entry 2, 无路径. The conditions name both radios: full starts on and must be off, relative must
// be on.
TESSALY_QUESTION(1298){
    .frames = {
        AttachStart({425, 80, 453, 107}),
        {.frame = 2, .accept = {{1, L({210, 195, 488, 218})}}},
        {.frame = 3, .setup = {Button{"btn_open", 614, 432}}, .accept = {{1, Press{"btn_open"}}}},
        {.frame = 4,
         .setup = {Radio("full", {174, 238, 187, 251}, true),
                   Radio("relative", {325, 238, 338, 251}),
                   Combo{"path", {487, 236, 625, 356}, {"完整路径", "相对路径", "无路径"}, 0}},
         .accept = {{1, Changed{"path"}, {Shows("path", 2), Ticked("full", false), Ticked("relative")}}}},
        {.frame = 5, .setup = {Button{"btn_ok", 394, 424}}, .accept = {{1, Press{"btn_ok"}}}},
    }};

// The attach dialog is confirmed without conditions here, so its values play no part, unlike 1297,
// where the OK button at the same position demands five filled fields. The last frame is a pick
// made after the dialog.
TESSALY_QUESTION(1299){
    .frames = {
        AttachStart({426, 81, 453, 105}),
        {.frame = 2, .accept = {{1, L({104, 385, 176, 445})}}},
        {.frame = 3, .accept = {{1, L({207, 212, 490, 236})}}},
        {.frame = 4, .setup = {Button{"btn_open", 614, 432}}, .accept = {{1, Press{"btn_open"}}}},
        {.frame = 5, .setup = {Button{"btn_ok", 394, 424}}, .accept = {{1, Press{"btn_ok"}}}},
        {.frame = 6, .accept = {{1, L({258, 265, 306, 308})}}},
    }};

// ---- the reference manager -----------------------------------------------------------------

TESSALY_QUESTION(1300){
    .frames = {
        ManagerStart(),
        {.frame = 2, .setup = {Button{"btn_fuzhe", 580, 195}}, .accept = {{1, Press{"btn_fuzhe"}}}},
        {.frame = 3, .accept = {{1, L({207, 197, 487, 217})}}},
        {.frame = 4, .setup = {Button{"btn_open", 614, 432}}, .accept = {{1, Press{"btn_open"}}}},
        {.frame = 5, .setup = {Button{"btn_ok", 394, 424}}, .accept = {{1, Press{"btn_ok"}}}},
        {.frame = 6, .accept = {{1, L({35, 110, 717, 476})}}},
    }};

// The manager questions share one shape: open the manager, pick the entry, press the action
// button, confirm with OK. The action buttons all sit at x 580 and differ in y, here 263 against
// 218 in 1302 and 285 in 1303. The entry is picked in a frame of its own before the button is
// offered.
TESSALY_QUESTION(1301){
    .frames = {
        ManagerStart(),
        {.frame = 2, .accept = {{1, L({150, 230, 250, 255})}}},
        {.frame = 3, .setup = {Button{"btn_xiezai", 580, 263}}, .accept = {{1, Press{"btn_xiezai"}}}},
        {.frame = 4, .setup = {Button{"btn_ok", 409, 393}}, .accept = {{1, Press{"btn_ok"}}}},
    }};

// Takes the menu item alone, so ManagerStart can't be used: it would also accept the toolbar
// button and the typed xref. No prompt is set up because nothing is typed.
TESSALY_QUESTION(1302){
    .frames = {
        {.frame = 1, .setup = {LowMenuBar("04>11")}, .accept = {{1, MenuPick{"04>11"}}}},
        {.frame = 2, .accept = {{1, L({147, 214, 247, 236})}}},
        {.frame = 3, .setup = {Button{"btn_cheli", 580, 218}}, .accept = {{1, Press{"btn_cheli"}}}},
        {.frame = 4, .setup = {Button{"btn_ok", 409, 393}}, .accept = {{1, Press{"btn_ok"}}}},
    }};

// Has one frame more than 1301, because the action button leads to a second dialog. That dialog
// starts with insert on, so pressing OK at once fails the conditions; bind must be on and insert
// off. Both dialogs name their button btn_ok, but they belong to frames 4 and 5 and sit at
// different positions.
TESSALY_QUESTION(1303){
    .frames = {
        ManagerStart(),
        {.frame = 2, .accept = {{1, L({148, 230, 250, 255})}}},
        {.frame = 3, .setup = {Button{"btn_bangding", 580, 285}}, .accept = {{1, Press{"btn_bangding"}}}},
        {.frame = 4,
         .setup = {Radio("bind", {270, 285, 283, 298}),
                   Radio("insert", {270, 308, 283, 320}, true),
                   Button{"btn_ok", 465, 267}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("bind"), Ticked("insert", false)}}}},
        {.frame = 5, .setup = {Button{"btn_ok", 409, 393}}, .accept = {{1, Press{"btn_ok"}}}},
    }};

}  // namespace questions
