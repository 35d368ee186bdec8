// The raster operations: how the mix modes combine a pen with the picture,
// which modes a DC takes, and the operations that paint the brush.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "canvas.h"
#include "platform/gdi.h"

using namespace testing_support;

namespace {

constexpr COLORREF kDest = RGB(0x0F, 0xF0, 0x33);
constexpr COLORREF kInk = RGB(0x55, 0x0F, 0xF0);
constexpr COLORREF kInkXorDest = RGB(0x5A, 0xFF, 0xC3);
// A mode number no line-drawing mode of the layer's has.
constexpr int kUnknownMode = 9;

struct MixCase {
    const char* name;
    int first;         // set first
    int second;        // then this one
    int secondAnswer;  // what SetROP2 answers for the second
    COLORREF expected;
};

void PrintTo(const MixCase& c, std::ostream* os) {
    *os << c.name;
}

class MixMode : public ::testing::TestWithParam<MixCase> {};

TEST_P(MixMode, CombinesThePenWithThePicture) {
    Canvas c(4, 1, kDest);
    CPen pen(PS_SOLID, 1, kInk);
    c.dc.SelectObject(&pen);
    c.dc.SetROP2(GetParam().first);
    EXPECT_EQ(c.dc.SetROP2(GetParam().second), GetParam().secondAnswer);
    c.dc.MoveTo(0, 0);
    c.dc.LineTo(3, 0);
    EXPECT_EQ(c.At(1, 0), GetParam().expected);
    EXPECT_EQ(c.At(3, 0), kDest);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MixMode,
    ::testing::Values(
        MixCase{"NotXorPen", R2_COPYPEN, R2_NOTXORPEN, R2_COPYPEN, RGB(0xA5, 0x00, 0x3C)},
        MixCase{"CopyPenAgainAfterXor", R2_XORPEN, R2_COPYPEN, R2_XORPEN, kInk},
        MixCase{"UnknownModeRefusedKeepsXor", R2_XORPEN, kUnknownMode, 0, kInkXorDest},
        MixCase{"UnknownModeRefusedKeepsNot", R2_NOT, kUnknownMode, 0, RGB(0xF0, 0x0F, 0xCC)}),
    [](const auto& info) { return std::string(info.param.name); });

struct PatternCase {
    const char* name;
    DWORD rop;
    bool hollow;  // the hollow stock brush instead of one of kInk
    COLORREF expected;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.name;
}

class PatternTransfer : public ::testing::TestWithParam<PatternCase> {};

// The operations that take no source paint the selected brush into the
// destination rectangle only; there is no source DC to read.
TEST_P(PatternTransfer, PaintsTheSelectedBrush) {
    Canvas c(5, 5, kDest);
    CBrush brush(kInk);
    if (GetParam().hollow) {
        c.dc.SelectStockObject(HOLLOW_BRUSH);
    } else {
        c.dc.SelectObject(&brush);
    }
    EXPECT_TRUE(c.dc.BitBlt(1, 1, 2, 2, nullptr, 0, 0, GetParam().rop));
    EXPECT_EQ(c.At(1, 1), GetParam().expected);
    EXPECT_EQ(c.At(2, 2), GetParam().expected);
    EXPECT_EQ(c.At(3, 3), kDest);
    EXPECT_EQ(c.At(0, 0), kDest);
}

INSTANTIATE_TEST_SUITE_P(Rops, PatternTransfer,
                         ::testing::Values(PatternCase{"PatCopy", PATCOPY, false, kInk},
                                           PatternCase{"PatInvert", PATINVERT, false, kInkXorDest},
                                           PatternCase{"HollowBrushPaintsNothing", PATCOPY, true,
                                                       kDest}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
