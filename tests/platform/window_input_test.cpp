// Focus changes: the window losing the focus hears of it first, and when it
// hands the focus on elsewhere meanwhile, the window that asked gets none.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "platform/window.h"

using namespace testing_support;

namespace {

using Log = std::vector<std::string>;

class FocusLog : public CWnd {
public:
    explicit FocusLog(Log* log) : m_log(log) {}
    CWnd* handOnTo = nullptr;  // given the focus when this one loses it

protected:
    void OnSetFocus(CWnd* old) override {
        m_log->push_back(GetWindowText() + " gets it from " + (old ? old->GetWindowText() : "-"));
    }
    void OnKillFocus(CWnd* next) override {
        m_log->push_back(GetWindowText() + " loses it to " + (next ? next->GetWindowText() : "-"));
        if (CWnd* to = std::exchange(handOnTo, nullptr)) to->SetFocus();
    }

private:
    Log* m_log;
};

struct FocusCase {
    const char* name;
    bool handedOn;  // "a" hands the focus on to "c" as it loses it
    Log log;
    const char* focus;  // who has it in the end
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.name;
}

class FocusChange : public ::testing::TestWithParam<FocusCase> {};

// "a" has the focus and "b" asks for it.
TEST_P(FocusChange, TheLoserHearsFirstAndCanHandItOn) {
    Log log;
    FocusLog a(&log), b(&log), c(&log);
    a.CreateEx(0, "a", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0);
    b.CreateEx(0, "b", WS_POPUP | WS_VISIBLE, CRect(60, 0, 110, 50), nullptr, 0);
    c.CreateEx(0, "c", WS_POPUP | WS_VISIBLE, CRect(120, 0, 170, 50), nullptr, 0);
    a.SetFocus();
    log.clear();
    if (GetParam().handedOn) a.handOnTo = &c;
    b.SetFocus();
    EXPECT_EQ(log, GetParam().log);
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetWindowText(), GetParam().focus);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FocusChange,
    ::testing::Values(FocusCase{"Plain", false, {"a loses it to b", "b gets it from a"}, "b"},
                      FocusCase{"HandedOnWhileLosingIt",
                                true,
                                {"a loses it to b", "b loses it to c", "c gets it from b"},
                                "c"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
