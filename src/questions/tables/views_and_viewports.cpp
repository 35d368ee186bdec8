// Named views, the aerial view and viewports of drop-down 03: CTM1122 to CTM1130.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

// ---- named views and the aerial view ------------------------------------------------------

namespace {

// The name the recorded dialog shows for the view to rename; the task text tells it.
const std::string kOldView1123 = "abc";

// The menu bar of the view questions, with item 03>NN as their command.
std::vector<Setup> ViewSetup(const std::string& item, bool commandLine) {
    // The caller passes only the last part of the path: "09" becomes "03>09". That result must
    // equal the path in the question's own MenuPick, which is written out separately.
    std::vector<Setup> setup = {MenuBar{22, 27, {"03"}, {"bar 03", "03>" + item}}};
    // Added only for questions that also accept a typed command. 1122, 1124 and 1125 pass true and
    // have a Typed answer in frame 1; 1123 passes false and has none.
    if (commandLine) setup.push_back(CommandLine{kCommandLine});
    return setup;
}

}  // namespace

// The name is checked when frame 3's btn_ok is pressed and must read "style"; the field has no
// preset. Frame 5 uses the same button stem at another position, since it belongs to the dialog
// underneath. The GoTo numbers each name the next frame and must follow any renumbering.
TESSALY_QUESTION(1122){
    .frames = {
        {.frame = 1,
         .setup = ViewSetup("09", true),
         .accept = {{1, MenuPick{"03>09"}}, {2, L({16, 106, 41, 127})}, {3, Typed{"view"}}}},
        {.frame = 2, .setup = {Button{"btn_new", 545, 237}}, .accept = {{1, Press{"btn_new"}, {}, GoTo(3)}}},
        {.frame = 3,
         .setup = {Field{.name = "name", .rect = {324, 215, 561, 232}},
                   Button{.stem = "btn_ok", .x = 314, .y = 366, .clipSiblings = kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("name", {"style"})}}}},
        {.frame = 4, .setup = {Button{"btn_zwdq", 545, 210}}, .accept = {{1, Press{"btn_zwdq"}, {}, GoTo(5)}}},
        {.frame = 5, .setup = {Button{"btn_ok", 386, 417}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(6)}}},
    }};

// Frame 4 is answered in the row below the edited one, at y 266 to 284, and only while the field
// reads "user". That is the same row whose right-click menu frame 5 opens for the delete command,
// so the two rectangles must stay aligned. Rename (33768) and delete (33779) are both commands of
// menu 288.
TESSALY_QUESTION(1123){
    .frames = {
        {.frame = 1, .setup = ViewSetup("09", false), .accept = {{1, MenuPick{"03>09"}}}},
        {.frame = 2, .accept = {{1, L({175, 249, 530, 266})}}},
        {.frame = 3, .accept = {{1, Popup{Mouse::Right, {{175, 245, 530, 270}}, 288, 33768}}}},  // "重命名(&R)"
        {.frame = 4,
         .setup = {Field{.name = "name", .rect = {178, 246, 216, 262}, .preset = kOldView1123}},
         .accept = {{1, L({174, 266, 529, 284}), {Reads("name", {"user"})}}}},
        {.frame = 5, .accept = {{1, Popup{Mouse::Right, {{173, 263, 529, 286}}, 288, 33779}}}},  // "删除(&D)"
        {.frame = 6, .setup = {Button{"btn_ok", 386, 417}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(7)}}},
    }};

// In frame 4 method 2 is written before method 1, so the number in each row identifies the method,
// not its position. The button names GoTo(5), one past the last frame, while the menu command uses
// the default successor. Its right-click area covers the row chosen in frame 2.
TESSALY_QUESTION(1124){
    .frames = {
        {.frame = 1,
         .setup = ViewSetup("09", true),
         .accept = {{1, MenuPick{"03>09"}}, {2, L({15, 104, 41, 127})}, {3, Typed{"view"}}}},
        {.frame = 2, .accept = {{1, L({175, 265, 530, 284})}}},
        {.frame = 3, .setup = {Button{"btn_zwdq", 545, 210}}, .accept = {{1, Press{"btn_zwdq"}, {}, GoTo(4)}}},
        {.frame = 4,
         .setup = {Button{"btn_mail", 545, 264}},
         .accept = {{2, Press{"btn_mail"}, {}, GoTo(5)},
                    {1, Popup{Mouse::Right, {{176, 262, 529, 285}}, 288, 33770}}}},  // "详细信息(&T)..."
    }};

