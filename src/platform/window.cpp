// Windows of the layer over Qt widgets. See window.h for the rules kept.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "gdi_internal.h"
#include "platform/gdi.h"
#include "platform/paintdc.h"
#include "window_internal.h"

namespace plat::detail {

LayerState& State() {
    static LayerState state;
    return state;
}

WindowImpl* ImplOf(HWND hwnd) {
    auto& st = State();
    auto it = st.windows.find(hwnd);
    return it == st.windows.end() ? nullptr : it->second->Impl();
}

CWnd* WindowOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        QVariant v = w->property("plat_hwnd");
        if (v.isValid()) {
            if (CWnd* wnd = CWnd::FromHandle(v.toUInt())) return wnd;
        }
        // A toolkit window of its own (a message box, a popup) is no part of
        // the window that owns it: its keys and clicks are its own.
        if (w->isWindow()) return nullptr;
    }
    return nullptr;
}

WndWidget::WndWidget(WindowImpl* i, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), impl(i) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void WndWidget::paintEvent(QPaintEvent* e) {
    if (!impl) return;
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
    if (impl && isWindow()) impl->wnd->SendMessage(WM_MOVE, 0, MAKELPARAM(x(), y()));
}

void WndWidget::resizeEvent(QResizeEvent*) {
    if (impl) impl->FitPendingFrame();
    if (impl) impl->wnd->SendMessage(WM_SIZE, 0, MAKELPARAM(width(), height()));
}

void WndWidget::showEvent(QShowEvent*) {
    if (impl) impl->FitPendingFrame();
}

QMargins WindowImpl::FrameMargins() const {
    if (frame) return LayerFrame::Margins();
    if (!widget) return {};
    const QRect outer = widget->frameGeometry();
    const QRect client = widget->geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

void WindowImpl::PlaceFrame(const QRect& outer) {
    if (!widget) return;
    if (LayerFrame* own = frame) {
        own->setGeometry(outer);
        own->FitClient();
        return;
    }
    const QMargins m = FrameMargins();
    // A top-level window's position is its frame's (the toolkit keeps that
    // even before the frame exists); its size is the client area's.
    widget->move(outer.topLeft());
    widget->resize(std::max(0, outer.width() - m.left() - m.right()),
                   std::max(0, outer.height() - m.top() - m.bottom()));
    pendingFrame.reset();
    if (m.isNull()) pendingFrame = outer;
}

void WindowImpl::FitPendingFrame() {
    if (!pendingFrame || !widget || FrameMargins().isNull()) return;
    const QRect outer = *pendingFrame;
    pendingFrame.reset();
    PlaceFrame(outer);
}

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
    QRegion region = dirty & QRegion(QRect(QPoint(0, 0), surface.size()));
    dirty = QRegion();
    bool erase = eraseNeeded;
    eraseNeeded = false;
    if (region.isEmpty()) return;
    paintRegion = region;
    HWND self = wnd->m_hWnd;
    if (erase) {
        CDC dc;
        BeginDc(dc, &surface, region);
        wnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
        EndDc(dc);
    }
    if (!CWnd::FromHandle(self)) return;
    wnd->SendMessage(WM_PAINT, 0, 0);
    paintRegion = QRegion();
    if (!inPaintEvent && widget) widget->update(region);
}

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

void ForgetWindow(HWND hwnd) {
    auto& st = State();
    if (st.focus == hwnd) st.focus = 0;
    if (st.capture == hwnd) st.capture = 0;
    if (st.underCursor == hwnd) st.underCursor = 0;
    if (st.lastPressWnd == hwnd) st.lastPressWnd = 0;
    RemoveTopLevel(hwnd);
}

namespace {
// A window owned by a topmost window is topmost too, so that it can show
// above its owner.
bool IsTopmost(HWND hwnd) {
    for (WindowImpl* i = ImplOf(hwnd); i; i = i->IsChild() ? nullptr : ImplOf(i->parent)) {
        if (i->exStyle & WS_EX_TOPMOST) return true;
    }
    return false;
}
}  // namespace

void RaiseTopLevel(HWND hwnd) {
    auto& tl = State().topLevels;
    std::erase(tl, hwnd);
    WindowImpl* impl = ImplOf(hwnd);
    bool topmost = IsTopmost(hwnd);
    // Non-topmost windows stay below the topmost ones.
    auto pos = tl.end();
    if (!topmost) {
        pos = std::find_if(tl.begin(), tl.end(), [](HWND h) { return IsTopmost(h); });
    }
    tl.insert(pos, hwnd);
    // Owned windows stay above their owner.
    std::vector<HWND> owned;
    for (HWND h : tl) {
        WindowImpl* i = ImplOf(h);
        if (h != hwnd && i && i->parent == hwnd) owned.push_back(h);
    }
    for (HWND h : owned) RaiseTopLevel(h);
    if (impl && impl->TopWidget()) impl->TopWidget()->raise();
}

