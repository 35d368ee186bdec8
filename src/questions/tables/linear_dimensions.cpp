// A dimension variable set by its typed name and linear dimensions drawn with
// three clicks: CTM1268 to CTM1270.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

namespace {

// Frame 1 of the linear-dimension questions: the menu, the toolbar or "dimlinear".
// Their recorded screens place the menu bar and the prompt line elsewhere.
const std::vector<Setup> kLinearSetup = {MenuBar{26, 32, {"08"}, {"bar 08", "08>02"}},
                                         CommandLine{{63, 526, 696, 540}}};
const std::vector<Accept> kLinearStarts = {{1, MenuPick{"08>02"}}, {2, L({740, 118, 766, 138})},
                                           {3, Typed{"dimlinear"}}};

}  // namespace

TESSALY_QUESTION(1268){
    .frames = {
        {.frame = 1, .setup = {CommandLine{{58, 530, 705, 544}}}, .accept = {{1, Typed{"dimclrd"}}}},
        {.frame = 2, .setup = {CommandLine{{210, 530, 705, 544}}}, .accept = {{1, Typed{"3", true}}}},
        {.frame = 3,
         .setup = {MenuBar{22, 26, {"08"}, {"bar 08", "08>17"}}},
         .accept = {{1, MenuPick{"08>17"}}, {2, L({748, 444, 772, 465})}}},
        {.frame = 4, .accept = {{1, L({233, 306, 450, 416})}}},
        // The right press ends the selection at once: no popup menu opens.
        {.frame = 5, .accept = {{1, Click{Mouse::Right, {{35, 110, 726, 460}}}}, {2, Confirm{}}}},
    }};

TESSALY_QUESTION(1269){
    .frames = {
        {.frame = 1, .setup = kLinearSetup, .accept = kLinearStarts},
        {.frame = 2, .accept = {{1, L({250, 326, 286, 360})}}},
        {.frame = 3, .accept = {{1, L({532, 329, 580, 370})}}},
        {.frame = 4, .accept = {{1, L({270, 250, 560, 346})}}},
    }};

TESSALY_QUESTION(1270){
    .frames = {
        {.frame = 1, .setup = kLinearSetup, .accept = kLinearStarts},
        {.frame = 2, .accept = {{1, L({155, 250, 203, 277})}}},
        {.frame = 3, .accept = {{1, L({495, 258, 540, 290})}}},
        {.frame = 4, .accept = {{1, L({178, 264, 540, 420})}}},
    }};

}  // namespace questions
