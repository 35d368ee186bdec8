// Closing, security options, plotting, the wizard of item 01>11, help and
// limits, and the drawing commands of drop-down 07: CTM1041 to CTM1078.

#include "questions/catalog.h"

namespace questions {
namespace {

// A field holding one of the accepted texts, compared exactly as typed.
Is Reads(std::string field, std::vector<std::string> texts) { return {std::move(field), std::move(texts)}; }
// A check or radio box ticked (true) or clear (false).
Is Ticked(std::string box, bool on = true) { return {std::move(box), on}; }
// A combo box showing the item at this index (from 0).
Is Shows(std::string combo, int index) { return {std::move(combo), index}; }

// Wraps one rectangle in the list a Click holds, so Validate's empty-list check cannot fail for
// it; reversed corners are still reported. A click with several target rectangles has to be
// written out in full.
Click L(Hot where) { return {Mouse::Left, {where}}; }
// Double is its own mouse kind, so frames that expect a double click must use this and not L, even
// where the rectangle is the same.
Click L2(Hot where) { return {Mouse::Double, {where}}; }

// Left, top, right, bottom: 649 pixels wide and 13 high. Frames that ask for a further value give
// their own rectangle, which starts further right, for example at 73 or 200.
const CRect kCommandLine{56, 531, 705, 544};

}  // namespace

// ---- closing and security options -------------------------------------------------

// The passwords the questions expect; their task texts tell the learner what to type.
const std::string kPassword1043 = "abc";
// Used for both the password and the confirm field of question 1044, so the two answers cannot
// drift apart. It must stay above the table, because objects in one source file are initialised in
// the order they are defined and the table copies the text.
const std::string kPassword1044 = "abcde";

// The smallest pattern with a jump: two rows and GoTo(3). Frame 3 has no row and is the closing
// frame, because FrameCount yields 2 + 1 when no count is given; Validate would reject GoTo(4).
const QuestionTable kCTM1041{
    .id = 1041,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"01"}, {"bar 01", "01>03"}}},
         .accept = {{1, MenuPick{"01>03"}}}},
        {.frame = 2,
         .setup = {Button{"btn_yes", 283, 312}},
         .accept = {{1, Press{"btn_yes"}, {}, GoTo(3)}}},
    }};

// One step with three equal ways to do it, numbered 1 to 3 without a gap. The setup has to support
// them: the pick needs window "01" and the typed command needs the command line, while the click
// in a rectangle needs nothing built.
const QuestionTable kCTM1042{
    .id = 1042,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"01"}, {"bar 01", "01>03"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"01>03"}},
                    {2, L({781, 24, 799, 44})},
                    {3, Typed{"close"}}}},
    }};

