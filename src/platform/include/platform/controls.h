#pragma once
// The standard controls of the window layer: buttons, edits, combo boxes,
// scroll bars, sliders, static texts and tooltips, with the framework's
// notification rules, which the simulated dialogs of the questions rely on:
//
// - Notifications go to the parent with SendMessage: WM_COMMAND with
//   MAKEWPARAM(id, code) and the control's handle; WM_HSCROLL / WM_VSCROLL with
//   MAKEWPARAM(code, position) and the control's handle; WM_NOTIFY with an
//   NMHDR. The parent's window procedure offers WM_COMMAND and the scroll
//   messages to the control's OnChildNotify first (the framework's reflection);
//   WM_NOTIFY is offered to the control's OnChildNotify before it is sent, with
//   the same effect: a control that handles its own notification keeps it from
//   the parent.
// - Colour requests (WM_CTLCOLOR*): before it paints, a control asks its own
//   CtlColor (the reflected request) and, when that gives no brush, its parent
//   (SendMessage with the drawing context in wParam and the control's handle in
//   lParam; the result is a CBrush*). The brush fills the background (a hollow
//   brush leaves the parent's picture showing), the context's text colour
//   paints the text.
// - Buttons: a click is a press and a release inside the button; automatic
//   check boxes toggle and automatic radio buttons check themselves and clear
//   the other radio buttons of their group before BN_CLICKED is sent. A group
//   runs, in creation order, from a sibling with WS_GROUP (or the first
//   sibling) up to the next sibling with WS_GROUP. Program calls (SetCheck)
//   send nothing.
// - Edits: single line. EN_UPDATE then EN_CHANGE follow every change of the
//   text, whether typed or set by the program (SetWindowText notifies even when
//   the text stays the same). Without ES_AUTOHSCROLL a typed character that
//   would no longer fit in the visible width is refused.
// - Combo boxes: CBN_SELCHANGE only for a user's choice (a click in the list,
//   an arrow key), never for SetCurSel or other program calls. Typing in the
//   edit part sends CBN_EDITUPDATE and CBN_EDITCHANGE, completes nothing and
//   adds nothing to the list; Enter adds nothing either.
// - Scroll bars report arrow, page and thumb actions and do not move
//   themselves: the parent sets the position. Sliders move themselves and
//   report each move; every mouse release that ends a press on a slider is
//   followed by NM_RELEASEDCAPTURE.
//
// Texts are UTF-8; positions inside an edit's text count characters.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/window.h"

namespace plat::detail {
struct ControlAccess;
class ComboList;
class ComboEdit;
}  // namespace plat::detail

// ---------------------------------------------------------------------------
// System colours of the classic look
// ---------------------------------------------------------------------------

inline constexpr int COLOR_SCROLLBAR = 0;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_3DFACE = COLOR_BTNFACE;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
inline constexpr int COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;
inline constexpr int COLOR_INFOTEXT = 23;
inline constexpr int COLOR_INFOBK = 24;

// The colour of a system element; black for an unknown index.
COLORREF GetSysColor(int nIndex);

// ---------------------------------------------------------------------------
// Messages and structures shared by the controls
// ---------------------------------------------------------------------------

inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_CTLCOLOREDIT = 0x0133;
inline constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
inline constexpr UINT WM_CTLCOLORBTN = 0x0135;
inline constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138;

// nCtlColor of CtlColor.
inline constexpr UINT CTLCOLOR_EDIT = 1;
inline constexpr UINT CTLCOLOR_LISTBOX = 2;
inline constexpr UINT CTLCOLOR_BTN = 3;
inline constexpr UINT CTLCOLOR_SCROLLBAR = 5;
inline constexpr UINT CTLCOLOR_STATIC = 6;

// The header of a WM_NOTIFY notification (lParam points to it).
struct NMHDR {
    HWND hwndFrom = 0;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};
using LPNMHDR = NMHDR*;

inline constexpr UINT NM_RELEASEDCAPTURE = static_cast<UINT>(-16);

// Owner drawing.
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODA_SELECT = 0x0002;
inline constexpr UINT ODA_FOCUS = 0x0004;
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_GRAYED = 0x0002;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_CHECKED = 0x0008;
inline constexpr UINT ODS_FOCUS = 0x0010;
inline constexpr UINT ODS_DEFAULT = 0x0020;

// What an owner-drawn control is asked to paint. The context draws onto the
// control for the duration of the call only; rcItem is the client rectangle.
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = 0;
    CDC* pDC = nullptr;
    CRect rcItem;
    std::uintptr_t itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// ---------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------

