#pragma once
// Private to the window layer: the toolkit side of a window, and the layer's
// shared state. Included only by the layer's own sources.

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/gdi.h"
#include "platform/window.h"

struct xcb_connection_t;

class CDC;

namespace plat::detail {

class WindowImpl;

// The caption and border the layer draws (see window_frame.cpp).
inline constexpr int kCaptionHeight = 23;
inline constexpr int kFrameBorder = 3;
inline constexpr char kLayerFrameProperty[] = "plat_layer_frame";

// The toolkit widget of a window the layer paints itself.
class WndWidget : public QWidget {
public:
    WndWidget(WindowImpl* impl, QWidget* parent, Qt::WindowFlags flags);
    WindowImpl* impl;  // cleared when the window is destroyed

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
};

// The caption strip (the window's title), the border and the close box the
// layer draws on a window where no window manager draws them, and what the
// mouse does there: the close box is clicked as a button is, the caption
// drags the window. Coordinates are the window's own.
class OwnCaption {
public:
    static QMargins Margins();
    static QRect CloseBox(const QRect& outer);
    static QRect Strip(const QRect& outer);
    void Paint(QPainter& p, const QRect& outer, const QString& title, QFont font,
               bool closeBox) const;
    // True when the press is the caption's (on the strip or the close box).
    bool Press(QWidget& window, const QMouseEvent& e, bool closeBox);
    void Move(QWidget& window, const QMouseEvent& e);
    // True when the release ends a click of the close box.
    bool Release(QWidget& window, const QMouseEvent& e);
    // The mouse is the caption's until it is released.
    bool Held() const { return m_closePressed || m_dragFrom.has_value(); }

private:
    bool m_closePressed = false;
    bool m_closeUnderMouse = false;
    std::optional<QPoint> m_dragFrom;  // the press, from the window's corner
};

// The toolkit window around a captioned top-level window where no window
// manager draws captions: it draws the caption strip (the window's text), the
// border and the close box, and holds the window's widget as its client area.
class LayerFrame : public QWidget {
public:
    LayerFrame(WindowImpl* impl, QWidget* parent, Qt::WindowFlags flags);
    WindowImpl* impl;  // cleared when the window is destroyed

    // The frame a toolkit widget is, or null.
    static LayerFrame* Of(QWidget* w);
    // How far the frame reaches beyond the client area.
    static QMargins Margins();
    QRect ClientRect() const;
    QRect CloseBox() const;
    bool HasCloseBox() const;
    // Mouse input at a point of the frame is the frame's own (the caption,
    // the border, or anything while the close box is held pressed).
    bool TakesMouse(const QPoint& local) const;
    void FitClient();
    // Gives the window the keyboard once the window system shows it.
    void ActivateWhenExposed() { m_activateWhenExposed = true; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool m_activateWhenExposed = false;
    OwnCaption m_caption;
};

// Whether a window manager draws the captions and frames of top-level
// windows on the display the toolkit shows on (or the answer tests forced).
bool WindowManagerDecorates();

class WindowImpl {
public:
    explicit WindowImpl(CWnd* owner) : wnd(owner) {}

    CWnd* wnd;
    QPointer<QWidget> widget;  // WndWidget, or a toolkit control for native windows
    // Set where the layer draws the window's caption: the toolkit window
    // that holds `widget`.
    QPointer<LayerFrame> frame;
    bool native = false;       // events for this window pass to the toolkit widget
    bool focusByPressOnly = false;  // native: takes the focus from a press only
    // Set by control classes before creation: makes the toolkit widget.
    std::function<QWidget*(QWidget* parent)> nativeFactory;

    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    std::string text;
    CFont* font = nullptr;
    HWND parent = 0;  // child windows: the parent; top-level windows: the owner
    std::vector<HWND> children;  // creation order
    // Destroyed with its parent: its widget goes with the parent's.
    bool parentGoing = false;

