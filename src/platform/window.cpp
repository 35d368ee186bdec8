// Windows of the layer over Qt widgets. See window.h for the rules kept.
// This file holds the layer's registry of windows, their creation and
// destruction, their hierarchy, styles and text. The widget's events, the
// message procedure, stacking, geometry, visibility, painting and input state
// each have a file of their own (window_*.cpp).

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "gdi_internal.h"
#include "platform/gdi.h"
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

void ForgetWindow(HWND hwnd) {
    auto& st = State();
    if (st.focus == hwnd) st.focus = 0;
    if (st.capture == hwnd) st.capture = 0;
    if (st.underCursor == hwnd) st.underCursor = 0;
    if (st.lastPressWnd == hwnd) st.lastPressWnd = 0;
    RemoveTopLevel(hwnd);
}

}  // namespace plat::detail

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
        const bool owned = ownerTop && ownerTop->m_hWnd;
        // An owned window is a dialog of its owner for the window manager
        // too: it stays with its owner. One that can be minimised is a
        // window of its own there (the layer still keeps it above its owner).
        flags = TopLevelFlags(dwStyle, dwExStyle, owned);
        if (owned && flags.testFlag(Qt::Dialog)) parentWidget = ownerTop->m_impl->widget;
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
        impl.frame->setGeometry(InsideScreen(asked.marginsAdded(LayerFrame::Margins())));
        impl.frame->FitClient();
        w->show();
    } else if (child) {
        w->setGeometry(asked);
    } else {
        const QRect inside = InsideScreen(asked);
        w->move(inside.topLeft());
        SizeTopLevel(impl, w, inside.size());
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

// ---- free functions ----------------------------------------------------------

BOOL IsWindow(HWND hwnd) { return CWnd::FromHandle(hwnd) != nullptr; }
