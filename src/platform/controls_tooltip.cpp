// The tooltip: a tip shown below the pointer once it rests on a tool, gone
// when the pointer leaves, after a press, or after a while.

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <string>

#include "controls_internal.h"
#include "platform/paintdc.h"

using namespace plat::detail;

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
    // Lets the mouse through, so a tip lying under the pointer does not take the tool's mouse
    // messages.
    SetHitTransparent(true);
    // The size is a placeholder; Show measures the text and sets the real one.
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

// A tool is identified by its window and id together. The pointer leads into m_tools, so it must
// not be kept across AddTool or DelTool.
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
    // Adding the same pair again updates the existing tool instead of making a duplicate.
    Tool* t = FindTool(pWnd->m_hWnd, nIDTool);
    if (!t) {
        m_tools.push_back(Tool{});
        t = &m_tools.back();
    }
    t->hwnd = pWnd->m_hWnd;
    t->id = nIDTool;
    // The client area is looked up at each hit test, so a whole-window tool follows its window's
    // size.
    t->wholeWindow = lpRectTool == nullptr;
    if (lpRectTool) t->rect = *lpRectTool;
    t->text = text;
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    if (!pWnd) return;
    const HWND h = pWnd->m_hWnd;
    // The current tool's tip or pending wait ends before the tool is removed.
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
    // Only a visible tip needs refreshing here; a pending wait reads the new text when it fires.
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

// Switching on starts no wait: a tool that became current meanwhile must be left and entered
// again.
void CToolTipCtrl::Activate(BOOL bActivate) {
    m_bActive = bActivate != FALSE;
    if (!m_bActive) Pop();
}

int CToolTipCtrl::SetMaxTipWidth(int iWidth) {
    const int old = m_nMaxWidth;
    m_nMaxWidth = iWidth;
    return old;
}

// Applies from the next StartWait; a wait already running keeps its delay.
void CToolTipCtrl::SetDelayTime(UINT nDelay) {
    m_nInitial = nDelay;
}

// Tool rectangles are in client coordinates, hence the conversion. Where tools overlap, the one
// added first wins.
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
            // Further moves over the same tool neither restart the wait nor bring back a tip that
            // has ended.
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
            // A press away from the tools suppresses nothing.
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
    // A one-shot timer. It captures the handle rather than the object, which may be gone when it
    // fires, and clears its id before Show so that nobody tries to stop a finished timer.
    m_waitTimer = plat::Clock::Start(m_nInitial, false, [self] {
        if (auto* tip = Live<CToolTipCtrl>(self)) {
            tip->m_waitTimer = 0;
            tip->Show();
        }
    });
}

void CToolTipCtrl::Show() {
    // Looked up again, because the tool may have been removed or its text emptied during the wait.
    const Tool* tool = m_bHaveCurrent ? FindTool(m_currentHwnd, m_currentId) : nullptr;
    if (!m_bActive || !tool || tool->text.empty() || !m_hWnd) return;
    const std::string text = tool->text;
    const UINT format = DT_LEFT | DT_NOPREFIX | (m_nMaxWidth > 0 ? DT_WORDBREAK : 0);
    // DrawText needs a dc with the right font even to measure; with DT_CALCRECT it draws nothing,
    // so one pixel is enough.
    QImage scratch(1, 1, QImage::Format_RGB32);
    CDC dc;
    BeginDc(dc, &scratch, QRegion());
    SelectControlFont(this, dc);
    CRect measure(0, 0, m_nMaxWidth > 0 ? m_nMaxWidth : 4096, 0);
    dc.DrawText(text, measure, format | DT_CALCRECT);
    EndDc(dc);
    // Padding and a 1-pixel border on both sides: text 50 wide gives 50 + 8 + 2 = 60. OnPaint
    // insets by the same amounts.
    const int w = measure.Width() + 2 * kPadX + 2;
    const int h = measure.Height() + 2 * kPadY + 2;
    CPoint at;
    GetCursorPos(&at);
    at.y += kBelowPointer;
    at.x = std::clamp(at.x, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - w));
    // Without room below, the tip goes above the pointer. On a screen 768 high, a pointer at 760
    // and a tip of 20 give 780 - 20 - 20 - 4 = 736, so it ends 4 pixels above the pointer.
    if (at.y + h > GetSystemMetrics(SM_CYSCREEN)) at.y = std::max(0, at.y - kBelowPointer - h - 4);
    CWnd::SetWindowText(text);
    SetWindowPos(&wndTopMost, at.x, at.y, w, h, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
    m_shownAt = plat::Clock::NowMs();
    // UpdateTipText calls Show while a tip is up; the old repeating timer would otherwise run on
    // with its id lost.
    if (m_checkTimer) plat::Clock::Stop(m_checkTimer);
    const HWND self = m_hWnd;
    m_checkTimer = plat::Clock::Start(kCheckMs, true, [self] {
        if (auto* tip = Live<CToolTipCtrl>(self)) tip->Check();
    });
}

// Polling notices a pointer that left without a relayed message. It accepts whichever tool of the
// current window is under the pointer; a change of tool is handled by RelayEvent.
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
        // m_bHaveCurrent stays set, so a tip that timed out does not return until the pointer
        // leaves the tool.
        m_bSuppressed = true;
    }
}

void CToolTipCtrl::StopTimers() {
    if (m_waitTimer) plat::Clock::Stop(m_waitTimer);
    if (m_checkTimer) plat::Clock::Stop(m_checkTimer);
    m_waitTimer = 0;
    m_checkTimer = 0;
}

// Also cancels a wait whose tip is not yet shown. The current tool is left for the caller to
// clear.
void CToolTipCtrl::Pop() {
    StopTimers();
    if (m_hWnd && IsWindowVisible()) ShowWindow(SW_HIDE);
}

// The window can go before the object does, so the timers are stopped here as well as in the
// destructor.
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
    // The format must match the one Show measured with, or the text could wrap differently from
    // the window's size.
    dc.DrawText(GetWindowText(), r, DT_LEFT | DT_NOPREFIX | (m_nMaxWidth > 0 ? DT_WORDBREAK : 0));
}
