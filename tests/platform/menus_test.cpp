// Menu resources, popup menus (queued and the toolkit's own) and image-list drags.

#include "menus.h"

#include <gtest/gtest.h>

#include <optional>

#include "harness.h"
#include "platform/gdi.h"
#include "platform/imagelist.h"
#include "platform/menus.h"
#include "platform/paintdc.h"

using namespace testing_support;
using plat::MenuCommand;
using plat::MenuEntry;
using plat::MenuPopup;
using plat::MenuSeparator;

namespace {

// Tests menus, the popups they open and the pictures dragged from image lists, using one small
// registered menu and tiny bitmaps with known pixels. The popup tests install a service that
// answers TrackPopupMenu: one takes choices from a queue, the other shows a real menu and is
// driven by key presses. Commands sent to the owner arrive as messages, so those tests pump before
// reading its log. The popup service, the hook and the drag in progress are shared by the whole
// process, so fixtures reset them in TearDown.
constexpr UINT kTestMenu = 9001;
// TPM_RETURNCMD makes TrackPopupMenu return the chosen command's number, and TPM_NONOTIFY keeps
// the owner from also getting a message.
constexpr UINT kScriptFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;

// Popup 0: a command, a separator, a sub-menu two levels deep with a greyed
// item, a greyed command and a checked one. Popup 1 holds a command popup 0
// does not have.
std::vector<MenuEntry> TestMenuItems() {
    return {
        MenuPopup("first",
                  {
                      MenuCommand(101, "打开(&O)"),
                      MenuSeparator(),
                      MenuPopup("发送到",
                                {
                                    MenuCommand(201, "桌面"),
                                    MenuCommand(202, "软盘", MF_GRAYED),
                                    MenuPopup("更多", {MenuCommand(301, "深处")}),
                                }),
                      MenuCommand(102, "删除", MF_GRAYED),
                      MenuCommand(103, "属性", MF_CHECKED),
                  }),
        MenuPopup("second", {MenuCommand(401, "别处")}),
    };
}

// Tests that load kTestMenu register it first, so they can run alone or in any order.
void RegisterTestMenu() {
    plat::RegisterMenuResource(kTestMenu, TestMenuItems());
}

// Records the command numbers that reach the window. The number is in the low word of wParam, and
// TRUE marks the message as handled.
class CommandLog : public CWnd {
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

// ---- menus from resources and from code ------------------------------------------

TEST(MenuResource, LoadedMenuListsItsItemsByPositionAndByCommand) {
    RegisterTestMenu();
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTestMenu));
    // The refused second load must leave the first menu in place, as the count of 2 on the next
    // line confirms.
    EXPECT_FALSE(menu.LoadMenu(kTestMenu));  // one menu per object
    EXPECT_EQ(menu.GetMenuItemCount(), 2);
    // An entry that opens a sub-menu has no command number, so it gives kMenuNoId, while a
    // separator gives 0.
    EXPECT_EQ(menu.GetMenuItemID(0), kMenuNoId);

    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    // Asking again gives the same object, so callers may compare or keep the pointer while the
    // menu exists.
    EXPECT_EQ(popup, menu.GetSubMenu(0));
    EXPECT_EQ(popup->GetMenuItemCount(), 5);
    EXPECT_EQ(popup->GetMenuItemID(0), 101u);
    EXPECT_EQ(popup->GetMenuItemID(1), 0u);  // separator
    EXPECT_EQ(popup->GetMenuItemID(2), kMenuNoId);
    // The five items are at positions 0 to 4, so 5 is past the end. The result is 0 as for a
    // separator; the number alone does not tell the two apart.
    EXPECT_EQ(popup->GetMenuItemID(5), 0u);
    EXPECT_EQ(popup->GetSubMenu(0), nullptr);
    EXPECT_EQ(popup->GetResourceId(), kTestMenu);