// The popup entry needs a non-zero menu and command besides its rectangle, or Validate rejects it.
// Frame 2 asks for the password and the ticked box at the press, and frame 3 reads the same
// constant again. Names from earlier frames stay readable on later ones, so the second field has a
// name of its own and a condition on it cannot be taken for the first.
const QuestionTable kCTM1043{
    .id = 1043,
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

// Takes the password steps of 1043 without the check box, with a menu pick and a click before them
// and a file name after. The preset name is not an accepted answer. The new name is accepted with
// or without its extension, and both spellings are listed because Reads compares the text exactly
// as typed.
const QuestionTable kCTM1044{
    .id = 1044,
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

// Goes together with kPrintSetup: the pick needs its menu window and the typed word its command
// line, so a frame using these starts without that setup fails validation. The rectangle is a
// parameter since the button's bounds differ by a few pixels between questions. The key code is
// the capital 'P', as Windows numbers letter keys by their capitals; a small 'p' would be the code
// of F1.
std::vector<Accept> PrintStarts(Hot toolbar) {
    return {{1, MenuPick{"01>14"}}, {2, L(toolbar)}, {3, Typed{"print"}}, {4, Key{'P', true}}};
}

// Shared by questions 1048 and 1050, which name their answers by index from 0: 3 is the last entry
// and 1 the second. Inserting or reordering entries can change both answers without an error from
// Validate.
const std::vector<std::string> kDisplayList = {"按显示", "线框", "消隐", "渲染"};

}  // namespace

// Frame 2 is judged as soon as the combo changes and asks for index 4, the last of five entries,
// while index 0 is preset. Frame 3 puts the judgement on the button, so ticking the box alone does
// not complete it.
const QuestionTable kCTM1045{
    .id = 1045,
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

// After the combo choice comes a frame with just a yes button, then the copies field. Its preset
// is "1" and the answer "2", so pressing the button with the field untouched does not meet the
// condition.
const QuestionTable kCTM1046{
    .id = 1046,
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

// Ten rows, with GoTo(11) naming the closing frame. On frame 3 B starts on, so choosing A is a
// real change, and the condition spells out the state of all three radio boxes. The buttons on
// frames 4, 5 and 9 stand at the same spot, 516 and 425, but have different stems, so each Press
// must name the stem its own frame builds.
const QuestionTable kCTM1047{
    .id = 1047,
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

const QuestionTable kCTM1048{
    .id = 1048,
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

// The trigger on frame 2 is the change of D, while the conditions also cover the radio boxes. A
// therefore has to be chosen before D is ticked, since a change of A is not an accepted action.
// Frame 3 asks for the quality list to go from index 2 to 3 and reads it when the button is
// pressed.
const QuestionTable kCTM1049{
    .id = 1049,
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

// As in 1049, one control triggers for two: B's change is judged, and A must already show index 1
// by then. Both lists start at 0. The button follows on a frame of its own, so its press carries
// no conditions.
const QuestionTable kCTM1050{
    .id = 1050,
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

// Index 4 is asked for here as in 1045, but this list has one more entry ahead of the last, so the
// same number means a different printer. Check the answer index whenever a list is copied between
// questions.
const QuestionTable kCTM1051{
    .id = 1051,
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

const QuestionTable kCTM1052{
    .id = 1052,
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
const QuestionTable kCTM1053{
    .id = 1053,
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
// Shared by the three help questions and placed above them, since the tables copy it during
// start-up in definition order. Window "11" serves the menu pick and the command line serves the
// typed word in HelpStarts.
const std::vector<Setup> kHelpSetup = {MenuBar{22, 27, {"11"}, {"bar 11", "11>01"}}, CommandLine{kCommandLine}};

// Four ways to open help, numbered without gaps as Validate demands. The button's rectangle is the
// one thing that varies between the questions, so it is the parameter.
std::vector<Accept> HelpStarts(Hot button) {
    return {{1, MenuPick{"11>01"}}, {2, L(button)}, {3, Typed{"help"}}, {4, Key{VK_F1}}};
}
}  // namespace

const QuestionTable kCTM1054{
    .id = 1054,
    .frames = {
        {.frame = 1, .setup = kHelpSetup, .accept = HelpStarts({511, 48, 538, 72})},
    }};

// The topic field starts with other text, so the learner has to replace it before pressing the
// button. Frame 2 takes a single click, while frame 4 wants a double click in a strip 15 pixels
// high.
const QuestionTable kCTM1055{
    .id = 1055,
    .frames = {
        {.frame = 1, .setup = kHelpSetup, .accept = HelpStarts({511, 48, 535, 72})},
        {.frame = 2, .accept = {{1, L({131, 106, 191, 126})}}},
        {.frame = 3,
         .setup = {Field{.name = "topic", .rect = {14, 158, 234, 174}, .preset = "对象扑捉"},
                   Button{.stem = "btn_list", .x = 83, .y = 180, .clipSiblings = false}},
         .accept = {{1, Press{"btn_list"}, {Reads("topic", {"绘制圆"})}}}},
        {.frame = 4, .accept = {{1, L2({15, 429, 252, 444})}}},
    }};

const QuestionTable kCTM1056{
    .id = 1056,
    .frames = {
        {.frame = 1, .setup = kHelpSetup, .accept = HelpStarts({511, 49, 537, 72})},
        {.frame = 2,
         .setup = {Field{.name = "topic", .rect = {15, 160, 268, 174}},
                   Button{.stem = "btn_play", .x = 185, .y = 529, .clipSiblings = false}},
         .accept = {{1, Press{"btn_play"}, {Reads("topic", {"图层"})}}}},
        {.frame = 3, .accept = {{1, L({771, 32, 796, 55})}}},
    }};

// In these tables coordinates and numbers pass true as Typed's second argument, while command
// words and option letters leave it out; keep to that when adding a step. Frames 2 and 3 build a
// command line again although the name is known from frame 1, because its left edge differs: 400
// and then 257.
const QuestionTable kCTM1057{
    .id = 1057,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"05"}, {"bar 05", "05>12"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"05>12"}}, {2, Typed{"limits"}}}},
        {.frame = 2, .setup = {CommandLine{{400, 531, 709, 544}}}, .accept = {{1, Typed{"20,40", true}}}},
        {.frame = 3, .setup = {CommandLine{{257, 531, 709, 544}}}, .accept = {{1, Typed{"300,250", true}}}},
    }};

// ---- sub-menu 07_15 ---------------------------------------------------------------------

const QuestionTable kCTM1058{
    .id = 1058,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_15"}, {"bar 07", "07>15", "07>15>01"}}},
         .accept = {{1, MenuPick{"07>15>01"}}}},
        {.frame = 2, .setup = {CommandLine{{73, 531, 704, 544}}}, .accept = {{1, Typed{"200,320", true}}}},
    }};

// Three points have to be typed in this order, one frame for each. The command line is the same
// rectangle each time, so the rows differ just in number and text, and swapping two texts would
// change the expected sequence.
const QuestionTable kCTM1059{
    .id = 1059,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_15"}, {"bar 07", "07>15", "07>15>02"}}},
         .accept = {{1, MenuPick{"07>15>02"}}}},
        {.frame = 2, .setup = {CommandLine{{73, 531, 704, 544}}}, .accept = {{1, Typed{"120,220", true}}}},
        {.frame = 3, .setup = {CommandLine{{73, 531, 704, 544}}}, .accept = {{1, Typed{"140,240", true}}}},
        {.frame = 4, .setup = {CommandLine{{73, 531, 704, 544}}}, .accept = {{1, Typed{"160,260", true}}}},
    }};

