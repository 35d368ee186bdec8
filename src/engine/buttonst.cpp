/*
 * Implements an owner-drawn push or check button with two pictures, a hover state, a tooltip and
 * callbacks. Create reduces the requested type to flags, and DrawItem later renders the button
 * from those flags, the hover flag and the pictures. Mouse, focus and enable messages change the
 * hover flag and invalidate the button, while a click comes back from the parent through
 * OnChildNotify. A focus change or callback may destroy the window, so handlers that continue
 * afterwards keep a copy of the handle and test it first.
 */
#include "engine/buttonst.h"

#include "engine/constants.h"

namespace {
constexpr UINT kOwnerDraw = static_cast<UINT>(BS_OWNERDRAW);
constexpr DWORD kHoverMs = 1;
constexpr DWORD kCheckStyleBit = 0x2;
constexpr int kTooltipWidth = 400;
// The classic face colour behind the pictures.
constexpr COLORREF kFace = RGB(240, 240, 240);
}  // namespace

CButtonST::CButtonST() {
    if (g_pCurQuestion) g_pCurQuestion->AddWindow(this);
}

CButtonST::~CButtonST() { ForgetPictures(); }

BOOL CButtonST::Create(const std::string& caption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                       UINT nID) {
    // Subclassing: the type decides the check style and the default flag, and
    // then the button is made owner-drawn.
    UINT type = dwStyle & 0x1F;
    // BS_CHECKBOX (2) and BS_AUTOCHECKBOX (3) carry this bit; BS_PUSHBUTTON (0) and
    // BS_DEFPUSHBUTTON (1) do not.
    m_bCheckBox = (dwStyle & kCheckStyleBit) != 0;
    m_bIsDefault = type == BS_DEFPUSHBUTTON;
    // The low five bits hold the type, which cannot be combined with BS_OWNERDRAW, so they are
    // cleared first. The remaining style bits pass through unchanged.
    DWORD style = (dwStyle & ~0x1Fu) | kOwnerDraw;
    return CButton::Create(caption, style, rect, pParentWnd, nID);
}

void CButtonST::ForgetPictures() {
    // The handles are dropped without deleting the bitmaps: the button does not own them, and
    // whoever supplied them must keep them alive while they are in use here.
    m_hIn = m_hOut = nullptr;
    m_sizeIn = {};
}

// Returns 1 when a given bitmap has no usable size and 0 otherwise; a null hIn clears the button
// and counts as success. A bad hOut discards hIn as well, so the button never keeps half of a
// rejected pair. Both colour arguments are ignored, as DrawItem uses one fixed transparent colour.
int CButtonST::SetBitmaps(HBITMAP hIn, COLORREF, HBITMAP hOut, COLORREF) {
    ForgetPictures();
    auto done = [this](int result) {
        if (m_hWnd) Invalidate();
        return result;
    };
    if (!hIn) return done(0);
    CSize in = GetBitmapSize(hIn);
    if (in.cx <= 0 || in.cy <= 0) {
        ForgetPictures();
        return 1;
    }
    m_hIn = hIn;
    m_sizeIn = in;
    if (!hOut) return done(0);
    CSize out = GetBitmapSize(hOut);
    if (out.cx <= 0 || out.cy <= 0) {
        ForgetPictures();
        return 1;
    }
    m_hOut = hOut;
    return done(0);
}

void CButtonST::SizeToContent() {
    if (!m_hWnd || !m_hIn) return;
    // The size change does not keep the z-order: the button comes to the top.
    SetWindowPos(&CWnd::wndTop, 0, 0, m_sizeIn.cx, m_sizeIn.cy, SWP_NOMOVE | SWP_NOACTIVATE);
}

// The tooltip needs the button's window as its parent, so it is made on first use after the window
// exists. It stays inactive until SetTooltipText switches it on.
void CButtonST::EnsureTooltip() {
    if (m_tooltip || !m_hWnd) return;
    m_tooltip = std::make_unique<CToolTipCtrl>();
    m_tooltip->Create(this);
    m_tooltip->SetMaxTipWidth(kTooltipWidth);
    m_tooltip->Activate(FALSE);
}

BOOL CButtonST::PreTranslateMessage(MSG* pMsg) {
    EnsureTooltip();
    if (m_tooltip) m_tooltip->RelayEvent(pMsg);
    return CButton::PreTranslateMessage(pMsg);
}

void CButtonST::SetTooltipText(const std::string& text, BOOL bActivate) {
    if (!m_hWnd) return;
    EnsureTooltip();
    // The button is added as a tool once, with id 1 and the client area it has at that moment.
    // Later calls replace the text under the same id.
    if (m_tooltip->GetToolCount() == 0) {
        CRect rc = GetClientRect();
        m_tooltip->AddTool(this, text, &rc, 1);
    }
    m_tooltip->UpdateTipText(text, this, 1);
    m_tooltip->Activate(bActivate);
}

int CButtonST::SetCheck(int nCheck, BOOL bRepaint) {
    if (!m_bCheckBox) return 0;
    CButton::SetCheck(nCheck ? BST_CHECKED : BST_UNCHECKED);
    if (bRepaint && m_hWnd) Invalidate();
    return 0;
}

void CButtonST::LeaveHover() {
    if (!m_bMouseOnButton) return;
    m_bMouseOnButton = false;
    Invalidate();
}

