#pragma once
// The translucent selection window: over a grabbed copy of the screen it
// shades, in a translucent grey, the rectangle between a fixed start corner
// and the cursor, and reports the end of the drag to the question script. The
// script creates it on a press near the start corner; the first press or
// release over it hides it and runs the end callback. It stays, hidden, until
// the question ends (it registers with the current question).

#include <memory>

#include "engine/bkdialog.h"
#include "platform/gdi.h"

namespace simkit::detail {
struct PixelBuffer;
}

class CTransWnd : public CWnd {
public:
    // Weight of the grey mixed into the selection, in per cent.
    static constexpr int kShadePercent = 20;
    static constexpr int kCrossReach = 20;

    explicit CTransWnd(CWnd* pParent);
    ~CTransWnd() override;

    CWnd* m_pParent = nullptr;
    HBITMAP m_hGrab = nullptr;   // the screen under the window when it was created
    HBITMAP m_hShown = nullptr;  // the shaded picture painted; remade on every move
    CRect m_rcWnd;               // in the parent's client coordinates
    CPoint m_ptStart;            // fixed corner of the selection, in client coordinates
    CPoint m_ptTarget{0, 0};     // the cursor becomes a cross near it
    BOOL m_bCross = FALSE;
    PFN_WND m_pfnEnd = nullptr;

    // Creates the visible child window "Trans" over rc of the parent, after
    // grabbing what the screen shows there (clipped to the screen).
    BOOL Create(CRect rc);

protected:
    void OnPaint() override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;

private:
    void End();

    std::unique_ptr<simkit::detail::PixelBuffer> m_pGrabPixels;
    bool m_bClassCursorCleared = false;
};
