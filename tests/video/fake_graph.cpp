/*
 * Plays media by arithmetic on the virtual clock, without decoding anything. The position is a
 * base, m_pos, plus the time since m_runSince while the graph runs. Run, Pause and Stop fold the
 * elapsed time into the base, a seek replaces it, and Schedule then sets the one timer for the
 * stream's end. When that fires, OnEnd queues an event and posts the notify message, and GetEvent
 * hands the event out.
 */
#include "fake_graph.h"

#include <algorithm>

#include "platform/text.h"

namespace videotest {
namespace {
constexpr std::int64_t kUnitsPerMs = plat::kMediaUnitsPerSecond / 1000;
constexpr int kDefaultSeconds = 600;
}  // namespace

FakeGraphs::FakeGraphs() {
    plat::SetMediaGraphFactory([this] {
        auto graph = std::make_unique<FakeGraph>(*this);
        ++made;
        live = graph.get();
        return graph;
    });
}

// The factory holds a pointer to this object, so it must not outlast it.
FakeGraphs::~FakeGraphs() {
    plat::SetMediaGraphFactory(nullptr);
}

// Keeps a reference to the owner, which must therefore outlive its graphs.
FakeGraph::FakeGraph(FakeGraphs& owner) : volume(owner.initialVolume), m_owner(owner) {}

FakeGraph::~FakeGraph() {
    // The timer's callback uses this graph and must not fire after it is gone.
    plat::Clock::Stop(m_endTimer);
    if (m_owner.live == this) m_owner.live = nullptr;
}

bool FakeGraph::RenderFile(const std::string& winPath) {
    if (m_owner.failRender) return false;
    // Without a backslash rfind gives npos, and npos + 1 is 0, so the whole name stays.
    file = winPath.substr(winPath.rfind('\\') + 1);
    const auto it = m_owner.seconds.find(file);
    m_duration =
        (it == m_owner.seconds.end() ? kDefaultSeconds : it->second) * plat::kMediaUnitsPerSecond;
    const auto breaks = m_owner.breaksAt.find(file);
    if (breaks != m_owner.breaksAt.end()) m_breakAt = breaks->second * plat::kMediaUnitsPerSecond;
    return true;
}

bool FakeGraph::SetNotifyWindow(HWND hwnd, UINT message) {
    m_notify = hwnd;
    m_message = message;
    return true;
}

bool FakeGraph::GetEvent(long* code) {
    if (m_events.empty()) return false;
    *code = m_events.front();
    m_events.erase(m_events.begin());
    return true;
}

std::int64_t FakeGraph::Now() const {
    if (state != plat::kGraphRunning || m_broken) return m_pos;
    // With a base of 10 s, a start at 1000 ms and a clock at 3500 ms, the position is 12.5 s.
    return std::min(Limit(), m_pos + (plat::Clock::NowMs() - m_runSince) * kUnitsPerMs);
}

std::int64_t FakeGraph::Limit() const {
    // With a break at 100 s in a 300 s file, playing from 50 s stops at 100 s, but after a seek to
    // 150 s it runs to 300 s. The -1 for no break is below any position.
    return m_breakAt >= m_pos && m_breakAt < m_duration ? m_breakAt : m_duration;
}

void FakeGraph::Schedule() {
    plat::Clock::Stop(m_endTimer);
    m_endTimer = 0;
    if (state != plat::kGraphRunning || m_broken) return;
    m_runSince = plat::Clock::NowMs();
    const std::int64_t left = (Limit() - m_pos) / kUnitsPerMs;
    m_endTimer = plat::Clock::Start(std::max<std::int64_t>(left, 0), false, [this] { OnEnd(); });
}

// The event is queued before the message is posted, so its handler finds it. The state stays
// running after the end.
void FakeGraph::OnEnd() {
    m_endTimer = 0;
    m_pos = Limit();
    m_runSince = plat::Clock::NowMs();
    m_broken = m_pos < m_duration;
    m_events.push_back(m_broken ? plat::kEventFailed : plat::kEventComplete);
    if (m_notify) ::PostMessage(m_notify, m_message, 0, 0);
}

bool FakeGraph::Run() {
    calls.push_back("Run");
    if (m_broken) return false;
    m_pos = Now();
    state = plat::kGraphRunning;
    Schedule();
    return true;
}

bool FakeGraph::Pause() {
    calls.push_back("Pause");
    if (m_broken) return false;
    // Read before the state changes: once paused, Now() returns the old base and the time played
    // would be lost.
    m_pos = Now();
    state = plat::kGraphPaused;
    Schedule();
    return true;
}

bool FakeGraph::Stop() {
    calls.push_back("Stop");
    if (m_broken) return false;
    m_pos = Now();
    state = plat::kGraphStopped;
    Schedule();
    return true;
}

bool FakeGraph::GetState(int, int* out) {
    if (m_broken) return false;
    *out = state;
    return true;
}

bool FakeGraph::GetDuration(std::int64_t* duration) {
    *duration = m_duration;
    return true;
}

bool FakeGraph::GetCurrentPosition(std::int64_t* position) {
    *position = Now();
    return true;
}

bool FakeGraph::SetPosition(std::int64_t position) {
    // Noted before the check for a broken stream, so refused calls are listed too; 12.9 s is noted
    // as "Seek 12".
    calls.push_back(
        plat::Format("Seek %d", static_cast<int>(position / plat::kMediaUnitsPerSecond)));
    if (m_broken) return false;
    m_pos = std::clamp<std::int64_t>(position, 0, m_duration);
    Schedule();
    return true;
}

bool FakeGraph::GetVolume(long* out) {
    *out = volume;
    return true;
}

bool FakeGraph::PutVolume(long level) {
    volume = level;
    return true;
}

bool FakeGraph::SetOwner(CWnd* wnd) {
    owner = wnd;
    return true;
}

bool FakeGraph::SetVisible(bool) {
    return true;
}

bool FakeGraph::SetWindowPosition(const CRect&) {
    return true;
}

int FakeGraph::PositionSeconds() {
    return static_cast<int>(Now() / plat::kMediaUnitsPerSecond);
}

}  // namespace videotest
