#pragma once
// The simulated desktop's start button and two-column start menu with its
// cascading program menus (simkit/start_menu_tree.h), drawn with pictures
// from the subject's shared folder "menu_smenu".
//
// The start button opens and closes the start menu. Resting on or clicking an
// item that opens a sub-menu builds it on first need and shows it together
// with the menus on its path, hiding every other sub-menu; resting on any
// other item keeps its own path open and closes the rest; clicking it closes
// every menu.
//
// The callbacks receive only their button, so they find the menu through
// g_pfnGetXPSMenu, which a question using the menu installs (the constructor
// clears it); every callback does nothing while it returns null.
//
// Ownership: the menu registers with the current question's owned objects;
// its windows and buttons register themselves as owned windows. Pictures stay
// the image store's.

#include <array>

#include "engine/bkdialog.h"
#include "engine/buttonst.h"
#include "simkit/start_menu_tree.h"

class CTbXPSMenu;

// Returns the start menu of the current question, or null.
using PFN_GETXPSMENU = CTbXPSMenu* (*)();
extern PFN_GETXPSMENU g_pfnGetXPSMenu;

namespace simkit {
// Slots for the items of all sub-menus, one per item.
constexpr int StartSubItemTotal() {
    int n = 0;
    for (const StartSubMenu& m : kStartSubMenus) n += m.items;
    return n;
}
}  // namespace simkit

class CTbXPSMenu : public CObject {
public:
    // Builds the start button and the hidden start menu on the frame window
    // pParent. x and y are kept; the placement is the screen's fixed one.
    CTbXPSMenu(CWnd* pParent, int x, int y);
    ~CTbXPSMenu() override;

    int m_nX = 0, m_nY = 0;
    CWnd* m_pParent = nullptr;
    CBkDialog* m_pSMenuWnd = nullptr;
    // m_pSubWnd[row]: the window of sub-menu row of simkit::kStartSubMenus,
    // null until built.
    CBkDialog* m_pSubWnd[simkit::kStartSubMenuCount] = {};
    CButtonST* m_pBtnStart = nullptr;
    CButtonST* m_pBtnSMenu[simkit::kStartItemCount] = {};
    CButtonST* m_pBtnSub[simkit::StartSubItemTotal()] = {};

    // Item `item` (1-based) of sub-menu row `row`; null until built or out of range.
    CButtonST* SubItemButton(int row, int item) const;
    // Builds the sub-menu window of the row when it is not built yet.
    void BuildSubMenu(int row);
    // Shows the start menu and the sub-menus on the path to `row` (-1: the
    // start menu alone); hides every other sub-menu.
    void ShowPath(int row);
    // Hides the start menu and every sub-menu.
    void HideAll();

    // The callbacks the menu installs.
    static int OnStartClick(CWnd* pBtn);
    static int OnItemClick(CWnd* pBtn);
    static int OnItemHover(CWnd* pBtn);

private:
    // Where a button is: the sub-menu row holding it (-1 the start menu) and
    // its item number; item 0 when the button is none of this menu's.
    struct Place {
        int row = -1;
        int item = 0;
    };
    Place Locate(const CWnd* pBtn) const;
    CButtonST** SubSlots(int row);
    HBITMAP Picture(std::string_view name) const;
};
