// Circles and the items of sub-menu 07_10, points typed through sub-menus 07_13 and 07_09, donuts,
// plines and splines: CTM1079 to CTM1095.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

// ---- circles and sub-menu 07_10 --------------------------------------------------------------

TESSALY_QUESTION(1079){
    .frames = {
        {.frame = 1, .setup = {CommandLine{{56, 531, 706, 544}}}, .accept = {{1, Typed{"circle"}}}},
        {.frame = 2, .setup = {CommandLine{{458, 531, 706, 544}}}, .accept = {{1, Typed{"2p"}}}},
        {.frame = 3, .setup = {CommandLine{{201, 531, 706, 544}}}, .accept = {{1, Typed{"400", true}}}},
        {.frame = 4, .setup = {CommandLine{{201, 531, 706, 544}}}, .accept = {{1, Typed{"500", true}}}},
    }};

// Only frame 1 goes through the menus, and its MenuPick has to repeat the last label listed in the
// MenuBar, 07>10>05. Frames 2 and 3 take one picture spot each, in that order, before the 200 is
// typed on frame 4.
TESSALY_QUESTION(1080){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_10"}, {"bar 07", "07>10", "07>10>05"}}},
         .accept = {{1, MenuPick{"07>10>05"}}}},
        {.frame = 2, .accept = {{1, L({183, 193, 244, 252})}}},
        {.frame = 3, .accept = {{1, L({325, 260, 361, 348})}}},
        {.frame = 4, .setup = {CommandLine{{208, 531, 708, 544}}}, .accept = {{1, Typed{"200", true}}}},
    }};

// Uses the same cascade as 1080 with the next item number. The three remaining steps are all
// spots, so no frame here sets up a command line. Each spot has its own frame, which fixes the
// order they are picked in.
TESSALY_QUESTION(1081){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"07", "07_10"}, {"bar 07", "07>10", "07>10>06"}}},
         .accept = {{1, MenuPick{"07>10>06"}}}},
        {.frame = 2, .accept = {{1, L({194, 171, 246, 241})}}},
        {.frame = 3, .accept = {{1, L({375, 224, 440, 328})}}},
        {.frame = 4, .accept = {{1, L({214, 284, 281, 341})}}},
    }};

// ---- points typed through sub-menus 07_13 and 07_09 ------------------------------------------

namespace {
// A command picked from a sub-menu of drop-down 07 ("07>13>02").
FrameRow SubMenuPick(const std::string& item) {
    // The cut is by position, so the item must have two digits, a separator and two digits before
    // its last part. A text under three characters would make the substr(3) on the next line throw
    // std::out_of_range.
    const std::string cascade = item.substr(0, 5);  // "07>13"
    // For "07>13>02" the cascade is "07>13" and its substr(3) is "13", which gives the menu name
    // "07_13" and the labels "bar 07", "07>13" and "07>13>02". The 07 parts are literals, so an
    // item of another drop-down would get the wrong bar. The row is always frame 1 and has to open
    // its table.
    return {.frame = 1,
            .setup = {MenuBar{22, 27, {"07", "07_" + cascade.substr(3)}, {"bar 07", cascade, item}}},
            .accept = {{1, MenuPick{item}}}};
}

// A prompt answered on its own command line, from `left` to the usual right edge.
FrameRow Answer(int frame, int left, std::string text) {
    // Only the left edge varies; top 531, bottom 544 and right 708 are fixed. A line at another
    // height, such as the wrapped one in 1091, therefore has to be written out in full. The flag
    // after the text is also fixed at true, as on the numbers and coordinates in this file, while
    // option words such as "a" or "2p" are written without it.
    return {.frame = frame,
            .setup = {CommandLine{{left, 531, 708, 544}}},
            .accept = {{1, Typed{std::move(text), true}}}};
}
}  // namespace

// Three coordinate pairs follow the pick, one per frame, so they are accepted only in this order.
// The left edge changes with each prompt: 328, 168, then 265.
TESSALY_QUESTION(1082){
    .frames = {
        SubMenuPick("07>13>02"),
        Answer(2, 328, "120,190"),
        Answer(3, 168, "220,280"),
        Answer(4, 265, "300,380"),
    }};

