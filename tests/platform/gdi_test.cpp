// Drawing services: picture codecs, the framework's pixel rules for shapes and
// lines, raster operations, transparent and masked drawing, text and fonts.

#include "platform/gdi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "canvas.h"
#include "platform/files.h"

using namespace testing_support;

namespace {

// The background for the keyed and masked drawing tests. It differs from the key and the picture
// colours, so a pixel that was left alone can be told from one that was painted.
constexpr COLORREF kGrey = RGB(128, 128, 128);
// The colour the picture buttons treat as "no pixel here".
constexpr COLORREF kKey = RGB(255, 238, 255);

// A bitmap filled row by row from colours.
HBITMAP MakePicture(const std::vector<std::vector<COLORREF>>& rows) {
    // The first row sets the width, so there must be at least one row, and no row may be longer
    // than the first. Pixels a shorter row does not reach stay black. The caller gets the handle
    // and must pass it to DeleteBitmap.
    HBITMAP bmp =
        CreateBitmap32(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), kBlack);
    CDC dc;
    dc.CreateCompatibleDC();
    dc.SelectObject(bmp);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) dc.SetPixel(int(x), int(y), rows[y][x]);
    }
    // The local DC ends here and lets go of the bitmap. Callers rely on that, because a bitmap
    // still selected in one DC cannot be selected in another.
    return bmp;
}

