// What a window manager may do with a top-level window: exactly what its
// style gives it. A window without a sizing border keeps the size the
// program gives it (its panes are laid out for that size: grown, it shows
// empty bands; maximised, black over the question), a minimise box lets it
// be minimised, a maximise box maximised. The manager learns this from the
// window's size hints (least and greatest size alike) and its motif hints
// (the functions and decorations it may offer); what a manager offers all
// the same (some offer full screen or minimising to any window) the window
// takes back, whoever made it: the toolkit's message boxes too, whose flags
// give them no minimise or maximise box.

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "window_internal.h"

namespace plat::detail {
namespace {

// The motif hints' flags, functions and decorations.
constexpr std::uint32_t kMwmHintsFunctions = 1u << 0;
constexpr std::uint32_t kMwmHintsDecorations = 1u << 1;
constexpr std::uint32_t kMwmFuncResize = 1u << 1;
constexpr std::uint32_t kMwmFuncMove = 1u << 2;
constexpr std::uint32_t kMwmFuncMinimize = 1u << 3;
constexpr std::uint32_t kMwmFuncMaximize = 1u << 4;
constexpr std::uint32_t kMwmFuncClose = 1u << 5;
constexpr std::uint32_t kMwmDecorBorder = 1u << 1;
constexpr std::uint32_t kMwmDecorResizeHandle = 1u << 2;
constexpr std::uint32_t kMwmDecorTitle = 1u << 3;
constexpr std::uint32_t kMwmDecorMenu = 1u << 4;
constexpr std::uint32_t kMwmDecorMinimize = 1u << 5;
constexpr std::uint32_t kMwmDecorMaximize = 1u << 6;

bool HasCaption(DWORD style) {
    return (style & WS_CAPTION) == WS_CAPTION;
}

// Flags, functions, decorations, input mode, status: the property's five words.
std::array<std::uint32_t, 5> MotifHints(DWORD style) {
    std::uint32_t functions = kMwmFuncMove;
    std::uint32_t decorations = 0;
    if (style & WS_THICKFRAME) functions |= kMwmFuncResize;
    if (style & WS_MINIMIZEBOX) functions |= kMwmFuncMinimize;
    if (style & WS_MAXIMIZEBOX) functions |= kMwmFuncMaximize;
    if (style & WS_SYSMENU) functions |= kMwmFuncClose;
    if (HasCaption(style)) {
        decorations = kMwmDecorBorder | kMwmDecorTitle;
        if (style & WS_THICKFRAME) decorations |= kMwmDecorResizeHandle;
        if (style & WS_SYSMENU) decorations |= kMwmDecorMenu;
        if (style & WS_MINIMIZEBOX) decorations |= kMwmDecorMinimize;
        if (style & WS_MAXIMIZEBOX) decorations |= kMwmDecorMaximize;
    }
    return {kMwmHintsFunctions | kMwmHintsDecorations, functions, decorations, 0, 0};
}

// Window states the style does not give the window.
Qt::WindowStates Refused(DWORD style) {
    Qt::WindowStates refused;
    if (!(style & WS_MINIMIZEBOX)) refused |= Qt::WindowMinimized;
    if (!(style & WS_MAXIMIZEBOX)) refused |= Qt::WindowMaximized | Qt::WindowFullScreen;
    return refused;
}

}  // namespace

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

namespace {

// The same for a window the toolkit makes itself (a message box): its flags
// are its style.
Qt::WindowStates Refused(Qt::WindowFlags flags) {
    Qt::WindowStates refused;
    if (!flags.testFlag(Qt::WindowMinimizeButtonHint)) refused |= Qt::WindowMinimized;
    if (!flags.testFlag(Qt::WindowMaximizeButtonHint)) {
        refused |= Qt::WindowMaximized | Qt::WindowFullScreen;
    }
    return refused;
}

// A manager that minimises a dialog minimises its owner with it (and that
// owner's owners): `owner` and the windows above it come back.
void RestoreMinimisedOwners(HWND owner) {
    for (WindowImpl* o = ImplOf(owner); o; o = ImplOf(o->parent)) {
        if (o->IsChild()) continue;  // a box may be owned by a control
        if (QWidget* top = o->TopWidget(); top && top->isMinimized()) top->showNormal();
    }
}

// Takes back the `refused` states a manager gave the top-level window `w`,
// and brings back the owners that went with it. Not while the toolkit is
// still telling of the change.
void TakeBack(QWidget* w, Qt::WindowStates refused, HWND owner) {
    QTimer::singleShot(0, w, [w, refused, owner] {
        w->setWindowState(w->windowState() & ~refused);
        RestoreMinimisedOwners(owner);
    });
}

// The windows the toolkit makes outside the layer (its message boxes) and
// those the layer frames itself follow the same rule as the layer's own.
class WindowStateRule : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() != QEvent::WindowStateChange) return false;
        auto* w = EventTarget<QWidget>(obj);
        if (!w || !w->isWindow()) return false;
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(e)->oldState();
        if (LayerFrame* frame = LayerFrame::Of(w)) {
            if (frame->impl) FollowWindowState(*frame->impl, w, before);
            return false;
        }
        // The layer's own windows follow their style as their widget hears
        // of the change.
        if (WindowOf(w)) return false;
        const Qt::WindowStates refused = Refused(w->windowFlags()) & w->windowState();
        if (!refused) return false;
        const CWnd* owner = w->parentWidget() ? WindowOf(w->parentWidget()) : nullptr;
        TakeBack(w, refused, owner ? owner->m_hWnd : 0);
        return false;
    }
};

}  // namespace

