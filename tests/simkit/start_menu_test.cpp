// The simulated start menu: its construction, the start button, and every
// sub-menu opened by hover and by click as a table of cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit_fixture.h"
#include "platform/text.h"
#include "simkit/templates.h"
#include "simkit/xpsmenu.h"

using namespace kittest;
using namespace testing_support;

namespace {

CTbXPSMenu* g_xps = nullptr;
// The menu's handlers reach their object through a global function pointer. This accessor hands
// them the test's menu, while NoXps stands for the state in which there is none.
CTbXPSMenu* GetXps() {
    return g_xps;
}
CTbXPSMenu* NoXps() {
    return nullptr;
}

// With the start button's top at 570, a menu 470 high has its top at 100 and its lower edge on the
// button.
constexpr int kMenuHeight = 470;
constexpr int kSubWidth = 160;

// Sub-menu widths that keep each pop-up clear of the child windows it opens.
int SubWidth(std::string_view key) {
    // prog_16 opens at x 339 and its own sub-menu at 440. A width of 100 ends at 439, while 160
    // would reach under the child window.
    return key == "prog_16" ? 100 : kSubWidth;
}

class StartMenuKit : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        simkit::RegisterDialogTemplates();
        // The pictures must be registered before the menu is constructed, because its windows take
        // their sizes from them: the start button becomes 60 by 30 and the menu 470 high.
        AddPicture("menu_smenu\\btn_start_in.jpg", 60, 30, RGB(0, 120, 0));
        AddPicture("menu_smenu\\btn_start_out.jpg", 60, 30);
        AddPicture("menu_smenu\\bk_smenu.jpg", 380, kMenuHeight);
        for (int k = 1; k <= 20; ++k) {
            // The widths follow the layout: items 1 to 7 form the left column, 8 to 18 the right
            // one, and 19 and 20 share the bottom row. There 180 + 75 ends at 255, short of item
            // 20 at 259.
            const int w = k <= 7 ? 170 : k <= 18 ? 178 : 75;
            AddPicture(plat::Format("menu_smenu\\btn_smenu_%02d_in.jpg", k), w, 26, RGB(0, 0, 160));
            AddPicture(plat::Format("menu_smenu\\btn_smenu_%02d_out.jpg", k), w, 26);
        }
        for (const simkit::StartSubMenu& m : simkit::kStartSubMenus) {
            const std::string key(m.key);
            // The height follows the table's item count and step, with 30 pixels to spare. For
            // prog_06, with 15 items 23 apart, that is 375; its item pictures are 22 high, which
            // leaves a one-pixel gap between neighbours.
            AddPicture("menu_smenu\\" + std::string(m.background), SubWidth(m.key),
                       m.items * m.step + 30);
            for (int i = 1; i <= m.items; ++i) {
                AddPicture(plat::Format("menu_smenu\\btn_%s_%02d_in.jpg", key.c_str(), i),
                           SubWidth(m.key) - 10, m.step - 1, RGB(0, 0, 160));
                // The item of prog_16_01 gets an "in" picture alone, and its cases below still
                // expect the button to be built and placed.
                if (key != "prog_16_01")
                    AddPicture(plat::Format("menu_smenu\\btn_%s_%02d_out.jpg", key.c_str(), i),
                               SubWidth(m.key) - 10, m.step - 1);
            }
        }
        g_pfnGetXPSMenu = GetXps;  // the constructor clears it
        g_xps = new CTbXPSMenu(m_frame, 7, 9);
        EXPECT_EQ(g_pfnGetXPSMenu, nullptr);
        // Set again after the constructor cleared it; with no menu to be had from the accessor,
        // the clicks and hovers in the tests would do nothing.
        g_pfnGetXPSMenu = GetXps;
    }
    void TearDown() override {
        // The menu is not deleted here, because the question holds it among its objects. The
        // accessor is withdrawn before the base class tears down, so no late event can be given a
        // menu that is going away.
        g_xps = nullptr;
        g_pfnGetXPSMenu = nullptr;
        KitTest::TearDown();
    }
    // The row in kStartSubMenus is also the index into m_pSubWnd, so a key is enough to find both
    // the table entry and the window.
    static int Row(std::string_view key) { return simkit::FindStartSubMenu(key); }
    // Keys of the sub-menus shown now, in table order; "smenu" first when the
    // start menu is shown.
    static std::vector<std::string> Visible() {
        std::vector<std::string> out;
        if (g_xps->m_pSMenuWnd->IsWindowVisible()) out.emplace_back("smenu");
        for (int r = 0; r < simkit::kStartSubMenuCount; ++r) {
            // A slot stays null until its sub-menu is first opened or built, so the pointer is
            // tested before the window is asked.
            if (g_xps->m_pSubWnd[r] && g_xps->m_pSubWnd[r]->IsWindowVisible())
                out.emplace_back(simkit::kStartSubMenus[r].key);
        }
        return out;
    }
    // Lists the sub-menus whose windows exist, hidden ones included. Set against Visible, it tells
    // a menu that was closed from one that was never made.
    static std::vector<std::string> Built() {
        std::vector<std::string> out;
        for (int r = 0; r < simkit::kStartSubMenuCount; ++r) {
            if (g_xps->m_pSubWnd[r]) out.emplace_back(simkit::kStartSubMenus[r].key);
        }
        return out;
    }
    static void Hover(CWnd* btn) {
        // The assertion ends this helper alone, so a missing button is reported and not
        // dereferenced, and the calling test goes on.
        ASSERT_NE(btn, nullptr);
        MoveTo(*btn, 3, 3);
        AdvanceMs(5);  // the button reports the hover 1 ms after the entry
    }
    static void Click(CWnd* btn) {
        ASSERT_NE(btn, nullptr);
        ClickAt(*btn, 3, 3);
    }
    void ClickStart() { Click(g_xps->m_pBtnStart); }
};

