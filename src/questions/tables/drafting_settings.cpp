// Snap, grid and the drafting-settings dialog, reached from drop-down 06 or the status bar's snap and
// grid menus, and the lines and ellipses drawn with those aids: CTM1101 to CTM1113.

#include "shorthand.h"

namespace questions {
using namespace shorthand;
namespace {

// The status bar's snap and grid menus; the questions accept only "设置(&S)..." from them.
constexpr UINT kSnapMenu = 285;
// The grid field has a menu of its own, so the menu id, and not the command, tells which of the
// two was opened.
constexpr UINT kGridMenu = 286;
// Both menus use this same command id for the settings entry, which is why SnapSettings and
// GridSettings can share it.
constexpr UINT kSettings = 33777;

// A right click in the given field opens the snap menu, and picking the settings entry completes
// the answer. The method number comes from the caller because it depends on which other ways the
// frame accepts.
Accept SnapSettings(int method, Hot field) {
    return {method, Popup{Mouse::Right, {field}, kSnapMenu, kSettings}};
}
// Works like SnapSettings for the grid field. The method number differs between callers: it is 2
// where the menu item comes first, as in 1108, and 1 in 1113, where this is the only way in.
Accept GridSettings(int method, Hot field) {
    return {method, Popup{Mouse::Right, {field}, kGridMenu, kSettings}};
}

// Goes with every MenuPick{"06>22"} in these tables: without the menu bar in the setup there would
// be nothing to pick the item from.
const std::vector<Setup> kSettingsItem{MenuBar{22, 27, {"06"}, {"bar 06", "06>22"}}};

// Item 06>22 (method 1) or "设置(&S)..." of the snap menu, else of the grid menu (method 2): where the
// two fields touch, the snap field's menu opens.
FrameRow SnapOrGridFrame1(Hot snap, Hot grid) {
    // The two right-click answers share method 2, so it makes no difference to the method which
    // field was used. Keep the snap entry ahead of the grid entry: in 1103 the fields share the
    // edge x = 286 and in 1104 the edge x = 289, while in 1105 there is a gap between 288 and 290.
    return {.frame = 1,
            .setup = kSettingsItem,
            .accept = {{1, MenuPick{"06>22"}}, SnapSettings(2, snap), GridSettings(2, grid)}};
}

// The drafting-settings dialog opened from item 06>22.
FrameRow SettingsItemFrame1() {
    // The frame number is fixed at 1, so this row can only open a question. 1108 does not use it
    // because it also accepts the grid menu on its first frame.
    return {.frame = 1, .setup = kSettingsItem, .accept = {{1, MenuPick{"06>22"}}}};
}

// The order matters, as 1108 names its answer by index from 0. Its list starts at 1, "黄色", so the
// wanted colour lies four entries further down.
const Texts kColours{"红色", "黄色", "绿色", "青色", "蓝色", "品红", "白色", "选择颜色..."};
// Shared by 1111 and 1113, which expect different indices counted from 0: 4 is "18" and 1 is "45".
// Both lists start at 0, "90". Moving an entry would change both answers.
const Texts kIncrements{"90", "45", "30", "22.5", "18", "15", "10", "5"};

}  // namespace

// ---- snap and grid -----------------------------------------------------------------------------

TESSALY_QUESTION(1101){
    .frames = {
        {.frame = 1, .accept = {{1, L({290, 547, 318, 568})}}},
        {.frame = 2, .setup = kSettingsItem, .accept = {{1, MenuPick{"06>22"}}}},
        {.frame = 3,
         .setup = {Field{"x", {540, 193, 598, 210}, "0.5000"}, Field{"y", {540, 220, 598, 237}, "0.5000"},
                   Button{"btn_ok", 394, 456, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("x", {"30", "30.0000"}), Reads("y", {"30", "30.0000"})}}}},
    }};

// The second command line starts at x = 562 instead of the usual place, so it needs its own
// rectangle. In these tables, command words and option letters such as "s" are given without the
// second argument of Typed, while numbers and coordinates pass true.
TESSALY_QUESTION(1102){
    .frames = {
        {.frame = 1, .setup = {CommandLine{kCommandLine}}, .accept = {{1, Typed{"grid"}}}},
        {.frame = 2, .setup = {CommandLine{{562, 531, 705, 544}}}, .accept = {{1, Typed{"s"}}}},
    }};

