// Zooming through sub-menu 03_04, the toolbar and the typed command, panning through sub-menu 03_05,
// a drag and the pan menu, and redrawing: CTM1114 to CTM1121, CTM1131 and CTM1132.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

// ---- zoom --------------------------------------------------------------------------------------

TESSALY_QUESTION(1114){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"03", "03_04"}, {"bar 03", "03>04", "03>04>09"}}},
         .accept = {{1, MenuPick{"03>04>09"}}}},
    }};

TESSALY_QUESTION(1115){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"03", "03_04"}, {"bar 03", "03>04", "03>04>05"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"03>04>05"}}, {2, L({64, 103, 91, 128})}, {3, Typed{"zoom"}}}},
        {.frame = 2, .setup = {CommandLine{{217, 531, 705, 544}}}, .accept = {{1, Typed{"3", true}}}},
    }};

TESSALY_QUESTION(1116){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"03", "03_04"}, {"bar 03", "03>04", "03>04>03"}}},
         .accept = {{1, MenuPick{"03>04>03"}}, {2, L({19, 103, 44, 129})}}},
        // The zoom window: a rectangle from the anchor to the target.
        {.frame = 2, .setup = {Band{.anchor = {313, 329}, .target = {425, 422}}}, .accept = {{1, Banded{}}}},
    }};

TESSALY_QUESTION(1117){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"03", "03_04"}, {"bar 03", "03>04", "03>04>03"}}},
         .accept = {{1, MenuPick{"03>04>03"}}, {2, L({81, 105, 105, 128})}}},
        {.frame = 2, .accept = {{1, L({306, 296, 411, 356})}}},
        {.frame = 3, .accept = {{1, L({26, 130, 105, 189})}}},
        {.frame = 4, .accept = {{1, L({660, 415, 753, 470})}}},
    }};

TESSALY_QUESTION(1118){
    .frames = {
        {.frame = 1, .setup = {CommandLine{kCommandLine}}, .accept = {{1, Typed{"zoom"}}}},
        {.frame = 2, .setup = {CommandLine{{568, 531, 705, 544}}}, .accept = {{1, Typed{"3", true}}}},
        {.frame = 3, .setup = {CommandLine{kCommandLine}}, .accept = {{1, Typed{"zoom"}}}},
        {.frame = 4, .setup = {CommandLine{{568, 531, 705, 544}}}, .accept = {{1, Typed{"e"}}}},
    }};

// ---- pan and redraw ------------------------------------------------------------------------------

// Each frame has a menu bar of its own; the menus reach the bar of the frame shown.
TESSALY_QUESTION(1119){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"03", "03_05"}, {"bar 03", "03>05", "03>05>04"}}},
         .accept = {{1, MenuPick{"03>05>04"}}}},
        {.frame = 2,
         .setup = {MenuBar{22, 27, {"03", "03_05"}, {"bar 03", "03>05", "03>05>04"}}},
         .accept = {{1, MenuPick{"03>05>04"}}}},
    }};

TESSALY_QUESTION(1120){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"03", "03_05"}, {"bar 03", "03>05", "03>05>02"}}},
         .accept = {{1, MenuPick{"03>05>02"}}}},
        {.frame = 2, .setup = {CommandLine{{240, 531, 705, 544}}}, .accept = {{1, Typed{"100,100", true}}}},
        {.frame = 3, .setup = {CommandLine{{105, 531, 705, 544}}}, .accept = {{1, Typed{"300,400", true}}}},
    }};

namespace {
// The drawing area's menu while a real-time pan runs, and its "退出".
constexpr UINT kPanMenu = 287;
constexpr UINT kExitPan = 33794;
}  // namespace

TESSALY_QUESTION(1121){
    .frames = {
        {.frame = 1, .accept = {{1, L({339, 47, 363, 72})}}},
        {.frame = 2,
         .setup = {ImageDrag{.size = {241, 169}, .from = {28, 283, 274, 463}, .drop = {520, 136, 751, 306}}},
         .accept = {{1, Dropped{}}}},
        {.frame = 3, .accept = {{1, Popup{Mouse::Right, {{27, 131, 754, 475}}, kPanMenu, kExitPan}}}},
    }};

TESSALY_QUESTION(1131){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"03"}, {"bar 03", "03>01"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"03>01"}}, {2, Typed{"redrawall"}}}},
    }};

TESSALY_QUESTION(1132){
    .frames = {
        {.frame = 1, .setup = {MenuBar{22, 27, {"03"}, {"bar 03", "03>03"}}}, .accept = {{1, MenuPick{"03>03"}}}},
    }};

}  // namespace questions