void RemoveTopLevel(HWND hwnd) { std::erase(State().topLevels, hwnd); }

namespace {
// Asks the window system to keep a window the layer stacks as topmost (one
// made topmost, or owned by one) above the others, as the layer's own
// stacking does: a window manager otherwise raises a window the learner
// clicks over it. The windows it owns follow it.
void ApplyTopmost(HWND hwnd) {
    WindowImpl* impl = ImplOf(hwnd);
    QWidget* w = impl ? impl->TopWidget() : nullptr;
    if (!w || impl->IsChild()) return;
    const bool topmost = IsTopmost(hwnd);
    Qt::WindowFlags flags = w->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) != topmost) {
        flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
        // The toolkit hides a shown window whose flags it is given; its
        // window is told instead, and stays where and as it is.
        w->overrideWindowFlags(flags);
        if (QWindow* window = w->windowHandle()) window->setFlags(flags);
    }
    std::vector<HWND> owned;
    for (HWND h : State().topLevels) {
        WindowImpl* i = ImplOf(h);
        if (i && i->parent == hwnd) owned.push_back(h);
    }
    for (HWND h : owned) ApplyTopmost(h);
}
}  // namespace

}  // namespace plat::detail

bool plat::StaysOnTopOnScreen(const CWnd& window) {
    const plat::detail::WindowImpl* impl = window.m_hWnd ? window.Impl() : nullptr;
    const QWidget* top = impl ? impl->TopWidget() : nullptr;
    if (!top || impl->IsChild()) return false;
    const QWindow* handle = top->windowHandle();
    const Qt::WindowFlags flags = handle ? handle->flags() : top->windowFlags();
    return flags.testFlag(Qt::WindowStaysOnTopHint);
}

using namespace plat::detail;

const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

CWnd::CWnd() : m_impl(std::make_unique<WindowImpl>(this)) {}

