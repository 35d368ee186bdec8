// Input routing and message delivery with the framework's rules.

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <atomic>

#include "platform/app.h"
#include "platform/compiler.h"
#include "platform/input.h"
#include "window_internal.h"

namespace plat::detail {
namespace {

// Posted messages travel as toolkit events to one receiver on the
// user-interface thread, which resolves the handle when the message arrives:
// a window destroyed meanwhile simply never sees it.
constexpr QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::User + 101);

class PostedMessageEvent : public QEvent {
public:
    explicit PostedMessageEvent(const MSG& m) : QEvent(kPostedMessage), msg(m) {}
    MSG msg;
};

class MessageRouter : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == kPostedMessage) {
            DeliverMessage(static_cast<PostedMessageEvent*>(e)->msg);
            return true;
        }
        return QObject::event(e);
    }
};

std::atomic<MessageRouter*> g_router{nullptr};

}  // namespace

void EnsureRouter() {
    if (!g_router.load()) g_router.store(new MessageRouter());
}

bool WalkPreTranslateTree(MSG& msg) {
    auto& st = State();
    for (CWnd* w = CWnd::FromHandle(msg.hwnd); w;) {
        HWND h = w->m_hWnd;
        st.chainStopped = false;
        if (w->PreTranslateMessage(&msg)) return true;
        if (st.chainStopped) {
            st.chainStopped = false;
            return false;
        }
        w = CWnd::FromHandle(h);  // the handler may have destroyed it
        if (!w) return false;
        w = w->GetParent();
    }
    return false;
}

bool PreTranslate(MSG& msg) {
    if (CWinApp* app = AfxGetApp()) return app->PreTranslateMessage(&msg) != FALSE;
    return WalkPreTranslateTree(msg);
}

void DeliverMessage(const MSG& original) {
    MSG msg = original;
    if (!CWnd::FromHandle(msg.hwnd)) return;
    EventLoopHandler handler;
    if (PreTranslate(msg)) return;
    if (CWnd* w = CWnd::FromHandle(msg.hwnd)) w->WindowProc(msg.message, msg.wParam, msg.lParam);
}

int& EventLoopHandler::Depth() {
    static int depth = 0;  // the user-interface thread's
    return depth;
}

}  // namespace plat::detail

using namespace plat::detail;

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MessageRouter* router = g_router.load();
    if (!router || !hwnd) return FALSE;
    MSG msg{hwnd, message, wParam, lParam, {}};
    QCoreApplication::postEvent(router, new PostedMessageEvent(msg));
    return TRUE;
}

CWnd* WindowFromPoint(CPoint screen) {
    auto& st = State();
    for (auto it = st.topLevels.rbegin(); it != st.topLevels.rend(); ++it) {
        WindowImpl* top = ImplOf(*it);
        if (!top || !top->widget || !(top->style & WS_VISIBLE) || !top->widget->isVisible()) continue;
        QPoint origin = top->ScreenOrigin();
        QPoint local(screen.x - origin.x(), screen.y - origin.y());
        if (!top->widget->rect().contains(local)) {
            // The caption and border the layer draws take their own input:
            // no window's client area gets it, nor any window below.
            if (top->frame && top->frame->geometry().contains(QPoint(screen.x, screen.y))) {
                return nullptr;
            }
            continue;
        }
        if (top->hitTransparent || (top->exStyle & WS_EX_TRANSPARENT)) continue;
        QWidget* hit = top->widget->childAt(local);
        CWnd* wnd = hit ? WindowOf(hit) : top->wnd;
        if (!wnd) wnd = top->wnd;
        // A disabled child passes the event to its nearest enabled ancestor.
        while (wnd && wnd->Impl()->IsChild() && !wnd->IsWindowEnabled()) wnd = wnd->GetParent();
        return wnd;
    }
    return nullptr;
}

