// Static text and tooltips.

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "controls_internal.h"
#include "platform/paintdc.h"

using namespace plat::detail;

namespace plat::detail {
namespace {

// A label the toolkit composes over whatever lies below it, so that a hollow
// background shows the parent's current picture, not a copy of an old one.
class StaticWidget : public QWidget {
public:
    explicit StaticWidget(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

    CStatic* Owner() const {
        const QVariant v = property("plat_hwnd");
        return v.isValid() ? Live<CStatic>(v.toUInt()) : nullptr;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        CStatic* label = Owner();
        if (!label) return;
        const HWND h = label->m_hWnd;
        QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            CDC dc;
            BeginDc(dc, &picture, QRegion());
            SelectControlFont(label, dc);
            const bool enabled = label->IsWindowEnabled() != FALSE;
            dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
            dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
            CBrush* brush =
                BackgroundBrush(h, label->CtlColor(&dc, CTLCOLOR_STATIC), WM_CTLCOLORSTATIC, dc);
            if (!brush || !Live<CStatic>(h)) {
                EndDc(dc);
                return;
            }
            const CRect client(0, 0, width(), height());
            // The picture starts transparent: a hollow brush leaves the
            // parent showing through it.
            if (!brush->IsHollow()) dc.FillRect(client, brush);
            if (!enabled) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
            const DWORD style = label->GetStyle();
            UINT format = 0;
            switch (style & SS_TYPEMASK) {
                case SS_CENTER:
                    format = DT_CENTER | DT_WORDBREAK;
                    break;
                case SS_RIGHT:
                    format = DT_RIGHT | DT_WORDBREAK;
                    break;
                case SS_SIMPLE:
                    format = DT_LEFT | DT_SINGLELINE;
                    break;
                case SS_LEFTNOWORDWRAP:
                    format = DT_LEFT;
                    break;
                default:
                    format = DT_LEFT | DT_WORDBREAK;
                    break;
            }
            if (style & SS_CENTERIMAGE)
                format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
            if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
            CRect r = client;
            const std::string text = label->GetWindowText();
            if (!text.empty()) dc.DrawText(text, r, format);
            EndDc(dc);
        }
        QPainter p(this);
        p.drawImage(0, 0, picture);
    }

    void mousePressEvent(QMouseEvent* e) override {
        CStatic* label = Owner();
        if (label && e->button() == Qt::LeftButton && (label->GetStyle() & SS_NOTIFY)) {
            NotifyCommand(label, STN_CLICKED);
        }
    }
};

}  // namespace
}  // namespace plat::detail

// ===========================================================================
// Static text
// ===========================================================================

CStatic::CStatic() = default;
CStatic::~CStatic() = default;

BOOL CStatic::Create(const std::string& text, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                     UINT nID) {
    return CreateEx(0, text, dwStyle, rect, pParentWnd, nID);
}

BOOL CStatic::CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                       CWnd* pParentWnd, UINT nID) {
    // Without SS_NOTIFY a label lets the mouse through to the window below.
    SetHitTransparent((dwStyle & SS_NOTIFY) == 0);
    m_impl->nativeFactory = [](QWidget* parent) -> QWidget* { return new StaticWidget(parent); };
    return CWnd::CreateEx(dwExStyle, text, dwStyle, rect, pParentWnd, nID);
}

void CStatic::SetWindowText(const std::string& text) {
    CWnd::SetWindowText(text);
    Invalidate();
}

CBrush* CStatic::CtlColor(CDC*, UINT) {
    return nullptr;
}

// ===========================================================================
// Tooltip
// ===========================================================================

namespace {
// How long a tip stays up, and how often the pointer is looked at meanwhile.
constexpr std::int64_t kAutoPopMs = 5000;
constexpr std::int64_t kCheckMs = 100;
// The tip's place below the pointer, and its inner margins.
constexpr int kBelowPointer = 20;
constexpr int kPadX = 4;
constexpr int kPadY = 2;
}  // namespace

CToolTipCtrl::CToolTipCtrl() {
    SetNoBackground();
}

