// The drawing commands of drop-down 07 (sub-menu 07_15, line and xline, mline
// and rectang, polygon and sub-menu 07_10): CTM1058 to CTM1078.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

// ---- sub-menu 07_15 ---------------------------------------------------------------------

TESSALY_QUESTION(1058){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_15"}, {"bar 07", "07>15", "07>15>01"}}},
         .accept = {{1, MenuPick{"07>15>01"}}}},
        {.frame = 2, .setup = {CommandLine{{73, 531, 704, 544}}}, .accept = {{1, Typed{"200,320", true}}}},
    }};

// A menu path is given step by step: "bar 07" opens the drop-down, "07>15" the sub-menu, and
// "07>15>02" is the item MenuPick waits for. The drop-down and the sub-menu both have to be named
// in the first list. Each typed point ends its frame, so three points take three frames with
// identical command lines.
TESSALY_QUESTION(1059){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_15"}, {"bar 07", "07>15", "07>15>02"}}},
         .accept = {{1, MenuPick{"07>15>02"}}}},
        {.frame = 2, .setup = {CommandLine{{73, 531, 704, 544}}}, .accept = {{1, Typed{"120,220", true}}}},
        {.frame = 3, .setup = {CommandLine{{73, 531, 704, 544}}}, .accept = {{1, Typed{"140,240", true}}}},
        {.frame = 4, .setup = {CommandLine{{73, 531, 704, 544}}}, .accept = {{1, Typed{"160,260", true}}}},
    }};

// The object is chosen by a click anywhere in an area 468 by 143 pixels, and the number follows on
// a command line that starts at x = 201. The click has to come first, as the command line is not
// set up before frame 3.
TESSALY_QUESTION(1060){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_15"}, {"bar 07", "07>15", "07>15>03"}}},
         .accept = {{1, MenuPick{"07>15>03"}}}},
        {.frame = 2, .accept = {{1, L({126, 253, 594, 396})}}},
        {.frame = 3, .setup = {CommandLine{{201, 531, 708, 544}}}, .accept = {{1, Typed{"8", true}}}},
    }};

// Runs like 1060 with a larger click area, 582 by 204 pixels, and the value "100". The number is
// the last step: there is no Confirm after it.
TESSALY_QUESTION(1061){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_15"}, {"bar 07", "07>15", "07>15>04"}}},
         .accept = {{1, MenuPick{"07>15>04"}}}},
        {.frame = 2, .accept = {{1, L({82, 202, 664, 406})}}},
        {.frame = 3, .setup = {CommandLine{{201, 531, 704, 544}}}, .accept = {{1, Typed{"100", true}}}},
    }};

// ---- line and xline ---------------------------------------------------------------------

TESSALY_QUESTION(1062){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>01"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>01"}}, {2, L({1, 112, 23, 135})}, {3, Typed{"line"}, {}, GoTo(2)}}},
        {.frame = 2,
         .setup = {CommandLine{{200, 531, 704, 544}}},
         .accept = {{1, Typed{"220,150", true}, {}, GoTo(3)}}},
        {.frame = 3,
         .setup = {CommandLine{{200, 531, 704, 544}}},
         .accept = {{1, Typed{"580,400", true}, {}, GoTo(4)}}},
        {.frame = 4, .accept = {{1, Confirm{}, {}, GoTo(5)}}},
    }};

// Mixes the two ways of giving a point: a click for the first and coordinates for the second.
// Without GoTo the frames simply follow one another, as they do in 1062 with the targets written
// out. The toolbar area ends one pixel higher than in 1062, so the rectangles are not
// interchangeable copies.
TESSALY_QUESTION(1063){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>01"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>01"}}, {2, L({1, 112, 23, 134})}, {3, Typed{"line"}}}},
        {.frame = 2, .accept = {{1, L({142, 187, 224, 255})}}},
        {.frame = 3, .setup = {CommandLine{{200, 530, 705, 544}}}, .accept = {{1, Typed{"500,100", true}}}},
        {.frame = 4, .accept = {{1, Confirm{}}}},
    }};

// The status bar click must come before the line command starts. The area is almost the one that
// 1106 offers as the alternative to F8. After the start point, frame 4 takes the single number
// "500" instead of an x,y pair, so the second point is given by its distance alone.
TESSALY_QUESTION(1064){
    .frames = {
        {.frame = 1, .accept = {{1, L({321, 547, 351, 569})}}},
        {.frame = 2,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>01"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>01"}}, {2, L({0, 111, 23, 135})}, {3, Typed{"line"}}}},
        {.frame = 3, .setup = {CommandLine{{201, 530, 705, 544}}}, .accept = {{1, Typed{"140,200", true}}}},
        {.frame = 4, .setup = {CommandLine{{201, 530, 705, 544}}}, .accept = {{1, Typed{"500", true}}}},
        {.frame = 5, .accept = {{1, Confirm{}}}},
    }};