// A COLORREF keeps red in the lowest byte, then green, then blue, so the shifts 0, 8 and 16 pick
// the three channels in that order.
int Channel(COLORREF c, int shift) {
    return int((c >> shift) & 0xFF);
}
// Each channel has to be within the tolerance on its own, and a difference equal to the tolerance
// still passes. With 0 the colours must match exactly. The top byte is not compared.
bool Near(COLORREF a, COLORREF b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Picture codecs
// ---------------------------------------------------------------------------

// 16 x 8: left half red, right half blue; large blocks survive JPEG.
HBITMAP TwoBlocks() {
    HBITMAP bmp = CreateBitmap32(16, 8, kRed);
    CDC dc;
    dc.CreateCompatibleDC();
    dc.SelectObject(bmp);
    // Right and bottom edges are exclusive, so this paints columns 8 to 15 of all eight rows. The
    // seam at x = 8 falls on the 8-pixel block grid of JPEG.
    dc.FillSolidRect(CRect(8, 0, 16, 8), kBlue);
    return bmp;
}

struct CodecCase {
    const char* name;
    // A plain function pointer is enough: the PNG and BMP encoders fit directly, and the JPEG
    // lambda captures nothing, so it converts while supplying the quality argument.
    std::string (*encode)(HBITMAP);
    int tolerance;
};

void PrintTo(const CodecCase& c, std::ostream* os) {
    *os << c.name;
}

class PictureCodec : public ::testing::TestWithParam<CodecCase> {};

TEST_P(PictureCodec, DecodesWhatWasEncoded) {
    HBITMAP original = TwoBlocks();
    const std::string bytes = GetParam().encode(original);
    // The source bitmap is gone before decoding starts, so the checks below depend on the encoded
    // bytes alone.
    DeleteBitmap(original);
    ASSERT_FALSE(bytes.empty());

    HBITMAP decoded = DecodePicture(bytes.data(), bytes.size());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(GetBitmapSize(decoded), CSize(16, 8));
    const int tol = GetParam().tolerance;
    // Columns 2 and 13 are well away from the seam at column 8, where a lossy format may blend red
    // and blue.
    EXPECT_TRUE(Near(GetBitmapPixel(decoded, 2, 4), kRed, tol));
    EXPECT_TRUE(Near(GetBitmapPixel(decoded, 13, 4), kBlue, tol));
    DeleteBitmap(decoded);
}

// PNG and BMP are lossless and must return the exact colours. JPEG at quality 90 may be off by up
// to 24 in each channel.
INSTANTIATE_TEST_SUITE_P(
    Formats, PictureCodec,
    ::testing::Values(CodecCase{"png", &EncodePng, 0}, CodecCase{"bmp", &EncodeBmp, 0},
                      CodecCase{"jpeg", [](HBITMAP b) { return EncodeJpeg(b, 90); }, 24}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureDecode, ReadsGif) {
    // 2 x 1, global palette {red, blue}, pixels 0 then 1 (LZW, 2-bit codes).
    // clang-format off
    const unsigned char gif[] = {
        'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0,  // header, screen 2 x 1
        0xFF, 0, 0,   0, 0, 0xFF,                              // palette: red, blue
        ',', 0, 0, 0, 0, 2, 0, 1, 0, 0,                        // image 2 x 1 at (0,0)
        2, 2, 0x44, 0x0A, 0,                                   // clear, 0, 1, end
        ';'};
    // clang-format on
    HBITMAP bmp = DecodePicture(gif, sizeof gif);
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(GetBitmapSize(bmp), CSize(2, 1));
    // Red first and blue second also checks the channel order: a decoder that swapped red and blue
    // would fail both pixels.
    EXPECT_EQ(GetBitmapPixel(bmp, 0, 0), kRed);
    EXPECT_EQ(GetBitmapPixel(bmp, 1, 0), kBlue);
    DeleteBitmap(bmp);
}

// Some entries have no known signature, while others start with a genuine one and then break off
// or turn to nonsense. The decoder therefore has to fail cleanly after recognising a format too,
// and answer null each time.
TEST(PictureDecode, RejectsDataThatIsNoPicture) {
    const std::vector<std::string> garbage = {
        std::string("hello, world"),
        std::string("\x89PNG\r\n\x1a\n"
                    "broken",
                    14),
        std::string("\xFF\xD8\xFF\xE0 not really", 15),
        std::string("BM\x01\x02", 4),
        std::string("GIF89a", 6),
        std::string(64, '\0'),
    };
    for (const std::string& bytes : garbage) {
        EXPECT_EQ(DecodePicture(bytes.data(), bytes.size()), nullptr) << bytes.size() << " bytes";
    }
    // A missing buffer and an empty one are separate cases: the null pointer comes with a nonzero
    // length, the valid pointer with length zero.
    EXPECT_EQ(DecodePicture(nullptr, 10), nullptr);
    EXPECT_EQ(DecodePicture("x", 0), nullptr);
}

TEST(PictureFile, SavesAndLoadsThroughWindowsStylePaths) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tessaly_gdi_test";
    // A directory that is already there is no error for this call, so one left by an interrupted
    // run does not stop the test.
    std::filesystem::create_directories(dir);
    // Both saving and loading get the path in this converted form, while the directory itself is
    // made and removed through the native path.
    const std::string winFile = plat::WinPath((dir / "pic.png").string());

    HBITMAP original = TwoBlocks();
    ASSERT_TRUE(SaveBitmapPng(original, winFile));
    DeleteBitmap(original);

    HBITMAP loaded = LoadPictureFile(winFile);
    ASSERT_NE(loaded, nullptr);
    // The first and the last pixel together show that the picture came back with its full size and
    // neither shifted nor mirrored.
    EXPECT_EQ(GetBitmapPixel(loaded, 0, 0), kRed);
    EXPECT_EQ(GetBitmapPixel(loaded, 15, 7), kBlue);
    DeleteBitmap(loaded);

    EXPECT_EQ(LoadPictureFile(plat::WinPath((dir / "missing.png").string())), nullptr);
    std::filesystem::remove_all(dir);
}

TEST(BitmapObjects, CopyIsIndependentAndQueriesToleratePoorInput) {
    HBITMAP original = CreateBitmap32(3, 2, kGreen);
    HBITMAP copy = CopyBitmap(original);
    {
        // The inner scope ends the selection before the bitmaps are read and deleted; deleting a
        // selected bitmap would only be put off until its DC let go.
        CDC dc;
        dc.CreateCompatibleDC();
        dc.SelectObject(copy);
        dc.SetPixel(1, 1, kRed);
    }
    EXPECT_EQ(GetBitmapPixel(copy, 1, 1), kRed);
    EXPECT_EQ(GetBitmapPixel(original, 1, 1), kGreen);
    // Valid columns of the 3 x 2 bitmap are 0 to 2, so x = 3 is the first one outside. Reads
    // beyond an edge answer CLR_INVALID instead of a colour.
    EXPECT_EQ(GetBitmapPixel(original, 3, 0), CLR_INVALID);
    EXPECT_EQ(GetBitmapPixel(original, 0, -1), CLR_INVALID);
    EXPECT_EQ(GetBitmapSize(nullptr), CSize(0, 0));
    // A zero dimension gives no bitmap at all, not an empty one, so callers have to check for
    // null.
    EXPECT_EQ(CreateBitmap32(0, 5, kRed), nullptr);
    EXPECT_EQ(DeleteBitmap(nullptr), FALSE);
    DeleteBitmap(copy);
    DeleteBitmap(original);
}

TEST(BitmapObjects, BitmapDeletedWhileSelectedStaysUsableUntilReleased) {
    CDC dc;
    dc.CreateCompatibleDC();
    HBITMAP bmp = CreateBitmap32(4, 4, kWhite);
    dc.SelectObject(bmp);
    // Deletion succeeds although the DC still holds the bitmap. The handle is given up at once,
    // but the pixels must last until the selection ends, as the drawing below shows.
    EXPECT_TRUE(DeleteBitmap(bmp));
    EXPECT_TRUE(dc.HasTarget());
    dc.SetPixel(1, 1, kRed);
    EXPECT_EQ(dc.GetPixel(1, 1), kRed);
    // Letting go frees it; the "previous" handle is not handed out any more.
    EXPECT_EQ(dc.SelectObject(HBITMAP(nullptr)), nullptr);
    EXPECT_FALSE(dc.HasTarget());
}

TEST(BitmapObjects, OneBitmapDrawsInOneDcAtATime) {
    HBITMAP bmp = CreateBitmap32(4, 4, kWhite);
    CDC first, second;
    first.CreateCompatibleDC();
    second.CreateCompatibleDC();
    EXPECT_EQ(first.SelectObject(bmp), nullptr);
    // Null is also the answer when nothing was selected before, so it does not prove the refusal
    // by itself. The missing target on the next line does.
    EXPECT_EQ(second.SelectObject(bmp), nullptr);
    EXPECT_FALSE(second.HasTarget());
    // Selecting null releases the bitmap and returns it, which frees it for the second DC.
    EXPECT_EQ(first.SelectObject(HBITMAP(nullptr)), bmp);
    second.SelectObject(bmp);
    EXPECT_TRUE(second.HasTarget());
    // The DC goes first, so that the bitmap is no longer selected when it is deleted.
    second.DeleteDC();
    DeleteBitmap(bmp);
}

TEST(BitmapObjects, CBitmapOwnsWhatItHolds) {
    CBitmap wrapper;
    ASSERT_TRUE(wrapper.CreateCompatibleBitmap(nullptr, 5, 3));
    EXPECT_EQ(wrapper.GetBitmapSize(), CSize(5, 3));
    // A newly made compatible bitmap starts out black; (4,2) is its last pixel.
    EXPECT_EQ(GetBitmapPixel(wrapper, 4, 2), kBlack);

    CDC dc;
    dc.CreateCompatibleDC();
    EXPECT_EQ(dc.SelectObject(&wrapper), nullptr);
    dc.FillSolidRect(CRect(0, 0, 5, 3), kBlue);
    // The cast picks the CBitmap overload, since a bare nullptr would fit several kinds of object.
    // What comes back is the wrapper object itself, not just its handle.
    EXPECT_EQ(dc.SelectObject(static_cast<CBitmap*>(nullptr)), &wrapper);
    EXPECT_EQ(GetBitmapPixel(wrapper, 0, 0), kBlue);

    // Detach hands ownership to the caller: the wrapper is empty afterwards and will not free the
    // bitmap, so the test has to.
    HBITMAP detached = wrapper.Detach();
    EXPECT_EQ(wrapper.GetSafeHandle(), nullptr);
    EXPECT_EQ(GetBitmapSize(detached), CSize(5, 3));
    DeleteBitmap(detached);
}

// ---------------------------------------------------------------------------
// Shapes and lines
// ---------------------------------------------------------------------------

struct PixelCase {
    const char* name;
    int x, y;
    COLORREF expected;
};
// Shared by the suites over single pixels. The names become part of the test names, so they must
// be unique within a suite and free of spaces and punctuation.
std::string PixelCaseName(const ::testing::TestParamInfo<PixelCase>& info) {
    return info.param.name;
}
void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.name << " (" << c.x << "," << c.y << ")";
}

