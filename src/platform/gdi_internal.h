#pragma once
// Private to the window layer's .cpp files: how bitmaps, fonts and drawing
// contexts sit on top of the toolkit. Nothing above src/platform includes this.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>

#include "bitmap_internal.h"
#include "platform/gdi.h"

namespace plat::detail {

// The bitmap's pixels as an image over the bitmap's own memory (non-null
// bitmap): Format_RGB32, or ARGB32_Premultiplied when the picture carries
// alpha. The image is for reading and must not outlive the bitmap.
QImage ImageOf(HBITMAP hBitmap);
// The same, for painting into: pixels shared with another bitmap are copied
// first. Null when there is no memory for that copy.
QImage WritableImageOf(HBITMAP hBitmap);
// A new owned bitmap from an image (converted to one of the two formats
// above); the bitmap keeps the image's memory.
HBITMAP AdoptImage(QImage&& img);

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

inline QRgb ToQRgb(COLORREF c) { return ToPixel(c); }
inline QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace plat::detail