// The first point is typed, the second clicked in a flat strip 299 by 25 pixels: its height on the
// screen matters far more than its place from left to right. Frame 1 clicks nearly the same status
// bar spot as 1109 and again comes before the command.
TESSALY_QUESTION(1065){
    .frames = {
        {.frame = 1, .accept = {{1, L({386, 548, 442, 572})}}},
        {.frame = 2,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>01"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>01"}}, {2, L({0, 111, 24, 134})}, {3, Typed{"line"}}}},
        {.frame = 3, .setup = {CommandLine{{201, 531, 705, 544}}}, .accept = {{1, Typed{"240,360", true}}}},
        {.frame = 4, .accept = {{1, L({285, 179, 584, 204})}}},
        {.frame = 5, .accept = {{1, Confirm{}}}},
    }};

// The left edge of the command line moves from 545 to 105 between the two points, so each frame
// needs a rectangle of its own. After the second point xline keeps asking for more, and it is the
// Confirm on frame 4 that ends the command.
TESSALY_QUESTION(1066){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>03"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>03"}}, {2, L({0, 132, 25, 159})}, {3, Typed{"xline"}}}},
        {.frame = 2, .setup = {CommandLine{{545, 530, 708, 544}}}, .accept = {{1, Typed{"50,50", true}}}},
        {.frame = 3, .setup = {CommandLine{{105, 531, 705, 544}}}, .accept = {{1, Typed{"230,345", true}}}},
        {.frame = 4, .accept = {{1, Confirm{}}}},
    }};

// Frame 2 answers the first prompt with the option letter "a" instead of a point, which is why the
// same left edge, 545, appears as in 1066. The angle "-45" comes next and only then the point, and
// by frame 4 the command line is back at x = 105. As in 1066, a Confirm is needed to finish.
TESSALY_QUESTION(1067){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>03"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>03"}}, {2, L({2, 133, 23, 157})}, {3, Typed{"xline"}}}},
        {.frame = 2, .setup = {CommandLine{{545, 531, 708, 544}}}, .accept = {{1, Typed{"a"}}}},
        {.frame = 3, .setup = {CommandLine{{289, 531, 705, 544}}}, .accept = {{1, Typed{"-45", true}}}},
        {.frame = 4, .setup = {CommandLine{{105, 531, 705, 544}}}, .accept = {{1, Typed{"300,360", true}}}},
        {.frame = 5, .accept = {{1, Confirm{}}}},
    }};

// Menu only: frame 1 sets up no command line, so there is no typed way in as there is for line or
// xline. The two points follow on command lines of different width, and Confirm ends the command.
TESSALY_QUESTION(1068){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>02"}}},
         .accept = {{1, MenuPick{"07>02"}}}},
        {.frame = 2, .setup = {CommandLine{{176, 531, 708, 544}}}, .accept = {{1, Typed{"0,0", true}}}},
        {.frame = 3, .setup = {CommandLine{{105, 531, 708, 544}}}, .accept = {{1, Typed{"120,200", true}}}},
        {.frame = 4, .accept = {{1, Confirm{}}}},
    }};

// ---- mline and rectang ------------------------------------------------------------------

TESSALY_QUESTION(1069){
    .frames = {
        {.frame = 1, .setup = {CommandLine{kCommandLine}}, .accept = {{1, Typed{"mline"}}}},
        {.frame = 2, .setup = {CommandLine{{321, 531, 708, 544}}}, .accept = {{1, Typed{"0,0", true}}}},
        {.frame = 3, .setup = {CommandLine{{104, 531, 705, 544}}}, .accept = {{1, Typed{"300,360", true}}}},
        {.frame = 4, .accept = {{1, Confirm{}}}},
    }};

// There is no toolbar button among the answers, so the typed command is method 2 here and not 3 as
// in the line questions. The option "s" and its value "50" must come before the points; after them
// the first prompt returns, which is why frames 2 and 4 use the same command line. "@800<60" is
// relative to the last point: 800 units at 60 degrees from 120,120 leads to about 520,812.8.
TESSALY_QUESTION(1070){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>04"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>04"}}, {2, Typed{"mline"}}}},
        {.frame = 2, .setup = {CommandLine{{320, 531, 705, 544}}}, .accept = {{1, Typed{"s"}}}},
        {.frame = 3, .setup = {CommandLine{{179, 531, 705, 544}}}, .accept = {{1, Typed{"50", true}}}},
        {.frame = 4, .setup = {CommandLine{{320, 531, 705, 544}}}, .accept = {{1, Typed{"120,120", true}}}},
        {.frame = 5, .setup = {CommandLine{{104, 531, 705, 544}}}, .accept = {{1, Typed{"@800<60", true}}}},
        {.frame = 6, .accept = {{1, Confirm{}}}},
    }};