    std::string text;
    // The length is in bytes: three characters of three UTF-8 bytes each make 9.
    EXPECT_EQ(popup->GetMenuString(2, text, MF_BYPOSITION), 9);
    EXPECT_EQ(text, "发送到");
    // By command the whole tree is searched.
    menu.GetMenuString(301, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "深处");
    // A failed search must also clear text, or the caller would go on with the string of the
    // previous lookup.
    EXPECT_EQ(menu.GetMenuString(999, text, MF_BYCOMMAND), 0);
    EXPECT_EQ(text, "");

    // Position 2 of the first popup is 发送到, and position 2 within that is 更多. A menu this deep
    // still reports the number of the resource it came from.
    CMenu* deepest = popup->GetSubMenu(2)->GetSubMenu(2);
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(deepest->GetMenuItemID(0), 301u);
    EXPECT_EQ(deepest->GetResourceId(), kTestMenu);

    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(kTestMenu + 1));
    // No menu at all counts as -1, which keeps it apart from a menu with no items.
    EXPECT_EQ(missing.GetMenuItemCount(), -1);
}

TEST(MenuResource, ItemStatesChangeInTheLoadedMenuOnly) {
    RegisterTestMenu();
    CMenu menu;
    menu.LoadMenu(kTestMenu);
    CMenu* popup = menu.GetSubMenu(0);
    // The setters return the state before the change, so 101, unchecked until now, gives
    // MF_UNCHECKED and the next line sees the new state.
    EXPECT_EQ(popup->CheckMenuItem(101, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(popup->GetMenuState(101, MF_BYCOMMAND), MF_CHECKED);
    // Position 4 is command 103, which the resource marks as checked.
    EXPECT_EQ(popup->CheckMenuItem(4, MF_BYPOSITION | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(popup->EnableMenuItem(102, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    // Command 201 is inside the 发送到 sub-menu: a change by command reaches nested menus too.
    EXPECT_EQ(popup->EnableMenuItem(201, MF_BYCOMMAND | MF_DISABLED), MF_ENABLED);
    EXPECT_EQ(popup->GetMenuState(2, MF_BYPOSITION), MF_POPUP);
    // MF_BYCOMMAND is zero, so leaving it out still means a search by command. An unknown item
    // gives kMenuNoId, which cannot be taken for an earlier state.
    EXPECT_EQ(popup->CheckMenuItem(999, MF_CHECKED), kMenuNoId);
    EXPECT_EQ(popup->EnableMenuItem(9, MF_BYPOSITION | MF_GRAYED), kMenuNoId);

    // A fresh load shows the registered states again, so the edits above touched a copy and not
    // the resource.
    CMenu again;
    again.LoadMenu(kTestMenu);
    EXPECT_EQ(again.GetMenuState(101, MF_BYCOMMAND), MF_STRING);
    EXPECT_EQ(again.GetMenuState(102, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(again.GetMenuState(103, MF_BYCOMMAND), MF_CHECKED);
}

TEST(MenuBuiltByCode, AppendedSubMenuLivesWithItsParentUntilDestroyed) {
    CMenu top;
    ASSERT_TRUE(top.CreatePopupMenu());
    HMENU subHandle = nullptr;
    {
        // This object goes out of scope after its menu was hung under top. The menu itself must
        // survive that, since it now belongs to its parent.
        CMenu sub;
        sub.CreatePopupMenu();
        sub.AppendMenu(MF_STRING, 7, "七");
        sub.AppendMenu(MF_SEPARATOR);
        subHandle = sub.GetSafeHmenu();
        ASSERT_TRUE(
            top.AppendMenu(MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(subHandle), "更多"));
        // The sub-menu already hangs under top, so adding top to it would close a ring that any
        // walk over the tree would follow forever. The append of top to itself below is refused
        // for the same reason.
        EXPECT_FALSE(
            sub.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(top.GetSafeHmenu()), "loop"));
    }
    top.AppendMenu(MF_STRING | MF_CHECKED, 8, "八");
    EXPECT_FALSE(top.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(top.GetSafeHmenu()), "self"));

    std::vector<MenuEntry> expected{
        MenuPopup("更多", {MenuCommand(7, "七"), MenuSeparator()}),
        MenuCommand(8, "八", MF_CHECKED),
    };
    // The full comparison also shows that the refused appends left no entry behind.
    EXPECT_EQ(top.Describe(), expected);
    EXPECT_EQ(top.GetResourceId(), 0u);

    CMenu* sub = top.GetSubMenu(0);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetSafeHmenu(), subHandle);
    // Destroying the parent takes the sub-menu with it, and a second call has nothing left to
    // destroy. The sub pointer can still be asked afterwards and reports -1.
    EXPECT_TRUE(top.DestroyMenu());
    EXPECT_FALSE(top.DestroyMenu());
    EXPECT_EQ(sub->GetMenuItemCount(), -1);
    CMenu other;
    other.CreatePopupMenu();
    // The handle value outlived its menu; appending it must fail rather than attach something that
    // no longer exists.
    EXPECT_FALSE(other.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(subHandle), "dead"));
}

// ---- popup menus answered from the queue -------------------------------------------

class PopupMenus : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestMenu();
        plat::SetPopupMenuService(queued);
        owner.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0);
        menu.LoadMenu(kTestMenu);
    }
    void TearDown() override {
        plat::SetPopupMenuService(nullptr);
        plat::SetPopupMenuHook(nullptr);
    }
    // Shared with the popup code, so the test can queue answers before a menu opens and read the
    // record of opened menus afterwards.
    std::shared_ptr<plat::QueuedPopupChoices> queued = std::make_shared<plat::QueuedPopupChoices>();
    CommandLog owner;
    CMenu menu;
};

// An empty queued means no answer is waiting, while 0 is an answer that closes the menu without a
// choice. The result is what TrackPopupMenu returns, and posted is what the owner receives.
struct TrackCase {
    const char* name;
    UINT flags;
    std::optional<UINT> queued;
    BOOL result;
    std::vector<UINT> posted;
};

class PopupTracking : public PopupMenus, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(PopupTracking, ReturnsOrPostsTheChoiceAsTheFlagsSay) {
    const TrackCase& c = GetParam();
    if (c.queued) queued->QueueChoice(*c.queued);
    EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(c.flags, 300, 201, &owner), c.result);
    // The command is posted rather than sent, so the log stays empty until the messages are
    // pumped.
    Pump();
    EXPECT_EQ(owner.commands, c.posted);
}

