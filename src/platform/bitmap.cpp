// Bitmaps as memory: making, copying, reading and releasing them, and turning
// picture bytes into them. No toolkit here: the course data keeps pictures
// with this alone, and drawing (gdi_*.cpp) paints into the same memory.

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "bitmap_internal.h"
#include "platform/files.h"
#include "platform/picture.h"

using namespace plat::detail;

std::uint32_t* Bitmap::WritableBits() {
    if (pixels && pixels.use_count() > 1) {
        std::shared_ptr<std::uint32_t> own = NewPixels(width, height, false);
        if (!own) return nullptr;
        std::memcpy(own.get(), pixels.get(), SizeInBytes());
        pixels = std::move(own);
    }
    return pixels.get();
}

namespace {

std::atomic<PictureReader> g_generalReader{nullptr};

// Picture formats the loader accepts, told apart by their first bytes so
// that stray data never reaches a decoder that guesses.
const char* SniffPictureFormat(const unsigned char* p, std::size_t len) {
    if (len >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return "JPEG";
    if (len >= 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0) return "PNG";
    if (len >= 6 && (std::memcmp(p, "GIF87a", 6) == 0 || std::memcmp(p, "GIF89a", 6) == 0))
        return "GIF";
    if (len >= 2 && p[0] == 'B' && p[1] == 'M') return "BMP";
    return nullptr;
}

// The picture's format when the bytes can be one, else nullptr.
const char* PictureFormatOf(const void* data, std::size_t len) {
    if (data == nullptr || len == 0 || len > static_cast<std::size_t>(INT_MAX)) return nullptr;
    return SniffPictureFormat(static_cast<const unsigned char*>(data), len);
}

HBITMAP ReadGeneral(const void* data, std::size_t len, const char* format) {
    const PictureReader reader = g_generalReader.load();
    return reader ? reader(data, len, format) : nullptr;
}

// Decoded pictures kept by their bytes, for processes that create the same
// questions over and over (the play tests): a hit shares the pixels, which
// are copied only if somebody draws into them. Off unless asked for.
class DecodedPictures {
public:
    void Limit(std::size_t maxBytes) {
        std::lock_guard lock(m_mutex);
        m_maxBytes = maxBytes;
        Shrink();
    }

    HBITMAP Find(const void* data, std::size_t len) {
        std::lock_guard lock(m_mutex);
        if (m_maxBytes == 0) return nullptr;
        const std::string_view key(static_cast<const char*>(data), len);
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->bytes == key) {
                m_entries.splice(m_entries.begin(), m_entries, it);  // most recent first
                return new Bitmap(it->width, it->height, it->alpha, it->pixels);
            }
        }
        return nullptr;
    }

    void Keep(const void* data, std::size_t len, const Bitmap& bitmap) {
        std::lock_guard lock(m_mutex);
        if (m_maxBytes == 0) return;
        m_entries.push_front({std::string(static_cast<const char*>(data), len), bitmap.width,
                              bitmap.height, bitmap.alpha, bitmap.Shared()});
        m_bytes += Cost(m_entries.front());
        Shrink();
    }

private:
    struct Entry {
        std::string bytes;
        int width;
        int height;
        bool alpha;
        std::shared_ptr<std::uint32_t> pixels;
    };
    static std::size_t Cost(const Entry& e) {
        return e.bytes.size() + std::size_t(e.width) * std::size_t(e.height) * 4;
    }
    void Shrink() {
        while (!m_entries.empty() && m_bytes > m_maxBytes) {
            m_bytes -= Cost(m_entries.back());
            m_entries.pop_back();
        }
    }

    std::mutex m_mutex;
    std::list<Entry> m_entries;
    std::size_t m_bytes = 0;
    std::size_t m_maxBytes = 0;
};

DecodedPictures& Decoded() {
    static auto* decoded = new DecodedPictures();
    return *decoded;
}

HBITMAP DecodeFresh(const void* data, std::size_t len, const char* format) {
    // JPEG goes straight into the bitmap's own pixel format; only what that
    // decoder cannot take (four-colour pictures) goes to the general reader.
    if (std::strcmp(format, "JPEG") == 0) {
        if (HBITMAP bitmap = DecodeJpeg(static_cast<const unsigned char*>(data), len)) {
            return bitmap;
        }
    }
    return ReadGeneral(data, len, format);
}

}  // namespace

namespace plat::detail {

void SetGeneralPictureReader(PictureReader reader) { g_generalReader = reader; }

std::uint32_t Unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) return pixel;
    if (alpha == 0) return 0;
    // (c * (0x00FF00FF / alpha)) >> 16 is c * 255 / alpha, rounded to even.
    const std::uint32_t inverse = 0x00FF00FFu / alpha;
    auto channel = [&](int shift) {
        return ((((pixel >> shift) & 0xFF) * inverse + 0x8000) >> 16) << shift;
    };
    return (pixel & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

void FreeBitmap(HBITMAP hBitmap) { delete hBitmap; }

}  // namespace plat::detail

