// Timers and posted messages on the virtual clock: no test waits for real time.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "harness.h"

using namespace testing_support;

namespace {

// Records what reaches the window, so tests can check times and threads after the clock has been
// advanced or the queue pumped.
class TimerWindow : public CWnd {
public:
    // Timer id and the virtual time in milliseconds at which it fired.
    std::vector<std::pair<UINT_PTR, std::int64_t>> fired;
    std::vector<std::pair<UINT, std::thread::id>> messages;

protected:
    void OnTimer(UINT_PTR id) override { fired.emplace_back(id, plat::Clock::NowMs()); }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Application messages are recorded and end here; those below WM_USER, WM_TIMER among
        // them, go on to CWnd.
        if (message >= WM_USER) {
            messages.emplace_back(message, std::this_thread::get_id());
            return 0;
        }
        return CWnd::OnMessage(message, wParam, lParam);
    }
};

class Timers : public ::testing::Test {
protected:
    void SetUp() override { w.CreateEx(0, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
    TimerWindow w;
};

TEST_F(Timers, An800msTimerFiresThreeTimesIn2400msOfVirtualTime) {
    std::int64_t start = plat::Clock::NowMs();
    w.SetTimer(100, 800);
    // One millisecond short of the third deadline: only 800 and 1600 have passed.
    AdvanceMs(2399);
    EXPECT_EQ(w.fired.size(), 2u);
    AdvanceMs(1);
    ASSERT_EQ(w.fired.size(), 3u);
    EXPECT_EQ(w.fired[0].second - start, 800);
    EXPECT_EQ(w.fired[1].second - start, 1600);
    EXPECT_EQ(w.fired[2].second - start, 2400);
}

TEST_F(Timers, SettingAnIdAgainRestartsItAndKillStopsIt) {
    w.SetTimer(7, 500);
    AdvanceMs(400);
    // Moves the deadline from 500 to 900. At 800 nothing has fired yet, and the next 100 ms bring
    // exactly one call.
    w.SetTimer(7, 500);
    AdvanceMs(400);
    EXPECT_TRUE(w.fired.empty());
    AdvanceMs(100);
    EXPECT_EQ(w.fired.size(), 1u);
    EXPECT_TRUE(w.KillTimer(7));
    // The timer is already gone, so a second kill reports false.
    EXPECT_FALSE(w.KillTimer(7));
    AdvanceMs(5000);
    EXPECT_EQ(w.fired.size(), 1u);
}

TEST_F(Timers, TimersOfADestroyedWindowNeverFire) {
    w.SetTimer(1, 100);
    w.DestroyWindow();
    AdvanceMs(1000);
    EXPECT_TRUE(w.fired.empty());
}

TEST_F(Timers, TimersFireInDeadlineOrderAcrossWindows) {
    TimerWindow other;
    other.CreateEx(0, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    std::vector<int> order;
    w.SetTimer(1, 300);
    other.SetTimer(2, 200);
    AdvanceMs(600);
    // Within 600 ms the 300 ms timer fires at 300 and 600, the 200 ms timer at 200, 400 and 600.
    ASSERT_EQ(w.fired.size(), 2u);
    ASSERT_EQ(other.fired.size(), 3u);
    EXPECT_EQ(other.fired[0].second, w.fired[0].second - 100);
}

TEST_F(Timers, MessagePostedFromAWorkerThreadIsHandledOnTheUserInterfaceThread) {
    // The worker gets a copy of the handle and never touches the window object.
    const HWND target = w.m_hWnd;
    std::thread worker([target] { PostMessage(target, WM_USER + 100, 1, 0); });
    // Joining first makes the next check meaningful: the message has certainly been posted, yet
    // must not be handled before Pump.
    worker.join();
    EXPECT_TRUE(w.messages.empty());  // posted, not sent
    Pump();
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].first, WM_USER + 100);
    EXPECT_EQ(w.messages[0].second, std::this_thread::get_id());
}

TEST_F(Timers, MessagePostedToADestroyedWindowIsDropped) {
    w.PostMessage(WM_USER + 1);
    // The message is still queued at this point; destroying the window must discard it.
    w.DestroyWindow();
    Pump();
    EXPECT_TRUE(w.messages.empty());
}

TEST_F(Timers, VirtualWallClockMovesWithAdvance) {
    std::int64_t before = plat::Clock::NowSeconds();
    plat::LocalTime t = plat::Clock::LocalNow();
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.hour, 9);
    // 61 seconds, so the step also passes a minute boundary.
    AdvanceMs(61000);
    EXPECT_EQ(plat::Clock::NowSeconds() - before, 61);
}

}  // namespace
