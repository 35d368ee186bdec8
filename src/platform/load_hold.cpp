// A hidden browser's loads held while a shown one loads. See load_hold.h.

#include "platform/load_hold.h"

#include <utility>

namespace plat {

// Passes a start to a zero-delay timer, or while m_mustWait holds keeps only the newest one until
// Release or the longest hold posts it.
HeldLoadStart::HeldLoadStart(LoadTimers& timers, std::function<bool()> mustWait)
    : m_timers(timers), m_mustWait(std::move(mustWait)) {}

HeldLoadStart::~HeldLoadStart() {
    *m_alive = false;
}

void HeldLoadStart::Start(std::function<void()> start) {
    if (m_mustWait()) {
        Hold(std::move(start));
    } else {
        m_timers.After(0, std::move(start));
    }
}

void HeldLoadStart::Hold(std::function<void()> start) {
    const bool waiting = Holding();
    m_held = std::move(start);
    // The first timer keeps running, so a replacement does not lengthen the wait.
    if (waiting) return;
    const std::uint64_t hold = ++m_holds;
    std::weak_ptr<bool> alive = m_alive;
    m_timers.After(kLongestHoldMs, [this, alive, hold] {
        // Stale timers stop here: dropping hold 1 makes m_holds 2, and the next hold is 3.
        if (alive.expired() || !*alive.lock() || m_holds != hold) return;
        Post();
    });
}

void HeldLoadStart::Release() {
    if (Holding() && !m_mustWait()) Post();
}

void HeldLoadStart::Post() {
    if (!Holding()) return;
    m_timers.After(0, std::exchange(m_held, nullptr));
}

void HeldLoadStart::Drop() {
    m_held = nullptr;
    ++m_holds;
}

}  // namespace plat
