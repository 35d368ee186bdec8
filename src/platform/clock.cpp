// One clock and timer service. In real time the driver (the toolkit's event
// loop, see clock_driver.h) wakes the service at the next deadline; in virtual
// time nothing fires until Advance().

#include "platform/clock.h"

#include "clock_driver.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <vector>

namespace plat {
namespace {

// A timer that has been started; a one-shot leaves the map before its callback runs, a repeating
// one stays until stopped or the mode changes.
struct Timer {
    // In milliseconds on the scale of NowMs(), so it means nothing once the clock changes mode.
    std::int64_t due = 0;
    std::int64_t period = 0;
    bool repeat = false;
    std::uint64_t order = 0;  // ties fire in the order the timers were started
    std::function<void()> fn;
};

struct ClockState {
    bool isVirtual = false;
    std::int64_t virtualMs = 0;
    std::int64_t virtualEpochMs = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::map<TimerId, Timer> timers;
    // Ids count up from 1 and are not reset when the mode changes, so an old id never names a
    // newer timer.
    TimerId nextId = 1;
    std::uint64_t nextOrder = 1;
    const detail::ClockDriver* driver = nullptr;
};

ClockState& S() {
    static ClockState s;
    return s;
}

void Reschedule();

// The timer due first, if any is due by `limit`.
std::optional<TimerId> NextDue(std::int64_t limit) {
    auto& s = S();
    std::optional<TimerId> best;
    for (auto& [id, t] : s.timers) {
        if (t.due > limit) continue;
        if (!best || t.due < s.timers[*best].due ||
            (t.due == s.timers[*best].due && t.order < s.timers[*best].order)) {
            best = id;
        }
    }
    return best;
}

// One firing in virtual time. A repeating timer moves by exactly one period and takes a new order
// number, so it goes behind others due at the same moment.
void Fire(TimerId id) {
    auto& s = S();
    auto it = s.timers.find(id);
    if (it == s.timers.end()) return;
    // Copied out because the callback may stop its own timer, which would destroy the function
    // while it runs.
    std::function<void()> fn = it->second.fn;
    if (it->second.repeat) {
        it->second.due += it->second.period;
        it->second.order = s.nextOrder++;
    } else {
        s.timers.erase(it);
    }
    fn();
}

void RunDueReal() {
    auto& s = S();
    if (s.isVirtual) return;
    std::int64_t now = Clock::NowMs();
    // Each timer fires at most once per wake-up, like the framework's
    // coalesced timer messages.
    std::vector<TimerId> due;
    // Ids are collected first because callbacks may start or stop timers: one stopped meanwhile is
    // skipped below, one started meanwhile waits for the next wake-up.
    for (auto& [id, t] : s.timers) {
        if (t.due <= now) due.push_back(id);
    }
    for (TimerId id : due) {
        auto it = s.timers.find(id);
        if (it == s.timers.end()) continue;
        // With due 100, period 50 and now 230, due steps through 150 and 200 to 250, and the
        // callback runs once.
        if (it->second.repeat) {
            // Missed periods are dropped rather than fired in a burst.
            while (it->second.due <= now) it->second.due += it->second.period;
        }
        std::function<void()> fn = it->second.fn;
        if (!it->second.repeat) s.timers.erase(it);
        fn();
    }
    Reschedule();
}

void Reschedule() {
    auto& s = S();
    if (s.isVirtual || s.driver == nullptr) return;
    if (s.timers.empty()) {
        s.driver->stopWaking();
        return;
    }
    std::int64_t next = INT64_MAX;
    for (auto& [id, t] : s.timers) next = std::min(next, t.due);
    std::int64_t wait = std::max<std::int64_t>(0, next - Clock::NowMs());
    // The wait is capped at 2^30 ms, about 12 days; a wake-up before the deadline fires nothing
    // and RunDueReal() schedules the rest.
    s.driver->wakeIn(std::min<std::int64_t>(wait, 1 << 30));
}

void HandlePosted() {
    if (const detail::ClockDriver* driver = S().driver) driver->handlePosted();
}

}  // namespace

std::int64_t Clock::NowMs() {
    auto& s = S();
    if (s.isVirtual) return s.virtualMs;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 s.start)
        .count();
}

