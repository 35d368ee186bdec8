// What the toolkit's events become for a window: a resize is WM_SIZE with
// the new client size, a top-level window's move WM_MOVE with its new place.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/window.h"

using namespace testing_support;

namespace {

class Placed : public CWnd {
public:
    std::vector<std::string> log;

protected:
    void OnSize(UINT, int cx, int cy) override {
        log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void OnMove(int x, int y) override {
        log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
};

struct PlaceCase {
    const char* name;
    bool child;
    CRect to;
    std::vector<std::string> log;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class Placing : public ::testing::TestWithParam<PlaceCase> {};

// A visible window at (10,20,110,70) placed again.
TEST_P(Placing, ReportsTheNewPlaceOrSize) {
    CWnd parent;
    parent.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
    Placed wnd;
    wnd.CreateEx(0, "", (GetParam().child ? WS_CHILD : WS_POPUP) | WS_VISIBLE,
                 CRect(10, 20, 110, 70), GetParam().child ? &parent : nullptr, 0);
    Pump();
    wnd.log.clear();
    const CRect& to = GetParam().to;
    wnd.MoveWindow(to.left, to.top, to.Width(), to.Height());
    Pump();
    EXPECT_EQ(wnd.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Placing,
    ::testing::Values(PlaceCase{"TopLevelMoved", false, CRect(30, 40, 130, 90), {"move 30,40"}},
                      PlaceCase{"ChildResized", true, CRect(10, 20, 160, 100), {"size 150x80"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
