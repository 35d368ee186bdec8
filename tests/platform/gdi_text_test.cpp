// Text: DrawText's keyboard mnemonics, line breaks, alignment, clipping and
// ellipsis.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "canvas.h"
#include "platform/gdi.h"

using namespace testing_support;

namespace {

constexpr char kWord[] = "模型空间";

// The font the question pages draw their labels in.
class WithFont {
protected:
    WithFont() {
        font.CreateFont(16, 0, 0, 0, FW_LIGHT, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "宋体");
    }
    CFont font;
};

struct MeasureCase {
    const char* name;
    const char* text;
    UINT format;
    const char* widest;  // the widest line as it shows
    int lines;
};

void PrintTo(const MeasureCase& c, std::ostream* os) {
    *os << c.name;
}

class TextMeasure : public WithFont, public ::testing::TestWithParam<MeasureCase> {};

// DT_CALCRECT gives the rectangle of the text as it would show: the widest
// line across, one line height per line down.
TEST_P(TextMeasure, GivesTheRectangleOfTheTextAsItShows) {
    CDC dc;
    dc.SelectObject(&font);
    const CSize shown = dc.GetTextExtent(GetParam().widest);
    CRect r(3, 4, 3, 4);
    const int height = dc.DrawText(GetParam().text, r, GetParam().format | DT_CALCRECT);
    EXPECT_EQ(height, GetParam().lines * shown.cy);
    EXPECT_EQ(r, CRect(3, 4, 3 + shown.cx, 4 + GetParam().lines * shown.cy));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextMeasure,
    ::testing::Values(
        MeasureCase{"MnemonicMarkHidden", "&File", DT_SINGLELINE, "File", 1},
        MeasureCase{"MnemonicInsideAWord", "Save &As", DT_SINGLELINE, "Save As", 1},
        MeasureCase{"DoubledMarkThenMnemonic", "&&&x", DT_SINGLELINE, "&x", 1},
        MeasureCase{"MarkAtTheEndHidden", "ab&", DT_SINGLELINE, "ab", 1},
        MeasureCase{"NoPrefixShowsTheMark", "&File", DT_SINGLELINE | DT_NOPREFIX, "&File", 1},
        MeasureCase{"SingleLineDropsBreaks", "模型\r\n空间", DT_SINGLELINE, "模型空间", 1},
        MeasureCase{"LoneCarriageReturnBreaks", "模型空间\r模型", 0, "模型空间", 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    UINT format;
    bool right;   // the text ends at the box's right edge, else starts at its left
    bool bottom;  // the text sits on the box's bottom edge, else at its top
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class TextPlacement : public WithFont, public ::testing::TestWithParam<PlaceCase> {};

// One line in a box wider and taller than the text: all its ink lies in the
// cell the format flags put it in, and the height returned reaches the
// text's bottom from the box's top.
TEST_P(TextPlacement, PutsTheLineWhereTheFlagsSay) {
    Canvas c(160, 60, kWhite);
    c.dc.SelectObject(&font);
    c.dc.SetBkMode(TRANSPARENT);
    const CSize text = c.dc.GetTextExtent(kWord);
    CRect box(10, 5, 10 + text.cx + 50, 55);
    const int height = c.dc.DrawText(kWord, box, DT_SINGLELINE | GetParam().format);
    const int left = GetParam().right ? box.right - text.cx : box.left;
    const int top = GetParam().bottom ? box.bottom - text.cy : box.top;
    const CRect cell(left, top, left + text.cx, top + text.cy);
    EXPECT_EQ(height, top - box.top + text.cy);
    EXPECT_GT(InkCount(c, cell, kWhite), 0);
    EXPECT_EQ(InkCount(c, CRect(0, 0, 160, 60), kWhite), InkCount(c, cell, kWhite));
}

INSTANTIATE_TEST_SUITE_P(Flags, TextPlacement,
                         ::testing::Values(PlaceCase{"LeftTop", DT_LEFT | DT_TOP, false, false},
                                           PlaceCase{"Right", DT_RIGHT, true, false},
                                           PlaceCase{"Bottom", DT_BOTTOM, false, true},
                                           PlaceCase{"RightBottom", DT_RIGHT | DT_BOTTOM, true,
                                                     true}),
                         [](const auto& info) { return std::string(info.param.name); });

class TextBounds : public WithFont, public ::testing::Test {};

TEST_F(TextBounds, NoClipLetsTheTextRunPastItsRectangle) {
    Canvas c(160, 30, kWhite);
    c.dc.SelectObject(&font);
    c.dc.SetBkMode(TRANSPARENT);
    const CSize text = c.dc.GetTextExtent(kWord);
    CRect tight(0, 0, text.cx / 2, 30);
    c.dc.DrawText(kWord, tight, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(InkCount(c, CRect(text.cx / 2, 0, text.cx, 30), kWhite), 0);
}

// A line too long for its box ends in an ellipsis within the box, drawn or
// measured; a line that fits is left whole.
TEST_F(TextBounds, EndEllipsisShortensOnlyALineThatDoesNotFit) {
    CDC dc;
    dc.SelectObject(&font);
    const CSize text = dc.GetTextExtent(kWord);
    CRect fits(0, 0, text.cx, 0);
    dc.DrawText(kWord, fits, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    EXPECT_EQ(fits.Width(), text.cx);
    CRect narrow(0, 0, text.cx * 3 / 4, 0);
    dc.DrawText(kWord, narrow, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    EXPECT_GT(narrow.Width(), 0);
    EXPECT_LE(narrow.Width(), text.cx * 3 / 4);

    Canvas c(160, 30, kWhite);
    c.dc.SelectObject(&font);
    c.dc.SetBkMode(TRANSPARENT);
    CRect box(0, 0, text.cx * 3 / 4, 30);
    c.dc.DrawText(kWord, box, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_GT(InkCount(c, box, kWhite), 0);
    EXPECT_EQ(InkCount(c, CRect(box.right, 0, 160, 30), kWhite), 0);
}

}  // namespace