// Two opposite corners complete the rectangle, so there is no Confirm at the end, unlike the line
// and mline questions. From 120,120 to 240,320 it measures 120 by 200.
TESSALY_QUESTION(1071){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>08"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>08"}}, {2, L({0, 200, 22, 222})}, {3, Typed{"rectang"}}}},
        {.frame = 2, .setup = {CommandLine{{489, 531, 709, 544}}}, .accept = {{1, Typed{"120,120", true}}}},
        {.frame = 3, .setup = {CommandLine{{233, 531, 709, 544}}}, .accept = {{1, Typed{"240,320", true}}}},
    }};

// Two options are set before the first corner: "f" with "30", then "w" with "50". After each value
// the main prompt comes back, which shows in the left edges 488, 487 and 488 of frames 2, 4 and 6.
// The order is fixed, so giving "w" first is not accepted on frame 2. The corners 200,300 and
// 600,800 give a rectangle of 400 by 500.
TESSALY_QUESTION(1072){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>08"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>08"}}, {2, L({0, 200, 23, 224})}, {3, Typed{"rectang"}}}},
        {.frame = 2, .setup = {CommandLine{{488, 531, 708, 544}}}, .accept = {{1, Typed{"f"}}}},
        {.frame = 3, .setup = {CommandLine{{240, 531, 705, 544}}}, .accept = {{1, Typed{"30", true}}}},
        {.frame = 4, .setup = {CommandLine{{487, 531, 705, 544}}}, .accept = {{1, Typed{"w"}}}},
        {.frame = 5, .setup = {CommandLine{{209, 531, 709, 544}}}, .accept = {{1, Typed{"50", true}}}},
        {.frame = 6, .setup = {CommandLine{{488, 531, 709, 544}}}, .accept = {{1, Typed{"200,300", true}}}},
        {.frame = 7, .setup = {CommandLine{{235, 531, 708, 544}}}, .accept = {{1, Typed{"600,800", true}}}},
    }};

// The option "c" asks for two distances, so "50" has to be entered twice, once on each of two
// otherwise identical frames. The first corner may be clicked almost anywhere in the drawing area.
// The option "d" then replaces the second corner by two sizes, and their order counts: "600" on
// frame 7 before "300" on frame 8.
TESSALY_QUESTION(1073){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>08"}}, CommandLine{kCommandLine}},
         .accept = {{1, MenuPick{"07>08"}}, {2, L({0, 201, 24, 224})}, {3, Typed{"rectang"}}}},
        {.frame = 2, .setup = {CommandLine{{489, 531, 705, 544}}}, .accept = {{1, Typed{"c"}}}},
        {.frame = 3, .setup = {CommandLine{{290, 531, 705, 544}}}, .accept = {{1, Typed{"50", true}}}},
        {.frame = 4, .setup = {CommandLine{{290, 531, 705, 544}}}, .accept = {{1, Typed{"50", true}}}},
        {.frame = 5, .accept = {{1, L({25, 102, 755, 474})}}},
        {.frame = 6, .setup = {CommandLine{{232, 531, 705, 544}}}, .accept = {{1, Typed{"d"}}}},
        {.frame = 7, .setup = {CommandLine{{210, 531, 705, 544}}}, .accept = {{1, Typed{"600", true}}}},
        {.frame = 8, .setup = {CommandLine{{210, 531, 705, 544}}}, .accept = {{1, Typed{"300", true}}}},
    }};

// ---- polygon and sub-menu 07_10 -----------------------------------------------------------

namespace {
// Shared by the three polygon questions. The menu bar and the command line are needed for methods
// 1 and 3 of PolygonStarts, so the two are used together.
const std::vector<Setup> kPolygonSetup = {MenuBar{22, 27, {"07"}, {"bar 07", "07>07"}}, CommandLine{kCommandLine}};

// Only the toolbar area varies between the three questions, by a few pixels, and it is passed in
// by each of them. The item and the command word stay the same, as do the method numbers.
std::vector<Accept> PolygonStarts(Hot button) {
    return {{1, MenuPick{"07>07"}}, {2, L(button)}, {3, Typed{"polygon"}}};
}
}  // namespace

