#pragma once
// The drafting application's menu bar, drawn with pictures: a bar window with
// 11 title buttons and, built on first use, the drop-down and cascade menus of
// the menu tree (simkit/menu_tree.h), each a skinned window whose item buttons
// lie over the rows of its picture.
//
// The learner opens a drop-down with a click on its title, slides over the
// titles to switch drop-downs while one is open, opens a cascade by resting on
// the item that has one, and closes everything with a click on any item. An
// item does nothing but close the menus unless the question script replaced
// its click callback.
//
// The menu's callbacks are plain functions shared by all menus: they receive
// only the button, so they find the menu through g_pfnGetCadMenu, which the
// question showing the bar installs. Every callback and every hide operation
// does nothing while it returns null.
//
// Ownership: the menu registers with the current question's owned objects;
// its windows and buttons register themselves as owned windows. Pictures come
// from the current subject's shared image store and stay the store's.

#include <array>
#include <string>
#include <string_view>

#include "engine/bkdialog.h"
#include "engine/buttonst.h"
#include "simkit/menu_tree.h"

class CMenu_CADMain;

// Returns the menu bar of the current question, or null.
using PFN_GETCADMENU = CMenu_CADMain* (*)();
extern PFN_GETCADMENU g_pfnGetCadMenu;

// The menus by path, for the named members below. The tree's own checks make
// sure each name is a row of the tree (an unknown path does not compile).
// clang-format off
#define SIMKIT_DROPDOWN_MENUS(X) \
    X(01) X(02) X(03) X(04) X(05) X(06) X(07) X(08) X(09) X(10) X(11)
#define SIMKIT_CASCADE_MENUS(X) \
    X(01_16) X(03_04) X(03_05) X(03_08) X(03_10) X(03_10_03) X(03_13) X(03_14) X(03_15) \
    X(03_15_01) X(03_15_02) X(04_04) X(06_02) X(06_05) X(06_06) X(06_14) X(06_15) X(06_16) \
    X(06_18) X(06_20) X(06_21) X(06_23) X(06_24) X(06_24_05) X(07_09) X(07_10) X(07_13) \
    X(07_14) X(07_15) X(07_21) X(07_22) X(07_23) X(07_23_12) X(08_14) X(09_03) X(09_03_01) \
    X(09_03_02) X(09_03_07) X(09_03_09) X(09_04) X(09_05) X(09_21) X(09_22) X(11_05)
// Menus with a slot per item for the cascades their items open.
#define SIMKIT_CASCADE_HOLDERS(X) \
    SIMKIT_DROPDOWN_MENUS(X) X(03_10) X(03_15) X(06_24) X(07_23) X(09_03)
// clang-format on

#define SIMKIT_MENU_ROW(p) simkit::FindMenu(#p)
#define SIMKIT_MENU_ITEMS(p) simkit::kMenuTree[SIMKIT_MENU_ROW(p)].items

class CMenu_CADMain : public CObject {
public:
    // Builds the bar on the frame window pParent with its top-left corner at
    // (x, y) of the frame's client area. A question must be current.
    CMenu_CADMain(CWnd* pParent, int x, int y);
    ~CMenu_CADMain() override;

    std::string m_strFolder;   // folder of the pictures in the subject's image store
    BOOL m_bMenuMode = FALSE;  // a drop-down was opened by a click; scripts clear it
    int m_nX = 0, m_nY = 0;    // bar origin; every menu window is placed from it
    CWnd* m_pParent = nullptr;
    CBkDialog* m_pBarWnd = nullptr;
    CBkDialog* m_pDropWnd[simkit::kBarTitleCount] = {};
    // m_pSubWnd<path>[i - 1]: the window of the cascade item i opens (null
    // until built, always null for an item that opens none).
#define SIMKIT_X(p) CBkDialog* m_pSubWnd##p[SIMKIT_MENU_ITEMS(p)] = {};
    SIMKIT_CASCADE_HOLDERS(SIMKIT_X)
#undef SIMKIT_X
    CButtonST* m_pBarBtn[simkit::kBarTitleCount] = {};
    // m_pBtn<path>[i - 1]: item i of the menu; null until the menu is built.
#define SIMKIT_X(p) CButtonST* m_pBtn##p[SIMKIT_MENU_ITEMS(p)] = {};
    SIMKIT_DROPDOWN_MENUS(SIMKIT_X)
    SIMKIT_CASCADE_MENUS(SIMKIT_X)
#undef SIMKIT_X

    // Builders, one per menu: each makes that menu's window and item buttons,
    // hidden, without looking whether they exist (a second call makes new ones
    // and overwrites the slots). Scripts call each once, parent before child.
#define SIMKIT_X(p)                    \
    void BuildDropDown##p() {          \
        BuildMenu(SIMKIT_MENU_ROW(p)); \
    }
    SIMKIT_DROPDOWN_MENUS(SIMKIT_X)
    SIMKIT_CASCADE_MENUS(SIMKIT_X)
#undef SIMKIT_X

    // The builder every named builder delegates to; row of simkit::kMenuTree.
    void BuildMenu(int row);
    // By path ("07_10"); unknown paths are ignored / give null.
    void BuildMenu(std::string_view path);
    CBkDialog* MenuWindow(std::string_view path) const;
    CButtonST* ItemButton(std::string_view path, int item) const;

    // Hiding leaves the open mode as it is. Each works on the menu the
    // accessor returns (scripts call them on that same menu).
    void HideSubSubMenus();  // every third-level window
    void HideSubMenus();     // every second-level window
    void HidePullDowns();    // all three levels
    void HideAll();          // all three levels, deepest first

    // Callbacks the bar and the builders install.
#define SIMKIT_X(p)                       \
    static int OnBarClick##p(CWnd* pBtn); \
    static int OnBarHover##p(CWnd* pBtn);
    SIMKIT_DROPDOWN_MENUS(SIMKIT_X)
#undef SIMKIT_X
#define SIMKIT_X(p)                           \
    static int OnSubItemClick##p(CWnd* pBtn); \
    static int OnSubItemHover##p(CWnd* pBtn);
    SIMKIT_CASCADE_MENUS(SIMKIT_X)
#undef SIMKIT_X
    static int OnItemClickDefault(CWnd* pBtn);
    static int OnItemHoverLevel1(CWnd* pBtn);
    static int OnItemHoverLevel2(CWnd* pBtn);
    static int OnItemHoverLevel3(CWnd* pBtn);

private:
    // A bar title or an item that opens a menu: click toggles the open mode.
    static int ToggleOpen(int row);
    static int BarHover(int row);
    static int CascadeHover(int row);

    CBkDialog*& WindowSlot(int row);
    CBkDialog* WindowOf(int row) const;
    void BuildIfNeeded(int row);
    void ShowMenu(int row);
    void HideLevel(int level);
    HBITMAP Picture(const std::string& name) const;

    // Per menu row: its item array and its cascade-window array (or null).
    std::array<CButtonST**, simkit::kMenuCount> m_itemSlots{};
    std::array<CBkDialog**, simkit::kMenuCount> m_cascadeSlots{};
};
