// The stacking of top-level windows: a window brought to the front takes the
// windows it owns along above it, and one sent to the bottom goes below all.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "harness.h"
#include "platform/window.h"

using namespace testing_support;

namespace {

struct BringCase {
    const char* name;
    void (*bring)(CWnd& wnd);
};

void PrintTo(const BringCase& c, std::ostream* os) {
    *os << c.name;
}

class BroughtForward : public ::testing::TestWithParam<BringCase> {};

// An owner with a window it owns, both covered by a window made after them:
// brought to the front, the owner shows above that window and the window it
// owns above the owner.
TEST_P(BroughtForward, AnOwnerTakesTheWindowsItOwnsAlongAboveIt) {
    CWnd owner;
    owner.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
    CWnd owned;
    owned.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(200, 100, 400, 300), &owner, 0);
    CWnd cover;
    cover.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(100, 50, 500, 350), nullptr, 0);
    ASSERT_EQ(WindowFromPoint(CPoint(250, 150)), &cover);

    GetParam().bring(owner);
    EXPECT_EQ(WindowFromPoint(CPoint(150, 75)), &owner);
    EXPECT_EQ(WindowFromPoint(CPoint(250, 150)), &owned);
    EXPECT_EQ(WindowFromPoint(CPoint(350, 250)), &owned);
    EXPECT_EQ(WindowFromPoint(CPoint(450, 320)), &cover);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BroughtForward,
    ::testing::Values(BringCase{"SetForegroundWindow", [](CWnd& w) { w.SetForegroundWindow(); }},
                      BringCase{"BringWindowToTop", [](CWnd& w) { w.BringWindowToTop(); }},
                      BringCase{"PlacedOnTop",
                                [](CWnd& w) {
                                    w.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0,
                                                   SWP_NOMOVE | SWP_NOSIZE);
                                }},
                      BringCase{"ShownAgain",
                                [](CWnd& w) {
                                    w.ShowWindow(SW_HIDE);
                                    w.ShowWindow(SW_SHOW);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stacking, AWindowPlacedAtTheBottomGoesBelowTheOthers) {
    CWnd first;
    first.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0);
    CWnd second;
    second.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 300), nullptr, 0);
    ASSERT_EQ(WindowFromPoint(CPoint(150, 150)), &second);
    second.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(WindowFromPoint(CPoint(150, 150)), &first);
    EXPECT_EQ(WindowFromPoint(CPoint(250, 250)), &second);
}

}  // namespace
