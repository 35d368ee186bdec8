// The drawing context: its target and painter, the objects selected into it,
// colours and modes, the viewport origin, the clip and the saved levels.
// What it draws is in gdi_shapes.cpp, gdi_text.cpp and gdi_blit.cpp.

#include <QPainter>
#include <QTransform>
#include <memory>
#include <utility>

#include "gdi_dc.h"

using namespace plat::detail;

namespace {

// An empty region is told apart first, so the remaining choice is between one rectangle and
// several.
int RegionKind(const QRegion& r) {
    if (r.isEmpty()) return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

namespace plat::detail {

// penValue and brushValue keep their member defaults, a solid one-pixel black pen and a solid
// white brush, which drawing uses in place of the objects; only the font needs converting here.
DcState DefaultState() {
    DcState st;
    st.pen = static_cast<CPen*>(GetStockObject(BLACK_PEN));
    st.brush = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
    st.font = static_cast<CFont*>(GetStockObject(SYSTEM_FONT));
    st.qfont = ToQFont(st.font);
    return st;
}

}  // namespace plat::detail

// Any earlier painter ends first. When the image is null, already being painted on or refused by
// begin(), both painter and target stay null, and drawing calls test for that. The image is
// borrowed, so it must outlive the painter.
void CDC::Impl::StartPainter(QImage* img) {
    EndPainter();
    target = nullptr;
    if (img == nullptr || img->isNull() || img->paintingActive()) return;
    auto p = std::make_unique<QPainter>();
    if (!p->begin(img)) return;
    p->setRenderHint(QPainter::Antialiasing, false);
    painter = std::move(p);
    target = img;
    ApplyTransform();
}

void CDC::Impl::EndPainter() {
    if (painter) painter->end();
    painter.reset();
}

// The clip is set again after each move because the painter takes it in logical coordinates, while
// st.clip is in device pixels.
void CDC::Impl::ApplyTransform() {
    if (!painter) return;
    const QPoint off = Offset();
    painter->setTransform(QTransform::fromTranslate(off.x(), off.y()));
    ApplyClip();
}

void CDC::Impl::ApplyClip() {
    if (!painter) return;
    if (st.hasClip) {
        SetPainterClip(st.clip);
    } else {
        painter->setClipping(false);
    }
}

// st.clip itself stays unchanged, which is what lets ApplyClip() restore it. The caller must
// already have a painter.
void CDC::Impl::ClipTo(const QRect& logical) {
    QRegion r(logical.translated(Offset()));
    if (st.hasClip) r &= st.clip;
    SetPainterClip(r);
}

void CDC::Impl::SetPainterClip(const QRegion& device) {
    // The painter takes an empty clip region for "no clip"; a region
    // that clips everything is one pixel off the picture instead.
    const QRegion r = device.isEmpty() ? QRegion(-1, -1, 1, 1) : device;
    // The painter's transform adds the offset back. With an offset of (15, 20), a device region
    // starting at x = 40 is passed as x = 25 and lands on 40 again.
    painter->setClipRegion(r.translated(-Offset()));
}

HBITMAP CDC::Impl::ReleaseBitmap() {
    HBITMAP old = bitmap;
    bitmap = nullptr;
    cbitmap = nullptr;
    if (old == nullptr) return nullptr;
    // The painter works in bitmapImage, a view of the bitmap's own memory, so it has to end before
    // the view is dropped and the bitmap possibly freed.
    if (target == &bitmapImage) {
        EndPainter();
        target = nullptr;
    }
    bitmapImage = QImage();
    old->selected = false;
    if (old->deletePending) {
        FreeBitmap(old);
        return nullptr;
    }
    return old;
}

// False means nothing changed. Null deselects, and choosing the current bitmap again succeeds
// without restarting the painter. *previous is also null when the old bitmap was freed on release.
bool CDC::Impl::SelectBitmap(HBITMAP h, HBITMAP* previous) {
    if (!memory) return false;
    if (h == bitmap) {
        *previous = h;
        return true;
    }
    // A bitmap can be in one context at a time. This test comes before ReleaseBitmap() so that a
    // refusal keeps the current selection.
    if (h != nullptr && h->selected) return false;
    *previous = ReleaseBitmap();
    if (h != nullptr) {
        h->selected = true;
        bitmap = h;
        bitmapImage = WritableImageOf(h);
        StartPainter(&bitmapImage);
    }
    return true;
}

void CDC::Impl::Release() {
    EndPainter();
    ReleaseBitmap();
    target = nullptr;
}

void CDC::Impl::Reset() {
    Release();
    origin = {};
    memory = false;
    st = DefaultState();
    saved.clear();
}

// Background mode is reset along with the composition mode, since both persist in the painter
// between operations. Callers check that a painter exists first.
QPainter& CDC::Impl::Paint(QPainter::CompositionMode mode) {
    painter->setCompositionMode(mode);
    painter->setBackgroundMode(Qt::TransparentMode);
    return *painter;
}

namespace plat::detail {

struct DcAccess {
    static CDC::Impl& Of(CDC& dc) { return *dc.m_d; }
};

void BeginDc(CDC& dc, QImage* target, const QRegion& clip, QPoint origin) {
    CDC::Impl& d = DcAccess::Of(dc);
    // Reset() clears origin and clip, so both are set after it and before StartPainter(), which
    // applies them. An empty clip here means no clipping, unlike an empty st.clip with hasClip
    // set.
    d.Reset();
    d.origin = origin;
    if (!clip.isEmpty()) {
        d.st.hasClip = true;
        d.st.clip = clip;
    }
    d.StartPainter(target);
}

void EndDc(CDC& dc) {
    CDC::Impl& d = DcAccess::Of(dc);
    d.EndPainter();
    d.target = nullptr;
}

}  // namespace plat::detail

CDC::CDC() : m_d(std::make_unique<Impl>()) {}

CDC::~CDC() {
    // Release() rather than Reset(), which would fetch stock objects and build a font during
    // destruction.
    m_d->Release();
}

BOOL CDC::CreateCompatibleDC(CDC* /*pDC*/) {
    m_d->Reset();
    // Only a memory context accepts bitmaps; it has no painter until one is selected.
    m_d->memory = true;
    return TRUE;
}

BOOL CDC::DeleteDC() {
    m_d->Reset();
    return TRUE;
}

bool CDC::HasTarget() const {
    return m_d->painter != nullptr;
}

CPen* CDC::SelectObject(CPen* pPen) {
    if (pPen == nullptr || pPen->GetSafeHandle() == nullptr) return nullptr;
    CPen* old = m_d->st.pen;
    m_d->st.pen = pPen;
    // Drawing uses these values, copied at selection; the pointer is kept to be handed back by the
    // next selection.
    m_d->st.penValue = {pPen->GetStyle(), pPen->GetWidth(), pPen->GetColor()};
    return old;
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    if (pBrush == nullptr || pBrush->GetSafeHandle() == nullptr) return nullptr;
    CBrush* old = m_d->st.brush;
    m_d->st.brush = pBrush;
    m_d->st.brushValue = {pBrush->IsHollow(), pBrush->GetColor()};
    return old;
}

CFont* CDC::SelectObject(CFont* pFont) {
    if (pFont == nullptr || pFont->GetSafeHandle() == nullptr) return nullptr;
    CFont* old = m_d->st.font;
    m_d->st.font = pFont;
    m_d->st.qfont = ToQFont(pFont);
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    if (pBitmap != nullptr && pBitmap->GetSafeHandle() == nullptr) return nullptr;
    // Read before SelectBitmap(), because releasing the old bitmap clears cbitmap.
    CBitmap* oldWrapper = m_d->cbitmap;
    HBITMAP previous = nullptr;
    if (!m_d->SelectBitmap(pBitmap ? pBitmap->GetSafeHandle() : nullptr, &previous)) return nullptr;
    m_d->cbitmap = pBitmap;
    // Null is also the result of a success when no bitmap was selected before, or when it was
    // selected by bare handle.
    return previous != nullptr ? oldWrapper : nullptr;
}

HBITMAP CDC::SelectObject(HBITMAP hBitmap) {
    HBITMAP previous = nullptr;
    if (!m_d->SelectBitmap(hBitmap, &previous)) return nullptr;
    return previous;
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    if (pObject == nullptr) return nullptr;
    switch (pObject->GetKind()) {
        case CGdiObject::Kind::Pen:
            return SelectObject(static_cast<CPen*>(pObject));
        case CGdiObject::Kind::Brush:
            return SelectObject(static_cast<CBrush*>(pObject));
        case CGdiObject::Kind::Font:
            return SelectObject(static_cast<CFont*>(pObject));
        case CGdiObject::Kind::Bitmap:
            return SelectObject(static_cast<CBitmap*>(pObject));
    }
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int id) {
    return SelectObject(GetStockObject(id));
}

CPen* CDC::GetCurrentPen() const {
    return m_d->st.pen;
}
CBrush* CDC::GetCurrentBrush() const {
    return m_d->st.brush;
}
CFont* CDC::GetCurrentFont() const {
    return m_d->st.font;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    return std::exchange(m_d->st.textColor, color);
}
COLORREF CDC::GetTextColor() const {
    return m_d->st.textColor;
}
COLORREF CDC::SetBkColor(COLORREF color) {
    return std::exchange(m_d->st.bkColor, color);
}
COLORREF CDC::GetBkColor() const {
    return m_d->st.bkColor;
}

int CDC::SetBkMode(int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_d->st.bkMode, mode);
}
int CDC::GetBkMode() const {
    return m_d->st.bkMode;
}

int CDC::SetROP2(int mode) {
    if (!IsKnownRop2(mode)) return 0;
    return std::exchange(m_d->st.rop2, mode);
}
int CDC::GetROP2() const {
    return m_d->st.rop2;
}

CPoint CDC::SetViewportOrg(int x, int y) {
    const QPoint old = std::exchange(m_d->st.viewport, QPoint(x, y));
    // The clip stays on the same device pixels; only logical coordinates move.
    m_d->ApplyTransform();
    return {old.x(), old.y()};
}

CPoint CDC::GetViewportOrg() const {
    return {m_d->st.viewport.x(), m_d->st.viewport.y()};
}

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
    const QPoint v = m_d->st.viewport;
    return SetViewportOrg(v.x() + dx, v.y() + dy);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    QRect r = ToQRect(x1, y1, x2, y2);
    // Reversed corners are put in order. A zero width or height stays empty, and the resulting
    // empty clip then blocks all drawing.
    if (r.width() < 0 || r.height() < 0) r = r.normalized();
    QRegion add(r.translated(m_d->Offset()));
    m_d->st.clip = m_d->st.hasClip ? m_d->st.clip.intersected(add) : add;
    m_d->st.hasClip = true;
    m_d->ApplyClip();
    return RegionKind(m_d->st.clip);
}

