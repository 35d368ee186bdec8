// Editing dimensions: values of the dimension dialog, quick dimensions,
// selection by object type, text placement, typed options and association,
// CTM1284 to CTM1296.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

namespace {

// Each question table is a row of numbered frames. A frame's setup lists the controls it shows,
// and its accept list holds the answers that count, each led by the number of the method it
// belongs to. Clicks are judged by rectangle, typed words by their text, and dialog input by
// conditions attached to the button press or change that ends the frame. Dialog contents are
// therefore read at that step, so the fields have to be right before it. The two constants here
// serve the first two questions; the others write their rectangles in place.
constexpr Hot kDimensionDialogButton{744, 356, 768, 378};
// Used for the closing right click of 1284 and 1285. Later questions spell out rectangles that
// differ by a pixel or two, such as 33, 110, 720, 475 in 1290, so changing this constant leaves
// them as they are.
constexpr Hot kDrawing{35, 110, 718, 475};

}  // namespace

// ---- the dialog of item 08>11 ---------------------------------------------------------

TESSALY_QUESTION(1284){
    .frames = {
        {.frame = 1,
         .setup = {LowMenuBar("08>11")},
         .accept = {{1, MenuPick{"08>11"}}, {2, L(kDimensionDialogButton)}}},
        {.frame = 2, .accept = {{1, L({173, 229, 200, 253})}}},
        {.frame = 3, .accept = {{1, L({456, 248, 495, 281})}}},
        {.frame = 4,
         .setup = {Field{.name = "first", .rect = {238, 238, 293, 251}},
                   Field{.name = "second", .rect = {457, 237, 480, 251}},
                   Button{"btn_ok", 282, 358}},
         .accept = {{1, Press{"btn_ok"}, {Reads("first", {"0.5"}), Reads("second", {"a", "A"})}}}},
        {.frame = 5, .accept = {{1, L({278, 107, 720, 300})}}},
        {.frame = 6, .accept = {{1, L({745, 334, 767, 355})}}},
        {.frame = 7, .accept = {{1, L({305, 159, 470, 197})}}},
        {.frame = 8, .accept = {{1, L({488, 124, 620, 162})}}},
        {.frame = 9, .accept = {{1, R(kDrawing)}, {2, Confirm{}}}},
    }};

// Follows the same nine frames as 1284, but the third frame picks a different spot and the dialog
// has one field to fill, with 1.5 as its one accepted text. The rectangles are close to those of
// 1284 without being equal, so they can't be shared between the two.
TESSALY_QUESTION(1285){
    .frames = {
        {.frame = 1,
         .setup = {LowMenuBar("08>11")},
         .accept = {{1, MenuPick{"08>11"}}, {2, L(kDimensionDialogButton)}}},
        {.frame = 2, .accept = {{1, L({174, 232, 200, 254})}}},
        {.frame = 3, .accept = {{1, L({457, 283, 496, 318})}}},
        {.frame = 4,
         .setup = {Field{.name = "first", .rect = {238, 238, 293, 251}}, Button{"btn_ok", 282, 358}},
         .accept = {{1, Press{"btn_ok"}, {Reads("first", {"1.5"})}}}},
        {.frame = 5, .accept = {{1, L({256, 112, 718, 298})}}},
        {.frame = 6, .accept = {{1, L({745, 333, 767, 355})}}},
        {.frame = 7, .accept = {{1, L({314, 144, 369, 182})}}},
        {.frame = 8, .accept = {{1, L({539, 127, 618, 169})}}},
        {.frame = 9, .accept = {{1, R(kDrawing)}, {2, Confirm{}}}},
    }};

// ---- quick dimension and selection by object type -------------------------------------

TESSALY_QUESTION(1286){
    .frames = {
        {.frame = 1,
         .setup = {LowMenuBar("08>01"), PromptAt(63)},
         .accept = {{1, MenuPick{"08>01"}}, {2, L({745, 262, 766, 282})}, {3, Typed{"qdim"}}}},
        // The selection window is forgiving: 50 pixels around both corners.
        {.frame = 2,
         .setup = {Band{.anchor = {228, 175}, .target = {466, 404}, .grab = 50, .hit = 50, .cursor = 50}},
         .accept = {{1, Banded{}}}},
        {.frame = 3, .accept = {{1, R({34, 110, 720, 476})}, {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, L({34, 344, 720, 476})}}},
    }};

// Shows counts from zero, so 2 stands for the third entry, 角度标注, while the trailing 0 starts the
// list on 所有图元. The frame ends on the change of the list itself, and the OK button belongs to the
// next frame.
TESSALY_QUESTION(1287){
    .frames = {
        {.frame = 1, .setup = {LowMenuBar("06>04")}, .accept = {{1, MenuPick{"06>04"}}}},
        {.frame = 2,
         .setup = {Combo{"type", {344, 133, 521, 253}, {"所有图元", "直线", "角度标注"}, 0}},
         .accept = {{1, Changed{"type"}, {Shows("type", 2)}}}},
        {.frame = 3, .setup = {Button{"btn_ok1", 256, 476}}, .accept = {{1, Press{"btn_ok1"}}}},
    }};

// ---- text placement and typed options ---------------------------------------------------

