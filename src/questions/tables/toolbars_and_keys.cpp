// Toolbars, shortcut keys, the command window's band, the status strip and the
// units dialog: CTM1004 to CTM1016.

#include "engine/frame.h"
#include "shorthand.h"
#include "questions/interpreter.h"

namespace questions {
using namespace shorthand;
namespace {



// The toolbars' right-click menu and the two commands its questions answer.
constexpr UINT kToolbarMenu = 280;
// 1006 to 1009 pass this as the right-click command. 1005 passes a command of its own, so the
// helper below takes the command as a parameter.
constexpr UINT kCustomize = 32926;  // "自定义(&C)"

// Frame 1 of the toolbar-dialog questions: the dialog opens with 03>16 or
// 06>24>02 (methods 1 and 2) or with a command of the toolbars' right-click
// menu over the top, left or right toolbar area (method 3).
FrameRow ToolbarDialogFrame1(Hots toolbars, UINT command, Then then = kNext) {
    // Only the third answer receives `then`; both menu answers keep the default successor. With
    // GoTo(4) from 1005, method 3 therefore lands on frame 4 while methods 1 and 2 go on to the
    // dialog frames. Each MenuPick path must also be listed in the MenuBar items, and the empty
    // braces hold the place of the conditions so that `then` lands in the right position.
    return {.frame = 1,
            .setup = {MenuBar{26, 32, {"03", "06", "06_24"}, {"bar 03", "03>16", "bar 06", "06>24", "06>24>02"}}},
            .accept = {{1, MenuPick{"03>16"}},
                       {2, MenuPick{"06>24>02"}},
                       {3, Popup{Mouse::Right, std::move(toolbars), kToolbarMenu, command}, {}, then}}};
}

}  // namespace

// The toolbar areas of the recorded screens: along the top, the left edge and the right edge.
TESSALY_QUESTION(1004){
    .frames = {
        {.frame = 1,
         .accept = {{1, Popup{Mouse::Right, {{6, 50, 792, 105}, {5, 107, 28, 479}, {767, 108, 792, 476}},
                              kToolbarMenu, 33741}}}},  // "视图"
        {.frame = 2,
         .accept = {{1, Popup{Mouse::Right, {{6, 50, 792, 105}, {5, 107, 28, 479}, {767, 108, 792, 476}},
                              kToolbarMenu, 33742}}}},  // "标准"
    }};

// Methods 1 and 2 pass through frames 2 and 3, while method 3 jumps over them. Both paths end with
// GoTo(4), one past the last row, so adding a frame at the end means changing both numbers.
TESSALY_QUESTION(1005){
    .frames = {
        // "标注" straight from the right-click menu skips the dialog.
        ToolbarDialogFrame1({{5, 51, 792, 103}, {5, 105, 31, 482}, {767, 105, 793, 482}}, 33743, GoTo(4)),
        {.frame = 2,
         .setup = {Check{"check", {184, 250, 196, 262}}},
         .accept = {{1, Changed{"check"}, {{"check", true}}}}},
        {.frame = 3, .setup = {Button{"btn_close", 477, 439}}, .accept = {{1, Press{"btn_close"}, {}, GoTo(4)}}},
    }};

// Each box has its own frame, so the three changes are taken in a fixed order. The first two must
// end ticked. check4 starts ticked and must end cleared. The name in Changed and in its condition
// has to match the Check set up in the same frame.
TESSALY_QUESTION(1006){
    .frames = {
        ToolbarDialogFrame1({{4, 50, 795, 105}, {3, 107, 29, 484}, {767, 108, 792, 481}}, kCustomize),
        {.frame = 2,
         .setup = {Check{"check2", {184, 282, 196, 294}}},
         .accept = {{1, Changed{"check2"}, {{"check2", true}}}}},
        {.frame = 3,
         .setup = {Check{"check3", {184, 330, 196, 341}}},
         .accept = {{1, Changed{"check3"}, {{"check3", true}}}}},
        {.frame = 4,
         .setup = {Check{"check4", {398, 318, 410, 329}, true}},
         .accept = {{1, Changed{"check4"}, {{"check4", false}}}}},
        {.frame = 5, .setup = {Button{"btn_close", 477, 439}}, .accept = {{1, Press{"btn_close"}, {}, GoTo(6)}}},
    }};

// Unlike 1005, no successor is passed to the helper, so all three methods lead to frame 2 and the
// box must be ticked whichever way the dialog was opened.
TESSALY_QUESTION(1007){
    .frames = {
        ToolbarDialogFrame1({{5, 49, 792, 107}, {3, 106, 31, 486}, {765, 108, 793, 482}}, kCustomize),
        {.frame = 2,
         .setup = {Check{"check", {398, 295, 410, 306}}},
         .accept = {{1, Changed{"check"}, {{"check", true}}}}},
        {.frame = 3, .setup = {Button{"btn_close", 477, 439}}, .accept = {{1, Press{"btn_close"}, {}, GoTo(4)}}},
    }};

// Frames 3, 7 and 8 name their successors as 4, 8 and 9, each simply the next number, while the
// frames between rely on the default. Inserting or removing a frame here means renumbering those
// GoTo targets as well as the rows after it.
TESSALY_QUESTION(1008){
    .frames = {
        ToolbarDialogFrame1({{6, 51, 793, 105}, {5, 106, 32, 484}, {768, 108, 791, 484}}, kCustomize),
        {.frame = 2,
         .setup = {Check{"check", {398, 318, 410, 330}}},
         .accept = {{1, Changed{"check"}, {{"check", true}}}}},
        {.frame = 3, .setup = {Button{"btn_key", 315, 140}}, .accept = {{1, Press{"btn_key"}, {}, GoTo(4)}}},
        {.frame = 4, .accept = {{1, Click{Mouse::Left, {{181, 243, 350, 257}}}}}},
        {.frame = 5, .accept = {{1, Click{Mouse::Left, {{374, 320, 520, 346}}}}}},
        {.frame = 6, .accept = {{1, Key{'C', true}}}},
        {.frame = 7, .setup = {Button{"btn_zhiding", 534, 183}}, .accept = {{1, Press{"btn_zhiding"}, {}, GoTo(8)}}},
        {.frame = 8, .setup = {Button{"btn_close", 477, 439}}, .accept = {{1, Press{"btn_close"}, {}, GoTo(9)}}},
    }};

// The name field starts as "工具栏1" and btn_ok counts only once it reads "测试", so pressing it with
// the preset untouched does not meet the condition. Frames 5 to 8 are two pairs of a click and
// then a drag. Each drag starts from nearly the same rectangle as the click before it, so the two
// must be moved together if the list position changes. Both drags end in almost the same drop
// area.
TESSALY_QUESTION(1009){
    .frames = {
        ToolbarDialogFrame1({{6, 49, 793, 107}, {3, 105, 30, 486}, {766, 108, 793, 485}}, kCustomize),
        {.frame = 2, .setup = {Button{"btn_new", 542, 183}}, .accept = {{1, Press{"btn_new"}, {}, GoTo(3)}}},
        {.frame = 3,
         .setup = {Field{"name", {295, 264, 508, 278}, "工具栏1"}, Button{"btn_ok", 354, 330, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {{"name", Texts{"测试"}}}}}},
        {.frame = 4, .setup = {Button{"btn_ml", 171, 140}}, .accept = {{1, Press{"btn_ml"}, {}, GoTo(5)}}},
        {.frame = 5, .accept = {{1, Click{Mouse::Left, {{406, 181, 461, 199}}}}}},
        {.frame = 6,
         .setup = {ImageDrag{{57, 24}, {405, 181, 465, 201}, {174, 71, 201, 106}}},
         .accept = {{1, Dropped{}}}},
        {.frame = 7, .accept = {{1, Click{Mouse::Left, {{405, 250, 458, 270}}}}}},
        {.frame = 8,
         .setup = {ImageDrag{{57, 24}, {405, 248, 463, 271}, {173, 73, 207, 104}}},
         .accept = {{1, Dropped{}}}},
        {.frame = 9, .setup = {Button{"btn_close", 477, 439}}, .accept = {{1, Press{"btn_close"}, {}, GoTo(10)}}},
    }};

// Two equal answers to a single frame: the full cascade path or the F2 key alone. The intermediate
// item "03>15" is listed too, because the path runs through it.
TESSALY_QUESTION(1010){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{21, 26, {"03", "03_15"}, {"bar 03", "03>15", "03>15>03"}}},
         .accept = {{1, MenuPick{"03>15>03"}}, {2, Key{VK_F2}}}},
    }};

