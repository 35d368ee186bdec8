#pragma once
// The menu tree of the simulated drafting application's menu bar: for every
// menu (the 11 drop-downs and the cascades they open), where its window lies,
// where its items lie, where its separators are and which of its items open a
// further menu. Menus hold no texts; they and their items are known by number.
//
// Plain data with no window code: the kit's menu builder walks it, and the
// course generator draws the menu pictures from it.
//
// Naming: drop-down NN is opened by bar title NN (01 to 11, left to right);
// the path of a cascade is the path of the menu holding its opening item, an
// underscore and that item's number in two digits (item 10 of drop-down 03
// opens 03_10). Items count from 1, top to bottom. The path names the
// pictures: bk_<path>.jpg is the menu, btn_<path>_<NN>_in.jpg and
// btn_<path>_<NN>_out.jpg the highlighted and normal picture of item NN.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace simkit {

// A set of item numbers (1 to 31), one bit per item.
using ItemSet = std::uint32_t;

constexpr ItemSet Items(std::initializer_list<int> items) {
    ItemSet set = 0;
    for (int i : items) set |= ItemSet{1} << i;
    return set;
}
inline constexpr ItemSet kNoItems = 0;

constexpr bool Contains(ItemSet set, int item) {
    return item >= 0 && item < 32 && ((set >> item) & 1u) != 0;
}

struct MenuRow {
    std::string_view path;
    int items;           // number of item buttons
    int dx, dy;          // window offset from the bar origin (never from the parent menu)
    int itemX, firstY;   // x of every item and y of the first, inside the menu window
    ItemSet separators;  // items with a separator above them
    ItemSet opens;       // items that open the menu <path>_<NN>
};

// Item rows are 18 pixels apart, whatever the height of their pictures; a
// menu's first separator adds 7 pixels, every later one 9.
inline constexpr int kItemStep = 18;
inline constexpr int kFirstSeparatorGap = 7;
inline constexpr int kSeparatorGap = 9;

inline constexpr int kBarTitleCount = 11;
// Bar titles sit at y 1 of the bar, the first at x 1, one pixel apart.
inline constexpr int kBarTitleTop = 1;
inline constexpr int kBarTitleFirstX = 1;
inline constexpr int kBarTitleGap = 1;

