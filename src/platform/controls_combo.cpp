// The drop-down combo box: a field (an edit part for CBS_DROPDOWN), a button,
// and a list in a window of its own that the layer routes input to like any
// other window, so injected and real input reach it the same way.

#include <QFontMetrics>

#include "controls_internal.h"
#include "platform/paintdc.h"

using namespace plat::detail;

namespace plat::detail {

namespace {
constexpr UINT kVkF4 = VK_F1 + 3;  // opens and closes the list
// Compares byte by byte after folding case. The casts matter because std::tolower is undefined for
// the negative values a plain char can hold.
bool EqualsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}
// An empty prefix matches every text, so a search for "" returns the first item it looks at.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}
int LineHeightOf(const CFont* font) {
    return QFontMetrics(ToQFont(font)).height();
}
}  // namespace

// The edit part: keys that belong to the combo box go to it first.
class ComboEdit : public CEdit {
public:
    // Keeps the window handle rather than the pointer. Each key looks the box up again, and the
    // plain edit handling takes over when the lookup gives nothing.
    explicit ComboEdit(CComboBox* combo) : m_combo(combo->m_hWnd) {}

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override {
        // True from HandleKey means the box used the key, so the edit part must not act on it as
        // well. False lets it through for typing and caret moves.
        if (auto* combo = Live<CComboBox>(m_combo); combo && combo->HandleKey(nChar, false)) return;
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override {
        if (auto* combo = Live<CComboBox>(m_combo); combo && combo->HandleKey(nChar, true)) return;
        CEdit::OnSysKeyDown(nChar, nRepCnt, nFlags);
    }

private:
    HWND m_combo;
};

// The dropped list. While it is open it holds the mouse capture, so a press
// anywhere else closes it without a choice.
class ComboList : public CWnd {
public:
    explicit ComboList(CComboBox* combo) : m_combo(combo->m_hWnd) {}

    // Makes the window hidden and one pixel in size; Place gives the list and its scroll bar their
    // real sizes at each opening.
    BOOL CreateList(CComboBox* combo) {
        SetNoBackground();
        if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "", WS_POPUP, CRect(0, 0, 1, 1), combo,
                      0)) {
            return FALSE;
        }
        if (m_impl->widget) {
            // The list must not take activation or focus. If it did, the box or its edit part
            // would lose the focus, and their handlers for that close the list.
            m_impl->widget->setAttribute(Qt::WA_ShowWithoutActivating);
            m_impl->widget->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        }
        m_scroll.CreateEx(0, "", WS_CHILD | SBS_VERT, CRect(0, 0, kScrollBarSize, 10), this, 1);
        return TRUE;
    }

    bool IsOpen() const { return m_bOpen; }
    int Hot() const { return m_nHot; }
    int Rows() const { return m_nRows; }
    int Top() const { return m_nTop; }

    // The order matters: Place works out m_nRows and m_bScroll, which EnsureVisible then uses to
    // bring the selected item into view. With item 7 selected and 5 rows, the top goes from 0 to 7
    // - 5 + 1 = 3, so the selection is the last row shown.
    void Open() {
        CComboBox* combo = Combo();
        if (!combo || m_bOpen) return;
        m_bOpen = true;
        Place();
        m_nHot = combo->m_nCurSel;
        m_nTop = 0;
        EnsureVisible(m_nHot);
        ShowWindow(SW_SHOWNA);
        SetCapture();
        Invalidate();
    }

    void Close() {
        if (!m_bOpen) return;
        // Cleared before the capture is released, so that an SB_ENDSCROLL arriving meanwhile finds
        // the list closed and OnVScroll does not take the capture back.
        m_bOpen = false;
        // During a scroll bar drag the bar holds the capture instead of the list, so both are
        // checked. A capture held by some other window is left alone.
        if (GetCapture() == this || GetCapture() == &m_scroll) ReleaseCapture();
        ShowWindow(SW_HIDE);
    }

    // Recomputes the list's size and place (the items may have changed).
    void Place() {
        CComboBox* combo = Combo();
        if (!combo) return;
        const CRect box = combo->GetWindowRect();
        m_nItemHeight = combo->GetItemHeight(0);
        const int count = static_cast<int>(combo->m_items.size());
        // The 2 is the one-pixel border above and below. A list height of 100 with 16-pixel items
        // gives 98 / 16 = 6 whole rows. Both max calls keep a tiny list or a zero item height from
        // giving no rows or a division by zero.
        const int most = std::max(1, (combo->m_nListHeight - 2) / std::max(1, m_nItemHeight));
        // An empty box still drops a list of one blank row.
        m_nRows = std::max(1, std::min(count, most));
        const int height = m_nRows * m_nItemHeight + 2;
        int y = box.bottom;
        // Goes above the box only when the list would pass the bottom of the screen and fits
        // above. With a screen height of 768, a box from 720 to 740 and a list of 98, 838 is too
        // low, so y becomes 622. If neither side has room it stays below.
        if (y + height > GetSystemMetrics(SM_CYSCREEN) && box.top - height >= 0)
            y = box.top - height;
        MoveWindow(box.left, y, box.Width(), height);
        // Without WS_VSCROLL a long list gets no bar, but the keys still scroll it through
        // EnsureVisible.
        m_bScroll = count > m_nRows && (combo->GetStyle() & WS_VSCROLL);
        if (m_bScroll) {
            m_scroll.MoveWindow(box.Width() - 1 - kScrollBarSize, 1, kScrollBarSize, height - 2);
            SCROLLINFO si;
            si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            si.nMin = 0;
            // The range counts items and the page counts rows, so the furthest position is nMax -
            // nPage + 1. For 10 items and 6 rows that is 9 - 6 + 1 = 4, the same limit as count -
            // m_nRows.
            si.nMax = count - 1;
            si.nPage = static_cast<UINT>(m_nRows);
            si.nPos = m_nTop;
            m_scroll.SetScrollInfo(&si);
            m_scroll.ShowWindow(SW_SHOWNA);
        } else {
            m_scroll.ShowWindow(SW_HIDE);
        }
        // Deleting items while the list is open can leave the old top too far down; this pulls it
        // back so that the rows stay filled where there are enough items.
        m_nTop = std::clamp(m_nTop, 0, std::max(0, count - m_nRows));
        Invalidate();
    }

    // Moves the highlight but not the box's selection, which changes when the list closes with a
    // choice.
    void MoveHot(int delta) {
        CComboBox* combo = Combo();
        if (!combo || combo->m_items.empty()) return;
        const int count = static_cast<int>(combo->m_items.size());
        // With nothing highlighted the start lies just outside the list. Of 10 items, one step
        // down goes from -1 to 0 and one step up from 10 to 9.
        const int from = m_nHot < 0 ? (delta > 0 ? -1 : count) : m_nHot;
        SetHot(std::clamp(from + delta, 0, count - 1));
        EnsureVisible(m_nHot);
    }

