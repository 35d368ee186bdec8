// Where CenterWindow puts a window: a child in its parent's client area, a
// top-level window over the window it is given, or else on the screen.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "harness.h"
#include "platform/window.h"

using namespace testing_support;

namespace {

enum class Over { ParentsClientArea, GivenWindow, Screen };

struct CentreCase {
    const char* name;
    Over over;
    CRect expected;  // the centred window's rectangle on the screen
};

void PrintTo(const CentreCase& c, std::ostream* os) {
    *os << c.name;
}

class Centred : public ::testing::TestWithParam<CentreCase> {};

// A 200 x 100 window; the reference is the popup at (100,50,500,350), whose
// client area is the same rectangle; the test screen is 1280 x 800.
TEST_P(Centred, LiesInTheMiddleOfItsReference) {
    CWnd reference;
    reference.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(100, 50, 500, 350), nullptr, 0);
    CWnd wnd;
    const bool child = GetParam().over == Over::ParentsClientArea;
    wnd.CreateEx(0, "", (child ? WS_CHILD : WS_POPUP) | WS_VISIBLE, CRect(7, 9, 207, 109),
                 child ? &reference : nullptr, 0);
    wnd.CenterWindow(GetParam().over == Over::GivenWindow ? &reference : nullptr);
    EXPECT_EQ(wnd.GetWindowRect(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    References, Centred,
    ::testing::Values(CentreCase{"ChildInItsParentsClientArea", Over::ParentsClientArea,
                                 CRect(200, 150, 400, 250)},
                      CentreCase{"OverTheWindowItIsGiven", Over::GivenWindow,
                                 CRect(200, 150, 400, 250)},
                      CentreCase{"OnTheScreen", Over::Screen, CRect(540, 350, 740, 450)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