HBITMAP CreateBitmap32(int w, int h, COLORREF fill) {
    if (w <= 0 || h <= 0) return nullptr;
    std::shared_ptr<std::uint32_t> pixels = NewPixels(w, h, false);
    if (!pixels) return nullptr;
    std::uint32_t* p = pixels.get();
    std::fill(p, p + std::size_t(w) * std::size_t(h), ToPixel(fill));
    return new Bitmap(w, h, false, std::move(pixels));
}

void plat::KeepDecodedPictures(std::size_t maxBytes) { Decoded().Limit(maxBytes); }

// Only bytes that decoded are ever kept, so no format check is needed first.
HBITMAP plat::detail::TakeDecodedPicture(const void* data, std::size_t len) {
    if (HBITMAP ahead = TakeDecodedAhead(data, len)) return ahead;
    return Decoded().Find(data, len);
}

HBITMAP plat::detail::DecodePictureNotAhead(const void* data, std::size_t len) {
    const char* format = PictureFormatOf(data, len);
    if (format == nullptr) return nullptr;
    if (HBITMAP kept = Decoded().Find(data, len)) return kept;
    HBITMAP bitmap = DecodeFresh(data, len, format);
    if (bitmap != nullptr) Decoded().Keep(data, len, *bitmap);
    return bitmap;
}

HBITMAP DecodePicture(const void* data, std::size_t len) {
    if (HBITMAP ahead = TakeDecodedAhead(data, len)) return ahead;
    return DecodePictureNotAhead(data, len);
}

HBITMAP plat::DecodePictureWithGeneralReader(const void* data, std::size_t len) {
    const char* format = PictureFormatOf(data, len);
    return format ? ReadGeneral(data, len, format) : nullptr;
}

HBITMAP LoadPictureFile(const std::string& winPath) {
    const std::optional<std::string> bytes = plat::ReadFileBytes(winPath);
    if (!bytes) return nullptr;
    return DecodePicture(bytes->data(), bytes->size());
}

BOOL DeleteBitmap(HBITMAP hBitmap) {
    if (hBitmap == nullptr) return FALSE;
    if (hBitmap->selected) {
        hBitmap->deletePending = true;
        return TRUE;
    }
    FreeBitmap(hBitmap);
    return TRUE;
}

CSize GetBitmapSize(HBITMAP hBitmap) {
    if (hBitmap == nullptr) return {};
    return {hBitmap->width, hBitmap->height};
}

COLORREF GetBitmapPixel(HBITMAP hBitmap, int x, int y) {
    if (hBitmap == nullptr || x < 0 || y < 0 || x >= hBitmap->width || y >= hBitmap->height) {
        return CLR_INVALID;
    }
    const std::uint32_t pixel = hBitmap->Bits()[std::size_t(y) * hBitmap->width + x];
    return ToColorRef(hBitmap->alpha ? Unpremultiplied(pixel) : pixel);
}

HBITMAP CopyBitmap(HBITMAP hBitmap) {
    if (hBitmap == nullptr) return nullptr;
    std::shared_ptr<std::uint32_t> pixels = NewPixels(hBitmap->width, hBitmap->height, false);
    if (!pixels) return nullptr;
    std::memcpy(pixels.get(), hBitmap->Bits(), hBitmap->SizeInBytes());
    return new Bitmap(hBitmap->width, hBitmap->height, hBitmap->alpha, std::move(pixels));
}

namespace {

// Calls fn(pixel colour, index) for every pixel, the colour with its
// premultiplication undone.
template <typename Fn>
void ForEachColour(const Bitmap& bitmap, Fn fn) {
    const std::uint32_t* bits = bitmap.Bits();
    const std::size_t count = std::size_t(bitmap.width) * std::size_t(bitmap.height);
    for (std::size_t i = 0; i < count; ++i) {
        fn(bitmap.alpha ? Unpremultiplied(bits[i]) : bits[i], i);
    }
}

}  // namespace

HBITMAP CreateMaskBitmap(HBITMAP picture, COLORREF transparent) {
    if (picture == nullptr) return nullptr;
    std::shared_ptr<std::uint32_t> mask = NewPixels(picture->width, picture->height, false);
    if (!mask) return nullptr;
    const std::uint32_t key = ToPixel(transparent) & kRgbMask;
    std::uint32_t* out = mask.get();
    ForEachColour(*picture, [&](std::uint32_t colour, std::size_t i) {
        out[i] = (colour & kRgbMask) == key ? ToPixel(RGB(255, 255, 255)) : ToPixel(RGB(0, 0, 0));
    });
    return new Bitmap(picture->width, picture->height, false, std::move(mask));
}

int ReplaceBitmapColor(HBITMAP hBitmap, COLORREF from, COLORREF to) {
    if (hBitmap == nullptr) return 0;
    const std::uint32_t key = ToPixel(from) & kRgbMask;
    int changed = 0;
    std::uint32_t* bits = nullptr;
    ForEachColour(*hBitmap, [&](std::uint32_t colour, std::size_t i) {
        if ((colour & kRgbMask) != key) return;
        if (bits == nullptr) bits = hBitmap->WritableBits();
        if (bits == nullptr) return;
        bits[i] = ToPixel(to);
        ++changed;
    });
    return changed;
}