// clang-format off
inline constexpr MenuRow kMenuTree[] = {
    // path        items  window      item x, y  separator before items                  items that open a menu
    {"01",          20,    0,  19,    4, 2,  Items({5, 10, 16, 19, 20}),      Items({16})},
    {"01_16",        4,  241, 317,    4, 2,  Items({3, 4}),                   kNoItems},
    {"02",          15,   56,  19,    2, 2,  Items({3, 12, 14, 15}),          kNoItems},
    {"03",          16,  110,  19,    4, 2,  Items({4, 7, 8, 12, 15}),        Items({4, 5, 8, 10, 13, 14, 15})},
    {"03_04",       10,  295,  77,    4, 2,  Items({2, 7, 9}),                kNoItems},
    {"03_05",        6,  295,  97,    4, 2,  Items({3}),                      kNoItems},
    {"03_08",        9,  295, 167,    4, 2,  Items({2, 9}),                   kNoItems},
    {"03_10",       13,  295, 207,    4, 4,  Items({4, 10}),                  Items({3})},
    {"03_10_03",     3,  420, 245,    4, 2,  kNoItems,                        kNoItems},
    {"03_13",        7,  295, 267,    4, 4,  kNoItems,                        kNoItems},
    {"03_14",       13,  295, 287,    4, 4,  Items({2, 7, 12}),               kNoItems},
    {"03_15",        3,  295, 317,    4, 4,  Items({3}),                      Items({1, 2})},
    {"03_15_01",     3,  420, 317,    4, 2,  kNoItems,                        kNoItems},
    {"03_15_02",     3,  420, 340,    4, 2,  Items({2}),                      kNoItems},
    {"04",          13,  164,  19,    4, 2,  Items({4, 5, 11, 13}),           Items({4})},
    {"04_04",        3,  380,  77,    4, 2,  kNoItems,                        kNoItems},
    {"05",          13,  219,  19,    4, 2,  Items({5, 10, 13}),              kNoItems},
    {"06",          25,  275,  19,    4, 2,  Items({3, 7, 12, 16, 17, 21}),   Items({2, 5, 6, 14, 15, 16, 18, 20, 21, 23, 24})},
    {"06_02",        3,  468,  39,    4, 2,  kNoItems,                        kNoItems},
    {"06_05",        4,  468,  99,    4, 2,  Items({3}),                      kNoItems},
    {"06_06",        8,  468, 115,    4, 2,  Items({4, 6}),                   kNoItems},
    {"06_14",        4,  468, 277,    2, 2,  Items({4}),                      kNoItems},
    {"06_15",        2,  468, 295,    2, 2,  kNoItems,                        kNoItems},
    {"06_16",        2,  468, 322,    2, 2,  kNoItems,                        kNoItems},
    {"06_18",        7,  468, 367,    2, 2,  kNoItems,                        kNoItems},
    {"06_20",       11,  468, 192,    2, 2,  Items({5, 8, 11}),               kNoItems},
    {"06_21",        6,  468, 432,    2, 2,  Items({2, 5}),                   kNoItems},
    {"06_23",        4,  468, 469,    2, 2,  Items({3}),                      kNoItems},
    {"06_24",        5,  468, 487,    2, 2,  Items({5}),                      Items({5})},
    {"06_24_05",     2,  613, 542,    2, 2,  kNoItems,                        kNoItems},
    {"07",          23,  330,  19,    4, 2,  Items({5, 9, 14, 16, 21, 22}),   Items({9, 10, 13, 14, 15, 21, 22, 23})},
    {"07_09",       11,  458, 182,    4, 2,  Items({2, 5, 8, 11}),            kNoItems},
    {"07_10",        6,  458, 197,    4, 2,  Items({3, 5}),                   kNoItems},
    {"07_13",        3,  458, 254,    4, 2,  Items({3}),                      kNoItems},
    {"07_14",        3,  458, 279,    4, 2,  Items({2}),                      kNoItems},
    {"07_15",        4,  458, 297,    4, 2,  Items({3}),                      kNoItems},
    {"07_21",        2,  458, 422,    4, 2,  kNoItems,                        kNoItems},
    {"07_22",        9,  458, 282,    4, 2,  Items({4, 6}),                   kNoItems},
    {"07_23",       12,  458, 242,    4, 2,  Items({7, 9, 12}),               Items({12})},
    {"07_23_12",     3,  555, 432,    4, 2,  kNoItems,                        kNoItems},
    {"08",          18,  386,  19,    4, 2,  Items({2, 5, 8, 10, 13, 15}),    Items({14})},
    {"08_14",        5,  519, 295,    4, 2,  Items({3}),                      kNoItems},
    {"09",          23,  439,  19,    4, 2,  Items({5, 6, 11, 16, 21, 23}),   Items({3, 4, 5, 21, 22})},
    {"09_03",        9,  597,  58,    4, 2,  Items({3}),                      Items({1, 2, 7, 9})},
    {"09_03_01",     2,  725,  58,    4, 2,  kNoItems,                        kNoItems},
    {"09_03_02",     4,  725,  75,    4, 2,  Items({4}),                      kNoItems},
    {"09_03_07",     3,  725, 174,    4, 2,  kNoItems,                        kNoItems},
    {"09_03_09",     3,  725, 207,    4, 2,  kNoItems,                        kNoItems},
    {"09_04",        3,  597,  73,    2, 2,  kNoItems,                        kNoItems},
    {"09_05",        6,  597,  96,    4, 2,  Items({2}),                      kNoItems},
    {"09_21",        4,  597, 420,    4, 2,  Items({4}),                      kNoItems},
    {"09_22",       18,  597, 104,    4, 2,  Items({4, 12, 14}),              kNoItems},
    {"10",           7,  494,  19,    4, 2,  Items({3, 7}),                   kNoItems},
    {"11",           6,  549,  19,    4, 2,  Items({5, 6}),                   Items({5})},
    {"11_05",        4,  713,  96,    4, 2,  kNoItems,                        kNoItems},
};
// clang-format on

inline constexpr int kMenuCount = static_cast<int>(std::size(kMenuTree));

// Control identifiers: item i of a menu has base + i - 1; every bar title 1001.
// Nothing looks them up, but the buttons carry them.
inline constexpr unsigned kBarTitleId = 1001;
inline constexpr unsigned kDropDownIdBase[kBarTitleCount] = {1003, 1003, 1005, 1007, 1010, 1012,
                                                             1014, 1016, 1018, 1020, 1020};
inline constexpr unsigned kSubMenuIdBase = 1020;

// ---- reading the tree --------------------------------------------------------