int CDC::GetClipBox(CRect* pRect) const {
    QRegion area;
    if (m_d->target) area = QRegion(m_d->target->rect());
    // Without a target the clip alone counts; with neither, the area is empty and the result is
    // NULLREGION.
    if (m_d->st.hasClip) area = m_d->target ? area.intersected(m_d->st.clip) : m_d->st.clip;
    const QRect box = area.boundingRect().translated(-m_d->Offset());
    if (pRect) *pRect = area.isEmpty() ? CRect() : ToCRect(box);
    return RegionKind(area);
}

int CDC::SaveDC() {
    m_d->saved.push_back(m_d->st);
    // Levels count from 1, so the first save returns 1.
    return static_cast<int>(m_d->saved.size());
}

BOOL CDC::RestoreDC(int savedDC) {
    const int count = static_cast<int>(m_d->saved.size());
    // Negative values count back from the newest: with three levels saved, -1 gives level 3 and -2
    // gives level 2. Zero is refused below.
    const int level = savedDC < 0 ? count + 1 + savedDC : savedDC;
    if (level < 1 || level > count) return FALSE;
    m_d->st = m_d->saved[static_cast<std::size_t>(level - 1)];
    // The restored level and those above it are dropped. Restoring level 2 of 3 leaves one. The
    // selected bitmap is not part of the saved state and stays.
    m_d->saved.resize(static_cast<std::size_t>(level - 1));
    m_d->ApplyTransform();
    return TRUE;
}
