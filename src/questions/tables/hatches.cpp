// Hatching through the recorded hatch dialog, and editing a hatch: CTM1096 to CTM1100.

#include "shorthand.h"

namespace questions {
using namespace shorthand;
namespace {

// Each table leads through a hatch dialog frame by frame: open it, set pattern, angle and scale,
// leave it to pick in the drawing, confirm, and come back to press OK. The lists here feed the
// combo boxes, whose start value and expected answer are both zero-based positions, so the order
// of entries is part of the answers. Where GoTo is given, it names the number after its own frame,
// in a closing frame one past the last row, so adding a frame means renumbering these too.
const Texts kPatterns{"SOLID", "ANGLE", "ANSI31", "ANSI32", "ANSI33", "ANSI34", "ANSI35", "ANSI36", "ANSI37", "ANSI38"};
// Repeats the ten patterns above in the same order and adds MUDST, which therefore sits at index
// 10, the answer of 1097.
const Texts kPatternsWithMudst{"SOLID",  "ANGLE",  "ANSI31", "ANSI32", "ANSI33", "ANSI34",
                               "ANSI35", "ANSI36", "ANSI37", "ANSI38", "MUDST"};
// Steps of 15, so a position times 15 gives the angle: entry 4 is 60 and entry 9 is 135, the start
// and the answer in 1100. The list ends at 225, entry 15.
const Texts kAngles{"0",  "15",  "30",  "45",  "60",  "75",  "90",  "105",
                    "120", "135", "150", "165", "180", "195", "210", "225"};

// Frame 1 of a hatch: item 07>16 (method 1), the toolbar icon (method 2) or "bhatch" (method 3).
FrameRow HatchFrame1(Hot toolbarIcon) {
    // The icon rectangle is passed in because 1100 has it one pixel off from the other three
    // callers. 07>16 stands in the menu list and in MenuPick and has to agree.
    return {.frame = 1,
            .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>16"}}, CommandLine{kCommandLine}},
            .accept = {{1, MenuPick{"07>16"}}, {2, L(toolbarIcon)}, {3, Typed{"bhatch"}}}};
}

}  // namespace

// Frame 3 ends on the change of scale, so the angle must already read 30 when 1.25 goes in.
// Filling the scale first and the angle afterwards brings no answer, as no row reacts to the
// angle.
TESSALY_QUESTION(1096){
    .frames = {
        HatchFrame1({1, 421, 24, 444}),
        {.frame = 2,
         .setup = {Combo{"patterns", {297, 171, 378, 400}, kPatterns, 1}},
         .accept = {{1, Changed{"patterns"}, {Shows("patterns", 9)}}}},  // "ANSI38"
        // Only the lower field answers its changes.
        {.frame = 3,
         .setup = {Field{"angle", {298, 254, 386, 270}, "0"}, Field{"scale", {298, 282, 386, 297}, "1"}},
         .accept = {{1, Changed{"scale"}, {Reads("angle", {"30"}), Reads("scale", {"1.25"})}}}},
        {.frame = 4, .setup = {Button{"btn_sqd", 485, 135}}, .accept = {{1, Press{"btn_sqd"}, {}, GoTo(5)}}},
        {.frame = 5, .accept = {{1, L({30, 119, 365, 442})}}},
        {.frame = 6, .accept = {{1, Confirm{true}}}},
        {.frame = 7, .setup = {Button{"btn_ok", 389, 465}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(8)}}},
    }};

// Picks the objects before setting the pattern, the reverse of 1096. Angle and scale are
// conditions of the OK press here, so they may be filled in either order. The button shares its
// frame with fields and is given kNoClip, as in 1099 and 1100.
TESSALY_QUESTION(1097){
    .frames = {
        HatchFrame1({1, 421, 24, 444}),
        {.frame = 2, .setup = {Button{"btn_select", 485, 171}}, .accept = {{1, Press{"btn_select"}, {}, GoTo(3)}}},
        {.frame = 3, .accept = {{1, L({137, 136, 298, 297})}}},
        {.frame = 4, .accept = {{1, L({294, 260, 476, 437})}}},
        {.frame = 5, .accept = {{1, Confirm{true}}}},
        {.frame = 6,
         .setup = {Combo{"patterns", {297, 171, 378, 400}, kPatternsWithMudst, 1}},
         .accept = {{1, Changed{"patterns"}, {Shows("patterns", 10)}}}},  // "MUDST"
        {.frame = 7,
         .setup = {Field{"angle", {298, 254, 386, 269}, "0"}, Field{"scale", {298, 281, 386, 296}, "1"},
                   Button{"btn_ok", 389, 465, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("angle", {"90"}), Reads("scale", {"2"})}}}},
    }};

