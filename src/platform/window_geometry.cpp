// Where windows are: window and client rectangles (a captioned top-level
// window placed and sized frame included, also before the window system has
// framed it), client and screen coordinates, SetWindowPos and its flags, and
// the screen's metrics.

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "window_internal.h"

namespace plat::detail {

// Translates between whole-window rectangles, client areas and screen coordinates, and applies
// placement requests to the toolkit's widgets. MoveWindow, BringWindowToTop and CenterWindow go
// through SetWindowPos, which hands the sizing of a captioned top-level window to PlaceFrame and
// holds top-level positions on the screen with InsideScreen. A window placed before its frame can
// be measured leaves a note in pendingFrame or movedUnframed, which FitPendingFrame and
// KeepFrameInsideScreen settle later. ScreenOrigin underlies the conversions between client and
// screen points.
QMargins WindowImpl::FrameMargins() const {
    if (frame) return LayerFrame::Margins();
    if (!widget) return {};
    const QRect outer = widget->frameGeometry();
    const QRect client = widget->geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

void WindowImpl::PlaceFrame(const QRect& asked) {
    if (!widget) return;
    const QRect outer = InsideScreen(asked);
    if (LayerFrame* own = frame) {
        own->setGeometry(outer);
        own->FitClient();
        return;
    }
    const QMargins m = FrameMargins();
    // A top-level window's position is its frame's (the toolkit keeps that
    // even before the frame exists); its size is the client area's.
    widget->move(outer.topLeft());
    // The client area is what the margins leave of the outer rectangle: 400 by 300 with margins of
    // 4 at the left, right and bottom and 27 at the top gives 392 by 269. A rectangle smaller than
    // its frame gives 0, not a negative size.
    SizeTopLevel(*this, widget, QSize(std::max(0, outer.width() - m.left() - m.right()),
                                      std::max(0, outer.height() - m.top() - m.bottom())));
    pendingFrame.reset();
    // With null margins the client area has just taken the full outer size, so the rectangle is
    // kept for FitPendingFrame to take the frame off later.
    if (m.isNull()) pendingFrame = outer;
}

// Where the screen is asked about: the size tests give it, else the
// toolkit's primary screen less what panels and docks take.
QRect AvailableScreenArea() {
    const CSize forced = State().screenOverride;
    if (forced.cx > 0) return {0, 0, forced.cx, forced.cy};
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry();
    return {};
}

QRect InsideScreen(const QRect& frame) {
    const QRect area = AvailableScreenArea();
    if (area.isEmpty()) return frame;
    // Along each axis a window that fits in the area is kept wholly inside
    // it; one larger than the area stays where the program put it (play
    // mode's window covers the screen with its frame beyond the edges).
    QRect inside = frame;
    if (frame.width() <= area.width()) {
        // QRect::right() is the last column inside, hence the + 1: in an area 1024 wide starting
        // at 0, a window 400 wide asked for at 900 goes to 624. The width test also keeps the
        // lower bound from passing the upper one, which std::clamp requires.
        inside.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
    }
    if (frame.height() <= area.height()) {
        inside.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
    }
    return inside;
}

void WindowImpl::KeepFrameInsideScreen() {
    if (!movedUnframed || !widget) return;
    const QMargins extents = ManagerFrameExtents(widget);

    // The flag stays set while the manager reports no frame, so a later call tries again.
    if (extents.isNull()) return;
    movedUnframed = false;
    // Moved before the manager framed it, the window was measured without
    // its frame: framed now, the frame is kept inside too.
    const QRect outer = widget->geometry().marginsAdded(extents);
    const QRect inside = InsideScreen(outer);
    if (inside != outer) widget->move(inside.topLeft());
}

void WindowImpl::FitPendingFrame() {
    if (!pendingFrame || !widget || FrameMargins().isNull()) return;
    const QRect outer = *pendingFrame;
    // The rectangle is copied out before this reset destroys it. PlaceFrame may write pendingFrame
    // itself, so the member cannot be passed along by reference.
    pendingFrame.reset();
    PlaceFrame(outer);
}

// Adds up positions inside parents until it meets the toolkit window, whose geometry() starts at
// its client area. A child at (10, 20) in a panel at (5, 5) of a window with its client area at
// (100, 100) lies at (115, 125). Where the layer draws the frame, the walk ends at that frame.
QPoint WindowImpl::ScreenOrigin() const {
    if (!widget) return {};
    if (widget->isWindow()) return widget->geometry().topLeft();
    QPoint offset = widget->pos();
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (p->isWindow()) return offset + p->geometry().topLeft();
        offset += p->pos();
    }
    return offset;
}

}  // namespace plat::detail

