#pragma once
// The skinned dialog every window of a question is built from: a background
// picture, figures and highlighted buttons that blink with the hint, attached
// windows placed relative to it, and the mouse callback slots the frame window
// fires. It registers with the current question, which destroys it.

#include <vector>

#include "engine/frame_mgr.h"
#include "platform/window.h"

// A window callback: receives the window that fired; the result is ignored.
using PFN_WND = int (*)(CWnd* pWnd);

class CBkDialog : public CDialog {
public:
    CBkDialog();
    CBkDialog(UINT nIDTemplate, CWnd* pParent);
    ~CBkDialog() override;

    PFN_WND m_pfnRButtonDown = nullptr;
    PFN_WND m_pfnRButtonUp = nullptr;
    PFN_WND m_pfnLButtonDown = nullptr;
    PFN_WND m_pfnLButtonUp = nullptr;
    PFN_WND m_pfnLButtonDblClk = nullptr;
    PFN_WND m_pfnMouseMove = nullptr;
    PFN_WND m_pfnHScroll = nullptr;
    PFN_WND m_pfnVScroll = nullptr;

    HBITMAP m_hBkBitmap = nullptr;
    int m_nBkWidth = 0;
    int m_nBkHeight = 0;
    BOOL m_bOwnBitmap = FALSE;
    BOOL m_bBlink = FALSE;
    std::vector<CWnd*> m_arrControls;        // bookkeeping only
    std::vector<CPopupInfo*> m_arrPopups;    // placed at (x, y)
    std::vector<CPopupInfo*> m_arrRelPopups; // placed at the screen corner + (dx, dy)
    std::vector<CFigure*> m_arrFigures;      // not owning
    std::vector<CButtonST*> m_arrHighlight;  // not owning

    // Pictures owned by an image store are always set with bOwn FALSE.
    void SetBkBitmap(HBITMAP hBitmap, BOOL bOwn, BOOL bRedraw);
    void SizeToBkBitmap();
    void AttachWindow(CWnd* pWnd, int x, int y);
    void AttachWindowRelative(CWnd* pWnd, int dx, int dy);
    // Places the attached windows: relative ones at this window's top-left
    // screen corner plus their offset, fixed ones at their position; size and
    // z-order stay.
    void MoveChildren();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void DrawFigures(CDC* pDC);
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnTimer(UINT_PTR nIDEvent) override;

protected:
    int OnCreate() override;
    void OnPaint() override;
};