// The highlight figure: a red 3-pixel outline with the hollow brush on
// (10,20,110,60) over white.
class FigureRectangle : public ::testing::TestWithParam<PixelCase> {};

// The right and bottom edges are exclusive, so the figure covers columns 10 to 109 and rows 20 to
// 59. Three pen pixels inward give red columns 10 to 12 and 107 to 109, and red rows 20 to 22 and
// 57 to 59. The cases probe both sides of those limits.
TEST_P(FigureRectangle, OutlineLiesInsideAndLeavesTheInside) {
    Canvas c(130, 80, kWhite);
    CPen pen(PS_SOLID, 3, kRed);
    CPen* oldPen = c.dc.SelectObject(&pen);
    c.dc.SelectStockObject(HOLLOW_BRUSH);
    c.dc.Rectangle(CRect(10, 20, 110, 60));
    c.dc.SelectObject(oldPen);
    EXPECT_EQ(c.At(GetParam().x, GetParam().y), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, FigureRectangle,
    ::testing::Values(
        PixelCase{"TopLeftCorner", 10, 20, kRed}, PixelCase{"TopBandInner", 60, 22, kRed},
        PixelCase{"BelowTopBand", 60, 23, kWhite}, PixelCase{"LeftBandInner", 12, 40, kRed},
        PixelCase{"RightOfLeftBand", 13, 40, kWhite}, PixelCase{"RightBandOuter", 109, 40, kRed},
        PixelCase{"RightBandInner", 107, 40, kRed}, PixelCase{"LeftOfRightBand", 106, 40, kWhite},
        PixelCase{"BottomRightCorner", 109, 59, kRed}, PixelCase{"BottomBandInner", 60, 57, kRed},
        PixelCase{"AboveBottomBand", 60, 56, kWhite}, PixelCase{"Centre", 60, 40, kWhite},
        PixelCase{"LeftOutside", 9, 40, kWhite}, PixelCase{"AboveOutside", 60, 19, kWhite},
        PixelCase{"RightEdgeExcluded", 110, 40, kWhite},
        PixelCase{"BottomEdgeExcluded", 60, 60, kWhite}),
    PixelCaseName);

TEST(Shapes, RectangleFillsWithTheSelectedBrushInsideThePen) {
    Canvas c(8, 8, kWhite);
    CBrush brush(kGreen);
    c.dc.SelectObject(&brush);  // default pen: black, 1 pixel
    // This covers columns 1 to 5 and rows 1 to 4. The pen takes the outermost ring, which leaves
    // columns 2 to 4 and rows 2 to 3 for the brush.
    c.dc.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(c.At(1, 1), kBlack);
    EXPECT_EQ(c.At(5, 4), kBlack);
    EXPECT_EQ(c.At(2, 2), kGreen);
    EXPECT_EQ(c.At(4, 3), kGreen);
    EXPECT_EQ(c.At(6, 2), kWhite);
    EXPECT_EQ(c.At(2, 5), kWhite);
}

// A 1-pixel polyline (2,2) -> (10,2) -> (10,8): the corner is drawn, the
// last point is not.
class ThinPolyline : public ::testing::TestWithParam<PixelCase> {};

TEST_P(ThinPolyline, FollowsThePointsAndLeavesOutTheLast) {
    Canvas c(14, 12, kWhite);
    CPen pen(PS_SOLID, 1, kBlue);
    c.dc.SelectObject(&pen);
    const CPoint pts[] = {{2, 2}, {10, 2}, {10, 8}};
    // Each segment behaves as if it includes its start and excludes its end. The corner (10,2) is
    // thus drawn as the start of the second segment, while nothing starts at (10,8).
    EXPECT_TRUE(c.dc.Polyline(pts, 3));
    EXPECT_EQ(c.At(GetParam().x, GetParam().y), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, ThinPolyline,
    ::testing::Values(PixelCase{"Start", 2, 2, kBlue}, PixelCase{"Along", 6, 2, kBlue},
                      PixelCase{"Corner", 10, 2, kBlue}, PixelCase{"DownTheSide", 10, 7, kBlue},
                      PixelCase{"LastPointLeftOut", 10, 8, kWhite},
                      PixelCase{"BeforeStart", 1, 2, kWhite}, PixelCase{"BesideLine", 6, 3, kWhite},
                      PixelCase{"InsideTheBend", 6, 5, kWhite}),
    PixelCaseName);

TEST(Shapes, WidePolylineCoversThePenWidthAroundThePath) {
    Canvas c(20, 16, kWhite);
    CPen pen(PS_SOLID, 3, kRed);
    c.dc.SelectObject(&pen);
    const CPoint pts[] = {{3, 3}, {15, 3}, {15, 12}};
    c.dc.Polyline(pts, 3);
    // Three pixels centred on the path cover rows 2 to 4 along y = 3 and columns 14 to 16 along x
    // = 15. Spelling out the first pair's type lets the bare braces after it convert.
    for (auto [x, y] : {std::pair{8, 2}, {8, 3}, {8, 4}, {14, 8}, {15, 8}, {16, 8}}) {
        EXPECT_EQ(c.At(x, y), kRed) << x << "," << y;
    }
    // These points keep one pixel's distance from the band, so the test does not fix what happens
    // directly beside it.
    for (auto [x, y] : {std::pair{8, 0}, {8, 6}, {12, 8}, {18, 8}, {8, 10}}) {
        EXPECT_EQ(c.At(x, y), kWhite) << x << "," << y;
    }
}

TEST(Shapes, LineToLeavesOutItsEndAndMovesThePosition) {
    Canvas c(10, 4, kWhite);
    c.dc.MoveTo(1, 1);
    c.dc.LineTo(6, 1);
    // The position moves to the end point although that pixel is not drawn. A following LineTo
    // would start there and draw it, so joined lines have no gap and paint no joint twice.
    EXPECT_EQ(c.dc.GetCurrentPosition(), CPoint(6, 1));
    EXPECT_EQ(c.At(1, 1), kBlack);
    EXPECT_EQ(c.At(5, 1), kBlack);
    EXPECT_EQ(c.At(6, 1), kWhite);
    EXPECT_EQ(c.At(0, 1), kWhite);
}

TEST(Shapes, NullPenDrawsNoOutline) {
    Canvas c(8, 8, kWhite);
    c.dc.SelectStockObject(NULL_PEN);
    c.dc.SelectStockObject(HOLLOW_BRUSH);
    c.dc.Rectangle(1, 1, 7, 7);
    c.dc.MoveTo(0, 0);
    c.dc.LineTo(7, 0);
    EXPECT_EQ(InkCount(c, CRect(0, 0, 8, 8), kWhite), 0);
}

TEST(Shapes, Draw3dRectGivesTheFarCornersTheBottomRightColour) {
    Canvas c(6, 5, kWhite);
    c.dc.Draw3dRect(CRect(0, 0, 4, 3), kRed, kBlue);
    // The rectangle covers columns 0 to 3 and rows 0 to 2. Column 4 is included to show that
    // nothing is drawn past the exclusive right edge.
    const COLORREF expected[3][5] = {
        {kRed, kRed, kRed, kBlue, kWhite},
        {kRed, kWhite, kWhite, kBlue, kWhite},
        {kBlue, kBlue, kBlue, kBlue, kWhite},
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(c.At(x, y), expected[y][x]) << x << "," << y;
    // Solid fills leave their colour as the DC's background colour.
    EXPECT_EQ(c.dc.GetBkColor(), kBlue);
}

TEST(Shapes, FrameRectAndFocusRect) {
    Canvas c(6, 6, kWhite);
    CBrush green(kGreen);
    // The frame is one pixel wide and painted with the brush: (3,3) is its last corner, (1,1) lies
    // inside and (4,3) beyond the right edge.
    c.dc.FrameRect(CRect(0, 0, 4, 4), &green);
    EXPECT_EQ(c.At(0, 0), kGreen);
    EXPECT_EQ(c.At(3, 3), kGreen);
    EXPECT_EQ(c.At(1, 1), kWhite);
    EXPECT_EQ(c.At(4, 3), kWhite);

    Canvas f(6, 6, kWhite);
    f.dc.DrawFocusRect(CRect(0, 0, 6, 6));
    EXPECT_EQ(f.At(0, 0), kBlack);  // inverted
    EXPECT_EQ(f.At(1, 0), kWhite);  // every other pixel
    EXPECT_EQ(f.At(2, 0), kBlack);
    EXPECT_EQ(f.At(2, 2), kWhite);  // frame only
    f.dc.DrawFocusRect(CRect(0, 0, 6, 6));
    EXPECT_EQ(InkCount(f, CRect(0, 0, 6, 6), kWhite), 0);  // twice restores
}

// ---------------------------------------------------------------------------
// Raster operations
// ---------------------------------------------------------------------------

constexpr COLORREF kDest = RGB(0x0F, 0xF0, 0x33);
// The bits are chosen so that the operations give different results. In the red channel, 0x55 and
// 0x0F give 0x05 for AND, 0x5F for OR and 0x5A for XOR.
constexpr COLORREF kSrc = RGB(0x55, 0x0F, 0xF0);

struct RopCase {
    const char* name;
    DWORD rop;
    COLORREF expected;
};

void PrintTo(const RopCase& c, std::ostream* os) {
    *os << c.name;
}

class BlockTransfer : public ::testing::TestWithParam<RopCase> {};

// The 2 x 2 block lands on (1,1) to (2,2). Both of its corners are checked, and so is the nearest
// diagonal pixel outside each. Operations that ignore the source still get a source DC here.
TEST_P(BlockTransfer, CombinesSourceAndDestinationByRop) {
    Canvas src(3, 3, kSrc);
    Canvas dst(5, 5, kDest);
    EXPECT_TRUE(dst.dc.BitBlt(1, 1, 2, 2, &src.dc, 0, 0, GetParam().rop));
    EXPECT_EQ(dst.At(1, 1), GetParam().expected);
    EXPECT_EQ(dst.At(2, 2), GetParam().expected);
    EXPECT_EQ(dst.At(3, 3), kDest);
    EXPECT_EQ(dst.At(0, 0), kDest);
}

INSTANTIATE_TEST_SUITE_P(Rops, BlockTransfer,
                         ::testing::Values(RopCase{"SrcCopy", SRCCOPY, RGB(0x55, 0x0F, 0xF0)},
                                           RopCase{"SrcAnd", SRCAND, RGB(0x05, 0x00, 0x30)},
                                           RopCase{"SrcPaint", SRCPAINT, RGB(0x5F, 0xFF, 0xF3)},
                                           RopCase{"SrcInvert", SRCINVERT, RGB(0x5A, 0xFF, 0xC3)},
                                           RopCase{"NotSrcCopy", NOTSRCCOPY, RGB(0xAA, 0xF0, 0x0F)},
                                           RopCase{"DstInvert", DSTINVERT, RGB(0xF0, 0x0F, 0xCC)},
                                           RopCase{"Blackness", BLACKNESS, kBlack},
                                           RopCase{"Whiteness", WHITENESS, kWhite}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlockTransfers, ViewportOriginsApplyOnBothSides) {
    Canvas src(4, 4, kWhite);
    // Set before the origin moves, so logical and device coordinates still agree and the red pixel
    // is at device (3,3).
    src.dc.SetPixel(3, 3, kRed);
    src.dc.SetViewportOrg(2, 2);  // logical (1,1) is device (3,3)
    Canvas dst(6, 6, kWhite);
    dst.dc.SetViewportOrg(-1, 0);
    // The source is read at (1,1) + (2,2) = (3,3), and the destination is (4,4) + (-1,0) = (3,4).
    // Using one side's origin for both would miss the pixel.
    dst.dc.BitBlt(4, 4, 1, 1, &src.dc, 1, 1, SRCCOPY);
    EXPECT_EQ(dst.At(3, 4), kRed);
}

TEST(BlockTransfers, OverlappingCopyWithinOnePictureReadsTheOldPixels) {
    Canvas c(6, 1, kWhite);
    c.dc.SetPixel(0, 0, kRed);
    c.dc.SetPixel(1, 0, kBlue);
    // Columns 0 to 3 move to columns 1 to 4. Copying in place from left to right would overwrite
    // the blue pixel before it was read and smear red along the row.
    c.dc.BitBlt(1, 0, 4, 1, &c.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(c.At(1, 0), kRed);
    EXPECT_EQ(c.At(2, 0), kBlue);
    EXPECT_EQ(c.At(3, 0), kWhite);
}

TEST(BlockTransfers, StretchDoublesEachPixel) {
    Canvas src(2, 1, kRed);
    src.dc.SetPixel(1, 0, kBlue);
    Canvas dst(4, 2, kWhite);
    // Both axes are doubled, so destination column x shows source column x / 2, and both rows
    // repeat the single source row.
    dst.dc.StretchBlt(0, 0, 4, 2, &src.dc, 0, 0, 2, 1, SRCCOPY);
    const COLORREF row[] = {kRed, kRed, kBlue, kBlue};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.At(x, y), row[x]) << x << "," << y;
}

TEST(BlockTransfers, TransparentBltKeepsTheDestinationUnderTheKeyColour) {
    Canvas src(4, 1, kKey);
    src.dc.SetPixel(1, 0, kRed);
    src.dc.SetPixel(3, 0, kBlue);
    Canvas dst(5, 1, kGreen);
    // The block starts at destination column 1. Source columns 0 and 2 hold the key, so
    // destination columns 1 and 3 stay green; column 0 lies outside the transfer.
    dst.dc.TransparentBlt(1, 0, 4, 1, &src.dc, 0, 0, 4, 1, kKey);
    const COLORREF expected[] = {kGreen, kGreen, kRed, kGreen, kBlue};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(dst.At(x, 0), expected[x]) << x;

    HBITMAP picture = MakePicture({{kRed, kKey}, {kKey, kBlue}});
    Canvas canvas(2, 2, kGrey);
    canvas.dc.DrawBitmapTransparent(picture, 0, 0, kKey);
    EXPECT_EQ(canvas.At(0, 0), kRed);
    EXPECT_EQ(canvas.At(1, 0), kGrey);
    EXPECT_EQ(canvas.At(0, 1), kGrey);
    EXPECT_EQ(canvas.At(1, 1), kBlue);
    DeleteBitmap(picture);
}

// The picture buttons: AND the mask, then OR the picture whose key pixels
// were turned black, so key pixels show what lay below.
TEST(BlockTransfers, MaskThenPictureShowsTheBackgroundThroughKeyPixels) {
    HBITMAP picture = MakePicture({{kRed, kKey, kBlue}, {kKey, kGreen, kKey}});
    // The mask must be made while the key colour is still in the picture. Once those pixels are
    // turned black below, they can no longer be told from real black ones.
    HBITMAP mask = CreateMaskBitmap(picture, kKey);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(GetBitmapPixel(mask, 0, 0), kBlack);
    EXPECT_EQ(GetBitmapPixel(mask, 1, 0), kWhite);
    // The answer is the number of pixels changed: three of the six hold the key.
    EXPECT_EQ(ReplaceBitmapColor(picture, kKey, kBlack), 3);

    CDC pictureDc, maskDc;
    pictureDc.CreateCompatibleDC();
    maskDc.CreateCompatibleDC();
    pictureDc.SelectObject(picture);
    maskDc.SelectObject(mask);

    Canvas button(3, 2, kGrey);
    // White mask pixels keep the grey and black ones clear it, so the OR that follows adds the
    // picture to zero. For a key pixel, 128 AND 255 OR 0 stays 128. Without the mask, red over
    // grey would become (255,128,128); with the steps reversed, the mask would wipe out the
    // picture.
    button.dc.BitBlt(0, 0, 3, 2, &maskDc, 0, 0, SRCAND);
    button.dc.BitBlt(0, 0, 3, 2, &pictureDc, 0, 0, SRCPAINT);
    const COLORREF expected[2][3] = {{kRed, kGrey, kBlue}, {kGrey, kGreen, kGrey}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(button.At(x, y), expected[y][x]) << x << "," << y;

    // Both DCs release their bitmaps first, so the deletions below take effect at once.
    pictureDc.DeleteDC();
    maskDc.DeleteDC();
    DeleteBitmap(picture);
    DeleteBitmap(mask);
}

TEST(MixModes, XorOutlineDrawnTwiceRestoresThePicture) {
    Canvas c(12, 12, kDest);
    CPen pen(PS_SOLID, 3, kRed);
    c.dc.SelectObject(&pen);
    c.dc.SelectStockObject(HOLLOW_BRUSH);
    c.dc.SetROP2(R2_XORPEN);
    c.dc.Rectangle(1, 1, 11, 11);
    // Only red changes: 0xFF XOR 0x0F is 0xF0. This is a corner pixel, where the sides meet, so it
    // also shows that one call does not paint it twice and cancel itself.
    EXPECT_EQ(c.At(1, 1), RGB(0xF0, 0xF0, 0x33));
    EXPECT_EQ(c.At(5, 5), kDest);
    c.dc.Rectangle(1, 1, 11, 11);
    EXPECT_EQ(InkCount(c, CRect(0, 0, 12, 12), kDest), 0);
}

TEST(MixModes, NotInvertsUnderTheLine) {
    Canvas c(6, 2, kDest);
    c.dc.SetROP2(R2_NOT);
    c.dc.MoveTo(0, 0);
    c.dc.LineTo(3, 0);
    // Each channel is inverted whatever the pen's colour: 0x0F becomes 0xF0, 0xF0 becomes 0x0F and
    // 0x33 becomes 0xCC.
    EXPECT_EQ(c.At(0, 0), RGB(0xF0, 0x0F, 0xCC));
    EXPECT_EQ(c.At(3, 0), kDest);
    EXPECT_EQ(c.dc.SetROP2(R2_COPYPEN), R2_NOT);
}

// ---------------------------------------------------------------------------
// Coordinates, clipping, saved states, selection
// ---------------------------------------------------------------------------

TEST(DcState, ClipViewportAndSavedLevels) {
    Canvas c(10, 10, kWhite);
    const int level = c.dc.SaveDC();
    EXPECT_EQ(c.dc.SetViewportOrg(2, 3), CPoint(0, 0));
    // The clip is given in logical coordinates. With the origin at (2,3), it covers device columns
    // 2 to 5 and rows 3 to 4, which are the limits probed after the oversized fill.
    EXPECT_EQ(c.dc.IntersectClipRect(0, 0, 4, 2), SIMPLEREGION);
    CRect box;
    EXPECT_EQ(c.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 4, 2));
    c.dc.FillSolidRect(CRect(-5, -5, 20, 20), kRed);
    EXPECT_EQ(c.At(2, 3), kRed);
    EXPECT_EQ(c.At(5, 4), kRed);
    EXPECT_EQ(c.At(6, 4), kWhite);
    EXPECT_EQ(c.At(2, 5), kWhite);
    // Logical (6,1) is device (8,4): on the canvas, but not readable because of the clip.
    EXPECT_EQ(c.dc.GetPixel(6, 1), CLR_INVALID);  // outside the clip

    // Restoring brings back both the origin and the clip, and uses up the saved level. That is why
    // a further restore fails below.
    EXPECT_TRUE(c.dc.RestoreDC(level));
    EXPECT_EQ(c.dc.GetViewportOrg(), CPoint(0, 0));
    EXPECT_EQ(c.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 10, 10));
    c.dc.FillSolidRect(CRect(8, 8, 10, 10), kBlue);
    EXPECT_EQ(c.At(9, 9), kBlue);
    EXPECT_FALSE(c.dc.RestoreDC(-1));

    // A rectangle of no width leaves an empty clip, not an unlimited one. The green fill after it
    // changes nothing, and (9,9) keeps its earlier blue.
    EXPECT_EQ(c.dc.IntersectClipRect(3, 3, 3, 7), NULLREGION);
    c.dc.FillSolidRect(CRect(0, 0, 10, 10), kGreen);
    EXPECT_EQ(c.At(0, 0), kWhite);
    EXPECT_EQ(c.At(9, 9), kBlue);
}

TEST(DcState, SelectionReturnsWhatWasSelectedAndStockObjectsStay) {
    CDC dc;
    CPen pen(PS_DOT, 1, kRed);
    CPen* original = dc.SelectObject(&pen);
    // Default selections are the shared stock objects themselves, so they can be compared by
    // pointer and selected back later.
    EXPECT_EQ(original, GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.SelectObject(original), &pen);

    CBrush* whiteBrush = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(dc.SelectStockObject(HOLLOW_BRUSH), whiteBrush);
    EXPECT_TRUE(static_cast<CBrush*>(GetStockObject(NULL_BRUSH))->IsHollow());
    // Stock objects are shared, so deletion is refused and the handle stays valid.
    EXPECT_FALSE(whiteBrush->DeleteObject());
    EXPECT_NE(whiteBrush->GetSafeHandle(), nullptr);

    CPen unmade;
    // A pen that was never created has nothing to select, so the answer is null instead of the
    // earlier pen.
    EXPECT_EQ(dc.SelectObject(&unmade), nullptr);
    EXPECT_EQ(GetStockObject(12345), nullptr);
    // A DC without a target draws nothing and says so.
    EXPECT_FALSE(dc.Rectangle(0, 0, 4, 4));
    EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);
}

TEST(DcState, PenChangedAfterSelectionDoesNotChangeWhatIsDrawn) {
    Canvas c(6, 2, kWhite);
    auto pen = std::make_unique<CPen>(PS_SOLID, 1, kRed);
    c.dc.SelectObject(pen.get());
    // The pen is destroyed while still selected. The DC must therefore hold what it needs for
    // drawing itself and not go back to the CPen.
    pen.reset();
    c.dc.MoveTo(0, 0);
    c.dc.LineTo(4, 0);
    EXPECT_EQ(c.At(2, 0), kRed);
}

// ---------------------------------------------------------------------------
// Fonts and text
// ---------------------------------------------------------------------------

struct FaceCase {
    const char* face;
    const char* family;
};

// Quoted, so that no name ends its line of the test list with a backslash.
void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << '"' << c.face << '"';
}

class FaceNames : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceNames, MapToInstalledFamilies) {
    EXPECT_EQ(ResolveFontFamily(GetParam().face), GetParam().family);
}