protected:
    // OnPaint fills the whole client area itself, so erasing first would only add flicker.
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

    void OnPaint() override {
        CPaintDC dc(this);
        CComboBox* combo = Combo();
        const CRect client = GetClientRect();
        dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
        dc.Draw3dRect(client, RGB(0, 0, 0), RGB(0, 0, 0));
        if (!combo) return;
        // The rows are drawn in the box's own font, the one Place measured for m_nItemHeight.
        SelectControlFont(combo, dc);
        dc.SetBkMode(TRANSPARENT);
        const int count = static_cast<int>(combo->m_items.size());
        // Both limits are needed: m_nRows is at least 1 even when there are no items.
        for (int row = 0; row < m_nRows && m_nTop + row < count; ++row) {
            const int index = m_nTop + row;
            CRect r = ItemRect(row);
            const bool hot = index == m_nHot;
            if (hot) dc.FillSolidRect(r, GetSysColor(COLOR_HIGHLIGHT));
            dc.SetTextColor(GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            r.left += 2;
            dc.DrawText(combo->m_items[static_cast<std::size_t>(index)].text, r,
                        DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
    }

    void OnMouseMove(UINT, CPoint point) override {
        if (!StillWanted()) return;
        const int item = ItemAt(point);
        // Off the items the last highlight stays, so Enter can still choose it after the mouse has
        // left.
        if (item >= 0) SetHot(item);
    }

    // With the capture held, presses on the scroll bar and outside the list arrive here too, so
    // the three cases are told apart by position.
    void OnLButtonDown(UINT nFlags, CPoint point) override {
        if (!StillWanted()) return;
        if (m_bScroll) {
            CRect bar = m_scroll.GetWindowRect();
            CPoint screen = point;
            // The bar's rectangle is in screen coordinates, so the point is converted to match,
            // and then into the bar's own coordinates before it is passed on.
            ClientToScreen(&screen);
            if (bar.PtInRect(screen)) {
                // The scroll bar takes the capture until its release.
                m_scroll.ScreenToClient(&screen);
                m_scroll.SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(screen.x, screen.y));
                return;
            }
        }
        const int item = ItemAt(point);
        if (item >= 0) {
            // A press only highlights; OnLButtonUp makes the choice, so the user can still drag to
            // another item or off the list.
            SetHot(item);
            return;
        }
        // A press on the border or on a blank row is inside the client area and does nothing.
        if (!GetClientRect().PtInRect(point)) {
            if (CComboBox* combo = Combo()) combo->CloseList(-1);
        }
    }

    void OnLButtonDblClk(UINT nFlags, CPoint point) override { OnLButtonDown(nFlags, point); }

    void OnLButtonUp(UINT, CPoint point) override {
        if (!StillWanted()) return;
        // The release of the press that opened the list lands on the box:
        // the list stays open. A release on an item chooses it.
        const int item = ItemAt(point);
        if (item >= 0) {
            // Nothing follows this call, because the notifications it sends may end with the box
            // destroyed, and the list it owns with it.
            if (CComboBox* combo = Combo()) combo->CloseList(item);
        }
    }

    // Works out the wanted top row, then clamps it once for all codes. With 10 items and 6 rows
    // the last top is 4, so a page down from 0 gives 6 and ends at 4.
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd*) override {
        CComboBox* combo = Combo();
        if (!combo) return;
        const int count = static_cast<int>(combo->m_items.size());
        const int last = std::max(0, count - m_nRows);
        int top = m_nTop;
        switch (nSBCode) {
            case SB_LINEUP:
                top -= 1;
                break;
            case SB_LINEDOWN:
                top += 1;
                break;
            case SB_PAGEUP:
                top -= m_nRows;
                break;
            case SB_PAGEDOWN:
                top += m_nRows;
                break;
            case SB_THUMBTRACK:
            case SB_THUMBPOSITION:
                // The bar's range is counted in items, so the thumb position is a top row as it
                // stands.
                top = static_cast<int>(nPos);
                break;
            case SB_TOP:
                top = 0;
                break;
            case SB_BOTTOM:
                top = last;
                break;
            case SB_ENDSCROLL:
                // The bar let the capture go; the open list takes it back.
                if (m_bOpen) SetCapture();
                break;
            default:
                break;
        }
        top = std::clamp(top, 0, last);
        if (top != m_nTop) {
            m_nTop = top;
            Invalidate();
        }
        // Written back even when the top did not change, so that the thumb agrees with the clamped
        // value.
        m_scroll.SetScrollPos(m_nTop);
    }

private:
    CComboBox* Combo() const { return Live<CComboBox>(m_combo); }

    // A list left open over a box that went away closes at the next event.
    bool StillWanted() {
        CComboBox* combo = Combo();
        if (combo && combo->IsWindowVisible() && combo->IsWindowEnabled()) return true;
        // While the box exists, closing goes through CloseList so that the parent gets its
        // notifications. Without it there is only the window to hide and the capture to release.
        // Callers must stop when this returns false.
        if (combo) {
            combo->CloseList(-1);
        } else {
            Close();
        }
        return false;
    }

    // The client area without the one-pixel border and the scroll bar. Painting and hit testing
    // both start from it, so what is drawn and what is clicked agree.
    CRect ItemArea() const {
        CRect r = GetClientRect();
        r.DeflateRect(1, 1);
        if (m_bScroll) r.right -= kScrollBarSize;
        return r;
    }
    CRect ItemRect(int row) const {
        const CRect area = ItemArea();
        const int top = area.top + row * m_nItemHeight;
        return {area.left, top, area.right, top + m_nItemHeight};
    }
    // Returns -1 off the items, including blank space below the last one. With the area starting
    // at 1, 16-pixel items and top row 3, a point at y = 40 gives 3 + 39 / 16 = 5.
    int ItemAt(CPoint point) const {
        CComboBox* combo = Combo();
        const CRect area = ItemArea();
        if (!combo || !area.PtInRect(point)) return -1;
        const int index = m_nTop + (point.y - area.top) / std::max(1, m_nItemHeight);
        return index < static_cast<int>(combo->m_items.size()) ? index : -1;
    }
    void SetHot(int index) {
        if (index == m_nHot) return;
        m_nHot = index;
        Invalidate();
    }
    // Scrolls no further than needed to show the item, and ignores a negative index. It relies on
    // m_nRows being current, so Place must have run.
    void EnsureVisible(int index) {
        if (index < 0) return;
        if (index < m_nTop) m_nTop = index;
        if (index >= m_nTop + m_nRows) m_nTop = index - m_nRows + 1;
        if (m_bScroll) m_scroll.SetScrollPos(m_nTop);
        Invalidate();
    }

    HWND m_combo;
    CScrollBar m_scroll;
    bool m_bOpen = false;
    bool m_bScroll = false;
    // Index of the item drawn in the first row.
    int m_nTop = 0;
    // The highlighted item, or -1 for none. It is separate from the box's m_nCurSel, so closing
    // without a choice leaves the selection as it was.
    int m_nHot = -1;
    int m_nRows = 1;
    int m_nItemHeight = 1;
};

}  // namespace plat::detail