TEST_F(StartMenuKit, ConstructionShowsOnlyTheStartButtonWithTheMenuHiddenAboveIt) {
    EXPECT_EQ(g_xps->m_nX, 7);
    EXPECT_EQ(g_xps->m_nY, 9);
    // The 30-pixel button stands on the bottom edge of the 600-pixel frame: 600 - 30 = 570.
    EXPECT_EQ(PlaceOf(g_xps->m_pBtnStart), CPoint(0, 570));
    EXPECT_EQ(g_xps->m_pBtnStart->GetWindowRect().Size(), CSize(60, 30));
    EXPECT_EQ(g_xps->m_pBtnStart->GetDlgCtrlID(), 1001);
    EXPECT_TRUE(g_xps->m_pBtnStart->IsWindowVisible());
    ASSERT_NE(g_xps->m_pBtnStart->Tooltip(), nullptr);
    EXPECT_FALSE(g_xps->m_pSMenuWnd->IsWindowVisible());
    EXPECT_EQ(PlaceOf(g_xps->m_pSMenuWnd), CPoint(0, 570 - kMenuHeight));
    const CPoint places[20] = {{6, 72},    {6, 114},   {6, 156},   {6, 198},   {6, 240},
                               {6, 282},   {6, 407},   {196, 72},  {196, 100}, {196, 128},
                               {196, 156}, {196, 184}, {196, 222}, {196, 250}, {196, 278},
                               {196, 316}, {196, 344}, {196, 372}, {180, 441}, {259, 441}};
    for (int k = 0; k < 20; ++k) {
        ASSERT_NE(g_xps->m_pBtnSMenu[k], nullptr);
        EXPECT_EQ(PlaceOf(g_xps->m_pBtnSMenu[k]), places[k]) << "item " << k + 1;
    }
    EXPECT_EQ(g_xps->m_pSMenuWnd->m_arrControls.size(), 20u);
    // Constructing the start menu makes its twenty buttons but no sub-menu; those wait until they
    // are needed.
    EXPECT_TRUE(Built().empty());
    const auto& objects = g_pCurQuestion->m_arrObjects;
    EXPECT_NE(std::find(objects.begin(), objects.end(), g_xps), objects.end());
}

TEST_F(StartMenuKit, TheStartButtonTogglesTheMenuAndClosingHidesEverySubMenu) {
    ClickStart();
    EXPECT_EQ(Visible(), std::vector<std::string>{"smenu"});
    // The array counts from 0 and the items from 1, so index 6 is item 7, the one that opens
    // "prog".
    Hover(g_xps->m_pBtnSMenu[6]);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"smenu", "prog"}));
    ClickStart();
    EXPECT_TRUE(Visible().empty());
    ClickStart();
    // The sub-menu that was open before closing must not come back with the start menu.
    EXPECT_EQ(Visible(), std::vector<std::string>{"smenu"});
}

TEST_F(StartMenuKit, ProgramMenuItemsHaveTheirExtraGaps) {
    // Built directly, without opening the start menu, since the positions do not depend on what is
    // shown.
    g_xps->BuildSubMenu(Row("prog"));
    // No single step gives these tops. Neighbours are 23 apart, except for 30 between the fourth
    // and fifth; from the thirteenth item on, distances of 22 and 23 alternate.
    const int tops[18] = {2,   25,  48,  71,  101, 124, 147, 170, 193,
                          216, 239, 262, 285, 307, 330, 352, 375, 397};
    for (int i = 1; i <= 18; ++i)
        EXPECT_EQ(PlaceOf(g_xps->SubItemButton(Row("prog"), i)), CPoint(5, tops[i - 1])) << i;
    g_xps->BuildSubMenu(Row("prog_06"));  // any other menu: its step, no gaps
    EXPECT_EQ(PlaceOf(g_xps->SubItemButton(Row("prog_06"), 15)), CPoint(5, 1 + 14 * 23));
}