// Item 01 of the same cascade also takes three pairs, but its command lines start at 153, 121 and
// 266, so the edges of 1082 can't be reused.
TESSALY_QUESTION(1083){
    .frames = {
        SubMenuPick("07>13>01"),
        Answer(2, 153, "500,400"),
        Answer(3, 121, "800,600"),
        Answer(4, 266, "200,320"),
    }};

// After three pairs come two single numbers, 45 on frame 5 and 230 on frame 6. The frame numbers
// passed to Answer are written by hand and must go on counting from the 1 that SubMenuPick sets.
TESSALY_QUESTION(1084){
    .frames = {
        SubMenuPick("07>13>03"),
        Answer(2, 282, "100,100"),
        Answer(3, 168, "260,190"),
        Answer(4, 265, "340,200"),
        Answer(5, 216, "45"),
        Answer(6, 314, "230"),
    }};

// Has the same shape as 1084, except that frame 1 accepts a picture spot and nothing else, with no
// menu or command line set up. The left edges differ from 1084 by up to two pixels (282 and 280,
// 216 and 217), so they belong to each question and are not shared constants.
TESSALY_QUESTION(1085){
    .frames = {
        {.frame = 1, .accept = {{1, L({1, 334, 24, 356})}}},
        Answer(2, 280, "540,480"),
        Answer(3, 168, "340,360"),
        Answer(4, 265, "120,150"),
        Answer(5, 217, "60"),
        Answer(6, 313, "320"),
    }};

// The cascade here is "07>09", which SubMenuPick turns into the menu name "07_09". Two coordinate
// pairs are followed by one plain number, 180.
TESSALY_QUESTION(1086){
    .frames = {
        SubMenuPick("07>09>03"),
        Answer(2, 322, "300,200"),
        Answer(3, 482, "700,550"),
        Answer(4, 417, "180"),
    }};

// Same three steps as 1086 for item 07. Only the first prompt keeps its left edge, 322; the other
// two move to 138 and 512.
TESSALY_QUESTION(1087){
    .frames = {
        SubMenuPick("07>09>07"),
        Answer(2, 322, "100,250"),
        Answer(3, 138, "500,700"),
        Answer(4, 512, "800"),
    }};

// Item 10 has two digits like the others, so the cut after five characters still gives "07>09".
// Two pairs and then the number 600 complete it.
TESSALY_QUESTION(1088){
    .frames = {
        SubMenuPick("07>09>10"),
        Answer(2, 473, "300,400"),
        Answer(3, 136, "120,150"),
        Answer(4, 401, "600"),
    }};

// ---- donut, pline and spline ------------------------------------------------------------------

namespace {
// Frame 1 of a command of drop-down 07 that also starts from a toolbar spot or a typed word.
std::vector<Setup> ItemAndCommandLine(const std::string& item) {
    // Both controls are needed on the one frame, because the callers accept a menu pick and a
    // typed command side by side. The item sits directly in the drop-down, so there is no cascade
    // label as in SubMenuPick. Callers must repeat the same item text in their MenuPick.
    return {MenuBar{22, 27, {"07"}, {"bar 07", item}}, CommandLine{{56, 531, 705, 544}}};
}
}  // namespace

// Frame 1 can be passed in two ways, and both lead to the same three answers: 150, 500 and the
// point 300,300. The last frame has no command line and waits for a Confirm.
TESSALY_QUESTION(1089){
    .frames = {
        {.frame = 1,
         .setup = ItemAndCommandLine("07>11"),
         .accept = {{1, MenuPick{"07>11"}}, {2, Typed{"donut"}}}},
        {.frame = 2, .setup = {CommandLine{{225, 531, 708, 544}}}, .accept = {{1, Typed{"150", true}}}},
        {.frame = 3, .setup = {CommandLine{{225, 531, 708, 544}}}, .accept = {{1, Typed{"500", true}}}},
        {.frame = 4, .setup = {CommandLine{{225, 531, 708, 544}}}, .accept = {{1, Typed{"300,300", true}}}},
        {.frame = 5, .accept = {{1, Confirm{}}}},
    }};

