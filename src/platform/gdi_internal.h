#pragma once
// Private to the window layer's .cpp files: how bitmaps, fonts and drawing
// contexts sit on top of the toolkit. Nothing above src/platform includes this.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>

#include "platform/gdi.h"

// The pixels of an HBITMAP: Format_RGB32, or ARGB32_Premultiplied when the
// picture carries alpha.
class Bitmap {
public:
    explicit Bitmap(QImage img) : image(std::move(img)) {}
    QImage image;
    // A bitmap selected into a memory DC is not freed under that DC's feet:
    // DeleteBitmap only marks it, and the DC frees it when it lets go.
    bool selected = false;
    bool deletePending = false;
};

namespace plat::detail {

// The bitmap's pixels (non-null bitmap).
QImage& ImageOf(HBITMAP hBitmap);
// A new owned bitmap from an image (converted to one of the two formats above).
HBITMAP AdoptImage(QImage&& img);

// JPEG bytes decoded straight into a new Format_RGB32 bitmap; nullptr for
// data the JPEG decoder cannot take. Safe on any thread.
HBITMAP DecodeJpeg(const unsigned char* data, std::size_t len);

// Makes `dc` draw into `target` (which must outlive the DC's use), clipped to
// `clip` in target pixels (an empty region means no clip), with the logical
// origin at `origin` of the target. The DC starts from the default state
// (black pen, white brush, default font, black text on an opaque white
// background). Only one DC can draw into one image at a time; a second
// BeginDc on the same image leaves that DC without a target.
void BeginDc(CDC& dc, QImage* target, const QRegion& clip, QPoint origin = {});
// Ends painting; the DC can be begun again.
void EndDc(CDC& dc);

// The toolkit font for a CFont; null (or an uncreated font) gives the default
// 12-pixel UI font.
QFont ToQFont(const CFont* font);
QFont ToQFont(const LOGFONT& lf);
// The description of that default font (also the stock system fonts).
LOGFONT DefaultLogFont();

inline QRgb ToQRgb(COLORREF c) {
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline COLORREF ToColorRef(QRgb c) {
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

}  // namespace plat::detail