// Frame 2 takes a click anywhere in a rectangle of 468 by 143 pixels, so it builds no command
// line; frame 3 builds one for the number.
const QuestionTable kCTM1060{
    .id = 1060,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_15"}, {"bar 07", "07>15", "07>15>03"}}},
         .accept = {{1, MenuPick{"07>15>03"}}}},
        {.frame = 2, .accept = {{1, L({126, 253, 594, 396})}}},
        {.frame = 3, .setup = {CommandLine{{201, 531, 708, 544}}}, .accept = {{1, Typed{"8", true}}}},
    }};

const QuestionTable kCTM1061{
    .id = 1061,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_15"}, {"bar 07", "07>15", "07>15>04"}}},
         .accept = {{1, MenuPick{"07>15>04"}}}},
        {.frame = 2, .accept = {{1, L({82, 202, 664, 406})}}},
        {.frame = 3, .setup = {CommandLine{{201, 531, 704, 544}}}, .accept = {{1, Typed{"100", true}}}},
    }};

// ---- line and xline ---------------------------------------------------------------------

const QuestionTable kCTM1062{
    .id = 1062,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>01"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>01"}}, {2, L({1, 112, 23, 135})}, {3, Typed{"line"}, {}, GoTo(2)}}},
        {.frame = 2,
         .setup = {CommandLine{{200, 531, 704, 544}}},
         .accept = {{1, Typed{"220,150", true}, {}, GoTo(3)}}},
        {.frame = 3,
         .setup = {CommandLine{{200, 531, 704, 544}}},
         .accept = {{1, Typed{"580,400", true}, {}, GoTo(4)}}},
        {.frame = 4, .accept = {{1, Confirm{}, {}, GoTo(5)}}},
    }};

// Unlike 1062, where the typed and confirming steps name their targets, no GoTo is written here,
// so Accept's default decides what follows. The first point is a click in a rectangle and the
// second is typed; Confirm comes last and needs nothing in the setup.
const QuestionTable kCTM1063{
    .id = 1063,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>01"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>01"}}, {2, L({1, 112, 23, 134})}, {3, Typed{"line"}}}},
        {.frame = 2, .accept = {{1, L({142, 187, 224, 255})}}},
        {.frame = 3, .setup = {CommandLine{{200, 530, 705, 544}}}, .accept = {{1, Typed{"500,100", true}}}},
        {.frame = 4, .accept = {{1, Confirm{}}}},
    }};