// With TPM_RETURNCMD the result is the command, or 0 for a closed menu or an item that cannot be
// chosen. Without it the result is TRUE even when the menu closes without a choice, and the
// command travels by message unless TPM_NONOTIFY is set. Command 401 exists in the resource but
// under popup 1, so a menu opened from popup 0 must not accept it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopupTracking,
    ::testing::Values(TrackCase{"ChosenCommandIsReturned", kScriptFlags, 101, 101, {}},
                      TrackCase{"ClosedWithoutAChoiceReturnsZero", kScriptFlags, 0, 0, {}},
                      TrackCase{"NothingQueuedClosesTheMenu", kScriptFlags, std::nullopt, 0, {}},
                      TrackCase{"ItemTwoSubMenusDown", kScriptFlags, 301, 301, {}},
                      TrackCase{"GreyedItemCannotBeChosen", kScriptFlags, 102, 0, {}},
                      TrackCase{"GreyedItemInASubMenuCannotBeChosen", kScriptFlags, 202, 0, {}},
                      TrackCase{"CommandOfAnotherPopupIsNotOffered", kScriptFlags, 401, 0, {}},
                      TrackCase{"WithoutReturnCmdTheOwnerGetsACommandMessage",
                                TPM_LEFTALIGN | TPM_RIGHTBUTTON,
                                201,
                                TRUE,
                                {201}},
                      TrackCase{"NoNotifySendsNothing", TPM_NONOTIFY, 201, TRUE, {}},
                      TrackCase{"ClosedMenuSendsNothing", TPM_LEFTALIGN, 0, TRUE, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupMenus, EveryOpenedMenuIsRecordedAndPassesTheHook) {
    std::vector<UINT> hooked;
    plat::SetPopupMenuHook(
        [&](const plat::PopupMenuRequest& r) { hooked.push_back(r.resourceId); });
    // Answers are used in the order the menus open: 301 goes to the sub-menu and 9 to the menu
    // built by code.
    queued->QueueChoice(301);
    queued->QueueChoice(9);
    menu.GetSubMenu(0)->GetSubMenu(2)->TrackPopupMenu(kScriptFlags, 300, 201, &owner);
    CMenu byCode;
    byCode.CreatePopupMenu();
    byCode.AppendMenu(MF_STRING, 9, "九");
    // With TPM_RETURNCMD no window has to receive the command, so a null owner works and is
    // recorded as 0.
    EXPECT_EQ(byCode.TrackPopupMenu(kScriptFlags, 5, 6, nullptr), 9);

    EXPECT_EQ(hooked, (std::vector<UINT>{kTestMenu, 0}));
    ASSERT_EQ(queued->opened.size(), 2u);
    const auto& first = queued->opened[0];
    EXPECT_EQ(first.request.resourceId, kTestMenu);
    EXPECT_EQ(first.request.point, CPoint(300, 201));
    // The three script flags added up: 0x100 for return, 0x80 for no notify and 0x2 for the right
    // button.
    EXPECT_EQ(first.request.flags, 0x182u);
    EXPECT_EQ(first.owner, owner.m_hWnd);
    EXPECT_EQ(first.queued, 301u);
    EXPECT_EQ(first.returned, 301u);
    std::vector<MenuEntry> sendTo{
        MenuCommand(201, "桌面"),
        MenuCommand(202, "软盘", MF_GRAYED),
        MenuPopup("更多", {MenuCommand(301, "深处")}),
    };
    // The request describes the menu that was opened, here the 发送到 sub-menu with its nested one,
    // not the whole resource.
    EXPECT_EQ(first.request.items, sendTo);
    EXPECT_EQ(queued->opened[1].request.resourceId, 0u);
    EXPECT_EQ(queued->opened[1].owner, 0u);
}

// ---- the program's own menu resources ---------------------------------------------

// A window that opens a context menu as the question scripts do: resource by
// number, its first popup, at the cursor one pixel lower, returning the command.
class ContextMenuWindow : public CWnd {
public:
    UINT resource = 0;
    std::vector<int> results;

protected:
    // TrackPopupMenu returns after the menu has closed, so the menu can be destroyed right after
    // it. It takes screen coordinates, hence the conversion of the client point first.
    void OnRButtonDown(UINT, CPoint point) override {
        CMenu menu;
        menu.LoadMenu(resource);
        ClientToScreen(&point);
        results.push_back(
            menu.GetSubMenu(0)->TrackPopupMenu(kScriptFlags, point.x, point.y + 1, this));
        menu.DestroyMenu();
    }
};

TEST_F(PopupMenus, DesktopIconMenuReturnsTheQueuedCommandAndZeroWhenClosed) {
    res::RegisterMenus();
    ContextMenuWindow frame;
    frame.resource = 230;
    frame.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 2, 800, 602), nullptr, 0);
    // Clicks apart by more than the double-click time, or the next is a double click.
    for (UINT choice : {32793u, 0u, 33330u}) {
        queued->QueueChoice(choice);
        RightClickAt(frame, 40, 440);
        AdvanceMs(1000);
    }
    EXPECT_EQ(frame.results, (std::vector<int>{32793, 0, 33330}));
    ASSERT_EQ(queued->opened.size(), 3u);
    EXPECT_EQ(queued->opened[0].request.resourceId, 230u);
    // The window's top is at 2, so client y 440 is screen y 442, and the handler adds one pixel:
    // 443.
    EXPECT_EQ(queued->opened[0].request.point, CPoint(40, 443));
}

