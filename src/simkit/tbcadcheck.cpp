/*
 * Implements a toggle button with a strip of four picture buttons below it. The constructor builds
 * both windows and hooks static callbacks to the buttons, which reach the widget through
 * Current(). Clicks change m_bOpen together with the strip's visibility, while hovering only
 * brings the visibility back in line with the flag. Code that hides the strip must therefore clear
 * the flag too, or the next hover shows it again.
 */
#include "simkit/tbcadcheck.h"

#include "data/globals.h"
#include "engine/constants.h"
#include "platform/text.h"

PFN_GETTBCADCHECK g_pfnGetTbCadCheck = nullptr;

namespace {

constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
constexpr UINT kBarButtonId = 1001;
constexpr UINT kFlyButtonIdBase = 1000;

CTbCadCheck* Current() {
    return g_pfnGetTbCadCheck ? g_pfnGetTbCadCheck() : nullptr;
}

HBITMAP Picture(const std::string& name) {
    return g_pCurKM ? g_pCurKM->GetImage("gjl_cad\\" + name) : nullptr;
}

CBkDialog* MakeWindow(CBkDialog* parent, const std::string& background, int show) {
    auto* wnd = new CBkDialog();
    wnd->Create(IDD_SKIN_CHILD, parent);
    wnd->ShowWindow(show);
    wnd->SetBkBitmap(Picture(background), FALSE, TRUE);
    wnd->SizeToBkBitmap();
    return wnd;
}

CButtonST* MakeButton(CBkDialog* parent, int x, int y, UINT id, const std::string& in,
                      const std::string& out) {
    auto* btn = new CButtonST();
    // Created with an empty rectangle: SizeToContent gives the button its size, so it has to
    // follow SetBitmaps.
    btn->Create("", kButtonStyle, CRect(x, y, x, y), parent, id);
    btn->SetBitmaps(Picture(in), 0, Picture(out), 0);
    btn->SizeToContent();
    return btn;
}

}  // namespace

CTbCadCheck::CTbCadCheck(CBkDialog* pParent, int x, int y) : m_nX(x), m_nY(y), m_pParent(pParent) {
    if (g_pCurQuestion) g_pCurQuestion->AddObject(this);

    m_pBar = MakeWindow(pParent, "btn_check_out.jpg", SW_SHOW);
    m_pBar->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pBarBtn = MakeButton(m_pBar, 0, 0, kBarButtonId, "btn_check_in.jpg", "btn_check_out.jpg");
    m_pBarBtn->m_pfnClick = OnBarBtnClick;
    m_pBarBtn->m_pfnHover = OnBarBtnHover;

    // Placed whenever the frame window places its attached windows.
    m_pFlyout = MakeWindow(pParent, "bk_check.jpg", SW_HIDE);
    pParent->AttachWindow(m_pFlyout, x, y + kFlyoutBelow);
    for (int k = 1; k <= kFlyButtons; ++k) {
        // The four buttons sit at y 2, 20, 38 and 56 with ids 1001 to 1004. The first shares its
        // id with the toolbar button, but the two have different parent windows.
        CButtonST* btn = MakeButton(m_pFlyout, 2, 2 + kFlyButtonStep * (k - 1),
                                    kFlyButtonIdBase + k, plat::Format("btn_check_%02d_in.jpg", k),
                                    plat::Format("btn_check_%02d_out.jpg", k));
        m_pFlyout->m_arrControls.push_back(btn);
        btn->m_pfnClick = OnFlyBtnClick;
        btn->m_pfnHover = OnFlyBtnHover;
        m_pFlyBtn[k - 1] = btn;
    }
}

CTbCadCheck::~CTbCadCheck() = default;

void CTbCadCheck::HideAll() {
    if (m_pFlyout) m_pFlyout->ShowWindow(SW_HIDE);
}

int CTbCadCheck::OnBarBtnClick(CWnd*) {
    CTbCadCheck* tb = Current();
    if (!tb) return 0;
    // The flag decides, not what is on screen: after a bare HideAll the next click merely clears
    // the flag, and it takes a second one to show the strip.
    if (tb->m_bOpen) {
        tb->m_bOpen = FALSE;
        tb->HideAll();
    } else {
        tb->m_bOpen = TRUE;
        tb->m_pFlyout->ShowWindow(SW_SHOW);
    }
    return 0;
}

int CTbCadCheck::OnBarBtnHover(CWnd*) {
    CTbCadCheck* tb = Current();
    if (!tb) return 0;
    tb->HideAll();
    if (tb->m_bOpen) tb->m_pFlyout->ShowWindow(SW_SHOW);
    return 0;
}

int CTbCadCheck::OnFlyBtnClick(CWnd*) {
    CTbCadCheck* tb = Current();
    if (!tb) return 0;
    tb->HideAll();
    tb->m_bOpen = FALSE;
    return 0;
}

int CTbCadCheck::OnFlyBtnHover(CWnd*) {
    return 0;
}
