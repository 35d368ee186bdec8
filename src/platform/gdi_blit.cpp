// Block transfers between drawing contexts, and whole bitmaps drawn into one:
// raster operations on whole pixels, source pixels outside the source picture
// leaving the destination alone, overlapping copies within one picture,
// stretching, and the key colour of transparent drawing.

#include <QPainter>

#include "gdi_dc.h"

using namespace plat::detail;

namespace {

// The source pixels of a block transfer, with alpha flattened: the raster
// operations work on colours only.
QImage OpaqueSource(const QImage& img, const QRect& area) {
    QImage part = img.copy(area);
    if (part.format() != QImage::Format_RGB32) part = part.convertToFormat(QImage::Format_RGB32);
    return part;
}

}  // namespace

const QImage* CDC::Impl::SourceImage(CDC* pSrc, int sx, int sy, int sw, int sh, QRect* area) {
    if (pSrc == nullptr || !pSrc->m_d->target) return nullptr;
    const QPoint off = pSrc->m_d->Offset();
    *area = QRect(sx + off.x(), sy + off.y(), sw, sh);
    return pSrc->m_d->target;
}

BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* pSrc, int sx, int sy, DWORD rop) {
    if (!m_d->painter || w <= 0 || h <= 0) return FALSE;
    const QRect dst(x, y, w, h);
    switch (rop) {
        case BLACKNESS:
            m_d->FillOpaque(dst, kBlack, QPainter::CompositionMode_Source);
            return TRUE;
        case WHITENESS:
            m_d->FillOpaque(dst, kWhite, QPainter::CompositionMode_Source);
            return TRUE;
        case DSTINVERT:
            m_d->FillOpaque(dst, kBlack, QPainter::RasterOp_NotDestination);
            return TRUE;
        case PATCOPY:
        case PATINVERT:
            if (!m_d->st.brushValue.hollow) {
                m_d->FillOpaque(dst, m_d->st.brushValue.color,
                                rop == PATCOPY ? QPainter::CompositionMode_Source
                                               : QPainter::RasterOp_SourceXorDestination);
            }
            return TRUE;
        default:
            break;
    }
    QPainter::CompositionMode mode;
    if (!SourceRasterMode(rop, &mode)) return FALSE;
    QRect area;
    const QImage* src = Impl::SourceImage(pSrc, sx, sy, w, h, &area);
    if (src == nullptr) return FALSE;
    // Source pixels outside the source picture leave the destination alone.
    const QRect valid = area & src->rect();
    if (valid.isEmpty()) return TRUE;
    const QPoint at(x + valid.x() - area.x(), y + valid.y() - area.y());
    // Copying the area first also makes overlapping transfers within one
    // picture read the pixels as they were before the transfer.
    m_d->Paint(mode).drawImage(at, OpaqueSource(*src, valid));
    return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int w, int h, CDC* pSrc, int sx, int sy, int sw, int sh,
                     DWORD rop) {
    if (w == sw && h == sh) return BitBlt(x, y, w, h, pSrc, sx, sy, rop);
    if (!m_d->painter || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return FALSE;
    QPainter::CompositionMode mode;
    // The operations that need no source are BitBlt's alone.
    if (!SourceRasterMode(rop, &mode)) return BitBlt(x, y, w, h, pSrc, sx, sy, rop);
    QRect area;
    const QImage* src = Impl::SourceImage(pSrc, sx, sy, sw, sh, &area);
    if (src == nullptr) return FALSE;
    const QImage scaled =
        OpaqueSource(*src, area).scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_d->Paint(mode).drawImage(QPoint(x, y), scaled);
    return TRUE;
}

namespace {

// The area as an image whose pixels of the key colour are fully transparent.
QImage KeyedSource(const QImage& img, const QRect& area, int w, int h, COLORREF transparent) {
    QImage part = img.copy(area);
    if (part.size() != QSize(w, h))
        part = part.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    part = part.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQRgb(transparent) & RGB_MASK;
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            if ((line[x] & RGB_MASK) == key) line[x] = 0;
        }
    }
    return part;
}

}  // namespace

BOOL CDC::TransparentBlt(int x, int y, int w, int h, CDC* pSrc, int sx, int sy, int sw, int sh,
                         COLORREF transparent) {
    if (!m_d->painter || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return FALSE;
    QRect area;
    const QImage* src = Impl::SourceImage(pSrc, sx, sy, sw, sh, &area);
    if (src == nullptr) return FALSE;
    m_d->Paint(QPainter::CompositionMode_SourceOver)
        .drawImage(QPoint(x, y), KeyedSource(*src, area, w, h, transparent));
    return TRUE;
}

BOOL CDC::DrawBitmap(HBITMAP hBitmap, int x, int y) {
    if (!m_d->painter || hBitmap == nullptr) return FALSE;
    const QImage img = ImageOf(hBitmap);
    QPainter& p = m_d->Paint(QPainter::CompositionMode_SourceOver);
    if (hBitmap == m_d->bitmap) {
        p.drawImage(QPoint(x, y), img.copy());
    } else {
        p.drawImage(QPoint(x, y), img);
    }
    return TRUE;
}

BOOL CDC::DrawBitmapTransparent(HBITMAP hBitmap, int x, int y, COLORREF transparent) {
    if (!m_d->painter || hBitmap == nullptr) return FALSE;
    const QImage img = ImageOf(hBitmap);
    m_d->Paint(QPainter::CompositionMode_SourceOver)
        .drawImage(QPoint(x, y),
                   KeyedSource(img, img.rect(), img.width(), img.height(), transparent));
    return TRUE;
}
