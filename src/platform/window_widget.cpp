// The toolkit widget of a window the layer paints itself, and what its
// events become: a paint shows the window's surface after WM_PAINT has drawn
// into it, the window manager's close is the system command it is on the
// framework, moves and resizes are WM_MOVE and WM_SIZE.

#include <QCloseEvent>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "window_internal.h"

namespace plat::detail {

WndWidget::WndWidget(WindowImpl* i, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), impl(i) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void WndWidget::paintEvent(QPaintEvent* e) {
    if (!impl) return;
    // Shown: a window manager has framed it by now (it tells of the frame
    // with no event of the toolkit's).
    impl->KeepFrameInsideScreen();
    impl->inPaintEvent = true;
    impl->PaintNow();
    impl->inPaintEvent = false;
    QPainter p(this);
    if (!impl->surface.isNull()) {
        p.drawImage(e->rect(), impl->surface, e->rect());
    }
}

void RequestSystemClose(WindowImpl& impl) {
    // The window manager's close arrives as the system command it is on the
    // framework; the default handling turns it into WM_CLOSE, and a window
    // that must not close on it says so in its WM_SYSCOMMAND handler.
    impl.wnd->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void WndWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (impl) RequestSystemClose(*impl);
}

void WndWidget::moveEvent(QMoveEvent*) {
    if (impl) impl->FitPendingFrame();
    if (impl) impl->KeepFrameInsideScreen();
    if (impl && isWindow()) impl->wnd->SendMessage(WM_MOVE, 0, MAKELPARAM(x(), y()));
}

void WndWidget::resizeEvent(QResizeEvent*) {
    if (impl) impl->FitPendingFrame();
    if (impl) impl->KeepFrameInsideScreen();
    if (impl) impl->wnd->SendMessage(WM_SIZE, 0, MAKELPARAM(width(), height()));
}

void WndWidget::showEvent(QShowEvent*) {
    if (impl) impl->FitPendingFrame();
}

void WndWidget::changeEvent(QEvent* e) {
    if (impl && e->type() == QEvent::WindowStateChange && isWindow()) {
        FollowWindowState(*impl, this, static_cast<QWindowStateChangeEvent*>(e)->oldState());
    }
    QWidget::changeEvent(e);
}

bool WndWidget::event(QEvent* e) {
    // Read before the toolkit handles the event: a deferred delete ends this
    // widget inside that handling, and nothing of it may be touched after.
    const bool newWindow = e->type() == QEvent::WinIdChange;
    const bool handled = QWidget::event(e);
    // The toolkit makes a window's window anew when a browser comes into it
    // (another kind of surface): the new one is told what the old one was.
    if (newWindow && impl && isWindow() && !impl->IsChild()) {
        ApplyManagerHints(*impl);
    }
    return handled;
}

}  // namespace plat::detail