inline constexpr DWORD BS_PUSHBUTTON = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
inline constexpr DWORD BS_CHECKBOX = 0x2;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3;
inline constexpr DWORD BS_RADIOBUTTON = 0x4;
inline constexpr DWORD BS_3STATE = 0x5;
inline constexpr DWORD BS_AUTO3STATE = 0x6;
inline constexpr DWORD BS_GROUPBOX = 0x7;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
inline constexpr DWORD BS_OWNERDRAW = 0xB;
inline constexpr DWORD BS_TYPEMASK = 0xF;
inline constexpr DWORD BS_LEFTTEXT = 0x20;
inline constexpr DWORD BS_MULTILINE = 0x2000;
inline constexpr DWORD BS_NOTIFY = 0x4000;
inline constexpr DWORD BS_FLAT = 0x8000;

inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;
inline constexpr UINT BST_PUSHED = 0x4;
inline constexpr UINT BST_FOCUS = 0x8;

inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT BN_DOUBLECLICKED = 5;
inline constexpr UINT BN_SETFOCUS = 6;
inline constexpr UINT BN_KILLFOCUS = 7;

inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr UINT BM_SETSTYLE = 0x00F4;
inline constexpr UINT BM_CLICK = 0x00F5;

// Push button, check box, radio button, group box or owner-drawn button, by
// the type in the low four bits of its style. The state calls go through the
// BM_* messages, so a derived class that handles those in OnMessage sees them.
class CButton : public CWnd {
public:
    CButton();
    ~CButton() override;

    virtual BOOL Create(const std::string& caption, DWORD dwStyle, const CRect& rect,
                        CWnd* pParentWnd, UINT nID);
    BOOL CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID) override;

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; always unchecked for
    // push buttons and group boxes.
    int GetCheck() const;
    // No notification. Push buttons and group boxes ignore it.
    void SetCheck(int nCheck);
    // The check state plus BST_PUSHED while pressed and BST_FOCUS while focused.
    UINT GetState() const;
    // Shows the button pressed (TRUE) or released, without a click.
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    // Clicks the button as the user would (state change, then BN_CLICKED).
    void Click();

    // Paints an owner-drawn button (BS_OWNERDRAW); the default paints nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // The reflected colour request (WM_CTLCOLORBTN); nullptr: not handled.
    virtual CBrush* CtlColor(CDC* pDC, UINT nCtlColor);

    void SetWindowText(const std::string& text) override;

protected:
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnEnable(BOOL bEnable) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Release(bool click);
    void CheckAfterClick();
    // The classic look of each kind, sharing the label and its look.
    struct Look;
    void PaintClassic(CDC& dc);
    static void PaintLabel(CDC& dc, const Look& look, CRect r, UINT format);
    void PaintPush(CDC& dc, const Look& look, bool isDefault);
    void PaintGroupBox(CDC& dc, const Look& look);
    void PaintBoxed(CDC& dc, const Look& look, bool radio);
    void PaintRadioBox(CDC& dc, const CRect& box, COLORREF well, COLORREF mark);
    void PaintCheckBox(CDC& dc, const CRect& box, COLORREF well, COLORREF mark);

    int m_nCheck = BST_UNCHECKED;
    bool m_bPushed = false;    // drawn pressed
    bool m_bTracking = false;  // the left button went down on it
    bool m_bSpaceDown = false;
};

// ---------------------------------------------------------------------------
// Edit
// ---------------------------------------------------------------------------

inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_PASSWORD = 0x0020;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_NOHIDESEL = 0x0100;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr DWORD ES_NUMBER = 0x2000;
inline constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;

inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr UINT EN_UPDATE = 0x0400;

inline constexpr UINT EM_GETSEL = 0x00B0;
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_REPLACESEL = 0x00C2;  // lParam: const char* (UTF-8)
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_SETPASSWORDCHAR = 0x00CC;
inline constexpr UINT EM_SETREADONLY = 0x00CF;

// A single-line edit over the toolkit's line editor, so that typing,
// selection and input methods behave as users expect. Keys reach OnKeyDown and
// typed characters OnChar first; the default handlers let the editor act on
// them, so a derived class that does not call the base drops the key or the
// character. A border is drawn for WS_BORDER (flat) or WS_EX_CLIENTEDGE (sunken).
class CEdit : public CWnd {
public:
    CEdit();
    ~CEdit() override;