using namespace plat::detail;

// ---- geometry -------------------------------------------------------------

void CWnd::GetWindowRect(CRect* pRect) const {
    if (!m_impl->widget) { *pRect = {}; return; }
    QWidget* w = m_impl->widget;
    QPoint o = m_impl->ScreenOrigin();
    if (const LayerFrame* frame = m_impl->frame) {
        // Left plus width, not QRect::right(), because a CRect's right and bottom edges lie one
        // past the last pixel.
        const QRect f = frame->geometry();
        *pRect = CRect(f.left(), f.top(), f.left() + f.width(), f.top() + f.height());
        return;
    }
    if (w->isWindow()) {
        // Placed before its frame was known: where it was asked to be.
        if (m_impl->pendingFrame) {
            const QRect& f = *m_impl->pendingFrame;
            *pRect = CRect(f.left(), f.top(), f.left() + f.width(), f.top() + f.height());
            return;
        }
        QRect f = w->frameGeometry();
        // A hidden window falls through to the rectangle of its client area, without frame
        // margins.
        if (f.isValid() && w->isVisible()) {
            *pRect = CRect(f.left(), f.top(), f.left() + f.width(), f.top() + f.height());
            return;
        }
    }
    *pRect = CRect(o.x(), o.y(), o.x() + w->width(), o.y() + w->height());
}

void CWnd::GetClientRect(CRect* pRect) const {
    QWidget* w = m_impl->widget;
    *pRect = w ? CRect(0, 0, w->width(), w->height()) : CRect();
}

