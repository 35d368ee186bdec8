// Blocks into and out of a drawing: a picture dragged into the drawing, the
// insert dialog and writing a block to a file: CTM1211 to CTM1215.

#include "shorthand.h"

namespace questions {
using namespace shorthand;
namespace {

// The write-block dialog's three radio boxes, the third selected.
const std::vector<CRect> kWriteBlockRadios = {{211, 131, 226, 142}, {211, 150, 226, 160}, {211, 168, 226, 180}};

}  // namespace

// The order is menu pick, click, drag, click. Dropped carries no positions, so both areas of the
// drag live in ImageDrag: the picture starts in a box 40 wide and 54 high and has to land in one
// 327 wide and 285 high.
TESSALY_QUESTION(1211){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"06"}, {"bar 06", "06>09"}}},
         .accept = {{1, MenuPick{"06>09"}}}},
        {.frame = 2, .accept = {{1, L({464, 233, 509, 255})}}},
        {.frame = 3,
         .setup = {ImageDrag{.size = {57, 24}, .from = {703, 155, 743, 209}, .drop = {110, 163, 437, 448}}},
         .accept = {{1, Dropped{}}}},
        {.frame = 4, .accept = {{1, L({773, 104, 796, 128})}}},
    }};

// Choosing the file is a round trip: btn_brow goes to frame 3, the file is clicked there, and
// btn_open in frame 4 goes to frame 5. All four fields are checked on one press of btn_ok.
// Position and scale start with four decimals, so each lists two spellings, such as "50" and
// "50.0000"; the angle starts as "0" and lists only "45".
TESSALY_QUESTION(1212){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"04"}, {"bar 04", "04>01"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"04>01"}}, {2, L({0, 355, 25, 380})}, {3, Typed{"insert"}}}},
        {.frame = 2, .setup = {Button{"btn_brow", 434, 183}}, .accept = {{1, Press{"btn_brow"}, {}, GoTo(3)}}},
        {.frame = 3, .accept = {{1, L({209, 347, 471, 367})}}},
        {.frame = 4, .setup = {Button{"btn_open", 614, 431}}, .accept = {{1, Press{"btn_open"}, {}, GoTo(5)}}},
        {.frame = 5,
         .setup = {Field{"x", {208, 274, 302, 291}, "0.0000"}, Field{"y", {208, 304, 302, 321}, "0.0000"},
                   Field{"scale", {366, 274, 460, 291}, "1.0000"}, Field{"angle", {543, 274, 619, 291}, "0"},
                   Button{"btn_ok", 395, 393, kNoClip}},
         .accept = {{1, Press{"btn_ok"},
                     {Reads("x", {"50", "50.0000"}), Reads("y", {"50", "50.0000"}), Reads("scale", {"1.5", "1.5000"}),
                      Reads("angle", {"45"})}}}},
    }};

// The dialog has the same button and scale field positions as in 1212, so a shift in one applies
// to the other. The tick box has a frame of its own, checked as soon as it changes, and so btn_ok
// in frame 6 checks the scale alone. The command is entered through the icon only, and the
// question ends with a click in the drawing.
TESSALY_QUESTION(1213){
    .frames = {
        {.frame = 1, .accept = {{1, L({1, 355, 25, 379})}}},
        {.frame = 2, .setup = {Button{"btn_brow", 434, 183}}, .accept = {{1, Press{"btn_brow"}, {}, GoTo(3)}}},
        {.frame = 3, .accept = {{1, L({208, 296, 473, 319})}}},
        {.frame = 4, .setup = {Button{"btn_open", 614, 431}}, .accept = {{1, Press{"btn_open"}, {}, GoTo(5)}}},
        {.frame = 5,
         .setup = {Check{.name = "box", .rect = {169, 393, 181, 405}}},
         .accept = {{1, Changed{"box"}, {Ticked("box")}}}},
        {.frame = 6,
         .setup = {Field{"scale", {366, 274, 460, 291}, "1.0000"}, Button{"btn_ok", 395, 393, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("scale", {"1.2", "1.2000"})}}}},
        {.frame = 7, .accept = {{1, L({342, 264, 400, 308})}}},
    }};

// The first radio box has to be selected before the list of blocks is used in frame 3. The list
// starts at entry 0, the empty text, and counting from there "图案" is entry 3; reordering the texts
// means changing the number in Shows. The file field starts as "图案.dwg" but must read "图块", with
// or without the ending. GoTo(8) is one past the seven rows.
TESSALY_QUESTION(1214){
    .frames = {
        {.frame = 1, .setup = {CommandLine{kCommandLine}}, .accept = {{1, Typed{"wblock"}}}},
        {.frame = 2, .setup = Radios(kWriteBlockRadios, 3), .accept = {{1, Changed{"r1"}, OnlyRadio(1, 3)}}},
        {.frame = 3,
         .setup = {Combo{"blocks", {301, 126, 584, 400}, {"", "圆环", "新块", "图案"}, 0}},
         .accept = {{1, Changed{"blocks"}, {Shows("blocks", 3)}}}},  // "图案"
        {.frame = 4, .setup = {Button{"btn_root", 562, 388}}, .accept = {{1, Press{"btn_root"}, {}, GoTo(5)}}},
        {.frame = 5, .accept = {{1, L({106, 379, 176, 443})}}},
        {.frame = 6,
         .setup = {Field{"file", {287, 435, 590, 451}, "图案.dwg"}, Button{"btn_save", 614, 431, kNoClip}},
         .accept = {{1, Press{"btn_save"}, {Reads("file", {"图块", "图块.dwg"})}}}},
        {.frame = 7, .setup = {Button{"btn_ok", 357, 463}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(8)}}},
    }};

// This takes the same path as 1214 but selects the second radio box, and no block is picked from a
// list. Each later step therefore has a number one lower: btn_root is pressed in frame 3 instead
// of 4, and the last GoTo names 7 instead of 8. The name field starts as "新块.dwg" and has to be
// replaced by "rose" or "rose.dwg" before btn_save is pressed.
TESSALY_QUESTION(1215){
    .frames = {
        {.frame = 1, .setup = {CommandLine{kCommandLine}}, .accept = {{1, Typed{"wblock"}}}},
        {.frame = 2, .setup = Radios(kWriteBlockRadios, 3), .accept = {{1, Changed{"r2"}, OnlyRadio(2, 3)}}},
        {.frame = 3, .setup = {Button{"btn_root", 562, 388}}, .accept = {{1, Press{"btn_root"}, {}, GoTo(4)}}},
        {.frame = 4, .accept = {{1, L({107, 265, 176, 328})}}},
        {.frame = 5,
         .setup = {Field{"file", {287, 435, 590, 451}, "新块.dwg"}, Button{"btn_save", 614, 431, kNoClip}},
         .accept = {{1, Press{"btn_save"}, {Reads("file", {"rose", "rose.dwg"})}}}},
        {.frame = 6, .setup = {Button{"btn_ok", 357, 463}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(7)}}},
    }};

}  // namespace questions
