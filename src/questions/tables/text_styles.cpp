// The text style dialog from item 05/05, its icon or "style": new and renamed
// styles, the style and font lists, its check boxes and values: CTM1228 to
// CTM1235.

#include "shorthand.h"

namespace questions {
using namespace shorthand;
namespace {

// These recorded screens put the command line a pixel higher and shorter.
constexpr CRect kStyleCommandLine{58, 530, 704, 543};

// Shared by StyleStart and by 1228 and 1232, which accept the menu alone and so set up no command
// line beside it.
const MenuBar kStyleMenu{22, 27, {"05"}, {"bar 05", "05>05"}};

// Frame 1 of the questions that open the dialog by menu, icon or the typed word.
FrameRow StyleStart(Hot icon) {
    // The three accept rows are alternatives for opening the same dialog. The icon's rectangle is
    // a parameter because it differs by a pixel or so between the screens.
    return {.frame = 1,
            .setup = {kStyleMenu, CommandLine{kStyleCommandLine}},
            .accept = {{1, MenuPick{"05>05"}}, {2, L(icon)}, {3, Typed{"style"}}}};
}

// The new-style and rename sub-dialog: its name edit and its ok.
std::vector<Setup> NameDialog(const char* preset) {
    // The same two controls serve both uses, and the preset tells them apart: "样式 1" when a style
    // is created, "示例" when that style is renamed. Question-specific answers are left to NameIs.
    return {Field{"name", {346, 274, 436, 288}, preset}, Button{"btn_ok", 454, 273}};
}

Accept NameIs(const char* name) {
    // The name is tested when ok is pressed, not while typing. It relies on the "name" and
    // "btn_ok" of NameDialog, so the control names in both helpers must stay equal.
    return {1, Press{"btn_ok"}, {Reads("name", {name})}};
}

// A check box clicked into the wanted state.
Accept ClickedTo(const char* box, bool on = true) {
    // Reacts to the change of the box but passes only in the wanted state, so a click that leaves
    // it in the other state has no effect on the progress.
    return {1, Changed{box}, {Ticked(box, on)}};
}

// A check box of the dialog's left column at this top.
Check LeftBox(int top, int right, int bottom, const char* caption = "复选框") {
    // The left edge is fixed at 167, and right and bottom are edges, not sizes: LeftBox(374, 177,
    // 385) is 10 pixels wide and 11 high. The name is fixed too, so a frame can hold one such box
    // without ambiguity.
    return {.name = "box", .rect = {167, top, right, bottom}, .caption = caption};
}

// Questions refer to these by index from 0: 1 is "倾斜字" and 5 is "示例". Inserting an entry before
// them would shift the accepted answers.
const Texts kStyles = {"Standard", "倾斜字", "粗体", "反向字", "竖排字", "示例", "颠倒"};

}  // namespace

// The style is created and named before its font and height are set. The height is read when
// btn_yingyong is pressed and may be "5" or "5.0000", the latter matching the preset's four
// decimals. GoTo(7) is one past the last row.
TESSALY_QUESTION(1228){
    .frames = {
        {.frame = 1, .setup = {kStyleMenu}, .accept = {{1, MenuPick{"05>05"}}}},
        {.frame = 2, .setup = {Button{"btn_new", 320, 190}}, .accept = {{1, Press{"btn_new"}, {}, GoTo(3)}}},
        {.frame = 3, .setup = NameDialog("样式 1"), .accept = {NameIs("标准")}},
        {.frame = 4,
         .setup = {Combo{"fonts", {166, 268, 314, 400}, {"txt.shx", "华文新魏", "楷体_GB2312", "隶书", "宋书"}, 0}},
         .accept = {{1, Changed{"fonts"}, {Shows("fonts", 2)}}}},  // "楷体_GB2312"
        {.frame = 5,
         .setup = {Field{"value", {490, 269, 545, 286}, "0.0000"}, Button{"btn_yingyong", 575, 173}},
         .accept = {{1, Press{"btn_yingyong"}, {Reads("value", {"5", "5.0000"})}}}},
        {.frame = 6, .setup = {Button{"btn_close", 575, 199}}, .accept = {{1, Press{"btn_close"}, {}, GoTo(7)}}},
    }};

// Unlike in 1228, no button confirms the value: frame 5 passes on the change that makes it read
// "3" or "3.0000".
TESSALY_QUESTION(1229){
    .frames = {
        StyleStart({491, 75, 515, 99}),
        {.frame = 2, .setup = {Button{"btn_new", 320, 190}}, .accept = {{1, Press{"btn_new"}, {}, GoTo(3)}}},
        {.frame = 3, .setup = NameDialog("样式 1"), .accept = {NameIs("示例")}},
        {.frame = 4, .setup = {LeftBox(348, 178, 360, "")}, .accept = {ClickedTo("box")}},
        {.frame = 5,
         .setup = {Field{"value", {394, 345, 449, 361}, "1.0000"}},
         .accept = {{1, Changed{"value"}, {Reads("value", {"3", "3.0000"})}}}},
        {.frame = 6, .setup = {Button{"btn_close", 575, 199}}, .accept = {{1, Press{"btn_close"}, {}, GoTo(7)}}},
    }};

// On the way to "60" the field reads "6", which does not match, so the frame waits for the second
// digit. Closing leads to one more dialog, answered with btn_yes.
TESSALY_QUESTION(1230){
    .frames = {
        StyleStart({490, 75, 516, 98}),
        {.frame = 2, .setup = {Button{"btn_new", 320, 190}}, .accept = {{1, Press{"btn_new"}}}},
        {.frame = 3, .setup = NameDialog("样式 1"), .accept = {NameIs("反向字")}},
        {.frame = 4, .setup = {LeftBox(374, 177, 385)}, .accept = {ClickedTo("box")}},
        {.frame = 5,
         .setup = {Field{"value", {394, 372, 449, 389}, "0"}},
         .accept = {{1, Changed{"value"}, {Reads("value", {"60"})}}}},
        {.frame = 6, .setup = {Button{"btn_close", 575, 199}}, .accept = {{1, Press{"btn_close"}}}},
        {.frame = 7, .setup = {Button{"btn_yes", 322, 312}}, .accept = {{1, Press{"btn_yes"}}}},
    }};

// Two boxes are ticked in separate frames. Both are called "box", which works because each frame
// sets up its own. The value must then read exactly "2", and btn_yingyong is pressed before close.
TESSALY_QUESTION(1231){
    .frames = {
        {.frame = 1, .accept = {{1, L({486, 74, 511, 97})}}},
        {.frame = 2, .setup = {Button{"btn_new", 320, 190}}, .accept = {{1, Press{"btn_new"}}}},
        {.frame = 3, .setup = NameDialog("样式 1"), .accept = {NameIs("示例")}},
        {.frame = 4, .setup = {LeftBox(298, 177, 308)}, .accept = {ClickedTo("box")}},
        {.frame = 5, .setup = {LeftBox(402, 177, 412)}, .accept = {ClickedTo("box")}},
        {.frame = 6,
         .setup = {Field{"value", {394, 345, 449, 362}, "1.0000"}},
         .accept = {{1, Changed{"value"}, {Reads("value", {"2"})}}}},
        {.frame = 7, .setup = {Button{"btn_yingyong", 575, 173}}, .accept = {{1, Press{"btn_yingyong"}}}},
        {.frame = 8, .setup = {Button{"btn_close", 575, 199}}, .accept = {{1, Press{"btn_close"}}}},
    }};

// Frame 1 is the one row in these tables that switches pressClosesMenus off. Choosing index 1 in
// the style list is the whole task, so close follows at once.
TESSALY_QUESTION(1232){
    .frames = {
        {.frame = 1, .setup = {kStyleMenu}, .accept = {{1, MenuPick{"05>05"}}}, .pressClosesMenus = false},
        {.frame = 2,
         .setup = {Combo{"styles", {164, 192, 309, 312}, kStyles, 0}},
         .accept = {{1, Changed{"styles"}, {Shows("styles", 1)}}}},  // "倾斜字"
        {.frame = 3, .setup = {Button{"btn_close", 575, 199}}, .accept = {{1, Press{"btn_close"}}}},
    }};

// The style at index 5 has to be chosen before renaming, which is why the name dialog opens with
// "示例". In frame 5 only a change of the box is tested, so the value must already read "6" at that
// moment. If the box is ticked first, it has to be cleared and ticked again.
TESSALY_QUESTION(1233){
    .frames = {
        StyleStart({490, 75, 516, 98}),
        {.frame = 2,
         .setup = {Combo{"styles", {164, 192, 309, 312}, kStyles, 0}},
         .accept = {{1, Changed{"styles"}, {Shows("styles", 5)}}}},  // "示例"
        {.frame = 3, .setup = {Button{"btn_rename", 404, 190}}, .accept = {{1, Press{"btn_rename"}}}},
        {.frame = 4, .setup = NameDialog("示例"), .accept = {NameIs("标准字体")}},
        {.frame = 5,
         .setup = {Field{"value", {490, 269, 544, 286}, "0.0000"}, LeftBox(374, 177, 385)},
         .accept = {{1, Changed{"box"}, {Ticked("box"), Reads("value", {"6"})}}}},
        {.frame = 6, .setup = {Button{"btn_close", 575, 199}}, .accept = {{1, Press{"btn_close"}}}},
    }};

// Index 2 is "黑体" in this font list but "楷体_GB2312" in that of 1228. The box starts ticked and
// must be cleared, so it is written out in full: LeftBox has no parameter for the initial state.
TESSALY_QUESTION(1234){
    .frames = {
        StyleStart({490, 75, 516, 98}),
        {.frame = 2,
         .setup = {Combo{"fonts", {166, 268, 315, 387}, {"txt.shx", "仿宋_GB2312", "黑体", "楷体_GB2312", "宋体", "新宋体"}, 0}},
         .accept = {{1, Changed{"fonts"}, {Shows("fonts", 2)}}}},  // "黑体"
        {.frame = 3,
         .setup = {Check{.name = "box", .rect = {167, 374, 177, 385}, .on = true, .caption = "复选框"}},
         .accept = {ClickedTo("box", false)}},
        {.frame = 4, .setup = {Button{"btn_yingyong", 575, 173}}, .accept = {{1, Press{"btn_yingyong"}}}},
        {.frame = 5, .setup = {Button{"btn_close", 575, 199}}, .accept = {{1, Press{"btn_close"}}}},
    }};

// Uses its own list of six styles, without the "示例" of kStyles; index 1 is the same in both. The
// boxes at 348 and 374 are ticked one after the other, and closing is followed by a dialog
// answered with btn_yes.
TESSALY_QUESTION(1235){
    .frames = {
        StyleStart({490, 75, 516, 98}),
        {.frame = 2,
         .setup = {Combo{"styles", {164, 192, 309, 312}, {"Standard", "倾斜字", "粗体", "反向字", "竖排字", "颠倒"}, 0}},
         .accept = {{1, Changed{"styles"}, {Shows("styles", 1)}}}},  // "倾斜字"
        {.frame = 3, .setup = {LeftBox(348, 177, 358)}, .accept = {ClickedTo("box")}},
        {.frame = 4, .setup = {LeftBox(374, 177, 385)}, .accept = {ClickedTo("box")}},
        {.frame = 5, .setup = {Button{"btn_close", 575, 199}}, .accept = {{1, Press{"btn_close"}}}},
        {.frame = 6, .setup = {Button{"btn_yes", 323, 312}}, .accept = {{1, Press{"btn_yes"}}}},
    }};

}  // namespace questions