// ---- the combo box ------------------------------------------------------------

CComboBox::CComboBox() {
    SetNoBackground();
}

CComboBox::~CComboBox() {
    // The parts are windows of their own; they go before the objects do.
    if (m_pList && m_pList->m_hWnd) m_pList->DestroyWindow();
}

BOOL CComboBox::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, "", dwStyle, rect, pParentWnd, nID);
}

BOOL CComboBox::CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                         CWnd* pParentWnd, UINT nID) {
    // The window is the closed box; the rest of the rectangle is the list's.
    const int closed = ClosedHeight();
    // A rectangle 120 high with a closed height of 20 leaves 100 for the list. One no taller than
    // the closed box leaves 0, and Place still shows one row.
    m_nListHeight = std::max(0, rect.Height() - closed);
    const CRect box(rect.left, rect.top, rect.right, rect.top + closed);
    if (!CWnd::CreateEx(dwExStyle, "", dwStyle, box, pParentWnd, nID)) return FALSE;
    // Set after creation because SetWindowText hands the text to the edit part, which OnCreate
    // makes.
    if (!text.empty()) SetWindowText(text);
    return TRUE;
}

bool CComboBox::HasEdit() const {
    // The low two bits of the style hold the kind of combo box. Any kind but CBS_DROPDOWN,
    // CBS_SIMPLE included, works here as a box without an edit part.
    return (GetStyle() & 0x3) == CBS_DROPDOWN;
}

