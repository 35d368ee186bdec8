#pragma once
// Private to the window layer's .cpp files: the memory of a bitmap, with no
// toolkit. The course data decodes and keeps pictures without loading the
// toolkit; drawing wraps the same memory in the toolkit's image type.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/bitmap.h"

// The pixels of an HBITMAP: rows of 32-bit words 0xAARRGGBB, one row right
// after the other. Opaque pictures keep alpha 0xFF; pictures that carry alpha
// keep their colours premultiplied by it.
class Bitmap {
public:
    Bitmap(int w, int h, bool hasAlpha, std::shared_ptr<std::uint32_t> bits)
        : width(w), height(h), alpha(hasAlpha), pixels(std::move(bits)) {}

    const int width;
    const int height;
    const bool alpha;

    const std::uint32_t* Bits() const { return pixels.get(); }
    // The pixels to write into: copied first when another bitmap (or the kept
    // decoded pictures) shares them.
    std::uint32_t* WritableBits();
    std::size_t SizeInBytes() const { return std::size_t(width) * std::size_t(height) * 4; }
    const std::shared_ptr<std::uint32_t>& Shared() const { return pixels; }

    // A bitmap selected into a memory DC is not freed under that DC's feet:
    // DeleteBitmap only marks it, and the DC frees it when it lets go.
    bool selected = false;
    bool deletePending = false;

private:
    std::shared_ptr<std::uint32_t> pixels;
};

namespace plat::detail {

inline constexpr std::uint32_t kOpaque = 0xFF000000u;
inline constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;

// The 0xAARRGGBB word of an opaque colour, and back.
constexpr std::uint32_t ToPixel(COLORREF c) {
    return kOpaque | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) |
           std::uint32_t(GetBValue(c));
}
constexpr COLORREF ToColorRef(std::uint32_t pixel) {
    return RGB(int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF));
}

// Memory for w x h pixels; large pictures reuse the memory of pictures
// released before them when `recycle` is set (see picture.cpp). Null when
// there is no memory.
std::shared_ptr<std::uint32_t> NewPixels(int w, int h, bool recycle);

// The colour a pixel shows, its premultiplication undone (alpha kept).
std::uint32_t Unpremultiplied(std::uint32_t pixel);

// Releases a bitmap at once (whether selected or not).
void FreeBitmap(HBITMAP hBitmap);

// JPEG bytes decoded straight into a new opaque bitmap; nullptr for data the
// JPEG decoder cannot take. Safe on any thread.
HBITMAP DecodeJpeg(const unsigned char* data, std::size_t len);

// The picture DecodeAhead decoded from exactly these bytes, handed over to the
// caller; nullptr when there is none.
HBITMAP TakeDecodedAhead(const void* data, std::size_t len);

// The picture of exactly these bytes that is decoded already (ahead, or kept
// from an earlier decoding), handed over as DecodePicture hands it over;
// nullptr when it would have to be decoded now.
HBITMAP TakeDecodedPicture(const void* data, std::size_t len);

// DecodePicture without taking a picture decoded ahead: what the reading
// ahead decodes, so that the same bytes read twice are kept twice.
HBITMAP DecodePictureNotAhead(const void* data, std::size_t len);

// The reader for every other picture format (and the JPEG pictures the JPEG
// decoder does not take), which needs the toolkit: the drawing library sets
// it when it is linked in. Without it only JPEG pictures decode.
using PictureReader = HBITMAP (*)(const void* data, std::size_t len, const char* format);
void SetGeneralPictureReader(PictureReader reader);

}  // namespace plat::detail
