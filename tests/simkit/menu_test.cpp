// The picture menu bar: building from the tree, and its behaviour under the
// pointer as a table of cases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_fixture.h"
#include "platform/text.h"
#include "simkit/cad_menu.h"

using namespace kittest;
using namespace testing_support;

namespace {

// The menu under test, shared by the fixtures, the accessor below and the plain-function handlers
// further down, which have no fixture object to reach it through.
CMenu_CADMain* g_menu = nullptr;
CMenu_CADMain* GetMenu() {
    return g_menu;
}
// An accessor that finds no menu although g_menu still points to one, for the test of callbacks
// that must then do nothing.
CMenu_CADMain* NoMenu() {
    return nullptr;
}

// Title widths that put each drop-down under its title, as the recorded
// pictures do: title k spans x dx_k + 1 .. dx_(k+1) - 1.
constexpr int kTitleWidth[simkit::kBarTitleCount] = {55, 53, 53, 54, 55, 54, 55, 52, 54, 54, 50};
constexpr int kMenuWidth = 120;
constexpr int kItemWidth = 110;

class MenuKit : public KitTest {
protected:
    // The pictures go into the store before MakeMenu because the menu takes its sizes from them:
    // each title starts one pixel after the end of the one before, so a missing picture would
    // shift the rest of the bar.
    void SetUp() override {
        KitTest::SetUp();
        AddPicture("menu_cadmain\\bk_main.jpg", 700, 20);
        for (int k = 1; k <= simkit::kBarTitleCount; ++k) {
            AddPicture(plat::Format("menu_cadmain\\btn_%02d_in.jpg", k), kTitleWidth[k - 1], 18);
            AddPicture(plat::Format("menu_cadmain\\btn_%02d_out.jpg", k), kTitleWidth[k - 1], 18);
        }
        // Each background is as high as the tree says the menu is, so a window sized to its
        // picture has room for all its items. Drop-down 07, for instance, gets 470 pixels.
        for (const simkit::MenuRow& m : simkit::kMenuTree) {
            const std::string path(m.path);
            AddPicture("menu_cadmain\\bk_" + path + ".jpg", kMenuWidth, simkit::MenuHeight(m));
            for (int i = 1; i <= m.items; ++i) {
                AddPicture(plat::Format("menu_cadmain\\btn_%s_%02d_in.jpg", path.c_str(), i),
                           kItemWidth, 18, RGB(0, 0, 160));
                AddPicture(plat::Format("menu_cadmain\\btn_%s_%02d_out.jpg", path.c_str(), i),
                           kItemWidth, 18);
            }
        }
        MakeMenu();
    }
    // The pointer and the accessor are cleared before the base class takes the question down, so
    // neither can carry this test's menu into the next one.
    void TearDown() override {
        g_menu = nullptr;
        g_pfnGetCadMenu = nullptr;
        KitTest::TearDown();
    }
    // As a script does: construct, install the accessor, place the attached windows.
    void MakeMenu() {
        g_menu = new CMenu_CADMain(m_frame, 22, 27);
        g_pfnGetCadMenu = GetMenu;
        m_frame->MoveChildren();
    }
    // The paths of the menu windows shown now, in tree order.
    std::vector<std::string> Visible() const {
        std::vector<std::string> out;
        for (const simkit::MenuRow& m : simkit::kMenuTree) {
            CBkDialog* w = g_menu->MenuWindow(m.path);
            // A menu that was never built has no window and counts as hidden here. Use Built() to
            // tell the two apart.
            if (w && w->IsWindowVisible()) out.emplace_back(m.path);
        }
        return out;
    }
    // Lists the menus that have a window, shown or not. Together with Visible() it separates a
    // menu built but hidden from one never built.
    std::vector<std::string> Built() const {
        std::vector<std::string> out;
        for (const simkit::MenuRow& m : simkit::kMenuTree) {
            if (g_menu->MenuWindow(m.path)) out.emplace_back(m.path);
        }
        return out;
    }
    // Moves the pointer onto the button and lets enough time pass for the delayed report. A null
    // button fails the test but returns only from this helper, so the caller's remaining steps
    // still run.
    static void Hover(CWnd* btn) {
        ASSERT_NE(btn, nullptr);
        MoveTo(*btn, 3, 3);
        AdvanceMs(5);  // the button reports the hover 1 ms after the entry
    }
};

// ---- building ------------------------------------------------------------------

TEST_F(MenuKit, ConstructionShowsOnlyTheBarWithItsTitlesOnePixelApart) {
    ASSERT_NE(g_menu->m_pBarWnd, nullptr);
    EXPECT_EQ(PlaceOf(g_menu->m_pBarWnd), CPoint(22, 27));
    // Each left edge is the previous one plus that title's width plus one pixel: 1 + 55 + 1 = 57,
    // then 57 + 53 + 1 = 111, and so on.
    const int lefts[] = {1, 57, 111, 165, 220, 276, 331, 387, 440, 495, 550};
    for (int k = 0; k < simkit::kBarTitleCount; ++k) {
        ASSERT_NE(g_menu->m_pBarBtn[k], nullptr);
        EXPECT_EQ(PlaceOf(g_menu->m_pBarBtn[k]), CPoint(lefts[k], 1)) << "title " << k + 1;
        // All titles share one control identifier, so it cannot tell them apart; what differs is
        // the pair of callbacks, checked below for title 3 at index 2.
        EXPECT_EQ(g_menu->m_pBarBtn[k]->GetDlgCtrlID(), 1001);
        EXPECT_EQ(g_menu->m_pBarBtn[k]->m_pfnLeave, nullptr);
    }
    EXPECT_EQ(g_menu->m_pBarBtn[2]->m_pfnClick, &CMenu_CADMain::OnBarClick03);
    EXPECT_EQ(g_menu->m_pBarBtn[2]->m_pfnHover, &CMenu_CADMain::OnBarHover03);
    EXPECT_FALSE(g_menu->m_bMenuMode);
    EXPECT_TRUE(Built().empty());
    EXPECT_EQ(g_menu->m_pBtn01[0], nullptr);
    EXPECT_EQ(g_menu->m_pSubWnd03[9], nullptr);
    // Collecting every visible child of the frame, not just the menus the tree knows, also catches
    // a stray window that construction might leave on show.
    std::vector<CWnd*> shown;
    for (CWnd* w : m_frame->GetChildren()) {
        if (w->IsWindowVisible()) shown.push_back(w);
    }
    EXPECT_EQ(shown, std::vector<CWnd*>{g_menu->m_pBarWnd});
    // Construction alone must enter the menu in the question's object list. The tests never delete
    // the menu themselves.
    const auto& objects = g_pCurQuestion->m_arrObjects;
    EXPECT_NE(std::find(objects.begin(), objects.end(), g_menu), objects.end());
}

TEST_F(MenuKit, ADropDownIsBuiltHiddenAtItsOffsetWithItemsHookedByTheTree) {
    g_menu->BuildDropDown07();
    CBkDialog* wnd = g_menu->m_pDropWnd[6];
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(wnd->IsWindowVisible());
    // The bar origin (22, 27) plus the drop-down's own offset. The 330 is one less than the left
    // edge of title 7 inside the bar, 331, so the menu hangs right under its title.
    EXPECT_EQ(PlaceOf(wnd), CPoint(22 + 330, 27 + 19));
    EXPECT_EQ(wnd->GetWindowRect().Size(), CSize(kMenuWidth, 470));  // sized to its picture
    EXPECT_EQ(wnd->m_arrControls.size(), 23u);
    // Items that open a cascade, counted from 1. They have callbacks of their own, so the loop
    // checks the default pair only on the others; openers 9 and 23 are sampled after it.
    const std::vector<int> opening = {9, 10, 13, 14, 15, 21, 22, 23};
    for (int i = 1; i <= 23; ++i) {
        CButtonST* b = g_menu->m_pBtn07[i - 1];
        ASSERT_NE(b, nullptr);
        // Identifiers run on from the drop-down's base: item 1 has 1014 and item 23 has 1036.
        EXPECT_EQ(b->GetDlgCtrlID(), 1014 + i - 1);
        EXPECT_EQ(b->GetWindowRect().Size(), CSize(kItemWidth, 18));
        const bool opens = std::find(opening.begin(), opening.end(), i) != opening.end();
        if (!opens) {
            EXPECT_EQ(b->m_pfnClick, &CMenu_CADMain::OnItemClickDefault) << "item " << i;
            EXPECT_EQ(b->m_pfnHover, &CMenu_CADMain::OnItemHoverLevel1) << "item " << i;
        }
    }
    EXPECT_EQ(g_menu->m_pBtn07[8]->m_pfnClick, &CMenu_CADMain::OnSubItemClick07_09);
    EXPECT_EQ(g_menu->m_pBtn07[8]->m_pfnHover, &CMenu_CADMain::OnSubItemHover07_09);
    EXPECT_EQ(g_menu->m_pBtn07[22]->m_pfnClick, &CMenu_CADMain::OnSubItemClick07_23);
    // Items at x 4, 18 pixels apart, separators before 5, 9, 14, 16, 21, 22.
    const int tops[] = {2,   20,  38,  56,  81,  99,  117, 135, 162, 180, 198, 216,
                        234, 261, 279, 306, 324, 342, 360, 378, 405, 432, 450};
    // Rows step by 18. The first separator adds 7 pixels (56 + 18 + 7 = 81) and each later one
    // adds 9 (135 + 18 + 9 = 162).
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(PlaceOf(g_menu->m_pBtn07[i]), CPoint(4, tops[i])) << "item " << i + 1;
}

TEST_F(MenuKit, ACascadeIsPlacedFromTheBarOriginWhetherOrNotItsParentsExist) {
    // Built directly, without its drop-down or second-level menu. The null checks below prove that
    // the call does not build them on the way, so a script can prepare a single cascade.
    g_menu->BuildDropDown03_10_03();
    CBkDialog* wnd = g_menu->m_pSubWnd03_10[2];
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(g_menu->m_pDropWnd[2], nullptr);
    EXPECT_EQ(g_menu->m_pSubWnd03[9], nullptr);
    // The bar origin (22, 27) plus an offset of (420, 245). No parent window takes part in the
    // sum, as none exists here.
    EXPECT_EQ(PlaceOf(wnd), CPoint(442, 272));
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(g_menu->m_pBtn03_10_03[i], nullptr);
        EXPECT_EQ(g_menu->m_pBtn03_10_03[i]->GetDlgCtrlID(), 1020 + i);
        EXPECT_EQ(g_menu->m_pBtn03_10_03[i]->m_pfnHover, &CMenu_CADMain::OnItemHoverLevel3);
    }
    // The frame keeps placing it there.
    wnd->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The window was just pushed to the frame's corner; the layout pass must bring it back from
    // the position kept for it, not from where it happens to be.
    m_frame->MoveChildren();
    EXPECT_EQ(PlaceOf(wnd), CPoint(442, 272));
}

