// Bitmaps over the toolkit's images: a bitmap's memory seen as an image to
// read or paint into, images adopted as bitmaps, the toolkit's picture reader
// for every format the JPEG decoder does not take, and the PNG and BMP
// encoders.

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "gdi_internal.h"
#include "platform/files.h"

using namespace plat::detail;

namespace plat::detail {

namespace {

QImage::Format FormatOf(HBITMAP hBitmap) {
    return hBitmap->alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// The toolkit's reader, for every format but the JPEG pictures the JPEG
// decoder takes.
HBITMAP ReadWithToolkit(const void* data, std::size_t len, const char* format) {
    QImage img;
    if (!img.loadFromData(static_cast<const uchar*>(data), static_cast<int>(len), format)) {
        return nullptr;
    }
    return AdoptImage(std::move(img));
}

// Linked in with drawing, the toolkit's reader serves the bitmaps' decoding.
[[maybe_unused]] const bool g_readerSet = (SetGeneralPictureReader(&ReadWithToolkit), true);

}  // namespace

QImage ImageOf(HBITMAP hBitmap) {
    return QImage(reinterpret_cast<const uchar*>(hBitmap->Bits()), hBitmap->width,
                  hBitmap->height, hBitmap->width * 4, FormatOf(hBitmap));
}

QImage WritableImageOf(HBITMAP hBitmap) {
    std::uint32_t* bits = hBitmap->WritableBits();
    if (bits == nullptr) return {};
    return QImage(reinterpret_cast<uchar*>(bits), hBitmap->width, hBitmap->height,
                  hBitmap->width * 4, FormatOf(hBitmap));
}

HBITMAP AdoptImage(QImage&& img) {
    if (img.isNull()) return nullptr;
    const QImage::Format want =
        img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (img.format() != want) img = img.convertToFormat(want);
    if (img.isNull()) return nullptr;
    // The bitmap's rows follow each other without a gap.
    if (img.bytesPerLine() != qsizetype(img.width()) * 4) img = img.copy();
    const int w = img.width();
    const int h = img.height();
    auto owner = std::make_shared<QImage>(std::move(img));
    auto* bits = reinterpret_cast<std::uint32_t*>(owner->bits());
    return new Bitmap(w, h, want == QImage::Format_ARGB32_Premultiplied,
                      std::shared_ptr<std::uint32_t>(owner, bits));
}

}  // namespace plat::detail

namespace {

std::string EncodeImage(HBITMAP h, const char* format, int quality) {
    if (h == nullptr) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) writer.setQuality(quality);
    const QImage img = ImageOf(h);
    // Formats without alpha get the picture as it shows.
    const bool opaqueFormat = std::strcmp(format, "png") != 0;
    if (!writer.write(opaqueFormat && img.hasAlphaChannel()
                          ? img.convertToFormat(QImage::Format_RGB32)
                          : img)) {
        return {};
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

bool SaveBitmapPng(HBITMAP hBitmap, const std::string& winPath) {
    const std::string bytes = EncodePng(hBitmap);
    return !bytes.empty() && plat::WriteFileBytes(winPath, bytes);
}

std::string EncodePng(HBITMAP hBitmap) {
    return EncodeImage(hBitmap, "png", -1);
}
std::string EncodeBmp(HBITMAP hBitmap) {
    return EncodeImage(hBitmap, "bmp", -1);
}