// The window can be opened from the menu or by typing "dsviewer". In frame 2 the rows again stand
// in reverse method order. Command 33762 has to exist in menu resource 289, where it is the first
// item.
TESSALY_QUESTION(1125){
    .frames = {
        {.frame = 1,
         .setup = ViewSetup("06", true),
         .accept = {{1, MenuPick{"03>06"}}, {2, Typed{"dsviewer"}}}},
        // The aerial view opens its menu with the left button.
        {.frame = 2,
         .accept = {{2, L({495, 364, 518, 386})},
                    {1, Popup{Mouse::Left, {{489, 339, 543, 360}}, 289, 33762}}}},  // "放大(&I)"
    }};

// ---- viewports: cascade 03_08 ---------------------------------------------------------------

namespace {

// The item is the last part of a three-level path: "02" gives "03>08>02". The step "03>08" is
// listed as well because the cascade opens through it. A single MenuBar is returned, not a whole
// setup list, so that a question can put a CommandLine beside it, as 1126 does.
MenuBar ViewportBar(const std::string& item) {
    return {22, 27, {"03", "03_08"}, {"bar 03", "03>08", "03>08>" + item}};
}

}  // namespace

// The name is tested in frame 2 together with the L area, not when btn_ok is pressed. "work" must
// therefore be in the field before the row at y 292 to 307 is taken; with the field still empty
// the condition fails.
TESSALY_QUESTION(1126){
    .frames = {
        {.frame = 1,
         .setup = {ViewportBar("02"), CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"03>08>02"}}, {2, L({346, 104, 372, 126})}, {3, Typed{"vports"}}}},
        {.frame = 2,
         .setup = {Field{.name = "name", .rect = {249, 136, 454, 152}}},
         .accept = {{1, L({144, 292, 353, 307}), {Reads("name", {"work"})}}}},
        {.frame = 3, .setup = {Button{"btn_ok", 436, 471}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(4)}}},
    }};

// The same dialog, field and button as 1126, but with the menu as the only way in. It expects
// "soft" and a lower row, y 328 to 347. If the dialog's layout moves, both questions need the same
// change.
TESSALY_QUESTION(1127){
    .frames = {
        {.frame = 1, .setup = {ViewportBar("02")}, .accept = {{1, MenuPick{"03>08>02"}}}},
        {.frame = 2,
         .setup = {Field{.name = "name", .rect = {249, 136, 454, 152}}},
         .accept = {{1, L({147, 328, 353, 347}), {Reads("name", {"soft"})}}}},
        {.frame = 3, .setup = {Button{"btn_ok", 436, 471}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(4)}}},
    }};

// The menu choice is followed by a one-letter reply. The command line's rectangle starts at x 500
// here and at 321 in 1129, so the two cannot share a constant.
TESSALY_QUESTION(1128){
    .frames = {
        {.frame = 1, .setup = {ViewportBar("05")}, .accept = {{1, MenuPick{"03>08>05"}}}},
        {.frame = 2, .setup = {CommandLine{{500, 531, 708, 545}}}, .accept = {{1, Typed{"h"}}}},
    }};

// Same two steps as 1128, with item "04" and the reply "v"; the item passed to ViewportBar and the
// MenuPick path must change together.
TESSALY_QUESTION(1129){
    .frames = {
        {.frame = 1, .setup = {ViewportBar("04")}, .accept = {{1, MenuPick{"03>08>04"}}}},
        {.frame = 2, .setup = {CommandLine{{321, 531, 708, 545}}}, .accept = {{1, Typed{"v"}}}},
    }};

// Each of frames 1 and 4 has a menu bar of its own.
TESSALY_QUESTION(1130){
    .frames = {
        {.frame = 1, .setup = {ViewportBar("09")}, .accept = {{1, MenuPick{"03>08>09"}}}},
        {.frame = 2, .accept = {{1, L({393, 133, 755, 303})}}},
        {.frame = 3, .accept = {{1, L({393, 303, 755, 474})}}},
        {.frame = 4, .setup = {ViewportBar("09")}, .accept = {{1, MenuPick{"03>08>09"}}}},
        {.frame = 5, .accept = {{1, L({29, 132, 390, 473})}}},
        {.frame = 6, .accept = {{1, L({392, 132, 754, 474})}}},
    }};

}  // namespace questions