namespace {

UINT MouseKeyFlags() {
    auto& st = State();
    UINT f = 0;
    if (st.keyDown[VK_LBUTTON]) f |= MK_LBUTTON;
    if (st.keyDown[VK_RBUTTON]) f |= MK_RBUTTON;
    if (st.keyDown[VK_SHIFT]) f |= MK_SHIFT;
    if (st.keyDown[VK_CONTROL]) f |= MK_CONTROL;
    return f;
}

Qt::MouseButton QtButton(int button) { return button == 0 ? Qt::LeftButton : Qt::RightButton; }

// Hands a mouse event to a window whose toolkit widget handles its own input.
void SendToolkitMouse(CWnd* target, QEvent::Type type, int button, CPoint screen) {
    QWidget* w = target->Impl()->widget;
    if (!w) return;
    QPoint local = w->mapFromGlobal(QPoint(screen.x, screen.y));
    Qt::MouseButtons buttons;
    if (State().keyDown[VK_LBUTTON]) buttons |= Qt::LeftButton;
    if (State().keyDown[VK_RBUTTON]) buttons |= Qt::RightButton;
    QMouseEvent ev(type, QPointF(local), QPointF(screen.x, screen.y),
                   button < 0 ? Qt::NoButton : QtButton(button), buttons, Qt::NoModifier);
    State().synthesizing = true;
    QCoreApplication::sendEvent(w, &ev);
    State().synthesizing = false;
}

void SendLeave(HWND hwnd) {
    WindowImpl* impl = ImplOf(hwnd);
    if (!impl) return;
    if (impl->hoverTimer) plat::Clock::Stop(impl->hoverTimer);
    impl->hoverTimer = 0;
    if (impl->trackFlags & TME_LEAVE) {
        impl->trackFlags = 0;
        impl->wnd->SendMessage(WM_MOUSELEAVE);
    }
    impl->trackFlags &= ~TME_HOVER;
}

void ArmHover(CWnd* target) {
    WindowImpl* impl = target->Impl();
    if (!(impl->trackFlags & TME_HOVER)) return;
    if (impl->hoverTimer) plat::Clock::Stop(impl->hoverTimer);
    HWND h = target->m_hWnd;
    impl->hoverTimer = plat::Clock::Start(impl->hoverTime, false, [h] {
        WindowImpl* i = ImplOf(h);
        if (!i) return;
        i->hoverTimer = 0;
        if (!(i->trackFlags & TME_HOVER) || State().underCursor != h) return;
        i->trackFlags &= ~TME_HOVER;
        CPoint p = State().cursor;
        i->wnd->ScreenToClient(&p);
        i->wnd->SendMessage(WM_MOUSEHOVER, MouseKeyFlags(), MAKELPARAM(p.x, p.y));
    });
}

enum class MouseKind { Move, Down, Up };

// A window disabled by a modal dialog takes no clicks, as on the framework: a
// press on it brings the dialog back instead. A window manager may iconify
// or lower the dialog on its own (its caption offers that), and the program
// must not then sit with a disabled window and no dialog in sight. True when
// the click is taken so.
bool ClickOnDisabledWindow(CWnd* target, MouseKind kind) {
    if (kind == MouseKind::Move || !target || CWnd::GetCapture()) return false;
    const CWnd* top = target->GetTopLevelParent();
    if (!top || top->IsWindowEnabled()) return false;
    if (kind == MouseKind::Down) BringBackModalDialog();
    return true;
}

// A press on a window whose owned window the learner minimised (the
// examination panel) brings that window back and is taken so, with its
// release: it was meant for the window brought back, not for what lay under
// the mouse (a question would take it as an answer).
bool ClickBringingBackOwnedWindow(CWnd* target, MouseKind kind) {
    static bool releaseTaken = false;
    if (kind == MouseKind::Up && std::exchange(releaseTaken, false)) return true;
    if (kind != MouseKind::Down || CWnd::GetCapture()) return false;
    const CWnd* top = target->GetTopLevelParent();
    releaseTaken = top && RestoreOwnedWindows(top->m_hWnd);
    return releaseTaken;
}

// One mouse event, routed by the framework's rules. Returns the window that
// got it (nullptr when nothing did).
CWnd* RouteMouse(MouseKind kind, int button, CPoint screen) {
    auto& st = State();
    st.cursor = screen;
    UINT vk = button == 0 ? VK_LBUTTON : VK_RBUTTON;
    if (kind == MouseKind::Down) st.keyDown[vk] = true;
    if (kind == MouseKind::Up) st.keyDown[vk] = false;

    CWnd* target = CWnd::FromHandle(st.capture);
    if (!target) target = WindowFromPoint(screen);
    HWND targetH = target ? target->m_hWnd : 0;

    if (st.underCursor != targetH) {
        HWND old = st.underCursor;
        st.underCursor = targetH;
        if (old) SendLeave(old);
    }
    if (!target || ClickOnDisabledWindow(target, kind)) return nullptr;
    if (ClickBringingBackOwnedWindow(target, kind)) return nullptr;

    UINT message = WM_MOUSEMOVE;
    if (kind == MouseKind::Down) {
        bool dbl = false;
        std::int64_t now = plat::Clock::NowMs();
        if (!st.lastPressWasDouble && st.lastPressWnd == targetH && st.lastPressButton == button &&
            now - st.lastPressTime <= static_cast<std::int64_t>(GetDoubleClickTime()) &&
            std::abs(screen.x - st.lastPressPos.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
            std::abs(screen.y - st.lastPressPos.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2 &&
            target->Impl()->wantsDoubleClicks) {
            dbl = true;
        }
        st.lastPressWnd = targetH;
        st.lastPressButton = button;
        st.lastPressTime = now;
        st.lastPressPos = screen;
        st.lastPressWasDouble = dbl;
        if (button == 0) message = dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
        else message = dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
    } else if (kind == MouseKind::Up) {
        message = button == 0 ? WM_LBUTTONUP : WM_RBUTTONUP;
    }

    if (kind == MouseKind::Move || kind == MouseKind::Down) {
        // The cursor shape is asked for before the mouse message, as the framework does.
        target->SendMessage(WM_SETCURSOR, targetH, MAKELPARAM(1, static_cast<int>(message)));
        target = CWnd::FromHandle(targetH);
        if (!target) return nullptr;
    }

    CPoint client = screen;
    target->ScreenToClient(&client);
    MSG msg{targetH, message, MouseKeyFlags(), MAKELPARAM(client.x, client.y), screen};
    if (PreTranslate(msg)) return CWnd::FromHandle(targetH);
    target = CWnd::FromHandle(targetH);
    if (!target) return nullptr;
    if (target->Impl()->native) {
        QEvent::Type t = kind == MouseKind::Move ? QEvent::MouseMove
                         : kind == MouseKind::Down ? QEvent::MouseButtonPress
                                                   : QEvent::MouseButtonRelease;
        SendToolkitMouse(target, t, kind == MouseKind::Move ? -1 : button, screen);
    } else {
        target->WindowProc(message, msg.wParam, msg.lParam);
    }
    target = CWnd::FromHandle(targetH);
    if (target && kind == MouseKind::Move) ArmHover(target);
    return target;
}

// Virtual-key codes of toolkit keys.
UINT VirtualKeyOf(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<UINT>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Delete: return VK_DELETE;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_End: return VK_END;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Pause: return VK_PAUSE;
        case Qt::Key_CapsLock: return VK_CAPITAL;
        case Qt::Key_Meta: return VK_LWIN;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return VK_OEM_1;
        case Qt::Key_Equal:
        case Qt::Key_Plus: return VK_OEM_PLUS;
        case Qt::Key_Comma:
        case Qt::Key_Less: return VK_OEM_COMMA;
        case Qt::Key_Minus:
        case Qt::Key_Underscore: return VK_OEM_MINUS;
        case Qt::Key_Period:
        case Qt::Key_Greater: return VK_OEM_PERIOD;
        case Qt::Key_Slash:
        case Qt::Key_Question: return VK_OEM_2;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return VK_OEM_3;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return VK_OEM_4;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return VK_OEM_5;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return VK_OEM_6;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return VK_OEM_7;
        default: return 0;
    }
}

int ToolkitKeyOf(UINT vk) {
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + static_cast<int>(vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + static_cast<int>(vk - '0');
    if (vk >= VK_F1 && vk <= VK_F1 + 23) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    switch (vk) {
        case VK_RETURN: return Qt::Key_Return;
        case VK_ESCAPE: return Qt::Key_Escape;
        case VK_SPACE: return Qt::Key_Space;
        case VK_TAB: return Qt::Key_Tab;
        case VK_BACK: return Qt::Key_Backspace;
        case VK_DELETE: return Qt::Key_Delete;
        case VK_INSERT: return Qt::Key_Insert;
        case VK_LEFT: return Qt::Key_Left;
        case VK_RIGHT: return Qt::Key_Right;
        case VK_UP: return Qt::Key_Up;
        case VK_DOWN: return Qt::Key_Down;
        case VK_HOME: return Qt::Key_Home;
        case VK_END: return Qt::Key_End;
        case VK_PRIOR: return Qt::Key_PageUp;
        case VK_NEXT: return Qt::Key_PageDown;
        case VK_SHIFT: return Qt::Key_Shift;
        case VK_CONTROL: return Qt::Key_Control;
        case VK_MENU: return Qt::Key_Alt;
        default: return Qt::Key_unknown;
    }
}

Qt::KeyboardModifiers CurrentModifiers() {
    auto& st = State();
    Qt::KeyboardModifiers m;
    if (st.keyDown[VK_SHIFT]) m |= Qt::ShiftModifier;
    if (st.keyDown[VK_CONTROL]) m |= Qt::ControlModifier;
    if (st.keyDown[VK_MENU]) m |= Qt::AltModifier;
    return m;
}

// A box the toolkit shows modally (a message box), which is no window of
// the layer: while it is up it has the keyboard, as the system's boxes do.
QWidget* ToolkitModalBox() {
    QWidget* box = QApplication::activeModalWidget();
    return box && box->isVisible() && !WindowOf(box) ? box : nullptr;
}

CWnd* KeyTarget() {
    auto& st = State();
    // No window behind a message box hears a key while it is up; the box
    // takes its keys itself.
    if (ToolkitModalBox()) return nullptr;
    if (CWnd* f = CWnd::FromHandle(st.focus)) return f;
    // No focus: the topmost visible top-level window.
    for (auto it = st.topLevels.rbegin(); it != st.topLevels.rend(); ++it) {
        CWnd* w = CWnd::FromHandle(*it);
        // Windows that take no input (a drag picture) never take keys either.
        if (w && w->IsWindowVisible() && !w->Impl()->hitTransparent &&
            !(w->GetExStyle() & WS_EX_TRANSPARENT)) {
            return w;
        }
    }
    return nullptr;
}

enum class KeyVerdict { Handled, ToToolkit, Nothing };

// Routes one key event. For a window whose toolkit widget handles keys itself,
// the verdict says so and the caller hands the widget the key.
KeyVerdict RouteKey(bool down, UINT vk, const std::string& text, CWnd** toolkitTarget) {
    auto& st = State();
    if (vk < 256) {
        if (down && !st.keyDown[vk]) st.keyToggled[vk] = !st.keyToggled[vk];
        st.keyDown[vk] = down;
        // Keep the generic modifier codes in step with their left/right twins.
        if (vk == VK_LSHIFT || vk == VK_RSHIFT) st.keyDown[VK_SHIFT] = down;
        if (vk == VK_LCONTROL || vk == VK_RCONTROL) st.keyDown[VK_CONTROL] = down;
    }
    CWnd* target = KeyTarget();
    if (!target) return KeyVerdict::Nothing;
    HWND h = target->m_hWnd;
    bool sys = st.keyDown[VK_MENU] || vk == VK_F10 || vk == VK_MENU;
    UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    MSG msg{h, message, vk, 1, st.cursor};
    if (PreTranslate(msg)) return KeyVerdict::Handled;
    target = CWnd::FromHandle(h);
    if (!target) return KeyVerdict::Handled;
    if (target->Impl()->native) {
        *toolkitTarget = target;
        return KeyVerdict::ToToolkit;
    }
    target->WindowProc(message, vk, 1);
    if (down && !sys && !text.empty()) {
        // What the key types follows as character messages, pre-translated too.
        for (char32_t ch : QString::fromStdString(text).toStdU32String()) {
            CWnd* t = CWnd::FromHandle(h);
            if (!t) break;
            MSG cm{h, WM_CHAR, static_cast<WPARAM>(ch), 1, st.cursor};
            if (PreTranslate(cm)) continue;
            if ((t = CWnd::FromHandle(h))) t->WindowProc(WM_CHAR, ch, 1);
        }
    }
    return KeyVerdict::Handled;
}

// The widget that takes the keys of a window's widget: the last of its focus
// proxies (a browser's window hands them to its page's view, which hands them
// to the widget the page draws in), or the widget itself.
QWidget* FocusTaker(QWidget* w) {
    while (w && w->focusProxy()) w = w->focusProxy();
    return w;
}

void SendToolkitKey(CWnd* target, bool down, UINT vk, const std::string& text) {
    QWidget* w = target->Impl()->widget;
    if (!w) return;
    QWidget* receiver = FocusTaker(w);
    QKeyEvent ev(down ? QEvent::KeyPress : QEvent::KeyRelease, ToolkitKeyOf(vk), CurrentModifiers(),
                 QString::fromStdString(text));
    State().synthesizing = true;
    QCoreApplication::sendEvent(receiver, &ev);
    State().synthesizing = false;
}

// The top-level widget whose toolkit window this is.
QWidget* WidgetOfWindow(const QWindow* window) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window) return top;
    }
    return nullptr;
}