    virtual BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);
    BOOL CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID) override;

    // Sets the whole text; EN_UPDATE and EN_CHANGE follow.
    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override;

    // Character positions; nEnd -1 selects to the end, nStart -1 removes the selection.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    // Start in the low word, end in the high word.
    DWORD GetSel() const;
    // Replaces the selection (or inserts at the caret) as typing would.
    void ReplaceSel(const std::string& text, BOOL bCanUndo = FALSE);
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    BOOL Undo();
    BOOL CanUndo() const;
    // The most characters the user may type; 0 removes the limit.
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax) { LimitText(static_cast<int>(nMax)); }
    UINT GetLimitText() const;
    // Shows each character as ch (a code point); 0 shows the text plainly.
    void SetPasswordChar(UINT ch);
    UINT GetPasswordChar() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);

    // The reflected colour request (WM_CTLCOLOREDIT, or WM_CTLCOLORSTATIC for a
    // read-only or disabled edit); nullptr: not handled.
    virtual CBrush* CtlColor(CDC* pDC, UINT nCtlColor);

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend struct plat::detail::ControlAccess;
    bool m_bDefaultKey = false;   // the base key handler ran
    bool m_bDefaultChar = false;  // the base character handler ran
    UINT m_nPasswordChar = 0;
};

// ---------------------------------------------------------------------------
// Combo box
// ---------------------------------------------------------------------------

inline constexpr DWORD CBS_DROPDOWN = 0x0002;
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x0040;

inline constexpr int CB_ERR = -1;

inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT CBN_DBLCLK = 2;
inline constexpr UINT CBN_SETFOCUS = 3;
inline constexpr UINT CBN_KILLFOCUS = 4;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_EDITUPDATE = 6;
inline constexpr UINT CBN_DROPDOWN = 7;
inline constexpr UINT CBN_CLOSEUP = 8;
inline constexpr UINT CBN_SELENDOK = 9;
inline constexpr UINT CBN_SELENDCANCEL = 10;

inline constexpr UINT CB_ADDSTRING = 0x0143;  // lParam: const char* (UTF-8)
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_INSERTSTRING = 0x014A;  // lParam: const char* (UTF-8)
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;

struct COMBOBOXINFO {
    CRect rcItem;    // the text field, client coordinates
    CRect rcButton;  // the drop-down button, client coordinates
    HWND hwndCombo = 0;
    HWND hwndItem = 0;  // the edit part (CBS_DROPDOWN), else the combo box itself
    HWND hwndList = 0;  // the drop-down list window
};

// A drop-down combo box (CBS_DROPDOWN: an edit part; CBS_DROPDOWNLIST: a
// selection field). The window is as tall as the closed box; the height of the
// creation rectangle beyond that is the most the dropped list may take (it
// shrinks to fewer items, and shows a scroll bar with WS_VSCROLL when more
// items than fit). A user's choice in the list sends, after the list has
// closed, CBN_SELCHANGE, CBN_SELENDOK and CBN_CLOSEUP; closing without a
// choice sends CBN_SELENDCANCEL and CBN_CLOSEUP. Typing into the edit part
// leaves no item selected. WM_SETFONT (SetFont) also sets the edit part's font.
class CComboBox : public CWnd {
public:
    CComboBox();
    ~CComboBox() override;

    virtual BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);
    BOOL CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID) override;

    // Items, in the order added. Each returns the new item's index (CB_ERR on failure).
    int AddString(const std::string& text);
    int InsertString(int nIndex, const std::string& text);  // -1 appends
    int DeleteString(UINT nIndex);                          // the count left, or CB_ERR
    void ResetContent();
    int GetCount() const;
    int GetLBText(int nIndex, std::string& text) const;  // the length, or CB_ERR
    std::string GetLBText(int nIndex) const;
    int GetLBTextLen(int nIndex) const;
    int SetItemData(int nIndex, std::uintptr_t data);
    std::uintptr_t GetItemData(int nIndex) const;
    // First item from nStartAfter + 1 (wrapping) that starts with / equals the
    // text, compared without regard to ASCII case; CB_ERR when none.
    int FindString(int nStartAfter, const std::string& text) const;
    int FindStringExact(int nStartAfter, const std::string& text) const;

    // Selection; no notification. -1 clears it (and the edit part's text).
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // Selects the first item that starts with the text; its index or CB_ERR.
    int SelectString(int nStartAfter, const std::string& text);

    // Drop-down list.
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    void GetDroppedControlRect(CRect* pRect) const;  // screen coordinates
    int GetItemHeight(int nIndex) const;             // -1: the selection field
    int GetTopIndex() const;                         // the first item the open list shows
    BOOL GetComboBoxInfo(COMBOBOXINFO* pInfo) const;

    // Edit part.
    BOOL LimitText(int nMaxChars);
    DWORD GetEditSel() const;
    BOOL SetEditSel(int nStartChar, int nEndChar);

    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override;