Qt::WindowFlags TopLevelFlags(DWORD style, DWORD exStyle, bool owned) {
    // A window the learner can minimise is a window of its own for the
    // manager, which would minimise an owned (transient) window together
    // with its owner and leave the learner before an empty screen; its owner
    // gives it back (see RestoreOwnedWindows). Other owned windows are
    // dialogs of their owner.
    Qt::WindowFlags flags = owned && !(style & WS_MINIMIZEBOX) ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint;
    // A window without a caption gets no buttons from the toolkit (which
    // would give it a caption for them); what the manager may do with it the
    // motif hints say (ApplyManagerHints).
    if (!HasCaption(style)) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
        if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (exStyle & WS_EX_TOOLWINDOW) flags |= Qt::Tool;
    return flags;
}

bool KeepsItsSize(const WindowImpl& impl) {
    return !impl.IsChild() && !(impl.style & WS_THICKFRAME);
}

void SizeTopLevel(WindowImpl& impl, QWidget* w, const QSize& size) {
    if (!KeepsItsSize(impl) || !w->isWindow()) {
        w->resize(size);
        return;
    }
    if (w->minimumSize() == size && w->maximumSize() == size) {
        w->resize(size);
        return;
    }
    // Unbound first: the toolkit holds a window within its old bounds.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->setFixedSize(size);
}

void ApplyManagerHints(WindowImpl& impl) {
    QWidget* w = impl.TopWidget();
    if (!w || impl.IsChild() || !w->isWindow()) return;
    // The title is the window's from the moment it shows.
    const QString title = QString::fromStdString(impl.text);
    if (w->windowTitle() != title) w->setWindowTitle(title);
    xcb_connection_t* c = Connection();
    if (!c) return;
    // The toolkit writes hints of its own when it makes the window and when
    // its flags change (and gives a window without a caption every
    // function): ours are written after it. A window not made yet is not
    // made here: made before the browser inside it shows, it would be made
    // for the wrong kind of surface, and a browser that later comes into
    // the main window would never reach the screen. Its hints are written
    // once it shows.
    const auto id = static_cast<xcb_window_t>(w->internalWinId());
    if (id == 0) return;
    const xcb_atom_t motif = Atom(c, "_MOTIF_WM_HINTS");
    if (motif == XCB_ATOM_NONE) return;
    const std::array<std::uint32_t, 5> hints = MotifHints(impl.style);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motif, motif, 32,
                        static_cast<uint32_t>(hints.size()), hints.data());
    xcb_flush(c);
}

