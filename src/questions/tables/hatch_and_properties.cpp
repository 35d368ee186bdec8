// Hatch editing from sub-menu 09_03 and the properties palette: CTM1207,
// CTM1208 and CTM1216 to CTM1219.

#include "shorthand.h"

namespace questions {
using namespace shorthand;
namespace {

// The hatch patterns of the hatch editing dialog, in its list's order.
const Texts kPatterns = {"SOLID",  "ANGLE",  "ANSI31", "ANSI32", "ANSI33", "ANSI34",
                         "ANSI35", "ANSI36", "ANSI37", "ANSI38", "BOX"};

// Returns the shared patterns followed by the extra ones. Appending at the end keeps the positions
// of the first eleven, so the extras start at index 11: with CORK and HEX, CORK is 11 and HEX is
// 12. An empty argument gives the plain list.
Texts PatternsWith(Texts more) {
    // Works on a copy, since the shared list is const and is also used as it stands by 1207.
    Texts all = kPatterns;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// The angles 0 to 345 in steps of 15.
Texts Angles() {
    // The position of an angle is its value divided by 15, so entry 3 is 45, the one 1207 asks
    // for.
    Texts all;
    // The test stops before 360, which leaves 24 entries with 345 last. The texts are bare whole
    // numbers without a degree sign.
    for (int a = 0; a < 360; a += 15) all.push_back(std::to_string(a));
    return all;
}

// The last id has to match the MenuPick of the questions that use this bar, 09>03>03 in 1207 and
// 1208.
const MenuBar kHatchMenu{22, 27, {"09", "09_03"}, {"bar 09", "09>03", "09>03>03"}};
// Shared by 1216, 1217 and 1219, with a single menu level, so its list goes straight from the bar
// to 09>01.
const MenuBar kPropertiesMenu{22, 27, {"09"}, {"bar 09", "09>01"}};

}  // namespace

// ---- hatch editing ----------------------------------------------------------------------

TESSALY_QUESTION(1207){
    .frames = {
        {.frame = 1, .setup = {kHatchMenu}, .accept = {{1, MenuPick{"09>03>03"}}}},
        {.frame = 2, .accept = {{1, L({223, 146, 473, 396})}}},
        {.frame = 3,
         .setup = {Combo{"pattern", {297, 172, 378, 400}, kPatterns, 7}},
         .accept = {{1, Changed{"pattern"}, {Shows("pattern", 10)}}}},  // "BOX"
        {.frame = 4,
         .setup = {Combo{"angle", {297, 252, 403, 400}, Angles(), 0},
                   Button{.stem = "btn_ok", .x = 389, .y = 465, .clipSiblings = false}},
         .accept = {{1, Press{"btn_ok"}, {Shows("angle", 3)}}}},  // "45"
    }};

// The pattern list starts on entry 11, CORK, and must end on 12, HEX. The scale list starts on 3,
// 1.0000, and must show 5, 1.5000, when OK is pressed. These are positions, so an entry inserted
// earlier in a list would shift the expected answer.
TESSALY_QUESTION(1208){
    .frames = {
        {.frame = 1, .setup = {kHatchMenu}, .accept = {{1, MenuPick{"09>03>03"}}}},
        {.frame = 2, .accept = {{1, L({98, 179, 505, 438})}}},
        {.frame = 3,
         .setup = {Combo{"pattern", {297, 172, 378, 400}, PatternsWith({"CORK", "HEX"}), 11}},
         .accept = {{1, Changed{"pattern"}, {Shows("pattern", 12)}}}},  // "HEX"
        {.frame = 4,
         .setup = {Combo{"scale",
                         {297, 280, 403, 400},
                         {"0.2500", "0.5000", "0.7500", "1.0000", "1.2500", "1.5000", "1.7500", "2.0000"},
                         3},
                   Button{.stem = "btn_ok", .x = 389, .y = 465, .clipSiblings = false}},
         .accept = {{1, Press{"btn_ok"}, {Shows("scale", 5)}}}},  // "1.5000"
    }};

// ---- the properties palette -------------------------------------------------------------

TESSALY_QUESTION(1216){
    .frames = {
        {.frame = 1,
         .setup = {kPropertiesMenu, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"09>01"}}, {2, L({436, 47, 460, 72})}, {3, Typed{"properties"}}}},
        {.frame = 2, .accept = {{1, L({275, 162, 551, 412})}}},
    }};

// A typed value is judged when the learner clicks elsewhere. Frame 3 ends with a click on the row
// just below its field, which is where the field of frame 4 then stands; frame 4 ends with a click
// in the wide area. Each value is accepted both short and with four decimals.
TESSALY_QUESTION(1217){
    .frames = {
        {.frame = 1,
         .setup = {kPropertiesMenu, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"09>01"}}, {2, L({436, 48, 460, 71})}, {3, Typed{"properties"}}}},
        {.frame = 2, .accept = {{1, L({281, 166, 539, 411})}}},
        {.frame = 3,
         .setup = {Field{"value", {122, 248, 211, 261}, "0.0000"}},
         .accept = {{1, L({122, 264, 212, 278}), {Reads("value", {"50", "50.0000"})}}}},
        {.frame = 4,
         .setup = {Field{"value", {122, 264, 198, 276}, "0.0000"}},
         .accept = {{1, L({26, 95, 754, 465}), {Reads("value", {"60", "60.0000"})}}}},
    }};

// The toolbar button is the one way in, so no menu or command line is set up. The value starts as
// a plain 0, and 45 is accepted in that one spelling.
TESSALY_QUESTION(1218){
    .frames = {
        {.frame = 1, .accept = {{1, L({433, 47, 459, 71})}}},
        {.frame = 2, .accept = {{1, L({240, 104, 614, 464})}}},
        {.frame = 3,
         .setup = {Field{"value", {122, 384, 211, 397}, "0"}},
         .accept = {{1, L({25, 103, 754, 465}), {Reads("value", {"45"})}}}},
    }};

// Works like 1217: the click that ends frame 3 surrounds the place of the next field. The first
// field starts at 31.3024, so the old value has to be replaced, not just filled in.
TESSALY_QUESTION(1219){
    .frames = {
        {.frame = 1, .setup = {kPropertiesMenu}, .accept = {{1, MenuPick{"09>01"}}}},
        {.frame = 2, .accept = {{1, L({264, 149, 547, 417})}}},
        {.frame = 3,
         .setup = {Field{"value", {122, 248, 211, 261}, "31.3024"}},
         .accept = {{1, L({120, 294, 211, 310}), {Reads("value", {"40", "40.0000"})}}}},
        {.frame = 4,
         .setup = {Field{"value", {122, 296, 211, 309}, "1.0000"}},
         .accept = {{1, L({26, 95, 754, 465}), {Reads("value", {"1.5", "1.5000"})}}}},
    }};

}  // namespace questions
