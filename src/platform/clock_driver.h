#pragma once
// Private to the window layer's .cpp files: how the clock is woken in real
// time. The clock itself needs no toolkit; the layer's start-up hands it the
// toolkit's event loop as its driver. Without a driver, real-time timers wait
// and only virtual time fires them.

#include <cstdint>

namespace plat::detail {

struct ClockDriver {
    // (Re)arms the one wake-up, waitMs from now; the driver then calls
    // RunDueTimers() on the timer thread.
    void (*wakeIn)(std::int64_t waitMs);
    // Disarms the wake-up.
    void (*stopWaking)();
    // Handles the messages posted so far (virtual time does so before each
    // timer fires).
    void (*handlePosted)();
    // Whether the calling thread is the one the timers run on.
    bool (*onTimerThread)();
};

// Installs the driver (nullptr removes it) and arms it for the running timers.
void SetClockDriver(const ClockDriver* driver);
// Fires the real-time timers that are due and arms the next wake-up.
void RunDueTimers();
// Whether timers started on the calling thread run: a driver is installed and
// this is its thread.
bool OnTimerThread();

}  // namespace plat::detail