// The drag starts in a strip 796 wide and 16 high, and the drop area begins one pixel below it, at
// y 499 after 498. This drag sets releaseAdvances, which those of 1009 and 1121 leave at its
// default.
TESSALY_QUESTION(1011){
    .frames = {
        {.frame = 1,
         .setup = {ImageDrag{.size = {57, 24}, .from = {0, 482, 796, 498}, .drop = {0, 499, 798, 569},
                             .releaseAdvances = true}},
         .accept = {{1, Dropped{}}}},
    }};

// The key answer needs the second Key argument set, unlike the bare F2 of 1010.
TESSALY_QUESTION(1012){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 25, {"06"}, {"bar 06", "06>10"}}},
         .accept = {{1, MenuPick{"06>10"}}, {2, Key{'3', true}}}},
    }};

// One click anywhere in a region 253 wide and 23 high answers the question; there is no second
// method and no condition.
TESSALY_QUESTION(1013){
    .frames = {
        {.frame = 1, .accept = {{1, Click{Mouse::Left, {{3, 548, 256, 571}}}}}},
    }};

// The two areas overlap from x 287 to 290, so a click at (288, 555) lies in both. The frame being
// shown decides which step it answers, and the order is fixed.
TESSALY_QUESTION(1014){
    .frames = {
        {.frame = 1, .accept = {{1, Click{Mouse::Left, {{255, 549, 290, 569}}}}}},
        {.frame = 2, .accept = {{1, Click{Mouse::Left, {{287, 546, 319, 569}}}}}},
    }};