// A press the window system delivers to a toolkit window, seen before the
// window hands it to the widget under the pointer. A widget that takes its
// own mouse input (a page of the browser) keeps the press from reaching its
// window, so the press is pre-translated here, as every other press is by
// the routing; true when the chain handled it (the widget never sees it).
bool PreTranslateToolkitPress(QWindow* window, QMouseEvent* me) {
    if (me->button() != Qt::LeftButton && me->button() != Qt::RightButton) return false;
    QWidget* top = WidgetOfWindow(window);
    if (!top) return false;
    const QPoint global = me->globalPosition().toPoint();
    CWnd* owner = WindowOf(top->childAt(top->mapFromGlobal(global)));
    if (!owner || !owner->Impl()->native || CWnd::GetCapture()) return false;
    const CPoint screen(global.x(), global.y());
    State().cursor = screen;
    const bool left = me->button() == Qt::LeftButton;
    const bool dbl = me->type() == QEvent::MouseButtonDblClick;
    const UINT message = left ? (dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN)
                              : (dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN);
    CPoint client = screen;
    owner->ScreenToClient(&client);
    const HWND h = owner->m_hWnd;
    MSG msg{h, message, MouseKeyFlags(), MAKELPARAM(client.x, client.y), screen};
    if (PreTranslate(msg)) return true;
    // A press gives a control that takes the focus by clicks (a page of the
    // browser) the windows' focus, as the layer's own routing does for the
    // windows it draws.
    CWnd* wnd = CWnd::FromHandle(h);
    QWidget* taker = wnd ? wnd->Impl()->widget : nullptr;
    taker = FocusTaker(taker);
    if (taker && (taker->focusPolicy() & Qt::ClickFocus) && CWnd::GetFocus() != wnd) wnd->SetFocus();
    return false;
}

