// Closing, security options, plotting, the wizard of item 01>11, help and
// limits: CTM1041 to CTM1057.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

// ---- closing and security options -------------------------------------------------

// The passwords the questions expect; their task texts tell the learner what to type.
const std::string kPassword1043 = "abc";
// Frames 4 and 5 of 1044 both compare with this constant, so the first entry and its confirmation
// can't drift apart when the text changes. It has to match the task text shown to the learner.
const std::string kPassword1044 = "abcde";

// The empty braces in the Press entry mean that no field or box is checked with it. GoTo names the
// frame after the current one, here 3, which is one past the last row. Other tables in this file
// end the same way, so a row added at the end must take that number.
TESSALY_QUESTION(1041){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"01"}, {"bar 01", "01>03"}}},
         .accept = {{1, MenuPick{"01>03"}}}},
        {.frame = 2,
         .setup = {Button{"btn_yes", 283, 312}},
         .accept = {{1, Press{"btn_yes"}, {}, GoTo(3)}}},
    }};

// One frame with three equal routes: the menu item, a spot in the top right corner and the typed
// word. The command line is set up for the third route, which is why 1041, with the menu route
// alone, has none.
TESSALY_QUESTION(1042){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"01"}, {"bar 01", "01>03"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"01>03"}},
                    {2, L({781, 24, 799, 44})},
                    {3, Typed{"close"}}}},
    }};

// Pressing OK on frame 2 counts only if the password reads as expected and the box is ticked; both
// conditions stand in the same entry. Frame 3 asks for the same constant again. Its button has the
// stem btn_ok1, and the Press must name that stem and not btn_ok.
TESSALY_QUESTION(1043){
    .frames = {
        {.frame = 1,
         .accept = {{1, Popup{Mouse::Left, {{627, 112, 699, 134}}, 284, 33777}}}},  // "安全选项(&S)..."
        {.frame = 2,
         .setup = {Field{.name = "password", .rect = {151, 209, 386, 226}, .password = true},
                   Check{.name = "check", .rect = {410, 211, 422, 222}},
                   Button{.stem = "btn_ok", .x = 420, .y = 414, .clipSiblings = false}},
         .accept = {{1, Press{"btn_ok"}, {Reads("password", {kPassword1043}), Ticked("check")}}}},
        {.frame = 3,
         .setup = {Field{.name = "confirm", .rect = {260, 241, 540, 258}, .password = true},
                   Button{.stem = "btn_ok1", .x = 379, .y = 353, .clipSiblings = false}},
         .accept = {{1, Press{"btn_ok1"}, {Reads("confirm", {kPassword1043})}}}},
    }};

// Reaches the popup through 01>06 and a picture spot, and sets up no check box, so frame 4 tests
// the password alone. On the last frame the preset file name has to be replaced. Two spellings are
// listed there, with and without .dwg, and either one satisfies Reads.
TESSALY_QUESTION(1044){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"01"}, {"bar 01", "01>06"}}},
         .accept = {{1, MenuPick{"01>06"}}}},
        {.frame = 2, .accept = {{1, L({109, 201, 173, 263})}}},
        {.frame = 3,
         .accept = {{1, Popup{Mouse::Left, {{629, 110, 700, 133}}, 284, 33777}}}},  // "安全选项(&S)..."
        {.frame = 4,
         .setup = {Field{.name = "password", .rect = {151, 209, 386, 226}, .password = true},
                   Button{.stem = "btn_ok", .x = 420, .y = 414, .clipSiblings = false}},
         .accept = {{1, Press{"btn_ok"}, {Reads("password", {kPassword1044})}}}},
        {.frame = 5,
         .setup = {Field{.name = "confirm", .rect = {260, 241, 540, 258}, .password = true},
                   Button{.stem = "btn_ok1", .x = 379, .y = 353, .clipSiblings = false}},
         .accept = {{1, Press{"btn_ok1"}, {Reads("confirm", {kPassword1044})}}}},
        {.frame = 6,
         .setup = {Field{.name = "file", .rect = {287, 435, 591, 451}, .preset = "Drawing.dwg"},
                   Button{.stem = "btn_save", .x = 614, .y = 431, .clipSiblings = false}},
         .accept = {{1, Press{"btn_save"}, {Reads("file", {"圆.dwg", "圆"})}}}},
    }};

