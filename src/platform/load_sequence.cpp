#include "platform/load_sequence.h"

#include <utility>

namespace plat {

LoadSequence::LoadSequence(PageEngine& engine, LoadTimers& timers, std::function<void()> ended)
    : m_engine(engine), m_timers(timers), m_ended(std::move(ended)) {}

LoadSequence::~LoadSequence() {
    *m_alive = false;
}

void LoadSequence::Ask(Load load) {
    Queue(std::move(load), false);
}

void LoadSequence::AskNow(Load load) {
    Queue(std::move(load), true);
}

void LoadSequence::Queue(Load load, bool now) {
    const bool busy = m_loading || m_engine.IsLoading();
    m_loading = true;
    m_next = std::move(load);
    if (!busy) {
        if (now) {
            StartNext();
        } else {
            PostNext();
        }
    } else if (!m_watching) {
        // A load the page started itself: it, too, must end for ours to start.
        m_watching = true;
        Watch(m_started, 0, 0);
    }
}

void LoadSequence::Started() {
    m_loading = true;
    m_engineStarted = true;
}

void LoadSequence::Ended() {
    // An end already counted (by the watch), or reported twice.
    if (!m_loading) return;
    Finish();
}

void LoadSequence::Cancel() {
    *m_alive = false;
    m_alive = std::make_shared<bool>(true);
    m_next = nullptr;
    m_retry = nullptr;
    m_loading = false;
    m_watching = false;
    m_startPosted = false;
}

void LoadSequence::PostNext() {
    m_startPosted = true;
    std::weak_ptr<bool> alive = m_alive;
    m_timers.Post([this, alive] {
        if (auto a = alive.lock(); a && *a) StartNext();
    });
}

void LoadSequence::StartNext() {
    m_startPosted = false;
    if (!m_next) return;
    Load next = std::exchange(m_next, nullptr);
    // A load asked for again is not asked for a third time.
    m_retry = m_retrying ? nullptr : next;
    m_retrying = false;
    m_engineStarted = false;
    const std::uint64_t serial = ++m_started;
    next();
    m_watching = true;
    Watch(serial, 0, 0);
}

void LoadSequence::Finish() {
    m_retry = nullptr;
    if (m_next) {
        PostNext();
        return;
    }
    m_loading = false;
    if (m_ended) m_ended();
}

void LoadSequence::Watch(std::uint64_t serial, int idleTicks, int busyTicks) {
    std::weak_ptr<bool> alive = m_alive;
    m_timers.After(kWatchTickMs, [this, alive, serial, idleTicks, busyTicks] {
        if (auto a = alive.lock(); !a || !*a) return;
        if (m_started != serial) return;  // the newer load has its own watch
        // Nothing under way, or the load watched has ended and the next one
        // waits to start (the timers may hold a start back): the next gets a
        // watch of its own when it starts.
        if (!m_loading || m_startPosted) {
            m_watching = false;
            return;
        }
        if (m_engine.IsLoading()) {
            if (busyTicks + 1 == kBusyTicksBeforeStop) {
                if (!m_next && m_retry) {
                    m_next = std::exchange(m_retry, nullptr);
                    m_retrying = true;
                }
                if (m_next) m_engine.Stop();
            }
            Watch(serial, 0, busyTicks + 1);
            return;
        }
        const int idle = idleTicks + 1;
        if (idle >= (m_engineStarted ? kIdleTicksAfterStart : kIdleTicksUnstarted)) {
            m_watching = false;
            Finish();
            return;
        }
        Watch(serial, idle, busyTicks);
    });
}

}  // namespace plat
