// A hidden browser's load held while a shown browser's page loads, on the
// virtual clock.

#include "platform/load_hold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock_timers.h"
#include "platform/clock.h"

namespace {

using plat::Clock;
using testing_support::ClockTimers;
using plat::HeldLoadStart;

// Checks that a load handed to HeldLoadStart is put off while shownPageLoads is true, and goes on
// release or at a time limit. Load gives closures that add their name to started when run, so that
// list shows which loads went and in what order. Release asks the predicate again, so a test
// changes the flag before calling it.
class HeldLoadStartTest : public ::testing::Test {
protected:
    std::function<void()> Load(std::string name) {
        return [this, name] { started.push_back(name); };
    }

    ClockTimers timers;
    bool shownPageLoads = false;
    HeldLoadStart held{timers, [this] { return shownPageLoads; }};
    std::vector<std::string> started;
};

TEST_F(HeldLoadStartTest, AStartNothingWaitsForGoesFromTheEventLoop) {
    held.Start(Load("list"));
    // Even with nothing to wait for, the load must not run inside Start; advancing by zero runs
    // what is already due.
    EXPECT_TRUE(started.empty());
    Clock::Advance(0);
    EXPECT_EQ(started, std::vector<std::string>{"list"});
}

TEST_F(HeldLoadStartTest, AHeldStartGoesOnceItNeedNotWaitAndTheLastOneWins) {
    shownPageLoads = true;
    held.Start(Load("placeholder"));
    held.Start(Load("list"));
    // Release is no command to go: the predicate still says wait, so the load stays held.
    held.Release();
    Clock::Advance(1'000);
    EXPECT_TRUE(started.empty());

    shownPageLoads = false;
    held.Release();
    Clock::Advance(0);
    EXPECT_EQ(started, std::vector<std::string>{"list"});
    // Passing the limit after the release shows that the old hold's timer does not start the load
    // twice.
    Clock::Advance(HeldLoadStart::kLongestHoldMs);
    EXPECT_EQ(started, std::vector<std::string>{"list"});
}

TEST_F(HeldLoadStartTest, AStartHeldForAPageThatKeepsLoadingGoesAtTheLimit) {
    shownPageLoads = true;
    held.Start(Load("list"));
    Clock::Advance(HeldLoadStart::kLongestHoldMs - 1);
    EXPECT_TRUE(started.empty());
    Clock::Advance(1);
    Clock::Advance(0);
    EXPECT_EQ(started, std::vector<std::string>{"list"});
}

TEST_F(HeldLoadStartTest, TheLimitOfAnEarlierHoldDoesNotCutALaterOneShort) {
    shownPageLoads = true;
    held.Start(Load("first"));
    Clock::Advance(5'000);
    shownPageLoads = false;
    held.Release();
    Clock::Advance(1'000);
    shownPageLoads = true;
    held.Start(Load("second"));

    // The second hold begins at 6,000, so this reaches 10,000, and the next step reaches its own
    // limit at 16,000.
    Clock::Advance(4'000);  // the first hold's limit
    EXPECT_EQ(started, std::vector<std::string>{"first"});
    Clock::Advance(6'000);  // the second's
    Clock::Advance(0);
    EXPECT_EQ(started, (std::vector<std::string>{"first", "second"}));
}

TEST_F(HeldLoadStartTest, ADroppedStartNeverGoes) {
    shownPageLoads = true;
    held.Start(Load("list"));
    held.Drop();
    shownPageLoads = false;
    held.Release();
    Clock::Advance(HeldLoadStart::kLongestHoldMs * 2);
    EXPECT_TRUE(started.empty());
}

}  // namespace
