// The dimension style manager and the dimension style dialog: new styles,
// modified pages and the style list: CTM1251 to CTM1267.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

namespace {

// Frame 1 of the manager questions with the menu: the menu, the toolbar or "dimstyle".
const std::vector<Setup> kManagerSetup = {MenuBar{22, 27, {"08"}, {"bar 08", "08>15"}}, LineAt(58)};
// The first number of each entry is the method it counts as: 1 for the menu, 2 for the toolbar
// spot, 3 for the typed command. Methods 1 and 3 need the MenuBar and the command line from
// kManagerSetup, so a frame takes the two lists together. A frame that allows only one way in,
// such as frame 1 of 1253 or 1254, spells out its own entry instead.
const std::vector<Accept> kManagerStarts = {{1, MenuPick{"08>15"}}, {2, L({680, 49, 704, 71})}, {3, Typed{"dimstyle"}}};

// The name of a new style, proposed as "副本Standard", confirmed with jixu.
const std::vector<Setup> kNewName = {Field{"name", {368, 253, 546, 266}, "副本Standard"}, Button{"btn_jixu", 274, 333}};
// Builds the answer for a frame set up with kNewName: the control names "btn_jixu" and "name" must
// match the ones used there. The text is read when the button is pressed, so pressing it with the
// proposed "副本Standard" still in the field does not meet the check. NameIs("建筑"), for instance,
// needs the field to hold exactly that one listed text.
Accept NameIs(const std::string& name) {
    return {1, Press{"btn_jixu"}, {Reads("name", {name})}};
}

// Shows counts list entries from 0, so the order here is part of the answers: 1251 expects 3,
// "建筑", and 1259 expects 4, "分数". Both give the list index 1, "小数", to begin with. An entry added
// or moved ahead of these shifts the right answer in both questions.
const Texts kUnitFormats = {"科学", "小数", "工程", "建筑", "分数", "Windows 桌面"};
// Also addressed by index from 0: 1254 expects 2, "极限偏差", and 1260 expects 1, "对称". Both start at
// 0, "无", so the learner has to make a change to answer.
const Texts kToleranceMethods = {"无", "对称", "极限偏差", "极限尺寸", "基本尺寸"};

// The button stands in the manager's right-hand column at x = 574, above btn_xiugai at y = 246.
// The name is what ties it to Press{"btn_new"} in the accept lists, so the two have to be renamed
// together.
const std::vector<Setup> kNew = {Button{"btn_new", 574, 217}};
// Opens the dialog for an existing style. Some questions click a row of the style list on the
// frame before, as 1256 does; others, such as 1260 and 1263, press it straight away.
const std::vector<Setup> kModify = {Button{"btn_xiugai", 574, 246}};
// For frames where pressing OK is the whole answer. Frames that read fields or boxes at the same
// press need those controls in their own setup, so they repeat this button at 398, 469, as frame 8
// of 1253 does. If the place changes, those copies have to change too.
const std::vector<Setup> kOk = {Button{"btn_ok", 398, 469}};
// Closes the manager as the last step of most questions here. 1266 repeats the button at the same
// place because its frames also need DeferClicks, so a new position has to be entered there as
// well.
const std::vector<Setup> kClose = {Button{"btn_close", 487, 426}};

// The box is found by its name in Ticked and Changed, not by its id, so several boxes on one frame
// can share the default 1001, as "left" and "right" do in 1257. The on flag is left out and keeps
// the default of Check. Designated initialisers must follow the declaration order of the members,
// so new ones cannot be put in at will.
Check Box(std::string name, CRect rect, UINT id = 1001) {
    return {.name = std::move(name), .rect = rect, .caption = "复选框", .id = id};
}
// The trailing arguments are positional: to pass an id, the on and group flags must be written out
// first, as for "b2" in 1261 with false, false, 1003. In that question the first button of each
// set passes group = true and the others leave it false, which splits five buttons into a set of
// three and a set of two.
Check Radio(std::string name, CRect rect, bool on = false, bool group = false, UINT id = 1001) {
    return {.name = std::move(name), .rect = rect, .on = on, .radio = true, .group = group, .caption = "单选按钮", .id = id};
}

}  // namespace

// ---- new style by menu, toolbar or command ----------------------------------------------

