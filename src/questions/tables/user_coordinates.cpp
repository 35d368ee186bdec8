// User coordinate systems: the manager's settings, new and moved origins saved
// under a name, renaming and making current, CTM1311 to CTM1315.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

// Frame 1 offers three ways in, and its setup supplies the menu bar and the prompt that the menu
// and typed answers need. In frame 3 the boxes are read only when btn_ok is pressed. They can
// therefore be ticked in any order, unlike the boxes of 1006, which have a frame each.
TESSALY_QUESTION(1311){
    .frames = {
        {.frame = 1,
         .setup = {LowMenuBar("06>17"), PromptAt(63)},
         .accept = {{1, MenuPick{"06>17"}}, {2, L({425, 80, 455, 104})}, {3, Typed{"ucsman"}}}},
        {.frame = 2, .setup = {Button{"btn_shezi", 329, 164}}, .accept = {{1, Press{"btn_shezi"}}}},
        {.frame = 3,
         .setup = {Check{.name = "first", .rect = {247, 218, 257, 228}, .caption = "复选框"},
                   Check{.name = "second", .rect = {247, 245, 257, 255}, .caption = "复选框"},
                   Check{.name = "third", .rect = {247, 331, 257, 341}, .caption = "复选框"},
                   Button{"btn_ok", 344, 418}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("first"), Ticked("second"), Ticked("third")}}}},
    }};

// Frames 1 and 4 each show a menu bar of their own.
TESSALY_QUESTION(1312){
    .frames = {
        {.frame = 1,
         .setup = {LowMenuBar("06>17"), CommandLine{{63, 526, 696, 540}}},
         .accept = {{1, MenuPick{"06>17"}}, {2, L({402, 80, 430, 106})}, {3, Typed{"ucs"}}}},
        {.frame = 2, .setup = {CommandLine{{79, 527, 695, 538}}}, .accept = {{1, Typed{"n"}}}},
        {.frame = 3, .setup = {CommandLine{{632, 526, 698, 540}}}, .accept = {{1, Typed{"200,200", true}}}},
        {.frame = 4,
         .setup = {LowMenuBar("06>17"), CommandLine{{65, 525, 698, 540}}},
         .accept = {{1, MenuPick{"06>17"}}, {2, L({402, 80, 430, 106})}, {3, Typed{"ucs"}}}},
        {.frame = 5, .setup = {CommandLine{{78, 525, 698, 537}}}, .accept = {{1, Typed{"s"}}}},
        {.frame = 6, .setup = {CommandLine{{264, 527, 698, 537}}}, .accept = {{1, Typed{"坐标系"}}}},
    }};

// Two runs of one command: frames 1 to 3 enter "m" and a point, frames 4 to 6 enter "s" and a
// name. Only the second run can also start from the menu or by typing. The name "move" is also the
// preset of the field in 1314, but as a separate literal, so a change here must be repeated there.
TESSALY_QUESTION(1313){
    .frames = {
        {.frame = 1, .accept = {{1, L({404, 82, 430, 107})}}},
        {.frame = 2, .setup = {CommandLine{{79, 527, 697, 538}}}, .accept = {{1, Typed{"m"}}}},
        {.frame = 3, .setup = {CommandLine{{305, 526, 698, 540}}}, .accept = {{1, Typed{"300,300", true}}}},
        {.frame = 4,
         .setup = {LowMenuBar("06>17"), CommandLine{{65, 525, 698, 540}}},
         .accept = {{1, MenuPick{"06>17"}}, {2, L({402, 82, 430, 105})}, {3, Typed{"ucs"}}}},
        {.frame = 5, .setup = {CommandLine{{82, 525, 698, 537}}}, .accept = {{1, Typed{"s"}}}},
        {.frame = 6, .setup = {CommandLine{{262, 525, 698, 537}}}, .accept = {{1, Typed{"move"}}}},
    }};

// The rename has no button of its own: frame 4 is answered by its L area while the field reads
// "常用坐标系", so the text must be in place first. Frames 3 and 5 open the same menu 292 but accept
// different commands from it. In frame 5 the button and the menu command are equal answers, and
// frame 6 then closes the dialog.
TESSALY_QUESTION(1314){
    .frames = {
        {.frame = 1, .setup = {LowMenuBar("06>17")}, .accept = {{1, MenuPick{"06>17"}}}},
        {.frame = 2, .accept = {{1, L({223, 242, 480, 268})}}},
        {.frame = 3,
         .accept = {{1, Popup{Mouse::Right, {{235, 245, 483, 266}}, 292, 32933}}}},  // "重命名 (&R)"
        {.frame = 4,
         .setup = {Field{.name = "name", .rect = {229, 246, 320, 263}, .preset = "move"}},
         .accept = {{1, L({223, 210, 484, 380}), {Reads("name", {"常用坐标系"})}}}},
        {.frame = 5,
         .setup = {Button{"btn_zhiwei", 500, 211}},
         .accept = {{1, Press{"btn_zhiwei"}},
                    {2, Popup{Mouse::Right, {{235, 247, 483, 264}}, 292, 33814}}}},  // "置为当前 (&C)"
        {.frame = 6, .setup = {Button{"btn_ok", 344, 418}}, .accept = {{1, Press{"btn_ok"}}}},
    }};

// This opens item 06>19 rather than the 06>17 used by the questions above. The second step takes
// an area 62 by 48 pixels, with no condition attached.
TESSALY_QUESTION(1315){
    .frames = {
        {.frame = 1, .setup = {LowMenuBar("06>19")}, .accept = {{1, MenuPick{"06>19"}}}},
        {.frame = 2, .accept = {{1, L({368, 268, 430, 316})}}},
    }};

}  // namespace questions