    // Painting.
    QImage surface;
    QRegion dirty;
    bool eraseNeeded = false;
    QRegion paintRegion;
    bool inPaintEvent = false;
    std::optional<COLORREF> background = RGB(255, 255, 255);
    std::vector<std::unique_ptr<CDC>> windowDcs;

    std::map<UINT_PTR, TimerId> timers;
    int classCursor = 32512;  // IDC_ARROW
    bool wantsDoubleClicks = true;
    HICON bigIcon = nullptr;  // not owned: icons live as long as the process
    HICON smallIcon = nullptr;
    bool hitTransparent = false;
    DWORD trackFlags = 0;
    DWORD hoverTime = 400;
    TimerId hoverTimer = 0;

    // A window rectangle asked for (SetWindowPos, MoveWindow) before the
    // window system told the frame's size: the client area is fitted to it
    // once the frame is known.
    std::optional<QRect> pendingFrame;
    // Moved (its size kept) before the window system told the frame's size.
    bool movedUnframed = false;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    // A top-level window the window system frames with a caption.
    bool HasSystemFrame() const { return !IsChild() && (style & WS_CAPTION) == WS_CAPTION; }
    // The toolkit window a top-level window shows as (its frame's, where the
    // layer draws it); for a child window its widget.
    QWidget* TopWidget() const { return frame ? frame.data() : widget.data(); }
    // How far the window's frame reaches beyond the client area; zero until
    // a window manager has framed the window.
    QMargins FrameMargins() const;
    // Places the framed window so that its frame covers `frame`.
    void PlaceFrame(const QRect& frame);
    // Fits the client area to a pending frame once the frame's size is known.
    void FitPendingFrame();
    // Moves a framed top-level window whose frame reaches beyond the screen
    // back inside it (see InsideScreen).
    void KeepFrameInsideScreen();
    QImage& EnsureSurface();
    void InvalidateAll(bool erase);
    void PaintNow();
    // Where this window's client origin lies on the screen.
    QPoint ScreenOrigin() const;
};

// The layer's state, used on the user-interface thread only.
struct LayerState {
    std::unordered_map<HWND, CWnd*> windows;
    HWND nextHandle = 0x00010000;
    HWND focus = 0;
    HWND capture = 0;
    CPoint cursor;
    std::array<bool, 256> keyDown{};
    std::array<bool, 256> keyToggled{};
    // The last press, for double-click detection.
    HWND lastPressWnd = 0;
    int lastPressButton = -1;
    std::int64_t lastPressTime = 0;
    CPoint lastPressPos;
    bool lastPressWasDouble = false;
    HWND underCursor = 0;
    std::vector<HWND> topLevels;  // bottom to top
    int cursorShape = 32512;
    CSize screenOverride;
    bool synthesizing = false;  // a toolkit event the layer itself is delivering
    bool chainStopped = false;  // set by StopPreTranslateChain during a walk
};
LayerState& State();

WindowImpl* ImplOf(HWND hwnd);
CWnd* WindowOf(const QWidget* widget);  // nearest window owning the widget
// The MSG goes through the application's PreTranslateMessage and the window
// chain; true when something handled it.
bool PreTranslate(MSG& msg);
// Full posted-message delivery: pre-translation, then the window procedure.
void DeliverMessage(const MSG& msg);

// Marks a handler that runs straight from the event loop (a message taken
// from the queue, a page's event), so outside every report of the browser
// engine's: a browser may show a page kept ready within it. The one report of
// the engine's that calls the program, a load's end, holds a Suspend while it
// does, also when it comes while a handler waits in a modal loop.
class EventLoopHandler {
public:
    EventLoopHandler() { ++Depth(); }
    ~EventLoopHandler() { --Depth(); }
    EventLoopHandler(const EventLoopHandler&) = delete;
    EventLoopHandler& operator=(const EventLoopHandler&) = delete;
    static bool Running() { return Depth() > 0; }

    class Suspend {
    public:
        Suspend() : m_saved(std::exchange(Depth(), 0)) {}
        ~Suspend() { Depth() = m_saved; }
        Suspend(const Suspend&) = delete;
        Suspend& operator=(const Suspend&) = delete;