CWnd::~CWnd() {
    if (m_hWnd) DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (!hwnd) return nullptr;
    auto& st = State();
    auto it = st.windows.find(hwnd);
    return it == st.windows.end() ? nullptr : it->second;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                    CWnd* pParentWnd, UINT nID) {
    if (m_hWnd) return FALSE;
    auto& st = State();
    WindowImpl& impl = *m_impl;
    impl.style = dwStyle & ~WS_VISIBLE;
    impl.exStyle = dwExStyle;
    impl.id = nID;
    impl.text = text;
    impl.parentGoing = false;
    bool child = (dwStyle & WS_CHILD) != 0;
    if (child && (!pParentWnd || !pParentWnd->m_hWnd)) return FALSE;

    QWidget* parentWidget = nullptr;
    Qt::WindowFlags flags;
    // A captioned window the layer frames itself (see window_frame.cpp).
    bool layerFrame = false;
    if (child) {
        parentWidget = pParentWnd->m_impl->widget;
    } else {
        CWnd* ownerTop = pParentWnd ? pParentWnd->GetTopLevelParent() : nullptr;
        if (ownerTop && ownerTop->m_hWnd) parentWidget = ownerTop->m_impl->widget;
        // An owned window is a dialog of its owner for the window manager
        // too: it stays with its owner and its caption offers no minimising
        // or maximising of its own, which the framework's owned windows do
        // not have (an iconified modal dialog would leave its disabled owner
        // with nothing to answer).
        flags = parentWidget ? Qt::Dialog : Qt::Window;
        if (!(dwStyle & WS_CAPTION) || (dwStyle & WS_CAPTION) != WS_CAPTION) {
            flags |= Qt::FramelessWindowHint;
        }
        if (dwExStyle & WS_EX_TOOLWINDOW) flags |= Qt::Tool;
        layerFrame = (dwStyle & WS_CAPTION) == WS_CAPTION && !impl.nativeFactory &&
                     !WindowManagerDecorates();
    }

    HWND hwnd = st.nextHandle++;
    QWidget* w = nullptr;
    if (impl.nativeFactory) {
        w = impl.nativeFactory(parentWidget);
        impl.native = true;
        if (!child) w->setWindowFlags(flags);
    } else if (layerFrame) {
        impl.frame = new LayerFrame(&impl, parentWidget, flags);
        impl.frame->setProperty("plat_hwnd", QVariant::fromValue<uint>(hwnd));
        w = new WndWidget(&impl, impl.frame, Qt::Widget);
    } else {
        w = new WndWidget(&impl, parentWidget, flags);
    }
    w->setProperty("plat_hwnd", QVariant::fromValue<uint>(hwnd));
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    impl.widget = w;
    impl.parent = pParentWnd ? pParentWnd->m_hWnd : 0;
    m_hWnd = hwnd;
    st.windows[hwnd] = this;
    if (pParentWnd && child) pParentWnd->m_impl->children.push_back(hwnd);

    const QRect asked(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
    if (impl.frame) {
        // The client area where it was asked for, as a window manager leaves
        // it; the frame around it.
        impl.frame->setGeometry(asked.marginsAdded(LayerFrame::Margins()));
        impl.frame->FitClient();
        w->show();
    } else {
        w->setGeometry(asked);
    }
    if (!text.empty()) impl.TopWidget()->setWindowTitle(QString::fromStdString(text));
    if (child) {
        // New child windows go to the bottom of their siblings.
        w->lower();
        // Without WS_VISIBLE a child stays hidden when its parent is shown
        // (the toolkit would show it along with the parent).
        if (!(dwStyle & WS_VISIBLE)) w->hide();
    } else {
        ApplyTopmost(hwnd);
        RaiseTopLevel(hwnd);
    }
    if (dwStyle & WS_DISABLED) w->setEnabled(false);
    if (impl.hitTransparent || (dwExStyle & WS_EX_TRANSPARENT)) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    if (SendMessage(WM_CREATE) == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (m_hWnd && (dwStyle & WS_VISIBLE)) ShowWindow(SW_SHOW);
    return m_hWnd != 0;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    HWND self = m_hWnd;
    auto& st = State();
    SendMessage(WM_DESTROY);
    // Children go after their parent got WM_DESTROY; owned top-level windows too.
    std::vector<HWND> kids = m_impl->children;
    for (HWND h : kids) {
        if (CWnd* c = FromHandle(h)) {
            c->m_impl->parentGoing = true;
            c->DestroyWindow();
        }
    }
    std::vector<HWND> owned;
    for (HWND h : st.topLevels) {
        WindowImpl* i = ImplOf(h);
        if (i && !i->IsChild() && i->parent == self) owned.push_back(h);
    }
    for (HWND h : owned) {
        if (CWnd* c = FromHandle(h)) c->DestroyWindow();
    }
    for (auto& [id, timer] : m_impl->timers) plat::Clock::Stop(timer);
    m_impl->timers.clear();
    if (m_impl->hoverTimer) plat::Clock::Stop(m_impl->hoverTimer);
    m_impl->hoverTimer = 0;
    WindowImpl* parent = ImplOf(m_impl->parent);
    if (parent) std::erase(parent->children, self);
    ForgetWindow(self);
    st.windows.erase(self);
    m_hWnd = 0;

    QPointer<QWidget> w = m_impl->widget;
    m_impl->widget = nullptr;
    if (QPointer<LayerFrame> frame = std::exchange(m_impl->frame, nullptr)) {
        // The client widget goes with its frame.
        frame->impl = nullptr;
        frame->setProperty("plat_hwnd", QVariant());
        frame->hide();
        frame->setParent(nullptr);
        frame->deleteLater();
    }
    // A child whose parent goes too stays in the parent's widget as it is: it
    // is unseen once the parent is hidden, and deleted with it. Hiding and
    // deleting each child on its own cost a hide event and a posted deletion
    // per child of the question left. Its handle is never given out again, so
    // the one it still carries leads nowhere.
    const bool goesWithParent =
        m_impl->parentGoing && w && parent && parent->widget && w->parentWidget() == parent->widget;
    if (auto* ww = dynamic_cast<WndWidget*>(w.data())) ww->impl = nullptr;
    if (w && !goesWithParent) {
        w->setProperty("plat_hwnd", QVariant());
        w->hide();
        // A hidden child stays in its parent's widget until it is deleted: it
        // is drawn, clicked and focused no more, and taking it out would cost
        // another walk of the window's focus chain. A window leaves its owner.
        if (w->isWindow()) w->setParent(nullptr);
        // The widget may be on the toolkit's call stack (we may be inside one
        // of its events): the toolkit deletes it when control returns.
        w->deleteLater();
    }
    m_impl->surface = QImage();
    m_impl->windowDcs.clear();
    m_impl->children.clear();
    PostNcDestroy();
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd) return 0;
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

static CPoint PointOf(LPARAM l) {
    return {static_cast<short>(LOWORD(static_cast<std::uintptr_t>(l))),
            static_cast<short>(HIWORD(static_cast<std::uintptr_t>(l)))};
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: return OnCreate();
        case WM_DESTROY: OnDestroy(); return 0;
        case WM_ERASEBKGND: return OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));
        case WM_PAINT: OnPaint(); return 0;
        case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;
        case WM_MOVE: OnMove(PointOf(lParam).x, PointOf(lParam).y); return 0;
        case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return 0;
        case WM_MOUSEMOVE: OnMouseMove(static_cast<UINT>(wParam), PointOf(lParam)); return 0;
        case WM_LBUTTONDOWN: OnLButtonDown(static_cast<UINT>(wParam), PointOf(lParam)); return 0;
        case WM_LBUTTONUP: OnLButtonUp(static_cast<UINT>(wParam), PointOf(lParam)); return 0;
        case WM_LBUTTONDBLCLK: OnLButtonDblClk(static_cast<UINT>(wParam), PointOf(lParam)); return 0;
        case WM_RBUTTONDOWN: OnRButtonDown(static_cast<UINT>(wParam), PointOf(lParam)); return 0;
        case WM_RBUTTONUP: OnRButtonUp(static_cast<UINT>(wParam), PointOf(lParam)); return 0;
        case WM_RBUTTONDBLCLK: OnRButtonDblClk(static_cast<UINT>(wParam), PointOf(lParam)); return 0;
        case WM_MOUSEHOVER: OnMouseHover(static_cast<UINT>(wParam), PointOf(lParam)); return 0;
        case WM_MOUSELEAVE: OnMouseLeave(); return 0;
        case WM_SETCURSOR:
            return OnSetCursor(FromHandle(static_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam), 1, 0); return 0;
        case WM_KEYUP: OnKeyUp(static_cast<UINT>(wParam), 1, 0); return 0;
        case WM_SYSKEYDOWN: OnSysKeyDown(static_cast<UINT>(wParam), 1, 0); return 0;
        case WM_CHAR: OnChar(static_cast<UINT>(wParam), 1, 0); return 0;
        case WM_TIMER: OnTimer(wParam); return 0;
        case WM_SETFOCUS: OnSetFocus(FromHandle(static_cast<HWND>(wParam))); return 0;
        case WM_KILLFOCUS: OnKillFocus(FromHandle(static_cast<HWND>(wParam))); return 0;
        case WM_ENABLE: OnEnable(static_cast<BOOL>(wParam)); return 0;
        case WM_CLOSE: OnClose(); return 0;
        case WM_COMMAND: {
            // A command goes to the control that sent it first (reflection).
            CWnd* child = FromHandle(static_cast<HWND>(lParam));
            LRESULT result = 0;
            HWND self = m_hWnd;
            if (child && child != this && child->OnChildNotify(message, wParam, lParam, &result)) {
                return result;
            }
            if (!FromHandle(self)) return 0;
            return OnCommand(wParam, lParam);
        }
        // A scroll goes to the parent's handler first; the default handler
        // then offers it to the scroll bar (see OnHScroll).
        case WM_HSCROLL:
            OnHScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(static_cast<HWND>(lParam)));
            return 0;
        case WM_VSCROLL:
            OnVScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(static_cast<HWND>(lParam)));
            return 0;
        default: return OnMessage(message, wParam, lParam);
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: {
            auto* dc = reinterpret_cast<CDC*>(wParam);
            if (!dc || !m_impl->background) return FALSE;
            dc->FillSolidRect(GetClientRect(), *m_impl->background);
            return TRUE;
        }
        case WM_SETCURSOR:
            // A window whose class cursor was cleared keeps whatever cursor was set last.
            if (m_impl->classCursor) ::SetCursor(m_impl->classCursor);
            return TRUE;
        case WM_CLOSE: DestroyWindow(); return 0;
        case WM_SYSCOMMAND:
            switch (wParam & 0xFFF0) {
                case SC_CLOSE: SendMessage(WM_CLOSE); break;
                case SC_MINIMIZE: ShowWindow(SW_MINIMIZE); break;
                case SC_RESTORE: ShowWindow(SW_RESTORE); break;
                default: break;
            }
            return 0;
        default: return 0;
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }
BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
UINT CWnd::OnGetDlgCode() { return 0; }

