// The order of a browser's page loads, on a stand-in engine that fails the
// way the real one does on a busy machine, and on the virtual clock. Each
// rule of the sequence has a case here that fails without it.

#include "platform/load_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock_timers.h"
#include "platform/clock.h"

namespace {

using plat::Clock;
using testing_support::ClockTimers;
using plat::LoadSequence;

// How the stand-in engine goes wrong.
enum class Fault {
    None,
    // Reports a load's start, then stops working on it without reporting
    // its end.
    LosesEnds,
    // Works on a load without reporting anything, and stops without a word.
    SaysNothing,
    // Reports every end twice.
    EndsTwice,
    // A load begun while another is under way: the engine reports the end of
    // the one it drops (before the new page has its document) and never ends
    // the new one.
    InterruptionEndsTheOldOne,
    // A load begun while the engine reports an end is lost.
    LosesLoadsBegunInItsReport,
    // The first load asked for never ends unless stopped; asked again, it ends.
    FirstLoadSticks,
    // Every load sticks until stopped.
    EveryLoadSticks,
};

constexpr int kLoadMs = 300;  // a load's real work

class StandInEngine : public plat::PageEngine {
public:
    explicit StandInEngine(Fault fault) : m_fault(fault) {}

    LoadSequence* sequence = nullptr;
    std::vector<std::string> begun;  // every load the engine was asked for
    std::string shown;               // the page whose document the engine has
    int stops = 0;

    bool IsLoading() const override { return !m_working.empty(); }
    void Stop() override {
        ++stops;
        if (m_working.empty()) return;
        m_working.clear();
        ReportEnd();
    }

    // The page's load, as the sequence's owner asks for it.
    LoadSequence::Load LoadOf(std::string page) {
        return [this, page] { Begin(page); };
    }

private:
    void Begin(const std::string& page) {
        begun.push_back(page);
        if (m_reporting && m_fault == Fault::LosesLoadsBegunInItsReport) return;
        if (!m_working.empty() && m_fault == Fault::InterruptionEndsTheOldOne) {
            m_working.clear();
            ReportEnd();
            m_working = page;  // works on it for good
            return;
        }
        m_working = page;
        const int serial = ++m_serial;
        if (m_fault != Fault::SaysNothing) sequence->Started();
        const bool sticks = m_fault == Fault::EveryLoadSticks ||
                            (m_fault == Fault::FirstLoadSticks && begun.size() == 1);
        if (sticks) return;
        Clock::Start(kLoadMs, false, [this, serial, page] {
            if (serial != m_serial || m_working != page) return;
            m_working.clear();
            shown = page;
            if (m_fault == Fault::LosesEnds || m_fault == Fault::SaysNothing) return;
            ReportEnd();
            if (m_fault == Fault::EndsTwice) ReportEnd();
        });
    }

    void ReportEnd() {
        m_reporting = true;
        sequence->Ended();
        m_reporting = false;
    }

    Fault m_fault;
    std::string m_working;
    int m_serial = 0;
    bool m_reporting = false;
};

class LoadSequenceTest : public ::testing::Test {
protected:
    void Make(Fault fault) {
        m_engine = std::make_unique<StandInEngine>(fault);
        m_sequence = std::make_unique<LoadSequence>(*m_engine, m_timers, [this] {
            ends.push_back(m_engine->shown);
            if (onEnd) onEnd();
        });
        m_engine->sequence = m_sequence.get();
    }
    void Ask(const std::string& page) { m_sequence->Ask(m_engine->LoadOf(page)); }
    StandInEngine& Engine() { return *m_engine; }
    LoadSequence& Sequence() { return *m_sequence; }