int CComboBox::ClosedHeight() const {
    // The item height plus the two-pixel edges and a pixel of air above and below.
    return LineHeightOf(GetFont()) + 6;
}

CRect CComboBox::ButtonRect() const {
    const CRect c = GetClientRect();
    // Lies inside the two-pixel edge. The max keeps the button from running over the left edge of
    // a very narrow box.
    return {std::max(c.left + 2, c.right - 2 - kScrollBarSize), c.top + 2, c.right - 2,
            c.bottom - 2};
}

CRect CComboBox::FieldRect() const {
    const CRect c = GetClientRect();
    return {c.left + 2, c.top + 2, ButtonRect().left, c.bottom - 2};
}

void CComboBox::Layout() {
    if (m_pEdit && m_pEdit->m_hWnd) {
        CRect f = FieldRect();
        f.left += 1;
        m_pEdit->MoveWindow(f);
    }
    Invalidate();
}

// Changes the shown text without it counting as typing. While the flag is up, OnCommand ignores
// EN_UPDATE and EN_CHANGE; otherwise EN_CHANGE would clear the selection just made and send
// CBN_EDITCHANGE. Without an edit part, OnPaint shows the text, so a repaint is enough.
void CComboBox::SetEditTextQuietly(const std::string& text) {
    if (!m_pEdit || !m_pEdit->m_hWnd) {
        Invalidate();
        return;
    }
    m_bSettingText = true;
    m_pEdit->SetWindowText(text);
    m_bSettingText = false;
}

void CComboBox::Notify(UINT code) {
    NotifyCommand(this, code);
}

int CComboBox::AddString(const std::string& text) {
    return InsertString(-1, text);
}

// A negative index appends, and one past the count is refused. Returns the index the item got.
int CComboBox::InsertString(int nIndex, const std::string& text) {
    const int count = static_cast<int>(m_items.size());
    if (nIndex > count) return CB_ERR;
    const int at = nIndex < 0 ? count : nIndex;
    m_items.insert(m_items.begin() + at, Item{text, 0});
    // Keeps the selection on the same item: with item 2 selected, an insert at 1 makes it 3. No
    // selection, being negative, stays as it is.
    if (m_nCurSel >= at) ++m_nCurSel;
    if (m_pList && m_pList->IsOpen()) m_pList->Place();
    return at;
}

int CComboBox::DeleteString(UINT nIndex) {
    // The index is unsigned, so a negative value passed in turns into a huge one and is refused
    // here.
    if (nIndex >= m_items.size()) return CB_ERR;
    const int at = static_cast<int>(nIndex);
    m_items.erase(m_items.begin() + at);
    // Deleting the selected item leaves nothing selected; deleting one before it moves the index
    // down, so selection 3 becomes 2 after item 1 goes. Other code indexes m_items with m_nCurSel
    // and relies on this.
    if (m_nCurSel == at) {
        m_nCurSel = CB_ERR;
    } else if (m_nCurSel > at) {
        --m_nCurSel;
    }
    if (m_pList && m_pList->IsOpen()) m_pList->Place();
    Invalidate();
    return static_cast<int>(m_items.size());
}