TEST_F(MenuKit, ItemTopsOfABuiltMenuFollowTheTree) {
    g_menu->BuildDropDown03_14();
    // This menu starts at y 4 instead of 2 and has separators before items 2, 7 and 12: 4 + 18 + 7
    // = 29, then 101 + 18 + 9 = 128.
    const int tops[] = {4, 29, 47, 65, 83, 101, 128, 146, 164, 182, 200, 227, 245};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(PlaceOf(g_menu->m_pBtn03_14[i]), CPoint(4, tops[i]));
    g_menu->BuildDropDown02();  // one of the menus with items at x 2
    EXPECT_EQ(PlaceOf(g_menu->m_pBtn02[0]), CPoint(2, 2));
}

TEST_F(MenuKit, PassingOverClosedTitlesBuildsTheirDropDownsHidden) {
    // Entering a title while the menu is closed only prepares its drop-down. All eleven get built,
    // but no cascade does, and the menu mode stays off.
    for (CButtonST* title : g_menu->m_pBarBtn) Hover(title);
    EXPECT_EQ(Built(), (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07", "08",
                                                 "09", "10", "11"}));
    EXPECT_TRUE(Visible().empty());
    EXPECT_FALSE(g_menu->m_bMenuMode);
}

TEST_F(MenuKit, WithoutTheAccessorTheCallbacksDoNothing) {
    g_pfnGetCadMenu = NoMenu;
    ClickAt(*g_menu->m_pBarBtn[2], 3, 3);
    Hover(g_menu->m_pBarBtn[6]);
    EXPECT_FALSE(g_menu->m_bMenuMode);
    EXPECT_TRUE(Built().empty());
    // Building works on the object it is called on, so it succeeds without an accessor, and the
    // window can then be shown by hand to give HideAll something it could hide.
    g_menu->BuildDropDown03();
    g_menu->m_pDropWnd[2]->ShowWindow(SW_SHOW);
    // Although called on g_menu, it looks the menu up through the accessor, so drop-down 03 stays
    // on show.
    g_menu->HideAll();  // works on the accessor's menu: none
    EXPECT_EQ(Visible(), std::vector<std::string>{"03"});
}

