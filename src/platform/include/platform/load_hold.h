#pragma once
// The browsers share the engine's one renderer, which works on one page at a
// time: a hidden browser's next load (a pane's page made before the pane is
// first shown) waits while a shown browser's page loads, and goes as soon as
// it need not wait any more. A shown page's load ends, or counts as ended,
// within its sequence's watch (load_sequence.h), unless the page keeps
// loading for good: for that, a held start waits kLongestHoldMs at most. On a
// busy machine the engine's start alone can take a second.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/load_sequence.h"

namespace plat {

class HeldLoadStart {
public:
    static constexpr int kLongestHoldMs = 10'000;

    // `mustWait` tells whether the browser's loads must wait now; the timers
    // must outlive this object.
    HeldLoadStart(LoadTimers& timers, std::function<bool()> mustWait);
    ~HeldLoadStart();
    HeldLoadStart(const HeldLoadStart&) = delete;
    HeldLoadStart& operator=(const HeldLoadStart&) = delete;

    // Posts a load's start, or holds it while the browser's loads must wait.
    // Of the starts held, the last one is kept (a sequence posts only its
    // next load).
    void Start(std::function<void()> start);
    // Something that made the browser wait has changed: the start held goes,
    // unless the browser must still wait.
    void Release();
    bool Holding() const { return static_cast<bool>(m_held); }
    // Nothing held runs (the window goes).
    void Drop();

private:
    void Hold(std::function<void()> start);
    void Post();

    LoadTimers& m_timers;
    std::function<bool()> m_mustWait;
    std::function<void()> m_held;
    // Counts the holds, so that the limit of an earlier one does not cut a
    // later one short.
    std::uint64_t m_holds = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace plat
