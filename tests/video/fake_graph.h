#pragma once
// A media graph that keeps the graph's rules on the virtual clock: a running
// graph's position grows with virtual time up to the duration, where it stays
// and the completion is queued and posted. It renders any file; each test
// says how long the files last, whether rendering fails and where a stream
// breaks off.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/media.h"

namespace videotest {

class FakeGraph;

// Installed as the graph factory for its lifetime; knows the graphs made.
class FakeGraphs {
public:
    FakeGraphs();
    ~FakeGraphs();

    // Seconds a file lasts, by its name in dat\video (default 600).
    std::map<std::string, int> seconds;
    long initialVolume = plat::kVolumeFull;
    bool failRender = false;
    // Seconds of a file after which its stream breaks off while it plays:
    // the graph queues the failure and posts it; its position stays there
    // and every other call fails after.
    std::map<std::string, int> breaksAt;

    int made = 0;
    FakeGraph* live = nullptr;  // the last graph made while it exists
};

class FakeGraph : public plat::MediaGraph {
public:
    explicit FakeGraph(FakeGraphs& owner);
    ~FakeGraph() override;

    bool RenderFile(const std::string& winPath) override;
    bool SetNotifyWindow(HWND hwnd, UINT message) override;
    bool GetEvent(long* code) override;
    bool Run() override;
    bool Pause() override;
    bool Stop() override;
    bool GetState(int waitMs, int* state) override;
    bool GetDuration(std::int64_t* duration) override;
    bool GetCurrentPosition(std::int64_t* position) override;
    bool SetPosition(std::int64_t position) override;
    bool GetVolume(long* volume) override;
    bool PutVolume(long volume) override;
    bool SetOwner(CWnd* owner) override;
    bool SetVisible(bool visible) override;
    bool SetWindowPosition(const CRect& rect) override;

    // In whole seconds, for the tests' expectations.
    int PositionSeconds();
    std::string file;  // name in dat\video
    int state = plat::kGraphStopped;
    long volume = 0;
    CWnd* owner = nullptr;
    // "Run", "Pause", "Stop" and "Seek <seconds>", in order.
    std::vector<std::string> calls;

private:
    std::int64_t Now() const;
    // Where a running stream stops by itself: its end, or where it breaks off.
    std::int64_t Limit() const;
    void Schedule();
    void OnEnd();

    FakeGraphs& m_owner;
    std::int64_t m_duration = 0;
    std::int64_t m_breakAt = -1;  // none
    bool m_broken = false;
    std::int64_t m_pos = 0;
    std::int64_t m_runSince = 0;
    plat::TimerId m_endTimer = 0;
    HWND m_notify = 0;
    UINT m_message = 0;
    std::vector<long> m_events;
};

}  // namespace videotest