TESSALY_QUESTION(1288){
    .frames = {
        {.frame = 1, .accept = {{1, L({745, 428, 768, 453})}}},
        {.frame = 2, .accept = {{1, L({465, 325, 513, 400})}}},
        {.frame = 3, .accept = {{1, L({480, 224, 526, 329})}}},
    }};

// A frame that takes typed input also sets up a prompt, and its number differs with the step: 511
// for the option letter, 176 for the value. In these tables numeric answers such as 60 pass true
// as a second argument, while command words and option letters leave it out.
TESSALY_QUESTION(1289){
    .frames = {
        {.frame = 1, .accept = {{1, L({744, 430, 766, 453})}}},
        {.frame = 2, .accept = {{1, L({476, 243, 526, 361})}}},
        {.frame = 3, .setup = {PromptAt(511)}, .accept = {{1, Typed{"a"}}}},
        {.frame = 4, .setup = {PromptAt(176)}, .accept = {{1, Typed{"60", true}}}},
    }};

// The option letter comes first, then the object is picked, then the selection is closed by a
// right click or Confirm, and the angle is typed last. 1293 uses r and gives its value before the
// pick, so the frame order of one can't be copied to the other.
TESSALY_QUESTION(1290){
    .frames = {
        {.frame = 1, .accept = {{1, L({743, 406, 767, 430})}}},
        {.frame = 2, .setup = {PromptAt(487)}, .accept = {{1, Typed{"o"}}}},
        {.frame = 3, .accept = {{1, L({295, 160, 476, 208})}}},
        {.frame = 4, .accept = {{1, R({33, 110, 720, 475})}, {2, Confirm{}}}},
        {.frame = 5, .setup = {PromptAt(271)}, .accept = {{1, Typed{"30", true}}}},
    }};

// The id in MenuPick has to be the same string as the last entry in the menu bar's list, here
// 08>14>03. The entries before it are the steps that lead there: the bar item, then the sub-menu.
TESSALY_QUESTION(1291){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{26, 32, {"08", "08_14"}, {"bar 08", "08>14", "08>14>03"}}},
         .accept = {{1, MenuPick{"08>14>03"}}}},
        {.frame = 2, .accept = {{1, L({291, 395, 394, 432})}}},
    }};

// Offers the toolbar button as method 1 and the typed command as method 2. No menu row is
// accepted, so no menu bar is set up.
TESSALY_QUESTION(1292){
    .frames = {
        {.frame = 1,
         .setup = {PromptAt(63)},
         .accept = {{1, L({745, 428, 766, 452})}, {2, Typed{"dimtedit"}}}},
        {.frame = 2, .accept = {{1, L({311, 138, 467, 188})}}},
        {.frame = 3, .setup = {PromptAt(512)}, .accept = {{1, Typed{"h"}}}},
    }};

// Two edits in one question. Frames 1 to 3 take a button and two picks; frame 4 starts the second
// edit from another button, which goes on with the letter r, the value 45, a pick and a closing
// right click or Confirm. The frames count straight through both, so a step added to the first
// edit shifts the numbers of the second.
TESSALY_QUESTION(1293){
    .frames = {
        {.frame = 1, .accept = {{1, L({743, 189, 768, 213})}}},
        {.frame = 2, .accept = {{1, L({262, 226, 568, 430})}}},
        {.frame = 3, .accept = {{1, L({428, 282, 711, 471})}}},
        {.frame = 4, .accept = {{1, L({742, 407, 766, 430})}}},
        {.frame = 5, .setup = {PromptAt(488)}, .accept = {{1, Typed{"r"}}}},
        {.frame = 6, .setup = {PromptAt(176)}, .accept = {{1, Typed{"45", true}}}},
        {.frame = 7, .accept = {{1, L({544, 360, 664, 447})}}},
        {.frame = 8, .accept = {{1, R({35, 110, 720, 475})}, {2, Confirm{}}}},
    }};

// ---- association ----------------------------------------------------------------------------

TESSALY_QUESTION(1294){
    .frames = {
        {.frame = 1,
         .setup = {LowMenuBar("08>18"), PromptAt(63)},
         .accept = {{1, MenuPick{"08>18"}}, {2, Typed{"dimreassociate"}}}},
        {.frame = 2, .accept = {{1, L({240, 273, 625, 311})}}},
        {.frame = 3, .accept = {{1, R({35, 110, 720, 475})}, {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, L({273, 215, 440, 377})}}},
    }};

// A single frame with a single answer, given through L2 where the neighbouring questions use L for
// their picks. The target is 240 by 73 pixels, and no menu, button or typed row stands beside it.
TESSALY_QUESTION(1295){
    .frames = {
        {.frame = 1, .accept = {{1, L2({353, 287, 593, 360})}}},
    }};

// The name and its value are two separate typed frames. The prompt number is 63 where a command
// name is typed, as in 1286, 1292 and 1294, and another number where an answer to a running
// command follows, here 224.
TESSALY_QUESTION(1296){
    .frames = {
        {.frame = 1, .setup = {PromptAt(63)}, .accept = {{1, Typed{"dimassoc"}}}},
        {.frame = 2, .setup = {PromptAt(224)}, .accept = {{1, Typed{"2", true}}}},
    }};

}  // namespace questions