    // What the owner heard: the page shown at each end.
    std::vector<std::string> ends;
    std::function<void()> onEnd;

private:
    ClockTimers m_timers;
    std::unique_ptr<StandInEngine> m_engine;
    std::unique_ptr<LoadSequence> m_sequence;
};

TEST_F(LoadSequenceTest, LoadsAskedForWhileOneIsUnderWayWaitForItAndTheLastOneWins) {
    Make(Fault::InterruptionEndsTheOldOne);
    Ask("placeholder");
    Clock::Advance(0);
    Ask("list");
    Ask("page");
    EXPECT_TRUE(Sequence().Busy());
    Clock::Advance(5'000);
    EXPECT_EQ(Engine().begun, (std::vector<std::string>{"placeholder", "page"}));
    EXPECT_EQ(ends, std::vector<std::string>{"page"});
    EXPECT_FALSE(Sequence().Busy());
}

TEST_F(LoadSequenceTest, ALoadStartsFromTheEventLoopNeverInsideTheEnginesReport) {
    Make(Fault::LosesLoadsBegunInItsReport);
    // The owner asks for the next page while it hears of the first one's end.
    onEnd = [this] {
        if (ends.size() == 1) Ask("second");
    };
    Ask("first");
    EXPECT_TRUE(Engine().begun.empty());
    Clock::Advance(5'000);
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
}

TEST_F(LoadSequenceTest, ALoadAskedForNowStartsWithinTheCallOnlyWhenNothingIsUnderWay) {
    Make(Fault::InterruptionEndsTheOldOne);
    Sequence().AskNow(Engine().LoadOf("first"));
    EXPECT_EQ(Engine().begun, std::vector<std::string>{"first"});
    // One under way: the load asked for now waits for it, as any other.
    Sequence().AskNow(Engine().LoadOf("second"));
    EXPECT_EQ(Engine().begun, std::vector<std::string>{"first"});
    Clock::Advance(5'000);
    EXPECT_EQ(Engine().begun, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ends, std::vector<std::string>{"second"});
    EXPECT_FALSE(Sequence().Busy());
}

TEST_F(LoadSequenceTest, ALoadTheEngineLeftWithoutReportingItsEndEndsAfterTwoTicks) {
    Make(Fault::LosesEnds);
    Ask("page");
    Clock::Advance(LoadSequence::kIdleTicksAfterStart * LoadSequence::kWatchTickMs - 1);
    EXPECT_TRUE(ends.empty());
    Clock::Advance(1);
    EXPECT_EQ(ends, std::vector<std::string>{"page"});
    EXPECT_FALSE(Sequence().Busy());
}

TEST_F(LoadSequenceTest, ALoadTheEngineNeverSpokeOfEndsAfterTenTicks) {
    Make(Fault::SaysNothing);
    Ask("page");
    Clock::Advance(LoadSequence::kIdleTicksUnstarted * LoadSequence::kWatchTickMs - 1);
    EXPECT_TRUE(ends.empty());
    Clock::Advance(1);
    EXPECT_EQ(ends, std::vector<std::string>{"page"});
}

TEST_F(LoadSequenceTest, AnEndReportedTwiceIsHeardOnce) {
    Make(Fault::EndsTwice);
    Ask("page");
    Clock::Advance(5'000);
    EXPECT_EQ(ends, std::vector<std::string>{"page"});
}

TEST_F(LoadSequenceTest, AStuckLoadThatKeepsAnotherWaitingIsStopped) {
    Make(Fault::FirstLoadSticks);
    Ask("stuck");
    Clock::Advance(0);
    Ask("next");
    Clock::Advance(LoadSequence::kBusyTicksBeforeStop * LoadSequence::kWatchTickMs - 1);
    EXPECT_EQ(Engine().stops, 0);
    Clock::Advance(1 + kLoadMs);
    EXPECT_EQ(Engine().stops, 1);
    EXPECT_EQ(Engine().begun, (std::vector<std::string>{"stuck", "next"}));
    EXPECT_EQ(ends, std::vector<std::string>{"next"});
}

TEST_F(LoadSequenceTest, AStuckLoadAloneIsAskedForOnceMore) {
    Make(Fault::FirstLoadSticks);
    Ask("page");
    Clock::Advance(LoadSequence::kBusyTicksBeforeStop * LoadSequence::kWatchTickMs + kLoadMs);
    EXPECT_EQ(Engine().begun, (std::vector<std::string>{"page", "page"}));
    EXPECT_EQ(ends, std::vector<std::string>{"page"});
}

TEST_F(LoadSequenceTest, ALoadStuckAgainIsNotAskedForAThirdTime) {
    Make(Fault::EveryLoadSticks);
    Ask("page");
    Clock::Advance(5 * LoadSequence::kBusyTicksBeforeStop * LoadSequence::kWatchTickMs);
    EXPECT_EQ(Engine().begun, (std::vector<std::string>{"page", "page"}));
    // The second asking is still under way: the window keeps waiting for it.
    EXPECT_TRUE(Sequence().Busy());
}

TEST_F(LoadSequenceTest, ACancelledSequenceStartsAndReportsNothing) {
    Make(Fault::None);
    Ask("page");
    Sequence().Cancel();
    Clock::Advance(5'000);
    EXPECT_TRUE(Engine().begun.empty());
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(Sequence().Busy());
}

}  // namespace
