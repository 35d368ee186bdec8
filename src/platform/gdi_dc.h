#pragma once
// Private to the drawing context's sources: what a CDC holds, and the few
// rules its parts share. The state, selection, clip and saved levels are in
// gdi_dc.cpp; shapes, pens, text and block transfers each in a file of its own.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <memory>
#include <vector>

#include "gdi_internal.h"

namespace plat::detail {

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);

// The framework's rectangles exclude right/bottom; QRect's right() is inclusive.
inline QRect ToQRect(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}
inline QRect ToQRect(const CRect& r) {
    return ToQRect(r.left, r.top, r.right, r.bottom);
}
inline CRect ToCRect(const QRect& r) {
    return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

// A dashed or dotted pen one pixel wide (gdi_pens.cpp); wider ones draw solid.
bool IsStyledPen(int style, int width);

// The painter's mode for a line-drawing mix mode (R2_...); source-over for
// any the layer does not know (gdi_rops.cpp).
QPainter::CompositionMode Rop2Mode(int rop2);
bool IsKnownRop2(int rop2);
// The painter's mode for a raster operation that combines a source picture
// with the destination; false for any other operation.
bool SourceRasterMode(DWORD rop, QPainter::CompositionMode* mode);

struct PenValue {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = kBlack;
};

struct BrushValue {
    bool hollow = false;
    COLORREF color = kWhite;
};

// Everything SaveDC keeps. The clip is in device (target) pixels.
struct DcState {
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    PenValue penValue;
    BrushValue brushValue;
    QFont qfont;
    COLORREF textColor = kBlack;
    COLORREF bkColor = kWhite;
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    QPoint viewport;
    bool hasClip = false;
    QRegion clip;
    CPoint position;
};

DcState DefaultState();

}  // namespace plat::detail

struct CDC::Impl {
    QImage* target = nullptr;
    QPoint origin;  // where logical (0,0) lies before the viewport origin
    std::unique_ptr<QPainter> painter;
    bool memory = false;
    HBITMAP bitmap = nullptr;    // selected into a memory DC
    QImage bitmapImage;          // the selected bitmap's memory, painted in place
    CBitmap* cbitmap = nullptr;  // the wrapper it was selected through, if any
    plat::detail::DcState st = plat::detail::DefaultState();
    std::vector<plat::detail::DcState> saved;

    QPoint Offset() const { return origin + st.viewport; }

    // The painter, its target, clip and selected bitmap (gdi_dc.cpp).
    void StartPainter(QImage* img);
    void EndPainter();
    void ApplyTransform();
    void ApplyClip();
    // Narrows the painter's clip to a logical rectangle for one operation;
    // ApplyClip() undoes it.
    void ClipTo(const QRect& logical);
    void SetPainterClip(const QRegion& device);
    // Lets go of the selected bitmap, freeing it when its owner asked for that
    // while it was selected. Returns the bitmap unless it was freed.
    HBITMAP ReleaseBitmap();
    bool SelectBitmap(HBITMAP h, HBITMAP* previous);
    // Ends drawing and lets go of the bitmap; safe at any time, even after
    // the toolkit has shut down.
    void Release();
    void Reset();
    QPainter& Paint(QPainter::CompositionMode mode);

    // The pen for lines and curves, under the current ROP2 mode (gdi_pens.cpp).
    void UsePen();
    bool WidePen() const;
    // Wide pens are centred on pixel centres; 1-pixel lines use whole pixels.
    QPointF PenPoint(int x, int y) const;

    // Filled areas (gdi_shapes.cpp).
    void FillOpaque(const QRect& r, COLORREF color, QPainter::CompositionMode mode);
    // A frame of the given thickness inside r, as non-overlapping bands so that
    // inverting modes touch every pixel once.
    void FillFrame(const QRect& r, int thickness, COLORREF color, QPainter::CompositionMode mode);

    // The device rectangle of the source of a transfer, or an invalid one
    // (gdi_blit.cpp).
    static const QImage* SourceImage(CDC* pSrc, int sx, int sy, int sw, int sh, QRect* area);

    // One line of text at (x, y), its cell filled first when the background
    // is opaque (gdi_text.cpp).
    void DrawTextLine(const QString& line, int x, int y, const QFontMetrics& fm);
};
