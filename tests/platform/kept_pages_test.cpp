// The pool of pages kept ready and when a page kept ready is made, without
// the engine: pages stand in as numbers, time is the virtual clock.

#include "platform/kept_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock_timers.h"
#include "platform/clock.h"

namespace {

using plat::Clock;
using testing_support::ClockTimers;

struct StandInPage {
    int number = 0;
    bool live = true;
    bool Live() const { return live; }
};

using Pool = plat::KeptPagePool<StandInPage>;

// Pages are ready and without an ahead key unless a test says otherwise, so a case spells out just
// what sets it apart.
Pool::Page Kept(int number, std::string address, std::string bytes, bool ready = true,
                std::string aheadKey = {}) {
    return {StandInPage{number}, std::move(address), std::move(bytes), ready, std::move(aheadKey)};
}

std::vector<int> Numbers(const Pool::Pages& pages) {
    std::vector<int> numbers;
    for (const Pool::Page& p : pages) numbers.push_back(p.handle.number);
    return numbers;
}

TEST(KeptPagePool, AFileKeptAlreadyWithTheSameBytesIsKeptOnceAndBecomesTheNewest) {
    Pool pool;
    pool.Add(Kept(1, "list.htm", "v1"));
    pool.Add(Kept(2, "plan.htm", "v1"));
    // A failed Refresh must leave the pool as it was: the next line still finds the v1 page.
    EXPECT_FALSE(pool.Refresh("list.htm", "v2"));  // the file changed: a new page
    EXPECT_TRUE(pool.Refresh("list.htm", "v1"));
    // The refreshed page moves to the back, turning 1, 2 into 2, 1; the back is the newest end.
    EXPECT_EQ(Numbers(pool.pages()), (std::vector<int>{2, 1}));
    // The oldest goes first: the page asked for again stays.
    EXPECT_EQ(Numbers(pool.TakeOldest(1)), std::vector<int>{2});
    EXPECT_EQ(Numbers(pool.pages()), std::vector<int>{1});
}

TEST(KeptPagePool, APageGoneFromTheEngineIsNeitherRefreshedNorShown) {
    Pool pool;
    pool.Add(Kept(1, "list.htm", "v1"));
    // The handle is changed in place through pages(), so address, bytes and ready flag still match
    // and Live() alone makes both lookups fail.
    pool.pages().front().handle.live = false;
    EXPECT_FALSE(pool.Refresh("list.htm", "v1"));
    EXPECT_EQ(pool.FindReady("list.htm", "v1"), pool.pages().end());
}

struct ReadyCase {
    const char* name;
    Pool::Page kept;
    const char* asked;
    const char* bytesNow;
    bool shows;
};

// GoogleTest calls this to print a parameter, so a failure shows the case name instead of raw
// bytes.
void PrintTo(const ReadyCase& c, std::ostream* os) {
    *os << c.name;
}

class PageKeptReady : public ::testing::TestWithParam<ReadyCase> {};

TEST_P(PageKeptReady, ShowsOnlyLoadedAndWhileItsFileHasItsBytes) {
    Pool pool;
    // A decoy with the same bytes as most cases: a search that ignored the address would return
    // number 0 instead of 7.
    pool.Add(Kept(0, "other.htm", "v1"));
    pool.Add(GetParam().kept);
    auto found = pool.FindReady(GetParam().asked, GetParam().bytesNow);
    // Must be an ASSERT: when no page is found, found is the end iterator and must not be
    // dereferenced below.
    ASSERT_EQ(found != pool.pages().end(), GetParam().shows);
    if (GetParam().shows) {
        EXPECT_EQ(found->handle.number, 7);
    }
}

// The refused cases differ from Loaded in one respect apiece: ready flag, bytes or address. The
// last case shows that an ahead key does not keep a page from being shown once the bytes match.
INSTANTIATE_TEST_SUITE_P(
    Pool, PageKeptReady,
    ::testing::Values(ReadyCase{"Loaded", Kept(7, "list.htm", "v1"), "list.htm", "v1", true},
                      ReadyCase{"StillLoading", Kept(7, "list.htm", "v1", false), "list.htm", "v1",
                                false},
                      ReadyCase{"FileChangedSince", Kept(7, "list.htm", "v1"), "list.htm", "v2",
                                false},
                      ReadyCase{"AnotherFile", Kept(7, "list.htm", "v1"), "plan.htm", "v1", false},
                      ReadyCase{"MadeAheadAndTheFileNowHasItsBytes",
                                Kept(7, "list.htm", "v2", true, "ahead-1"), "list.htm", "v2",
                                true}),
    [](const ::testing::TestParamInfo<ReadyCase>& info) { return std::string(info.param.name); });

TEST(KeptPagePool, APageMadeAheadCountsAsReadyAheadOnlyOnceLoaded) {
    Pool pool;
    pool.Add(Kept(1, "list.htm", "v1"));
    pool.Add(Kept(2, "list.htm", "v2", false, "ahead-1"));
    // Page 1 is loaded but was added without an ahead key, and page 2 has a key but is still
    // loading, so neither counts.
    EXPECT_FALSE(pool.HasReadyAhead("list.htm"));
    // Page 2 was added last and so is at the back; setting its flag stands for the end of its
    // load.
    pool.pages().back().ready = true;
    EXPECT_TRUE(pool.HasReadyAhead("list.htm"));
    EXPECT_FALSE(pool.HasReadyAhead("plan.htm"));
}

struct LoadEndCase {
    const char* name;
    bool loaded;
    bool atItsAddress;
    bool showsItsBytes;
    bool ready;
};

void PrintTo(const LoadEndCase& c, std::ostream* os) {
    *os << c.name;
}

class KeptPageLoadEnd : public ::testing::TestWithParam<LoadEndCase> {};

TEST_P(KeptPageLoadEnd, MakesItReadyOnlyAsTheFileItIsKeptFor) {
    const LoadEndCase& c = GetParam();
    EXPECT_EQ(plat::ReadyAfterLoad(c.loaded, c.atItsAddress, c.showsItsBytes), c.ready);
}

// One row has the three conditions met; the others drop one apiece, so ignoring any of the flags
// breaks a row.
INSTANTIATE_TEST_SUITE_P(
    Pool, KeptPageLoadEnd,
    ::testing::Values(LoadEndCase{"Loaded", true, true, true, true},
                      LoadEndCase{"FailedToLoad", false, true, true, false},
                      LoadEndCase{"WentOnToAnotherPageByItself", true, false, true, false},
                      LoadEndCase{"FileChangedWhileItLoaded", true, true, false, false}),
    [](const ::testing::TestParamInfo<LoadEndCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// When a page kept ready is made

class KeepReadySoonTest : public ::testing::Test {
protected:
    // The navigation count is copied at the time of asking and compared with the live one later,
    // so a request made at count 0 is stale once the count is 1. The loading flag is read afresh
    // through this.
    void Ask() {
        const int asked = navigations;
        plat::KeepReadySoon(
            timers, [this, asked] { return navigations == asked; }, [this] { return loading; },
            [this] { ++made; });
    }

    ClockTimers timers;
    int navigations = 0;
    bool loading = false;
    int made = 0;
};

TEST_F(KeepReadySoonTest, IsMadeOnceThePageHasBeenShownAWhile) {
    Ask();
    Clock::Advance(plat::kKeepReadyDelayMs - 1);
    EXPECT_EQ(made, 0);
    Clock::Advance(1);
    EXPECT_EQ(made, 1);
    // Ten more delays pass to show that the timer does not repeat after the page is made.
    Clock::Advance(10 * plat::kKeepReadyDelayMs);
    EXPECT_EQ(made, 1);
}

TEST_F(KeepReadySoonTest, IsNotMadeWhenAnotherPageWasAskedForMeanwhile) {
    Ask();
    ++navigations;
    Clock::Advance(10 * plat::kKeepReadyDelayMs);
    EXPECT_EQ(made, 0);
}

TEST_F(KeepReadySoonTest, WaitsWhileAPageTheLearnerAskedForLoads) {
    loading = true;
    Ask();
    // A load under way postpones the making rather than cancelling it: after three delays without
    // a page, one further delay is enough once loading is false.
    Clock::Advance(3 * plat::kKeepReadyDelayMs);
    EXPECT_EQ(made, 0);
    loading = false;
    Clock::Advance(plat::kKeepReadyDelayMs);
    EXPECT_EQ(made, 1);
}

}  // namespace