// Differs from 1089 in its values and in frame 2, where the command line starts at 210 instead of
// 225. The 0 has to be typed; it is an answer like any other, not a step to skip.
TESSALY_QUESTION(1090){
    .frames = {
        {.frame = 1,
         .setup = ItemAndCommandLine("07>11"),
         .accept = {{1, MenuPick{"07>11"}}, {2, Typed{"donut"}}}},
        {.frame = 2, .setup = {CommandLine{{210, 531, 708, 544}}}, .accept = {{1, Typed{"0", true}}}},
        {.frame = 3, .setup = {CommandLine{{225, 531, 708, 544}}}, .accept = {{1, Typed{"600", true}}}},
        {.frame = 4, .setup = {CommandLine{{225, 531, 708, 544}}}, .accept = {{1, Typed{"400,400", true}}}},
        {.frame = 5, .accept = {{1, Confirm{}}}},
    }};

// The option words "a" and "h" carry no flag, while points and numbers have true. Frames 5, 6 and
// 9 use a lower box, 531 to 541, starting at 32, so the usual 544 bottom doesn't fit them.
// Confirm{true} ends the line, where the donuts use Confirm{}.
TESSALY_QUESTION(1091){
    .frames = {
        {.frame = 1,
         .setup = ItemAndCommandLine("07>05"),
         .accept = {{1, MenuPick{"07>05"}}, {2, L({0, 155, 23, 178})}, {3, Typed{"pline"}}}},
        {.frame = 2, .setup = {CommandLine{{88, 531, 705, 544}}}, .accept = {{1, Typed{"140,200", true}}}},
        {.frame = 3, .setup = {CommandLine{{473, 531, 705, 544}}}, .accept = {{1, Typed{"300,400", true}}}},
        {.frame = 4, .setup = {CommandLine{{521, 531, 705, 544}}}, .accept = {{1, Typed{"a"}}}},
        {.frame = 5, .setup = {CommandLine{{32, 531, 702, 541}}}, .accept = {{1, Typed{"335,470", true}}}},
        {.frame = 6, .setup = {CommandLine{{32, 531, 702, 541}}}, .accept = {{1, Typed{"h"}}}},
        {.frame = 7, .setup = {CommandLine{{193, 531, 705, 544}}}, .accept = {{1, Typed{"10", true}}}},
        // The prompt wrapped, so this line sits one row lower.
        {.frame = 8, .setup = {CommandLine{{214, 542, 719, 555}}}, .accept = {{1, Typed{"30", true}}}},
        {.frame = 9, .setup = {CommandLine{{32, 531, 702, 541}}}, .accept = {{1, Typed{"450,380", true}}}},
        {.frame = 10, .accept = {{1, Confirm{true}}}},
    }};

// The two "a" answers are separate steps on frames 4 and 5, each with its own command line, and
// not a duplicated row. After them come 270, "ce" and the point 480,500 in fixed order.
TESSALY_QUESTION(1092){
    .frames = {
        {.frame = 1,
         .setup = ItemAndCommandLine("07>05"),
         .accept = {{1, MenuPick{"07>05"}}, {2, L({1, 156, 21, 179})}, {3, Typed{"pline"}}}},
        {.frame = 2, .setup = {CommandLine{{89, 531, 708, 544}}}, .accept = {{1, Typed{"200,200", true}}}},
        {.frame = 3, .setup = {CommandLine{{474, 531, 708, 544}}}, .accept = {{1, Typed{"800,900", true}}}},
        {.frame = 4, .setup = {CommandLine{{521, 531, 708, 544}}}, .accept = {{1, Typed{"a"}}}},
        {.frame = 5, .setup = {CommandLine{{31, 531, 702, 541}}}, .accept = {{1, Typed{"a"}}}},
        {.frame = 6, .setup = {CommandLine{{107, 531, 708, 544}}}, .accept = {{1, Typed{"270", true}}}},
        {.frame = 7, .setup = {CommandLine{{306, 531, 708, 544}}}, .accept = {{1, Typed{"ce"}}}},
        {.frame = 8, .setup = {CommandLine{{137, 531, 708, 544}}}, .accept = {{1, Typed{"480,500", true}}}},
        {.frame = 9, .accept = {{1, Confirm{true}}}},
    }};

