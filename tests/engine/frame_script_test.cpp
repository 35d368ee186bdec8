// The frame script's value grammar.

#include <gtest/gtest.h>

#include "engine/frame_script.h"

using engine::ParseFigures;
using engine::ParseHintLine;
using engine::ParseHintPlacement;

namespace {

// The value as written in the script, then the four numbers expected from it. A number that was
// not read is expected as 0.
struct PlacementCase {
    const char* value;
    int x, y, w, h;
};
class HintPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(HintPlacement, NumbersAreTakenInOrderUntilOneDoesNotParse) {
    const auto& c = GetParam();
    auto p = ParseHintPlacement(c.value);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.width, c.w);
    EXPECT_EQ(p.height, c.h);
}

// Parsing stops at the first bad number and does not skip it: "7,x,3,4" keeps 7 and leaves the
// rest 0, although 3 and 4 would parse. A minus sign and a space after a comma are accepted.
INSTANTIATE_TEST_SUITE_P(Values, HintPlacement,
                         testing::Values(PlacementCase{"500,40,260,90", 500, 40, 260, 90},
                                         PlacementCase{"10,20", 10, 20, 0, 0},
                                         PlacementCase{"", 0, 0, 0, 0},
                                         PlacementCase{"7,x,3,4", 7, 0, 0, 0},
                                         PlacementCase{"-5, 6,1", -5, 6, 1, 0}));

TEST(HintLine, ColourAndTextKeepEveryLaterCommaAndParenthesis) {
    auto line = ParseHintLine("(255,0,0),单击(A),再单击<b>(B)</b>,完成");
    EXPECT_EQ(line.color, RGB(255, 0, 0));
    EXPECT_EQ(line.text, "单击(A),再单击<b>(B)</b>,完成");
    // 256 keeps 0 and 513 keeps 1 once cut to 8 bits, so large values wrap and are not clamped to
    // 255.
    EXPECT_EQ(ParseHintLine("(256,1,513),x").color, RGB(0, 1, 1));  // low 8 bits of each
    auto plain = ParseHintLine("没有颜色的提示");
    EXPECT_EQ(plain.color, 0u);
    EXPECT_EQ(plain.text, "没有颜色的提示");
    EXPECT_EQ(ParseHintLine("(1,2,3)").text, "(1,2,3)");  // no comma after the colour
}

TEST(Figures, RectanglesPolylinesAndBadFigures) {
    // The count after the colour picks the shape: 4 gives a rectangle (kind 0), 6 gives a polyline
    // of three points (kind 1). The letters before each bracket are ignored.
    auto figs = ParseFigures("x<(255,0,0),4,10,20,110,60>y<(0,0,255),6,0,0,50,50,100,0>");
    ASSERT_EQ(figs.size(), 2u);
    EXPECT_EQ(figs[0].kind, 0);
    EXPECT_EQ(figs[0].rect, CRect(10, 20, 110, 60));
    EXPECT_EQ(figs[1].kind, 1);
    EXPECT_EQ(figs[1].color, RGB(0, 0, 255));
    EXPECT_EQ(figs[1].points, (std::vector<CPoint>{{0, 0}, {50, 50}, {100, 0}}));
    // Five numbers make the pairs (1,2) and (3,4), and the last one is dropped for want of a
    // partner.
    auto odd = ParseFigures("<(1,1,1),5,1,2,3,4,5>");
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].points.size(), 2u);
    EXPECT_TRUE(ParseFigures("<(1,1,1),4,1,2,3>").empty());       // fewer numbers than its count
    EXPECT_TRUE(ParseFigures("<(1,1,1),-2>").empty());            // negative count
    EXPECT_TRUE(ParseFigures("<(1,1,1),4,1,2,3,4").empty());      // no closing bracket
    // A count of 0 still yields a figure, unlike the bad ones above, so indexing [0] is valid
    // here.
    EXPECT_EQ(ParseFigures("<(1,1,1),0>")[0].points.size(), 0u);  // draws nothing
}

}  // namespace
