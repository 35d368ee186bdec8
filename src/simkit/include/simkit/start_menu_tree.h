#pragma once
// The simulated desktop's start menu: where the start button, the start menu
// and its twenty items lie, and the fifteen cascading sub-menus with the item
// that opens each, their rows and their places. Sub-menus hold no texts; they
// and their items are known by number.
//
// Plain data with no window code: the kit's start menu walks it, and the
// course generator draws the start menu's pictures (folder "menu_smenu")
// from it.
//
// Naming: the start menu's items are btn_smenu_NN_in/out.jpg on bk_smenu.jpg.
// A sub-menu has a key; its items are btn_<key>_NN_in/out.jpg and its
// background is normally bk_<key>.jpg.

#include <iterator>
#include <string_view>

namespace simkit {

// On an 800 x 600 screen the start button lies at (0, 570) and the start menu
// rests on it: its bottom edge at y 570, its left edge at x 0.
inline constexpr int kStartButtonX = 0;
inline constexpr int kStartButtonY = 570;
inline constexpr int kStartMenuBottom = 570;
inline constexpr unsigned kStartButtonId = 1001;
inline constexpr unsigned kStartItemId = 1001;

inline constexpr int kStartItemCount = 20;

struct StartItemPlace {
    int x, y;  // inside the start menu window
};

// clang-format off
inline constexpr StartItemPlace kStartItems[kStartItemCount] = {
    // items 1 to 7: the left column (7 opens the program menu)
    {6, 72}, {6, 114}, {6, 156}, {6, 198}, {6, 240}, {6, 282}, {6, 407},
    // items 8 to 18: the right column (9 opens a sub-menu)
    {196, 72}, {196, 100}, {196, 128}, {196, 156}, {196, 184}, {196, 222}, {196, 250},
    {196, 278}, {196, 316}, {196, 344}, {196, 372},
    // items 19 and 20: the two buttons at the bottom
    {180, 441}, {259, 441},
};
// clang-format on

// The parent of the sub-menus opened from the start menu itself.
inline constexpr std::string_view kStartMenuKey = "smenu";

struct StartSubMenu {
    std::string_view key;         // names its item pictures
    std::string_view background;  // picture of its window
    std::string_view parent;      // key of the menu holding the opening item
    int item;                     // the opening item of that menu
    int items;                    // number of item buttons
    int step;                     // rows are this far apart
    bool popup;                   // a pop-up window placed from the screen corner
                                  // of the frame window, or else a child window
                                  // at fixed client coordinates
    int x, y;
};

// clang-format off
inline constexpr StartSubMenu kStartSubMenus[] = {
    // key           background                    parent     item items step popup   x    y
    {"smenu_09",    "bk_smenu_09.jpg",             "smenu",     9,   4,  22, true,  372, 194},
    {"prog",        "bk_prog.jpg",                 "smenu",     7,  18,  22, true,  148, 107},
    {"prog_05",     "bk_prog_05.jpg",              "prog",      5,   5,  23, true,  339, 208},
    {"prog_06",     "bk_prog_06.jpg",              "prog",      6,  15,  23, true,  339, 231},
    {"prog_06_01",  "bk_prog_06_01.jpg",           "prog_06",   1,   4,  22, false, 506, 231},
    {"prog_06_02",  "bk_prog_06_02.jpg",           "prog_06",   2,   6,  23, false, 506, 253},
    {"prog_06_03",  "bk_prog_06_03.jpg",           "prog_06",   3,   9,  23, false, 506, 275},
    {"prog_06_04",  "bk_prog_06_04.jpg",           "prog_06",   4,   3,  23, false, 506, 297},
    {"prog_07",     "bk_prog_07.jpg",              "prog",      7,   1,  22, true,  339, 256},
    {"prog_13",     "bk_prog_13.jpg",              "prog",     13,   1,  22, true,  339, 392},
    {"prog_14",     "bk_prog_14.jpg",              "prog",     14,   3,  22, true,  339, 415},
    {"prog_16",     "bk_prog_16.jpg",              "prog",     16,   1,  22, true,  339, 461},
    // Its window shows the picture of its own single item.
    {"prog_16_01",  "btn_prog_16_01_01_out.jpg",   "prog_16",   1,   1,  23, false, 440, 461},
    {"prog_17",     "bk_prog_17.jpg",              "prog",     17,   3,  22, true,  339, 461},
    {"prog_18",     "bk_prog_18.jpg",              "prog",     18,   2,  22, true,  339, 484},
};
// clang-format on

inline constexpr int kStartSubMenuCount = static_cast<int>(std::size(kStartSubMenus));

// Items of a sub-menu are stacked from (5, 1) downwards.
inline constexpr int kStartSubItemX = 5;
inline constexpr int kStartSubItemFirstY = 1;

// The row of a key, or -1 (the start menu itself is no row).
constexpr int FindStartSubMenu(std::string_view key) {
    for (int i = 0; i < kStartSubMenuCount; ++i) {
        if (kStartSubMenus[i].key == key) return i;
    }
    return -1;
}

// The row of the sub-menu that item `item` of the menu `key` opens, or -1.
constexpr int StartSubMenuOpenedBy(std::string_view key, int item) {
    for (int i = 0; i < kStartSubMenuCount; ++i) {
        if (kStartSubMenus[i].parent == key && kStartSubMenus[i].item == item) return i;
    }
    return -1;
}

// In the program menu every item is first moved down by an extra gap: 8
// pixels before item 5, none before items 14, 16 and 18, 1 before the rest.
constexpr int StartSubItemGap(const StartSubMenu& menu, int item) {
    if (menu.key != "prog") return 0;
    if (item == 5) return 8;
    if (item == 14 || item == 16 || item == 18) return 0;
    return 1;
}

// Top of item `item` (1-based) inside its sub-menu window.
constexpr int StartSubItemTop(const StartSubMenu& menu, int item) {
    int y = kStartSubItemFirstY;
    for (int i = 1; i <= item; ++i) {
        y += StartSubItemGap(menu, i);
        if (i < item) y += menu.step;
    }
    return y;
}

// Every parent is the start menu or a row listed before its child, and no two
// rows share an opening item.
constexpr bool StartTreeIsWellFormed() {
    for (int i = 0; i < kStartSubMenuCount; ++i) {
        const StartSubMenu& m = kStartSubMenus[i];
        const int parent = FindStartSubMenu(m.parent);
        if (m.parent != kStartMenuKey && (parent < 0 || parent >= i)) return false;
        const int parentItems = parent < 0 ? kStartItemCount : kStartSubMenus[parent].items;
        if (m.item < 1 || m.item > parentItems) return false;
        if (StartSubMenuOpenedBy(m.parent, m.item) != i) return false;
    }
    return true;
}
static_assert(StartTreeIsWellFormed());

}  // namespace simkit