int CWnd::OnCreate() { return 0; }
void CWnd::OnDestroy() {}
void CWnd::PostNcDestroy() {}
BOOL CWnd::OnEraseBkgnd(CDC* pDC) {
    return static_cast<BOOL>(DefWindowProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(pDC), 0));
}
void CWnd::OnPaint() { CPaintDC dc(this); }
void CWnd::OnSize(UINT, int, int) {}
void CWnd::OnMove(int, int) {}
void CWnd::OnShowWindow(BOOL, UINT) {}
void CWnd::OnMouseMove(UINT, CPoint) {}
void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnLButtonDblClk(UINT, CPoint) {}
void CWnd::OnRButtonDown(UINT, CPoint) {}
void CWnd::OnRButtonUp(UINT, CPoint) {}
void CWnd::OnRButtonDblClk(UINT, CPoint) {}
void CWnd::OnMouseHover(UINT, CPoint) {}
void CWnd::OnMouseLeave() {}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(DefWindowProc(WM_SETCURSOR, 0, 0));
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {}
void CWnd::OnKeyUp(UINT, UINT, UINT) {}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {}
void CWnd::OnChar(UINT, UINT, UINT) {}
void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnKillFocus(CWnd*) {}
void CWnd::OnEnable(BOOL) {}
void CWnd::OnClose() { DefWindowProc(WM_CLOSE, 0, 0); }
BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }
void CWnd::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    LRESULT result = 0;
    if (pScrollBar && pScrollBar != this) {
        pScrollBar->OnChildNotify(WM_HSCROLL, MAKEWPARAM(nSBCode, nPos),
                                  static_cast<LPARAM>(pScrollBar->m_hWnd), &result);
    }
}
void CWnd::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    LRESULT result = 0;
    if (pScrollBar && pScrollBar != this) {
        pScrollBar->OnChildNotify(WM_VSCROLL, MAKEWPARAM(nSBCode, nPos),
                                  static_cast<LPARAM>(pScrollBar->m_hWnd), &result);
    }
}
LRESULT CWnd::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(message, wParam, lParam);
}

