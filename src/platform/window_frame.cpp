// The caption and border of a captioned top-level window where no window
// manager draws them. A bare X server (a kiosk, a test machine, a session
// whose window manager died) shows windows exactly as the program makes them:
// a dialog that asks for a caption would show none, and without its close box
// a modal one could never be closed. The layer then frames such a window
// itself: a frameless toolkit window holds the caption strip, the border and
// the close box, and the window's own widget as its client area.

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "window_internal.h"

namespace plat::detail {
namespace {

std::optional<bool>& ForcedWindowManager() {
    static std::optional<bool> forced;
    return forced;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t AtomNamed(xcb_connection_t* c, const std::string& name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The one window a window-valued property names, or none.
xcb_window_t WindowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
        return XCB_WINDOW_NONE;
    }
    return *static_cast<xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// A window manager says it runs in one of two ways: its check window names
// itself in _NET_SUPPORTING_WM_CHECK, on the root and on itself, and it owns
// the screen's manager selection WM_S<n>.
bool ScreenIsManaged(xcb_connection_t* c, xcb_window_t root, int screen) {
    const xcb_atom_t check = AtomNamed(c, "_NET_SUPPORTING_WM_CHECK");
    if (check != XCB_ATOM_NONE) {
        const xcb_window_t named = WindowProperty(c, root, check);
        if (named != XCB_WINDOW_NONE && WindowProperty(c, named, check) == named) return true;
    }
    const xcb_atom_t selection = AtomNamed(c, "WM_S" + std::to_string(screen));
    if (selection == XCB_ATOM_NONE) return false;
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

// Caption colours and the close box's size.
constexpr QRgb kCaptionColor = qRgb(10, 36, 106);
constexpr QRgb kCaptionTextColor = qRgb(255, 255, 255);
constexpr QRgb kBorderColor = qRgb(212, 208, 200);
constexpr QRgb kBoxLightColor = qRgb(255, 255, 255);
constexpr QRgb kBoxShadowColor = qRgb(64, 64, 64);
constexpr QRgb kBoxGlyphColor = qRgb(0, 0, 0);
constexpr int kCloseBoxWidth = 21;
constexpr int kCloseBoxGap = 2;
constexpr int kCaptionTextIndent = 6;
constexpr int kGlyphInset = 6;

}  // namespace

bool WindowManagerDecorates() {
    if (ForcedWindowManager()) return *ForcedWindowManager();
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    // Other platforms frame the windows themselves, or show them nowhere.
    if (!c) return true;
    int screen = 0;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem;
         xcb_screen_next(&it), ++screen) {
        if (ScreenIsManaged(c, it.data->root, screen)) return true;
    }
    return false;
}

QRect OwnCaption::CloseBox(const QRect& outer) {
    const int height = kCaptionHeight - 2 * kCloseBoxGap;
    return {outer.width() - kFrameBorder - kCloseBoxGap - kCloseBoxWidth,
            kFrameBorder + kCloseBoxGap, kCloseBoxWidth, height};
}

QRect OwnCaption::Strip(const QRect& outer) {
    return {kFrameBorder, kFrameBorder, outer.width() - 2 * kFrameBorder, kCaptionHeight};
}

void OwnCaption::Paint(QPainter& p, const QRect& outer, const QString& title, QFont font,
                       bool closeBox) const {
    // The border around the client area; the client paints what it covers.
    const QRegion border = QRegion(outer) - QRegion(outer.marginsRemoved(Margins()));
    for (const QRect& r : border) p.fillRect(r, QColor(kBorderColor));
    const QRect caption = Strip(outer);
    p.fillRect(caption, QColor(kCaptionColor));
    QRect textRect = caption.adjusted(kCaptionTextIndent, 0, 0, 0);
    if (closeBox) {
        const QRect box = CloseBox(outer);
        textRect.setRight(box.left() - kCaptionTextIndent);
        p.fillRect(box, QColor(kBorderColor));
        // Raised, or sunk while the learner holds it pressed.
        const bool down = m_closePressed && m_closeUnderMouse;
        p.setPen(QColor(down ? kBoxShadowColor : kBoxLightColor));
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(QColor(down ? kBoxLightColor : kBoxShadowColor));
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
        const int inset = std::min(kGlyphInset, box.height() / 3);
        const QRect glyph = box.adjusted(inset, inset, -inset, -inset).translated(down, down);
        p.setPen(QPen(QColor(kBoxGlyphColor), 2));
        p.drawLine(glyph.topLeft(), glyph.bottomRight());
        p.drawLine(glyph.bottomLeft(), glyph.topRight());
    }
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(kCaptionTextColor));
    const QString shown = p.fontMetrics().elidedText(title, Qt::ElideRight, textRect.width());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

QMargins OwnCaption::Margins() {
    return {kFrameBorder, kFrameBorder + kCaptionHeight, kFrameBorder, kFrameBorder};
}

bool OwnCaption::Press(QWidget& window, const QMouseEvent& e, bool closeBox) {
    const QPoint at = e.position().toPoint();
    if (e.button() != Qt::LeftButton) return false;
    if (closeBox && CloseBox(window.rect()).contains(at)) {
        m_closePressed = true;
        m_closeUnderMouse = true;
        window.update(CloseBox(window.rect()));
        return true;
    }
    if (!Strip(window.rect()).contains(at)) return false;
    // Dragged by its caption, as a manager's caption drags a window.
    m_dragFrom = e.globalPosition().toPoint() - window.pos();
    return true;
}

void OwnCaption::Move(QWidget& window, const QMouseEvent& e) {
    if (m_dragFrom) {
        const QPoint to = e.globalPosition().toPoint() - *m_dragFrom;
        window.move(InsideScreen(QRect(to, window.size())).topLeft());
        return;
    }
    if (!m_closePressed) return;
    const bool under = CloseBox(window.rect()).contains(e.position().toPoint());
    if (under == m_closeUnderMouse) return;
    m_closeUnderMouse = under;
    window.update(CloseBox(window.rect()));
}

bool OwnCaption::Release(QWidget& window, const QMouseEvent& e) {
    if (e.button() != Qt::LeftButton) return false;
    m_dragFrom.reset();
    if (!m_closePressed) return false;
    m_closePressed = false;
    window.update(CloseBox(window.rect()));
    return CloseBox(window.rect()).contains(e.position().toPoint());
}

LayerFrame::LayerFrame(WindowImpl* i, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::FramelessWindowHint), impl(i) {
    setProperty(kLayerFrameProperty, true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

LayerFrame* LayerFrame::Of(QWidget* w) {
    return w && w->property(kLayerFrameProperty).toBool() ? static_cast<LayerFrame*>(w) : nullptr;
}

QMargins LayerFrame::Margins() {
    return OwnCaption::Margins();
}

QRect LayerFrame::ClientRect() const {
    return rect().marginsRemoved(Margins());
}

QRect LayerFrame::CloseBox() const {
    return OwnCaption::CloseBox(rect());
}

bool LayerFrame::HasCloseBox() const {
    return impl && (impl->style & WS_SYSMENU);
}

bool LayerFrame::TakesMouse(const QPoint& local) const {
    return m_caption.Held() || !ClientRect().contains(local);
}

void LayerFrame::FitClient() {
    if (impl && impl->widget) impl->widget->setGeometry(ClientRect());
}

void LayerFrame::paintEvent(QPaintEvent*) {
    // Shown at last: the window system takes a request for the keyboard only
    // now (the toolkit forgets one made before).
    if (std::exchange(m_activateWhenExposed, false) && windowHandle()) {
        windowHandle()->requestActivate();
    }
    QPainter p(this);
    m_caption.Paint(p, rect(), windowTitle(), font(), HasCloseBox());
}

void LayerFrame::mousePressEvent(QMouseEvent* e) {
    m_caption.Press(*this, *e, HasCloseBox());
}

void LayerFrame::mouseMoveEvent(QMouseEvent* e) {
    m_caption.Move(*this, *e);
}

void LayerFrame::mouseReleaseEvent(QMouseEvent* e) {
    // As a window manager's close box does: the window is asked to close.
    if (m_caption.Release(*this, *e)) close();
}

void LayerFrame::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (impl) RequestSystemClose(*impl);
}

void LayerFrame::moveEvent(QMoveEvent*) {
    if (impl) impl->wnd->SendMessage(WM_MOVE, 0, MAKELPARAM(x(), y()));
}

void LayerFrame::resizeEvent(QResizeEvent*) {
    FitClient();
}

void LayerFrame::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowTitleChange) update();
    QWidget::changeEvent(e);
}

}  // namespace plat::detail

namespace plat {
void ForceWindowManagerForTests(std::optional<bool> decorates) {
    detail::ForcedWindowManager() = decorates;
}
}  // namespace plat