protected:
    int OnCreate() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OnEnable(BOOL bEnable) override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class plat::detail::ComboList;
    friend class plat::detail::ComboEdit;
    friend struct plat::detail::ControlAccess;
    static constexpr UINT kEditPartId = 1001;
    struct Item {
        std::string text;
        std::uintptr_t data = 0;
    };
    bool HasEdit() const;
    CRect ButtonRect() const;
    CRect FieldRect() const;
    int ClosedHeight() const;
    void Layout();
    void SetEditTextQuietly(const std::string& text);
    void Notify(UINT code);
    // Keys the combo box acts on itself, from its edit part or its field; true when used.
    bool HandleKey(UINT vk, bool alt);
    void OpenList();
    // choice >= 0 commits that item; -1 closes without a choice.
    void CloseList(int choice);
    void ChooseByKey(int index);

    std::vector<Item> m_items;
    int m_nCurSel = CB_ERR;
    int m_nListHeight = 0;  // the most the dropped list may take
    std::unique_ptr<plat::detail::ComboEdit> m_pEdit;
    std::unique_ptr<plat::detail::ComboList> m_pList;
    bool m_bSettingText = false;
};

// ---------------------------------------------------------------------------
// Scroll bar
// ---------------------------------------------------------------------------

inline constexpr DWORD SBS_HORZ = 0x0000;
inline constexpr DWORD SBS_VERT = 0x0001;
inline constexpr DWORD SBS_TOPALIGN = 0x0002;
inline constexpr DWORD SBS_LEFTALIGN = 0x0002;
inline constexpr DWORD SBS_BOTTOMALIGN = 0x0004;
inline constexpr DWORD SBS_RIGHTALIGN = 0x0004;

inline constexpr UINT SIF_RANGE = 0x0001;
inline constexpr UINT SIF_PAGE = 0x0002;
inline constexpr UINT SIF_POS = 0x0004;
inline constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
inline constexpr UINT SIF_TRACKPOS = 0x0010;
inline constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
using LPSCROLLINFO = SCROLLINFO*;

struct SCROLLBARINFO {
    CRect rcScrollBar;  // screen coordinates
    int dxyLineButton = 0;
    int xyThumbTop = 0;  // client coordinates along the bar
    int xyThumbBottom = 0;
};

inline constexpr UINT SBM_SETPOS = 0x00E0;
inline constexpr UINT SBM_GETPOS = 0x00E1;
inline constexpr UINT SBM_SETRANGE = 0x00E2;

// A scroll bar control (SBS_VERT or SBS_HORZ). Pressing an arrow, the page
// area or the thumb sends WM_VSCROLL / WM_HSCROLL to the parent: SB_LINEUP /
// SB_LINEDOWN, SB_PAGEUP / SB_PAGEDOWN (repeated while held), SB_THUMBTRACK
// while the thumb is dragged and SB_THUMBPOSITION when it is let go, with the
// thumb's position in the high word; every press ends with SB_ENDSCROLL. The
// bar never changes its own position. SBS_LEFTALIGN / SBS_RIGHTALIGN (and the
// TOP/BOTTOM twins) give a vertical (horizontal) bar the system width,
// against that side of the creation rectangle.
class CScrollBar : public CWnd {
public:
    CScrollBar();
    ~CScrollBar() override;

    virtual BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);
    BOOL CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID) override;

    int GetScrollPos() const;
    // Clamped to the range; returns the previous position.
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int* lpMinPos, int* lpMaxPos) const;
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) const;
    // The range maximum less (page - 1) with the page size taken as unsigned,
    // as the framework computed it: one past the maximum when no page is set.
    int GetScrollLimit() const;
    BOOL GetScrollBarInfo(SCROLLBARINFO* pInfo) const;

protected:
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum class Part { None, LineUp, LineDown, PageUp, PageDown, Thumb };
    bool IsVertical() const;
    int Length() const;
    int Breadth() const;
    int ArrowSize() const;
    void ThumbSpan(int pos, int* top, int* size) const;
    int PosFromThumbTop(int top) const;
    int MaxPos() const;
    Part HitTest(CPoint point) const;
    int Along(CPoint point) const;
    void Send(UINT code, int pos);
    void ActOnPress();
    void EndPress();

    int m_nMin = 0;
    int m_nMax = 100;
    UINT m_nPage = 0;
    int m_nPos = 0;
    int m_nTrackPos = 0;
    Part m_pressed = Part::None;
    bool m_bOverPressed = false;
    int m_nGrabOffset = 0;
    bool m_bKeyScrolling = false;
    bool m_bFastRepeat = false;
};

