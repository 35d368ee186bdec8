// Buttons painted by the layer: push buttons, check boxes, radio buttons,
// group boxes and owner-drawn buttons, with the framework's click rules.

#include "controls_internal.h"
#include "platform/paintdc.h"

using namespace plat::detail;

namespace {

// The type is a number in the low bits of the style, not a set of flags: it has to be masked out
// and compared as a whole, as testing single bits would confuse one type with another.
DWORD TypeOf(DWORD style) {
    return style & BS_TYPEMASK;
}

// Automatic and manual kinds store and paint their state alike; only CheckAfterClick tells them
// apart.
bool IsCheckType(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
           type == BS_AUTO3STATE;
}
bool IsRadioType(DWORD type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}
bool IsThreeState(DWORD type) {
    return type == BS_3STATE || type == BS_AUTO3STATE;
}
// Owner-drawn buttons are not among these: OnPaint hands them to DrawItem before the classic
// painting starts.
bool IsPushType(DWORD type) {
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// The side of the square box of a check box or radio button.
constexpr int kBoxSize = 13;

}  // namespace

CButton::CButton() {
    // OnPaint lays down the background itself, after asking for its brush.
    SetNoBackground();
}
CButton::~CButton() = default;

BOOL CButton::Create(const std::string& caption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                     UINT nID) {
    return CreateEx(0, caption, dwStyle, rect, pParentWnd, nID);
}

BOOL CButton::CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                       CWnd* pParentWnd, UINT nID) {
    // A group box is only a frame: the mouse goes to what lies under it.
    if (TypeOf(dwStyle) == BS_GROUPBOX) SetHitTransparent(true);
    return CWnd::CreateEx(dwExStyle, text, dwStyle, rect, pParentWnd, nID);
}

// The accessors go through messages, so a direct call and a message sent by other code take the
// same path in OnMessage. The const_cast is needed because SendMessage is not const.
int CButton::GetCheck() const {
    return static_cast<int>(const_cast<CButton*>(this)->SendMessage(BM_GETCHECK));
}
void CButton::SetCheck(int nCheck) {
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
}
UINT CButton::GetState() const {
    return static_cast<UINT>(const_cast<CButton*>(this)->SendMessage(BM_GETSTATE));
}
void CButton::SetState(BOOL bHighlight) {
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight));
}
// The low 16 bits hold the button's own styles; the general window styles lie above them.
UINT CButton::GetButtonStyle() const {
    return GetStyle() & 0xFFFF;
}
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
    SendMessage(BM_SETSTYLE, nStyle, bRedraw);
}
// Runs the whole click before returning, parent's handler included, so the button may no longer
// exist afterwards.
void CButton::Click() {
    SendMessage(BM_CLICK);
}

// Does nothing by default: an owner-drawn button whose class does not override this shows only its
// background.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}
// Null means no opinion, so BackgroundBrush goes on to ask the parent.
CBrush* CButton::CtlColor(CDC*, UINT) {
    return nullptr;
}

// The caption is part of the painted face, so a new text needs a repaint.
void CButton::SetWindowText(const std::string& text) {
    CWnd::SetWindowText(text);
    Invalidate();
}

// Check mark and pushed look are changed through the messages handled here, which repaint only on
// a real change. The type is read anew for each message, because BM_SETSTYLE can change it.
LRESULT CButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const DWORD type = TypeOf(GetStyle());
    switch (message) {
        case BM_GETCHECK:
            return IsCheckType(type) || IsRadioType(type) ? m_nCheck : BST_UNCHECKED;
        case BM_SETCHECK: {
            if (!IsCheckType(type) && !IsRadioType(type)) return 0;
            int check = static_cast<int>(wParam);
            // With two states, any value but 0 means checked, so BST_INDETERMINATE (2) is stored
            // as 1 here.
            if (!IsThreeState(type)) check = check != 0 ? BST_CHECKED : BST_UNCHECKED;
            // Limits what a three-state button stores: 7 becomes 2 and -1 becomes 0.
            check = std::clamp(check, 0, 2);
            if (check != m_nCheck) {
                m_nCheck = check;
                Invalidate();
            }
            return 0;
        }
        // Joins the check value in the low bits with the pushed and focus flags: checked (1) with
        // the focus (8) gives 9.
        case BM_GETSTATE: {
            UINT state = static_cast<UINT>(IsCheckType(type) || IsRadioType(type) ? m_nCheck : 0);
            if (m_bPushed) state |= BST_PUSHED;
            if (GetFocus() == this) state |= BST_FOCUS;
            return state;
        }
        case BM_SETSTATE:
            if (m_bPushed != (wParam != 0)) {
                m_bPushed = wParam != 0;
                Invalidate();
            }
            return 0;
        case BM_SETSTYLE:
            // Exchanges all the low 16 bits at once, so flags such as BS_NOTIFY are lost unless
            // the caller passes them again; the window styles above stay.
            ModifyStyle(0xFFFF, static_cast<DWORD>(wParam) & 0xFFFF);
            if (lParam) Invalidate();
            return 0;
        // Plays a press and a release at client point (0, 0). That point lies inside the button,
        // so the release counts as a click, and focus, check state and notification follow the
        // same path as with a real mouse.
        case BM_CLICK: {
            if (!IsWindowEnabled()) return 0;
            const HWND self = m_hWnd;
            SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
            // The press moves the focus, and handlers of that may destroy the button, so it is
            // looked up again.
            if (CWnd* w = FromHandle(self)) w->SendMessage(WM_LBUTTONUP, 0, 0);
            return 0;
        }
        default:
            return CWnd::OnMessage(message, wParam, lParam);
    }
}