std::int64_t Clock::NowSeconds() {
    auto& s = S();
    // After UseVirtual(100) and Advance(1500) this gives 101: the fraction is cut off.
    if (s.isVirtual) return (s.virtualEpochMs + s.virtualMs) / 1000;
    return static_cast<std::int64_t>(std::time(nullptr));
}

LocalTime Clock::ToLocal(std::int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

std::int64_t Clock::FromLocal(const LocalTime& lt) {
    std::tm tm{};
    tm.tm_year = lt.year - 1900;
    tm.tm_mon = lt.month - 1;
    tm.tm_mday = lt.day;
    tm.tm_hour = lt.hour;
    tm.tm_min = lt.minute;
    tm.tm_sec = lt.second;
    // A negative value lets mktime work out whether daylight saving time applies.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

LocalTime Clock::LocalNow() { return ToLocal(NowSeconds()); }

TimerId Clock::Start(std::int64_t periodMs, bool repeat, std::function<void()> fn) {
    auto& s = S();
    TimerId id = s.nextId++;
    periodMs = std::max<std::int64_t>(periodMs, 0);
    // The first firing may be due at once, but the stored period is at least 1 ms: with 0, the
    // catch-up loop in RunDueReal() and the loop in Advance() would never end.
    s.timers[id] = Timer{NowMs() + periodMs, std::max<std::int64_t>(periodMs, 1), repeat,
                         s.nextOrder++, std::move(fn)};
    Reschedule();
    return id;
}

void Clock::Stop(TimerId id) {
    // The driver is not told; a wake-up set for this timer finds it gone, and RunDueReal() then
    // schedules the next.
    S().timers.erase(id);
}

bool Clock::IsRunning(TimerId id) { return S().timers.count(id) != 0; }

void Clock::UseVirtual(std::int64_t epochSeconds) {
    auto& s = S();
    s.isVirtual = true;
    s.virtualMs = 0;
    s.virtualEpochMs = epochSeconds * 1000;
    // Pending timers are dropped in both mode switches, as their due times belong to the other
    // time scale.
    s.timers.clear();
    if (s.driver) s.driver->stopWaking();
}

void Clock::UseReal() {
    auto& s = S();
    s.isVirtual = false;
    s.timers.clear();
    Reschedule();
}

bool Clock::IsVirtual() { return S().isVirtual; }

void Clock::Advance(std::int64_t ms) {
    auto& s = S();
    if (!s.isVirtual) return;
    // A negative step counts as 0, which still fires timers due now.
    const std::int64_t target = s.virtualMs + std::max<std::int64_t>(ms, 0);
    HandlePosted();
    // The search starts afresh each round, so timers started by callbacks fire too if due by the
    // target. From 0, Advance(100) fires a repeating 30 ms timer at 30, 60 and 90, with NowMs()
    // reading those times, and ends at 100.
    while (auto id = NextDue(target)) {
        s.virtualMs = std::max(s.virtualMs, s.timers[*id].due);
        Fire(*id);
        HandlePosted();
    }
    s.virtualMs = target;
    HandlePosted();
}

namespace detail {

// The driver is not owned and must outlive its use here. Running timers carry over to the new one;
// with null they stay but nothing wakes them.
void SetClockDriver(const ClockDriver* driver) {
    auto& s = S();
    if (s.driver && s.driver != driver) s.driver->stopWaking();
    s.driver = driver;
    Reschedule();
}

void RunDueTimers() { RunDueReal(); }

bool OnTimerThread() {
    const ClockDriver* driver = S().driver;
    return driver != nullptr && driver->onTimerThread();
}

}  // namespace detail

}  // namespace plat
