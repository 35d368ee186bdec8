#pragma once
// One toolbar button of the drafting application with a fly-out of four more
// buttons, drawn from the subject's shared pictures (folder "gjl_cad"). A click
// on the toolbar button opens or closes the fly-out; resting on it while open
// keeps it open; a click on a fly-out button closes it. Scripts replace the
// click callback of their answer button, which must then close the fly-out
// itself (clear m_bOpen, HideAll).
//
// The callbacks receive only their button: they find the widget through
// g_pfnGetTbCadCheck, which the script that creates it sets, and do nothing
// while it returns null.
//
// The widget registers with the current question's owned objects; its two
// windows and five buttons register themselves as owned windows.

#include "engine/bkdialog.h"
#include "engine/buttonst.h"

class CTbCadCheck;

using PFN_GETTBCADCHECK = CTbCadCheck* (*)();
extern PFN_GETTBCADCHECK g_pfnGetTbCadCheck;

class CTbCadCheck : public CObject {
public:
    static constexpr int kFlyButtons = 4;
    static constexpr int kFlyoutBelow = 17;  // fly-out top below the toolbar window's top
    static constexpr int kFlyButtonStep = 18;

    // Builds both windows on the frame window pParent, the toolbar window at (x, y).
    CTbCadCheck(CBkDialog* pParent, int x, int y);
    ~CTbCadCheck() override;

    BOOL m_bOpen = FALSE;
    int m_nX = 0, m_nY = 0;
    CBkDialog* m_pParent = nullptr;
    CBkDialog* m_pBar = nullptr;
    CBkDialog* m_pFlyout = nullptr;
    CButtonST* m_pBarBtn = nullptr;
    CButtonST* m_pFlyBtn[kFlyButtons] = {};

    // Hides the fly-out; the open flag stays as it is.
    void HideAll();

    // The callbacks it installs.
    static int OnBarBtnClick(CWnd* pBtn);  // toggle
    static int OnBarBtnHover(CWnd* pBtn);  // keep open
    static int OnFlyBtnClick(CWnd* pBtn);  // close
    static int OnFlyBtnHover(CWnd* pBtn);  // nothing deeper to close
};