CToolTipCtrl::~CToolTipCtrl() {
    StopTimers();
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    SetHitTransparent(true);
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "", WS_POPUP | dwStyle, CRect(0, 0, 1, 1),
                  pParentWnd, 0)) {
        return FALSE;
    }
    if (m_impl->widget) {
        m_impl->widget->setAttribute(Qt::WA_ShowWithoutActivating);
        m_impl->widget->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    }
    return TRUE;
}

CToolTipCtrl::Tool* CToolTipCtrl::FindTool(HWND hwnd, UINT_PTR id) {
    for (Tool& t : m_tools) {
        if (t.hwnd == hwnd && t.id == id) return &t;
    }
    return nullptr;
}

const CToolTipCtrl::Tool* CToolTipCtrl::FindTool(HWND hwnd, UINT_PTR id) const {
    return const_cast<CToolTipCtrl*>(this)->FindTool(hwnd, id);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, const std::string& text, const CRect* lpRectTool,
                           UINT_PTR nIDTool) {
    if (!pWnd || !pWnd->m_hWnd) return FALSE;
    Tool* t = FindTool(pWnd->m_hWnd, nIDTool);
    if (!t) {
        m_tools.push_back(Tool{});
        t = &m_tools.back();
    }
    t->hwnd = pWnd->m_hWnd;
    t->id = nIDTool;
    t->wholeWindow = lpRectTool == nullptr;
    if (lpRectTool) t->rect = *lpRectTool;
    t->text = text;
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    if (!pWnd) return;
    const HWND h = pWnd->m_hWnd;
    if (m_bHaveCurrent && m_currentHwnd == h && m_currentId == nIDTool) {
        Pop();
        m_bHaveCurrent = false;
    }
    std::erase_if(m_tools, [&](const Tool& t) { return t.hwnd == h && t.id == nIDTool; });
}

void CToolTipCtrl::UpdateTipText(const std::string& text, CWnd* pWnd, UINT_PTR nIDTool) {
    if (!pWnd) return;
    Tool* t = FindTool(pWnd->m_hWnd, nIDTool);
    if (!t) return;
    t->text = text;
    if (m_bHaveCurrent && m_currentHwnd == t->hwnd && m_currentId == nIDTool && IsWindowVisible()) {
        if (text.empty())
            Pop();
        else
            Show();
    }
}

std::string CToolTipCtrl::GetToolText(CWnd* pWnd, UINT_PTR nIDTool) const {
    const Tool* t = pWnd ? FindTool(pWnd->m_hWnd, nIDTool) : nullptr;
    return t ? t->text : std::string();
}

int CToolTipCtrl::GetToolCount() const {
    return static_cast<int>(m_tools.size());
}

void CToolTipCtrl::Activate(BOOL bActivate) {
    m_bActive = bActivate != FALSE;
    if (!m_bActive) Pop();
}

int CToolTipCtrl::SetMaxTipWidth(int iWidth) {
    const int old = m_nMaxWidth;
    m_nMaxWidth = iWidth;
    return old;
}

void CToolTipCtrl::SetDelayTime(UINT nDelay) {
    m_nInitial = nDelay;
}

const CToolTipCtrl::Tool* CToolTipCtrl::ToolAt(HWND hwnd, CPoint screen) const {
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (!wnd || !wnd->IsWindowVisible()) return nullptr;
    CPoint p = screen;
    wnd->ScreenToClient(&p);
    for (const Tool& t : m_tools) {
        if (t.hwnd != hwnd) continue;
        const CRect area = t.wholeWindow ? wnd->GetClientRect() : t.rect;
        if (area.PtInRect(p)) return &t;
    }
    return nullptr;
}

