// What a window gives up when it is hidden or disabled: the mouse capture
// and the keyboard focus go, so that no input reaches a window nobody sees
// or can use.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "harness.h"
#include "platform/window.h"

using namespace testing_support;

namespace {

enum class GivesUp { Capture, Focus };

struct GiveUpCase {
    const char* name;
    void (*act)(CWnd& wnd);
    GivesUp what;
};

void PrintTo(const GiveUpCase& c, std::ostream* os) {
    *os << c.name;
}

class GivenUp : public ::testing::TestWithParam<GiveUpCase> {};

TEST_P(GivenUp, TheWindowNoLongerHasIt) {
    CWnd wnd;
    wnd.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0);
    wnd.SetCapture();
    wnd.SetFocus();
    ASSERT_EQ(CWnd::GetCapture(), &wnd);
    ASSERT_EQ(CWnd::GetFocus(), &wnd);
    GetParam().act(wnd);
    if (GetParam().what == GivesUp::Capture) {
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    } else {
        EXPECT_EQ(CWnd::GetFocus(), nullptr);
    }
    ReleaseCapture();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GivenUp,
    ::testing::Values(GiveUpCase{"HiddenGivesUpTheCapture", [](CWnd& w) { w.ShowWindow(SW_HIDE); },
                                 GivesUp::Capture},
                      GiveUpCase{"HiddenByItsStyleGivesUpTheCapture",
                                 [](CWnd& w) { w.ModifyStyle(WS_VISIBLE, 0); }, GivesUp::Capture},
                      GiveUpCase{"DisabledGivesUpTheFocus", [](CWnd& w) { w.EnableWindow(FALSE); },
                                 GivesUp::Focus}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