// A click low on the screen comes before the command starts, which moves the three-way start to
// frame 2. Frame 4 takes a single number instead of a coordinate pair, so the text is just "500".
const QuestionTable kCTM1064{
    .id = 1064,
    .frames = {
        {.frame = 1, .accept = {{1, L({321, 547, 351, 569})}}},
        {.frame = 2,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>01"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>01"}}, {2, L({0, 111, 23, 135})}, {3, Typed{"line"}}}},
        {.frame = 3, .setup = {CommandLine{{201, 530, 705, 544}}}, .accept = {{1, Typed{"140,200", true}}}},
        {.frame = 4, .setup = {CommandLine{{201, 530, 705, 544}}}, .accept = {{1, Typed{"500", true}}}},
        {.frame = 5, .accept = {{1, Confirm{}}}},
    }};

const QuestionTable kCTM1065{
    .id = 1065,
    .frames = {
        {.frame = 1, .accept = {{1, L({386, 548, 442, 572})}}},
        {.frame = 2,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>01"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>01"}}, {2, L({0, 111, 24, 134})}, {3, Typed{"line"}}}},
        {.frame = 3, .setup = {CommandLine{{201, 531, 705, 544}}}, .accept = {{1, Typed{"240,360", true}}}},
        {.frame = 4, .accept = {{1, L({285, 179, 584, 204})}}},
        {.frame = 5, .accept = {{1, Confirm{}}}},
    }};

// The first prompt leaves the command line just 163 pixels, from 545 to 708, and the next one
// starts at 105. Reusing one rectangle for both rows would put the input in the wrong place on one
// of them.
const QuestionTable kCTM1066{
    .id = 1066,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>03"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>03"}}, {2, L({0, 132, 25, 159})}, {3, Typed{"xline"}}}},
        {.frame = 2, .setup = {CommandLine{{545, 530, 708, 544}}}, .accept = {{1, Typed{"50,50", true}}}},
        {.frame = 3, .setup = {CommandLine{{105, 531, 705, 544}}}, .accept = {{1, Typed{"230,345", true}}}},
        {.frame = 4, .accept = {{1, Confirm{}}}},
    }};

// Starts like 1066, but the option letter comes first, then the number, then the point. The letter
// is typed without the second argument and the number with it.
const QuestionTable kCTM1067{
    .id = 1067,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>03"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>03"}}, {2, L({2, 133, 23, 157})}, {3, Typed{"xline"}}}},
        {.frame = 2, .setup = {CommandLine{{545, 531, 708, 544}}}, .accept = {{1, Typed{"a"}}}},
        {.frame = 3, .setup = {CommandLine{{289, 531, 705, 544}}}, .accept = {{1, Typed{"-45", true}}}},
        {.frame = 4, .setup = {CommandLine{{105, 531, 705, 544}}}, .accept = {{1, Typed{"300,360", true}}}},
        {.frame = 5, .accept = {{1, Confirm{}}}},
    }};

// The menu is the one accepted way in, so frame 1 builds no command line; the rows that take typed
// points build their own.
const QuestionTable kCTM1068{
    .id = 1068,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>02"}}},
         .accept = {{1, MenuPick{"07>02"}}}},
        {.frame = 2, .setup = {CommandLine{{176, 531, 708, 544}}}, .accept = {{1, Typed{"0,0", true}}}},
        {.frame = 3, .setup = {CommandLine{{105, 531, 708, 544}}}, .accept = {{1, Typed{"120,200", true}}}},
        {.frame = 4, .accept = {{1, Confirm{}}}},
    }};

// ---- mline and rectang ------------------------------------------------------------------

const QuestionTable kCTM1069{
    .id = 1069,
    .frames = {
        {.frame = 1, .setup = {CommandLine{kCommandLine}}, .accept = {{1, Typed{"mline"}}}},
        {.frame = 2, .setup = {CommandLine{{321, 531, 708, 544}}}, .accept = {{1, Typed{"0,0", true}}}},
        {.frame = 3, .setup = {CommandLine{{104, 531, 705, 544}}}, .accept = {{1, Typed{"300,360", true}}}},
        {.frame = 4, .accept = {{1, Confirm{}}}},
    }};