void CToolTipCtrl::RelayEvent(MSG* pMsg) {
    if (!pMsg || !m_hWnd) return;
    switch (pMsg->message) {
        case WM_MOUSEMOVE: {
            const Tool* tool = ToolAt(pMsg->hwnd, pMsg->pt);
            if (!tool) {
                Pop();
                m_bHaveCurrent = false;
                m_bSuppressed = false;
                return;
            }
            if (m_bHaveCurrent && m_currentHwnd == tool->hwnd && m_currentId == tool->id) return;
            Pop();
            m_bHaveCurrent = true;
            m_currentHwnd = tool->hwnd;
            m_currentId = tool->id;
            m_bSuppressed = false;
            StartWait();
            return;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
            // A press ends the tip; it comes back only after the pointer left the tool.
            Pop();
            m_bSuppressed = m_bHaveCurrent;
            return;
        case WM_MOUSELEAVE:
            Pop();
            m_bHaveCurrent = false;
            m_bSuppressed = false;
            return;
        default:
            return;
    }
}

void CToolTipCtrl::StartWait() {
    StopTimers();
    if (!m_bActive || m_bSuppressed || !m_bHaveCurrent) return;
    const Tool* tool = FindTool(m_currentHwnd, m_currentId);
    if (!tool || tool->text.empty()) return;
    const HWND self = m_hWnd;
    m_waitTimer = plat::Clock::Start(m_nInitial, false, [self] {
        if (auto* tip = Live<CToolTipCtrl>(self)) {
            tip->m_waitTimer = 0;
            tip->Show();
        }
    });
}

void CToolTipCtrl::Show() {
    const Tool* tool = m_bHaveCurrent ? FindTool(m_currentHwnd, m_currentId) : nullptr;
    if (!m_bActive || !tool || tool->text.empty() || !m_hWnd) return;
    const std::string text = tool->text;
    const UINT format = DT_LEFT | DT_NOPREFIX | (m_nMaxWidth > 0 ? DT_WORDBREAK : 0);
    QImage scratch(1, 1, QImage::Format_RGB32);
    CDC dc;
    BeginDc(dc, &scratch, QRegion());
    SelectControlFont(this, dc);
    CRect measure(0, 0, m_nMaxWidth > 0 ? m_nMaxWidth : 4096, 0);
    dc.DrawText(text, measure, format | DT_CALCRECT);
    EndDc(dc);
    const int w = measure.Width() + 2 * kPadX + 2;
    const int h = measure.Height() + 2 * kPadY + 2;
    CPoint at;
    GetCursorPos(&at);
    at.y += kBelowPointer;
    at.x = std::clamp(at.x, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - w));
    if (at.y + h > GetSystemMetrics(SM_CYSCREEN)) at.y = std::max(0, at.y - kBelowPointer - h - 4);
    CWnd::SetWindowText(text);
    SetWindowPos(&wndTopMost, at.x, at.y, w, h, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
    m_shownAt = plat::Clock::NowMs();
    if (m_checkTimer) plat::Clock::Stop(m_checkTimer);
    const HWND self = m_hWnd;
    m_checkTimer = plat::Clock::Start(kCheckMs, true, [self] {
        if (auto* tip = Live<CToolTipCtrl>(self)) tip->Check();
    });
}

void CToolTipCtrl::Check() {
    CPoint pointer;
    GetCursorPos(&pointer);
    const bool still = m_bHaveCurrent && ToolAt(m_currentHwnd, pointer) != nullptr;
    if (!still) {
        Pop();
        m_bHaveCurrent = false;
        m_bSuppressed = false;
        return;
    }
    if (plat::Clock::NowMs() - m_shownAt >= kAutoPopMs) {
        Pop();
        m_bSuppressed = true;
    }
}

void CToolTipCtrl::StopTimers() {
    if (m_waitTimer) plat::Clock::Stop(m_waitTimer);
    if (m_checkTimer) plat::Clock::Stop(m_checkTimer);
    m_waitTimer = 0;
    m_checkTimer = 0;
}

void CToolTipCtrl::Pop() {
    StopTimers();
    if (m_hWnd && IsWindowVisible()) ShowWindow(SW_HIDE);
}

void CToolTipCtrl::OnDestroy() {
    StopTimers();
}

BOOL CToolTipCtrl::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CToolTipCtrl::OnPaint() {
    CPaintDC dc(this);
    SelectControlFont(this, dc);
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, GetSysColor(COLOR_INFOBK));
    dc.Draw3dRect(client, GetSysColor(COLOR_INFOTEXT), GetSysColor(COLOR_INFOTEXT));
    CRect r = client;
    r.DeflateRect(1 + kPadX, 1 + kPadY);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    dc.DrawText(GetWindowText(), r, DT_LEFT | DT_NOPREFIX | (m_nMaxWidth > 0 ? DT_WORDBREAK : 0));
}
