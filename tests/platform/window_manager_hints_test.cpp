// What a window manager may do with the program's top-level windows: what
// each one's style gives it, kept while the program moves and sizes it;
// where the learner minimises an owned window, a click on its owner brings it
// back; a state the manager gives a window without the box for it (the
// layer's windows and the toolkit's message boxes alike) is taken back; every
// top-level window lies inside the screen; and where no manager runs, a
// message box draws its own caption.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "harness.h"
#include "platform/app.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/msgbox.h"
#include "platform/window.h"

using namespace testing_support;

namespace {

struct HintsCase {
    const char* name;
    DWORD style;
    bool owned;
    plat::ManagerHints expected;
};

void PrintTo(const HintsCase& c, std::ostream* os) {
    *os << c.name;
}

class StyleGives : public ::testing::TestWithParam<HintsCase> {};

// Made, and then sized anew by the program: what the manager is told follows
// the new size.
TEST_P(StyleGives, WhatTheManagerMayDoFromTheStyleAndKeepsItWhenTheProgramSizesTheWindow) {
    const HintsCase& c = GetParam();
    CWnd owner;
    owner.CreateEx(0, "Tessaly", WS_POPUP | WS_MINIMIZEBOX | WS_VISIBLE, CRect(0, 0, 600, 400),
                   nullptr, 0);
    CWnd wnd;
    wnd.CreateEx(0, "窗口", c.style, CRect(10, 20, 210, 120), c.owned ? &owner : nullptr, 0);
    wnd.ShowWindow(SW_SHOW);
    Pump();
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const plat::ManagerHints hints = plat::ManagerHintsOf(wnd);
        EXPECT_EQ(hints.keepsSize, c.expected.keepsSize);
        EXPECT_EQ(hints.minimise, c.expected.minimise);
        EXPECT_EQ(hints.maximise, c.expected.maximise);
        EXPECT_EQ(hints.withOwner, c.expected.withOwner);
    };
    check("made");
    wnd.SetWindowPos(nullptr, 30, 40, 320, 240, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    check("sized anew");
    EXPECT_EQ(wnd.GetWindowRect(), CRect(30, 40, 350, 280));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, StyleGives,
    ::testing::Values(
        // The main window: no caption of the system's, a minimise box.
        HintsCase{"MainWindow", WS_POPUP | WS_MINIMIZEBOX, false, {true, true, false, false}},
        // The help pop-up and the login's boxes: a caption and a close box.
        HintsCase{"OwnedDialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, true,
                  {true, false, false, true}},
        // The examination panel: minimised alone, not with its owner.
        HintsCase{"OwnedWithMinimiseBox", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                  true, {true, true, false, false}},
        HintsCase{"SizingBorderAndMaximiseBox",
                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX, false,
                  {false, false, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

class Clicked : public CWnd {
public:
    int presses = 0;

protected:
    void OnLButtonDown(UINT, CPoint) override { ++presses; }
};

// The learner minimised the examination panel with its caption's button: a
// click on the question brings it back and is not taken as a click on the
// question; the next click is.
TEST(MinimisedOwnedWindow, AClickOnItsOwnerBringsItBackAndIsTakenSo) {
    Clicked owner;
    owner.CreateEx(0, "Tessaly", WS_POPUP | WS_MINIMIZEBOX | WS_VISIBLE, CRect(0, 0, 600, 400),
                   nullptr, 0);
    CWnd panel;
    panel.CreateEx(0, "第1题", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                   CRect(400, 250, 600, 400), &owner, 0);
    panel.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    Pump();
    panel.ShowWindow(SW_MINIMIZE);
    Pump();
    ASSERT_TRUE(panel.IsIconic());
    EXPECT_FALSE(owner.IsIconic()) << "the question went with the panel";

    plat::input::Click(plat::input::Button::Left, ScreenPoint(owner, 100, 100));
    Pump();
    EXPECT_FALSE(panel.IsIconic());
    EXPECT_EQ(owner.presses, 0);
    EXPECT_TRUE(plat::StaysOnTopOnScreen(panel));
    plat::input::Click(plat::input::Button::Left, ScreenPoint(owner, 100, 100));
    EXPECT_EQ(owner.presses, 1);
}

// Minimised (its own minimise box), the main window takes the windows it
// owns with it, and brings them back with it.
TEST(MinimisedOwnedWindow, GoesAndComesBackWithItsOwner) {
    CWnd owner;
    owner.CreateEx(0, "Tessaly", WS_POPUP | WS_MINIMIZEBOX | WS_VISIBLE, CRect(0, 0, 600, 400),
                   nullptr, 0);
    CWnd panel;
    panel.CreateEx(0, "第1题", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE,
                   CRect(400, 250, 600, 400), &owner, 0);
    Pump();
    owner.ShowWindow(SW_MINIMIZE);
    Pump();
    EXPECT_TRUE(panel.IsIconic());
    owner.ShowWindow(SW_RESTORE);
    Pump();
    EXPECT_FALSE(panel.IsIconic());
}

// What a manager offers although the style does not give it (some offer
// minimising and full screen to every window) the window takes back.
TEST(RefusedState, AWindowWithoutAMinimiseBoxComesBackAndBringsItsOwnerBack) {
    CWnd owner;
    owner.CreateEx(0, "Tessaly", WS_POPUP | WS_MINIMIZEBOX | WS_VISIBLE, CRect(0, 0, 600, 400),
                   nullptr, 0);
    CWnd help;
    help.CreateEx(0, "帮助", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                  CRect(50, 50, 400, 300), &owner, 0);
    Pump();
    // As a manager minimising a dialog does: the owner with it.
    owner.ShowWindow(SW_MINIMIZE);
    help.ShowWindow(SW_MINIMIZE);
    Pump();
    Pump();
    EXPECT_FALSE(help.IsIconic());
    EXPECT_FALSE(owner.IsIconic()) << "the learner is left before an empty screen";
}

struct RefusedCase {
    const char* name;
    bool box;  // a message box the toolkit makes, else a window of the layer's
    plat::ManagerState state;
    bool ownCaption = false;  // no manager draws captions: the layer draws the window's
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// A state the manager gives a window without the box for it, whoever made the
// window, is taken back: the window is on the screen again at its own place
// and size, and an owner the manager minimised with it comes back too.
class RefusedStates : public ::testing::TestWithParam<RefusedCase> {
protected:
    void SetUp() override {
        if (GetParam().ownCaption) plat::ForceWindowManagerForTests(false);
    }
    void TearDown() override {
        plat::SetOpenBoxHook(nullptr);
        plat::ForceWindowManagerForTests(std::nullopt);
    }

    // Puts `window` (or the open box) in the case's state as a manager does;
    // minimising it, the manager minimises its owner with it.
    void AsTheManager(const CWnd& owner, const CWnd* window) {
        const plat::ManagerState state = GetParam().state;
        if (state == plat::ManagerState::Minimised) plat::ManagerPuts(owner, state);
        if (window) {
            plat::ManagerPuts(*window, state);
        } else {
            plat::ManagerPutsOpenBox(state);
        }
    }
};

// Pumps until `done` holds, a bounded number of rounds.
bool PumpUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 20; ++round) {
        if (done()) return true;
        Pump();
    }
    return done();
}

TEST_P(RefusedStates, AreTakenBackWithTheOwnersThatWentWithThem) {
    const RefusedCase& c = GetParam();
    CWnd owner;
    owner.CreateEx(0, "Tessaly", WS_POPUP | WS_MINIMIZEBOX | WS_VISIBLE, CRect(0, 0, 600, 400),
                   nullptr, 0);
    Pump();
    if (!c.box) {
        CWnd help;
        help.CreateEx(0, "帮助", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                      CRect(50, 50, 400, 300), &owner, 0);
        Pump();
        const CRect before = help.GetWindowRect();
        AsTheManager(owner, &help);
        Pump();
        EXPECT_TRUE(PumpUntil([&] {
            return !help.IsIconic() && !owner.IsIconic() && help.GetWindowRect() == before;
        })) << "iconic " << help.IsIconic() << ", owner iconic " << owner.IsIconic() << ", at "
            << help.GetWindowRect().Width() << "x" << help.GetWindowRect().Height();
        return;
    }
    std::optional<plat::OpenBox> opened, after;
    bool ownerIconic = true;
    plat::SetOpenBoxHook([&] {
        opened = plat::OpenMessageBox();
        if (!opened) return;
        AsTheManager(owner, nullptr);
        Pump();
        PumpUntil([&] {
            after = plat::OpenMessageBox();
            return after && !after->minimised && after->window == opened->window &&
                   !owner.IsIconic();
        });
        ownerIconic = owner.IsIconic() != FALSE;
        if (after && !after->buttons.empty()) {
            plat::input::SystemClick(plat::input::Button::Left,
                                     after->buttons.front().rect.CenterPoint());
        }
    });
    EXPECT_EQ(MessageBox(&owner, "考试时间未到,您确定要交卷吗", "考试时间询问",
                         MB_YESNO | MB_ICONINFORMATION),
              IDYES);
    ASSERT_TRUE(opened) << "no box";
    ASSERT_TRUE(after) << "the box went";
    EXPECT_FALSE(after->minimised);
    EXPECT_EQ(after->window, opened->window);
    EXPECT_FALSE(ownerIconic) << "the learner is left before an empty screen";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RefusedStates,
    ::testing::Values(RefusedCase{"WindowMinimised", false, plat::ManagerState::Minimised},
                      RefusedCase{"WindowMaximised", false, plat::ManagerState::Maximised},
                      RefusedCase{"WindowFullScreen", false, plat::ManagerState::FullScreen},
                      RefusedCase{"OwnCaptionMinimised", false, plat::ManagerState::Minimised,
                                  true},
                      RefusedCase{"OwnCaptionFullScreen", false, plat::ManagerState::FullScreen,
                                  true},
                      RefusedCase{"BoxMinimised", true, plat::ManagerState::Minimised},
                      RefusedCase{"BoxMaximised", true, plat::ManagerState::Maximised},
                      RefusedCase{"BoxFullScreen", true, plat::ManagerState::FullScreen}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    DWORD style;
    CRect asked;
    CRect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr DWORD kCaptioned = WS_POPUP | WS_CAPTION | WS_SYSMENU;

class OnTheSmallestScreen : public ::testing::TestWithParam<PlaceCase> {
protected:
    void SetUp() override { plat::SetScreenSizeOverride({1024, 600}); }
    void TearDown() override { plat::SetScreenSizeOverride({1280, 800}); }
};

// A window placed by the program (the list's help at the list's origin,
// frame and caption included; play mode's main window), on a 1024 x 600 screen.
TEST_P(OnTheSmallestScreen, ATopLevelWindowLiesInsideTheScreen) {
    const PlaceCase& c = GetParam();
    CWnd wnd;
    wnd.CreateEx(0, "帮助", c.style, CRect(0, 0, 100, 100), nullptr, 0);
    wnd.SetWindowPos(nullptr, c.asked.left, c.asked.top, c.asked.Width(), c.asked.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Pump();
    EXPECT_EQ(wnd.GetWindowRect(), c.expected);
    wnd.SetWindowPos(nullptr, c.asked.left, c.asked.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    EXPECT_EQ(wnd.GetWindowRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, OnTheSmallestScreen,
    ::testing::Values(
        PlaceCase{"HelpBelowTheFoot", kCaptioned, CRect(258, 93, 1021, 655), CRect(258, 38, 1021, 600)},
        PlaceCase{"PastTheRightAndTop", kCaptioned, CRect(900, -20, 1100, 180), CRect(824, 0, 1024, 200)},
        PlaceCase{"Inside", WS_POPUP, CRect(100, 100, 300, 300), CRect(100, 100, 300, 300)},
        // Play mode's window covers the screen, its frame beyond the edges.
        PlaceCase{"LargerThanTheScreen", WS_POPUP | WS_MINIMIZEBOX, CRect(-4, -46, 1028, 604),
                  CRect(-4, -46, 1028, 604)}),
    [](const auto& info) { return std::string(info.param.name); });

// A display no window manager runs on.
class UnmanagedBox : public ::testing::Test {
protected:
    void SetUp() override { plat::ForceWindowManagerForTests(false); }
    void TearDown() override {
        plat::SetOpenBoxHook(nullptr);
        plat::ForceWindowManagerForTests(std::nullopt);
    }
};

constexpr COLORREF kLayerCaption = RGB(10, 36, 106);
constexpr COLORREF kCaptionText = RGB(255, 255, 255);

int PixelsOfColour(HBITMAP shot, const CRect& area, COLORREF colour) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) n += GetBitmapPixel(shot, x, y) == colour;
    }
    return n;
}

// The box's caption names it, and drags it off what it covers; its button
// still answers.
TEST_F(UnmanagedBox, AMessageBoxShowsItsCaptionAndMovesWithIt) {
    CWnd owner;
    owner.CreateEx(0, "Tessaly", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0);
    std::optional<plat::OpenBox> opened, moved;
    int caption = 0, captionText = 0;
    plat::SetOpenBoxHook([&] {
        opened = plat::OpenMessageBox();
        if (!opened) return;
        HBITMAP shot = plat::PrintOpenMessageBox();
        const CSize size = GetBitmapSize(shot);
        caption = PixelsOfColour(shot, CRect(3, 3, size.cx - 3, 26), kLayerCaption);
        captionText = PixelsOfColour(shot, CRect(8, 4, size.cx - 30, 25), kCaptionText);
        DeleteBitmap(shot);
        const CPoint grip(opened->window.left + 20, opened->window.top + 12);
        plat::input::SystemDrag(grip, CPoint(grip.x + 100, grip.y + 50));
        moved = plat::OpenMessageBox();
        if (moved && !moved->buttons.empty()) {
            plat::input::SystemClick(plat::input::Button::Left,
                                     moved->buttons.front().rect.CenterPoint());
        }
    });
    EXPECT_EQ(MessageBox(&owner, "考试结束时间已到，您不能再答题!", "重要提示",
                         MB_OK | MB_ICONINFORMATION),
              IDOK);
    ASSERT_TRUE(opened) << "no box";
    EXPECT_EQ(opened->caption, "重要提示");
    EXPECT_GT(caption, 1000) << "no caption strip";
    EXPECT_GT(captionText, 20) << "no caption text";
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->window.left, opened->window.left + 100);
    EXPECT_EQ(moved->window.top, opened->window.top + 50);
}

}  // namespace