// ---- plotting -------------------------------------------------------------------------

namespace {

// Frame 1 of every plot question: "print" from the menu, the toolbar, typed or Ctrl+P.
const std::vector<Setup> kPrintSetup = {MenuBar{22, 27, {"01"}, {"bar 01", "01>14"}}, CommandLine{kCommandLine}};

// The toolbar spot is the only part that differs between questions, by a few pixels, so the caller
// passes it in. Use the result together with kPrintSetup: the menu pick and the typed word depend
// on the MenuBar and CommandLine set up there.
std::vector<Accept> PrintStarts(Hot toolbar) {
    // Key takes a Windows virtual-key code, and for letters that is the capital's character code.
    // A small 'p' is 0x70, the code of VK_F1, and would therefore listen for the wrong key. The
    // true asks for Ctrl as well; HelpStarts leaves it out.
    return {{1, MenuPick{"01>14"}}, {2, L(toolbar)}, {3, Typed{"print"}}, {4, Key{'P', true}}};
}

// Answers refer to these entries by position, counted from 0: 1048 expects 3, the last one, and
// 1050 expects 1. Reordering the list or inserting an entry changes the right answer of both
// questions without any error from the compiler.
const std::vector<std::string> kDisplayList = {"按显示", "线框", "消隐", "渲染"};

}  // namespace

// The last value of a Combo is the entry shown at the start, and Shows uses the same count from 0.
// The printer list has five entries, starts on 0 and must end on 4, its last. Changed makes the
// selection itself the answer, so frame 2 needs no button; frame 3 then checks the box when OK is
// pressed.
TESSALY_QUESTION(1045){
    .frames = {
        {.frame = 1, .setup = kPrintSetup, .accept = PrintStarts({86, 47, 113, 71})},
        {.frame = 2,
         .setup = {Combo{"printer", {275, 192, 597, 400},
                         {"无", "Microsoft XPS Document Writer", "Microsoft Office Document Image Writer",
                          "Default Windows System Printer.pc3", "AGFA-AccuSet v52.3"},
                         0}},
         .accept = {{1, Changed{"printer"}, {Shows("printer", 4)}}}},
        {.frame = 3,
         .setup = {Check{.name = "check", .rect = {215, 105, 227, 116}},
                   Button{.stem = "btn_ok", .x = 483, .y = 492, .clipSiblings = false}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("check")}}}},
    }};

// The style list moves from entry 0 to entry 4, the last of five. Its change leads to a frame with
// a yes button, which has no condition and goes on to 4. There the copies field starts as "1", so
// pressing OK without editing it doesn't meet the expected "2".
TESSALY_QUESTION(1046){
    .frames = {
        {.frame = 1, .setup = kPrintSetup, .accept = PrintStarts({88, 47, 111, 72})},
        {.frame = 2,
         .setup = {Combo{"styles", {164, 321, 373, 600},
                         {"无", "plvn.ctb", "DWF Virtual Pens.ctb", "Fill Patterns.ctb", "Vanecraft-Color.stb"},
                         0}},
         .accept = {{1, Changed{"styles"}, {Shows("styles", 4)}}}},
        {.frame = 3,
         .setup = {Button{"btn_yes", 324, 312}},
         .accept = {{1, Press{"btn_yes"}, {}, GoTo(4)}}},
        {.frame = 4,
         .setup = {Field{.name = "copies", .rect = {244, 451, 284, 467}, .preset = "1"},
                   Button{.stem = "btn_ok", .x = 483, .y = 492, .clipSiblings = false}},
         .accept = {{1, Press{"btn_ok"}, {Reads("copies", {"2"})}}}},
    }};