TESSALY_QUESTION(1251){
    .frames = {
        {.frame = 1, .setup = kManagerSetup, .accept = kManagerStarts},
        {.frame = 2, .setup = kNew, .accept = {{1, Press{"btn_new"}}}},
        {.frame = 3, .setup = kNewName, .accept = {NameIs("建筑")}},
        {.frame = 4, .setup = {Button{"btn_danwei", 303, 116}}, .accept = {{1, Press{"btn_danwei"}}}},
        {.frame = 5,
         .setup = {Combo{"format", {262, 153, 369, 272}, kUnitFormats, 1}},
         .accept = {{1, Changed{"format"}, {Shows("format", 3)}}}},
        {.frame = 6,
         .setup = {Combo{"precision", {262, 180, 369, 399},
                         {"0'-0", "0'-0 1/2''", "0'-0 1/4''", "0'-0 1/8''", "0'-0 1/16''", "0'-0 1/32''",
                          "0'-0 1/64''", "0'-0 1/128''", "0'-0 1/256''"},
                         2}},
         .accept = {{1, Changed{"precision"}, {Shows("precision", 3)}}}},
        {.frame = 7, .setup = kOk, .accept = {{1, Press{"btn_ok"}}}},
        {.frame = 8, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// Only frame 5 checks a list: entry 13 counted from 0 is "实心方框", while the list starts at 0,
// "实心闭合". Frames 6 to 9 set up no control, so the place of the click alone decides. They form two
// pairs in which the second area starts 83 pixels below the first: 158 to 241, then 185 to 268.
// The order of the pairs is fixed by the frame numbers.
TESSALY_QUESTION(1252){
    .frames = {
        {.frame = 1, .setup = kManagerSetup, .accept = kManagerStarts},
        {.frame = 2, .setup = kNew, .accept = {{1, Press{"btn_new"}}}},
        {.frame = 3, .setup = kNewName, .accept = {NameIs("线条")}},
        {.frame = 4, .setup = {Button{"btn_line", 135, 116}}, .accept = {{1, Press{"btn_line"}}}},
        {.frame = 5,
         .setup = {Combo{"arrow", {469, 362, 650, 583},
                         {"实心闭合", "空心闭合", "闭合", "点", "建筑标记", "打开", "指示原点", "指示原点 2", "直角",
                          "30 度角", "小点", "空心点", "方框", "实心方框", "基准三角形", "积分", "无", "用户箭头..."},
                         0}},
         .accept = {{1, Changed{"arrow"}, {Shows("arrow", 13)}}}},
        {.frame = 6, .accept = {{1, L({256, 158, 378, 182})}}},
        {.frame = 7, .accept = {{1, L({260, 241, 375, 258})}}},
        {.frame = 8, .accept = {{1, L({254, 185, 380, 206})}}},
        {.frame = 9, .accept = {{1, L({256, 268, 375, 286})}}},
        {.frame = 10, .setup = kOk, .accept = {{1, Press{"btn_ok"}}}},
        {.frame = 11, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// Only the toolbar spot opens the manager here, so neither a menu bar nor a command line is set up
// on frame 1. Frames 4 to 7 are answered by position alone. Frame 8 reads the field at the press
// of OK: it starts at "0.0625" and has to hold "2", the only text listed, so a longer spelling
// such as "2.0000" is not among the accepted ones.
TESSALY_QUESTION(1253){
    .frames = {
        {.frame = 1, .accept = {{1, L({680, 49, 705, 71})}}},
        {.frame = 2, .setup = kNew, .accept = {{1, Press{"btn_new"}}}},
        {.frame = 3, .setup = kNewName, .accept = {NameIs("边框线")}},
        {.frame = 4, .accept = {{1, L({255, 318, 380, 339})}}},
        {.frame = 5, .accept = {{1, L({260, 430, 377, 448})}}},
        {.frame = 6, .accept = {{1, L({257, 345, 377, 366})}}},
        {.frame = 7, .accept = {{1, L({256, 296, 377, 317})}}},
        {.frame = 8,
         .setup = {Field{"value", {258, 403, 357, 418}, "0.0625"}, Button{"btn_ok", 398, 469}},
         .accept = {{1, Press{"btn_ok"}, {Reads("value", {"2"})}}}},
        {.frame = 9, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// ---- new styles and modified values -------------------------------------------------

TESSALY_QUESTION(1254){
    .frames = {
        {.frame = 1, .setup = {LineAt(58)}, .accept = {{1, Typed{"dimstyle"}}}},
        {.frame = 2, .setup = kNew, .accept = {{1, Press{"btn_new"}}}},
        {.frame = 3, .setup = kNewName, .accept = {NameIs("弧形标注")}},
        {.frame = 4, .setup = {Button{"btn_gongcha", 412, 116}}, .accept = {{1, Press{"btn_gongcha"}}}},
        {.frame = 5,
         .setup = {Combo{"method", {263, 158, 370, 277}, kToleranceMethods, 0}},
         .accept = {{1, Changed{"method"}, {Shows("method", 2)}}}},
        // The value is read only when the list below it changes.
        {.frame = 6,
         .setup = {Field{"upper", {264, 264, 352, 281}, "0.0900"},
                   Combo{"place", {262, 333, 370, 452}, {"下", "中", "上"}, 1}},
         .accept = {{1, Changed{"place"}, {Shows("place", 2), Reads("upper", {"3"})}}}},
        {.frame = 7, .setup = kOk, .accept = {{1, Press{"btn_ok"}}}},
        {.frame = 8, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// The question is about the kind of dimension, not the name, so frame 3 does not use kNewName: it
// wants entry 4, "直径标注", and the name the style gets is not checked. The jixu button gets a frame
// of its own, because the change of the list already ends frame 3. The size on frame 6 is read
// only with OK, after "标记" has been chosen on frame 5, and must have gone from "0.0900" to "2".
TESSALY_QUESTION(1255){
    .frames = {
        {.frame = 1, .setup = kManagerSetup, .accept = kManagerStarts},
        {.frame = 2, .setup = kNew, .accept = {{1, Press{"btn_new"}}}},
        {.frame = 3,
         .setup = {Combo{"kind", {365, 304, 548, 423},
                         {"所有标注", "线性标注", "角度标注", "半径标注", "直径标注", "坐标标注", "引线和公差"},
                         0}},
         .accept = {{1, Changed{"kind"}, {Shows("kind", 4)}}}},
        {.frame = 4, .setup = {Button{"btn_jixu", 274, 333}}, .accept = {{1, Press{"btn_jixu"}}}},
        {.frame = 5,
         .setup = {Combo{"mark", {455, 428, 513, 548}, {"无", "标记", "直线"}, 0}},
         .accept = {{1, Changed{"mark"}, {Shows("mark", 1)}}}},
        {.frame = 6,
         .setup = {Field{"size", {571, 428, 629, 445}, "0.0900"}, Button{"btn_ok", 398, 469}},
         .accept = {{1, Press{"btn_ok"}, {Reads("size", {"2"})}}}},
        {.frame = 7, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// Frame 2 clicks a row of the style list before the modify button is offered, so the selection has
// to come first. Frames 4 to 7 are plain areas, and the one on frame 7 lies above the one on frame
// 6, at y = 206 against 344. On frame 8 a single press of OK has to find both fields right:
// "0.1800" turned into "3" and "2.0000" into "1.5". One correct field is not enough.
TESSALY_QUESTION(1256){
    .frames = {
        {.frame = 1, .setup = kManagerSetup, .accept = kManagerStarts},
        {.frame = 2, .accept = {{1, L({153, 230, 317, 247})}}},
        {.frame = 3, .setup = kModify, .accept = {{1, Press{"btn_xiugai"}}}},
        {.frame = 4, .accept = {{1, L({255, 320, 377, 340})}}},
        {.frame = 5, .accept = {{1, L({255, 370, 377, 389})}}},
        {.frame = 6, .accept = {{1, L({257, 344, 377, 368})}}},
        {.frame = 7, .accept = {{1, L({255, 206, 377, 226})}}},
        {.frame = 8,
         .setup = {Field{"first", {258, 373, 360, 390}, "0.1800"}, Field{"second", {258, 403, 360, 420}, "2.0000"},
                   Button{"btn_ok", 398, 469}},
         .accept = {{1, Press{"btn_ok"}, {Reads("first", {"3"}), Reads("second", {"1.5"})}}}},
        {.frame = 9, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// On frame 4 the left box has to be ticked before the right one, so that the click on the right
// box finds both ticked. Frames 5 to 8 are two pairs of clicks in which the second area lies
// higher on the screen than the first: from y = 313 up to 15, and from 362 up to 150. Frame 9
// reads both fields with one press of OK, in whatever order they were filled in.
TESSALY_QUESTION(1257){
    .frames = {
        {.frame = 1, .setup = kManagerSetup, .accept = kManagerStarts},
        {.frame = 2, .accept = {{1, L({154, 200, 318, 221})}}},
        {.frame = 3, .setup = kModify, .accept = {{1, Press{"btn_xiugai"}}}},
        // Only the right box answers a click; it wants both boxes checked.
        {.frame = 4,
         .setup = {Box("left", {201, 280, 211, 290}), Box("right", {294, 280, 304, 290})},
         .accept = {{1, Changed{"right"}, {Ticked("left"), Ticked("right")}}}},
        {.frame = 5, .accept = {{1, L({468, 313, 650, 334})}}},
        {.frame = 6, .accept = {{1, L({470, 15, 650, 32})}}},
        {.frame = 7, .accept = {{1, L({468, 362, 650, 383})}}},
        {.frame = 8, .accept = {{1, L({470, 150, 650, 167})}}},
        {.frame = 9,
         .setup = {Field{"first", {571, 387, 630, 405}, "0.1800"}, Field{"second", {571, 428, 630, 445}, "0.0900"},
                   Button{"btn_ok", 398, 469}},
         .accept = {{1, Press{"btn_ok"}, {Reads("first", {"2"}), Reads("second", {"3"})}}}},
        {.frame = 10, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// ---- radio options, units, tolerances and text --------------------------------------------

TESSALY_QUESTION(1258){
    .frames = {
        // The manager is open already: the spot or the modify button, the same method.
        {.frame = 1, .setup = kModify, .accept = {{1, L({680, 47, 704, 70})}, {1, Press{"btn_xiugai"}}}},
        {.frame = 2, .setup = {Button{"btn_tiaozhen", 255, 116}}, .accept = {{1, Press{"btn_tiaozhen"}}}},
        {.frame = 3,
         .setup = {Radio("r1", {149, 210, 162, 223}), Radio("r2", {149, 232, 162, 246}),
                   Radio("r3", {149, 255, 162, 268}), Radio("r4", {149, 277, 162, 289}),
                   Radio("r5", {149, 299, 162, 311}, true), Box("check", {150, 322, 160, 333}),
                   Button{"btn_ok", 398, 469}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("r1"), Ticked("r5", false), Ticked("check")}}}},
        {.frame = 4, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// Each list has a frame to itself and ends it as soon as it changes to the wanted entry. Counted
// from 0, the answers are 4, "分数", then 1, "对角", then 3, "弧度", then 2, "0.00r". The entries on
// frame 8 carry the r of the unit chosen on frame 7, so changing the answer there would mean a
// different precision list here.
TESSALY_QUESTION(1259){
    .frames = {
        {.frame = 1, .setup = kManagerSetup, .accept = kManagerStarts},
        {.frame = 2, .accept = {{1, L({150, 200, 318, 218})}}},
        {.frame = 3, .setup = kModify, .accept = {{1, Press{"btn_xiugai"}}}},
        {.frame = 4, .setup = {Button{"btn_danwei", 303, 116}}, .accept = {{1, Press{"btn_danwei"}}}},
        {.frame = 5,
         .setup = {Combo{"format", {262, 153, 369, 272}, kUnitFormats, 1}},
         .accept = {{1, Changed{"format"}, {Shows("format", 4)}}}},
        {.frame = 6,
         .setup = {Combo{"stacking", {262, 207, 369, 326}, {"水平", "对角", "非堆叠"}, 0}},
         .accept = {{1, Changed{"stacking"}, {Shows("stacking", 1)}}}},
        {.frame = 7,
         .setup = {Combo{"angles", {503, 333, 649, 452}, {"十进制度数", "度/分/秒", "百分度", "弧度"}, 0}},
         .accept = {{1, Changed{"angles"}, {Shows("angles", 3)}}}},
        {.frame = 8,
         .setup = {Combo{"anglePrecision", {503, 363, 650, 482},
                         {"0r", "0.0r", "0.00r", "0.000r", "0.0000r", "0.00000r", "0.000000r", "0.0000000r",
                          "0.00000000r"},
                         0}},
         .accept = {{1, Changed{"anglePrecision"}, {Shows("anglePrecision", 2)}}}},
        {.frame = 9, .setup = kOk, .accept = {{1, Press{"btn_ok"}}}},
        {.frame = 10, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// Only the typed command opens the manager, and frame 2 presses modify without a click on the list
// first. The method list on frame 4 moves from 0 to 1, "对称". On frame 5 the learner has to type
// "1" over "0.0000" before clicking the box, as the click is what ends the frame, and OK on frame
// 6 checks no value.
TESSALY_QUESTION(1260){
    .frames = {
        {.frame = 1, .setup = {LineAt(58)}, .accept = {{1, Typed{"dimstyle"}}}},
        {.frame = 2, .setup = kModify, .accept = {{1, Press{"btn_xiugai"}}}},
        {.frame = 3, .setup = {Button{"btn_gongcha", 410, 116}}, .accept = {{1, Press{"btn_gongcha"}}}},
        {.frame = 4,
         .setup = {Combo{"method", {262, 158, 370, 278}, kToleranceMethods, 0}},
         .accept = {{1, Changed{"method"}, {Shows("method", 1)}}}},
        // The value is read only when the box is clicked.
        {.frame = 5,
         .setup = {Field{"deviation", {264, 224, 352, 242}, "0.0000"}, Box("check", {156, 416, 166, 426})},
         .accept = {{1, Changed{"check"}, {Ticked("check"), Reads("deviation", {"1"})}}}},
        {.frame = 6, .setup = kOk, .accept = {{1, Press{"btn_ok"}}}},
        {.frame = 7, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// Menu only: the setup leaves out the command line that kManagerSetup would bring. Frame 5 holds
// two independent sets of radio buttons, "a1" to "a3" with "a3" on and "b1" to "b2" with "b1" on.
// The second set starts at "b1" with its own group flag and the id 1003. The checks name just the
// buttons that must end up on, "a2" and "b2", besides the box, and all of them are tested at the
// press of OK.
TESSALY_QUESTION(1261){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"08"}, {"bar 08", "08>15"}}},
         .accept = {{1, MenuPick{"08>15"}}}},
        {.frame = 2, .accept = {{1, L({154, 230, 315, 248})}}},
        {.frame = 3, .setup = kModify, .accept = {{1, Press{"btn_xiugai"}}}},
        {.frame = 4, .setup = {Button{"btn_tiaozhen", 255, 116}}, .accept = {{1, Press{"btn_tiaozhen"}}}},
        {.frame = 5,
         .setup = {Radio("a1", {149, 396, 162, 409}, false, true), Radio("a2", {149, 414, 162, 427}),
                   Radio("a3", {149, 432, 162, 444}, true),
                   Radio("b1", {404, 330, 417, 343}, true, true, 1003), Radio("b2", {404, 355, 417, 367}, false, false, 1003),
                   Box("check", {407, 428, 417, 438}), Button{"btn_ok", 398, 469}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("a2"), Ticked("b2"), Ticked("check")}}}},
        {.frame = 6, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// Frame 4 is done when the list changes to entry 1, "斜体". Because the click on the box ends frame
// 5, the height must already read "3" in place of "0.1800" by then. OK on frame 6 tests nothing
// further, so the values have to be caught on the frames before it.
TESSALY_QUESTION(1263){
    .frames = {
        {.frame = 1, .setup = kManagerSetup, .accept = kManagerStarts},
        {.frame = 2, .setup = kModify, .accept = {{1, Press{"btn_xiugai"}}}},
        {.frame = 3, .setup = {Button{"btn_font", 209, 117}}, .accept = {{1, Press{"btn_font"}}}},
        {.frame = 4,
         .setup = {Combo{"style", {221, 162, 341, 281}, {"Standard", "斜体", "粗体", "颠倒字"}, 0}},
         .accept = {{1, Changed{"style"}, {Shows("style", 1)}}}},
        // The height is read only when the box is clicked.
        {.frame = 5,
         .setup = {Field{"height", {249, 224, 350, 240}, "0.1800"}, Box("check", {147, 280, 157, 291})},
         .accept = {{1, Changed{"check"}, {Ticked("check"), Reads("height", {"3"})}}}},
        {.frame = 6, .setup = kOk, .accept = {{1, Press{"btn_ok"}}}},
        {.frame = 7, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// The same font page as in 1263, but here the two lists are the point. Both start at 0, "置中", and
// both want entry 1, which means a different thing in each: "上方" on frame 6 and "第一条尺寸界线" on frame
// 7. Frames 4 and 5 before them are judged by click position only.
TESSALY_QUESTION(1264){
    .frames = {
        {.frame = 1, .setup = kManagerSetup, .accept = kManagerStarts},
        {.frame = 2, .setup = kModify, .accept = {{1, Press{"btn_xiugai"}}}},
        {.frame = 3, .setup = {Button{"btn_font", 209, 117}}, .accept = {{1, Press{"btn_font"}}}},
        {.frame = 4, .accept = {{1, L({219, 190, 370, 211})}}},
        {.frame = 5, .accept = {{1, L({221, 315, 367, 333})}}},
        {.frame = 6,
         .setup = {Combo{"vertical", {221, 333, 370, 453}, {"置中", "上方", "外部", "JOS"}, 0}},
         .accept = {{1, Changed{"vertical"}, {Shows("vertical", 1)}}}},
        {.frame = 7,
         .setup = {Combo{"horizontal", {221, 369, 370, 489},
                         {"置中", "第一条尺寸界线", "第二条尺寸界线", "第一条尺寸界线上方", "第二条尺寸界线上方"},
                         0}},
         .accept = {{1, Changed{"horizontal"}, {Shows("horizontal", 1)}}}},
        {.frame = 8, .setup = kOk, .accept = {{1, Press{"btn_ok"}}}},
        {.frame = 9, .setup = kClose, .accept = {{1, Press{"btn_close"}}}},
    }};

// ---- the style list ----------------------------------------------------------------

TESSALY_QUESTION(1262){
    .frames = {
        {.frame = 1, .accept = {{1, L({750, 370, 771, 395})}}},
        {.frame = 2, .accept = {{1, L({372, 219, 503, 344})}}},
    }};

// The row is selected by a left click on frame 2, then a right click on its left part opens menu
// 297. The same menu serves 1266 and 1267, and only the command id tells the actions apart. The
// field starts with the old name "线条" and must read "工程". No button is pressed on frame 4: the
// click on the list is both the confirmation and the end of the question.
TESSALY_QUESTION(1265){
    .frames = {
        {.frame = 1, .setup = kManagerSetup, .accept = kManagerStarts},
        {.frame = 2, .accept = {{1, L({153, 227, 315, 250})}}},
        {.frame = 3, .accept = {{1, Popup{Mouse::Right, {{152, 226, 198, 250}}, 297, 32933}}}},  // "重命名"
        // The new name is read by a click on the list outside the field.
        {.frame = 4,
         .setup = {Field{"name", {158, 231, 200, 248}, "线条"}},
         .accept = {{1, L({157, 192, 318, 353}), {Reads("name", {"工程"})}}}},
    }};

// Single clicks wait for the double-click time on every frame, so that a
// double click on the style on frame 2 is never taken for a single one.
TESSALY_QUESTION(1266){
    .frames = {
        {.frame = 1, .setup = {DeferClicks{}}, .accept = {{1, L({678, 48, 705, 70})}}},
        {.frame = 2,
         .setup = {DeferClicks{}},
         .accept = {{1, L({152, 214, 318, 236})}, {2, L2({152, 214, 318, 236}), {}, GoTo(4)}}},
        {.frame = 3,
         .setup = {DeferClicks{}, Button{"btn_zhiwei1", 574, 189}},
         .accept = {{1, Popup{Mouse::Right, {{152, 214, 222, 237}}, 297, 33814}},  // "置为当前"
                    {2, Press{"btn_zhiwei1"}}}},
        {.frame = 4, .setup = {DeferClicks{}, Button{"btn_close", 487, 426}}, .accept = {{1, Press{"btn_close"}}}},
    }};

// The command line is written out in full here, with its top at y = 530, instead of using
// LineAt(58). As in 1265, a left click selects the row before the right click opens menu 297; the
// right-click area ends at x = 195, well short of the row's 318. Choosing the command is not the
// end: frame 4 still asks for btn_yes.
TESSALY_QUESTION(1267){
    .frames = {
        {.frame = 1, .setup = {CommandLine{{58, 530, 705, 544}}}, .accept = {{1, Typed{"dimstyle"}}}},
        {.frame = 2, .accept = {{1, L({153, 228, 318, 250})}}},
        {.frame = 3, .accept = {{1, Popup{Mouse::Right, {{150, 226, 195, 250}}, 297, 32890}}}},  // "删除"
        {.frame = 4, .setup = {Button{"btn_yes", 324, 312}}, .accept = {{1, Press{"btn_yes"}}}},
    }};

}  // namespace questions
