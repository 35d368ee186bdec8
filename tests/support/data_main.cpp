// The course-data tests start no window layer: they link text, files, the
// database, the clock and picture decoding only. Each test starts from the
// same virtual "now" as every other test binary.

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {
// 2026-03-02 09:30:00 local time, as in the window-layer tests.
class ClockEnvironment : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        plat::Clock::UseVirtual(plat::Clock::FromLocal({2026, 3, 2, 9, 30, 0, 1}));
    }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClockEnvironment);
    return RUN_ALL_TESTS();
}