// Again "a" is typed twice, on frames 3 and 4. The Confirm on frame 8 falls in the middle: "l" and
// the point 700,840 still follow, and a second Confirm on frame 11 closes the question.
TESSALY_QUESTION(1093){
    .frames = {
        {.frame = 1,
         .setup = ItemAndCommandLine("07>05"),
         .accept = {{1, MenuPick{"07>05"}}, {2, L({1, 157, 24, 180})}, {3, Typed{"pline"}}}},
        {.frame = 2, .setup = {CommandLine{{91, 531, 708, 544}}}, .accept = {{1, Typed{"320,200", true}}}},
        {.frame = 3, .setup = {CommandLine{{473, 531, 708, 544}}}, .accept = {{1, Typed{"a"}}}},
        {.frame = 4, .setup = {CommandLine{{648, 531, 708, 544}}}, .accept = {{1, Typed{"a"}}}},
        {.frame = 5, .setup = {CommandLine{{104, 531, 708, 544}}}, .accept = {{1, Typed{"180", true}}}},
        {.frame = 6, .setup = {CommandLine{{307, 531, 708, 544}}}, .accept = {{1, Typed{"r"}}}},
        {.frame = 7, .setup = {CommandLine{{137, 531, 708, 544}}}, .accept = {{1, Typed{"200", true}}}},
        {.frame = 8, .accept = {{1, Confirm{true}}}},
        {.frame = 9, .setup = {CommandLine{{32, 531, 702, 541}}}, .accept = {{1, Typed{"l"}}}},
        {.frame = 10, .setup = {CommandLine{{523, 531, 708, 544}}}, .accept = {{1, Typed{"700,840", true}}}},
        {.frame = 11, .accept = {{1, Confirm{true}}}},
    }};

// Four points are typed, and a Confirm on frame 6 ends them before the 20 is asked for. Frame 8
// needs a further Confirm, so neither of the two can be dropped.
TESSALY_QUESTION(1094){
    .frames = {
        {.frame = 1,
         .setup = ItemAndCommandLine("07>12"),
         .accept = {{1, MenuPick{"07>12"}}, {2, L({0, 289, 23, 312})}, {3, Typed{"spline"}}}},
        {.frame = 2, .setup = {CommandLine{{216, 531, 708, 544}}}, .accept = {{1, Typed{"320,150", true}}}},
        {.frame = 3, .setup = {CommandLine{{105, 531, 708, 544}}}, .accept = {{1, Typed{"400,250", true}}}},
        {.frame = 4, .setup = {CommandLine{{385, 531, 708, 544}}}, .accept = {{1, Typed{"600,520", true}}}},
        {.frame = 5, .setup = {CommandLine{{385, 531, 708, 544}}}, .accept = {{1, Typed{"700,640", true}}}},
        {.frame = 6, .accept = {{1, Confirm{true}}}},
        {.frame = 7, .setup = {CommandLine{{121, 531, 708, 544}}}, .accept = {{1, Typed{"20", true}}}},
        {.frame = 8, .accept = {{1, Confirm{true}}}},
    }};

// Starts from the picture spot alone, unlike 1094. After three points, "c" is typed on frame 5
// where 1094 goes on with a fourth point, and the question ends on the 80 without a Confirm.
TESSALY_QUESTION(1095){
    .frames = {
        {.frame = 1, .accept = {{1, L({0, 290, 22, 313})}}},
        {.frame = 2, .setup = {CommandLine{{217, 531, 708, 544}}}, .accept = {{1, Typed{"150,90", true}}}},
        {.frame = 3, .setup = {CommandLine{{104, 531, 708, 544}}}, .accept = {{1, Typed{"260,160", true}}}},
        {.frame = 4, .setup = {CommandLine{{385, 531, 708, 544}}}, .accept = {{1, Typed{"350,400", true}}}},
        {.frame = 5, .setup = {CommandLine{{385, 531, 708, 544}}}, .accept = {{1, Typed{"c"}}}},
        {.frame = 6, .setup = {CommandLine{{89, 531, 708, 544}}}, .accept = {{1, Typed{"80", true}}}},
    }};

}  // namespace questions