void CComboBox::ResetContent() {
    m_items.clear();
    m_nCurSel = CB_ERR;
    SetEditTextQuietly("");
    if (m_pList && m_pList->IsOpen()) m_pList->Place();
    Invalidate();
}

int CComboBox::GetCount() const {
    return static_cast<int>(m_items.size());
}

// Returns the length in bytes. On a bad index it returns CB_ERR and leaves text untouched.
int CComboBox::GetLBText(int nIndex, std::string& text) const {
    if (nIndex < 0 || nIndex >= GetCount()) return CB_ERR;
    text = m_items[static_cast<std::size_t>(nIndex)].text;
    return static_cast<int>(text.size());
}

std::string CComboBox::GetLBText(int nIndex) const {
    std::string text;
    GetLBText(nIndex, text);
    return text;
}

int CComboBox::GetLBTextLen(int nIndex) const {
    std::string text;
    return GetLBText(nIndex, text);
}

int CComboBox::SetItemData(int nIndex, std::uintptr_t data) {
    if (nIndex < 0 || nIndex >= GetCount()) return CB_ERR;
    m_items[static_cast<std::size_t>(nIndex)].data = data;
    return 0;
}

std::uintptr_t CComboBox::GetItemData(int nIndex) const {
    // The error comes back as all bits set, so an item whose stored data is -1 looks the same as a
    // bad index.
    if (nIndex < 0 || nIndex >= GetCount()) return static_cast<std::uintptr_t>(CB_ERR);
    return m_items[static_cast<std::size_t>(nIndex)].data;
}

// Starts after the given item, wraps round and looks at that item last. With 5 items and a start
// of 3 the order is 4, 0, 1, 2, 3; a negative start begins at 0. With no items the loop does not
// run, so there is no division by zero.
int CComboBox::FindString(int nStartAfter, const std::string& text) const {
    const int count = GetCount();
    for (int k = 1; k <= count; ++k) {
        const int i = ((nStartAfter < 0 ? -1 : nStartAfter) + k) % count;
        if (StartsWithNoCase(m_items[static_cast<std::size_t>(i)].text, text)) return i;
    }
    return CB_ERR;
}

// Walks the items in the same order as FindString but needs the whole text to match, apart from
// case.
int CComboBox::FindStringExact(int nStartAfter, const std::string& text) const {
    const int count = GetCount();
    for (int k = 1; k <= count; ++k) {
        const int i = ((nStartAfter < 0 ? -1 : nStartAfter) + k) % count;
        if (EqualsNoCase(m_items[static_cast<std::size_t>(i)].text, text)) return i;
    }
    return CB_ERR;
}

int CComboBox::GetCurSel() const {
    return m_nCurSel;
}

// Selects from code, so no notification is sent, unlike ChooseByKey and CloseList. An index out of
// range, -1 included, clears the selection and returns CB_ERR.
int CComboBox::SetCurSel(int nSelect) {
    if (nSelect < 0 || nSelect >= GetCount()) {
        m_nCurSel = CB_ERR;
        SetEditTextQuietly("");
        Invalidate();
        return CB_ERR;
    }
    m_nCurSel = nSelect;
    SetEditTextQuietly(m_items[static_cast<std::size_t>(nSelect)].text);
    Invalidate();
    return nSelect;
}

int CComboBox::SelectString(int nStartAfter, const std::string& text) {
    const int i = FindString(nStartAfter, text);
    // When nothing matches, the old selection stays.
    if (i != CB_ERR) SetCurSel(i);
    return i;
}

void CComboBox::ShowDropDown(BOOL bShowIt) {
    if (bShowIt) {
        OpenList();
    } else {
        CloseList(-1);
    }
}

BOOL CComboBox::GetDroppedState() const {
    return m_pList && m_pList->IsOpen();
}

void CComboBox::GetDroppedControlRect(CRect* pRect) const {
    CRect r = GetWindowRect();
    // Reports the full height set aside at creation, not the place and size that Place gives the
    // open list.
    r.bottom += m_nListHeight;
    *pRect = r;
}

int CComboBox::GetTopIndex() const { return m_pList ? m_pList->Top() : 0; }

int CComboBox::GetItemHeight(int nIndex) const {
    const int line = LineHeightOf(GetFont());
    // A negative index asks for the field, which is two pixels taller than a list row: 16 against
    // 14 for a 14-pixel line.
    return nIndex < 0 ? line + 2 : line;
}