TEST(ProgramMenus, DesktopIconMenuHoldsItsCommandsInOrder) {
    res::RegisterMenus();
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(230));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    std::vector<UINT> ids;
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) ids.push_back(popup->GetMenuItemID(i));
    // Read by position, kMenuNoId at 4 and 6 marks the sub-menus, and the zeros at 5, 7, 10 and 14
    // are separators.
    EXPECT_EQ(ids, (std::vector<UINT>{32793, 33315, 33316, 33332, kMenuNoId, 0, kMenuNoId, 0, 33319,
                                      33320, 0, 33321, 33322, 33323, 0, 33324}));
    std::string text;
    popup->GetMenuString(32793, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "打开(&O)");
    popup->GetMenuString(6, text, MF_BYPOSITION);
    EXPECT_EQ(text, "发送到(&N)");
    // Command 33330 is not in the list above because it is inside a sub-menu; the search by
    // command still finds it.
    popup->GetMenuString(33330, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "3.5 软盘 (A:)");
    std::vector<MenuEntry> upload{MenuCommand(33325, "连接向导"), MenuSeparator()};
    EXPECT_EQ(popup->GetSubMenu(4)->Describe(), upload);
}

// Walks the tree depth first with one shared ids list, so a number used at two different levels is
// caught as well. Findings are gathered as text instead of asserted here, so one run reports them
// together with the entries they concern.
void CollectIds(const std::vector<MenuEntry>& items, std::vector<UINT>& ids,
                std::vector<std::string>& problems) {
    for (const MenuEntry& e : items) {
        if (e.IsPopup()) {
            if (e.items.empty()) problems.push_back("empty sub-menu " + e.text);
            CollectIds(e.items, ids, problems);
        } else if (!e.IsSeparator()) {
            if (e.id == 0) problems.push_back("command without id: " + e.text);
            // The check comes before the number is added, or an entry would count as its own
            // duplicate.
            if (std::find(ids.begin(), ids.end(), e.id) != ids.end()) {
                problems.push_back("command " + std::to_string(e.id) + " twice");
            }
            ids.push_back(e.id);
        }
    }
}

