// Shapes, lines, fills and pixels with the framework's pixel rules: right and
// bottom edges left out, a line's end point left out, outlines inside their
// rectangle, and frames that touch each pixel once so that inverting modes
// can be undone.

#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

#include "gdi_dc.h"

using namespace plat::detail;

void CDC::Impl::FillOpaque(const QRect& r, COLORREF color, QPainter::CompositionMode mode) {
    if (r.isEmpty()) return;
    Paint(mode).fillRect(r, ToQColor(color));
}

// Four strips that do not overlap: the top and bottom ones take the full width with the corners,
// the side ones only the rows between. For a 10 by 8 rectangle and thickness 1 that is 10 + 10 + 6
// + 6 = 32 pixels, each painted once, so an inverting mode does not undo itself at the corners.
void CDC::Impl::FillFrame(const QRect& r, int thickness, COLORREF color, QPainter::CompositionMode mode) {
    if (r.isEmpty()) return;
    // With no interior left the strips would meet or overlap, so the whole rectangle is filled
    // once. A width of 4 with thickness 2 is such a case.
    if (2 * thickness >= r.width() || 2 * thickness >= r.height()) {
        FillOpaque(r, color, mode);
        return;
    }
    FillOpaque(QRect(r.x(), r.y(), r.width(), thickness), color, mode);
    FillOpaque(QRect(r.x(), r.y() + r.height() - thickness, r.width(), thickness), color, mode);
    FillOpaque(QRect(r.x(), r.y() + thickness, thickness, r.height() - 2 * thickness), color,
               mode);
    FillOpaque(QRect(r.x() + r.width() - thickness, r.y() + thickness, thickness,
                     r.height() - 2 * thickness),
               color, mode);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    if (!m_d->painter) return FALSE;
    // The corners may come in any order; from here on the rectangle runs from the smaller to the
    // larger coordinates.
    const QRect r = ToQRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    if (r.isEmpty()) return TRUE;
    const PenValue& pv = m_d->st.penValue;
    const QPainter::CompositionMode mode = Rop2Mode(m_d->st.rop2);
    // The fill stays clear of the outline by the pen's width, so that in an XOR mode no pixel is
    // combined with both colours. Without a pen the brush covers the whole rectangle.
    const int inset = pv.style == PS_NULL ? 0 : pv.width;
    if (!m_d->st.brushValue.hollow) {
        m_d->FillOpaque(r.adjusted(inset, inset, -inset, -inset), m_d->st.brushValue.color, mode);
    }
    if (pv.style == PS_NULL) return TRUE;
    if (IsStyledPen(pv.style, pv.width)) {
        // A dashed outline runs through the centres of the edge pixels, hence the minus one: a
        // rectangle from (0,0) to (10,8) gives the corners (0,0), (9,0), (9,7) and (0,7). The
        // first point is repeated to close the outline.
        const QPoint pts[] = {r.topLeft(), QPoint(r.x() + r.width() - 1, r.y()),
                              QPoint(r.x() + r.width() - 1, r.y() + r.height() - 1),
                              QPoint(r.x(), r.y() + r.height() - 1), r.topLeft()};
        m_d->UsePen();
        m_d->painter->drawPolyline(pts, 5);
        return TRUE;
    }
    m_d->FillFrame(r, pv.width, pv.color, mode);
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    if (!m_d->painter) return FALSE;
    const QRect r = ToQRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    if (r.isEmpty()) return TRUE;
    const PenValue& pv = m_d->st.penValue;
    if (!m_d->st.brushValue.hollow) {
        QPainter& p = m_d->Paint(Rop2Mode(m_d->st.rop2));
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(m_d->st.brushValue.color));
        p.drawEllipse(QRectF(r));
    }
    if (pv.style == PS_NULL) return TRUE;
    // UsePen also takes the brush away, so the second ellipse draws the outline alone over the
    // fill.
    m_d->UsePen();
    // A stroke lies half on each side of its path, so the path moves in by half the pen's width to
    // keep the outline inside the rectangle: 2 pixels for a pen of width 4, half a pixel for a pen
    // of width 1.
    const qreal half = pv.width <= 1 ? 0.5 : pv.width / 2.0;
    m_d->painter->drawEllipse(QRectF(r).adjusted(half, half, -half, -half));
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y) {
    return std::exchange(m_d->st.position, CPoint(x, y));
}

CPoint CDC::GetCurrentPosition() const {
    return m_d->st.position;
}

BOOL CDC::LineTo(int x, int y) {
    // The position moves before any check, so a chain of LineTo calls stays connected even where a
    // null pen or a missing target draws nothing.
    const CPoint from = std::exchange(m_d->st.position, CPoint(x, y));
    if (!m_d->painter) return FALSE;
    if (m_d->st.penValue.style == PS_NULL) return TRUE;
    m_d->UsePen();
    m_d->painter->drawLine(m_d->PenPoint(from.x, from.y), m_d->PenPoint(x, y));
    return TRUE;
}