QMargins ManagerFrameExtents(QWidget* w) {
    xcb_connection_t* c = Connection();
    if (!c || !w->testAttribute(Qt::WA_WState_Created)) return {};
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE) return {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, static_cast<xcb_window_t>(w->winId()), extents, XCB_ATOM_CARDINAL,
                         0, 4),
        nullptr);
    QMargins margins;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // Left, right, top, bottom.
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        margins = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                           static_cast<int>(v[3]));
    }
    std::free(reply);
    return margins;
}

void FollowWindowState(WindowImpl& impl, QWidget* w, Qt::WindowStates before) {
    const Qt::WindowStates now = w->windowState();
    const Qt::WindowStates refused = Refused(impl.style) & now;
    if (refused) {
        TakeBack(w, refused, impl.parent);
        return;
    }
    // The windows a window owns go and come back with it, as on the
    // framework (the manager does so only for the dialogs among them).
    const HWND self = impl.wnd->m_hWnd;
    if (now.testFlag(Qt::WindowMinimized) && !before.testFlag(Qt::WindowMinimized)) {
        for (HWND h : std::vector<HWND>(State().topLevels)) {
            WindowImpl* i = ImplOf(h);
            QWidget* top = i ? i->TopWidget() : nullptr;
            if (top && i->parent == self && top->isVisible() && !top->isMinimized()) {
                top->showMinimized();
            }
        }
    } else if (before.testFlag(Qt::WindowMinimized) && !now.testFlag(Qt::WindowMinimized)) {
        RestoreOwnedWindows(self);
    }
}

void InstallWindowStateRule() {
    static WindowStateRule* rule = nullptr;
    if (!rule) {
        rule = new WindowStateRule();
        qApp->installEventFilter(rule);
    }
}

void ManagerSetsState(QWidget* w, ManagerState state) {
    QWindow* window = w ? w->windowHandle() : nullptr;
    if (!window) return;
    // The toolkit's window changes state first and tells the widget after,
    // as when the window system reports what a manager did.
    switch (state) {
        case ManagerState::Minimised: window->setWindowStates(Qt::WindowMinimized); break;
        case ManagerState::Maximised: window->setWindowStates(Qt::WindowMaximized); break;
        case ManagerState::FullScreen: window->setWindowStates(Qt::WindowFullScreen); break;
    }
}

bool RestoreOwnedWindows(HWND owner) {
    bool restored = false;
    for (HWND h : std::vector<HWND>(State().topLevels)) {
        WindowImpl* i = ImplOf(h);
        if (!i || i->IsChild() || i->parent != owner || !(i->style & WS_VISIBLE)) continue;
        if (QWidget* w = i->TopWidget(); w && w->isMinimized()) {
            w->showNormal();
            RaiseTopLevel(h);
            restored = true;
        }
    }
    return restored;
}

}  // namespace plat::detail

plat::ManagerHints plat::ManagerHintsOf(const CWnd& window) {
    const plat::detail::WindowImpl* impl = window.m_hWnd ? window.Impl() : nullptr;
    const QWidget* top = impl ? impl->TopWidget() : nullptr;
    if (!top || impl->IsChild()) return {};
    const std::uint32_t functions = plat::detail::MotifHints(impl->style)[1];
    plat::ManagerHints hints;
    hints.keepsSize = top->minimumSize() == top->size() && top->maximumSize() == top->size();
    hints.minimise = (functions & plat::detail::kMwmFuncMinimize) != 0;
    hints.maximise = (functions & plat::detail::kMwmFuncMaximize) != 0;
    hints.withOwner = top->parentWidget() != nullptr;
    return hints;
}

void plat::ManagerPuts(const CWnd& window, ManagerState state) {
    const plat::detail::WindowImpl* impl = window.m_hWnd ? window.Impl() : nullptr;
    if (impl && !impl->IsChild()) plat::detail::ManagerSetsState(impl->TopWidget(), state);
}