    private:
        int m_saved;
    };

private:
    static int& Depth();
};

// The close a window manager asks for: the system command it is on the
// framework.
void RequestSystemClose(WindowImpl& impl);

// What a window manager may do with a top-level window: what its style gives
// it (window_manager_hints.cpp). The toolkit's flags to make it with.
Qt::WindowFlags TopLevelFlags(DWORD style, DWORD exStyle, bool owned);
// A top-level window without a sizing border keeps its size.
bool KeepsItsSize(const WindowImpl& impl);
// Sizes a window's toolkit widget, which a window that keeps its size tells
// the window manager as its least and greatest size.
void SizeTopLevel(WindowImpl& impl, QWidget* w, const QSize& size);
// Writes the title and the functions and decorations the manager may offer
// onto the window system's window; made then, if it was not yet.
void ApplyManagerHints(WindowImpl& impl);
// A window's state changed (`before` is the old one): takes back a state the
// manager gave it although its style does not give it (minimised without a
// minimise box, maximised or full screen without a maximise box); minimises
// and brings back the windows it owns with it.
void FollowWindowState(WindowImpl& impl, QWidget* w, Qt::WindowStates before);
// Brings back the minimised windows `owner` owns: what a click on the owner
// does. True when there was one.
bool RestoreOwnedWindows(HWND owner);
// How far the window manager's frame reaches beyond a top-level window, as
// the manager says on the window (the toolkit learns it later); zero where
// none frames it.
QMargins ManagerFrameExtents(QWidget* w);
// The rectangle a top-level window's frame covers, moved inside the screen's
// available area as far as it fits there.
QRect InsideScreen(const QRect& frame);

void RaiseTopLevel(HWND hwnd);
// The program's connection to the X server, null on another platform; an
// atom of that server by its name.
xcb_connection_t* Connection();
std::uint32_t Atom(xcb_connection_t* c, const char* name);
// The held picture of the screen (screen_hold.h) back above the windows;
// a pop-up about to show (SetPopUpShowHook).
void KeepScreenHeldOnTop();
void PopUpShows(CWnd& popUp);
void RemoveTopLevel(HWND hwnd);
// Tells the window system whether to keep a top-level window above the
// others, as the layer stacks it, and the windows it owns with it.
void ApplyTopmost(HWND hwnd);
void InstallInputFilter();
// Makes the windows the toolkit makes outside the layer (its message boxes)
// take back the states a manager gives them as the layer's own windows do
// (see FollowWindowState).
void InstallWindowStateRule();
// What a manager does to a top-level window on its own: puts it in `state`,
// whatever its style says. For tests.
void ManagerSetsState(QWidget* w, ManagerState state);
// The object an event of the toolkit is for as a T, or null. Events for the
// browser engine's own objects pass through the application's event filters
// too, and the engine builds its classes without run-time type information,
// which the undefined-behaviour sanitizer needs to check an object's type: it
// cannot check them, so this function is left out of that check. It asks the
// toolkit's type records (an out-of-line call) rather than an inline member
// of the object, whose inlined body would still be checked.
template <class T>
__attribute__((no_sanitize("vptr"))) T* EventTarget(QObject* obj) {
    return static_cast<T*>(T::staticMetaObject.cast(obj));
}
void ApplyToolkitCursor(int idc);
// Quits nested loops whose condition became true.
void SignalLoops();
void ForgetWindow(HWND hwnd);  // input state that names a destroyed window

// Set while the program closes on a request from outside (close_requests.cpp):
// whatever is modal ends at once, as if cancelled, for nobody may be there
// to answer it.
bool& Closing();
// Modal dialogs other than the application's main window end with IDCANCEL.
void EndModalDialogs();
// Brings the innermost modal dialog (not the main window's loop) back to the
// front, restored if it was iconified: what a click on a window it disabled does.
void BringBackModalDialog();

}  // namespace plat::detail