// The Song faces go to the serif family and the rest to the sans one, with letter case ignored. No
// name generator is given, because many faces hold characters that test names cannot; the cases
// are numbered instead.
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceNames,
    ::testing::Values(
        FaceCase{"宋体", "Noto Serif CJK SC"}, FaceCase{"新宋体", "Noto Serif CJK SC"},
        FaceCase{"SimSun", "Noto Serif CJK SC"}, FaceCase{"simsun", "Noto Serif CJK SC"},
        FaceCase{"MS Song", "Noto Serif CJK SC"}, FaceCase{"黑体", "Noto Sans CJK SC"},
        FaceCase{"SimHei", "Noto Sans CJK SC"}, FaceCase{"微软雅黑", "Noto Sans CJK SC"},
        FaceCase{"Microsoft YaHei", "Noto Sans CJK SC"}, FaceCase{"楷体", "Noto Sans CJK SC"},
        FaceCase{"楷体_GB2312", "Noto Sans CJK SC"}, FaceCase{"仿宋_GB2312", "Noto Sans CJK SC"},
        FaceCase{"Microsoft Sans Serif", "Noto Sans CJK SC"},
        FaceCase{"MS Sans Serif", "Noto Sans CJK SC"}, FaceCase{"MS Shell Dlg", "Noto Sans CJK SC"},
        FaceCase{"Tahoma", "Noto Sans CJK SC"}, FaceCase{"ARIAL", "Noto Sans CJK SC"},
        FaceCase{"Verdana", "Noto Sans CJK SC"}, FaceCase{"隶书", "Noto Sans CJK SC"},
        FaceCase{"", "Noto Sans CJK SC"}));