// The current position is neither used nor moved. Fewer than two points make no line and give
// FALSE.
BOOL CDC::Polyline(const CPoint* points, int count) {
    if (!m_d->painter || points == nullptr || count < 2) return FALSE;
    if (m_d->st.penValue.style == PS_NULL) return TRUE;
    std::vector<QPointF> pts;
    pts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) pts.push_back(m_d->PenPoint(points[i].x, points[i].y));
    m_d->UsePen();
    m_d->painter->drawPolyline(pts.data(), count);
    return TRUE;
}

void CDC::FillRect(const CRect& rect, CBrush* pBrush) {
    if (!m_d->painter || pBrush == nullptr || pBrush->GetSafeHandle() == nullptr ||
        pBrush->IsHollow())
        return;
    // The mix mode set in the DC plays no part here, unlike in Rectangle: the brush's colour
    // simply replaces what was there.
    m_d->FillOpaque(ToQRect(rect), pBrush->GetColor(), QPainter::CompositionMode_SourceOver);
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
    // The colour stays behind as the DC's background colour, also when there is no target. Later
    // opaque text and the gaps of styled lines are painted with it.
    m_d->st.bkColor = color;
    if (!m_d->painter) return;
    CRect r = rect;
    // Negative widths and heights are turned round here; Draw3dRect depends on that for its right
    // and bottom edges.
    r.NormalizeRect();
    m_d->FillOpaque(ToQRect(r), color, QPainter::CompositionMode_SourceOver);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    FillSolidRect(CRect(x, y, x + cx, y + cy), color);
}

void CDC::FrameRect(const CRect& rect, CBrush* pBrush) {
    if (!m_d->painter || pBrush == nullptr || pBrush->GetSafeHandle() == nullptr ||
        pBrush->IsHollow())
        return;
    m_d->FillFrame(ToQRect(rect), 1, pBrush->GetColor(), QPainter::CompositionMode_SourceOver);
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
    Draw3dRect(rect.left, rect.top, rect.Width(), rect.Height(), topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    // The top row and left column stop one short of the far corners, which
    // belong to the bottom/right colour.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    // A width of -1 names the last column inside the rectangle: with x = 10 and cx = 20 it runs
    // from 30 back to 29, which is column 29 once normalized. The bottom row works the same way.
    // These calls also leave bottomRight as the DC's background colour.
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

void CDC::DrawFocusRect(const CRect& rect) {
    if (!m_d->painter) return;
    const QRect r = ToQRect(rect);
    if (r.isEmpty()) return;
    QPainter& p = m_d->Paint(QPainter::RasterOp_NotDestination);
    const QPoint off = m_d->Offset();
    // Every other pixel, on a checkerboard fixed to the device, so that a
    // second call over the same rectangle restores it.
    auto dot = [&](int x, int y) {
        // The sum is taken in device pixels, so the pattern does not shift with the DC's origin.
        // Device pixel (3,5) adds up to 8 and is inverted, (3,4) adds up to 7 and is left alone.
        if (((x + off.x() + y + off.y()) & 1) == 0) p.fillRect(QRect(x, y, 1, 1), Qt::black);
    };
    const int right = r.x() + r.width() - 1;
    const int bottom = r.y() + r.height() - 1;
    for (int x = r.x(); x <= right; ++x) {
        dot(x, r.y());
        // In a rectangle one pixel high the top and bottom rows are the same, and a second
        // inversion would undo the first. The check on the right column below does the same for a
        // width of one.
        if (bottom != r.y()) dot(x, bottom);
    }
    // The corners were done with the rows above, so the columns leave out the first and last row.
    for (int y = r.y() + 1; y < bottom; ++y) {
        dot(r.x(), y);
        if (right != r.x()) dot(right, y);
    }
}

void CDC::InvertRect(const CRect& rect) {
    if (!m_d->painter) return;
    // The mode ignores the colour passed and flips what is there, so a second call over the same
    // rectangle restores it.
    m_d->FillOpaque(ToQRect(rect), kBlack, QPainter::RasterOp_NotDestination);
}

COLORREF CDC::GetPixel(int x, int y) const {
    if (!m_d->target) return CLR_INVALID;
    // The image and the clip are both in device pixels, so the logical point is moved by the DC's
    // offset before either is asked.
    const QPoint dev = QPoint(x, y) + m_d->Offset();
    if (!m_d->target->valid(dev)) return CLR_INVALID;
    if (m_d->st.hasClip && !m_d->st.clip.contains(dev)) return CLR_INVALID;
    return ToColorRef(m_d->target->pixel(dev));
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    if (!m_d->target) return CLR_INVALID;
    const QPoint dev = QPoint(x, y) + m_d->Offset();
    if (!m_d->target->valid(dev)) return CLR_INVALID;
    if (m_d->st.hasClip && !m_d->st.clip.contains(dev)) return CLR_INVALID;
    // The checks use device coordinates, but the fill takes the logical ones, since the painter
    // applies the origin itself. The return value is the colour asked for, not one read back.
    m_d->FillOpaque(QRect(x, y, 1, 1), color, QPainter::CompositionMode_Source);
    return color;
}