namespace {
// Order matters in this list and the three below: presets and expected answers are zero-based
// positions in them, not texts. Here 2 is "建筑" and 4 is "小数".
const Texts kLengthTypes{"分数", "工程", "建筑", "科学", "小数"};
// Nine entries, each fraction half the one before it; position 3 is 1/8 and position 4 is 1/16.
const Texts kPrecisions{"0'-0''",       "0'-0 1/2''",  "0'-0 1/4''",   "0'-0 1/8''",  "0'-0 1/16''",
                        "0'-0 1/32''",  "0'-0 1/64''", "0'-0 1/128''", "0'-0 1/256''"};
// Position 3 is "勘测单位", the value 1015 expects.
const Texts kAngleTypes{"百分度", "度/分/秒", "弧度", "勘测单位", "十进制度数"};
// Shared by 1015 and 1016, which expect positions 1 ("英寸") and 6 ("米"). Inserting an entry near
// the front shifts both answers and the preset.
const Texts kUnits{"无单位", "英寸", "英尺", "英里", "毫米", "厘米", "米",     "千米",     "微英寸", "密耳", "码",
                   "埃",     "毫微米", "微米", "分米", "十米", "百米", "百万公里", "天文单位", "光年",   "秒差距"};
// One number serves four lists only because each has its starting entry at position 4. Reordering
// one list calls for a preset of its own.
constexpr int kUnitsPreset = 4;  // "小数", "0'-0 1/16''", "十进制度数", "毫米"
}  // namespace

// The four combos are read together when btn_ok is pressed, so they may be set in any order. The
// expected 2, 3, 3 and 1 stand for "建筑", 1/8, "勘测单位" and "英寸". None equals the preset 4, so a
// combo left untouched fails the condition.
TESSALY_QUESTION(1015){
    .frames = {
        {.frame = 1, .setup = {MenuBar{22, 25, {"05"}, {"bar 05", "05>10"}}}, .accept = {{1, MenuPick{"05>10"}}}},
        {.frame = 2,
         .setup = {Combo{"A", {241, 194, 383, 400}, kLengthTypes, kUnitsPreset},
                   Combo{"B", {241, 231, 383, 400}, kPrecisions, kUnitsPreset},
                   Combo{"C", {415, 195, 556, 400}, kAngleTypes, kUnitsPreset},
                   Combo{"D", {241, 322, 383, 400}, kUnits, kUnitsPreset},
                   Button{"btn_ok", 235, 412, kNoClip, kNoTooltip}},
         .accept = {{1, Press{"btn_ok"}, {{"A", 2}, {"B", 3}, {"C", 3}, {"D", 1}}}}},
    }};

// The unit is checked when btn_fx is pressed in frame 2, not at the end. In frame 3 the first box
// starts on, and the answer requires it and the other three to be off as well as the fourth on.
// Frames 4 and 5 close two dialogs in turn, using different button names and positions.
TESSALY_QUESTION(1016){
    .frames = {
        {.frame = 1, .setup = {MenuBar{22, 25, {"05"}, {"bar 05", "05>10"}}}, .accept = {{1, MenuPick{"05>10"}}}},
        // The check box is only shown; nothing reads it.
        {.frame = 2,
         .setup = {Check{"check", {414, 262, 426, 274}}, Combo{"D", {241, 322, 383, 400}, kUnits, kUnitsPreset},
                   Button{"btn_fx", 385, 412, kNoClip, kNoTooltip}},
         .accept = {{1, Press{"btn_fx"}, {{"D", 6}}}}},
        // One group of five boxes; only R4 answers.
        {.frame = 3,
         .setup = {Check{.name = "R1", .rect = {294, 220, 308, 232}, .on = true, .radio = true},
                   Check{.name = "R2", .rect = {294, 242, 308, 253}, .radio = true},
                   Check{.name = "R3", .rect = {294, 265, 308, 276}, .radio = true},
                   Check{.name = "R4", .rect = {294, 287, 308, 298}, .radio = true},
                   Check{.name = "R5", .rect = {294, 309, 308, 322}, .radio = true}},
         .accept = {{1, Changed{"R4"}, {{"R4", true}, {"R1", false}, {"R2", false}, {"R3", false}, {"R5", false}}}}},
        {.frame = 4, .setup = {Button{"btn_ok", 365, 370}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(5)}}},
        {.frame = 5, .setup = {Button{"btn_ok1", 235, 412}}, .accept = {{1, Press{"btn_ok1"}, {}, GoTo(6)}}},
    }};

}  // namespace questions
