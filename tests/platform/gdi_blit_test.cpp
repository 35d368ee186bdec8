// Block transfers at the edges of their source: pixels outside the source
// picture, and stretched transfers of operations that need no source.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "canvas.h"
#include "platform/gdi.h"

using namespace testing_support;

namespace {

constexpr COLORREF kDest = RGB(0x0F, 0xF0, 0x33);

struct OutsideCase {
    const char* name;
    CRect dst;    // the destination rectangle asked for
    CPoint from;  // where it is read in the 3 x 3 source
    CRect red;    // what of the destination the source's pixels cover
};

void PrintTo(const OutsideCase& c, std::ostream* os) {
    *os << c.name;
}

class SourceOutside : public ::testing::TestWithParam<OutsideCase> {};

// Only the part of the transfer the source picture has is copied, to where
// it falls in the destination; the rest keeps what it showed.
TEST_P(SourceOutside, LeavesTheDestinationAloneWhereTheSourceHasNoPixels) {
    Canvas src(3, 3, kRed);
    Canvas dst(6, 6, kDest);
    const CRect& r = GetParam().dst;
    EXPECT_TRUE(dst.dc.BitBlt(r.left, r.top, r.Width(), r.Height(), &src.dc, GetParam().from.x,
                              GetParam().from.y, SRCCOPY));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool covered = GetParam().red.PtInRect(CPoint(x, y)) != FALSE;
            EXPECT_EQ(dst.At(x, y), covered ? kRed : kDest) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, SourceOutside,
                         ::testing::Values(OutsideCase{"RightAndBelow", CRect(0, 0, 4, 4),
                                                       CPoint(1, 1), CRect(0, 0, 2, 2)},
                                           OutsideCase{"LeftAndAbove", CRect(2, 2, 5, 5),
                                                       CPoint(-1, -1), CRect(3, 3, 5, 5)},
                                           OutsideCase{"Wholly", CRect(0, 0, 2, 2), CPoint(5, 5),
                                                       CRect()}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stretched transfer of an operation without a source is the plain one
// over the destination rectangle.
TEST(StretchedTransfers, AnOperationWithoutASourceFillsTheDestinationRectangle) {
    Canvas c(6, 6, kDest);
    EXPECT_TRUE(c.dc.StretchBlt(1, 1, 4, 4, nullptr, 0, 0, 2, 2, WHITENESS));
    EXPECT_EQ(c.At(1, 1), kWhite);
    EXPECT_EQ(c.At(4, 4), kWhite);
    EXPECT_EQ(c.At(5, 5), kDest);
    EXPECT_EQ(c.At(0, 0), kDest);
}

}  // namespace