// Everything is tested at one press of OK: two boxes and four fields, all of which must be right
// together. The snap fields stand at x = 324 and the grid fields at x = 540, on the same two rows.
// Each number is listed in two spellings, so "40" and "40.0000" both count for snapX.
TESSALY_QUESTION(1103){
    .frames = {
        SnapOrGridFrame1({258, 547, 286, 569}, {286, 548, 315, 569}),
        {.frame = 2,
         .setup = {Check{.name = "snap", .rect = {190, 153, 202, 164}, .caption = "启用捕捉"},
                   Check{.name = "grid", .rect = {406, 153, 418, 164}, .caption = "启用栅格"},
                   Field{"snapX", {324, 193, 382, 210}, "0.0000"}, Field{"snapY", {324, 220, 382, 237}, "0.0000"},
                   Field{"gridX", {540, 193, 598, 210}, "0.0000"}, Field{"gridY", {540, 220, 598, 237}, "0.0000"},
                   Button{"btn_ok", 394, 456, kNoClip}},
         .accept = {{1, Press{"btn_ok"},
                     {Ticked("snap"), Ticked("grid"), Reads("snapX", {"40", "40.0000"}),
                      Reads("snapY", {"60", "60.0000"}), Reads("gridX", {"30", "30.0000"}),
                      Reads("gridY", {"50", "50.0000"})}}}},
    }};

// Only the snap side is filled in here. The two base values accept a short and a four-decimal
// spelling, while the angle lists "45" alone.
TESSALY_QUESTION(1104){
    .frames = {
        SnapOrGridFrame1({254, 544, 289, 572}, {289, 546, 323, 572}),
        {.frame = 2,
         .setup = {Field{"angle", {324, 247, 382, 263}, "0.0000"}, Field{"baseX", {324, 274, 382, 290}, "0.0000"},
                   Field{"baseY", {324, 301, 382, 318}, "0.0000"}, Button{"btn_ok", 394, 456, kNoClip}},
         .accept = {{1, Press{"btn_ok"},
                     {Reads("angle", {"45"}), Reads("baseX", {"30", "30.0000"}), Reads("baseY", {"30", "30.0000"})}}}},
    }};

// On frame 2 the change of "polar" ends the step, and the check also wants "grid", which starts
// on, to be off. The distance is read when btn_xuanxiang is pressed, before the next dialog covers
// the page. Frames 4 and 5 then close two dialogs in turn, the inner one with OK at 391, 502 and
// the outer one at 394, 456. GoTo(6) points one past the last frame, which ends the question.
TESSALY_QUESTION(1105){
    .frames = {
        SnapOrGridFrame1({259, 547, 288, 569}, {290, 550, 321, 571}),
        {.frame = 2,
         .setup = {Check{.name = "grid", .rect = {429, 288, 442, 301}, .on = true, .radio = true, .caption = "栅格捕捉"},
                   Check{.name = "polar", .rect = {429, 360, 442, 373}, .radio = true, .caption = "极轴捕捉"}},
         .accept = {{1, Changed{"polar"}, {Ticked("grid", false), Ticked("polar")}}}},
        {.frame = 3,
         .setup = {Field{"distance", {324, 364, 382, 381}, "0.0000"}, Button{"btn_xuanxiang", 175, 456, kNoClip}},
         .accept = {{1, Press{"btn_xuanxiang"}, {Reads("distance", {"60", "60.0000"})}}}},
        {.frame = 4,
         .setup = {Check{"A", {118, 178, 130, 190}}, Check{"B", {118, 196, 130, 208}},
                   Button{"btn_ok", 391, 502, kNoClip, kNoTooltip}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("A"), Ticked("B")}}}},
        {.frame = 5, .setup = {Button{"btn_ok", 394, 456}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(6)}}},
    }};

// ---- pages of the drafting-settings dialog -------------------------------------------------------

TESSALY_QUESTION(1107){
    .frames = {
        SettingsItemFrame1(),
        {.frame = 2,
         .setup = {Check{"A", {190, 153, 202, 165}}, Check{"B", {228, 221, 241, 233}},
                   Check{"C", {228, 246, 241, 258}}, Check{"D", {406, 221, 418, 233}},
                   Button{"btn_ok", 394, 456, kNoClip, kNoTooltip}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("A"), Ticked("B"), Ticked("C"), Ticked("D")}}}},
    }};