// ---------------------------------------------------------------------------
// Slider (trackbar)
// ---------------------------------------------------------------------------

inline constexpr DWORD TBS_AUTOTICKS = 0x0001;
inline constexpr DWORD TBS_VERT = 0x0002;
inline constexpr DWORD TBS_HORZ = 0x0000;
inline constexpr DWORD TBS_TOP = 0x0004;
inline constexpr DWORD TBS_BOTTOM = 0x0000;
inline constexpr DWORD TBS_LEFT = 0x0004;
inline constexpr DWORD TBS_RIGHT = 0x0000;
inline constexpr DWORD TBS_BOTH = 0x0008;
inline constexpr DWORD TBS_NOTICKS = 0x0010;
inline constexpr DWORD TBS_NOTIFYBEFOREMOVE = 0x0800;

inline constexpr UINT TB_LINEUP = 0;
inline constexpr UINT TB_LINEDOWN = 1;
inline constexpr UINT TB_PAGEUP = 2;
inline constexpr UINT TB_PAGEDOWN = 3;
inline constexpr UINT TB_THUMBPOSITION = 4;
inline constexpr UINT TB_THUMBTRACK = 5;
inline constexpr UINT TB_TOP = 6;
inline constexpr UINT TB_BOTTOM = 7;
inline constexpr UINT TB_ENDTRACK = 8;

// Sent (WM_NOTIFY, TBS_NOTIFYBEFOREMOVE only) before a user's action moves the
// thumb; a non-zero answer keeps it where it is.
inline constexpr UINT TRBN_THUMBPOSCHANGING = static_cast<UINT>(-1502);
struct NMTRBTHUMBPOSCHANGING {
    NMHDR hdr;
    DWORD dwPos = 0;
    int nReason = 0;  // the TB_* code of the action
};

// A slider (TBS_HORZ or TBS_VERT; the minimum at the left or top). It moves
// its own thumb and tells the parent with WM_HSCROLL / WM_VSCROLL: TB_LINEUP /
// TB_LINEDOWN (arrow keys), TB_PAGEUP / TB_PAGEDOWN (a press beside the thumb,
// repeated while held, and Page Up / Page Down), TB_TOP / TB_BOTTOM (Home /
// End), TB_THUMBTRACK while the thumb is dragged and TB_THUMBPOSITION when it
// is let go, each action ending with TB_ENDTRACK; then, after a mouse release,
// WM_NOTIFY NM_RELEASEDCAPTURE. Default range 0..100, line size 1, page size
// a fifth of the range.
class CSliderCtrl : public CWnd {
public:
    CSliderCtrl();
    ~CSliderCtrl() override;

    virtual BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);
    BOOL CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID) override;

    int GetPos() const;
    void SetPos(int nPos);  // clamped to the range; no notification
    void GetRange(int& nMin, int& nMax) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    int GetLineSize() const;
    int SetLineSize(int nSize);  // returns the previous size
    int GetPageSize() const;
    int SetPageSize(int nSize);
    void SetTicFreq(int nFreq);
    // Client coordinates.
    void GetChannelRect(CRect* pRect) const;
    void GetThumbRect(CRect* pRect) const;

protected:
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnTimer(UINT_PTR nIDEvent) override;

private:
    bool IsVertical() const;
    int Along(CPoint point) const;
    int ChannelStart() const;
    int ChannelLength() const;
    int CentreOf(int pos) const;
    int PosAt(int along) const;
    void Send(UINT code, int pos);
    // Moves the thumb for a user's action; false when the parent kept it.
    bool MoveBy(UINT code, int newPos);
    void PageTowardsPress();
    void SendReleasedCapture();

    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
    int m_nLine = 1;
    int m_nPage = 20;
    bool m_bPageSet = false;
    int m_nTicFreq = 1;
    enum class Press { None, Thumb, Page };
    Press m_press = Press::None;
    int m_nGrabOffset = 0;
    int m_nPressAlong = 0;
    bool m_bKeyMoved = false;
    bool m_bFastRepeat = false;
};

// ---------------------------------------------------------------------------
// Static text
// ---------------------------------------------------------------------------

inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_SIMPLE = 0x000B;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;
inline constexpr DWORD SS_TYPEMASK = 0x001F;
inline constexpr DWORD SS_NOPREFIX = 0x0080;
inline constexpr DWORD SS_NOTIFY = 0x0100;
inline constexpr DWORD SS_CENTERIMAGE = 0x0200;

inline constexpr UINT STN_CLICKED = 0;

// A text label. Without SS_NOTIFY mouse input passes through it to the window
// below; with SS_NOTIFY a left press sends STN_CLICKED. Its background is the
// brush of the colour request (the button face by default); a hollow brush
// leaves whatever lies under the label showing, redrawn with it.
class CStatic : public CWnd {
public:
    CStatic();
    ~CStatic() override;

    virtual BOOL Create(const std::string& text, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                        UINT nID = 0xFFFF);
    BOOL CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID) override;
    void SetWindowText(const std::string& text) override;

    // The reflected colour request (WM_CTLCOLORSTATIC); nullptr: not handled.
    virtual CBrush* CtlColor(CDC* pDC, UINT nCtlColor);

private:
    friend struct plat::detail::ControlAccess;
};

// ---------------------------------------------------------------------------
// Tooltip
// ---------------------------------------------------------------------------

inline constexpr DWORD TTS_ALWAYSTIP = 0x01;
inline constexpr DWORD TTS_NOPREFIX = 0x02;

// A tooltip window. Its owner relays the mouse messages of its tools
// (RelayEvent, usually from PreTranslateMessage); once the pointer has rested
// on a tool for the initial delay, the tip shows the tool's text below the
// pointer, until the pointer leaves the tool, a button is pressed or the
// auto-pop time passes. A tool with empty text shows nothing; an inactive
// tooltip shows nothing.
class CToolTipCtrl : public CWnd {
public:
    CToolTipCtrl();
    ~CToolTipCtrl() override;

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    // A tool: the window pWnd, or the rectangle of it (client coordinates).
    BOOL AddTool(CWnd* pWnd, const std::string& text, const CRect* lpRectTool = nullptr,
                 UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(const std::string& text, CWnd* pWnd, UINT_PTR nIDTool = 0);
    std::string GetToolText(CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    int GetToolCount() const;
    void Activate(BOOL bActivate);
    BOOL IsActive() const { return m_bActive; }
    int SetMaxTipWidth(int iWidth);  // returns the previous width; -1: no wrapping
    // The initial delay in milliseconds (the default is 500).
    void SetDelayTime(UINT nDelay);
    void RelayEvent(MSG* pMsg);
    // Hides the tip now.
    void Pop();

protected:
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnPaint() override;
    void OnDestroy() override;

private:
    struct Tool {
        HWND hwnd = 0;
        UINT_PTR id = 0;
        bool wholeWindow = true;
        CRect rect;
        std::string text;
    };
    Tool* FindTool(HWND hwnd, UINT_PTR id);
    const Tool* FindTool(HWND hwnd, UINT_PTR id) const;
    const Tool* ToolAt(HWND hwnd, CPoint screen) const;
    void StartWait();
    void Show();
    void StopTimers();
    void Check();

    std::vector<Tool> m_tools;
    bool m_bActive = true;
    int m_nMaxWidth = -1;
    UINT m_nInitial = 500;
    HWND m_currentHwnd = 0;
    UINT_PTR m_currentId = 0;
    bool m_bHaveCurrent = false;
    bool m_bSuppressed = false;  // a press hid the tip; nothing more until the pointer leaves
    std::uint64_t m_waitTimer = 0;
    std::uint64_t m_checkTimer = 0;
    std::int64_t m_shownAt = 0;
};

namespace plat {
// Registers the dialog-template control classes "BUTTON", "EDIT", "COMBOBOX",
// "SCROLLBAR", "msctls_trackbar32", "msctls_progress32" and "STATIC". Controls made from a template
// belong to their window and are deleted with it. Call once at start-up.
void RegisterStandardControls();
}  // namespace plat

// ---------------------------------------------------------------------------
// Progress bar
// ---------------------------------------------------------------------------

// A sunken bar filled from the left in proportion to its position within
// its range (default 0..100). It takes no input and sends nothing.
class CProgressCtrl : public CWnd {
public:
    CProgressCtrl();
    ~CProgressCtrl() override;

    virtual BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    // Clamped to the range; returns the previous position.
    int SetPos(int nPos);
    int GetPos() const { return m_nPos; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;

private:
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
};