// ---- geometry -------------------------------------------------------------

void CWnd::GetWindowRect(CRect* pRect) const {
    if (!m_impl->widget) { *pRect = {}; return; }
    QWidget* w = m_impl->widget;
    QPoint o = m_impl->ScreenOrigin();
    if (const LayerFrame* frame = m_impl->frame) {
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
            const QSize client = w->size();
            m_impl->PlaceFrame(QRect(at, QSize(std::max(0, cx), std::max(0, cy))));
            if (w->size() != client && !m_impl->native && !(flags & SWP_NOREDRAW)) {
                m_impl->InvalidateAll(true);
            }
        } else if (!(flags & SWP_NOMOVE)) {
            m_impl->TopWidget()->move(at);
            if (m_impl->pendingFrame) m_impl->pendingFrame->moveTopLeft(at);
        }
    } else {
        QRect g = w->geometry();
        if (!(flags & SWP_NOMOVE)) g.moveTopLeft(QPoint(x, y));
        if (!(flags & SWP_NOSIZE)) g.setSize(QSize(std::max(0, cx), std::max(0, cy)));
        if (g != w->geometry()) {
            w->setGeometry(g);
            if (!m_impl->native && !(flags & SWP_NOREDRAW)) m_impl->InvalidateAll(true);
        }
    }
    if (!(flags & SWP_NOZORDER)) {
        if (after == &wndTopMost) {
            m_impl->exStyle |= WS_EX_TOPMOST;
            ApplyTopmost(m_hWnd);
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
                std::erase(tl, m_hWnd);
                tl.insert(tl.begin(), m_hWnd);
            }
        } else if (after->m_impl->widget && after->m_impl->widget->parentWidget() == w->parentWidget()) {
            // Placed just behind the given sibling.
            w->stackUnder(after->m_impl->widget);
        }
    }
    if (flags & SWP_SHOWWINDOW) ShowWindow((flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::BringWindowToTop() { SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    CRect area;
    CWnd* ref = pAlternateOwner ? pAlternateOwner : (m_impl->IsChild() ? GetParent() : nullptr);
    if (ref && m_impl->IsChild()) {
        ref->GetClientRect(&area);
    } else if (ref) {
        ref->GetWindowRect(&area);
    } else {
        area = CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }
    CRect me = GetWindowRect();
    int x = area.left + (area.Width() - me.Width()) / 2;
    int y = area.top + (area.Height() - me.Height()) / 2;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- visibility and state ---------------------------------------------------

BOOL CWnd::ShowWindow(int nCmdShow) {
    QWidget* w = m_impl->TopWidget();
    if (!w) return FALSE;
    BOOL wasVisible = (m_impl->style & WS_VISIBLE) != 0;
    if (nCmdShow == SW_HIDE) {
        if (!wasVisible) return FALSE;
        m_impl->style &= ~WS_VISIBLE;
        SendMessage(WM_SHOWWINDOW, FALSE, 0);
        if (!m_hWnd) return wasVisible;
        // The keyboard goes back to the owner of a window the layer frames,
        // as the window manager the layer stands in for would give it.
        WindowImpl* owner =
            m_impl->frame && m_impl->frame->isActiveWindow() ? ImplOf(m_impl->parent) : nullptr;
        w->hide();
        if (owner && owner->TopWidget() && owner->TopWidget()->windowHandle()) {
            owner->TopWidget()->windowHandle()->requestActivate();
        }
        // A hidden window keeps no surface; showing it repaints it whole.
        m_impl->surface = QImage();
        if (State().capture == m_hWnd) State().capture = 0;
        // A child hidden with the focus in it hands the focus to its parent,
        // as the framework does: keys must not go on reaching a window nobody
        // sees (a button would take Space as another click).
        CWnd* focus = FromHandle(State().focus);
        if (m_impl->IsChild() && focus && (focus == this || IsChild(focus))) {
            if (CWnd* parent = GetParent()) parent->SetFocus();
        }
        return wasVisible;
    }
    if (!wasVisible) {
        m_impl->style |= WS_VISIBLE;
        SendMessage(WM_SHOWWINDOW, TRUE, 0);
        if (!m_hWnd) return wasVisible;
        if (!m_impl->IsChild()) {
            RaiseTopLevel(m_hWnd);
            if (nCmdShow == SW_SHOWNA || nCmdShow == SW_SHOWNOACTIVATE) {
                w->setAttribute(Qt::WA_ShowWithoutActivating);
            }
        }
        if (nCmdShow == SW_SHOWMAXIMIZED) w->showMaximized(); else w->show();
        // Standing in for the window manager, the layer also gives the window
        // it frames the keyboard when it shows it, as a manager does.
        if (m_impl->frame && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE) {
            m_impl->frame->ActivateWhenExposed();
        }
        m_impl->InvalidateAll(true);
    } else if (nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL) {
        w->showNormal();
    } else if (nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED) {
        w->showMinimized();
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    for (const CWnd* w = this; w && w->m_hWnd; w = w->m_impl->IsChild() ? w->GetParent() : nullptr) {
        if (!(w->m_impl->style & WS_VISIBLE)) return FALSE;
        if (!w->m_impl->IsChild()) return TRUE;
    }
    return m_hWnd != 0 && !m_impl->IsChild() ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && !(m_impl->style & WS_DISABLED); }

BOOL CWnd::EnableWindow(BOOL bEnable) {
    if (!m_hWnd) return FALSE;
    BOOL wasDisabled = (m_impl->style & WS_DISABLED) != 0;
    if (bEnable) m_impl->style &= ~WS_DISABLED; else m_impl->style |= WS_DISABLED;
    if (QWidget* w = m_impl->TopWidget()) {
        w->setEnabled(bEnable != 0);
        // The toolkit disables a widget's top-level children with it; a
        // disabled owner leaves the windows it owns (its modal dialogs among
        // them) working.
        if (!bEnable) {
            for (QWidget* owned : w->findChildren<QWidget*>()) {
                if (!owned->isWindow()) continue;
                CWnd* wnd = WindowOf(owned);
                if (wnd && wnd->Impl()->TopWidget() == owned && !(wnd->Impl()->style & WS_DISABLED))
                    owned->setEnabled(true);
            }
        }
    }
    if (wasDisabled == (bEnable != 0)) {
        if (!bEnable && State().focus == m_hWnd) State().focus = 0;
        SendMessage(WM_ENABLE, bEnable, 0);
    }
    return wasDisabled;
}

BOOL CWnd::IsIconic() const {
    return m_impl->widget && m_impl->TopWidget()->isMinimized();
}

BOOL CWnd::SetForegroundWindow() {
    CWnd* top = GetTopLevelParent();
    if (!top || !top->m_impl->widget) return FALSE;
    RaiseTopLevel(top->m_hWnd);
    top->m_impl->widget->activateWindow();
    return TRUE;
}

BOOL CWnd::AnimateWindow(DWORD dwTime, DWORD dwFlags) {
    QWidget* w = m_impl->widget;
    if (!w) return FALSE;
    bool hide = (dwFlags & AW_HIDE) != 0;
    if (!hide && !(m_impl->style & WS_VISIBLE)) ShowWindow(SW_SHOWNA);
    if (!plat::Clock::IsVirtual() && dwTime > 0 && (dwFlags & (AW_SLIDE | AW_BLEND | AW_CENTER | 0xF))) {
        // Reveal (or cover) the window step by step; the caller waits, as it
        // did on the framework. Input is held back meanwhile.
        QElapsedTimer elapsed;
        elapsed.start();
        QEventLoop loop;
        const QSize size = w->size();
        while (elapsed.elapsed() < static_cast<qint64>(dwTime) && m_impl->widget) {
            double t = static_cast<double>(elapsed.elapsed()) / dwTime;
            if (hide) t = 1.0 - t;
            int cw = size.width(), ch = size.height();
            int vis_w = (dwFlags & (AW_HOR_POSITIVE | AW_HOR_NEGATIVE)) ? int(cw * t) : cw;
            int vis_h = (dwFlags & (AW_VER_POSITIVE | AW_VER_NEGATIVE)) ? int(ch * t) : ch;
            int x0 = (dwFlags & AW_HOR_NEGATIVE) ? cw - vis_w : 0;
            int y0 = (dwFlags & AW_VER_NEGATIVE) ? ch - vis_h : 0;
            w->setMask(QRegion(x0, y0, std::max(1, vis_w), std::max(1, vis_h)));
            w->repaint();
            loop.processEvents(QEventLoop::ExcludeUserInputEvents, 15);
            QThread::msleep(10);
        }
        if (m_impl->widget) w->clearMask();
    }
    if (hide) ShowWindow(SW_HIDE);
    return TRUE;
}

// ---- hierarchy ------------------------------------------------------------

CWnd* CWnd::GetParent() const { return m_hWnd ? FromHandle(m_impl->parent) : nullptr; }

CWnd* CWnd::GetTopLevelParent() const {
    const CWnd* w = this;
    while (w && w->m_hWnd && w->m_impl->IsChild()) w = w->GetParent();
    return const_cast<CWnd*>(w);
}

BOOL CWnd::IsChild(const CWnd* pWnd) const {
    for (const CWnd* w = pWnd; w && w->m_hWnd && w->m_impl->IsChild(); w = w->GetParent()) {
        if (w->GetParent() == this) return TRUE;
    }
    return FALSE;
}

CWnd* CWnd::GetDlgItem(int nID) const {
    for (HWND h : m_impl->children) {
        WindowImpl* i = ImplOf(h);
        if (i && static_cast<int>(i->id) == nID) return i->wnd;
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const { return static_cast<int>(m_impl->id); }
void CWnd::SetDlgCtrlID(int nID) { m_impl->id = static_cast<UINT>(nID); }

std::vector<CWnd*> CWnd::GetChildren() const {
    std::vector<CWnd*> out;
    for (HWND h : m_impl->children) {
        if (CWnd* c = FromHandle(h)) out.push_back(c);
    }
    return out;
}

// ---- styles, text, font -------------------------------------------------------

DWORD CWnd::GetStyle() const { return m_impl->style; }
DWORD CWnd::GetExStyle() const { return m_impl->exStyle; }

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT) {
    DWORD before = m_impl->style;
    m_impl->style = (before & ~dwRemove) | dwAdd;
    if ((before ^ m_impl->style) & WS_VISIBLE) {
        m_impl->style = before;
        ShowWindow((dwAdd & WS_VISIBLE) ? SW_SHOWNA : SW_HIDE);
        m_impl->style = ((before & ~dwRemove) | dwAdd);
    }
    return before != m_impl->style;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT) {
    DWORD before = m_impl->exStyle;
    m_impl->exStyle = (before & ~dwRemove) | dwAdd;
    if (m_impl->widget) {
        m_impl->widget->setAttribute(Qt::WA_TransparentForMouseEvents,
                                     m_impl->hitTransparent || (m_impl->exStyle & WS_EX_TRANSPARENT));
    }
    return before != m_impl->exStyle;
}

void CWnd::SetWindowText(const std::string& text) {
    m_impl->text = text;
    QWidget* top = m_impl->TopWidget();
    if (top && top->isWindow()) top->setWindowTitle(QString::fromStdString(text));
}

std::string CWnd::GetWindowText() const { return m_impl->text; }

int CWnd::GetWindowTextLength() const { return static_cast<int>(GetWindowText().size()); }

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    m_impl->font = pFont;
    if (m_impl->native && m_impl->widget) m_impl->widget->setFont(ToQFont(pFont));
    // As on the framework, the window hears of it: a control passes the font to its parts.
    if (m_hWnd) SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont), bRedraw);
    if (bRedraw) Invalidate();
}

CFont* CWnd::GetFont() const { return m_impl->font; }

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

void CWnd::UpdateWindow() {
    if (m_impl->widget && (m_impl->style & WS_VISIBLE)) m_impl->PaintNow();
}

void CWnd::RedrawWindow() {
    Invalidate(TRUE);
    UpdateWindow();
}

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
    if (m_impl->widget) m_impl->widget->update();
    return 1;
}

void CWnd::SetBackgroundColor(COLORREF color) { m_impl->background = color; }
void CWnd::SetNoBackground() { m_impl->background.reset(); }

// ---- focus, capture, timers, cursor --------------------------------------------

CWnd* CWnd::SetFocus() {
    auto& st = State();
    CWnd* old = FromHandle(st.focus);
    if (!m_hWnd || st.focus == m_hWnd) return old;
    HWND oldH = st.focus;
    st.focus = m_hWnd;
    if (old) old->SendMessage(WM_KILLFOCUS, m_hWnd);
    if (st.focus != m_hWnd) return old;
    if (m_impl->widget) {
        st.synthesizing = true;
        m_impl->widget->setFocus(Qt::OtherFocusReason);
        st.synthesizing = false;
    }
    SendMessage(WM_SETFOCUS, oldH);
    return old;
}

CWnd* CWnd::GetFocus() { return FromHandle(State().focus); }

CWnd* CWnd::SetCapture() {
    auto& st = State();
    CWnd* old = FromHandle(st.capture);
    if (m_hWnd) st.capture = m_hWnd;
    return old;
}

CWnd* CWnd::GetCapture() { return FromHandle(State().capture); }

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*) {
    if (!m_hWnd) return 0;
    KillTimer(nIDEvent);
    HWND self = m_hWnd;
    // Timer messages arrive like queued messages: through pre-translation.
    m_impl->timers[nIDEvent] = plat::Clock::Start(std::max<UINT>(nElapse, 1), true, [self, nIDEvent] {
        MSG msg{self, WM_TIMER, nIDEvent, 0, State().cursor};
        DeliverMessage(msg);
    });
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    auto it = m_impl->timers.find(nIDEvent);
    if (it == m_impl->timers.end()) return FALSE;
    plat::Clock::Stop(it->second);
    m_impl->timers.erase(it);
    return TRUE;
}