// Where the layer draws a window's frame it stands in for the window manager,
// whose key Alt+F4 asks the active window to close; the windows never see
// the key. True when it did.
bool CloseOnManagerKey(QWindow* window, const QKeyEvent* ke) {
    if (ke->key() != Qt::Key_F4 || !(ke->modifiers() & Qt::AltModifier)) return false;
    LayerFrame* frame = LayerFrame::Of(WidgetOfWindow(window));
    if (!frame || !frame->isEnabled()) return false;
    frame->close();
    return true;
}

// Real input from the toolkit enters the same routing as injected input.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override {
        auto& st = State();
        if (st.synthesizing) return false;
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove: {
                if (auto* window = EventTarget<QWindow>(obj)) {
                    return e->type() != QEvent::MouseButtonRelease &&
                           e->type() != QEvent::MouseMove &&
                           PreTranslateToolkitPress(window, static_cast<QMouseEvent*>(e));
                }
                auto* w = EventTarget<QWidget>(obj);
                if (!w || !w->isWindow()) return false;  // seen once, at the window
                auto* me = static_cast<QMouseEvent*>(e);
                const QPoint local = w->mapFromGlobal(me->globalPosition().toPoint());
                CPoint screen(me->globalPosition().toPoint().x(),
                              me->globalPosition().toPoint().y());
                if (LayerFrame* frame = LayerFrame::Of(w);
                    frame && !CWnd::GetCapture() && frame->TakesMouse(local)) {
                    // The frame's own input; the windows hear only that the
                    // cursor has left them.
                    if (e->type() == QEvent::MouseMove) RouteMouse(MouseKind::Move, -1, screen);
                    return false;
                }
                CWnd* owner = WindowOf(w->childAt(local));
                if (!owner) owner = WindowOf(w);
                if (!owner) return false;
                if (e->type() != QEvent::MouseMove &&
                    ClickOnDisabledWindow(owner, e->type() == QEvent::MouseButtonRelease
                                                     ? MouseKind::Up
                                                     : MouseKind::Down)) {
                    return true;
                }
                bool toToolkit = owner->Impl()->native && !CWnd::GetCapture();
                if (toToolkit && e->type() != QEvent::MouseMove) {
                    st.cursor = screen;
                    return false;
                }
                int button = me->button() == Qt::RightButton ? 1 : 0;
                if (e->type() == QEvent::MouseMove) {
                    RouteMouse(MouseKind::Move, -1, screen);
                    return !toToolkit;
                }
                if (me->button() != Qt::LeftButton && me->button() != Qt::RightButton) return true;
                // The layer makes its own double clicks from presses.
                RouteMouse(e->type() == QEvent::MouseButtonRelease ? MouseKind::Up : MouseKind::Down,
                           button, screen);
                return true;
            }
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                if (auto* window = EventTarget<QWindow>(obj)) {
                    return e->type() == QEvent::KeyPress &&
                           CloseOnManagerKey(window, static_cast<QKeyEvent*>(e));
                }
                auto* w = EventTarget<QWidget>(obj);
                if (!w || QApplication::focusWidget() != w) return false;  // once, at the focus
                // A toolkit popup or box of no window (a popup menu, a message
                // box) keeps its own keys.
                if (!WindowOf(w) && (!KeyTarget() || QApplication::activePopupWidget())) return false;
                auto* ke = static_cast<QKeyEvent*>(e);
                UINT vk = VirtualKeyOf(ke->key());
                if (vk == 0) return false;
                CWnd* toolkit = nullptr;
                bool down = e->type() == QEvent::KeyPress;
                if (ke->isAutoRepeat() && !down) return false;
                KeyVerdict v = RouteKey(down, vk, ke->text().toStdString(), &toolkit);
                if (v != KeyVerdict::ToToolkit) return true;
                // The toolkit control that has the focus takes the key: the
                // original event when it is the one the toolkit chose, else a
                // copy (the toolkit's focus may lag behind the windows').
                QWidget* own = toolkit->Impl()->widget;
                QWidget* receiver = FocusTaker(own);
                if (!receiver || receiver == w || receiver->isAncestorOf(w)) return false;
                SendToolkitKey(toolkit, down, vk, ke->text().toStdString());
                return true;
            }
            default: return false;
        }
    }
};

}  // namespace

