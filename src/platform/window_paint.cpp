// Painting: each window draws into a surface of its own, in the framework's
// order (invalid region, WM_ERASEBKGND, WM_PAINT), and the toolkit shows that
// surface; the paint and client contexts and the picture of a whole window.

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <memory>

#include "gdi_internal.h"
#include "platform/gdi.h"
#include "platform/paintdc.h"
#include "window_internal.h"

namespace plat::detail {

// Collects invalid areas, turns them into erase and paint messages, and lets contexts draw into an
// image that the widget then shows. Invalidation adds to dirty and eraseNeeded; PaintNow consumes
// both and sends the messages, and the contexts open on the image returned here. Native widgets
// skip this path and are merely asked to update. The image follows the widget's size, with at
// least 1 by 1 pixel; on a resize the old pixels are copied to the top left and new area starts
// white.
QImage& WindowImpl::EnsureSurface() {
    QSize want = widget ? widget->size() : QSize();
    if (want.isEmpty()) want = QSize(1, 1);
    if (surface.size() != want) {
        QImage fresh(want, QImage::Format_RGB32);
        fresh.fill(Qt::white);
        if (!surface.isNull()) {
            QPainter p(&fresh);
            p.drawImage(0, 0, surface);
        }
        surface = std::move(fresh);
    }
    return surface;
}

void WindowImpl::InvalidateAll(bool erase) {
    if (!widget) return;
    dirty = QRegion(widget->rect());
    eraseNeeded = eraseNeeded || erase;
    if (!native) widget->update();
}

void WindowImpl::PaintNow() {
    if (native || !widget || dirty.isEmpty()) return;
    EnsureSurface();
    // Dirty area may lie beyond a window that has since shrunk: 200 by 100 dirty on a surface 120
    // wide leaves 120 by 100.
    QRegion region = dirty & QRegion(QRect(QPoint(0, 0), surface.size()));
    // Both records are cleared before the handlers run, so that anything they invalidate is kept
    // for the next paint.
    dirty = QRegion();
    bool erase = eraseNeeded;
    eraseNeeded = false;
    if (region.isEmpty()) return;
    // CPaintDC reads this region when WM_PAINT opens it, so it must be set before that message is
    // sent.
    paintRegion = region;
    HWND self = wnd->m_hWnd;
    if (erase) {
        CDC dc;
        BeginDc(dc, &surface, region);
        wnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
        EndDc(dc);
    }
    // The erase handler may have destroyed the window, so the saved handle is looked up before
    // going on.
    if (!CWnd::FromHandle(self)) return;
    wnd->SendMessage(WM_PAINT, 0, 0);
    paintRegion = QRegion();
    if (!inPaintEvent && widget) widget->update(region);
}

}  // namespace plat::detail

using namespace plat::detail;

// ---- painting ---------------------------------------------------------------

void CWnd::Invalidate(BOOL bErase) { InvalidateRect(nullptr, bErase); }

void CWnd::InvalidateRect(const CRect* pRect, BOOL bErase) {
    QWidget* w = m_impl->widget;
    if (!w) return;
    if (m_impl->native) {
        w->update();
        return;
    }
    QRect r = pRect ? QRect(pRect->left, pRect->top, pRect->Width(), pRect->Height()) : w->rect();
    m_impl->dirty += r & w->rect();
    // The flag is raised but not lowered here: a later call with FALSE keeps an erase already
    // asked for.
    if (bErase) m_impl->eraseNeeded = true;
    w->update(r);
}

void CWnd::ValidateRect(const CRect* pRect) {
    if (!pRect) {
        m_impl->dirty = QRegion();
        return;
    }
    m_impl->dirty -= QRect(pRect->left, pRect->top, pRect->Width(), pRect->Height());
}

// Paints at once, before returning, if the window's own visible bit is set and something is dirty.
void CWnd::UpdateWindow() {
    if (m_impl->widget && (m_impl->style & WS_VISIBLE)) m_impl->PaintNow();
}

void CWnd::RedrawWindow() {
    Invalidate(TRUE);
    UpdateWindow();
}

// The window keeps ownership of the context; the pointer is valid until ReleaseDC destroys it.
CDC* CWnd::GetDC() {
    if (!m_impl->widget || m_impl->native) return nullptr;
    auto dc = std::make_unique<CDC>();
    BeginDc(*dc, &m_impl->EnsureSurface(), QRegion());
    CDC* raw = dc.get();
    m_impl->windowDcs.push_back(std::move(dc));
    return raw;
}

int CWnd::ReleaseDC(CDC* pDC) {
    auto& dcs = m_impl->windowDcs;
    auto it = std::find_if(dcs.begin(), dcs.end(), [&](auto& p) { return p.get() == pDC; });
    if (it == dcs.end()) return 0;
    EndDc(**it);
    dcs.erase(it);
    // Shows what was drawn on the surface; dirty is unchanged, so this asks for no new WM_PAINT.
    if (m_impl->widget) m_impl->widget->update();
    return 1;
}

// Takes effect at the next erase; nothing is invalidated here.
void CWnd::SetBackgroundColor(COLORREF color) { m_impl->background = color; }
void CWnd::SetNoBackground() { m_impl->background.reset(); }

// ---- paint contexts -------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* pWnd) {
    WindowImpl* impl = pWnd ? pWnd->Impl() : nullptr;
    if (impl && impl->widget && !impl->native) {
        BeginDc(*this, &impl->EnsureSurface(), impl->paintRegion);
    }
}

CPaintDC::~CPaintDC() { EndDc(*this); }

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd) {
    WindowImpl* impl = pWnd ? pWnd->Impl() : nullptr;
    if (impl && impl->widget && !impl->native) BeginDc(*this, &impl->EnsureSurface(), QRegion());
}

CClientDC::~CClientDC() {
    EndDc(*this);
    // The window is used again here, so the CWnd must outlive this context.
    WindowImpl* impl = m_pWnd ? m_pWnd->Impl() : nullptr;
    if (impl && impl->widget) impl->widget->update();
}

// Grabs the widget instead of reading the surface, so it works for native windows too.
HBITMAP PrintWindow(CWnd* pWnd) {
    WindowImpl* impl = pWnd ? pWnd->Impl() : nullptr;
    if (!impl || !impl->widget) return nullptr;
    // The whole window: the caption and border too where the layer draws them.
    QImage img = impl->TopWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return AdoptImage(std::move(img));
}
