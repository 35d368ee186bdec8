#pragma once
// The order of a browser's page loads, kept apart from the engine so that its
// rules can be tried on a stand-in engine and the virtual clock.
//
// On a busy machine the browser engine loses the end of a load that
// interrupts another (or reports the first one's end for it, before it has
// its document), loses the end of a load started while it reports an end,
// and now and then keeps a load going for good. So:
// - a load starts from the event loop, never inside the engine's report;
// - it starts only after the load before it has ended; of the loads asked
//   for meanwhile the last one wins, and the owner hears of one end, the
//   last load's;
// - a load the engine has stopped working on without reporting its end
//   counts as ended (after kIdleTicksAfterStart ticks once the engine
//   reported its start, kIdleTicksUnstarted ticks without any report);
// - a load that keeps another waiting kBusyTicksBeforeStop ticks is stopped,
//   and one that goes on alone that long is asked for once more.

#include <cstdint>
#include <functional>
#include <memory>

namespace plat {

// What a load sequence asks of the engine that shows the pages.
class PageEngine {
public:
    virtual ~PageEngine() = default;
    // The engine is working on a load (reported or not).
    virtual bool IsLoading() const = 0;
    // Stops the load under way; the engine reports its end.
    virtual void Stop() = 0;
};

// The sequence's timers. The engine works in real time whatever clock the
// layer keeps, so the owner chooses the time they run on.
class LoadTimers {
public:
    virtual ~LoadTimers() = default;
    // Runs fn from the event loop, as soon as the current work is done (or
    // later: the owner may hold a load's start back a while).
    virtual void Post(std::function<void()> fn) = 0;
    // Runs fn once, ms milliseconds from now.
    virtual void After(int ms, std::function<void()> fn) = 0;
};

class LoadSequence {
public:
    // Asks the engine for one page.
    using Load = std::function<void()>;

    static constexpr int kWatchTickMs = 1'000;
    static constexpr int kIdleTicksAfterStart = 2;
    static constexpr int kIdleTicksUnstarted = 10;
    static constexpr int kBusyTicksBeforeStop = 10;

    // `ended` is called once for each load that ends with no other asked for
    // after it; engine and timers must outlive the sequence.
    LoadSequence(PageEngine& engine, LoadTimers& timers, std::function<void()> ended);
    ~LoadSequence();
    LoadSequence(const LoadSequence&) = delete;
    LoadSequence& operator=(const LoadSequence&) = delete;

    // Loads now, or after the load under way.
    void Ask(Load load);
    // The same, for a caller that runs from the event loop outside any of
    // the engine's reports: with nothing under way the load starts at once,
    // within the call, instead of from the event loop.
    void AskNow(Load load);
    // The engine's reports: a load started (ours or one the page began
    // itself, a link followed), a load ended.
    void Started();
    void Ended();
    // A load is asked for or under way.
    bool Busy() const { return m_loading; }
    // Nothing more starts or is reported (the window goes).
    void Cancel();

private:
    // The next load: started within the call (`now`) or posted when nothing
    // is under way, else after the load under way.
    void Queue(Load load, bool now);
    void PostNext();
    void StartNext();
    void Finish();
    void Watch(std::uint64_t serial, int idleTicks, int busyTicks);

    PageEngine& m_engine;
    LoadTimers& m_timers;
    std::function<void()> m_ended;
    // Cleared when the sequence goes or is cancelled: timers then do nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    bool m_loading = false;
    Load m_next;                   // asked for last, not started yet
    std::uint64_t m_started = 0;   // loads started by us; tells a watch which load it watches
    bool m_engineStarted = false;  // the engine reported our last load's start
    bool m_watching = false;       // a watch runs for the load under way
    bool m_startPosted = false;    // the next load's start is posted, not run yet
    // Our load under way, while it may still be asked for once more.
    Load m_retry;
    bool m_retrying = false;  // the next load is that second asking
};

}  // namespace plat
