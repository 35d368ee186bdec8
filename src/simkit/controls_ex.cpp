/*
 * Gives standard Windows controls plain function-pointer callbacks and, for edits and statics,
 * their own colours. Apart from CStaticTrans, each control registers with the current question in
 * its constructor and takes the shared question font once its window exists. Notifications come
 * back to the control through OnChildNotify, which fires the matching callback and returns TRUE to
 * end the handling, or passes the message to the base class. Colour setters store the value and
 * invalidate the parent's area; the colour takes effect when CtlColor is next asked for a brush.
 */
#include "simkit/controls_ex.h"

#include <algorithm>

namespace {

// Called from constructors, so the question receives a control that has no window yet. With no
// current question the control simply stays unregistered.
void RegisterWithQuestion(CWnd* control) {
    if (g_pCurQuestion) g_pCurQuestion->AddWindow(control);
}

// Callbacks are optional: a null one is skipped, and a callback's return value is ignored.
void Fire(PFN_WND fn, CWnd* control) {
    if (fn) fn(control);
}

// The parent's client area under a control, shrunk by 2 pixels on each side,
// invalidated without erasing so the control's new colours show.
void RedrawUnder(CWnd* control) {
    CWnd* parent = control->GetParent();
    if (!control->m_hWnd || !parent) return;
    CRect rc = control->GetWindowRect();
    // The window rectangle is in screen coordinates, while InvalidateRect expects the parent's
    // client coordinates. A control at 10,10 to 110,30 in the parent ends up invalidating 12,12 to
    // 108,28.
    parent->ScreenToClient(&rc);
    rc.DeflateRect(2, 2);
    parent->InvalidateRect(&rc, FALSE);
}

}  // namespace

// ---- CEditEx ----------------------------------------------------------------------

CEditEx::CEditEx() {
    RegisterWithQuestion(this);
}
CEditEx::~CEditEx() = default;

int CEditEx::OnCreate() {
    // The value -1 reports that creation failed, and the font is set only after the base class
    // succeeds. The other OnCreate methods here follow the same pattern.
    if (CEdit::OnCreate() == -1) return -1;
    SetFont(g_pQuestionFont, TRUE);
    return 0;
}

// May be called before the window exists: the colour is kept and the redraw does nothing without a
// window handle.
void CEditEx::SetTextColor(COLORREF color) {
    m_crText = color;
    RedrawParentArea();
}

void CEditEx::SetBkColor(COLORREF color) {
    m_crBk = color;
    RedrawParentArea();
}

void CEditEx::RedrawParentArea() {
    RedrawUnder(this);
}

// The edit keeps ownership of the returned font. The pointer is good until the next SetOwnFont
// call or the end of the edit, so callers must not delete or store it beyond that.
CFont* CEditEx::SetOwnFont(int nHeight) {
    auto font = std::make_unique<CFont>();
    font->CreateFont(nHeight, 0, 0, 0, FW_LIGHT, FALSE, FALSE, FALSE, ANSI_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "宋体");
    // The window refers to the font until it has the new one.
    std::unique_ptr<CFont> previous = std::move(m_pOwnFont);
    m_pOwnFont = std::move(font);
    SetFont(m_pOwnFont.get(), TRUE);
    return m_pOwnFont.get();
}

// The editable and the read-only look both use the edit's own colours.
CBrush* CEditEx::CtlColor(CDC* pDC, UINT) {
    // The old brush is released before a new one is created in the same member, as this runs again
    // for each repaint. The brush must be a member because painting uses it after the return; it
    // fills the area around the text, while SetBkColor covers the area behind the characters.
    m_brBk.DeleteObject();
    m_brBk.CreateSolidBrush(m_crBk);
    pDC->SetBkColor(m_crBk);
    pDC->SetTextColor(m_crText);
    return &m_brBk;
}

BOOL CEditEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        // The high word of wParam holds the notification code. Losing focus and EN_UPDATE are
        // swallowed without a callback; other codes go to the base class.
        switch (HIWORD(wParam)) {
            case EN_CHANGE:
                Fire(m_pfnChange, this);
                return TRUE;
            case EN_KILLFOCUS:
            case EN_UPDATE:
                return TRUE;
            default:
                break;
        }
    }
    return CEdit::OnChildNotify(message, wParam, lParam, pResult);
}

void CEditEx::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // Enter is taken over only when a callback is set; otherwise it reaches the edit like other
    // characters.
    if (nChar == VK_RETURN && m_pfnReturn) {
        m_pfnReturn(this);  // and the character is dropped: no beep, no insertion
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

// ---- CButtonEx --------------------------------------------------------------------

CButtonEx::CButtonEx() {
    RegisterWithQuestion(this);
}
CButtonEx::~CButtonEx() = default;

int CButtonEx::OnCreate() {
    if (CButton::OnCreate() == -1) return -1;
    SetFont(g_pQuestionFont, TRUE);
    return 0;
}

BOOL CButtonEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        Fire(m_pfnClick, this);
        // A click counts as handled even when no callback is set.
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}

// ---- CComboBox_Ex -------------------------------------------------------------------

CComboBox_Ex::CComboBox_Ex() {
    RegisterWithQuestion(this);
}
CComboBox_Ex::~CComboBox_Ex() = default;

int CComboBox_Ex::OnCreate() {
    if (CComboBox::OnCreate() == -1) return -1;
    SetFont(g_pQuestionFont, TRUE);
    COMBOBOXINFO info;
    // The edit part of a combo box is a separate window with its own font, so it is set
    // separately. A combo without one reports no item window or its own handle, which the tests
    // exclude.
    if (GetComboBoxInfo(&info) && info.hwndItem && info.hwndItem != m_hWnd) {
        if (CWnd* edit = FromHandle(info.hwndItem)) edit->SetFont(g_pQuestionFont, TRUE);
    }
    return 0;
}

