/*
 * Gives the drag overlays screen copies, pixel access and cursor switching. A caller grabs a
 * screen rectangle as a bitmap, lets ReadPixels unpack its BMP bytes into an array, changes the
 * pixels and lets MakeBitmap pack them into a new bitmap. The byte helpers at the top serve these
 * two directions. Nothing is remembered between calls: the bitmaps handed back are the caller's to
 * delete, and the cursor state lives in the caller's flag.
 */
#include "overlay_support.h"

#include <string>

namespace simkit::detail {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

// Little-endian read that gives 0 when the field would run past the end. The casts through
// unsigned char keep a byte of 0x80 or more from sign-extending over the higher bytes.
std::uint32_t U32At(const std::string& b, std::size_t at) {
    if (at + 4 > b.size()) return 0;
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t U16At(const std::string& b, std::size_t at) {
    if (at + 2 > b.size()) return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

void PutU32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::string& b, std::uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
}

}  // namespace

HBITMAP GrabScreen(CWnd* near, const CRect& screenRect) {
    if (screenRect.IsRectEmpty()) return nullptr;
    HBITMAP out = CreateBitmap32(screenRect.Width(), screenRect.Height(), RGB(0, 0, 0));
    CWnd* top = near ? near->GetTopLevelParent() : nullptr;
    // Without a top-level window to copy from, the caller still gets a picture of the right size,
    // all black.
    if (!out || !top || !top->m_hWnd) return out;
    HBITMAP shot = PrintWindow(top);
    if (shot) {
        CPoint origin(0, 0);
        top->ClientToScreen(&origin);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(out);
        // The shot begins at the window's client origin, so it is shifted into the rectangle's
        // coordinates: with the origin at screen x 100 and the rectangle starting at 130, it is
        // drawn at -30 and its column 30 lands in column 0.
        dc.DrawBitmap(shot, origin.x - screenRect.left, origin.y - screenRect.top);
        dc.SelectObject(static_cast<HBITMAP>(nullptr));
        dc.DeleteDC();
        DeleteBitmap(shot);
    }
    return out;
}

// Through the layer's BMP encoder: one call for the whole picture instead of
// one per pixel. Uncompressed 24- and 32-bit pictures, either row order.
PixelBuffer ReadPixels(HBITMAP hBitmap) {
    PixelBuffer buf;
    const std::string bmp = EncodeBmp(hBitmap);
    // Input that cannot be read leaves the buffer at width 0, which callers can test for.
    if (bmp.size() < kFileHeaderSize + kInfoHeaderSize || bmp[0] != 'B' || bmp[1] != 'M')
        return buf;
    const std::uint32_t dataAt = U32At(bmp, 10);
    const auto width = static_cast<std::int32_t>(U32At(bmp, 18));
    const auto rawHeight = static_cast<std::int32_t>(U32At(bmp, 22));
    const int bpp = U16At(bmp, 28);
    const std::uint32_t compression = U32At(bmp, 30);
    // A negative height in a BMP marks rows stored from the top; a positive one, rows stored from
    // the bottom.
    const bool topDown = rawHeight < 0;
    const int height = topDown ? -rawHeight : rawHeight;
    if (width <= 0 || height <= 0 || (bpp != 24 && bpp != 32) ||
        (compression != 0 && compression != 3)) {
        return buf;
    }
    // BMP rows are padded to whole 4-byte units: 3 pixels of 24 bits make 72 bits, rounded up to
    // 96, so 12 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
    // The loops below read without bounds checks, so the whole pixel block must lie inside the
    // data.
    if (dataAt + stride * height > bmp.size()) return buf;
    buf.width = width;
    buf.height = height;
    buf.pixels.resize(static_cast<std::size_t>(width) * height);
    const int step = bpp / 8;
    for (int y = 0; y < height; ++y) {
        // With 10 rows stored from the bottom, y = 0 reads stored row 9.
        const std::size_t row = dataAt + stride * (topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(bmp.data() + row + x * step);
            buf.At(x, y) = static_cast<std::uint32_t>(p[2]) << 16 |
                           static_cast<std::uint32_t>(p[1]) << 8 | p[0];
        }
    }
    return buf;
}

HBITMAP MakeBitmap(const PixelBuffer& buffer) {
    if (buffer.width <= 0 || buffer.height <= 0) return nullptr;
    const std::size_t stride = ((static_cast<std::size_t>(buffer.width) * 24 + 31) / 32) * 4;
    const std::size_t dataSize = stride * buffer.height;
    std::string bmp;
    bmp.reserve(kFileHeaderSize + kInfoHeaderSize + dataSize);
    bmp += "BM";
    PutU32(bmp, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + dataSize));
    PutU32(bmp, 0);
    PutU32(bmp, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize));
    PutU32(bmp, kInfoHeaderSize);
    PutU32(bmp, static_cast<std::uint32_t>(buffer.width));
    PutU32(bmp, static_cast<std::uint32_t>(buffer.height));  // rows from the bottom
    PutU16(bmp, 1);
    PutU16(bmp, 24);
    PutU32(bmp, 0);  // uncompressed
    PutU32(bmp, static_cast<std::uint32_t>(dataSize));
    PutU32(bmp, 2835);
    PutU32(bmp, 2835);
    PutU32(bmp, 0);
    PutU32(bmp, 0);
    // One padded row is reused for the whole picture. Only its first width * 3 bytes are
    // overwritten, so the padding stays zero.
    std::string row(stride, '\0');
    for (int y = buffer.height - 1; y >= 0; --y) {
        const std::uint32_t* src = &buffer.pixels[static_cast<std::size_t>(y) * buffer.width];
        for (int x = 0; x < buffer.width; ++x) {
            row[x * 3] = static_cast<char>(src[x] & 0xFF);
            row[x * 3 + 1] = static_cast<char>((src[x] >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<char>((src[x] >> 16) & 0xFF);
        }
        bmp += row;
    }
    return DecodePicture(bmp.data(), bmp.size());
}

bool UpdateCrossCursor(CWnd* wnd, CPoint target, int reach, BOOL& cross) {
    CPoint cursor;
    GetCursorPos(&cursor);
    wnd->ScreenToClient(&cursor);
    const bool near =
        std::abs(cursor.x - target.x) <= reach && std::abs(cursor.y - target.y) <= reach;
    // The shape changes only when the cursor crosses the edge of the square; cross carries the
    // last state between calls. For a target at 100 and a reach of 20, 80 to 120 is near and 121
    // is not.
    if (near == static_cast<bool>(cross)) return false;
    wnd->SetClassCursor(0);
    SetCursor(near ? IDC_CROSS : IDC_ARROW);
    cross = near ? TRUE : FALSE;
    return true;
}

}  // namespace simkit::detail