TEST(Fonts, HeightsMapToPixelSizes) {
    EXPECT_EQ(FontPixelSize(-16), 16);  // character height
    EXPECT_EQ(FontPixelSize(0), 12);    // default
    // A positive height includes the leading of the whole cell, so the characters come out smaller
    // than the number asked for; a negative one is the character height itself. The result for 1
    // shows that small heights do not round down to nothing.
    EXPECT_EQ(FontPixelSize(12), 10);   // cell height
    EXPECT_EQ(FontPixelSize(20), 17);
    EXPECT_EQ(FontPixelSize(1), 1);

    CFont font;
    // Point sizes are in tenths, so 90 is 9 points. At 96 dots per inch that is 9 * 96 / 72 = 12
    // pixels, stored as -12 because it is a character height.
    ASSERT_TRUE(font.CreatePointFont(90, "宋体"));
    LOGFONT lf;
    ASSERT_TRUE(font.GetLogFont(&lf));
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(lf.lfFaceName, "宋体");
    EXPECT_TRUE(font.DeleteObject());
    EXPECT_FALSE(font.GetLogFont(&lf));
}

class TextDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // The positive 16 asks for a cell height. A failed ASSERT here keeps the test body from
        // running without a font.
        ASSERT_TRUE(font.CreateFont(16, 0, 0, 0, FW_LIGHT, 0, 0, 0, ANSI_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    FF_SWISS, "宋体"));
    }
    // A member of the fixture, so it outlives the DCs that the test bodies select it into.
    CFont font;
};