// The dialogs are nested, so they close from the inside out: OK at 391, 502 on frame 5, then OK at
// 394, 456 on frame 6. The colour is judged when the list changes on frame 4, so neither OK checks
// it again. The explicit GoTo targets are simply the next frame, and GoTo(7) lies one past the
// last.
TESSALY_QUESTION(1108){
    .frames = {
        {.frame = 1,
         .setup = kSettingsItem,
         .accept = {{1, MenuPick{"06>22"}}, GridSettings(2, {382, 546, 443, 569})}},
        {.frame = 2, .setup = {Button{"btn_select", 527, 192}}, .accept = {{1, Press{"btn_select"}, {}, GoTo(3)}}},
        {.frame = 3,
         .setup = {Button{"btn_xuanxiang", 175, 456}},
         .accept = {{1, Press{"btn_xuanxiang"}, {}, GoTo(4)}}},
        {.frame = 4,
         .setup = {Combo{"colours", {118, 237, 273, 400}, kColours, 1}},
         .accept = {{1, Changed{"colours"}, {Shows("colours", 5)}}}},  // "品红"
        {.frame = 5, .setup = {Button{"btn_ok", 391, 502}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(6)}}},
        {.frame = 6, .setup = {Button{"btn_ok", 394, 456}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(7)}}},
    }};

// The radio pair starts on "orthogonal" and has to end on "allPolar"; both states are tested,
// together with the box and the list, at the press of OK. The list has to show entry 4, "18". A
// wrong choice in the list is therefore not noticed until that press.
TESSALY_QUESTION(1111){
    .frames = {
        SettingsItemFrame1(),
        {.frame = 2, .setup = {Button{"btn_jizhou", 249, 124}}, .accept = {{1, Press{"btn_jizhou"}, {}, GoTo(3)}}},
        // The list answers no selection of its own: only btn_ok reads it.
        {.frame = 3,
         .setup = {Check{.name = "polar", .rect = {190, 153, 202, 165}, .caption = "启用极轴追踪"},
                   Combo{"increments", {201, 209, 310, 400}, kIncrements, 0},
                   Check{.name = "orthogonal", .rect = {417, 299, 431, 311}, .on = true, .radio = true,
                         .caption = "仅正交追踪"},
                   Check{.name = "allPolar", .rect = {417, 327, 431, 339}, .radio = true, .caption = "用所有极轴角设置追踪"},
                   Button{"btn_ok", 394, 456, kNoClip}},
         .accept = {{1, Press{"btn_ok"},
                     {Ticked("polar"), Shows("increments", 4), Ticked("orthogonal", false), Ticked("allPolar")}}}},
    }};

// The radio pair runs the opposite way to 1111: "allPolar" starts on and "orthogonal" is wanted.
// "polar" must be ticked before btn_jizhou is pressed, because that press leaves the page with the
// box on it. The angle field starts without a text, is just 28 pixels wide and has autoScroll set.
// The click area on frame 5 spans 773 by 467 pixels, so nearly any click away from the field
// counts.
TESSALY_QUESTION(1112){
    .frames = {
        SettingsItemFrame1(),
        {.frame = 2,
         .setup = {Check{"polar", {406, 153, 418, 164}}, Button{"btn_jizhou", 248, 124, kNoClip, kNoTooltip}},
         .accept = {{1, Press{"btn_jizhou"}, {Ticked("polar")}}}},
        {.frame = 3,
         .setup = {Check{"additional", {201, 237, 214, 249}}},
         .accept = {{1, Changed{"additional"}, {Ticked("additional")}}}},
        {.frame = 4, .setup = {Button{"btn_new", 323, 255}}, .accept = {{1, Press{"btn_new"}, {}, GoTo(5)}}},
        // The typed angle counts when the learner clicks away from the field.
        {.frame = 5,
         .setup = {Field{.name = "angle", .rect = {211, 256, 239, 269}, .autoScroll = true}},
         .accept = {{1, L({0, 24, 773, 491}), {Reads("angle", {"60"})}}}},
        {.frame = 6,
         .setup = {Check{.name = "orthogonal", .rect = {417, 193, 431, 202}, .radio = true},
                   Check{.name = "allPolar", .rect = {417, 219, 431, 232}, .on = true, .radio = true},
                   Button{"btn_ok", 394, 456, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("orthogonal"), Ticked("allPolar", false)}}}},
    }};

