/*
 * Puts a start button on a parent window and runs the cascade of picture menus it opens. The
 * constructor makes the button and the hidden start menu pane; a sub-menu pane is made by
 * BuildSubMenu when a click or hover first reaches the item that opens it, and afterwards is just
 * shown or hidden. The callbacks are static, so they fetch the menu through g_pfnGetXPSMenu, turn
 * the button into a row and item with Locate, and look up the row it opens. The tables in
 * simkit/templates.h supply the rows, their parents, item counts and positions.
 */
#include "simkit/xpsmenu.h"

#include <string>

#include "data/globals.h"
#include "engine/constants.h"
#include "platform/text.h"
#include "simkit/templates.h"

// While this is null, Current() gives null and the button callbacks return without doing anything.
PFN_GETXPSMENU g_pfnGetXPSMenu = nullptr;

using simkit::kStartSubMenuCount;
using simkit::kStartSubMenus;

namespace {

constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

CTbXPSMenu* Current() {
    return g_pfnGetXPSMenu ? g_pfnGetXPSMenu() : nullptr;
}

bool ValidRow(int row) {
    return row >= 0 && row < kStartSubMenuCount;
}

// Index of a row's first item slot in the flat slot array.
constexpr int FirstSlot(int row) {
    // Rows lie one after another in the slot array, so a row starts at the sum of the item counts
    // before it: with 3 and 5 items in rows 0 and 1, row 2 would start at slot 8.
    int n = 0;
    for (int i = 0; i < row; ++i) n += kStartSubMenus[i].items;
    return n;
}

CButtonST* MakeButton(CWnd* parent, int x, int y, UINT id, HBITMAP in, HBITMAP out) {
    auto* btn = new CButtonST();
    // The rectangle is empty on purpose: only the corner matters, and SizeToContent takes the size
    // from the pictures, so SetBitmaps has to come before it.
    btn->Create("", kButtonStyle, CRect(x, y, x, y), parent, id);
    btn->SetBitmaps(in, 0, out, 0);
    btn->SizeToContent();
    return btn;
}

// Whether `row` lies on the path from the start menu to `target`.
bool OnPath(int row, int target) {
    // Climbs from target through the parent keys until a key names no row. A target of -1 puts no
    // row on the path. The parents in the table must not form a loop, or this would not end.
    while (ValidRow(target)) {
        if (target == row) return true;
        target = simkit::FindStartSubMenu(kStartSubMenus[target].parent);
    }
    return false;
}

}  // namespace