BOOL CComboBox_Ex::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        switch (HIWORD(wParam)) {
            case CBN_EDITCHANGE:
                Fire(m_pfnEditChange, this);
                return TRUE;
            case CBN_SELCHANGE:
                Fire(m_pfnSelChange, this);
                return TRUE;
            case CBN_SELENDOK:
                Fire(m_pfnSelEndOk, this);
                return TRUE;
            default:
                break;
        }
    }
    return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
}

// ---- CScrollBarEx -------------------------------------------------------------------

CScrollBarEx::CScrollBarEx() {
    RegisterWithQuestion(this);
}
CScrollBarEx::~CScrollBarEx() = default;

int CScrollBarEx::OnCreate() {
    if (CScrollBar::OnCreate() == -1) return -1;
    SetFont(g_pQuestionFont, TRUE);
    return 0;
}

BOOL CScrollBarEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_HSCROLL && message != WM_VSCROLL) {
        return CScrollBar::OnChildNotify(message, wParam, lParam, pResult);
    }
    // The limit is one past the highest position the steps may reach: with no
    // page set that is the range maximum itself.
    const int limit = GetScrollLimit();
    const int highest = limit - 1;
    int pos = GetScrollPos();
    // The horizontal codes have the same values as the vertical ones, SB_LINELEFT equalling
    // SB_LINEUP, so one switch serves both directions.
    switch (LOWORD(wParam)) {
        case SB_LINEUP:
            pos = std::max(pos - 1, 0);
            break;
        case SB_LINEDOWN:
            // With a limit of 100, highest is 99: from 97 a step gives 98, and from 98 it gives
            // 99, where further steps stay.
            pos = pos + 1 < highest ? pos + 1 : highest;
            break;
        case SB_PAGEUP:
            pos = std::max(pos - kPageStep, 0);
            break;
        case SB_PAGEDOWN:
            pos = pos + kPageStep < highest ? pos + kPageStep : highest;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // The message carries the dragged position in 16 bits, so it cannot exceed 65535.
            pos = HIWORD(wParam);
            break;
        case SB_TOP:
            pos = 0;
            break;
        case SB_BOTTOM:
            pos = highest;
            break;
        default:
            break;  // end of scrolling: the position stays
    }
    // A scroll bar control does not move its thumb by itself, so the position is stored here,
    // before the callback, which can then read it with GetScrollPos. The callback also runs for
    // the end-of-scroll code, so one click on an arrow can call it more than once, the last time
    // with an unchanged position.
    SetScrollPos(pos, TRUE);
    Fire(message == WM_HSCROLL ? m_pfnHScroll : m_pfnVScroll, this);
    return TRUE;
}

// ---- CSliderCtrlEx ----------------------------------------------------------------

CSliderCtrlEx::CSliderCtrlEx() {
    RegisterWithQuestion(this);
}
CSliderCtrlEx::~CSliderCtrlEx() = default;

int CSliderCtrlEx::OnCreate() {
    if (CSliderCtrl::OnCreate() == -1) return -1;
    SetFont(g_pQuestionFont, TRUE);
    return 0;
}

BOOL CSliderCtrlEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_NOTIFY) {
        // Each WM_NOTIFY structure begins with an NMHDR, so reading the code through this type is
        // valid whichever notification arrived.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->code == NM_RELEASEDCAPTURE) {
            Fire(m_pfnReleasedCapture, this);
            if (pResult) *pResult = 0;
            return TRUE;
        }
        if (header && header->code == TRBN_THUMBPOSCHANGING) {
            // A nonzero result would refuse the move, so zero is stored explicitly.
            if (pResult) *pResult = 0;  // the thumb may move
            return TRUE;
        }
    }
    return CSliderCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

// The callback runs before the base class sees the message. Horizontal and vertical sliders share
// m_pfnScroll.
void CSliderCtrlEx::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    Fire(m_pfnScroll, this);
    CSliderCtrl::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CSliderCtrlEx::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    Fire(m_pfnScroll, this);
    CSliderCtrl::OnVScroll(nSBCode, nPos, pScrollBar);
}

// ---- CStaticTrans -------------------------------------------------------------------

CStaticTrans::CStaticTrans() = default;
CStaticTrans::~CStaticTrans() = default;

void CStaticTrans::SetTextColor(COLORREF color) {
    m_crText = color;
    RedrawParentArea();
}

void CStaticTrans::SetBkColor(COLORREF color) {
    m_crBk = color;
    RedrawParentArea();
}

void CStaticTrans::RedrawParentArea() {
    RedrawUnder(this);
}

// Deleting first also frees the solid brush when the control has just been switched to
// transparent. The hollow brush is a stock object, so it is handed out by pointer and not kept in
// m_brBk. It paints nothing, and TRANSPARENT mode stops the text from filling its own background,
// so the parent's picture shows through.
CBrush* CStaticTrans::CtlColor(CDC* pDC, UINT) {
    m_brBk.DeleteObject();
    CBrush* brush = &m_brBk;
    if (m_crBk == kTransparent) {
        brush = static_cast<CBrush*>(GetStockObject(HOLLOW_BRUSH));
        pDC->SetBkMode(TRANSPARENT);
    } else {
        m_brBk.CreateSolidBrush(m_crBk);
        pDC->SetBkColor(m_crBk);
    }
    pDC->SetTextColor(m_crText);
    return brush;
}
