// Pens: the dash patterns of styled one-pixel pens, their gaps in the
// background colour or left alone, and wider pens drawing solid.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "canvas.h"
#include "platform/gdi.h"

using namespace testing_support;

namespace {

// A pixel as a letter: R for the pen, g for the background colour, '.' for
// the untouched white.
char Letter(COLORREF p) {
    return p == kRed ? 'R' : p == kGreen ? 'g' : p == kWhite ? '.' : '?';
}

std::string Row(const Canvas& c, int y, int from, int count) {
    std::string s;
    for (int x = from; x < from + count; ++x) s += Letter(c.At(x, y));
    return s;
}

std::string Column(const Canvas& c, int x, int from, int count) {
    std::string s;
    for (int y = from; y < from + count; ++y) s += Letter(c.At(x, y));
    return s;
}

struct PenCase {
    const char* name;
    int style;
    int width;
    int bkMode;
    const char* row;  // pixels 0..25 of the row of a line from (0,1) to (24,1)
};

void PrintTo(const PenCase& c, std::ostream* os) {
    *os << c.name;
}

class StyledPen : public ::testing::TestWithParam<PenCase> {};

// One whole period of each pattern fits the 24 pixels the line covers; the
// end point and what lies beyond it stay white.
TEST_P(StyledPen, DrawsItsPatternWithTheGapsInTheBackgroundColour) {
    Canvas c(26, 4, kWhite);
    CPen pen(GetParam().style, GetParam().width, kRed);
    c.dc.SelectObject(&pen);
    c.dc.SetBkColor(kGreen);
    c.dc.SetBkMode(GetParam().bkMode);
    c.dc.MoveTo(0, 1);
    c.dc.LineTo(24, 1);
    EXPECT_EQ(Row(c, 1, 0, 26), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, StyledPen,
    ::testing::Values(PenCase{"Dash", PS_DASH, 1, OPAQUE, "RRRRRRRRRRRRRRRRRRgggggg.."},
                      PenCase{"Dot", PS_DOT, 1, OPAQUE, "RRRgggRRRgggRRRgggRRRggg.."},
                      PenCase{"DashDot", PS_DASHDOT, 1, OPAQUE, "RRRRRRRRRggggggRRRgggggg.."},
                      PenCase{"DashDotDot", PS_DASHDOTDOT, 1, OPAQUE, "RRRRRRRRRgggRRRgggRRRggg.."},
                      PenCase{"TransparentGapsLeaveThePicture", PS_DOT, 1, TRANSPARENT,
                              "RRR...RRR...RRR...RRR....."},
                      PenCase{"WiderThanOnePixelDrawsSolid", PS_DOT, 2, OPAQUE,
                              "RRRRRRRRRRRRRRRRRRRRRRRRR."}),
    [](const auto& info) { return std::string(info.param.name); });

// Along a polyline the pattern runs on round the corner instead of starting
// again at each point.
TEST(StyledPens, ThePatternRunsOnAcrossTheCornersOfAPolyline) {
    Canvas c(14, 12, kWhite);
    CPen pen(PS_DOT, 1, kRed);
    c.dc.SelectObject(&pen);
    c.dc.SetBkColor(kGreen);
    const CPoint pts[] = {{1, 1}, {10, 1}, {10, 8}};
    ASSERT_TRUE(c.dc.Polyline(pts, 3));
    EXPECT_EQ(Row(c, 1, 1, 10), "RRRgggRRRg");
    EXPECT_EQ(Column(c, 10, 2, 7), "ggRRRg.");
}

struct OutlineCase {
    const char* name;
    int width;
    const char* rows[3];  // pixels 2..19 of rows 1 to 3
};

void PrintTo(const OutlineCase& c, std::ostream* os) {
    *os << c.name;
}

class StyledOutline : public ::testing::TestWithParam<OutlineCase> {};

// A dotted rectangle with the hollow brush on (1,1,20,10): a one-pixel pen
// dots the outermost pixels; a wider one draws a solid frame inside.
TEST_P(StyledOutline, FollowsTheRectanglesEdge) {
    Canvas c(22, 12, kWhite);
    CPen pen(PS_DOT, GetParam().width, kRed);
    c.dc.SelectObject(&pen);
    c.dc.SelectStockObject(HOLLOW_BRUSH);
    c.dc.SetBkColor(kGreen);
    c.dc.Rectangle(1, 1, 20, 10);
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(Row(c, y, 2, 18), GetParam().rows[y - 1]) << "row " << y;
    EXPECT_EQ(Column(c, 20, 0, 12), "............");
}

INSTANTIATE_TEST_SUITE_P(Widths, StyledOutline,
                         ::testing::Values(OutlineCase{"OnePixelDotted",
                                                       1,
                                                       {"RRRgggRRRgggRRRggg", ".................R",
                                                        ".................R"}},
                                           OutlineCase{"TwoPixelsSolid",
                                                       2,
                                                       {"RRRRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRRRR",
                                                        "R...............RR"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