// B is the radio button that is on at the start, so choosing A is a real change and triggers the
// check on frame 3. The entry also asks that B and C are off. Most of the other steps are
// unconditional presses whose GoTo is their own frame plus one; inserting a frame means
// renumbering every later row and its GoTo.
TESSALY_QUESTION(1047){
    .frames = {
        {.frame = 1, .setup = kPrintSetup, .accept = PrintStarts({88, 48, 112, 72})},
        {.frame = 2,
         .setup = {Button{"btn_new", 456, 320}},
         .accept = {{1, Press{"btn_new"}, {}, GoTo(3)}}},
        {.frame = 3,
         .setup = {Check{.name = "A", .rect = {350, 229, 365, 241}, .radio = true},
                   Check{.name = "B", .rect = {350, 282, 365, 294}, .on = true, .radio = true},
                   Check{.name = "C", .rect = {350, 334, 365, 345}, .radio = true}},
         .accept = {{1, Changed{"A"}, {Ticked("A"), Ticked("B", false), Ticked("C", false)}}}},
        {.frame = 4,
         .setup = {Button{"btn_next", 516, 425}},
         .accept = {{1, Press{"btn_next"}, {}, GoTo(5)}}},
        {.frame = 5,
         .setup = {Field{.name = "name", .rect = {354, 218, 619, 235}},
                   Button{.stem = "btn_ok", .x = 516, .y = 425, .clipSiblings = false}},
         .accept = {{1, Press{"btn_ok"}, {Reads("name", {"工程"})}}}},
        {.frame = 6,
         .setup = {Button{"btn_print", 349, 229}},
         .accept = {{1, Press{"btn_print"}, {}, GoTo(7)}}},
        {.frame = 7, .accept = {{1, L({183, 169, 353, 186})}}},
        {.frame = 8,
         .setup = {Button{"btn_save", 337, 502}},
         .accept = {{1, Press{"btn_save"}, {}, GoTo(9)}}},
        {.frame = 9,
         .setup = {Button{"btn_finish", 516, 425}},
         .accept = {{1, Press{"btn_finish"}, {}, GoTo(10)}}},
        {.frame = 10,
         .setup = {Button{"btn_ok", 483, 492}},
         .accept = {{1, Press{"btn_ok"}, {}, GoTo(11)}}},
    }};

// The paper list starts on entry 4 and has to reach 5, the last of six, so the learner moves down
// by one. Frame 4 then tests two controls on a single press of OK: the box ticked and the display
// list on entry 3. They can be set in either order, since nothing is checked before the press.
TESSALY_QUESTION(1048){
    .frames = {
        {.frame = 1, .setup = kPrintSetup, .accept = PrintStarts({88, 47, 109, 71})},
        {.frame = 2,
         .setup = {Button{"btn_set", 145, 145}},
         .accept = {{1, Press{"btn_set"}, {}, GoTo(3)}}},
        {.frame = 3,
         .setup = {Combo{"paper", {205, 213, 488, 400},
                         {"User 1 (714.00 x 1103.00 Pixels)", "User 1 (1103.00 x 714.00 Pixels)",
                          "User 1 (780.00 x 1009.00 Pixels)", "User 1 (1009.00 x 780.00 Pixels)",
                          "上一个图纸尺寸 (210.00 x 297.00 毫米)", "VGA(480.00*640.00像素)"},
                         4}},
         .accept = {{1, Changed{"paper"}, {Shows("paper", 5)}}}},
        {.frame = 4,
         .setup = {Check{.name = "check", .rect = {301, 400, 312, 412}},
                   Combo{"display", {614, 295, 700, 400}, kDisplayList, 0},
                   Button{.stem = "btn_ok", .x = 483, .y = 492, .clipSiblings = false}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("check"), Shows("display", 3)}}}},
    }};

// Frame 2 is answered by a change of D, but the entry also wants A on and B and C off. C is on at
// the start, so the learner has to choose A before ticking D; a change of A alone matches no
// entry. On frame 3 the quality list goes from entry 2 to 3 and is checked when OK is pressed.
TESSALY_QUESTION(1049){
    .frames = {
        {.frame = 1, .setup = kPrintSetup, .accept = PrintStarts({87, 48, 111, 73})},
        {.frame = 2,
         .setup = {Check{.name = "A", .rect = {104, 300, 119, 312}, .radio = true},
                   Check{.name = "B", .rect = {104, 328, 119, 343}, .radio = true},
                   Check{.name = "C", .rect = {104, 360, 119, 372}, .on = true, .radio = true},
                   Check{.name = "D", .rect = {529, 242, 540, 253}}},
         .accept = {{1, Changed{"D"}, {Ticked("A"), Ticked("B", false), Ticked("C", false), Ticked("D")}}}},
        {.frame = 3,
         .setup = {Combo{"quality", {614, 324, 700, 400}, {"草稿", "预览", "普通", "演示文稿", "最大", "自定义"}, 2},
                   Button{.stem = "btn_ok", .x = 483, .y = 492, .clipSiblings = false}},
         .accept = {{1, Press{"btn_ok"}, {Shows("quality", 3)}}}},
    }};

