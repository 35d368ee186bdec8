// The screen's picture kept over the program while a step redraws the
// screen beneath it. See screen_hold.h.

#include "platform/screen_hold.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <utility>
#include <vector>

#include "window_internal.h"

namespace plat {
namespace {

// How often the hold looks whether the screen beneath has settled.
constexpr int kLookMs = 16;

class HeldPicture : public QWidget {
public:
    HeldPicture(QImage picture, const QRect& geometry) : m_picture(std::move(picture)) {
        // Above every window of the program and beside the window manager,
        // which neither frames nor stacks it; it takes no keyboard.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                       Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setCursor(Qt::BusyCursor);
        setGeometry(geometry);
        connect(&m_look, &QTimer::timeout, this, [this] { Look(); });
        m_look.start(kLookMs);
        m_since.start();
    }

    void Add(std::function<bool()> settled) {
        m_waits.push_back(std::move(settled));
        m_since.restart();
        m_settledLooks = 0;
    }

    // Back on top of the windows raised since it showed.
    void Restack() { raise(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, m_picture);
    }
    // What the learner clicks or scrolls on an old picture goes nowhere.
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent*) override {}

private:
    void Look() {
        bool settled = true;
        for (const auto& wait : m_waits) settled = settled && (!wait || wait());
        m_settledLooks = settled ? m_settledLooks + 1 : 0;
        // A box or menu the step opened waits for the learner, who must see
        // what lies around it.
        const bool asks = QApplication::activeModalWidget() || QApplication::activePopupWidget();
        if (asks || m_settledLooks >= 2 || m_since.elapsed() >= ScreenHoldLimitMs) {
            m_look.stop();
            hide();
            deleteLater();
            return;
        }
        raise();
    }

    QImage m_picture;
    QTimer m_look;
    QElapsedTimer m_since;
    std::vector<std::function<bool()>> m_waits;
    int m_settledLooks = 0;
};

QPointer<HeldPicture>& Held() {
    static QPointer<HeldPicture> held;
    return held;
}

// The window carries no name: it is no window of the learner's, and the
// toolkit would give it the program's.
void DropNames(QWidget& w) {
    xcb_connection_t* c = detail::Connection();
    if (!c) return;
    const auto id = static_cast<xcb_window_t>(w.winId());
    for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
        xcb_delete_property(c, id, detail::Atom(c, name));
    }
    // Mapped, it shows what the screen shows until it paints the same.
    const uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXMAP, &none);
}

// Whether a picture of the root window is what the screen shows. An X
// server that stands in for one under another display server (a Wayland
// desktop's) holds only its own clients' windows, and would give black for
// the rest of the screen.
bool PicturesTheScreen() {
    xcb_connection_t* c = detail::Connection();
    if (!c) return false;
    static const bool underAnotherServer = [c] {
        constexpr char kStandIn[] = "XWAYLAND";
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
            c, xcb_query_extension(c, sizeof kStandIn - 1, kStandIn), nullptr);
        const bool present = reply && reply->present;
        std::free(reply);
        return present;
    }();
    return !underAnotherServer;
}

}  // namespace

void HoldScreenUntil(std::function<bool()> settled) {
    if (HeldPicture* held = Held()) {
        held->Add(std::move(settled));
        held->Restack();
        return;
    }
    if (!PicturesTheScreen()) return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QImage picture = screen->grabWindow(0).toImage();
    if (picture.isNull()) return;
    auto* held = new HeldPicture(std::move(picture), screen->geometry());
    held->Add(std::move(settled));
    held->winId();
    DropNames(*held);
    held->show();
    held->raise();
    if (xcb_connection_t* c = detail::Connection()) xcb_flush(c);
    Held() = held;
}

std::function<void(CWnd&)>& PopUpShowHook() {
    static std::function<void(CWnd&)> hook;
    return hook;
}

void SetPopUpShowHook(std::function<void(CWnd&)> hook) {
    PopUpShowHook() = std::move(hook);
}

namespace detail {

void PopUpShows(CWnd& popUp) {
    if (PopUpShowHook()) PopUpShowHook()(popUp);
}

void KeepScreenHeldOnTop() {
    if (HeldPicture* held = Held()) held->Restack();
}

}  // namespace detail
}  // namespace plat