TEST(ProgramMenus, EveryResourceIsAPopupWithDistinctCommands) {
    for (const res::MenuResource& r : res::MenuResources()) {
        SCOPED_TRACE(r.id);
        // Must be an ASSERT, because the next line reads the first item.
        ASSERT_FALSE(r.items.empty());
        EXPECT_TRUE(r.items[0].IsPopup());
        // Starts empty for each resource: numbers must be distinct within one resource but may
        // recur in another.
        std::vector<UINT> ids;
        std::vector<std::string> problems;
        CollectIds(r.items, ids, problems);
        EXPECT_EQ(problems, std::vector<std::string>{});
    }
}

// ---- the toolkit's own popup menu ---------------------------------------------------

// A layer window is up with the focus, as in the program: the layer's input
// routing must leave the menu's keys to the menu.
class ToolkitPopup : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestMenu();
        menu.LoadMenu(kTestMenu);
        plat::SetPopupMenuService(toolkit);
        owner.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
        owner.SetFocus();
    }
    void TearDown() override { plat::SetPopupMenuService(nullptr); }
    // Presses the keys once the menu shows, then Esc while a menu is still
    // open (a few times at most), so a failing test cannot hang.
    void Keys(std::vector<UINT> keys) {
        // TrackPopupMenu does not return while the menu is open, so keys cannot be sent after it.
        // They are left in a callback that runs once the menu shows, which means Keys must be
        // called before Track.
        toolkit->onShown = [this, keys] {
            // Taken before the first key, since the keys may open sub-menus or close the menu.
            shownAt = toolkit->OpenMenuRect();
            for (UINT vk : keys) toolkit->SendKey(vk);
            for (int i = 0; i < 5 && toolkit->SendKey(VK_ESCAPE); ++i) {
            }
        };
    }
    int Track(UINT flags, int x, int y) {
        return menu.GetSubMenu(0)->TrackPopupMenu(flags, x, y, &owner);
    }
    std::shared_ptr<plat::ToolkitPopupMenus> toolkit = std::make_shared<plat::ToolkitPopupMenus>();
    CommandLog owner;
    CMenu menu;
    CRect shownAt;
};