TEST_F(TextDrawing, CjkTextLeavesInkOnlyInsideItsCell) {
    Canvas c(120, 40, kWhite);
    c.dc.SelectObject(&font);
    c.dc.SetBkMode(TRANSPARENT);
    c.dc.SetTextColor(kBlack);
    const CSize extent = c.dc.GetTextExtent("宋体字");
    ASSERT_GT(extent.cx, 0);
    EXPECT_GT(extent.cx, c.dc.GetTextExtent("宋").cx);
    c.dc.TextOut(10, 5, "宋体字");
    EXPECT_GT(InkCount(c, CRect(10, 5, 10 + extent.cx, 5 + extent.cy), kWhite), 0);
    // Two pixels of slack are left to the right of the cell, and the check above it leaves one
    // row, so ink slightly over the edge does not fail the test.
    EXPECT_EQ(InkCount(c, CRect(10 + extent.cx + 2, 0, 120, 40), kWhite), 0);
    EXPECT_EQ(InkCount(c, CRect(0, 0, 120, 4), kWhite), 0);
}

TEST_F(TextDrawing, OpaqueTextFillsItsCellWithTheBackgroundColour) {
    Canvas c(80, 30, kWhite);
    c.dc.SelectObject(&font);
    c.dc.SetBkColor(kGreen);
    ASSERT_EQ(c.dc.GetBkMode(), OPAQUE);  // the framework's default
    c.dc.TextOut(2, 2, "字");
    const CSize extent = c.dc.GetTextExtent("字");
    EXPECT_EQ(c.At(2, 2), kGreen);
    // The last pixel of the cell is start plus extent minus one, since the extent counts pixels.
    // The next column must still be white.
    EXPECT_EQ(c.At(2 + extent.cx - 1, 2 + extent.cy - 1), kGreen);
    EXPECT_EQ(c.At(2 + extent.cx, 2), kWhite);
    EXPECT_EQ(c.At(1, 2), kWhite);
}