void CButtonST::OnMouseMove(UINT nFlags, CPoint point) {
    CButton::OnMouseMove(nFlags, point);
    // With the mouse captured, moves also arrive from outside the button, so the window under the
    // cursor decides, not the message itself.
    CPoint screen;
    GetCursorPos(&screen);
    CWnd* under = WindowFromPoint(screen);
    // Pressing outside and dragging onto the button does not hover it.
    if ((nFlags & MK_LBUTTON) && !m_bMouseOnButton) return;
    if (under == this) {
        if (!m_bMouseOnButton) {
            m_bMouseOnButton = true;
            Invalidate();
            // Tracking is a one-time request, renewed on each entry. Without it, neither the hover
            // nor the leave message would arrive.
            TrackMouseEvent(TME_LEAVE | TME_HOVER, kHoverMs);
        }
    } else {
        LeaveHover();
    }
}

void CButtonST::OnMouseHover(UINT, CPoint) {
    if (m_pfnHover) m_pfnHover(this);
}

void CButtonST::OnMouseLeave() {
    HWND self = m_hWnd;
    LeaveHover();
    if (m_pfnLeave && IsWindow(self)) m_pfnLeave(this);
}

void CButtonST::OnRButtonDown(UINT nFlags, CPoint point) {
    HWND self = m_hWnd;
    if (m_pfnRButtonDown) m_pfnRButtonDown(this);
    if (IsWindow(self)) CButton::OnRButtonDown(nFlags, point);
}

// A double click is another press: two clicks, two runs of the click callback.
void CButtonST::OnLButtonDblClk(UINT nFlags, CPoint point) { CButton::OnLButtonDown(nFlags, point); }

void CButtonST::OnKillFocus(CWnd* pNewWnd) {
    CButton::OnKillFocus(pNewWnd);
    LeaveHover();
}

void CButtonST::OnEnable(BOOL bEnable) {
    CButton::OnEnable(bEnable);
    if (!bEnable) LeaveHover();
}

BOOL CButtonST::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        HWND self = m_hWnd;
        SetFocus();
        if (m_bCheckBox) {
            // The state is toggled before the callback runs, so a callback that calls GetCheck
            // sees the new value.
            CButton::SetCheck(GetCheck() ? BST_UNCHECKED : BST_CHECKED);
            Invalidate();
        }
        if (m_pfnClick && IsWindow(self)) m_pfnClick(this);
        // The parent still gets the ordinary click notification.
        return FALSE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}

void CButtonST::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* dc = lpDIS->pDC;
    if (!dc) return;
    CRect rc = lpDIS->rcItem;
    const bool selected = (lpDIS->itemState & ODS_SELECTED) != 0;
    // A checked check button stays drawn as pressed after the mouse is released.
    const bool pressed = m_bCheckBox ? (selected || GetCheck() == BST_CHECKED) : selected;
    dc->SetBkMode(TRANSPARENT);
    dc->FillSolidRect(rc, kFace);
    // Flat buttons show a thin 3-D edge while hovered or pressed.
    if (pressed) {
        // Shadow at the top left and highlight at the bottom right look sunken; the swapped
        // colours below look raised.
        dc->Draw3dRect(rc, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    } else if (m_bMouseOnButton) {
        dc->Draw3dRect(rc, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    }
    HBITMAP picture = nullptr;
    if (pressed || (!m_bCheckBox && m_bMouseOnButton)) {
        picture = m_hIn;
    } else {
        picture = m_hOut ? m_hOut : m_hIn;
    }
    if (picture) {
        CSize size = GetBitmapSize(picture);
        // Centres the picture: 60 pixels in a 100-pixel button start 20 from the left. A picture
        // wider than the button gets a negative offset and overhangs equally on both sides.
        int x = rc.left + (rc.Width() - size.cx) / 2;
        int y = rc.top + (rc.Height() - size.cy) / 2;
        if (pressed && !m_bCheckBox) {
            ++x;
            ++y;
        }
        dc->SetBkColor(RGB(255, 255, 255));
        dc->DrawBitmapTransparent(picture, x, y, kButtonTransparent);
    }
    // Buttons bound to a dialog's controls keep their captions.
    if (const std::string caption = GetWindowText(); !caption.empty()) {
        CRect text = rc;
        if (pressed && !m_bCheckBox) text.OffsetRect(1, 1);
        CFont* oldFont = GetFont() ? dc->SelectObject(GetFont()) : nullptr;
        const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        if (!IsWindowEnabled()) {
            // Disabled text is drawn twice, a light copy one pixel down and right and then the
            // shadow colour on top, which looks engraved.
            CRect emboss = text;
            emboss.OffsetRect(1, 1);
            dc->SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
            dc->DrawText(caption, emboss, format);
            dc->SetTextColor(GetSysColor(COLOR_BTNSHADOW));
        } else {
            dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
        }
        dc->DrawText(caption, text, format);
        if (oldFont) dc->SelectObject(oldFont);
    }
    if (m_bHighlight) {
        CPen pen(PS_SOLID, 3, m_crHighlight);
        CPen* oldPen = dc->SelectObject(&pen);
        // The hollow brush keeps Rectangle from filling over the picture and caption.
        CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
        dc->Rectangle(rc);
        // The pen must leave the device context before it is destroyed at the end of this block.
        dc->SelectObject(oldPen);
        dc->SelectObject(oldBrush);
    }
}