BOOL CComboBox::GetComboBoxInfo(COMBOBOXINFO* pInfo) const {
    if (!pInfo || !m_hWnd) return FALSE;
    pInfo->rcItem = FieldRect();
    pInfo->rcButton = ButtonRect();
    pInfo->hwndCombo = m_hWnd;
    // Without an edit part the box itself stands in as the item window.
    pInfo->hwndItem = m_pEdit && m_pEdit->m_hWnd ? m_pEdit->m_hWnd : m_hWnd;
    pInfo->hwndList = m_pList ? m_pList->m_hWnd : 0;
    return TRUE;
}

BOOL CComboBox::LimitText(int nMaxChars) {
    if (!m_pEdit) return FALSE;
    m_pEdit->LimitText(nMaxChars);
    return TRUE;
}

DWORD CComboBox::GetEditSel() const {
    return m_pEdit ? m_pEdit->GetSel() : 0;
}

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
    if (!m_pEdit) return FALSE;
    m_pEdit->SetSel(nStartChar, nEndChar);
    return TRUE;
}

void CComboBox::SetWindowText(const std::string& text) {
    CWnd::SetWindowText(text);
    if (HasEdit()) {
        SetEditTextQuietly(text);
    } else {
        // A list-only box shows an item: the one with that text, if any.
        const int i = FindStringExact(-1, text);
        if (i != CB_ERR) SetCurSel(i);
    }
}

std::string CComboBox::GetWindowText() const {
    if (m_pEdit && m_pEdit->m_hWnd) return m_pEdit->GetWindowText();
    // The selection may be empty, so it is checked before it is used as an index.
    return m_nCurSel >= 0 ? m_items[static_cast<std::size_t>(m_nCurSel)].text : std::string();
}

// ---- opening, closing and keys ------------------------------------------------

void CComboBox::OpenList() {
    if (!m_pList || m_pList->IsOpen() || !IsWindowVisible() || !IsWindowEnabled()) return;
    const HWND self = m_hWnd;
    // Sent before the list opens so that a handler can fill it, and Place then counts the new
    // items. The handler may also destroy the box, so the handle is kept in a local and looked up
    // before any member is touched again.
    Notify(CBN_DROPDOWN);
    if (!FromHandle(self) || !m_pList) return;
    m_pList->Open();
    Invalidate();
}

// Ends the dropped state, with a choice if the index is valid and as a cancel otherwise. A choice
// sends CBN_SELCHANGE, CBN_SELENDOK and CBN_CLOSEUP, in that order, even if the item was already
// selected; a cancel sends CBN_SELENDCANCEL and CBN_CLOSEUP.
void CComboBox::CloseList(int choice) {
    if (!m_pList || !m_pList->IsOpen()) return;
    // Closed before any notification goes out, so that a handler calling back into CloseList
    // returns at the check above.
    m_pList->Close();
    Invalidate();
    const HWND self = m_hWnd;
    if (choice >= 0 && choice < GetCount()) {
        m_nCurSel = choice;
        SetEditTextQuietly(m_items[static_cast<std::size_t>(choice)].text);
        if (m_pEdit) m_pEdit->SetSel(0, -1);
        Notify(CBN_SELCHANGE);
        // Each handler may destroy the box, so it is looked up by handle again before each further
        // notification.
        if (CWnd* me = FromHandle(self)) NotifyCommand(me, CBN_SELENDOK);
    } else {
        Notify(CBN_SELENDCANCEL);
    }
    if (CWnd* me = FromHandle(self)) NotifyCommand(me, CBN_CLOSEUP);
}

// Selects straight from the keyboard with the list closed. An unchanged index sends nothing, so
// pressing Down on the last item is silent.
void CComboBox::ChooseByKey(int index) {
    if (index < 0 || index >= GetCount() || index == m_nCurSel) return;
    m_nCurSel = index;
    SetEditTextQuietly(m_items[static_cast<std::size_t>(index)].text);
    if (m_pEdit) m_pEdit->SetSel(0, -1);
    Invalidate();
    Notify(CBN_SELCHANGE);
}