// ---- behaviour ----------------------------------------------------------------

enum class Act { ClickTitle, HoverTitle, HoverItem, ClickItem, ClickMenuAt, ClickBarAt, HideAll };

// One user action. Which fields count depends on act: a title step names its drop-down in path,
// and item counts from 1 within the menu that path names.
struct Step {
    Act act;
    const char* path = "";  // the menu (titles: the drop-down)
    int item = 0;
    int x = 0, y = 0;  // ClickMenuAt / ClickBarAt: client point
};

// A sequence of actions and the state it must end in. The open flag and the visible menus are
// expected separately because they can differ: HideAll hides every window but leaves the mode on.
// List visible in tree order, as Visible() returns it.
struct MenuCase {
    const char* name;
    std::vector<Step> steps;
    bool open;
    std::vector<std::string> visible;
};

Step Title(Act a, const char* path) {
    return {a, path};
}
Step Item(Act a, const char* path, int item) {
    return {a, path, item};
}

class MenuBehaviour : public MenuKit, public testing::WithParamInterface<MenuCase> {
protected:
    void Do(const Step& s) {
        switch (s.act) {
            case Act::ClickTitle:
                // The last part of the path is the title's number and the array starts at 0, so
                // "03" gives 3 and picks index 2.
                ClickAt(*g_menu->m_pBarBtn[simkit::OpeningItem(s.path) - 1], 3, 3);
                break;
            case Act::HoverTitle:
                Hover(g_menu->m_pBarBtn[simkit::OpeningItem(s.path) - 1]);
                break;
            case Act::HoverItem:
                Hover(g_menu->ItemButton(s.path, s.item));
                break;
            case Act::ClickItem:
                // The button is used without a null check, so an earlier step must have built its
                // menu. Clicking an item of 07_10, for example, first needs a hover over item 10
                // of 07.
                ClickAt(*g_menu->ItemButton(s.path, s.item), 3, 3);
                break;
            case Act::ClickMenuAt:
                ClickAt(*g_menu->MenuWindow(s.path), s.x, s.y);
                break;
            case Act::ClickBarAt:
                ClickAt(*g_menu->m_pBarWnd, s.x, s.y);
                break;
            case Act::HideAll:
                g_menu->HideAll();
                break;
        }
    }
};