// 1 for a drop-down, 2 for a menu opened from a drop-down item, 3 below that.
constexpr int MenuLevel(std::string_view path) {
    int level = 1;
    for (char c : path) level += c == '_' ? 1 : 0;
    return level;
}

// The path of the menu holding the opening item; empty for a drop-down.
constexpr std::string_view ParentPath(std::string_view path) {
    std::size_t cut = path.rfind('_');
    return cut == std::string_view::npos ? std::string_view{} : path.substr(0, cut);
}

// The number after the last underscore: the opening item of a cascade, or the
// bar title of a drop-down.
constexpr int OpeningItem(std::string_view path) {
    std::size_t cut = path.rfind('_');
    std::string_view digits = cut == std::string_view::npos ? path : path.substr(cut + 1);
    int n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    return n;
}

// The row of a path, or -1.
constexpr int FindMenu(std::string_view path) {
    for (int i = 0; i < kMenuCount; ++i) {
        if (kMenuTree[i].path == path) return i;
    }
    return -1;
}

// The row of the menu that item `item` of row `row` opens, or -1.
constexpr int ChildMenu(int row, int item) {
    if (row < 0 || row >= kMenuCount || !Contains(kMenuTree[row].opens, item)) return -1;
    for (int i = 0; i < kMenuCount; ++i) {
        if (ParentPath(kMenuTree[i].path) == kMenuTree[row].path &&
            OpeningItem(kMenuTree[i].path) == item) {
            return i;
        }
    }
    return -1;
}

// Top of item `item` (1-based) inside its menu window.
constexpr int ItemTop(const MenuRow& menu, int item) {
    int y = menu.firstY;
    bool firstSeparator = true;
    for (int i = 2; i <= item; ++i) {
        y += kItemStep;
        if (Contains(menu.separators, i)) {
            y += firstSeparator ? kFirstSeparatorGap : kSeparatorGap;
            firstSeparator = false;
        }
    }
    return y;
}

// Height the menu picture is drawn to: its item rows with the same margin
// below the last as above the first.
constexpr int MenuHeight(const MenuRow& menu) {
    return ItemTop(menu, menu.items) + kItemStep + menu.firstY;
}

constexpr unsigned IdBase(const MenuRow& menu) {
    return MenuLevel(menu.path) == 1 ? kDropDownIdBase[OpeningItem(menu.path) - 1] : kSubMenuIdBase;
}

// ---- the tree checks itself when it is compiled ---------------------------------

namespace detail {
constexpr bool TreeIsConsistent() {
    int dropDowns = 0;
    for (int i = 0; i < kMenuCount; ++i) {
        const MenuRow& m = kMenuTree[i];
        if (m.items < 1 || m.items > 30) return false;
        if (Contains(m.separators, 1) || ((m.separators | m.opens) & 1u)) return false;
        if ((m.separators | m.opens) >> (m.items + 1)) return false;  // beyond the last item
        if (FindMenu(m.path) != i) return false;                      // paths are unique
        const int level = MenuLevel(m.path);
        if (level == 1) {
            ++dropDowns;
            if (OpeningItem(m.path) != dropDowns) return false;  // 01 to 11 in order
            continue;
        }
        // A cascade follows its parent, whose opening item says it opens one.
        const int parent = FindMenu(ParentPath(m.path));
        if (parent < 0 || parent >= i) return false;
        if (!Contains(kMenuTree[parent].opens, OpeningItem(m.path))) return false;
    }
    // Every item said to open a menu has that menu.
    for (int i = 0; i < kMenuCount; ++i) {
        for (int item = 1; item <= kMenuTree[i].items; ++item) {
            if (Contains(kMenuTree[i].opens, item) && ChildMenu(i, item) < 0) return false;
        }
    }
    return dropDowns == kBarTitleCount;
}

constexpr int CountLevel(int level) {
    int n = 0;
    for (const MenuRow& m : kMenuTree) n += MenuLevel(m.path) == level ? 1 : 0;
    return n;
}

constexpr int CountItems() {
    int n = 0;
    for (const MenuRow& m : kMenuTree) n += m.items;
    return n;
}
}  // namespace detail

static_assert(detail::TreeIsConsistent(), "menu tree: a row contradicts another");
static_assert(detail::CountLevel(1) == 11 && detail::CountLevel(2) == 35 &&
                  detail::CountLevel(3) == 9,
              "menu tree: 11 drop-downs, 35 second-level and 9 third-level menus");
static_assert(detail::CountItems() == 428, "menu tree: 428 items in all");

}  // namespace simkit
