/*
 * Draws small pictures into an off-screen bitmap through a memory DC and returns them as JPEG,
 * PNG, BMP or GIF bytes. The bitmap and the DC are shared by every stroke and export, so strokes
 * pile up in call order and an export shows what has been drawn up to then. Each export first
 * flushes the DC, and drawing may go on afterwards. The first three formats go to library
 * encoders, while GIF is assembled here byte by byte from a palette and a stream of LZW codes. A
 * failed creation or encoding throws GenerationError.
 */
#include "canvas.h"

#include <map>
#include <vector>

#include "generation_error.h"

namespace course {

Canvas::Canvas(int width, int height, COLORREF fill)
    : m_width(width), m_height(height), m_bitmap(CreateBitmap32(width, height, fill)) {
    // Throwing here skips the destructor, which is harmless because no bitmap was made and the DC
    // is not yet created.
    if (!m_bitmap)
        throw GenerationError("cannot make a picture of " + std::to_string(width) + "x" +
                              std::to_string(height));
    m_dc.CreateCompatibleDC(nullptr);
    m_dc.SelectObject(m_bitmap);
    m_dc.SetBkMode(TRANSPARENT);
}

Canvas::~Canvas() {
    // The DC goes first: GDI does not delete a bitmap that is still selected into a DC.
    m_dc.DeleteDC();
    DeleteBitmap(m_bitmap);
}

void Canvas::Fill(const CRect& rect, COLORREF color) {
    m_dc.FillSolidRect(rect, color);
}

void Canvas::Frame(const CRect& rect, COLORREF color) {
    CBrush brush(color);
    m_dc.FrameRect(rect, &brush);
}

void Canvas::Bevel(const CRect& rect, bool raised) {
    // The first colour edges the top and left, the second the bottom and right, so swapping light
    // and dark makes the panel look raised or sunken.
    m_dc.Draw3dRect(rect, raised ? kWhite : kShadow, raised ? kDarkShadow : kWhite);
}

void Canvas::Line(int x1, int y1, int x2, int y2, COLORREF color, int width) {
    CPen pen(PS_SOLID, width, color);
    CPen* old = m_dc.SelectObject(&pen);
    m_dc.MoveTo(x1, y1);
    m_dc.LineTo(x2, y2);
    // The old pen goes back before the local one is destroyed at the end of the scope; the text
    // methods do the same with their fonts.
    if (old) m_dc.SelectObject(old);
}

namespace {

void MakeFont(CFont& font, int pixels, bool bold, const std::string& face) {
    // A negative height asks for the character height, without the internal leading that a
    // positive cell height would include.
    font.CreateFont(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, GB2312_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

}  // namespace

int Canvas::Text(const std::string& utf8, CRect rect, COLORREF color, int pixels, UINT format,
                 bool bold, const std::string& face) {
    CFont font;
    MakeFont(font, pixels, bold, face);
    CFont* old = m_dc.SelectObject(&font);
    m_dc.SetTextColor(color);
    m_dc.DrawText(utf8, rect, format | DT_NOPREFIX);
    // Measured while the font is still selected, and as a single line: wrapping, clipping or
    // alignment in the rectangle does not change the result.
    const int width = m_dc.GetTextExtent(utf8).cx;
    if (old) m_dc.SelectObject(old);
    return width;
}

int Canvas::TextWidth(const std::string& utf8, int pixels, bool bold, const std::string& face) {
    CFont font;
    MakeFont(font, pixels, bold, face);
    CFont* old = m_dc.SelectObject(&font);
    const int width = m_dc.GetTextExtent(utf8).cx;
    if (old) m_dc.SelectObject(old);
    return width;
}

void Canvas::Flush() {
    // Drawing reaches the bitmap when the DC lets go of it; select it again so
    // the caller may go on drawing.
    m_dc.SelectObject(static_cast<HBITMAP>(nullptr));
    m_dc.SelectObject(m_bitmap);
    m_dc.SetBkMode(TRANSPARENT);
}

std::string Canvas::Jpeg(int quality) {
    Flush();
    std::string bytes = EncodeJpeg(m_bitmap, quality);
    if (bytes.empty()) throw GenerationError("cannot encode a JPEG picture");
    return bytes;
}

std::string Canvas::Png() {
    Flush();
    std::string bytes = EncodePng(m_bitmap);
    if (bytes.empty()) throw GenerationError("cannot encode a PNG picture");
    return bytes;
}

std::string Canvas::Bmp() {
    Flush();
    std::string bytes = EncodeBmp(m_bitmap);
    if (bytes.empty()) throw GenerationError("cannot encode a BMP picture");
    return bytes;
}

namespace {

// LZW codes packed least significant bit first into sub-blocks of at most
// 255 bytes, as GIF image data is stored.
class GifCodeStream {
public:
    void Put(unsigned code, int bits) {
        // Fewer than 8 bits wait between calls, so a new code lands just above them. With 3-bit
        // codes 4, 1, 4 the accumulator reaches 0x10C with 9 bits: byte 0x0C goes out and one bit,
        // 1, stays.
        m_acc |= static_cast<unsigned long>(code) << m_bits;
        m_bits += bits;
        while (m_bits >= 8) {
            m_bytes += static_cast<char>(m_acc & 0xFF);
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    // Call once, after the last Put: the leftover bits are appended to the stored bytes, with
    // zeros filling the top. 257 bytes become a block of 255, a block of 2 and the zero length
    // that ends the data.
    std::string Blocks() {
        if (m_bits > 0) m_bytes += static_cast<char>(m_acc & 0xFF);
        std::string out;
        for (std::size_t at = 0; at < m_bytes.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, m_bytes.size() - at);
            out += static_cast<char>(n);
            out.append(m_bytes, at, n);
        }
        out += '\0';
        return out;
    }

private:
    unsigned long m_acc = 0;
    int m_bits = 0;
    std::string m_bytes;
};

// Low byte first, as GIF stores its numbers: 300 goes out as 0x2C 0x01.
void PutU16(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

}  // namespace

std::string Canvas::Gif() {
    Flush();
    std::map<COLORREF, int> index;
    std::vector<COLORREF> palette;
    std::vector<int> pixels;
    pixels.reserve(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const COLORREF c = GetBitmapPixel(m_bitmap, x, y);
            // A colour gets the next free index the first time the row scan meets it; for a known
            // colour emplace changes nothing and returns the existing entry.
            auto [it, added] = index.emplace(c, static_cast<int>(palette.size()));
            if (added) {
                if (palette.size() == 256)
                    throw GenerationError("a GIF picture holds more than 256 colours");
                palette.push_back(c);
            }
            pixels.push_back(it->second);
        }
    }
    int depth = 1;  // bits per palette index, at least 2 for the code size
    while ((1 << depth) < static_cast<int>(palette.size())) ++depth;
    const int codeSize = std::max(2, depth);
    // The header can only express a power of two as table size, so the rest is padded with white:
    // 5 colours give depth 3 and 8 entries.
    palette.resize(std::size_t{1} << depth, kWhite);

    std::string out = "GIF89a";
    PutU16(out, m_width);
    PutU16(out, m_height);
    out += static_cast<char>(0x80 | ((depth - 1) << 4) | (depth - 1));  // global colour table
    out += '\0';                                                        // background colour index
    out += '\0';                                                        // pixel aspect
    for (COLORREF c : palette) {
        out += static_cast<char>(GetRValue(c));
        out += static_cast<char>(GetGValue(c));
        out += static_cast<char>(GetBValue(c));
    }
    out += ',';
    PutU16(out, 0);
    PutU16(out, 0);
    PutU16(out, m_width);
    PutU16(out, m_height);
    out += '\0';  // no local table, not interlaced
    out += static_cast<char>(codeSize);
    // Every index goes out as a literal code behind a clear code, so the code
    // table never grows and the code width stays codeSize + 1: larger than
    // real compression, but every reader agrees on it, and the pictures are icons.
    const unsigned clear = 1u << codeSize;
    // One bit wider than the indices, to make room for the clear and end codes. With 5 colours
    // codeSize is 3, clear is 8, end is 9 and each code takes 4 bits, so a pixel costs one byte.
    const int width = codeSize + 1;
    GifCodeStream codes;
    for (int p : pixels) {
        codes.Put(clear, width);
        codes.Put(static_cast<unsigned>(p), width);
    }
    codes.Put(clear + 1, width);  // end of information
    out += codes.Blocks();
    out += ';';
    return out;
}

}  // namespace course