// Returns true when the box has used the key. The edit part relies on this to decide whether to
// handle the key itself.
bool CComboBox::HandleKey(UINT vk, bool alt) {
    const bool dropped = GetDroppedState() != FALSE;
    const bool toggle = vk == kVkF4 || (alt && (vk == VK_UP || vk == VK_DOWN));
    if (dropped) {
        const int rows = std::max(1, m_pList->Rows());
        if (toggle || vk == VK_RETURN) {
            // With nothing highlighted Hot is -1, which CloseList takes as a cancel.
            CloseList(m_pList->Hot());
        } else if (vk == VK_ESCAPE) {
            CloseList(-1);
        } else if (vk == VK_UP || vk == VK_DOWN) {
            m_pList->MoveHot(vk == VK_UP ? -1 : 1);
        } else if (vk == VK_PRIOR || vk == VK_NEXT) {
            m_pList->MoveHot(vk == VK_PRIOR ? -rows : rows);
        } else {
            // Other keys go on to the edit part, so the user can type while the list is open.
            return false;
        }
        return true;
    }
    if (toggle) {
        OpenList();
        return true;
    }
    const int count = GetCount();
    // Up and Down are used up even with no items, so they do not reach the edit part.
    if (count == 0) return vk == VK_UP || vk == VK_DOWN;
    switch (vk) {
        case VK_UP:
            // With nothing selected, Up and Down both pick the first item.
            ChooseByKey(m_nCurSel < 0 ? 0 : std::max(0, m_nCurSel - 1));
            return true;
        case VK_DOWN:
            ChooseByKey(m_nCurSel < 0 ? 0 : std::min(count - 1, m_nCurSel + 1));
            return true;
        default:
            break;
    }
    if (HasEdit()) return false;  // the edit part moves its caret with the others
    switch (vk) {
        case VK_HOME:
            ChooseByKey(0);
            return true;
        case VK_END:
            ChooseByKey(count - 1);
            return true;
        case VK_PRIOR:
            // With the list closed a page key moves by one item. With no selection, -1, both
            // directions come out at 0.
            ChooseByKey(std::max(0, m_nCurSel - 1));
            return true;
        case VK_NEXT:
            ChooseByKey(std::min(count - 1, m_nCurSel + 1));
            return true;
        default:
            return false;
    }
}

// ---- messages -------------------------------------------------------------------

int CComboBox::OnCreate() {
    // A result of -1 makes the creation fail. The handle is kept because creating the edit part
    // may run handlers that destroy the box.
    const HWND self = m_hWnd;
    if (HasEdit()) {
        m_pEdit = std::make_unique<ComboEdit>(this);
        const DWORD editStyle =
            WS_CHILD | WS_VISIBLE | ((GetStyle() & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0);
        CRect f = FieldRect();
        f.left += 1;
        if (!m_pEdit->CreateEx(0, "", editStyle, f, this, kEditPartId)) return -1;
        if (!FromHandle(self)) return -1;
    }
    // Made now though still hidden, since OpenList does nothing without it.
    m_pList = std::make_unique<ComboList>(this);
    if (!m_pList->CreateList(this)) return -1;
    return 0;
}

// Turns the edit part's notifications into those of the box, so that the parent hears from one
// control. Commands from other windows go to the base class.
BOOL CComboBox::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (!m_pEdit || static_cast<HWND>(lParam) != m_pEdit->m_hWnd)
        return CWnd::OnCommand(wParam, lParam);
    switch (HIWORD(wParam)) {
        case EN_UPDATE:
            if (!m_bSettingText) Notify(CBN_EDITUPDATE);
            break;
        case EN_CHANGE:
            if (!m_bSettingText) {
                // What the user typed is no item until one is chosen.
                m_nCurSel = CB_ERR;
                Notify(CBN_EDITCHANGE);
            }
            break;
        case EN_SETFOCUS:
            Notify(CBN_SETFOCUS);
            break;
        case EN_KILLFOCUS: {
            const HWND self = m_hWnd;
            // The list closes first, so CBN_CLOSEUP reaches the parent before CBN_KILLFOCUS.
            CloseList(-1);
            if (CWnd* me = FromHandle(self)) NotifyCommand(me, CBN_KILLFOCUS);
            break;
        }
        default:
            break;
    }
    return TRUE;
}

LRESULT CComboBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFONT: {
            // The box, its edit part and its list take the font; the box's
            // height follows it.
            if (m_pEdit && m_pEdit->m_hWnd)
                m_pEdit->SetFont(reinterpret_cast<CFont*>(wParam), FALSE);
            SetWindowPos(nullptr, 0, 0, GetWindowRect().Width(), ClosedHeight(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            // Called directly because a new font of the same height leaves the size unchanged, and
            // then no size message need follow to place the edit part.
            Layout();
            return 0;
        }
        case CB_ADDSTRING:
            return lParam ? AddString(reinterpret_cast<const char*>(lParam)) : CB_ERR;
        case CB_INSERTSTRING:
            // The cast through a signed type of pointer width keeps -1 negative, and InsertString
            // then appends.
            return lParam ? InsertString(static_cast<int>(static_cast<std::intptr_t>(wParam)),
                                         reinterpret_cast<const char*>(lParam))
                          : CB_ERR;
        case CB_DELETESTRING:
            return DeleteString(static_cast<UINT>(wParam));
        case CB_GETCOUNT:
            return GetCount();
        case CB_GETCURSEL:
            return GetCurSel();
        case CB_SETCURSEL:
            return SetCurSel(static_cast<int>(static_cast<std::intptr_t>(wParam)));
        case CB_RESETCONTENT:
            ResetContent();
            return 0;
        case CB_SHOWDROPDOWN:
            ShowDropDown(static_cast<BOOL>(wParam));
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return GetDroppedState();
        default:
            return CWnd::OnMessage(message, wParam, lParam);
    }
}