// Both lists sit on one frame, and only a change of B is listened for. A must therefore already
// show entry 1 when B is set to entry 1. Both start on 0, so neither is right without being
// touched.
TESSALY_QUESTION(1050){
    .frames = {
        {.frame = 1, .setup = kPrintSetup, .accept = PrintStarts({87, 47, 110, 73})},
        {.frame = 2,
         .setup = {Combo{"A", {301, 296, 456, 400},
                         {"自定义", "按图纸空间缩放", "1:1", "1:2", "1:4", "1:8", "1:10", "1:16", "1:20", "1:30",
                          "1:40", "1:50", "1:100"},
                         0},
                   Combo{"B", {614, 295, 700, 400}, kDisplayList, 0}},
         .accept = {{1, Changed{"B"}, {Shows("A", 1), Shows("B", 1)}}}},
        {.frame = 3,
         .setup = {Button{"btn_ok", 483, 492}},
         .accept = {{1, Press{"btn_ok"}, {}, GoTo(4)}}},
    }};

// Compared with 1045 the printer list has one more entry, placed before the last. Shows still says
// 4, but that now means the added entry, and the former last one has moved to 5. The question ends
// on btn_all and not on the OK button.
TESSALY_QUESTION(1051){
    .frames = {
        {.frame = 1, .setup = kPrintSetup, .accept = PrintStarts({87, 48, 112, 72})},
        {.frame = 2,
         .setup = {Combo{"printer", {275, 192, 597, 400},
                         {"无", "Microsoft XPS Document Writer", "Microsoft Office Document Image Writer",
                          "Default Windows System Printer.pc3", "DWF6 ePlot.pc3", "AGFA-AccuSet v52.3"},
                         0}},
         .accept = {{1, Changed{"printer"}, {Shows("printer", 4)}}}},
        {.frame = 3,
         .setup = {Button{"btn_all", 83, 492}},
         .accept = {{1, Press{"btn_all"}, {}, GoTo(4)}}},
    }};

// ---- the window item 01>11 opens ---------------------------------------------------------

TESSALY_QUESTION(1052){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"01"}, {"bar 01", "01>11"}}},
         .accept = {{1, MenuPick{"01>11"}}}},
        {.frame = 2, .accept = {{1, L2({264, 251, 327, 315})}}},
        {.frame = 3,
         .setup = {Button{"btn_next", 516, 425}},
         .accept = {{1, Press{"btn_next"}, {}, GoTo(4)}}},
        {.frame = 4,
         .setup = {Check{.name = "A", .rect = {373, 192, 387, 205}, .on = true, .radio = true},
                   Check{.name = "B", .rect = {373, 259, 387, 271}, .radio = true},
                   Check{.name = "C", .rect = {373, 326, 387, 340}, .radio = true}},
         .accept = {{1, Changed{"C"}, {Ticked("A", false), Ticked("B", false), Ticked("C")}}}},
        {.frame = 5,
         .setup = {Button{"btn_next", 516, 425}},
         .accept = {{1, Press{"btn_next"}, {}, GoTo(6)}}},
        {.frame = 6, .accept = {{1, L({376, 217, 667, 234})}}},
        {.frame = 7,
         .setup = {Button{"btn_next", 516, 425}},
         .accept = {{1, Press{"btn_next"}, {}, GoTo(8)}}},
        {.frame = 8,
         .setup = {Button{"btn_next", 516, 425}},
         .accept = {{1, Press{"btn_next"}, {}, GoTo(9)}}},
        {.frame = 9,
         .setup = {Field{.name = "name", .rect = {377, 262, 665, 278}},
                   Button{.stem = "btn_next", .x = 516, .y = 425, .clipSiblings = false}},
         .accept = {{1, Press{"btn_next"}, {Reads("name", {"ASD"})}}}},
        {.frame = 10,
         .setup = {Button{"btn_finish", 516, 425}},
         .accept = {{1, Press{"btn_finish"}, {}, GoTo(11)}}},
    }};