namespace plat::detail {

void InstallInputFilter() {
    static InputFilter* filter = nullptr;
    if (!filter) {
        filter = new InputFilter();
        qApp->installEventFilter(filter);
        // The toolkit gives the focus to the first control that takes it when
        // a window shows or the focused control goes, as the dialog manager
        // does; the windows' focus follows, except onto a page of the browser,
        // which takes the focus only from a press of the learner's.
        QObject::connect(qApp, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
            auto& st = State();
            if (st.synthesizing || !now) return;
            CWnd* w = WindowOf(now);
            if (w && w->Impl()->native && !w->Impl()->focusByPressOnly && st.focus != w->m_hWnd)
                w->SetFocus();
        });
    }
    EnsureRouter();
}

void ApplyToolkitCursor(int idc) {
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (idc) {
        case IDC_CROSS: shape = Qt::CrossCursor; break;
        case IDC_IBEAM: shape = Qt::IBeamCursor; break;
        case IDC_WAIT: shape = Qt::WaitCursor; break;
        case IDC_HAND: shape = Qt::PointingHandCursor; break;
        case IDC_SIZEALL: shape = Qt::SizeAllCursor; break;
        case IDC_NO: shape = Qt::ForbiddenCursor; break;
        default: break;
    }
    if (WindowImpl* i = ImplOf(State().underCursor)) {
        if (i->widget && !i->native) i->widget->setCursor(QCursor(shape));
    }
}

}  // namespace plat::detail