TEST_F(ToolkitPopup, EscapeClosesTheMenuWithoutAChoice) {
    // Down first selects 101, so Escape has to give up a selection and not merely close an
    // untouched menu.
    Keys({VK_DOWN, VK_ESCAPE});
    EXPECT_EQ(Track(kScriptFlags, 120, 90), 0);
    EXPECT_EQ(shownAt.TopLeft(), CPoint(120, 90));
}

TEST_F(ToolkitPopup, KeysWalkIntoNestedSubMenusPastSeparatorsAndGreyedItems) {
    // Down: 101; Down: over the separator to 发送到; Right: 201; Down: over
    // the greyed 202 to 更多; Right: 301.
    Keys({VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_RETURN});
    EXPECT_EQ(Track(kScriptFlags, 120, 90), 301);
}

TEST_F(ToolkitPopup, WithoutReturnCmdTheChoiceReachesTheOwner) {
    Keys({VK_DOWN, VK_RETURN});
    // TRUE here means success, not a command number; 101 comes through the owner's message queue.
    EXPECT_EQ(Track(TPM_LEFTALIGN, 120, 90), TRUE);
    Pump();
    EXPECT_EQ(owner.commands, std::vector<UINT>{101});
}

TEST_F(ToolkitPopup, RightAlignedMenuEndsAtThePoint) {
    // Even with no keys to press this is needed: it records the rectangle and closes the menu with
    // Escape.
    Keys({});
    Track(kScriptFlags | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, 400, 300);
    // The right and bottom of a CRect lie just outside it, so the menu's last pixel is at (399,
    // 299).
    EXPECT_EQ(shownAt.BottomRight(), CPoint(400, 300));
}

// ---- image lists and drags ------------------------------------------------------------

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// w x 4 pixels: red, with white in columns 3..5 of every 6.
HBITMAP MakePicture(int w) {
    HBITMAP bmp = CreateBitmap32(w, 4, kRed);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(bmp);
    // A stripe may run past the edge: at width 17 the third starts at column 15 and just two of
    // its columns fit.
    for (int x = 3; x < w; x += 6) dc.FillSolidRect(x, 0, 3, 4, kWhite);
    // Takes the bitmap out of the DC before it is handed over; the caller owns it and must delete
    // it.
    dc.SelectObject(static_cast<HBITMAP>(nullptr));
    return bmp;
}

// The index is that of the first image added, or -1 when none was; count is the list's size
// afterwards.
struct AddCase {
    const char* name;
    int width;  // 0: no bitmap
    int index;
    int count;
};

class ImageListAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(ImageListAdd, CutsTheBitmapIntoImagesOfTheListWidth) {
    const AddCase& c = GetParam();
    CImageList list;
    ASSERT_TRUE(list.Create(6, 4, ILC_COLOR24 | ILC_MASK, 1, 1));
    HBITMAP bmp = c.width ? MakePicture(c.width) : nullptr;
    EXPECT_EQ(list.Add(bmp, kWhite), c.index);
    EXPECT_EQ(list.GetImageCount(), c.count);
    DeleteBitmap(bmp);
}

