// The input state the layer keeps as the framework does: the focus, the
// capture, the cursor's position and shape, the state of the keys, and what
// a window takes of the mouse.

#include <QWidget>

#include "window_internal.h"

using namespace plat::detail;

// Keeps focus, capture, cursor and key state in the shared LayerState, so queries answer from the
// layer's own record and not from the toolkit. SetFocus records the new holder before it sends
// WM_KILLFOCUS and WM_SETFOCUS, so a handler that asks for the focus already sees the new window.
CWnd* CWnd::SetFocus() {
    auto& st = State();
    CWnd* old = FromHandle(st.focus);
    if (!m_hWnd || st.focus == m_hWnd) return old;
    HWND oldH = st.focus;
    st.focus = m_hWnd;
    if (old) old->SendMessage(WM_KILLFOCUS, m_hWnd);
    // The WM_KILLFOCUS handler may have moved the focus elsewhere; that later choice stands.
    if (st.focus != m_hWnd) return old;
    if (m_impl->widget) {
        // Marks the toolkit's focus event as the layer's own while setFocus runs.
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

void CWnd::SetClassCursor(int idcCursor) { m_impl->classCursor = idcCursor; }
void CWnd::SetWantsDoubleClicks(bool on) { m_impl->wantsDoubleClicks = on; }
void CWnd::SetHitTransparent(bool on) {
    m_impl->hitTransparent = on;
    if (m_impl->widget) {
        // Either source is enough: turning this off leaves a WS_EX_TRANSPARENT window transparent
        // to the mouse.
        m_impl->widget->setAttribute(Qt::WA_TransparentForMouseEvents,
                                     on || (m_impl->exStyle & WS_EX_TRANSPARENT));
    }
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
    // The high bit makes the result negative while the key is down; down and toggled gives 0x8001.
    if (st.keyDown[nVirtKey]) v |= 0x8000;
    return static_cast<short>(v);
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