void CWnd::SetClassCursor(int idcCursor) { m_impl->classCursor = idcCursor; }
void CWnd::SetWantsDoubleClicks(bool on) { m_impl->wantsDoubleClicks = on; }
void CWnd::SetHitTransparent(bool on) {
    m_impl->hitTransparent = on;
    if (m_impl->widget) {
        m_impl->widget->setAttribute(Qt::WA_TransparentForMouseEvents,
                                     on || (m_impl->exStyle & WS_EX_TRANSPARENT));
    }
}

// ---- free functions ----------------------------------------------------------

BOOL IsWindow(HWND hwnd) { return CWnd::FromHandle(hwnd) != nullptr; }

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->SendMessage(message, wParam, lParam) : 0;
}

BOOL GetCursorPos(CPoint* pPoint) {
    *pPoint = State().cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    State().cursor = CPoint(x, y);
    return TRUE;
}

short GetKeyState(int nVirtKey) {
    auto& st = State();
    if (nVirtKey < 0 || nVirtKey > 255) return 0;
    unsigned short v = st.keyToggled[nVirtKey] ? 1 : 0;
    if (st.keyDown[nVirtKey]) v |= 0x8000;
    return static_cast<short>(v);
}

int GetSystemMetrics(int nIndex) {
    auto& st = State();
    QSize screen(1024, 768);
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

UINT GetDoubleClickTime() { return 500; }

int SetCursor(int idcCursor) {
    auto& st = State();
    int old = st.cursorShape;
    st.cursorShape = idcCursor;
    ApplyToolkitCursor(idcCursor);
    return old;
}

BOOL ReleaseCapture() {
    State().capture = 0;
    return TRUE;
}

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
    WindowImpl* impl = m_pWnd ? m_pWnd->Impl() : nullptr;
    if (impl && impl->widget) impl->widget->update();
}

HBITMAP PrintWindow(CWnd* pWnd) {
    WindowImpl* impl = pWnd ? pWnd->Impl() : nullptr;
    if (!impl || !impl->widget) return nullptr;
    // The whole window: the caption and border too where the layer draws them.
    QImage img = impl->TopWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return AdoptImage(std::move(img));
}
