// Text styles, single-line and multiline text, and changing existing text:
// CTM1236 to CTM1250.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

// ---- text styles and single-line text ------------------------------------------------

namespace {

// The style list of the text-style dialog.
const Texts kTextStyles = {"Standard", "倾斜字", "粗体", "反向字", "竖排字", "颠倒"};

// Frame 1 of the single-line text questions: the menu, the toolbar or "text".
const std::vector<Setup> kTextSetup = {MenuBar{22, 27, {"07", "07_21"}, {"bar 07", "07>21", "07>21>02"}},
                                       LineAt(58)};
// Alternatives for one and the same frame. The menu path must match the last hint in kTextSetup,
// and the typed word relies on the command line set up there, so the two lists belong together.
const std::vector<Accept> kTextStarts = {{1, MenuPick{"07>21>02"}}, {2, L({424, 77, 446, 100})}, {3, Typed{"text"}}};

}  // namespace

// Index 4 of kTextStyles, counted from 0, is "竖排字". The angle must read exactly "30", so the
// intermediate "3" does not pass and neither would "30.0". The yes button belongs to the question
// that follows closing the dialog.
TESSALY_QUESTION(1236){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"05"}, {"bar 05", "05>05"}}},
         .accept = {{1, MenuPick{"05>05"}}}},
        {.frame = 2,
         .setup = {Combo{"style", {164, 192, 309, 312}, kTextStyles, 0}},
         .accept = {{1, Changed{"style"}, {Shows("style", 4)}}}},
        // Tested on every change of the text: no key or button confirms it.
        {.frame = 3,
         .setup = {Field{.name = "angle", .rect = {394, 372, 447, 388}, .preset = "0"}},
         .accept = {{1, Changed{"angle"}, {Reads("angle", {"30"})}}}},
        {.frame = 4, .setup = {Button{"btn_close", 575, 199}}, .accept = {{1, Press{"btn_close"}}}},
        {.frame = 5, .setup = {Button{"btn_yes", 323, 312}}, .accept = {{1, Press{"btn_yes"}}}},
    }};

// The style at index 3, "反向字", has to be chosen before the delete button is pressed. Here the yes
// button answers the deletion, so it comes before close, unlike in 1236 where it comes after.
TESSALY_QUESTION(1237){
    .frames = {
        {.frame = 1, .setup = {LineAt(58)}, .accept = {{1, Typed{"style"}}}},
        {.frame = 2,
         .setup = {Combo{"style", {164, 192, 309, 312}, kTextStyles, 0}},
         .accept = {{1, Changed{"style"}, {Shows("style", 3)}}}},
        {.frame = 3, .setup = {Button{"btn_delete", 488, 190}}, .accept = {{1, Press{"btn_delete"}}}},
        {.frame = 4, .setup = {Button{"btn_yes", 324, 312}}, .accept = {{1, Press{"btn_yes"}}}},
        {.frame = 5, .setup = {Button{"btn_close", 575, 199}}, .accept = {{1, Press{"btn_close"}}}},
    }};

// The answers follow the prompts of the text command: start point, height 10, rotation 30, then
// the text itself. Frame 3 cannot use LineAt because its rectangle ends at 540 instead of 543.
TESSALY_QUESTION(1238){
    .frames = {
        {.frame = 1, .setup = kTextSetup, .accept = kTextStarts},
        {.frame = 2, .accept = {{1, L({262, 270, 320, 307})}}},
        {.frame = 3, .setup = {CommandLine{{170, 530, 703, 540}}}, .accept = {{1, Typed{"10", true}}}},
        {.frame = 4, .setup = {LineAt(210)}, .accept = {{1, Typed{"30", true}}}},
        {.frame = 5, .setup = {LineAt(90)}, .accept = {{1, Typed{"考试操作", true}}}},
    }};

// The "s" answer leads to a prompt for the style's name, which must be entered exactly and with
// Enter. Only afterwards does the start point "30,30" follow. Frame 5 takes Enter alone between
// the point and the text.
TESSALY_QUESTION(1239){
    .frames = {
        {.frame = 1, .setup = kTextSetup, .accept = kTextStarts},
        {.frame = 2, .setup = {LineAt(297)}, .accept = {{1, Typed{"s"}}}},
        {.frame = 3,
         .setup = {CommandLine{{243, 530, 703, 540}}},
         .accept = {{1, Typed{.text = "倾斜字", .exact = true, .enterOnly = true}}}},
        {.frame = 4, .setup = {LineAt(298)}, .accept = {{1, Typed{"30,30", true}}}},
        {.frame = 5, .accept = {{1, Confirm{.enterOnly = true}}}},
        {.frame = 6, .setup = {LineAt(91)}, .accept = {{1, Typed{"顺利通过", true}}}},
    }};