// ---- lines and ellipses with drafting aids -------------------------------------------------------

namespace {
// Item 07>01 (method 1), the toolbar icon (method 2) or "line" (method 3).
FrameRow LineStarts(int frame, Hot toolbarIcon) {
    // The caller gives the frame number because the questions using this put another step first.
    // The toolbar area is a parameter as well, since the icon sits a pixel or two differently on
    // each screen. The menu bar and the command line are both in the setup so that methods 1 and 3
    // are possible. 1113 writes its own row because its menu bar and command line lie elsewhere.
    return {.frame = frame,
            .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>01"}}, CommandLine{kCommandLine}},
            .accept = {{1, MenuPick{"07>01"}}, {2, L(toolbarIcon)}, {3, Typed{"line"}}}};
}
}  // namespace

// The number in an entry, not its place in the list, gives the method: F8 comes first here but
// counts as method 2, and the click on the status bar as method 1. The first point is typed and
// the second clicked, so only frame 3 sets up a command line. Confirm then ends the line command,
// which would go on asking for points.
TESSALY_QUESTION(1106){
    .frames = {
        {.frame = 1, .accept = {{2, Key{VK_F8}}, {1, L({319, 548, 354, 570})}}},
        LineStarts(2, {1, 112, 23, 135}),
        {.frame = 3, .setup = {CommandLine{{201, 531, 705, 544}}}, .accept = {{1, Typed{"150,240", true}}}},
        {.frame = 4, .accept = {{1, L({382, 262, 425, 297})}}},
        {.frame = 5, .accept = {{1, Confirm{}}}},
    }};

// Both points are clicks, so no command line is needed after frame 2. The areas differ a lot in
// shape: 33 by 55 pixels for the first point, but 193 by 23 for the second, which leaves much room
// sideways and little up or down.
TESSALY_QUESTION(1109){
    .frames = {
        {.frame = 1, .accept = {{1, L({386, 548, 440, 570})}}},
        LineStarts(2, {1, 111, 22, 133}),
        {.frame = 3, .accept = {{1, L({198, 192, 231, 247})}}},
        {.frame = 4, .accept = {{1, L({141, 405, 334, 428})}}},
        {.frame = 5, .accept = {{1, Confirm{}}}},
    }};

// Item 07>13 is itself the answer: the sub-menu it opens is the menu bar's own, and its items only
// close the menus.
TESSALY_QUESTION(1110){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>13"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>13"}}, {2, L({0, 310, 25, 333})}, {3, Typed{"ellipse"}}}},
        {.frame = 2, .accept = {{1, L({301, 208, 342, 252})}}},
        {.frame = 3, .accept = {{1, L({299, 297, 341, 317})}}},
        {.frame = 4, .accept = {{1, Confirm{}}}},
    }};

// This screen's menu bar and command lines sit a few pixels off the usual places.
TESSALY_QUESTION(1113){
    .frames = {
        {.frame = 1, .accept = {GridSettings(1, {361, 547, 391, 565})}},
        // The list answers no selection of its own: only btn_ok reads it.
        {.frame = 2,
         .setup = {Combo{"increments", {203, 211, 310, 400}, kIncrements, 0}, Button{"btn_ok", 394, 457, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Shows("increments", 1)}}}},
        {.frame = 3,
         .setup = {MenuBar{28, 34, {"07"}, {"bar 07", "07>01"}}, CommandLine{{63, 527, 701, 540}}},
         .accept = {{1, MenuPick{"07>01"}}, {2, L({5, 117, 29, 141})}, {3, Typed{"line"}}}},
        {.frame = 4, .setup = {CommandLine{{207, 527, 701, 540}}}, .accept = {{1, Typed{"800,800", true}}}},
        {.frame = 5, .setup = {CommandLine{{207, 527, 701, 540}}}, .accept = {{1, Typed{"400", true}}}},
        {.frame = 6, .accept = {{1, Confirm{}}}},
    }};

}  // namespace questions
