// Polyline and spline editing: pedit and splinedit from sub-menu 09_03, the
// toolbar or the command line, answered with option letters and values:
// CTM1202 to CTM1206.

#include "shorthand.h"

namespace questions {
using namespace shorthand;
namespace {

// The drawing's context menu while a command runs; its "确认(&E)" ends it.
constexpr UINT kCommandMenu = 291;
// The item number has meaning only together with kCommandMenu, because ConfirmByMenu passes the
// two as a pair, so change them together.
constexpr UINT kConfirmItem = 33808;

// Builds a right click inside the drawing followed by the choice of the confirm item. A bare
// R(rect) names no menu, so the two are not interchangeable.
Popup ConfirmByMenu(Hot drawing) {
    return {Mouse::Right, {drawing}, kCommandMenu, kConfirmItem};
}

// Frame 1 of the questions that start from item 09_03/k, the toolbar or the typed word.
FrameRow EditStart(const char* item, Hot icon, const char* word) {
    // Item "04" gives "09>03>04", the full path that both the blinking hint and the MenuPick below
    // need in the same spelling.
    const std::string path = std::string("09>03>") + item;
    // Three names blink here, the title, the sub-menu's entry and the item, because the item sits
    // one level deeper than a plain drop-down item.
    return {.frame = 1,
            .setup = {MenuBar{22, 27, {"09", "09_03"}, {"bar 09", "09>03", path}}, CommandLine{kCommandLine}},
            .accept = {{1, MenuPick{path}}, {2, L(icon)}, {3, Typed{word}}}};
}

}  // namespace

// The "m" answer lets several objects be picked, hence two picking clicks and a separate frame 5
// that ends the selection. Only then come "y" and "c". Frame 5 takes a plain right click, while
// frame 8 needs the menu item.
TESSALY_QUESTION(1202){
    .frames = {
        EditStart("04", {605, 48, 629, 71}, "pedit"),
        {.frame = 2, .setup = {CommandLine{{306, 531, 705, 544}}}, .accept = {{1, Typed{"m"}}}},
        {.frame = 3, .accept = {{1, L({294, 243, 528, 280})}}},
        {.frame = 4, .accept = {{1, L({246, 282, 536, 384})}}},
        {.frame = 5, .accept = {{1, R({28, 103, 755, 465})}, {2, Confirm{}}}},
        {.frame = 6, .setup = {CommandLine{{411, 531, 705, 544}}}, .accept = {{1, Typed{"y"}}}},
        {.frame = 7, .setup = {CommandLine{{20, 531, 703, 541}}}, .accept = {{1, Typed{"c"}}}},
        {.frame = 8, .accept = {{1, ConfirmByMenu({27, 103, 755, 465})}, {2, Confirm{}}}},
    }};

// Without "m" a single click picks the polyline and no frame ends a selection. Frames 3 and 5
// share the command line starting at 49 because the same option prompt returns once the width 4 is
// entered.
TESSALY_QUESTION(1203){
    .frames = {
        EditStart("04", {607, 50, 630, 70}, "pedit"),
        {.frame = 2, .accept = {{1, L({125, 238, 451, 377})}}},
        {.frame = 3, .setup = {CommandLine{{49, 531, 702, 541}}}, .accept = {{1, Typed{"w"}}}},
        {.frame = 4, .setup = {CommandLine{{185, 531, 705, 544}}}, .accept = {{1, Typed{"4", true}}}},
        {.frame = 5, .setup = {CommandLine{{49, 531, 702, 541}}}, .accept = {{1, Typed{"s"}}}},
        {.frame = 6, .accept = {{1, ConfirmByMenu({27, 102, 755, 466})}, {2, Confirm{}}}},
    }};

// The shortest path through splinedit: pick the spline, answer "c", then end the command by menu
// or key.
TESSALY_QUESTION(1204){
    .frames = {
        EditStart("05", {628, 46, 651, 71}, "splinedit"),
        {.frame = 2, .accept = {{1, L({119, 207, 650, 459})}}},
        {.frame = 3, .setup = {CommandLine{{554, 531, 705, 544}}}, .accept = {{1, Typed{"c"}}}},
        {.frame = 4, .accept = {{1, ConfirmByMenu({26, 103, 754, 465})}, {2, Confirm{}}}},
    }};

// Starts from the toolbar only. The prompt's end shows the level: 554 is the main prompt and 600
// the one below "f". The "x" in frame 7 therefore leads back to 554, where "m" is typed, and 60
// and 30 answer the two prompts after "t".
TESSALY_QUESTION(1205){
    .frames = {
        {.frame = 1, .accept = {{1, L({628, 47, 651, 70})}}},
        {.frame = 2, .accept = {{1, L({122, 205, 637, 459})}}},
        {.frame = 3, .setup = {CommandLine{{554, 531, 705, 544}}}, .accept = {{1, Typed{"f"}}}},
        {.frame = 4, .setup = {CommandLine{{600, 531, 705, 544}}}, .accept = {{1, Typed{"t"}}}},
        {.frame = 5, .setup = {CommandLine{{265, 531, 705, 544}}}, .accept = {{1, Typed{"60", true}}}},
        {.frame = 6, .setup = {CommandLine{{266, 531, 705, 544}}}, .accept = {{1, Typed{"30", true}}}},
        {.frame = 7, .setup = {CommandLine{{600, 531, 705, 544}}}, .accept = {{1, Typed{"x"}}}},
        {.frame = 8, .setup = {CommandLine{{554, 531, 705, 544}}}, .accept = {{1, Typed{"m"}}}},
        {.frame = 9, .setup = {CommandLine{{513, 531, 705, 544}}}, .accept = {{1, Typed{"30,40", true}}}},
        {.frame = 10, .setup = {CommandLine{{513, 531, 705, 544}}}, .accept = {{1, Typed{"x"}}}},
        {.frame = 11, .accept = {{1, ConfirmByMenu({28, 102, 754, 466})}, {2, Confirm{}}}},
    }};

// Starts from the typed word only. After "a", a click picks an existing point and "50,20" places
// the new one. Frame 7 ends the adding, which brings back the prompt at 600, so "x" must come
// before the final confirmation.
TESSALY_QUESTION(1206){
    .frames = {
        {.frame = 1, .setup = {CommandLine{kCommandLine}}, .accept = {{1, Typed{"splinedit"}}}},
        {.frame = 2, .accept = {{1, L({111, 160, 445, 392})}}},
        {.frame = 3, .setup = {CommandLine{{554, 531, 705, 544}}}, .accept = {{1, Typed{"f"}}}},
        {.frame = 4, .setup = {CommandLine{{600, 531, 705, 544}}}, .accept = {{1, Typed{"a"}}}},
        {.frame = 5, .accept = {{1, L({414, 189, 455, 231})}}},
        {.frame = 6, .setup = {CommandLine{{145, 531, 705, 544}}}, .accept = {{1, Typed{"50,20", true}}}},
        {.frame = 7, .accept = {{1, R({28, 103, 755, 466})}, {2, Confirm{}}}},
        {.frame = 8, .setup = {CommandLine{{600, 531, 705, 544}}}, .accept = {{1, Typed{"x"}}}},
        {.frame = 9, .accept = {{1, ConfirmByMenu({27, 103, 754, 466})}, {2, Confirm{}}}},
    }};

}  // namespace questions