// The list width is 6, so a bitmap 17 wide gives 17 / 6 = 2 images and the last 5 columns are
// dropped. One 5 wide holds no full image and adds nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ImageListAdd,
                         ::testing::Values(AddCase{"OneImage", 6, 0, 1},
                                           AddCase{"TwoImages", 12, 0, 2},
                                           AddCase{"RemainderDropped", 17, 0, 2},
                                           AddCase{"NarrowerThanOneImage", 5, -1, 0},
                                           AddCase{"NoBitmap", 0, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The blue background occurs nowhere in the picture, so a blue pixel in a drag image proves that
// the window shows through.
class LockWindow : public CWnd {
public:
    std::vector<CPoint> presses;

protected:
    BOOL OnEraseBkgnd(CDC* pDC) override {
        pDC->FillSolidRect(GetClientRect(), kBlue);
        return TRUE;
    }
    void OnLButtonDown(UINT, CPoint point) override { presses.push_back(point); }
};

class ImageListDrag : public ::testing::Test {
protected:
    void SetUp() override {
        lock.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(100, 80, 400, 280), nullptr, 0);
        // Lets the window paint itself before a drag starts, since some tests read its colour from
        // under the picture.
        Pump();
    }
    // The drag belongs to the process, not to a list, so one left open would carry over into the
    // next test.
    void TearDown() override { CImageList::EndDrag(); }
    void MakeList(UINT flags) {
        list.Create(6, 4, flags, 1, 1);
        HBITMAP bmp = MakePicture(6);
        list.Add(bmp, kWhite);
        // The list keeps its own pixels, so the bitmap can go as soon as it has been added.
        DeleteBitmap(bmp);
    }
    // Gives an empty rectangle when no picture is shown, so a hidden picture can be compared like
    // any position.
    static CRect DragRect() {
        CWnd* w = CImageList::GetDragImageWindow();
        return w ? w->GetWindowRect() : CRect();
    }
    static COLORREF DragPixel(int x, int y) {
        HBITMAP shot = PrintWindow(CImageList::GetDragImageWindow());
        COLORREF c = GetBitmapPixel(shot, x, y);
        DeleteBitmap(shot);
        return c;
    }
    LockWindow lock;
    CImageList list;
};

struct PlaceCase {
    const char* name;
    CPoint hotSpot;
    CPoint moveTo;   // relative to the lock window
    CRect expected;  // screen; empty: no picture shown
};

class DragPlacement : public ImageListDrag, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(DragPlacement, PictureSitsAtThePointLessTheHotSpotClippedToTheLockWindow) {
    const PlaceCase& c = GetParam();
    MakeList(ILC_COLOR24 | ILC_MASK);
    ASSERT_TRUE(list.BeginDrag(0, c.hotSpot));
    // Entering at another point first makes the case depend on DragMove to bring the picture to
    // its place.
    ASSERT_TRUE(CImageList::DragEnter(&lock, CPoint(10, 20)));
    ASSERT_TRUE(CImageList::DragMove(c.moveTo));
    EXPECT_EQ(DragRect(), c.expected);
}

// The window covers (100, 80) to (400, 280). Moving to (50, 60) with hot spot (2, 1) puts the
// corner at 100 + 50 - 2 = 148 and 80 + 60 - 1 = 139. At x 297 the picture would span 397 to 403
// and is cut at 400. With hot spot (3, 2) at (1, 1) it would start at (98, 79) and loses two
// columns and one row. At x 300 nothing is left inside, so no picture is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragPlacement,
    ::testing::Values(PlaceCase{"AtThePoint", {0, 0}, {50, 60}, {150, 140, 156, 144}},
                      PlaceCase{"HotSpotPulledBack", {2, 1}, {50, 60}, {148, 139, 154, 143}},
                      PlaceCase{"ClippedAtTheRightEdge", {0, 0}, {297, 10}, {397, 90, 400, 94}},
                      PlaceCase{"ClippedAtTheTopLeft", {3, 2}, {1, 1}, {100, 80, 104, 83}},
                      PlaceCase{"OutsideTheLockWindow", {0, 0}, {300, 10}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageListDrag, MaskColourShowsTheLockWindowBeneath) {
    MakeList(ILC_COLOR24 | ILC_MASK);
    list.BeginDrag(0, CPoint(0, 0));
    CImageList::DragEnter(&lock, CPoint(10, 20));
    ASSERT_EQ(DragRect(), CRect(110, 100, 116, 104));
    EXPECT_EQ(DragPixel(0, 0), kRed);
    EXPECT_EQ(DragPixel(2, 3), kRed);
    // Columns 3 to 5 are white, the colour given to Add as the mask, so the blue of the window
    // appears there.
    EXPECT_EQ(DragPixel(3, 0), kBlue);
    EXPECT_EQ(DragPixel(5, 3), kBlue);
}

TEST_F(ImageListDrag, WithoutAMaskEveryPixelIsDrawn) {
    MakeList(ILC_COLOR24);
    list.BeginDrag(0, CPoint(0, 0));
    CImageList::DragEnter(&lock, CPoint(10, 20));
    // The list has no mask, so the colour given to Add has no effect and the white stripe is
    // drawn.
    EXPECT_EQ(DragPixel(3, 0), kWhite);
}

TEST_F(ImageListDrag, MouseGoesThroughThePictureToTheWindowBelow) {
    MakeList(ILC_COLOR24 | ILC_MASK);
    list.BeginDrag(0, CPoint(0, 0));
    CImageList::DragEnter(&lock, CPoint(10, 20));
    ASSERT_NE(CImageList::GetDragImageWindow(), nullptr);
    // Screen point (111, 101) lies within the picture, which covers (110, 100) to (116, 104), yet
    // the lock window is found. It is client point (11, 21), where the click below must arrive.
    EXPECT_EQ(WindowFromPoint(CPoint(111, 101)), &lock);
    ClickAt(lock, 11, 21);
    EXPECT_EQ(lock.presses, (std::vector<CPoint>{{11, 21}}));
}

TEST_F(ImageListDrag, LeaveShowNolockAndEndDragHideThePicture) {
    MakeList(ILC_COLOR24 | ILC_MASK);
    list.BeginDrag(0, CPoint(0, 0));
    EXPECT_EQ(CImageList::GetDragImageWindow(), nullptr);  // not entered yet
    CImageList::DragEnter(&lock, CPoint(10, 20));
    EXPECT_TRUE(CImageList::DragLeave(&lock));
    EXPECT_EQ(CImageList::GetDragImageWindow(), nullptr);
    // Leaving hides the picture but does not end the drag, so entering again needs no new
    // BeginDrag.
    CImageList::DragEnter(&lock, CPoint(30, 40));
    EXPECT_EQ(DragRect(), CRect(130, 120, 136, 124));
    CImageList::DragShowNolock(FALSE);
    EXPECT_EQ(CImageList::GetDragImageWindow(), nullptr);
    // Showing it again needs no position: the drag remembers the last one while hidden.
    CImageList::DragShowNolock(TRUE);
    EXPECT_EQ(DragRect(), CRect(130, 120, 136, 124));
    CImageList::EndDrag();
    EXPECT_EQ(CImageList::GetDragImageWindow(), nullptr);
    EXPECT_FALSE(CImageList::DragMove(CPoint(1, 1)));
}

TEST_F(ImageListDrag, EmptyListDragsWithoutAPicture) {
    list.Create(6, 4, ILC_COLOR24 | ILC_MASK, 1, 1);
    list.Add(static_cast<HBITMAP>(nullptr), kWhite);  // the picture could not be read
    // There is no image 0 to drag. The calls that follow must then fail quietly, since a caller
    // may go on without checking this result.
    EXPECT_FALSE(list.BeginDrag(0, CPoint(0, 0)));
    EXPECT_FALSE(CImageList::DragEnter(&lock, CPoint(10, 20)));
    EXPECT_FALSE(CImageList::DragMove(CPoint(20, 20)));
    EXPECT_EQ(CImageList::GetDragImageWindow(), nullptr);
}

TEST_F(ImageListDrag, PictureOutlivesTheListItCameFrom) {
    {
        CImageList shortLived;
        shortLived.Create(6, 4, ILC_COLOR24 | ILC_MASK, 1, 1);
        HBITMAP bmp = MakePicture(6);
        shortLived.Add(bmp, kWhite);
        DeleteBitmap(bmp);
        shortLived.BeginDrag(0, CPoint(0, 0));
    }
    // The list is gone by now, so BeginDrag must have taken a copy of the image for the drag to
    // use.
    CImageList::DragEnter(&lock, CPoint(10, 20));
    EXPECT_EQ(DragPixel(0, 0), kRed);
}

}  // namespace