// After the number of sides, "e" switches from giving a centre to giving one edge, so frames 4 and
// 5 are the two ends of that edge. Without the letter, the first point would be taken for the
// centre, as happens in 1075.
TESSALY_QUESTION(1074){
    .frames = {
        {.frame = 1, .setup = kPolygonSetup, .accept = PolygonStarts({0, 177, 25, 204})},
        {.frame = 2, .setup = {CommandLine{{273, 531, 705, 544}}}, .accept = {{1, Typed{"6", true}}}},
        {.frame = 3, .setup = {CommandLine{{266, 531, 705, 544}}}, .accept = {{1, Typed{"e"}}}},
        {.frame = 4, .setup = {CommandLine{{169, 531, 705, 544}}}, .accept = {{1, Typed{"240,200", true}}}},
        {.frame = 5, .setup = {CommandLine{{170, 531, 705, 544}}}, .accept = {{1, Typed{"620,350", true}}}},
    }};

// Here frame 3 answers the same prompt with a point, the centre 100,100, where 1074 and 1076 type
// "e". That leads to another choice, answered with "c", and to a single number, "300", in place of
// a second point.
TESSALY_QUESTION(1075){
    .frames = {
        {.frame = 1, .setup = kPolygonSetup, .accept = PolygonStarts({1, 180, 24, 200})},
        {.frame = 2, .setup = {CommandLine{{273, 531, 705, 544}}}, .accept = {{1, Typed{"8", true}}}},
        {.frame = 3, .setup = {CommandLine{{265, 531, 705, 544}}}, .accept = {{1, Typed{"100,100", true}}}},
        {.frame = 4, .setup = {CommandLine{{330, 531, 705, 544}}}, .accept = {{1, Typed{"c"}}}},
        {.frame = 5, .setup = {CommandLine{{121, 531, 705, 544}}}, .accept = {{1, Typed{"300", true}}}},
    }};

// Takes the edge route of 1074, but the second end is relative: "@200<60" means 200 units at 60
// degrees from 200,300, that is about 300,473.2. The edge, and with it every side of the pentagon,
// is therefore 200 long.
TESSALY_QUESTION(1076){
    .frames = {
        {.frame = 1, .setup = kPolygonSetup, .accept = PolygonStarts({0, 179, 23, 201})},
        {.frame = 2, .setup = {CommandLine{{274, 531, 705, 544}}}, .accept = {{1, Typed{"5", true}}}},
        {.frame = 3, .setup = {CommandLine{{265, 531, 705, 544}}}, .accept = {{1, Typed{"e"}}}},
        {.frame = 4, .setup = {CommandLine{{170, 531, 705, 544}}}, .accept = {{1, Typed{"200,300", true}}}},
        {.frame = 5, .setup = {CommandLine{{170, 531, 705, 544}}}, .accept = {{1, Typed{"@200<60", true}}}},
    }};

// Three points define the figure, one on each frame, and the third completes it, so no Confirm
// follows. The points have to be typed in the order given, because each frame accepts only its
// own. The sub-menu item is the only way in, and frame 1 sets up no command line.
TESSALY_QUESTION(1077){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_10"}, {"bar 07", "07>10", "07>10>04"}}},
         .accept = {{1, MenuPick{"07>10>04"}}}},
        // These command lines end three pixels higher than the others.
        {.frame = 2, .setup = {CommandLine{{169, 531, 702, 541}}}, .accept = {{1, Typed{"200,250", true}}}},
        {.frame = 3, .setup = {CommandLine{{169, 531, 702, 541}}}, .accept = {{1, Typed{"280,240", true}}}},
        {.frame = 4, .setup = {CommandLine{{169, 531, 702, 541}}}, .accept = {{1, Typed{"340,460", true}}}},
    }};

// The letter "d" on frame 3 changes what the next number stands for, so it has to be entered
// before "300". The left edge moves from 528 to 208 as the prompt changes, and frame 4 needs its
// own rectangle for that reason. The number completes the command without a Confirm.
TESSALY_QUESTION(1078){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_10"}, {"bar 07", "07>10", "07>10>02"}}},
         .accept = {{1, MenuPick{"07>10>02"}}}},
        {.frame = 2, .setup = {CommandLine{{568, 531, 708, 544}}}, .accept = {{1, Typed{"220,380", true}}}},
        {.frame = 3, .setup = {CommandLine{{528, 531, 708, 544}}}, .accept = {{1, Typed{"d"}}}},
        {.frame = 4, .setup = {CommandLine{{208, 531, 708, 544}}}, .accept = {{1, Typed{"300", true}}}},
    }};

}  // namespace questions
