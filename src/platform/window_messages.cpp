// The window procedure: messages cracked into the virtual handlers, the
// default handling of the framework's window procedure, and timers, whose
// WM_TIMER arrives like a queued message.

#include <algorithm>

#include "platform/clock.h"
#include "platform/paintdc.h"
#include "window_internal.h"

using namespace plat::detail;

// Calls a window's handlers directly and supplies the behaviour of a class that overrides none of
// them. A sent message runs through WindowProc before SendMessage returns; WindowProc unpacks the
// two parameters and calls a handler such as OnSize. Some base handlers pass the message on to
// DefWindowProc, and messages without a case of their own reach it through OnMessage. Timers start
// elsewhere: the clock's callback builds a WM_TIMER message and gives it to DeliverMessage.
// Without a window handle, sending gives 0 and no handler runs.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd) return 0;
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

// The casts to short keep the sign, since a captured mouse can be left of or above the window: a
// low word of 0xFFFB becomes x = -5, not 65531.
static CPoint PointOf(LPARAM l) {
    return {static_cast<short>(LOWORD(static_cast<std::uintptr_t>(l))),
            static_cast<short>(HIWORD(static_cast<std::uintptr_t>(l)))};
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: return OnCreate();
        case WM_DESTROY: OnDestroy(); return 0;
        // wParam carries a CDC pointer here, not a device context handle; PaintNow sends the
        // address of its own CDC, which lives just for that call.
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
        // Key handlers get a fixed repeat count of 1 and flags of 0; lParam is not passed on.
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
            // The handle is copied before the child's handler runs, because that handler may
            // destroy this window. The lookup after it uses the copy, so OnCommand is not called
            // on a window that has gone.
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
            // A null context or an unset background answers FALSE, meaning nothing was erased.
            // PaintNow ignores the answer and goes on to WM_PAINT.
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
            // The system uses the low four bits of the command itself, so they are masked off
            // before comparing: 0xF063 becomes 0xF060, which is SC_CLOSE.
            switch (wParam & 0xFFF0) {
                // Closing goes through WM_CLOSE instead of straight to DestroyWindow, so that an
                // OnClose override can keep the window open.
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
// FALSE lets the parent go on handling the command. An override that returns TRUE ends the
// WM_COMMAND routing, and what it stored in the result becomes the reply.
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
// The arguments can be dropped because the default handling looks at neither parameter, just at
// the class cursor.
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
// The base version destroys the window through DefWindowProc; an override that doesn't call it
// leaves the window open.
void CWnd::OnClose() { DefWindowProc(WM_CLOSE, 0, 0); }
BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }
// Packs the code and position back into one wParam, so the scroll bar sees the message in its
// original form. An override that skips this base version also keeps the scroll bar from being
// notified. The bar's result is dropped.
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

// Returns the given identifier, or 0 when there is no window. The third argument is ignored: ticks
// arrive as WM_TIMER, not through a callback of the caller's.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*) {
    if (!m_hWnd) return 0;
    // Setting an identifier again replaces its timer. Without this stop, the map entry would be
    // overwritten and the old clock timer could no longer be stopped through it.
    KillTimer(nIDEvent);
    // The callback captures the handle by value, not the window object, so it holds no pointer
    // that could outlive the window.
    HWND self = m_hWnd;
    // Timer messages arrive like queued messages: through pre-translation.
    m_impl->timers[nIDEvent] = plat::Clock::Start(std::max<UINT>(nElapse, 1), true, [self, nIDEvent] {
        // The cursor is read when the timer fires, not when it is set.
        MSG msg{self, WM_TIMER, nIDEvent, 0, State().cursor};
        DeliverMessage(msg);
    });
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    auto it = m_impl->timers.find(nIDEvent);
    if (it == m_impl->timers.end()) return FALSE;
    // The clock is stopped before the erase, which destroys the entry holding its timer.
    plat::Clock::Stop(it->second);
    m_impl->timers.erase(it);
    return TRUE;
}

// An unknown handle gives 0, which a caller can't tell from a handler that answered 0.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->SendMessage(message, wParam, lParam) : 0;
}
