#include "engine/frame.h"

#include "engine/constants.h"

bool HandKeyToQuestion(const MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN) return false;
    // The question sees every key first, while the key is still down.
    if (g_pCurQuestion && g_pCurQuestion->m_pfnKey) {
        g_pCurQuestion->m_pfnKey(static_cast<int>(pMsg->wParam), 0, 0);
    }
    return pMsg->message == WM_SYSKEYDOWN || pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE;
}

CFrame::CFrame() = default;
CFrame::~CFrame() = default;

void CFrame::BeforeShowHelp() {}

BOOL CFrame::OnInitDialog() {
    CBkDialog::OnInitDialog();
    return TRUE;
}

void CFrame::Fire(PFN_WND fn) {
    if (fn) fn(this);
}

BOOL CFrame::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) {
        return CBkDialog::PreTranslateMessage(pMsg);
    }
    if (HandKeyToQuestion(pMsg)) return TRUE;
    // The dialog's own key handling: the focused control receives the key.
    return CDialog::PreTranslateMessage(pMsg);
}

void CFrame::OnMouseMove(UINT, CPoint) { Fire(m_pfnMouseMove); }

void CFrame::OnLButtonDown(UINT, CPoint) {
    if (m_bDeferClick) {
        // Held back until no double click can follow; a new press restarts it.
        SetTimer(IDT_CLICK_DEFER, GetDoubleClickTime() + kClickDeferExtraMs);
        return;
    }
    Fire(m_pfnLButtonDown);
}

void CFrame::OnLButtonDblClk(UINT, CPoint) {
    if (m_bDeferClick) KillTimer(IDT_CLICK_DEFER);
    Fire(m_pfnLButtonDblClk);
}

void CFrame::OnLButtonUp(UINT, CPoint) { Fire(m_pfnLButtonUp); }
void CFrame::OnRButtonDown(UINT, CPoint) { Fire(m_pfnRButtonDown); }
void CFrame::OnRButtonUp(UINT, CPoint) { Fire(m_pfnRButtonUp); }
// The script's callback first, then the default handling, which hands the
// scroll to the scroll bar itself.
void CFrame::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    HWND self = m_hWnd;
    Fire(m_pfnHScroll);
    if (IsWindow(self)) CBkDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}
void CFrame::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    HWND self = m_hWnd;
    Fire(m_pfnVScroll);
    if (IsWindow(self)) CBkDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CFrame::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == IDT_CLICK_DEFER) {
        KillTimer(IDT_CLICK_DEFER);
        Fire(m_pfnLButtonDown);
        return;
    }
    CBkDialog::OnTimer(nIDEvent);
}

CFinishDlg::CFinishDlg() = default;
CFinishDlg::~CFinishDlg() = default;

BOOL CFinishDlg::OnInitDialog() {
    CBkDialog::OnInitDialog();
    return TRUE;
}