// ---- input ----------------------------------------------------------------

void CButton::OnLButtonDown(UINT, CPoint) {
    if (TypeOf(GetStyle()) == BS_GROUPBOX) return;
    const HWND self = m_hWnd;
    SetFocus();
    // Moving the focus runs other windows' handlers; if one of them destroyed this button, no
    // member may be touched.
    if (!FromHandle(self)) return;
    // With the mouse captured, moves and the release reach the button even outside its area;
    // otherwise it could stay pushed.
    SetCapture();
    m_bTracking = true;
    SendMessage(BM_SETSTATE, TRUE);
}

// While the mouse is held, the button pops up when the pointer leaves it and goes down again when
// it returns. A message is sent only when the pointer crosses the edge.
void CButton::OnMouseMove(UINT, CPoint point) {
    if (!m_bTracking) return;
    const bool inside = GetClientRect().PtInRect(point);
    if (inside != m_bPushed) SendMessage(BM_SETSTATE, inside);
}

void CButton::OnLButtonUp(UINT, CPoint point) {
    if (!m_bTracking) return;
    // Cleared before Release, because a click handler may take the focus away, and OnKillFocus
    // would then see an unfinished press and cancel it. Letting go outside the button ends the
    // press without a click.
    m_bTracking = false;
    Release(GetClientRect().PtInRect(point));
}

void CButton::OnLButtonDblClk(UINT nFlags, CPoint point) {
    const DWORD style = GetStyle();
    const DWORD type = TypeOf(style);
    // These buttons report a double click; the others take it as a press.
    if (type == BS_OWNERDRAW || type == BS_RADIOBUTTON || (style & BS_NOTIFY)) {
        // No tracking starts here, so the button-up that follows is ignored and brings no second
        // BN_CLICKED.
        NotifyCommand(this, BN_DOUBLECLICKED);
        return;
    }
    // The second press is a full one: a fast double click on an automatic check box toggles it
    // twice.
    OnLButtonDown(nFlags, point);
}

void CButton::OnKeyDown(UINT nChar, UINT, UINT) {
    // A held key repeats, and m_bSpaceDown lets only the first press through. A mouse press under
    // way has precedence.
    if (nChar != VK_SPACE || m_bSpaceDown || m_bTracking) return;
    m_bSpaceDown = true;
    SendMessage(BM_SETSTATE, TRUE);
}

void CButton::OnKeyUp(UINT nChar, UINT, UINT) {
    if (nChar != VK_SPACE || !m_bSpaceDown) return;
    m_bSpaceDown = false;
    // The keyboard has no position to check, so letting go of the space bar is a click unless the
    // focus was lost in between.
    Release(true);
}

// The common end of mouse and keyboard presses: give up the capture, pop up, change the check
// state, then notify. The state has to change before BN_CLICKED, because the parent's handler
// reads it. Each step can run outside code, hence the repeated look-ups by handle.
void CButton::Release(bool click) {
    const HWND self = m_hWnd;
    if (GetCapture() == this) ReleaseCapture();
    SendMessage(BM_SETSTATE, FALSE);
    if (!click || !FromHandle(self)) return;
    CheckAfterClick();
    if (CWnd* w = FromHandle(self)) NotifyCommand(w, BN_CLICKED);
}

