// The framework's default handling of a window's messages: the system close
// becomes WM_CLOSE, which destroys the window unless its handler keeps it;
// the background is erased in the window's colour, or left as it was.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "harness.h"
#include "platform/gdi.h"
#include "platform/window.h"

using namespace testing_support;

namespace {

class KeepsOpen : public CWnd {
public:
    int closes = 0;

protected:
    void OnClose() override { ++closes; }
};

TEST(DefaultHandling, TheSystemCloseDestroysAWindowUnlessItsCloseHandlerKeepsIt) {
    CWnd plain;
    plain.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0);
    plain.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(plain.m_hWnd, 0u);

    KeepsOpen kept;
    kept.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0);
    kept.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(kept.closes, 1);
    EXPECT_NE(kept.m_hWnd, 0u);
}

constexpr COLORREF kDrawn = RGB(200, 0, 0);
constexpr COLORREF kBackground = RGB(0, 0, 180);

struct EraseCase {
    const char* name;
    bool background;  // given a background colour, else none
    COLORREF expected;
};

void PrintTo(const EraseCase& c, std::ostream* os) {
    *os << c.name;
}

class BackgroundErase : public ::testing::TestWithParam<EraseCase> {};

// What was drawn into the window, invalidated with erasing and painted by
// the default handlers.
TEST_P(BackgroundErase, FillsTheWindowsColourOrLeavesThePicture) {
    CWnd wnd;
    wnd.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 30), nullptr, 0);
    if (GetParam().background) {
        wnd.SetBackgroundColor(kBackground);
    } else {
        wnd.SetNoBackground();
    }
    wnd.UpdateWindow();
    CDC* dc = wnd.GetDC();
    dc->FillSolidRect(CRect(0, 0, 40, 30), kDrawn);
    wnd.ReleaseDC(dc);
    wnd.Invalidate(TRUE);
    wnd.UpdateWindow();
    HBITMAP shot = PrintWindow(&wnd);
    EXPECT_EQ(GetBitmapPixel(shot, 20, 15), GetParam().expected);
    DeleteBitmap(shot);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, BackgroundErase,
                         ::testing::Values(EraseCase{"Colour", true, kBackground},
                                           EraseCase{"None", false, kDrawn}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
