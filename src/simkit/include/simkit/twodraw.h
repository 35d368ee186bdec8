#pragma once
// The rubber-band overlay of two-point drag questions. A script creates it in
// the frame window's left-button-down callback when the press lies near the
// start of the band: it covers the frame with a snapshot of what the frame
// showed, and on every mouse move restores the snapshot and lets the script
// draw the band over it. When the button is released over it, it hides, runs
// the script's end callback once and deletes itself.
//
// The overlay belongs to nobody: it is not registered with the question. It
// does not capture the mouse: a release elsewhere is not seen, and the overlay
// stays until a release over it. Should its parent be destroyed before the
// drag ends (the learner leaves the question mid-drag), it deletes itself too.

#include "engine/bkdialog.h"
#include "platform/gdi.h"

// Paints the band on the overlay's drawing context.
using PFN_DRAW = void (*)(CDC* pDC);

class CTwoDraw : public CWnd {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    // The cursor becomes a cross within this many pixels of the target, on both axes.
    static constexpr int kCrossReach = 20;

    CTwoDraw();
    ~CTwoDraw() override;

    PFN_DRAW m_pfnDraw = nullptr;
    PFN_WND m_pfnEnd = nullptr;  // with the overlay, hidden but still alive
    CPoint m_ptAnchor;           // start of the band; read by the script's draw callback
    CPoint m_ptTarget{0, 0};
    BOOL m_bCross = FALSE;
    CDC m_dcSnapshot;  // holds the snapshot while the drag lasts
    CWnd* m_pParent = nullptr;

    // Creates the visible 800 x 600 child window "TwoDraw" at (0, 0) of the
    // parent and takes the snapshot of what lies there.
    virtual BOOL Create(CWnd* pParent);

protected:
    void OnPaint() override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
    void PostNcDestroy() override;

private:
    void FreeSnapshot();

    HBITMAP m_hSnapshot = nullptr;
    // Once the class cursor is cleared the cursor set here stays as it is.
    bool m_bClassCursorCleared = false;
};