// Starts from the typed word only, with no menu or toolbar alternative. The "j" and "m" answers
// choose the alignment before the point "40,20" is given, so that the point is read with that
// alignment. The final text requires Enter, a restriction the last frame of 1239 does not set.
TESSALY_QUESTION(1240){
    .frames = {
        {.frame = 1, .setup = {LineAt(58)}, .accept = {{1, Typed{"text"}}}},
        {.frame = 2, .setup = {LineAt(297)}, .accept = {{1, Typed{"j"}}}},
        {.frame = 3, .setup = {CommandLine{{297, 530, 703, 540}}}, .accept = {{1, Typed{"m"}}}},
        {.frame = 4, .setup = {LineAt(153)}, .accept = {{1, Typed{"40,20", true}}}},
        {.frame = 5, .accept = {{1, Confirm{.enterOnly = true}}}},
        {.frame = 6,
         .setup = {LineAt(93)},
         .accept = {{1, Typed{.text = "水平考核", .exact = true, .enterOnly = true}}}},
    }};

// ---- multiline text ------------------------------------------------------------------

namespace {

// Frame 1 of the multiline text questions with the menu: the menu, the toolbar or "mtext".
const std::vector<Setup> kMtextSetup = {MenuBar{22, 27, {"07", "07_21"}, {"bar 07", "07>21", "07>21>01"}},
                                        LineAt(58)};
// The same arrangement as kTextStarts, but for item 01 of the sub-menu instead of 02 and with its
// own icon rectangle. The path must agree with the last hint in kMtextSetup.
const std::vector<Accept> kMtextStarts = {{1, MenuPick{"07>21>01"}}, {2, L({397, 74, 423, 99})}, {3, Typed{"mtext"}}};

// An in-place text editor: the text in its own 40-pixel light font on black.
Field Editor(CRect rect, COLORREF text) {
    // The name is fixed, so the conditions of every frame that uses this helper refer to "editor".
    // No preset is given. Questions 1244 and 1250 write out their own Field because they need a
    // preset and, in 1244, a font height of 35.
    return {.name = "editor", .rect = rect, .textColor = text, .bkColor = RGB(0, 0, 0), .fontHeight = 40};
}

// The text colours are constants so that successive editor frames of one question keep the same
// look.
constexpr COLORREF kWhite = RGB(255, 255, 255);
// A COLORREF holds red in its lowest byte, so this is 0x000000FF and not the 0xFF0000 of web
// notation.
constexpr COLORREF kRed = RGB(255, 0, 0);
// Blue occupies the third byte, which makes this 0x00FF0000.
constexpr COLORREF kBlue = RGB(0, 0, 255);

}  // namespace

// Frames 2 and 3 click the two corners of the text box. Each text line then has its own editor,
// whose top moves from 190 to 238 to 294 while the bottom stays at 447. The first two lines end
// with Enter, the last with a click outside the editor, and each counts only if its text is exact.
TESSALY_QUESTION(1241){
    .frames = {
        {.frame = 1, .setup = kMtextSetup, .accept = kMtextStarts},
        {.frame = 2, .accept = {{1, L({180, 170, 227, 206})}}},
        {.frame = 3, .accept = {{1, L({307, 185, 750, 460})}}},
        {.frame = 4,
         .setup = {Editor({200, 190, 432, 447}, kWhite)},
         .accept = {{1, Confirm{.enterOnly = true}, {Reads("editor", {"考试介绍"})}}}},
        {.frame = 5,
         .setup = {Editor({200, 238, 432, 447}, kWhite)},
         .accept = {{1, Confirm{.enterOnly = true}, {Reads("editor", {"考试内容"})}}}},
        {.frame = 6,
         .setup = {Editor({200, 294, 432, 447}, kWhite)},
         .accept = {{1, L({553, 99, 600, 123}), {Reads("editor", {"复习方法"})}}}},
    }};

// The font at index 4, "新宋体", and the clicks of frames 5 to 7 come before any typing. Both editors
// are therefore already drawn in red, the second one 54 pixels below the first. The closing click
// counts only while the second line reads "适当记忆".
TESSALY_QUESTION(1242){
    .frames = {
        {.frame = 1, .setup = kMtextSetup, .accept = kMtextStarts},
        {.frame = 2, .accept = {{1, L({230, 190, 280, 230})}}},
        {.frame = 3, .accept = {{1, L({458, 348, 500, 387})}}},
        {.frame = 4,
         .setup = {Combo{"font", {342, 123, 490, 243}, {"仿宋_GB2312", "黑体", "楷体_GB2312", "宋体", "新宋体"}, 0}},
         .accept = {{1, Changed{"font"}, {Shows("font", 4)}}}},
        {.frame = 5, .accept = {{1, L({600, 123, 630, 146})}}},
        {.frame = 6, .accept = {{1, L({695, 120, 744, 146})}}},
        {.frame = 7, .accept = {{1, L({700, 170, 792, 187})}}},
        {.frame = 8,
         .setup = {Editor({250, 204, 486, 362}, kRed)},
         .accept = {{1, Confirm{.enterOnly = true}, {Reads("editor", {"归纳整理"})}}}},
        {.frame = 9,
         .setup = {Editor({251, 258, 486, 362}, kRed)},
         .accept = {{1, L({745, 122, 790, 144}), {Reads("editor", {"适当记忆"})}}}},
    }};

