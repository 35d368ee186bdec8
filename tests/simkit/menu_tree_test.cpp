// The menu tree read as data: item tops, menu heights, paths and cascades.

#include "simkit/menu_tree.h"

#include <gtest/gtest.h>

#include <vector>

using namespace simkit;

namespace {

// A menu path and the expected top of each of its items; tops[0] belongs to item 1.
struct TopsCase {
    const char* path;
    std::vector<int> tops;
};

class MenuTreeTops : public testing::TestWithParam<TopsCase> {};

TEST_P(MenuTreeTops, ItemsStep18WithSevenThenNinePixelsPerSeparator) {
    const TopsCase& c = GetParam();
    const int row = FindMenu(c.path);
    // Both checks must stop the test: a row of -1 cannot index the tree, and a list shorter than
    // the menu would be read past its end in the loop.
    ASSERT_GE(row, 0);
    ASSERT_EQ(kMenuTree[row].items, static_cast<int>(c.tops.size()));
    for (int i = 1; i <= kMenuTree[row].items; ++i) {
        EXPECT_EQ(ItemTop(kMenuTree[row], i), c.tops[i - 1]) << c.path << " item " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuTreeTops,
    testing::Values(
        // Separators before 5, 10, 16, 19 and 20: item 19 stands alone between two.
        TopsCase{"01", {2,   20,  38,  56,  81,  99,  117, 135, 153, 180,
                        198, 216, 234, 252, 270, 297, 315, 333, 360, 387}},
        // First item at y 4.
        TopsCase{"03_14", {4, 29, 47, 65, 83, 101, 128, 146, 164, 182, 200, 227, 245}},
        TopsCase{"03_13", {4, 22, 40, 58, 76, 94, 112}}, TopsCase{"03_10_03", {2, 20, 38}},
        TopsCase{"06_24", {2, 20, 38, 56, 81}}),
    [](const auto& info) {
        std::string name = info.param.path;
        return "Menu" + name;
    });

TEST(MenuTree, HeightsAreTheItemRowsWithEqualMarginsAboveAndBelow) {
    EXPECT_EQ(MenuHeight(kMenuTree[FindMenu("01")]), 407);     // last top 387 + 18 + 2
    EXPECT_EQ(MenuHeight(kMenuTree[FindMenu("03_13")]), 134);  // last top 112 + 18 + 4
    EXPECT_EQ(MenuHeight(kMenuTree[FindMenu("11_05")]), 76);   // last top 56 + 18 + 2
}

TEST(MenuTree, PathsNameLevelParentAndOpeningItem) {
    EXPECT_EQ(kMenuCount, 55);
    EXPECT_EQ(MenuLevel("07"), 1);
    EXPECT_EQ(MenuLevel("07_10"), 2);
    EXPECT_EQ(MenuLevel("09_03_07"), 3);
    EXPECT_EQ(ParentPath("09_03_07"), "09_03");
    EXPECT_EQ(ParentPath("09"), "");
    EXPECT_EQ(OpeningItem("09_03_07"), 7);
    EXPECT_EQ(OpeningItem("11"), 11);
    // Drop-down 07 has an item 11, but it opens nothing, so no row carries this path and the
    // search gives -1.
    EXPECT_EQ(FindMenu("07_11"), -1);
}

TEST(MenuTree, ItemsThatOpenMenusLeadToTheirRows) {
    // Drop-down 06: 25 items, 11 of which open a menu; its item 24 opens 06_24,
    // whose item 5 opens the third-level 06_24_05.
    const int d06 = FindMenu("06");
    int opening = 0;
    // ChildMenu returns a row number or -1. Compare with >= 0, since 0 is a valid row and would
    // read as false.
    for (int i = 1; i <= kMenuTree[d06].items; ++i) opening += ChildMenu(d06, i) >= 0 ? 1 : 0;
    EXPECT_EQ(kMenuTree[d06].items, 25);
    EXPECT_EQ(opening, 11);
    EXPECT_EQ(kMenuTree[ChildMenu(d06, 24)].path, "06_24");
    EXPECT_EQ(kMenuTree[ChildMenu(FindMenu("06_24"), 5)].path, "06_24_05");
    // 09_03: items 1, 2, 7 and 9 open third-level menus; 3 to 6 and 8 are plain.
    const int m0903 = FindMenu("09_03");
    // Collecting the item numbers, not just counting them, also fails when the right number of
    // menus hangs on the wrong items.
    std::vector<int> openers;
    for (int i = 1; i <= kMenuTree[m0903].items; ++i) {
        if (ChildMenu(m0903, i) >= 0) openers.push_back(i);
    }
    EXPECT_EQ(openers, (std::vector<int>{1, 2, 7, 9}));
    EXPECT_EQ(ChildMenu(FindMenu("02"), 3), -1);
}

TEST(MenuTree, IdentifierBasesFollowTheDropDownThenOneForAllCascades) {
    // Items are numbered upwards from the base, so the second item of 03_10_03 has 1021.
    // Drop-downs 01 and 02 share a base, and so do drop-down 11 and the cascades; an identifier is
    // therefore not unique across menus, and an item has to be found by its path and number.
    EXPECT_EQ(IdBase(kMenuTree[FindMenu("01")]), 1003u);
    EXPECT_EQ(IdBase(kMenuTree[FindMenu("02")]), 1003u);
    EXPECT_EQ(IdBase(kMenuTree[FindMenu("05")]), 1010u);
    EXPECT_EQ(IdBase(kMenuTree[FindMenu("11")]), 1020u);
    EXPECT_EQ(IdBase(kMenuTree[FindMenu("03_10_03")]), 1020u);
}

}  // namespace
