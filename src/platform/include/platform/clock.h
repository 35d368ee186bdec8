#pragma once
// One clock serves timers, animations and "now". Tests switch it to virtual
// time: Advance() moves time forward and fires the due timers in order without
// any real waiting.

#include <cstdint>
#include <functional>

namespace plat {

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4;  // 0 = Sunday
};

using TimerId = std::uint64_t;

class Clock {
public:
    // Monotonic milliseconds, for timers and intervals.
    static std::int64_t NowMs();
    // Wall-clock seconds since the epoch (a time_t).
    static std::int64_t NowSeconds();
    static LocalTime LocalNow();
    static LocalTime ToLocal(std::int64_t epochSeconds);
    static std::int64_t FromLocal(const LocalTime& t);

    // Timer service. A repeating timer fires every periodMs; a single one once.
    // Callbacks run on the user-interface thread.
    static TimerId Start(std::int64_t periodMs, bool repeat, std::function<void()> fn);
    static void Stop(TimerId id);
    static bool IsRunning(TimerId id);

    // Virtual time, for tests and the driver.
    static void UseVirtual(std::int64_t epochSeconds);
    static void UseReal();
    static bool IsVirtual();
    // Moves virtual time forward by ms, firing each due timer at its own time;
    // posted messages are handled before each timer fires and at the end.
    static void Advance(std::int64_t ms);
};

}  // namespace plat