TEST_F(StartMenuKit, PlainItemsCloseOnClickAndKeepTheirOwnPathOnHover) {
    ClickStart();
    Hover(g_xps->m_pBtnSMenu[6]);
    Hover(g_xps->SubItemButton(Row("prog"), 6));
    Hover(g_xps->SubItemButton(Row("prog_06"), 2));
    ASSERT_EQ(Visible(), (std::vector<std::string>{"smenu", "prog", "prog_06", "prog_06_02"}));
    // Item 5 of prog_06 opens nothing, so resting on it closes the deeper prog_06_02 and leaves
    // the menus that lead to the item itself. The next two hovers repeat this one level further up
    // each time.
    Hover(g_xps->SubItemButton(Row("prog_06"), 5));
    EXPECT_EQ(Visible(), (std::vector<std::string>{"smenu", "prog", "prog_06"}));
    Hover(g_xps->SubItemButton(Row("prog"), 3));
    EXPECT_EQ(Visible(), (std::vector<std::string>{"smenu", "prog"}));
    Hover(g_xps->m_pBtnSMenu[0]);
    EXPECT_EQ(Visible(), std::vector<std::string>{"smenu"});
    // Index 8 is item 9, which opens smenu_09. A click on a plain item inside it then closes the
    // whole chain, the start menu included.
    Hover(g_xps->m_pBtnSMenu[8]);
    Click(g_xps->SubItemButton(Row("smenu_09"), 2));
    EXPECT_TRUE(Visible().empty());
    ClickStart();
    Click(g_xps->m_pBtnSMenu[19]);
    EXPECT_TRUE(Visible().empty());
}

TEST_F(StartMenuKit, WithoutTheAccessorNothingHappens) {
    g_pfnGetXPSMenu = NoXps;
    ClickStart();
    EXPECT_TRUE(Visible().empty());
    // Shown by hand, since the start button has no effect without the accessor and the items could
    // not be reached otherwise.
    g_xps->m_pSMenuWnd->ShowWindow(SW_SHOW);
    Hover(g_xps->m_pBtnSMenu[6]);
    // Items 7 and 9 would open a sub-menu and item 1 would close the start menu. With a null
    // accessor nothing is built and the menu stays as it was.
    Click(g_xps->m_pBtnSMenu[8]);
    Click(g_xps->m_pBtnSMenu[0]);
    EXPECT_TRUE(Built().empty());
    EXPECT_EQ(Visible(), std::vector<std::string>{"smenu"});
}

// ---- every sub-menu, by hover and by click ----------------------------------------

struct OpenCase {
    const char* name;
    bool click;                     // click each opening item; else rest on it
    // Runs in step with path: items[k] opens path[k]. In Prog0601, item 7 opens prog, its item 6
    // opens prog_06, and item 1 of that opens prog_06_01.
    std::vector<int> items;         // opening items from the start menu down
    std::vector<std::string> path;  // the sub-menus shown at the end, top first
    CPoint place;                   // the last one's place in the frame's client area
    int lastItemTop;                // top of its last item
};

class StartSubMenuCases : public StartMenuKit, public testing::WithParamInterface<OpenCase> {};

