// The options dialog's save page and the design centre: opening it, opening
// a drawing from it, organising favourites and searching, CTM1304 to CTM1310.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

namespace {

// Frame 1 of the design centre questions: item 06>09, its toolbar button or "adcenter".
FrameRow DesignCentreStart() {
    // The returned row is fixed as frame 1, so it must come first in a table, and the rows after
    // it count from 2. The item text appears twice and has to stay the same in LowMenuBar and
    // MenuPick. Questions 1305 to 1308 share this row, while 1309 and 1310 begin with a spot of
    // their own.
    return {.frame = 1,
            .setup = {LowMenuBar("06>09"), PromptAt(63)},
            .accept = {{1, MenuPick{"06>09"}}, {2, L({460, 54, 489, 78})}, {3, Typed{"adcenter"}}}};
}

}  // namespace

// ---- the options dialog ------------------------------------------------------------------

TESSALY_QUESTION(1304){
    .frames = {
        {.frame = 1,
         .setup = {LowMenuBar("06>25"), PromptAt(63)},
         .accept = {{1, MenuPick{"06>25"}}, {2, Typed{"options"}}}},
        {.frame = 2, .setup = {Button{"btn_save", 192, 96}}, .accept = {{1, Press{"btn_save"}}}},
        {.frame = 3,
         .setup = {Combo{"copies", {416, 235, 656, 355}, {"禁用", "启用", "使用副本"}, 2}, Button{"btn_ok", 391, 503}},
         .accept = {{1, Press{"btn_ok"}, {Shows("copies", 0)}}}},
    }};

// ---- the design centre ---------------------------------------------------------------------

TESSALY_QUESTION(1305){
    .frames = {
        DesignCentreStart(),
    }};

// The second step needs a right click inside its rectangle and then the menu entry, both described
// by the one Popup. The spots before and after it are separate frames.
TESSALY_QUESTION(1306){
    .frames = {
        DesignCentreStart(),
        {.frame = 2, .accept = {{1, L({365, 152, 394, 177})}}},
        {.frame = 3,
         .accept = {{1, Popup{Mouse::Right, {{370, 197, 444, 258}}, 295, 32793}}}},  // "在应用程序窗口中打开 (&Q)"
        {.frame = 4, .accept = {{1, L({158, 149, 183, 176})}}},
    }};

// Two popups follow each other, and each has its own rectangle and pair of numbers, so they can't
// be swapped. The yes button on frame 4 then confirms the deletion.
TESSALY_QUESTION(1307){
    .frames = {
        DesignCentreStart(),
        {.frame = 2,
         .accept = {{1, Popup{Mouse::Right, {{187, 217, 282, 273}}, 293, 33819}}}},  // "组织收藏夹 (&Z) . . ."
        {.frame = 3,
         .accept = {{1, Popup{Mouse::Right, {{287, 117, 355, 185}}, 294, 32890}}}},  // "删除 (&D)"
        {.frame = 4, .setup = {Button{"btn_yes", 430, 306}}, .accept = {{1, Press{"btn_yes"}}}},
    }};

// Name and button share frame 3, and the text is checked at the press. Either "cup" or "cup.dwg"
// is accepted.
TESSALY_QUESTION(1308){
    .frames = {
        DesignCentreStart(),
        {.frame = 2, .accept = {{1, L({331, 152, 360, 178})}}},
        {.frame = 3,
         .setup = {Field{.name = "name", .rect = {257, 217, 560, 232}}, Button{"btn_seck", 609, 197}},
         .accept = {{1, Press{"btn_seck"}, {Reads("name", {"cup", "cup.dwg"})}}}},
    }};

// A single spot is the whole question.
TESSALY_QUESTION(1309){
    .frames = {
        {.frame = 1, .accept = {{1, L({410, 152, 439, 175})}}},
    }};

// Frame 3 starts with "any" on, so the learner has to switch to "between" before the dates count.
// On frame 4 both date fields are preset and both must be replaced: one press checks from and to
// together. The expected dates are listed without leading zeros, for example 2011-1-1, in the same
// form as the presets.
TESSALY_QUESTION(1310){
    .frames = {
        {.frame = 1, .accept = {{1, L({330, 153, 360, 176})}}},
        {.frame = 2,
         .setup = {Field{.name = "name", .rect = {257, 217, 559, 232}}, Button{"btn_xiugai", 161, 180}},
         .accept = {{1, Press{"btn_xiugai"}, {Reads("name", {"排泥池"})}}}},
        {.frame = 3,
         .setup = {Check{.name = "any", .rect = {126, 211, 139, 224}, .on = true, .radio = true, .caption = "单选按钮"},
                   Check{.name = "between", .rect = {126, 231, 139, 244}, .radio = true, .caption = "单选按钮"}},
         .accept = {{1, Changed{"between"}, {Ticked("any", false), Ticked("between")}}}},
        {.frame = 4,
         .setup = {Field{.name = "from", .rect = {217, 250, 349, 264}, .preset = "2012-1-17"},
                   Field{.name = "to", .rect = {397, 250, 519, 264}, .preset = "2012-4-20"},
                   Button{"btn_seck", 609, 197}},
         .accept = {{1, Press{"btn_seck"}, {Reads("from", {"2011-1-1"}), Reads("to", {"2011-7-20"})}}}},
    }};

}  // namespace questions