TEST_P(MenuBehaviour, EndsInTheExpectedStateAndRecordsNothing) {
    const MenuCase& c = GetParam();
    // The steps act on one menu and build on each other; only the state after the last one is
    // checked.
    for (const Step& s : c.steps) Do(s);
    EXPECT_EQ(g_menu->m_bMenuMode != FALSE, c.open);
    EXPECT_EQ(Visible(), c.visible);
    // The menu carries no commands of its own: nothing recorded, frame unchanged.
    EXPECT_EQ(g_pCurQuestion->m_nCurFrame, 1);
    EXPECT_EQ(CountRows("tb_op_tm_detail"), 0);
}

using V = std::vector<std::string>;

// Each case name becomes part of a test name, so it must be unique and made of letters, digits or
// underscores. As an example of the cascade rules, hovering over item 10 of 03 shows 03_10, and
// its item 3 shows 03_10_03; item 13 of 03 then hides both and shows 03_13.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuBehaviour,
    testing::Values(
        MenuCase{"TitleClickOpensItsDropDown", {Title(Act::ClickTitle, "03")}, true, V{"03"}},
        MenuCase{"SecondTitleClickCloses",
                 {Title(Act::ClickTitle, "03"), Title(Act::ClickTitle, "03")},
                 false,
                 V{}},
        MenuCase{"HoverWhileClosedShowsNothing", {Title(Act::HoverTitle, "03")}, false, V{}},
        MenuCase{"HoverWhileOpenSwitchesDropDowns",
                 {Title(Act::ClickTitle, "03"), Item(Act::HoverItem, "03", 10),
                  Title(Act::HoverTitle, "07")},
                 true,
                 V{"07"}},
        MenuCase{"ClickOnTheOtherOpenTitleCloses",
                 {Title(Act::ClickTitle, "03"), Title(Act::HoverTitle, "07"),
                  Title(Act::ClickTitle, "07")},
                 false,
                 V{}},
        MenuCase{"HoverOpensCascadesLevelByLevel",
                 {Title(Act::ClickTitle, "03"), Item(Act::HoverItem, "03", 10),
                  Item(Act::HoverItem, "03_10", 3)},
                 true,
                 V{"03", "03_10", "03_10_03"}},
        MenuCase{"AnotherOpenerReplacesTheCascadeAndItsChild",
                 {Title(Act::ClickTitle, "03"), Item(Act::HoverItem, "03", 10),
                  Item(Act::HoverItem, "03_10", 3), Item(Act::HoverItem, "03", 13)},
                 true,
                 V{"03", "03_13"}},
        MenuCase{"PlainDropDownItemClosesEveryCascade",
                 {Title(Act::ClickTitle, "03"), Item(Act::HoverItem, "03", 10),
                  Item(Act::HoverItem, "03_10", 3), Item(Act::HoverItem, "03", 12)},
                 true,
                 V{"03"}},
        MenuCase{"PlainSecondLevelItemClosesLevelThree",
                 {Title(Act::ClickTitle, "03"), Item(Act::HoverItem, "03", 10),
                  Item(Act::HoverItem, "03_10", 3), Item(Act::HoverItem, "03_10", 5)},
                 true,
                 V{"03", "03_10"}},
        MenuCase{"ThirdLevelItemChangesNothing",
                 {Title(Act::ClickTitle, "03"), Item(Act::HoverItem, "03", 10),
                  Item(Act::HoverItem, "03_10", 3), Item(Act::HoverItem, "03_10_03", 2)},
                 true,
                 V{"03", "03_10", "03_10_03"}},
        MenuCase{"ClickOnAnItemThatOpensACascadeClosesEverything",
                 {Title(Act::ClickTitle, "03"), Item(Act::HoverItem, "03", 10),
                  Item(Act::ClickItem, "03", 10)},
                 false,
                 V{}},
        MenuCase{"ClickOnACascadeItemNoScriptHookedClosesEverything",
                 {Title(Act::ClickTitle, "07"), Item(Act::HoverItem, "07", 10),
                  Item(Act::ClickItem, "07_10", 3)},
                 false,
                 V{}},
        MenuCase{"ClickOnADropDownItemNoScriptHookedClosesEverything",
                 {Title(Act::ClickTitle, "05"), Item(Act::ClickItem, "05", 1)},
                 false,
                 V{}},
        // Between items 3 and 4 of drop-down 03 lies a separator (y 56 to 62).
        MenuCase{"ClickOnAMenuSeparatorDoesNothing",
                 {Title(Act::ClickTitle, "03"), Step{Act::ClickMenuAt, "03", 0, 10, 59}},
                 true,
                 V{"03"}},
        // Titles 01 and 02 leave the bar's x 56 uncovered.
        MenuCase{"ClickOnTheBarBetweenTitlesDoesNothing",
                 {Title(Act::ClickTitle, "03"), Step{Act::ClickBarAt, "", 0, 56, 5}},
                 true,
                 V{"03"}},
        MenuCase{"HidingLeavesTheOpenMode",
                 {Title(Act::ClickTitle, "03"), Step{Act::HideAll}},
                 true,
                 V{}},
        MenuCase{"AfterHidingTheNextTitleEntryShowsItsDropDown",
                 {Title(Act::ClickTitle, "03"), Step{Act::HideAll}, Title(Act::HoverTitle, "07")},
                 true,
                 V{"07"}},
        MenuCase{"HidingANeverBuiltMenuDoesNothing", {Step{Act::HideAll}}, false, V{}}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// ---- script use ------------------------------------------------------------------

std::vector<int> g_answers;
// A script's handler replaces the menu's own closing, so it must do that itself: HideAll does not
// reset the mode, hence the flag is cleared separately. The frame number is noted and the answer
// saved before moving on, because afterwards m_nCurFrame is already the next frame.
int OnAnswer(CWnd*) {
    g_menu->m_bMenuMode = FALSE;
    g_menu->HideAll();
    g_answers.push_back(g_pCurQuestion->m_nCurFrame);
    g_pCurQuestion->SaveMethod(g_pCurQuestion->m_nCurFrame, 1);
    return g_pCurQuestion->NextFrameCallback();
}

TEST_F(MenuKit, AHookedItemRunsTheScriptsHandlerInsteadOfClosing) {
    g_answers.clear();
    // Item buttons exist only once their menu is built, so the menus are built first and the
    // callbacks replaced afterwards.
    g_menu->BuildDropDown03();
    g_menu->BuildDropDown06();
    g_menu->BuildDropDown06_24();
    g_menu->m_pBtn06_24[1]->m_pfnClick = OnAnswer;
    g_menu->m_pBtn03[15]->m_pfnClick = OnAnswer;
    // Unhooked items of the same menus keep the menu's own behaviour.
    ClickAt(*g_menu->m_pBarBtn[5], 3, 3);
    Hover(g_menu->m_pBtn06[23]);
    // Item 1 of 06_24 has no hook, so this click closes the whole menu. That is why the title must
    // be clicked again below; the hook on item 2 has to survive the closing and reopening.
    ClickAt(*g_menu->m_pBtn06_24[0], 3, 3);
    EXPECT_TRUE(g_answers.empty());
    ClickAt(*g_menu->m_pBarBtn[5], 3, 3);
    Hover(g_menu->m_pBtn06[23]);
    ClickAt(*g_menu->m_pBtn06_24[1], 3, 3);
    // The handler ran once and saw frame 1, while the question has since moved to frame 2.
    EXPECT_EQ(g_answers, std::vector<int>{1});
    EXPECT_EQ(g_pCurQuestion->m_nCurFrame, 2);
    EXPECT_EQ(CountRows("tb_op_tm_detail"), 1);
    EXPECT_FALSE(g_menu->m_bMenuMode);
    EXPECT_TRUE(Visible().empty());
}

std::vector<int> g_keys;
void OnKey(int vk, int, int) {
    g_keys.push_back(vk);
}

// The menu has no keyboard interface: while a title or an item it clicked
// keeps the focus, keys go to the question and none opens or closes the menu.
TEST_F(MenuKit, KeysAfterItsClicksGoToTheQuestionAndLeaveTheMenuAsItIs) {
    g_keys.clear();
    g_pCurQuestion->m_pfnKey = OnKey;
    ClickAt(*g_menu->m_pBarBtn[2], 3, 3);
    // The clicked title still has the focus. If the space bar pressed it like an ordinary button,
    // that second click would close drop-down 03.
    plat::input::KeyPress(VK_SPACE, " ");
    EXPECT_EQ(Visible(), std::vector<std::string>{"03"});
    ClickAt(*g_menu->m_pBarBtn[2], 3, 3);
    // Now the menu is closed, and a space that pressed the title would open it again.
    plat::input::KeyPress(VK_SPACE, " ");
    plat::input::KeyPress('N', "n");
    EXPECT_TRUE(Visible().empty());
    EXPECT_FALSE(g_menu->m_bMenuMode);
    EXPECT_EQ(g_keys, (std::vector<int>{VK_SPACE, VK_SPACE, 'N'}));
}

// Derives from KitTest directly, since MenuKit would fill the picture store and create the menu in
// SetUp. It therefore needs the same clearing of the pointer and accessor.
class MenuWithoutPictures : public KitTest {
protected:
    void TearDown() override {
        g_menu = nullptr;
        g_pfnGetCadMenu = nullptr;
        KitTest::TearDown();
    }
};

TEST_F(MenuWithoutPictures, StillBuildsAndWorksWithEmptyPictures) {
    g_menu = new CMenu_CADMain(m_frame, 22, 27);
    g_pfnGetCadMenu = GetMenu;
    // A title without its picture has no size; the next starts one pixel on.
    for (int k = 0; k < simkit::kBarTitleCount; ++k) {
        EXPECT_EQ(PlaceOf(g_menu->m_pBarBtn[k]), CPoint(1 + k, 1));
        EXPECT_EQ(g_menu->m_pBarBtn[k]->GetWindowRect().Size(), CSize(0, 0));
    }
    // The callback is called directly because a title of size 0 x 0 has no point to click.
    CMenu_CADMain::OnBarClick01(g_menu->m_pBarBtn[0]);
    ASSERT_NE(g_menu->m_pDropWnd[0], nullptr);
    EXPECT_TRUE(g_menu->m_pDropWnd[0]->IsWindowVisible());
    EXPECT_FALSE(g_menu->m_pDropWnd[0]->GetWindowRect().IsRectEmpty());  // the template's size
    // Item positions come from the tree and not from the pictures, so item 20 is at its usual top
    // even here.
    EXPECT_EQ(PlaceOf(g_menu->m_pBtn01[19]), CPoint(4, 387));
    CMenu_CADMain::OnItemClickDefault(g_menu->m_pBtn01[19]);
    EXPECT_FALSE(g_menu->m_bMenuMode);
    EXPECT_FALSE(g_menu->m_pDropWnd[0]->IsWindowVisible());
}

}  // namespace
