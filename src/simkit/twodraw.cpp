#include "simkit/twodraw.h"

#include "overlay_support.h"
#include "platform/paintdc.h"

CTwoDraw::CTwoDraw() = default;

CTwoDraw::~CTwoDraw() {
    FreeSnapshot();
}

void CTwoDraw::FreeSnapshot() {
    m_dcSnapshot.DeleteDC();
    DeleteBitmap(m_hSnapshot);
    m_hSnapshot = nullptr;
}

BOOL CTwoDraw::Create(CWnd* pParent) {
    if (!pParent || !pParent->m_hWnd) return FALSE;
    m_pParent = pParent;
    const CRect area(0, 0, kWidth, kHeight);
    // The snapshot is what the screen shows where the overlay goes, taken just
    // before the overlay covers it.
    CRect screen = area;
    pParent->ClientToScreen(&screen);
    m_hSnapshot = simkit::detail::GrabScreen(pParent, screen);
    m_dcSnapshot.CreateCompatibleDC(nullptr);
    m_dcSnapshot.SelectObject(m_hSnapshot);

    SetWantsDoubleClicks(true);
    SetClassCursor(IDC_ARROW);
    SetNoBackground();
    return CreateEx(0, "TwoDraw", WS_CHILD | WS_VISIBLE, area, pParent, 0);
}

// Before the first move the overlay shows its snapshot.
void CTwoDraw::OnPaint() {
    CPaintDC dc(this);
    if (m_dcSnapshot.HasTarget()) dc.BitBlt(0, 0, kWidth, kHeight, &m_dcSnapshot, 0, 0, SRCCOPY);
}

void CTwoDraw::OnMouseMove(UINT nFlags, CPoint point) {
    if (CDC* dc = GetDC()) {
        if (m_dcSnapshot.HasTarget())
            dc->BitBlt(0, 0, kWidth, kHeight, &m_dcSnapshot, 0, 0, SRCCOPY);
        if (m_pfnDraw) m_pfnDraw(dc);
        ReleaseDC(dc);
    }
    if (simkit::detail::UpdateCrossCursor(this, m_ptTarget, kCrossReach, m_bCross)) {
        m_bClassCursorCleared = true;
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CTwoDraw::OnLButtonUp(UINT, CPoint) {
    ShowWindow(SW_HIDE);
    FreeSnapshot();
    const HWND self = m_hWnd;
    if (m_pfnEnd) m_pfnEnd(this);
    // The end callback may have ended the question, and with its frame this
    // overlay.
    if (IsWindow(self)) DestroyWindow();
}

BOOL CTwoDraw::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    // Without a class cursor the shape last set stays while the mouse moves.
    if (m_bClassCursorCleared) return TRUE;
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// Its window is gone, by its own release or with its parent: the overlay goes too.
void CTwoDraw::PostNcDestroy() {
    delete this;
}