BOOL CWnd::TrackMouseEvent(DWORD dwFlags, DWORD dwHoverTime) {
    if (!m_hWnd) return FALSE;
    if (dwFlags & TME_CANCEL) {
        m_impl->trackFlags &= ~(dwFlags & (TME_HOVER | TME_LEAVE));
        return TRUE;
    }
    m_impl->trackFlags |= dwFlags & (TME_HOVER | TME_LEAVE);
    if (dwFlags & TME_HOVER) {
        m_impl->hoverTime = dwHoverTime == HOVER_DEFAULT ? 400 : std::max<DWORD>(dwHoverTime, 1);
        ArmHover(this);
    }
    // Asking to be told of a leave while the cursor is already elsewhere.
    if ((dwFlags & TME_LEAVE) && State().underCursor != m_hWnd) {
        HWND self = m_hWnd;
        ::PostMessage(self, WM_MOUSELEAVE);
        m_impl->trackFlags &= ~TME_LEAVE;
    }
    return TRUE;
}

namespace plat::input {

void MouseMove(CPoint screen) { RouteMouse(MouseKind::Move, -1, screen); }

void MouseDown(Button button, CPoint screen) {
    RouteMouse(MouseKind::Move, -1, screen);
    RouteMouse(MouseKind::Down, button == Button::Left ? 0 : 1, screen);
}

void MouseUp(Button button, CPoint screen) {
    if (State().cursor != screen) RouteMouse(MouseKind::Move, -1, screen);
    RouteMouse(MouseKind::Up, button == Button::Left ? 0 : 1, screen);
}

void Click(Button button, CPoint screen) {
    MouseDown(button, screen);
    MouseUp(button, screen);
}

void DoubleClick(CPoint screen) {
    Click(Button::Left, screen);
    Click(Button::Left, screen);
}

namespace {
// The toolkit window the window system hands input at a screen point to.
QWindow* ToolkitWindowAt(CPoint screen) {
    // A box the toolkit shows modally (a message box) lies above every window.
    QWidget* top = QApplication::activeModalWidget();
    if (top && !(top->isVisible() && top->frameGeometry().contains(QPoint(screen.x, screen.y)))) {
        top = nullptr;
    }
    auto& st = State();
    for (auto it = st.topLevels.rbegin(); it != st.topLevels.rend() && !top; ++it) {
        WindowImpl* impl = ImplOf(*it);
        QWidget* shown = impl ? impl->TopWidget() : nullptr;
        if (!shown || !shown->isVisible()) continue;
        if (shown->frameGeometry().contains(QPoint(screen.x, screen.y))) top = shown;
    }
    return top ? top->windowHandle() : nullptr;
}
}  // namespace

void SystemClick(Button button, CPoint screen) {
    QWindow* window = ToolkitWindowAt(screen);
    if (!window) return;
    const QPointF global(screen.x, screen.y);
    const QPointF local = window->mapFromGlobal(global);
    const Qt::MouseButton b = button == Button::Left ? Qt::LeftButton : Qt::RightButton;
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, b, b, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, b, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

void SystemDrag(CPoint from, CPoint to) {
    QWindow* window = ToolkitWindowAt(from);
    if (!window) return;
    const auto send = [&](QEvent::Type type, CPoint at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        const QPointF global(at.x, at.y);
        const QPointF local = window->mapFromGlobal(global);
        QMouseEvent event(type, local, local, global, button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void SystemWheel(CPoint screen, int delta) {
    QWindow* window = ToolkitWindowAt(screen);
    if (!window) return;
    const QPointF global(screen.x, screen.y);
    const QPointF local = window->mapFromGlobal(global);
    QWheelEvent wheel(local, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
}

void CloseRequest(const CWnd& window) {
    WindowImpl* impl = ImplOf(window.m_hWnd);
    QWindow* handle = impl && impl->widget ? impl->TopWidget()->windowHandle() : nullptr;
    if (!handle) return;
    QCloseEvent close;
    QCoreApplication::sendEvent(handle, &close);
}

namespace {
// The window the toolkit's keyboard focus is in (the active one).
QWindow* KeyboardWindow() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) focus = QApplication::activeWindow();
    return focus ? focus->window()->windowHandle() : QGuiApplication::focusWindow();
}

void SendSystemKey(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                   const QString& typed = QString()) {
    QKeyEvent event(type, key, modifiers, typed);
    QCoreApplication::sendEvent(window, &event);
}
}  // namespace

void SystemKey(UINT vk, const std::string& text) {
    QWindow* window = KeyboardWindow();
    if (!window) return;
    const QString typed = QString::fromStdString(text);
    SendSystemKey(window, QEvent::KeyPress, ToolkitKeyOf(vk), Qt::NoModifier, typed);
    SendSystemKey(window, QEvent::KeyRelease, ToolkitKeyOf(vk), Qt::NoModifier, typed);
}

void SystemAltKey(UINT vk) {
    QWindow* window = KeyboardWindow();
    if (!window) return;
    SendSystemKey(window, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    SendSystemKey(window, QEvent::KeyPress, ToolkitKeyOf(vk), Qt::AltModifier);
    // The key may have closed the window the keys went to.
    if ((window = KeyboardWindow())) {
        SendSystemKey(window, QEvent::KeyRelease, ToolkitKeyOf(vk), Qt::AltModifier);
        SendSystemKey(window, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    }
}

void KeyDown(UINT vk, const std::string& text) {
    CWnd* toolkit = nullptr;
    if (RouteKey(true, vk, text, &toolkit) == KeyVerdict::ToToolkit) {
        SendToolkitKey(toolkit, true, vk, text);
    }
}

void KeyUp(UINT vk) {
    CWnd* toolkit = nullptr;
    if (RouteKey(false, vk, "", &toolkit) == KeyVerdict::ToToolkit) {
        SendToolkitKey(toolkit, false, vk, "");
    }
}

void KeyPress(UINT vk, const std::string& text) {
    KeyDown(vk, text);
    KeyUp(vk);
}

UINT VirtualKeyForChar(char32_t ch) {
    if (ch >= 'a' && ch <= 'z') return static_cast<UINT>(ch - 'a' + 'A');
    if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return static_cast<UINT>(ch);
    switch (ch) {
        case ' ': return VK_SPACE;
        case '\r':
        case '\n': return VK_RETURN;
        case '\t': return VK_TAB;
        case ';': case ':': return VK_OEM_1;
        case '=': case '+': return VK_OEM_PLUS;
        case ',': case '<': return VK_OEM_COMMA;
        case '-': case '_': return VK_OEM_MINUS;
        case '.': case '>': return VK_OEM_PERIOD;
        case '/': case '?': return VK_OEM_2;
        case '`': case '~': return VK_OEM_3;
        case '[': case '{': return VK_OEM_4;
        case '\\': case '|': return VK_OEM_5;
        case ']': case '}': return VK_OEM_6;
        case '\'': case '"': return VK_OEM_7;
        default: return 0;
    }
}

void TypeText(const std::string& utf8) {
    for (char32_t ch : QString::fromStdString(utf8).toStdU32String()) {
        // Made once, not assigned over: gcc 12 inlines an assignment of a
        // short literal to a string and reports copies of impossible sizes
        // (false positives of its -Wrestrict and -Wstringop-overflow).
        const std::string one = ch == '\n' || ch == '\r'
                                    ? std::string(1, '\r')
                                    : QString::fromStdU32String(std::u32string(1, ch)).toStdString();
        UINT vk = VirtualKeyForChar(ch);
        KeyDown(vk, one);
        KeyUp(vk);
    }
}

void ResetState() {
    auto& st = State();
    st.keyDown.fill(false);
    st.keyToggled.fill(false);
    st.lastPressWnd = 0;
    st.lastPressButton = -1;
    st.lastPressTime = 0;
    st.capture = 0;
    st.underCursor = 0;
}

}  // namespace plat::input