// Only the automatic types change by themselves; for the manual ones the parent sets the check in
// answer to BN_CLICKED.
void CButton::CheckAfterClick() {
    switch (TypeOf(GetStyle())) {
        case BS_AUTOCHECKBOX:
            SetCheck(GetCheck() == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
            break;
        case BS_AUTO3STATE:
            // Cycles unchecked, checked, indeterminate: 0, 1, 2 and back to 0.
            SetCheck((GetCheck() + 1) % 3);
            break;
        case BS_AUTORADIOBUTTON: {
            // The group: back to the nearest sibling with WS_GROUP (or the
            // first), forward up to the next sibling with WS_GROUP.
            CWnd* parent = GetParent();
            if (parent) {
                const std::vector<CWnd*> siblings = parent->GetChildren();
                const auto self = std::find(siblings.begin(), siblings.end(), this);
                if (self != siblings.end()) {
                    // With siblings A, B, C, D, where A and D have WS_GROUP, a click on C walks
                    // back to A and forward to D, which is left out: the group is A, B, C.
                    auto first = self;
                    while (first != siblings.begin() && !((*first)->GetStyle() & WS_GROUP)) --first;
                    // Starts behind this button, so its own WS_GROUP, which opens the group, does
                    // not also end it.
                    auto last = self + 1;
                    while (last != siblings.end() && !((*last)->GetStyle() & WS_GROUP)) ++last;
                    // Handles, not pointers, are kept: SetCheck sends messages, and their handlers
                    // may destroy a sibling before its turn comes. Live then skips it.
                    std::vector<HWND> others;
                    for (auto it = first; it != last; ++it) {
                        // Other controls may stand within the group; anything that is not a radio
                        // button keeps its state.
                        auto* b = dynamic_cast<CButton*>(*it);
                        if (b && b != this && IsRadioType(TypeOf(b->GetStyle())))
                            others.push_back(b->m_hWnd);
                    }
                    for (HWND h : others) {
                        if (auto* b = Live<CButton>(h)) b->SetCheck(BST_UNCHECKED);
                    }
                }
            }
            // Also done without a parent. A click on a radio button that is already checked leaves
            // it checked.
            SetCheck(BST_CHECKED);
            break;
        }
        default:
            break;
    }
}

void CButton::OnSetFocus(CWnd*) {
    // The focus shows in the picture, as a dotted rectangle and, on a push button, a black frame.
    Invalidate();
    if (GetStyle() & BS_NOTIFY) NotifyCommand(this, BN_SETFOCUS);
}

void CButton::OnKillFocus(CWnd*) {
    const HWND self = m_hWnd;
    // Losing the focus in the middle of a press cancels it: the button pops up and no BN_CLICKED
    // is sent. The flags are cleared first, so a release that arrives later finds nothing to
    // finish.
    if (m_bSpaceDown || m_bTracking) {
        m_bSpaceDown = false;
        m_bTracking = false;
        if (GetCapture() == this) ReleaseCapture();
        SendMessage(BM_SETSTATE, FALSE);
    }
    if (!FromHandle(self)) return;
    Invalidate();
    if (GetStyle() & BS_NOTIFY) NotifyCommand(this, BN_KILLFOCUS);
}

void CButton::OnEnable(BOOL) {
    // The label, and the box of a check box or radio button, are coloured differently when
    // disabled.
    Invalidate();
}

// ---- painting -----------------------------------------------------------------

BOOL CButton::OnEraseBkgnd(CDC*) {
    // Reports the erasing as done; since OnPaint fills the background, erasing before it would
    // only flicker.
    return TRUE;
}

void CButton::OnPaint() {
    CPaintDC dc(this);
    SelectControlFont(this, dc);
    const HWND self = m_hWnd;
    const DWORD type = TypeOf(GetStyle());
    const CRect client = GetClientRect();

    // The background: the reflected answer, then the parent's, then the face.
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    // These defaults go in before the question about the brush, so that whoever answers can
    // replace them; PaintClassic reads the text colour back from the dc.
    dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    CBrush* brush = BackgroundBrush(self, CtlColor(&dc, CTLCOLOR_BTN), WM_CTLCOLORBTN, dc);
    // The button was destroyed while the brush was being asked for, so nothing of it may be used
    // any more.
    if (!brush) return;
    FillBackground(this, dc, client, brush);

    if (type == BS_OWNERDRAW) {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
        dis.itemAction = ODA_DRAWENTIRE;
        if (m_bPushed) dis.itemState |= ODS_SELECTED;
        if (GetFocus() == this) dis.itemState |= ODS_FOCUS;
        if (!IsWindowEnabled()) dis.itemState |= ODS_DISABLED;
        dis.hwndItem = m_hWnd;
        dis.pDC = &dc;
        dis.rcItem = client;
        // The structure and the dc live only for this call; the override must not keep pointers to
        // them. Background and font are already in place.
        DrawItem(&dis);
        return;
    }
    PaintClassic(dc);
}

// What every kind of classic button paints with.
struct CButton::Look {
    DWORD style;
    bool enabled;
    bool focused;
    std::string text;
    CRect client;
    COLORREF textColor;  // the colour asked for, or grey when disabled
};

namespace {

// Multi-line labels wrap; single-line ones are centred vertically.
UINT LineFormat(DWORD style) {
    return (style & BS_MULTILINE) ? DT_WORDBREAK : (DT_SINGLELINE | DT_VCENTER);
}

}  // namespace

// Takes the state once into a Look, before any painter changes the dc's text colour, and passes it
// to the painter for the type. Types with no painter show just the background.
void CButton::PaintClassic(CDC& dc) {
    const DWORD style = GetStyle();
    const DWORD type = TypeOf(style);
    const bool enabled = IsWindowEnabled() != FALSE;
    const Look look{style,
                    enabled,
                    GetFocus() == this,
                    GetWindowText(),
                    GetClientRect(),
                    enabled ? dc.GetTextColor() : GetSysColor(COLOR_GRAYTEXT)};
    if (IsPushType(type)) {
        PaintPush(dc, look, type == BS_DEFPUSHBUTTON);
    } else if (type == BS_GROUPBOX) {
        PaintGroupBox(dc, look);
    } else if (IsCheckType(type) || IsRadioType(type)) {
        PaintBoxed(dc, look, IsRadioType(type));
    }
}

// The label's text: embossed when disabled (a light copy one pixel down and
// right, the grey on top), else in the colour asked for.
void CButton::PaintLabel(CDC& dc, const Look& look, CRect r, UINT format) {
    // Needed for the embossed text: an opaque background in the second pass would wipe out the
    // light copy below it.
    dc.SetBkMode(TRANSPARENT);
    if (!look.enabled) {
        CRect lower = r;
        lower.OffsetRect(1, 1);
        dc.SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.DrawText(look.text, lower, format);
        dc.SetTextColor(GetSysColor(COLOR_BTNSHADOW));
    } else {
        dc.SetTextColor(look.textColor);
    }
    dc.DrawText(look.text, r, format);
}

void CButton::PaintPush(CDC& dc, const Look& look, bool isDefault) {
    CRect r = look.client;
    // Covers the background OnPaint filled, so of the answer to the colour request a push button
    // shows only the text colour.
    dc.FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
    if (isDefault || look.focused) {
        dc.Draw3dRect(r, RGB(0, 0, 0), RGB(0, 0, 0));
        // The black frame takes one pixel all round and the edge moves inwards: a 75 by 23 button
        // keeps 73 by 21 for its edge and face.
        r.DeflateRect(1, 1);
    }
    if (m_bPushed) {
        DrawPressedEdge(dc, r);
    } else {
        DrawRaisedEdge(dc, r);
    }
    CRect label = r;
    label.DeflateRect(3, 3);
    // The label moves with the pressed face; the focus rectangle below is measured from r and
    // stays put.
    if (m_bPushed) label.OffsetRect(1, 1);
    if (!look.text.empty()) PaintLabel(dc, look, label, DT_CENTER | LineFormat(look.style));
    if (look.focused) {
        CRect f = r;
        f.DeflateRect(3, 3);
        dc.DrawFocusRect(f);
    }
}

void CButton::PaintGroupBox(CDC& dc, const Look& look) {
    const std::string& text = look.text;
    // An empty caption is measured as a space, so the frame starts at the same height with or
    // without a text.
    const CSize extent = dc.GetTextExtent(text.empty() ? std::string(" ") : text);
    CRect frame = look.client;
    // The top line runs through the middle of the caption: with a text 16 pixels high it starts at
    // 8.
    frame.top += extent.cy / 2;
    dc.Draw3dRect(frame, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    frame.DeflateRect(1, 1);
    // The second ring has the colours of the first swapped, and together they look like an
    // engraved groove.
    dc.Draw3dRect(frame, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    if (text.empty()) return;
    // Leaves two pixels on either side of the text: a caption 40 wide covers 8 to 52. Filling this
    // piece interrupts the groove behind the words.
    CRect label(8, 0, 8 + extent.cx + 4, extent.cy);
    dc.FillSolidRect(label, GetSysColor(COLOR_BTNFACE));
    label.DeflateRect(2, 0);
    PaintLabel(dc, look, label, DT_LEFT | DT_SINGLELINE);
}

// A check box or a radio button: the box at the left (or right with
// BS_LEFTTEXT), centred vertically, its mark, and the label beside it.
void CButton::PaintBoxed(CDC& dc, const Look& look, bool radio) {
    const CRect& client = look.client;
    const bool leftText = (look.style & BS_LEFTTEXT) != 0;
    // In a client area 20 high the box starts at (20 - 13) / 2 = 3 and ends at 16.
    const int boxTop = client.top + (client.Height() - kBoxSize) / 2;
    const int boxLeft = leftText ? client.right - kBoxSize : client.left;
    const CRect box(boxLeft, boxTop, boxLeft + kBoxSize, boxTop + kBoxSize);
    // The inside turns grey while the button is pressed, which is its only sign of being pushed,
    // and also when it is disabled.
    const COLORREF well =
        (m_bPushed || !look.enabled) ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW);
    // The indeterminate state has the same tick as the checked one; only the grey sets it apart.
    const COLORREF mark = (look.enabled && m_nCheck != BST_INDETERMINATE)
                              ? GetSysColor(COLOR_WINDOWTEXT)
                              : GetSysColor(COLOR_GRAYTEXT);
    if (radio) {
        PaintRadioBox(dc, box, well, mark);
    } else {
        PaintCheckBox(dc, box, well, mark);
    }
    if (look.text.empty()) return;
    CRect label = client;
    if (leftText) {
        label.right = box.left - 4;
    } else {
        label.left = box.right + 4;
    }
    const UINT format = LineFormat(look.style) | (leftText ? DT_RIGHT : DT_LEFT);
    PaintLabel(dc, look, label, format);
    if (look.focused) {
        CRect measure = label;
        // DT_CALCRECT draws nothing and shrinks the rectangle to the text, wrapped at the label's
        // width if the style is multi-line.
        dc.DrawText(look.text, measure, format | DT_CALCRECT);
        const int h = measure.Height();
        // Surrounds the text, not the whole label, with one pixel to spare: for a label from 0 to
        // 20 and a text 14 high it runs from 2 to 18.
        CRect f(label.left - 1, label.top + (label.Height() - h) / 2 - 1,
                label.left + measure.Width() + 1, label.top + (label.Height() - h) / 2 + h + 1);
        // Right-aligned text ends at the label's right edge: in a label 80 wide, a text 50 wide
        // moves the rectangle by 30.
        if (leftText) f.OffsetRect(label.Width() - measure.Width(), 0);
        dc.DrawFocusRect(f.Intersect(client));
    }
}

void CButton::PaintRadioBox(CDC& dc, const CRect& box, COLORREF well, COLORREF mark) {
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CBrush fill(well);
    CPen* oldPen = dc.SelectObject(&shadow);
    CBrush* oldBrush = dc.SelectObject(&fill);
    dc.Ellipse(box);
    if (m_nCheck == BST_CHECKED) {
        CPen dotPen(PS_SOLID, 1, mark);
        CBrush dot(mark);
        dc.SelectObject(&dotPen);
        dc.SelectObject(&dot);
        const CPoint c = box.CenterPoint();
        // Two before the centre and three past it make the dot 5 pixels wide. The centre of the
        // 13-pixel box is at 6, so the dot covers 4 to 8, with 4 pixels free on each side.
        dc.Ellipse(c.x - 2, c.y - 2, c.x + 3, c.y + 3);
    }
    if (oldPen) dc.SelectObject(oldPen);
    if (oldBrush) dc.SelectObject(oldBrush);
}

void CButton::PaintCheckBox(CDC& dc, const CRect& box, COLORREF well, COLORREF mark) {
    DrawSunkenEdge(dc, box);
    CRect inner = box;
    // The sunken edge is two pixels wide, which leaves 9 by 9 pixels for the tick.
    inner.DeflateRect(2, 2);
    dc.FillSolidRect(inner, well);
    // Both other states draw the tick; the colour in mark tells them apart.
    if (m_nCheck == BST_UNCHECKED) return;
    // The classic tick: three pixels thick, down to the left, up to the right.
    for (int i = 0; i < 3; ++i) {
        const int x = inner.left + 1;
        const int y = inner.top + 3 + i;
        // The short stroke fills columns 1 to 3 of the inner square, the long one columns 4 to 7.
        // Over the three passes the rows run from 1 to 7, so one pixel stays free all round.
        for (int k = 0; k < 3; ++k) dc.SetPixel(x + k, y + k, mark);
        for (int k = 0; k < 4; ++k) dc.SetPixel(x + 3 + k, y + 1 - k, mark);
    }
}