// The option steps return to the first prompt, so frames 2 and 4 share a rectangle while frame 3,
// which takes the 50, has its own. "@800<60" is a relative polar point, 800 units at 60 degrees
// from the last one: from 120,120 it ends near 520,813.
const QuestionTable kCTM1070{
    .id = 1070,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>04"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>04"}}, {2, Typed{"mline"}}}},
        {.frame = 2, .setup = {CommandLine{{320, 531, 705, 544}}}, .accept = {{1, Typed{"s"}}}},
        {.frame = 3, .setup = {CommandLine{{179, 531, 705, 544}}}, .accept = {{1, Typed{"50", true}}}},
        {.frame = 4, .setup = {CommandLine{{320, 531, 705, 544}}}, .accept = {{1, Typed{"120,120", true}}}},
        {.frame = 5, .setup = {CommandLine{{104, 531, 705, 544}}}, .accept = {{1, Typed{"@800<60", true}}}},
        {.frame = 6, .accept = {{1, Confirm{}}}},
    }};

const QuestionTable kCTM1071{
    .id = 1071,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>08"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>08"}}, {2, L({0, 200, 22, 222})}, {3, Typed{"rectang"}}}},
        {.frame = 2, .setup = {CommandLine{{489, 531, 709, 544}}}, .accept = {{1, Typed{"120,120", true}}}},
        {.frame = 3, .setup = {CommandLine{{233, 531, 709, 544}}}, .accept = {{1, Typed{"240,320", true}}}},
    }};

// Each option is a pair of rows, letter then number: f with 30 and w with 50, followed by the two
// corners. After each pair the input is back at about x 488, so a new option would go in as two
// rows ahead of frame 6, with the later frames renumbered.
const QuestionTable kCTM1072{
    .id = 1072,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>08"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>08"}}, {2, L({0, 200, 23, 224})}, {3, Typed{"rectang"}}}},
        {.frame = 2, .setup = {CommandLine{{488, 531, 708, 544}}}, .accept = {{1, Typed{"f"}}}},
        {.frame = 3, .setup = {CommandLine{{240, 531, 705, 544}}}, .accept = {{1, Typed{"30", true}}}},
        {.frame = 4, .setup = {CommandLine{{487, 531, 705, 544}}}, .accept = {{1, Typed{"w"}}}},
        {.frame = 5, .setup = {CommandLine{{209, 531, 709, 544}}}, .accept = {{1, Typed{"50", true}}}},
        {.frame = 6, .setup = {CommandLine{{488, 531, 709, 544}}}, .accept = {{1, Typed{"200,300", true}}}},
        {.frame = 7, .setup = {CommandLine{{235, 531, 708, 544}}}, .accept = {{1, Typed{"600,800", true}}}},
    }};

// Frames 3 and 4 look alike but are two separate entries of 50 that follow the letter c; dropping
// one would leave the question a step short. Frame 5 accepts a click anywhere in a rectangle of
// 730 by 372 pixels, and frames 6 to 8 then take the letter d and two numbers.
const QuestionTable kCTM1073{
    .id = 1073,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>08"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>08"}}, {2, L({0, 201, 24, 224})}, {3, Typed{"rectang"}}}},
        {.frame = 2, .setup = {CommandLine{{489, 531, 705, 544}}}, .accept = {{1, Typed{"c"}}}},
        {.frame = 3, .setup = {CommandLine{{290, 531, 705, 544}}}, .accept = {{1, Typed{"50", true}}}},
        {.frame = 4, .setup = {CommandLine{{290, 531, 705, 544}}}, .accept = {{1, Typed{"50", true}}}},
        {.frame = 5, .accept = {{1, L({25, 102, 755, 474})}}},
        {.frame = 6, .setup = {CommandLine{{232, 531, 705, 544}}}, .accept = {{1, Typed{"d"}}}},
        {.frame = 7, .setup = {CommandLine{{210, 531, 705, 544}}}, .accept = {{1, Typed{"600", true}}}},
        {.frame = 8, .setup = {CommandLine{{210, 531, 705, 544}}}, .accept = {{1, Typed{"300", true}}}},
    }};

// ---- polygon and sub-menu 07_10 -----------------------------------------------------------

namespace {
// Shared by 1074 to 1076. It holds what PolygonStarts relies on: window "07" for the pick "07>07"
// and a command line for the typed word.
const std::vector<Setup> kPolygonSetup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>07"}}, CommandLine{kCommandLine}};

std::vector<Accept> PolygonStarts(Hot button) {
    // A further way must take number 4, and removing one means renumbering those after it.
    return {{1, MenuPick{"07>07"}}, {2, L(button)}, {3, Typed{"polygon"}}};
}
}  // namespace