void CComboBox::OnSize(UINT, int, int) {
    Layout();
}

void CComboBox::OnShowWindow(BOOL bShow, UINT) {
    // An open list is a window of its own, so it would stay on screen with the capture after the
    // box is hidden.
    if (!bShow) CloseList(-1);
}

void CComboBox::OnEnable(BOOL bEnable) {
    if (!bEnable) CloseList(-1);
    if (m_pEdit && m_pEdit->m_hWnd) m_pEdit->EnableWindow(bEnable);
    Invalidate();
}

void CComboBox::OnDestroy() {
    if (m_pList && m_pList->m_hWnd) {
        // Close rather than CloseList: the capture is released, but the parent gets no
        // notifications from a box that is being destroyed.
        m_pList->Close();
        m_pList->DestroyWindow();
    }
}

void CComboBox::OnSetFocus(CWnd*) {
    if (m_pEdit && m_pEdit->m_hWnd) {
        // The edit part answers with EN_SETFOCUS, which OnCommand turns into CBN_SETFOCUS, so it
        // is not sent here as well.
        m_pEdit->SetFocus();
        return;
    }
    Invalidate();
    Notify(CBN_SETFOCUS);
}

void CComboBox::OnKillFocus(CWnd*) {
    if (m_pEdit && m_pEdit->m_hWnd) return;  // the edit part reports its own focus
    const HWND self = m_hWnd;
    CloseList(-1);
    // Closing the list notifies the parent, whose handler may have destroyed the box.
    if (!FromHandle(self)) return;
    Invalidate();
    Notify(CBN_KILLFOCUS);
}

void CComboBox::OnLButtonDown(UINT, CPoint point) {
    const HWND self = m_hWnd;
    if (GetDroppedState()) {
        CloseList(-1);
        return;
    }
    CWnd* focusTarget = m_pEdit && m_pEdit->m_hWnd ? static_cast<CWnd*>(m_pEdit.get()) : this;
    if (GetFocus() != focusTarget) focusTarget->SetFocus();
    // Moving the focus runs focus handlers, so the box may be gone by now.
    if (!FromHandle(self)) return;
    // Without an edit part a press anywhere on the box opens the list; with one, only a press on
    // the button does.
    if (!HasEdit() || ButtonRect().PtInRect(point)) OpenList();
}

void CComboBox::OnLButtonDblClk(UINT nFlags, CPoint point) {
    OnLButtonDown(nFlags, point);
}

void CComboBox::OnKeyDown(UINT nChar, UINT, UINT) {
    HandleKey(nChar, false);
}
void CComboBox::OnSysKeyDown(UINT nChar, UINT, UINT) {
    HandleKey(nChar, true);
}

// ---- painting ---------------------------------------------------------------------

BOOL CComboBox::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CComboBox::OnPaint() {
    CPaintDC dc(this);
    SelectControlFont(this, dc);
    const bool enabled = IsWindowEnabled() != FALSE;
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    DrawSunkenEdge(dc, client);

    const CRect button = ButtonRect();
    dc.FillSolidRect(button, GetSysColor(COLOR_BTNFACE));
    const bool dropped = GetDroppedState() != FALSE;
    if (dropped) {
        dc.Draw3dRect(button, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    } else {
        DrawRaisedEdge(dc, button);
    }
    CRect arrow = button;
    // Shifted by a pixel so that the button looks pressed while the list is open.
    if (dropped) arrow.OffsetRect(1, 1);
    DrawArrow(dc, arrow, 1, enabled);

    // With an edit part, that window paints the text itself.
    if (!HasEdit()) {
        CRect field = FieldRect();
        field.DeflateRect(1, 1);
        // The highlight leaves the field while the list is open, since the list then shows its own
        // highlighted row.
        const bool focused = GetFocus() == this && !dropped;
        if (focused) dc.FillSolidRect(field, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(!enabled  ? COLOR_GRAYTEXT
                                    : focused ? COLOR_HIGHLIGHTTEXT
                                              : COLOR_WINDOWTEXT));
        CRect text = field;
        text.left += 2;
        if (m_nCurSel >= 0) {
            dc.DrawText(m_items[static_cast<std::size_t>(m_nCurSel)].text, text,
                        DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        if (focused) dc.DrawFocusRect(field);
    }
}