TEST_F(TextDrawing, DrawTextMeasuresWrapsAlignsAndClips) {
    // This DC has no bitmap to draw on: measuring needs only a font.
    CDC dc;
    dc.SelectObject(&font);
    const CSize one = dc.GetTextExtent("模型空间");

    CRect single(5, 7, 500, 7);
    // DT_CALCRECT measures without drawing. It keeps the left and top edges and moves the other
    // two to fit, so the width of 495 shrinks to that of the text.
    const int h = dc.DrawText("模型空间", single, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(h, one.cy);
    EXPECT_EQ(single, CRect(5, 7, 5 + one.cx, 7 + one.cy));

    // Too narrow for two words: two lines.
    CRect narrow(0, 0, one.cx + 2, 0);
    // One word fits with two pixels to spare, so the line breaks at the space.
    EXPECT_EQ(dc.DrawText("模型空间 模型空间", narrow, DT_WORDBREAK | DT_CALCRECT), 2 * one.cy);
    // Explicit line breaks count without word breaking too.
    CRect lines(0, 0, 0, 0);
    // A carriage return followed by a line feed is one break, which makes three lines here, not
    // four.
    EXPECT_EQ(dc.DrawText("a\r\nb\nc", lines, DT_CALCRECT), 3 * one.cy);
    // "&&" shows one ampersand, unless prefixes are off.
    CRect amp(0, 0, 0, 0), raw(0, 0, 0, 0);
    dc.DrawText("A&&B", amp, DT_SINGLELINE | DT_CALCRECT);
    dc.DrawText("A&B", raw, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(amp.Width(), raw.Width());

    Canvas c(200, 40, kWhite);
    c.dc.SelectObject(&font);
    c.dc.SetBkMode(TRANSPARENT);
    CRect box(20, 0, 20 + one.cx + 40, 40);
    const int offset = c.dc.DrawText("模型空间", box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    // With vertical centring, the answer is the distance from the top of the box to the bottom of
    // the text, not the text height: half the free space plus one line.
    EXPECT_EQ(offset, (40 - one.cy) / 2 + one.cy);
    // Centred: no ink in the 20 pixels on either side of the text.
    EXPECT_EQ(InkCount(c, CRect(20, 0, 40, 40), kWhite), 0);
    EXPECT_EQ(InkCount(c, CRect(20 + one.cx + 20, 0, 20 + one.cx + 40, 40), kWhite), 0);
    EXPECT_GT(InkCount(c, CRect(40, 0, 40 + one.cx, 40), kWhite), 0);

    Canvas clipped(200, 40, kWhite);
    clipped.dc.SelectObject(&font);
    CRect tight(0, 0, one.cx / 2, 40);
    // Without DT_NOCLIP the text is cut at the rectangle. Half the text width is allowed, so ink
    // must appear on the left and none from the middle onwards.
    clipped.dc.DrawText("模型空间", tight, DT_SINGLELINE);
    EXPECT_GT(InkCount(clipped, CRect(0, 0, one.cx / 2, 40), kWhite), 0);
    EXPECT_EQ(InkCount(clipped, CRect(one.cx / 2, 0, 200, 40), kWhite), 0);
}

}  // namespace