// This style list is not kTextStyles: index 3 here is "竖排字", while there it is "反向字". The index in
// Shows must be counted in the list of its own frame. Both lines are typed in blue after the style
// and the clicks of frames 5 and 6.
TESSALY_QUESTION(1243){
    .frames = {
        {.frame = 1, .accept = {{1, L({397, 72, 426, 100})}}},
        {.frame = 2, .accept = {{1, L({190, 190, 238, 220})}}},
        {.frame = 3, .accept = {{1, L({460, 348, 510, 390})}}},
        {.frame = 4,
         .setup = {Combo{"style", {79, 119, 188, 238}, {"Standard", "倾斜字", "粗体", "竖排字", "颠倒字"}, 0}},
         .accept = {{1, Changed{"style"}, {Shows("style", 3)}}}},
        {.frame = 5, .accept = {{1, L({546, 117, 585, 140})}}},
        {.frame = 6, .accept = {{1, L({550, 220, 638, 237})}}},
        {.frame = 7,
         .setup = {Editor({212, 201, 492, 357}, kBlue)},
         .accept = {{1, Confirm{.enterOnly = true}, {Reads("editor", {"应试经验"})}}}},
        {.frame = 8,
         .setup = {Editor({212, 302, 492, 363}, kBlue)},
         .accept = {{1, L({590, 118, 640, 140}), {Reads("editor", {"做题技巧"})}}}},
    }};

// ---- changing existing text ------------------------------------------------------------

TESSALY_QUESTION(1244){
    .frames = {
        {.frame = 1, .accept = {{1, L({190, 230, 560, 308})}}},
        {.frame = 2, .setup = {LineAt(58)}, .accept = {{1, L({443, 75, 470, 100})}, {2, Typed{"ddedit"}}}},
        {.frame = 3,
         .setup = {Field{.name = "editor",
                         .rect = {201, 239, 394, 290},
                         .preset = "CAD模拟试题",
                         .textColor = kWhite,
                         .bkColor = RGB(0, 0, 0),
                         .fontHeight = 35}},
         .accept = {{1, L({537, 156, 585, 180}), {Reads("editor", {"题目操作"})}}}},
    }};

// Frame 3 ends the selection and frame 4 accepts the next prompt with a key alone. The "s" answer
// switches from entering a height to entering a factor, so the 2 doubles the text's size instead
// of setting it to 2 units.
TESSALY_QUESTION(1245){
    .frames = {
        {.frame = 1, .setup = {LineAt(58)}, .accept = {{1, L({512, 76, 538, 100})}, {2, Typed{"scaletext"}}}},
        {.frame = 2, .accept = {{1, L({197, 232, 558, 300})}}},
        // The right press itself is the action: no popup menu opens.
        {.frame = 3, .accept = {{1, Click{Mouse::Right, {{30, 103, 750, 460}}}}, {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, Confirm{}}}},
        {.frame = 5, .setup = {LineAt(402)}, .accept = {{1, Typed{"s"}}}},
        {.frame = 6, .setup = {LineAt(290)}, .accept = {{1, Typed{"2", true}}}},
    }};

// The same right-click area and menu 299 serve twice, and only the item number tells indenting
// (33888) from centring (33889). The indent must read "30" when ok is pressed; the preset's own
// format, "30.0000", would not match. Frame 7 uses menu 291 because the editor has been left by
// then.
TESSALY_QUESTION(1246){
    .frames = {
        {.frame = 1, .setup = {LineAt(58)}, .accept = {{1, L({444, 76, 470, 100})}, {2, Typed{"ddedit"}}}},
        {.frame = 2, .accept = {{1, L({194, 230, 555, 304})}}},
        {.frame = 3, .accept = {{1, Popup{Mouse::Right, {{198, 237, 395, 292}}, 299, 33888}}}},  // "缩进和制表位 . . ."
        {.frame = 4,
         .setup = {Field{"indent", {146, 225, 260, 243}, "0.0000"}, Button{"btn_ok1", 299, 336}},
         .accept = {{1, Press{"btn_ok1"}, {Reads("indent", {"30"})}}}},
        {.frame = 5, .accept = {{1, Popup{Mouse::Right, {{198, 237, 395, 292}}, 299, 33889}}}},  // "正中   MC"
        {.frame = 6, .accept = {{1, L({535, 153, 585, 178})}}},
        {.frame = 7,
         .accept = {{1, Popup{Mouse::Right, {{30, 103, 750, 460}}, 291, 33808}},  // "确认(&E)"
                    {2, Confirm{}}}},
    }};