// Two OK buttons follow each other: frame 7 closes the inner dialog at 328, 461 and frame 8 the
// hatch dialog at 389, 465. They share a name but belong to separate frames.
TESSALY_QUESTION(1098){
    .frames = {
        HatchFrame1({1, 421, 24, 444}),
        {.frame = 2, .setup = {Button{"btn_select", 485, 171}}, .accept = {{1, Press{"btn_select"}, {}, GoTo(3)}}},
        {.frame = 3, .accept = {{1, L({97, 104, 540, 450})}}},
        {.frame = 4, .accept = {{1, Confirm{true}}}},
        {.frame = 5, .accept = {{1, L({293, 197, 406, 224})}}},
        {.frame = 6, .accept = {{1, L({320, 297, 381, 353})}}},
        {.frame = 7, .setup = {Button{"btn_ok", 328, 461}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(8)}}},
        {.frame = 8, .setup = {Button{"btn_ok", 389, 465}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(9)}}},
    }};

// Starts from the typed command alone, so HatchFrame1, which would also accept a menu item and an
// icon, isn't used. The last frame puts its fields and OK button at other positions than 1097
// does.
TESSALY_QUESTION(1099){
    .frames = {
        {.frame = 1, .setup = {CommandLine{kCommandLine}}, .accept = {{1, Typed{"hatchedit"}}}},
        {.frame = 2, .accept = {{1, L({170, 122, 578, 454})}}},
        {.frame = 3, .accept = {{1, L({244, 271, 356, 301})}}},
        {.frame = 4, .accept = {{1, L({401, 368, 453, 428})}}},
        {.frame = 5, .setup = {Button{"btn_ok", 328, 461}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(6)}}},
        {.frame = 6,
         .setup = {Field{"angle", {248, 328, 336, 343}, "0"}, Field{"scale", {248, 355, 336, 370}, "1"},
                   Button{"btn_ok", 339, 539, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("angle", {"30"}), Reads("scale", {"1.5"})}}}},
    }};

// The colour is compared as one text, three numbers joined by commas without spaces, and must
// change from its preset to 48,8,247 before OK. The angle list then starts on entry 4, 60, and its
// change to 135 ends frame 9, leaving the final OK to a frame of its own.
TESSALY_QUESTION(1100){
    .frames = {
        HatchFrame1({0, 421, 23, 443}),
        {.frame = 2, .setup = {Button{"btn_sqd", 435, 209}}, .accept = {{1, Press{"btn_sqd"}, {}, GoTo(3)}}},
        {.frame = 3, .accept = {{1, L({146, 133, 387, 370})}}},
        {.frame = 4, .accept = {{1, Confirm{true}}}},
        {.frame = 5, .setup = {Button{"btn_jbs", 232, 191}}, .accept = {{1, Press{"btn_jbs"}, {}, GoTo(6)}}},
        {.frame = 6, .accept = {{1, L({371, 230, 397, 248})}}},
        {.frame = 7,
         .setup = {Field{"colour", {240, 398, 424, 412}, "232,23,225"}, Button{"btn_ok", 341, 433, kNoClip}},
         .accept = {{1, Press{"btn_ok"}, {Reads("colour", {"48,8,247"})}}}},
        {.frame = 8, .accept = {{1, L({265, 305, 333, 370})}}},
        {.frame = 9,
         .setup = {Combo{"angles", {336, 465, 398, 600}, kAngles, 4}},
         .accept = {{1, Changed{"angles"}, {Shows("angles", 9)}}}},  // "135"
        {.frame = 10, .setup = {Button{"btn_ok", 339, 539}}, .accept = {{1, Press{"btn_ok"}, {}, GoTo(11)}}},
    }};

}  // namespace questions