// A press on frame 1 closes open menus here as on every other menu frame: a
// pull-down left standing over the picture after a click beside it would be
// the one place where the simulated program behaves unlike itself.
TESSALY_QUESTION(1053){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"01"}, {"bar 01", "01>11"}}},
         .accept = {{1, MenuPick{"01>11"}}},
         .pressClosesMenus = true},
        {.frame = 2, .accept = {{1, L2({485, 177, 556, 245})}}},
        {.frame = 3,
         .setup = {Button{"btn_sb", 299, 79}},
         .accept = {{1, Press{"btn_sb"}, {}, GoTo(4)}}},
        {.frame = 4,
         .setup = {Button{"btn_mo", 499, 452}},
         .accept = {{1, Press{"btn_mo"}, {}, GoTo(5)}}},
        {.frame = 5,
         .setup = {Button{"btn_yes", 326, 341}},
         .accept = {{1, Press{"btn_yes"}, {}, GoTo(6)}}},
        {.frame = 6,
         .setup = {Button{"btn_ok", 322, 498}},
         .accept = {{1, Press{"btn_ok"}, {}, GoTo(7)}}},
    }};

// ---- help and limits --------------------------------------------------------------------

namespace {
// Drop-down 11 and the command line are both present because HelpStarts accepts a pick and a typed
// word. The help questions share this one list, so a change here reaches 1054, 1055 and 1056
// together.
const std::vector<Setup> kHelpSetup = {MenuBar{22, 27, {"11"}, {"bar 11", "11>01"}}, CommandLine{kCommandLine}};

// Works like PrintStarts: the caller gives the rectangle of its own toolbar button, and the other
// three routes are the same for each question. The result belongs with kHelpSetup.
std::vector<Accept> HelpStarts(Hot button) {
    // F1 is given without the second value that PrintStarts passes for Ctrl, so the plain key is
    // what is asked for.
    return {{1, MenuPick{"11>01"}}, {2, L(button)}, {3, Typed{"help"}}, {4, Key{VK_F1}}};
}
}  // namespace

// Opening the help is the whole task, so any one of the four routes completes it on frame 1.
TESSALY_QUESTION(1054){
    .frames = {
        {.frame = 1, .setup = kHelpSetup, .accept = HelpStarts({511, 48, 538, 72})},
    }};

// The topic field is preset with another text, which has to be replaced before btn_list is
// pressed; the press alone doesn't satisfy Reads. The last frame uses L2 where frame 2 uses L, so
// the two spots don't expect the same mouse action.
TESSALY_QUESTION(1055){
    .frames = {
        {.frame = 1, .setup = kHelpSetup, .accept = HelpStarts({511, 48, 535, 72})},
        {.frame = 2, .accept = {{1, L({131, 106, 191, 126})}}},
        {.frame = 3,
         .setup = {Field{.name = "topic", .rect = {14, 158, 234, 174}, .preset = "对象扑捉"},
                   Button{.stem = "btn_list", .x = 83, .y = 180, .clipSiblings = false}},
         .accept = {{1, Press{"btn_list"}, {Reads("topic", {"绘制圆"})}}}},
        {.frame = 4, .accept = {{1, L2({15, 429, 252, 444})}}},
    }};

// Here the topic field has no preset, so the learner types into an empty one. The button is
// btn_play, and the topic is checked at its press. A spot near the top right corner ends the
// question.
TESSALY_QUESTION(1056){
    .frames = {
        {.frame = 1, .setup = kHelpSetup, .accept = HelpStarts({511, 49, 537, 72})},
        {.frame = 2,
         .setup = {Field{.name = "topic", .rect = {15, 160, 268, 174}},
                   Button{.stem = "btn_play", .x = 185, .y = 529, .clipSiblings = false}},
         .accept = {{1, Press{"btn_play"}, {Reads("topic", {"图层"})}}}},
        {.frame = 3, .accept = {{1, L({771, 32, 796, 55})}}},
    }};

// Typing "limits" and picking 05>12 are equal starts. The two corners are then typed on separate
// frames, 20,40 first and 300,250 second, each on a command line with its own left edge.
TESSALY_QUESTION(1057){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"05"}, {"bar 05", "05>12"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"05>12"}}, {2, Typed{"limits"}}}},
        {.frame = 2, .setup = {CommandLine{{400, 531, 709, 544}}}, .accept = {{1, Typed{"20,40", true}}}},
        {.frame = 3, .setup = {CommandLine{{257, 531, 709, 544}}}, .accept = {{1, Typed{"300,250", true}}}},
    }};

}  // namespace questions