TEST_P(StartSubMenuCases, OpensOnceAndShowsExactlyItsPath) {
    const OpenCase& c = GetParam();
    ClickStart();
    // Counted once the start menu is up, so the later difference is made up of the sub-menus and
    // their buttons.
    const std::size_t windowsBefore = g_pCurQuestion->m_arrWindows.size();
    std::vector<CBkDialog*> first;
    for (int round = 0; round < 2; ++round) {  // the second round builds nothing
        CButtonST* opener = g_xps->m_pBtnSMenu[c.items[0] - 1];
        for (std::size_t k = 0; k < c.items.size(); ++k) {
            // Fetched inside the loop because a sub-menu's buttons do not exist until the step
            // before has opened it.
            if (k > 0) opener = g_xps->SubItemButton(Row(c.path[k - 1]), c.items[k]);
            c.click ? Click(opener) : Hover(opener);
        }
        std::vector<std::string> shown = {"smenu"};
        shown.insert(shown.end(), c.path.begin(), c.path.end());
        EXPECT_EQ(Visible(), shown);
        // Built lists menus in table order, so this holds while the table puts a parent ahead of
        // its children. It also proves that no sub-menu off the path was made.
        EXPECT_EQ(Built(), c.path);
        std::vector<CBkDialog*> now;
        for (const std::string& key : c.path) now.push_back(g_xps->m_pSubWnd[Row(key)]);
        // The first round compares the list with itself; the second checks that the same windows
        // are shown again and not replaced.
        if (round == 0) first = now;
        EXPECT_EQ(now, first);
        // Resting on plain item 1 closes the sub-menus but keeps their windows, so the next round
        // starts from the bare start menu.
        Hover(g_xps->m_pBtnSMenu[0]);
    }
    const simkit::StartSubMenu& m = simkit::kStartSubMenus[Row(c.path.back())];
    // Each sub-menu adds its own window and one for each item. For Prog06 that is 2 windows, 18
    // items in prog and 15 in prog_06, 35 in all.
    EXPECT_EQ(
        g_pCurQuestion->m_arrWindows.size(), windowsBefore + c.path.size() + [&] {
            std::size_t items = 0;
            for (const std::string& key : c.path) items += simkit::kStartSubMenus[Row(key)].items;
            return items;
        }());
    CBkDialog* wnd = g_xps->m_pSubWnd[Row(c.path.back())];
    // Pop-ups lie at the frame window's screen corner plus their offset.
    CRect placed = wnd->GetWindowRect();
    // The window rectangle is in screen coordinates, so it is converted before being compared with
    // a place in the client area. This serves child windows and pop-ups alike.
    m_frame->ScreenToClient(&placed);
    EXPECT_EQ(placed.TopLeft(), c.place);
    EXPECT_EQ((wnd->GetStyle() & WS_CHILD) != 0, !m.popup);
    EXPECT_EQ(wnd->m_arrControls.size(), static_cast<std::size_t>(m.items));
    EXPECT_EQ(PlaceOf(g_xps->SubItemButton(Row(c.path.back()), m.items)), CPoint(5, c.lastItemTop));
    // Item numbers start at 1, and one past the last gives null instead of a button.
    EXPECT_EQ(g_xps->SubItemButton(Row(c.path.back()), m.items + 1), nullptr);
}

// clang-format off
#define START_CASES(kind, click)                                                                   \
    OpenCase{"Smenu09" kind,   click, {9},        {"smenu_09"},                       {372, 194},  67}, \
    OpenCase{"Prog" kind,      click, {7},        {"prog"},                           {148, 107}, 397}, \
    OpenCase{"Prog05" kind,    click, {7, 5},     {"prog", "prog_05"},                {339, 208},  93}, \
    OpenCase{"Prog06" kind,    click, {7, 6},     {"prog", "prog_06"},                {339, 231}, 323}, \
    OpenCase{"Prog0601" kind,  click, {7, 6, 1},  {"prog", "prog_06", "prog_06_01"},  {506, 231},  67}, \
    OpenCase{"Prog0602" kind,  click, {7, 6, 2},  {"prog", "prog_06", "prog_06_02"},  {506, 253}, 116}, \
    OpenCase{"Prog0603" kind,  click, {7, 6, 3},  {"prog", "prog_06", "prog_06_03"},  {506, 275}, 185}, \
    OpenCase{"Prog0604" kind,  click, {7, 6, 4},  {"prog", "prog_06", "prog_06_04"},  {506, 297},  47}, \
    OpenCase{"Prog07" kind,    click, {7, 7},     {"prog", "prog_07"},                {339, 256},   1}, \
    OpenCase{"Prog13" kind,    click, {7, 13},    {"prog", "prog_13"},                {339, 392},   1}, \
    OpenCase{"Prog14" kind,    click, {7, 14},    {"prog", "prog_14"},                {339, 415},  45}, \
    OpenCase{"Prog16" kind,    click, {7, 16},    {"prog", "prog_16"},                {339, 461},   1}, \
    OpenCase{"Prog1601" kind,  click, {7, 16, 1}, {"prog", "prog_16", "prog_16_01"},  {440, 461},   1}, \
    OpenCase{"Prog17" kind,    click, {7, 17},    {"prog", "prog_17"},                {339, 461},  45}, \
    OpenCase{"Prog18" kind,    click, {7, 18},    {"prog", "prog_18"},                {339, 484},  23}
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, StartSubMenuCases,
                         testing::Values(START_CASES("ByHover", false),
                                         START_CASES("ByClick", true)),
                         [](const testing::TestParamInfo<OpenCase>& info) {
                             // The macro joins the row's name and its kind, as in Prog06ByHover,
                             // because GoogleTest needs distinct names and each row is used twice.
                             return std::string(info.param.name);
                         });
#undef START_CASES

}  // namespace