namespace {
// The edit dialog's questions end the command by the drawing's popup menu or a key.
const std::vector<Accept> kEndDdedit = {{1, Popup{Mouse::Right, {{30, 103, 753, 460}}, 296, 33852}},  // "确认 (&E)"
                                        {2, Confirm{}}};
}  // namespace

// The prefix "%%u" switches underlining on from where it stands, so it has to precede the whole
// text. The preset already holds the rest, and pressing ok with the preset unchanged does not
// pass.
TESSALY_QUESTION(1247){
    .frames = {
        {.frame = 1, .setup = {LineAt(58)}, .accept = {{1, L({442, 75, 471, 100})}, {2, Typed{"ddedit"}}}},
        {.frame = 2, .accept = {{1, L({130, 190, 672, 281})}}},
        // The control code is typed and compared as plain characters.
        {.frame = 3,
         .setup = {Field{"text", {271, 274, 604, 290}, "全国职称考试"}, Button{"btn_ok", 360, 304}},
         .accept = {{1, Press{"btn_ok"}, {Reads("text", {"%%u全国职称考试"})}}}},
        {.frame = 4, .accept = kEndDdedit},
    }};

// The code "%%d" stands for the degree sign and replaces the preset's last character: "180度" has
// to become "180%%d". Adding the code behind the old character would fail the exact comparison.
TESSALY_QUESTION(1248){
    .frames = {
        {.frame = 1, .setup = {LineAt(58)}, .accept = {{1, L({443, 76, 471, 98})}, {2, Typed{"ddedit"}}}},
        {.frame = 2, .accept = {{1, L({262, 209, 495, 306})}}},
        {.frame = 3,
         .setup = {Field{"text", {271, 274, 604, 290}, "180度"}, Button{"btn_ok", 360, 304}},
         .accept = {{1, Press{"btn_ok"}, {Reads("text", {"180%%d"})}}}},
        {.frame = 4, .accept = kEndDdedit},
    }};

// Ticking the box does not finish frame 3. The state is tested when ok is pressed, so the box may
// be clicked several times as long as it is ticked at that moment.
TESSALY_QUESTION(1249){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"06"}, {"bar 06", "06>25"}}},
         .accept = {{1, MenuPick{"06>25"}}}},
        {.frame = 2, .setup = {Button{"btn_xianshi", 145, 95}}, .accept = {{1, Press{"btn_xianshi"}}}},
        {.frame = 3,
         .setup = {Check{.name = "check", .rect = {443, 376, 453, 387}, .caption = "复选框"},
                   Button{"btn_ok", 391, 502}},
         .accept = {{1, Press{"btn_ok"}, {Ticked("check")}}}},
    }};

// The new text has to be complete before the drag of frame 4 selects it, and the clicks of frames
// 5 to 8 then work on that selection. The drag runs around the editor's rectangle: it starts 4
// pixels left of it and 5 above, and ends 2 pixels right and 3 below. Frame 9 repeats the popup of
// kEndDdedit with its own slightly different rectangle.
TESSALY_QUESTION(1250){
    .frames = {
        {.frame = 1, .setup = {LineAt(58)}, .accept = {{1, Typed{"ddedit"}}}},
        {.frame = 2, .accept = {{1, L({270, 246, 463, 308})}}},
        // The editor scrolls its text; it moves on the moment the text is complete.
        {.frame = 3,
         .setup = {Field{.name = "editor",
                         .rect = {274, 255, 709, 323},
                         .preset = "做题技巧",
                         .autoScroll = true,
                         .textColor = RGB(175, 175, 175),
                         .bkColor = RGB(0, 0, 0),
                         .fontHeight = 40}},
         .accept = {{1, Changed{"editor"}, {Reads("editor", {"领会题目考查意图"})}}}},
        {.frame = 4,
         .setup = {Band{.anchor = {270, 250}, .target = {711, 326}, .grab = 50, .hit = 50, .translucent = true}},
         .accept = {{1, Banded{}}}},
        {.frame = 5, .accept = {{1, L({599, 168, 628, 194})}}},
        {.frame = 6, .accept = {{1, L({700, 166, 740, 189})}}},
        {.frame = 7, .accept = {{1, L({700, 270, 790, 286})}}},
        {.frame = 8, .accept = {{1, L({745, 167, 790, 190})}}},
        {.frame = 9,
         .accept = {{1, Popup{Mouse::Right, {{29, 103, 750, 460}}, 296, 33852}},  // "确认 (&E)"
                    {2, Confirm{}}}},
    }};

}  // namespace questions
