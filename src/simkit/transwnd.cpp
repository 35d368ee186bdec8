#include "simkit/transwnd.h"

#include <algorithm>

#include "overlay_support.h"
#include "platform/paintdc.h"

namespace {

using simkit::detail::PixelBuffer;

// Grey of the pixel mixed in at the weight (0..255). The grey keeps only its
// low 8 bits, so a light pixel's grey wraps round: white becomes 232.
std::uint32_t Shade(std::uint32_t rgb, int weight) {
    const int r = static_cast<int>((rgb >> 16) & 0xFF);
    const int g = static_cast<int>((rgb >> 8) & 0xFF);
    const int b = static_cast<int>(rgb & 0xFF);
    const int grey = ((5 * r + 200 * g + 200 * b) >> 8) & 0xFF;
    auto mix = [&](int c) {
        return static_cast<std::uint32_t>((grey * weight + (255 - weight) * c) >> 8);
    };
    return mix(r) << 16 | mix(g) << 8 | mix(b);
}

}  // namespace

CTransWnd::CTransWnd(CWnd* pParent) : m_pParent(pParent) {
    if (g_pCurQuestion) g_pCurQuestion->AddWindow(this);
}

CTransWnd::~CTransWnd() {
    DeleteBitmap(m_hGrab);
    DeleteBitmap(m_hShown);
}

BOOL CTransWnd::Create(CRect rc) {
    m_rcWnd = rc;
    if (!m_pParent || !m_pParent->m_hWnd) return FALSE;
    // What the screen shows there, taken just before the window covers it.
    CRect screen = rc;
    m_pParent->ClientToScreen(&screen);
    screen.left = std::max(screen.left, 0);
    screen.top = std::max(screen.top, 0);
    screen.right = std::min(GetSystemMetrics(SM_CXSCREEN), screen.right);
    screen.bottom = std::min(GetSystemMetrics(SM_CYSCREEN), screen.bottom);
    DeleteBitmap(m_hGrab);
    m_hGrab = simkit::detail::GrabScreen(m_pParent, screen);
    m_pGrabPixels = std::make_unique<PixelBuffer>(simkit::detail::ReadPixels(m_hGrab));
    DeleteBitmap(m_hShown);
    m_hShown = nullptr;

    SetWantsDoubleClicks(true);
    SetClassCursor(IDC_ARROW);
    SetNoBackground();
    return CreateEx(0, "Trans", WS_CHILD | WS_VISIBLE, rc, m_pParent, 0);
}

// Before the first move there is no shaded picture: the grab shows.
void CTransWnd::OnPaint() {
    CPaintDC dc(this);
    HBITMAP picture = m_hShown ? m_hShown : m_hGrab;
    if (!picture) return;
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    mem.SelectObject(picture);
    const CRect rc = GetClientRect();
    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(static_cast<HBITMAP>(nullptr));
    mem.DeleteDC();
}

void CTransWnd::OnMouseMove(UINT nFlags, CPoint point) {
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);

    // Always from the grab, so shading never accumulates.
    DeleteBitmap(m_hShown);
    m_hShown = nullptr;
    if (m_pGrabPixels && m_pGrabPixels->width > 0) {
        PixelBuffer shaded = *m_pGrabPixels;
        const int weight = kShadePercent * 255 / 100;
        // Strictly inside on all four sides: nothing while the cursor is left
        // of or above the start corner.
        for (int y = std::max(m_ptStart.y + 1, 0); y < std::min(cursor.y, shaded.height); ++y) {
            for (int x = std::max(m_ptStart.x + 1, 0); x < std::min(cursor.x, shaded.width); ++x) {
                shaded.At(x, y) = Shade(shaded.At(x, y), weight);
            }
        }
        m_hShown = simkit::detail::MakeBitmap(shaded);
    }
    Invalidate(TRUE);

    if (simkit::detail::UpdateCrossCursor(this, m_ptTarget, kCrossReach, m_bCross)) {
        m_bClassCursorCleared = true;
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CTransWnd::End() {
    ShowWindow(SW_HIDE);
    if (m_pfnEnd) m_pfnEnd(this);
}

void CTransWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    const HWND self = m_hWnd;
    End();
    if (IsWindow(self)) CWnd::OnLButtonDown(nFlags, point);
}

void CTransWnd::OnLButtonUp(UINT, CPoint) {
    End();
}

BOOL CTransWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    // Without a class cursor the shape last set stays while the mouse moves.
    if (m_bClassCursorCleared) return TRUE;
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}