void CWnd::ClientToScreen(CPoint* p) const {
    QPoint o = m_impl->ScreenOrigin();
    p->x += o.x();
    p->y += o.y();
}
void CWnd::ClientToScreen(CRect* r) const {
    QPoint o = m_impl->ScreenOrigin();
    r->OffsetRect(o.x(), o.y());
}
void CWnd::ScreenToClient(CPoint* p) const {
    QPoint o = m_impl->ScreenOrigin();
    p->x -= o.x();
    p->y -= o.y();
}
void CWnd::ScreenToClient(CRect* r) const {
    QPoint o = m_impl->ScreenOrigin();
    r->OffsetRect(-o.x(), -o.y());
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    // SWP_NOZORDER matters here: without it the null window would mean the top of the stack.
    SetWindowPos(nullptr, x, y, nWidth, nHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
    QWidget* w = m_impl->widget;
    if (!w) return FALSE;
    if (m_impl->HasSystemFrame()) {
        // The rectangle is the whole window's, frame and caption included.
        const CRect now = GetWindowRect();
        const QPoint at = (flags & SWP_NOMOVE) ? QPoint(now.left, now.top) : QPoint(x, y);
        if (!(flags & SWP_NOSIZE)) {
            // Read before PlaceFrame, so that only a real change of the client size causes a
            // repaint.
            const QSize client = w->size();
            m_impl->PlaceFrame(QRect(at, QSize(std::max(0, cx), std::max(0, cy))));
            if (w->size() != client && !m_impl->native && !(flags & SWP_NOREDRAW)) {
                m_impl->InvalidateAll(true);
            }
        } else if (!(flags & SWP_NOMOVE)) {
            // Only the position is taken from the result. The current size goes in so that the far
            // edges are kept on the screen too.
            const QPoint inside = InsideScreen(QRect(at, QSize(now.Width(), now.Height()))).topLeft();
            m_impl->TopWidget()->move(inside);
            // No measurable frame yet: KeepFrameInsideScreen checks the position again once the
            // manager reports one.
            m_impl->movedUnframed = !m_impl->frame && m_impl->FrameMargins().isNull();
            // A pending rectangle moves along, or FitPendingFrame would later put the window back
            // at its old place.
            if (m_impl->pendingFrame) m_impl->pendingFrame->moveTopLeft(inside);
        }
    } else {
        QRect g = w->geometry();
        if (!(flags & SWP_NOMOVE)) g.moveTopLeft(QPoint(x, y));
        if (!(flags & SWP_NOSIZE)) g.setSize(QSize(std::max(0, cx), std::max(0, cy)));
        // A child's geometry is relative to its parent, so the screen's limits apply to top-level
        // windows only.
        if (!m_impl->IsChild()) g = InsideScreen(g);
        if (g != w->geometry()) {
            if (m_impl->IsChild()) {
                w->setGeometry(g);
            } else {
                w->move(g.topLeft());
                SizeTopLevel(*m_impl, w, g.size());
            }
            if (!m_impl->native && !(flags & SWP_NOREDRAW)) m_impl->InvalidateAll(true);
        }
    }
    if (!(flags & SWP_NOZORDER)) {
        if (after == &wndTopMost) {
            m_impl->exStyle |= WS_EX_TOPMOST;
            ApplyTopmost(m_hWnd);
            // Changing the topmost state also raises the window, through the wndTop case below.
            after = &wndTop;
        } else if (after == &wndNoTopMost) {
            m_impl->exStyle &= ~WS_EX_TOPMOST;
            ApplyTopmost(m_hWnd);
            after = &wndTop;
        }
        if (after == nullptr || after == &wndTop) {
            if (m_impl->IsChild()) w->raise(); else RaiseTopLevel(m_hWnd);
        } else if (after == &wndBottom) {
            w->lower();
            if (!m_impl->IsChild()) {
                auto& tl = State().topLevels;
                // topLevels runs from bottom to top, so the front is the lowest place. Erasing
                // first keeps the handle from being listed twice.
                std::erase(tl, m_hWnd);
                tl.insert(tl.begin(), m_hWnd);
            }
        } else if (after->m_impl->widget && after->m_impl->widget->parentWidget() == w->parentWidget()) {
            // Placed just behind the given sibling.
            w->stackUnder(after->m_impl->widget);
        }
    }
    // Shown after placing and stacking, so the window appears where it was asked to be. With both
    // flags given, hiding comes last and wins.
    if (flags & SWP_SHOWWINDOW) ShowWindow((flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::BringWindowToTop() { SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    CRect area;
    // A child is centred in client coordinates, which its own position uses too. A top-level
    // window without an alternate owner is centred on the screen, not on its owner.
    CWnd* ref = pAlternateOwner ? pAlternateOwner : (m_impl->IsChild() ? GetParent() : nullptr);
    if (ref && m_impl->IsChild()) {
        ref->GetClientRect(&area);
    } else if (ref) {
        ref->GetWindowRect(&area);
    } else {
        area = CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }
    CRect me = GetWindowRect();
    // On a screen 1024 wide a window 400 wide gets x = 312. A window larger than the area gets a
    // start before the area's edge.
    int x = area.left + (area.Width() - me.Width()) / 2;
    int y = area.top + (area.Height() - me.Height()) / 2;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int GetSystemMetrics(int nIndex) {
    auto& st = State();
    QSize screen(1024, 768);
    // The forced test size comes first, then the whole primary screen, panels included, unlike
    // AvailableScreenArea. Without a screen the size stays 1024 by 768.
    if (st.screenOverride.cx > 0) {
        screen = QSize(st.screenOverride.cx, st.screenOverride.cy);
    } else if (QGuiApplication::primaryScreen()) {
        screen = QGuiApplication::primaryScreen()->geometry().size();
    }
    switch (nIndex) {
        case SM_CXSCREEN: return screen.width();
        case SM_CYSCREEN: return screen.height();
        case SM_CXVSCROLL: return 17;
        case SM_CYHSCROLL: return 17;
        case SM_CYCAPTION:
            return kCaptionHeight;
        case SM_CXDOUBLECLK: return 4;
        case SM_CYDOUBLECLK: return 4;
        default: return 0;
    }
}