// The letter e comes straight after the first number, and the two points that follow are typed at
// prompts whose left edges are one pixel apart, 169 and 170.
const QuestionTable kCTM1074{
    .id = 1074,
    .frames = {
        {.frame = 1, .setup = kPolygonSetup, .accept = PolygonStarts({0, 177, 25, 204})},
        {.frame = 2, .setup = {CommandLine{{273, 531, 705, 544}}}, .accept = {{1, Typed{"6", true}}}},
        {.frame = 3, .setup = {CommandLine{{266, 531, 705, 544}}}, .accept = {{1, Typed{"e"}}}},
        {.frame = 4, .setup = {CommandLine{{169, 531, 705, 544}}}, .accept = {{1, Typed{"240,200", true}}}},
        {.frame = 5, .setup = {CommandLine{{170, 531, 705, 544}}}, .accept = {{1, Typed{"620,350", true}}}},
    }};

// Here the point comes before the letter, the reverse of 1074, so rows cannot be copied between
// the two without checking their rectangles: the letter's prompt starts at 330 here and at 266
// there.
const QuestionTable kCTM1075{
    .id = 1075,
    .frames = {
        {.frame = 1, .setup = kPolygonSetup, .accept = PolygonStarts({1, 180, 24, 200})},
        {.frame = 2, .setup = {CommandLine{{273, 531, 705, 544}}}, .accept = {{1, Typed{"8", true}}}},
        {.frame = 3, .setup = {CommandLine{{265, 531, 705, 544}}}, .accept = {{1, Typed{"100,100", true}}}},
        {.frame = 4, .setup = {CommandLine{{330, 531, 705, 544}}}, .accept = {{1, Typed{"c"}}}},
        {.frame = 5, .setup = {CommandLine{{121, 531, 705, 544}}}, .accept = {{1, Typed{"300", true}}}},
    }};

// Follows the steps of 1074 up to the last row, where the second point is relative: 200 units at
// 60 degrees from 200,300, which is near 300,473. The table keeps the typed text, not the computed
// point.
const QuestionTable kCTM1076{
    .id = 1076,
    .frames = {
        {.frame = 1, .setup = kPolygonSetup, .accept = PolygonStarts({0, 179, 23, 201})},
        {.frame = 2, .setup = {CommandLine{{274, 531, 705, 544}}}, .accept = {{1, Typed{"5", true}}}},
        {.frame = 3, .setup = {CommandLine{{265, 531, 705, 544}}}, .accept = {{1, Typed{"e"}}}},
        {.frame = 4, .setup = {CommandLine{{170, 531, 705, 544}}}, .accept = {{1, Typed{"200,300", true}}}},
        {.frame = 5, .setup = {CommandLine{{170, 531, 705, 544}}}, .accept = {{1, Typed{"@200<60", true}}}},
    }};

// The pick "07>10>04" lies in window "07_10", and Validate looks for exactly that one among the
// windows built. The three points then follow in a fixed order, one per row.
const QuestionTable kCTM1077{
    .id = 1077,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_10"}, {"bar 07", "07>10", "07>10>04"}}},
         .accept = {{1, MenuPick{"07>10>04"}}}},
        // These command lines end three pixels higher than the others.
        {.frame = 2, .setup = {CommandLine{{169, 531, 702, 541}}}, .accept = {{1, Typed{"200,250", true}}}},
        {.frame = 3, .setup = {CommandLine{{169, 531, 702, 541}}}, .accept = {{1, Typed{"280,240", true}}}},
        {.frame = 4, .setup = {CommandLine{{169, 531, 702, 541}}}, .accept = {{1, Typed{"340,460", true}}}},
    }};

// The point, the letter d and the number come in that order, each at a prompt with a different
// left edge: 568, 528 and 208. With four rows and no explicit count the question has five frames.
const QuestionTable kCTM1078{
    .id = 1078,
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_10"}, {"bar 07", "07>10", "07>10>02"}}},
         .accept = {{1, MenuPick{"07>10>02"}}}},
        {.frame = 2, .setup = {CommandLine{{568, 531, 708, 544}}}, .accept = {{1, Typed{"220,380", true}}}},
        {.frame = 3, .setup = {CommandLine{{528, 531, 708, 544}}}, .accept = {{1, Typed{"d"}}}},
        {.frame = 4, .setup = {CommandLine{{208, 531, 708, 544}}}, .accept = {{1, Typed{"300", true}}}},
    }};

}  // namespace questions
