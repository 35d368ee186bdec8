// The progress bar.

#include <algorithm>

#include "controls_internal.h"
#include "platform/paintdc.h"

using namespace plat::detail;

CProgressCtrl::CProgressCtrl() = default;
CProgressCtrl::~CProgressCtrl() = default;

BOOL CProgressCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, "", dwStyle, rect, pParentWnd, nID);
}

// The bounds may come in either order; the position is pulled between them. Before the window
// exists only the values are stored.
void CProgressCtrl::SetRange(int nLower, int nUpper) {
    m_nLower = nLower;
    m_nUpper = nUpper;
    m_nPos = std::clamp(m_nPos, std::min(nLower, nUpper), std::max(nLower, nUpper));
    if (m_hWnd) Invalidate();
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
    nLower = m_nLower;
    nUpper = m_nUpper;
}

// Returns the position before the call and repaints only if the clamped value differs.
int CProgressCtrl::SetPos(int nPos) {
    const int previous = m_nPos;
    m_nPos = std::clamp(nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    if (m_hWnd && m_nPos != previous) Invalidate();
    return previous;
}

BOOL CProgressCtrl::OnEraseBkgnd(CDC*) {
    // OnPaint fills the whole client area, so erasing first would only flicker.
    return TRUE;
}

void CProgressCtrl::OnPaint() {
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    DrawSunkenEdge(dc, client);
    const int span = m_nUpper - m_nLower;
    // An empty or reversed range shows just the empty field and avoids dividing by zero.
    if (span <= 0) return;
    CRect inside = client;
    inside.DeflateRect(2, 2);
    // Multiplied in 64 bits before dividing. Position 50 of 0 to 200 in a width of 96 fills 96 *
    // 50 / 200 = 24 pixels.
    const int filled =
        static_cast<int>(static_cast<long long>(inside.Width()) * (m_nPos - m_nLower) / span);
    if (filled <= 0) return;
    dc.FillSolidRect(CRect(inside.left, inside.top, inside.left + filled, inside.bottom),
                     GetSysColor(COLOR_HIGHLIGHT));
}