CTbXPSMenu::CTbXPSMenu(CWnd* pParent, int x, int y) : m_nX(x), m_nY(y), m_pParent(pParent) {
    if (g_pCurQuestion) g_pCurQuestion->AddObject(this);
    // The getter is cleared while the menu is built, so it has to be set after construction for
    // clicks and hovers to work.
    g_pfnGetXPSMenu = nullptr;

    m_pBtnStart =
        MakeButton(pParent, simkit::kStartButtonX, simkit::kStartButtonY, simkit::kStartButtonId,
                   Picture("btn_start_in.jpg"), Picture("btn_start_out.jpg"));
    m_pBtnStart->SetTooltipText("单击这里开始");
    m_pBtnStart->m_pfnClick = OnStartClick;

    m_pSMenuWnd = new CBkDialog();
    m_pSMenuWnd->Create(IDD_SKIN_CHILD, pParent);
    m_pSMenuWnd->ShowWindow(SW_HIDE);
    m_pSMenuWnd->SetBkBitmap(Picture("bk_smenu.jpg"), FALSE, TRUE);
    m_pSMenuWnd->SizeToBkBitmap();
    // The height is read after the pane has taken its picture's size, so that the bottom edge
    // rests on kStartMenuBottom whatever the picture: one 300 pixels high starts at
    // kStartMenuBottom - 300.
    const int height = m_pSMenuWnd->GetWindowRect().Height();
    m_pSMenuWnd->SetWindowPos(nullptr, 0, simkit::kStartMenuBottom - height, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // k counts from 1 as the picture names do, the arrays from 0: item 3 shows btn_smenu_03_in.jpg
    // and is kept in m_pBtnSMenu[2]. The items share one control id, which is why Locate compares
    // pointers.
    for (int k = 1; k <= simkit::kStartItemCount; ++k) {
        const simkit::StartItemPlace& at = simkit::kStartItems[k - 1];
        CButtonST* btn = MakeButton(m_pSMenuWnd, at.x, at.y, simkit::kStartItemId,
                                    Picture(plat::Format("btn_smenu_%02d_in.jpg", k)),
                                    Picture(plat::Format("btn_smenu_%02d_out.jpg", k)));
        m_pSMenuWnd->m_arrControls.push_back(btn);
        btn->m_pfnClick = OnItemClick;
        btn->m_pfnHover = OnItemHover;
        m_pBtnSMenu[k - 1] = btn;
    }
    if (auto* frame = dynamic_cast<CBkDialog*>(pParent)) frame->MoveChildren();
}

CTbXPSMenu::~CTbXPSMenu() = default;

HBITMAP CTbXPSMenu::Picture(std::string_view name) const {
    return g_pCurKM ? g_pCurKM->GetImage("menu_smenu\\" + std::string(name)) : nullptr;
}

CButtonST** CTbXPSMenu::SubSlots(int row) {
    return m_pBtnSub + FirstSlot(row);
}

CButtonST* CTbXPSMenu::SubItemButton(int row, int item) const {
    // Items count from 1, so item 1 is the row's first slot. The check keeps a bad row or item
    // from reaching into a neighbouring row's slots.
    if (!ValidRow(row) || item < 1 || item > kStartSubMenus[row].items) return nullptr;
    return m_pBtnSub[FirstSlot(row) + item - 1];
}

void CTbXPSMenu::BuildSubMenu(int row) {
    // A stored window marks the row as built, so repeated hovers over the same item make nothing
    // new.
    if (!ValidRow(row) || m_pSubWnd[row]) return;
    const simkit::StartSubMenu& menu = kStartSubMenus[row];
    auto* wnd = new CBkDialog();
    wnd->Create(menu.popup ? IDD_SKIN_POPUP : IDD_SKIN_CHILD, m_pParent);
    wnd->ShowWindow(SW_HIDE);
    wnd->SetBkBitmap(Picture(menu.background), FALSE, TRUE);
    wnd->SizeToBkBitmap();
    m_pSubWnd[row] = wnd;
    auto* frame = dynamic_cast<CBkDialog*>(m_pParent);
    if (frame && menu.popup) frame->AttachWindowRelative(wnd, menu.x, menu.y);
    if (frame && !menu.popup) frame->AttachWindow(wnd, menu.x, menu.y);

    const std::string key(menu.key);
    CButtonST** slots = SubSlots(row);
    for (int i = 1; i <= menu.items; ++i) {
        CButtonST* btn = MakeButton(wnd, simkit::kStartSubItemX, simkit::StartSubItemTop(menu, i),
                                    simkit::kStartItemId,
                                    Picture(plat::Format("btn_%s_%02d_in.jpg", key.c_str(), i)),
                                    Picture(plat::Format("btn_%s_%02d_out.jpg", key.c_str(), i)));
        wnd->m_arrControls.push_back(btn);
        btn->m_pfnClick = OnItemClick;
        btn->m_pfnHover = OnItemHover;
        slots[i - 1] = btn;
    }
    if (frame) frame->MoveChildren();
}

void CTbXPSMenu::ShowPath(int row) {
    if (m_pSMenuWnd) m_pSMenuWnd->ShowWindow(SW_SHOW);
    // Rows off the path are hidden, which closes a sibling branch when the mouse moves to another
    // item. With row -1 only the start menu stays open.
    for (int r = 0; r < kStartSubMenuCount; ++r) {
        if (m_pSubWnd[r]) m_pSubWnd[r]->ShowWindow(OnPath(r, row) ? SW_SHOW : SW_HIDE);
    }
}

void CTbXPSMenu::HideAll() {
    if (m_pSMenuWnd) m_pSMenuWnd->ShowWindow(SW_HIDE);
    for (CBkDialog* wnd : m_pSubWnd) {
        if (wnd) wnd->ShowWindow(SW_HIDE);
    }
}

// Row -1 stands for the start menu itself. Callers take item 0 to mean that the button belongs to
// no menu.
CTbXPSMenu::Place CTbXPSMenu::Locate(const CWnd* pBtn) const {
    for (int k = 0; k < simkit::kStartItemCount; ++k) {
        if (m_pBtnSMenu[k] == pBtn) return {-1, k + 1};
    }
    for (int row = 0; row < kStartSubMenuCount; ++row) {
        for (int i = 1; i <= kStartSubMenus[row].items; ++i) {
            if (SubItemButton(row, i) == pBtn) return {row, i};
        }
    }
    return {};
}

// ---- callbacks --------------------------------------------------------------------

int CTbXPSMenu::OnStartClick(CWnd*) {
    CTbXPSMenu* menu = Current();
    if (!menu || !menu->m_pSMenuWnd) return 0;
    if (menu->m_pSMenuWnd->IsWindowVisible()) {
        menu->HideAll();
    } else {
        menu->m_pSMenuWnd->ShowWindow(SW_SHOW);
    }
    return 0;
}

namespace {
// The sub-menu the item at `place` opens, or -1.
int Opens(int row, int item) {
    // A row outside the table, as Locate gives for the start menu, is looked up under the start
    // menu's own key.
    return simkit::StartSubMenuOpenedBy(
        ValidRow(row) ? kStartSubMenus[row].key : simkit::kStartMenuKey, item);
}
}  // namespace

int CTbXPSMenu::OnItemClick(CWnd* pBtn) {
    CTbXPSMenu* menu = Current();
    if (!menu) return 0;
    const Place at = menu->Locate(pBtn);
    const int child = at.item ? Opens(at.row, at.item) : -1;
    // An item that opens nothing ends the menu: all panes close.
    if (child < 0) {
        menu->HideAll();
        return 0;
    }
    // Built before it is shown, because ShowPath passes over rows that have no window yet.
    menu->BuildSubMenu(child);
    menu->ShowPath(child);
    return 0;
}

int CTbXPSMenu::OnItemHover(CWnd* pBtn) {
    CTbXPSMenu* menu = Current();
    if (!menu) return 0;
    const Place at = menu->Locate(pBtn);
    if (!at.item) return 0;
    const int child = Opens(at.row, at.item);
    if (child >= 0) menu->BuildSubMenu(child);
    // Hovering an item without a sub-menu shows the path to its own row, which closes anything
    // deeper. On the start menu that row is -1, so all sub-menus close.
    menu->ShowPath(child >= 0 ? child : at.row);
    return 0;
}
