/*
 * Shows a dialog over a bitmap background and keeps the windows attached to it in place. Drawing
 * happens in the erase handler, the bitmap first and then the figures while the blink flag is set,
 * so a change becomes visible through an invalidation that erases. The blink timer flips that one
 * flag for both the figures and the highlighted buttons. The constructors register the dialog with
 * the current question, if there is one, which later destroys and deletes it.
 */
#include "engine/bkdialog.h"

#include "engine/buttonst.h"
#include "engine/constants.h"
#include "platform/paintdc.h"

CBkDialog::CBkDialog() {
    if (g_pCurQuestion) g_pCurQuestion->AddWindow(this);
}

CBkDialog::CBkDialog(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {
    if (g_pCurQuestion) g_pCurQuestion->AddWindow(this);
}

// The lists' entries belong to the question; the background to its store.
CBkDialog::~CBkDialog() = default;

void CBkDialog::SetBkBitmap(HBITMAP hBitmap, BOOL bOwn, BOOL bRedraw) {
    // An owned bitmap is deleted when a different one replaces it. Setting the same handle again
    // keeps it and just updates the ownership flag.
    if (m_bOwnBitmap && m_hBkBitmap && m_hBkBitmap != hBitmap) DeleteBitmap(m_hBkBitmap);
    m_hBkBitmap = hBitmap;
    m_bOwnBitmap = bOwn;
    CSize size = GetBitmapSize(hBitmap);
    m_nBkWidth = size.cx;
    m_nBkHeight = size.cy;
    if (bRedraw && m_hWnd) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CBkDialog::SizeToBkBitmap() {
    if (!m_hBkBitmap || !m_hWnd) return;
    // Not keeping the z-order brings the window to the top of its siblings.
    SetWindowPos(&CWnd::wndTop, 0, 0, m_nBkWidth, m_nBkHeight, SWP_NOMOVE | SWP_NOACTIVATE);
}

void CBkDialog::AttachWindow(CWnd* pWnd, int x, int y) {
    m_arrPopups.push_back(new CPopupInfo(x, y, pWnd));
}

void CBkDialog::AttachWindowRelative(CWnd* pWnd, int dx, int dy) {
    m_arrRelPopups.push_back(new CPopupInfo(dx, dy, pWnd));
}

void CBkDialog::MoveChildren() {
    // Relative entries are offsets from the dialog's present corner, so this must run again after
    // the dialog moves. With the corner at (100, 50), an offset of (20, 30) puts the window at
    // (120, 80).
    CRect rc = GetWindowRect();
    auto place = [](CWnd* w, int x, int y) {
        if (w && w->m_hWnd) w->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    for (CPopupInfo* p : m_arrRelPopups) place(p->m_pWnd, rc.left + p->m_nX, rc.top + p->m_nY);
    for (CPopupInfo* p : m_arrPopups) place(p->m_pWnd, p->m_nX, p->m_nY);
}

BOOL CBkDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        // Neither key closes a skinned dialog; they go on up the chain.
        return FALSE;
    }
    if (pMsg->message == WM_SYSKEYDOWN) {
        if (g_pCurQuestion && g_pCurQuestion->m_pfnKey) {
            g_pCurQuestion->m_pfnKey(static_cast<int>(pMsg->wParam), 0, 0);
        }
        // The key counts as handled even without a callback, so the default Alt-key handling does
        // not run.
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CBkDialog::DrawFigures(CDC* pDC) {
    for (CFigure* f : m_arrFigures) f->Draw(pDC);
}

BOOL CBkDialog::OnEraseBkgnd(CDC* pDC) {
    BOOL result = TRUE;
    if (m_hBkBitmap) {
        pDC->DrawBitmap(m_hBkBitmap, 0, 0);
    } else {
        result = CDialog::OnEraseBkgnd(pDC);
    }
    if (m_bBlink) DrawFigures(pDC);
    return result;
}

// Everything is drawn while erasing; the paint itself only validates.
void CBkDialog::OnPaint() { CPaintDC dc(this); }

void CBkDialog::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == IDT_BLINK) {
        // The flag flips before anything is invalidated, because the repaint reads it to decide
        // whether the figures appear.
        m_bBlink = !m_bBlink;
        for (CFigure* f : m_arrFigures) {
            if (f->m_nKind == 0) InvalidateRect(&f->m_rect, TRUE);
        }
        for (CButtonST* b : m_arrHighlight) {
            b->m_bHighlight = m_bBlink;
            b->Invalidate(TRUE);
            b->UpdateWindow();
        }
    }
    CDialog::OnTimer(nIDEvent);
}

int CBkDialog::OnCreate() {
    if (CDialog::OnCreate() == -1) return -1;
    SetFont(g_pQuestionFont, TRUE);
    return 0;
}
