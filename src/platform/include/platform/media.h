#pragma once
// The media graph: one lesson file rendered into a video window of its own,
// played, paused, stopped, sought and turned up or down. The lesson player was
// written for a graph with these rules, which every implementation keeps:
//
// - RenderFile decides at once whether the file plays: it waits (bounded)
//   until the media is loaded or has failed, and the duration is known when
//   it returns true.
// - Stop keeps the position (the caller sets 0 when it wants the start);
//   Pause and Stop both hold the picture.
// - The end of the stream leaves the position at the duration and queues
//   kEventComplete, then posts the notification message to the window given
//   to SetNotifyWindow; GetEvent takes the queued events one by one.
// - A stream that breaks off while the file plays (the media engine reports
//   an error, or the stream ends short of the duration, as a file cut short
//   on disk does) queues kEventFailed and posts the notification message;
//   nothing of that graph plays any more: its position stays where the
//   stream broke off, every other call fails.
// - Volume is in hundredths of a decibel, kVolumeSilence (-10000) to
//   kVolumeFull (0); a new graph starts at full volume.
// - Positions and durations are in 100-nanosecond units.
//
// The video window is a child of the owner given to SetOwner; it shows the
// current picture stretched over the rectangle SetWindowPosition gives.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/window.h"

namespace plat {

inline constexpr long kEventComplete = 1;  // the stream reached its end
inline constexpr long kEventFailed = 3;    // the stream broke off before its end
inline constexpr long kVolumeSilence = -10000;
inline constexpr long kVolumeFull = 0;
inline constexpr std::int64_t kMediaUnitsPerSecond = 10'000'000;

// The graph's own state, as GetState reports it.
inline constexpr int kGraphStopped = 0;
inline constexpr int kGraphPaused = 1;
inline constexpr int kGraphRunning = 2;

class MediaGraph {
public:
    virtual ~MediaGraph() = default;

    // The file by its Windows-style path; false when it is missing or cannot
    // be played. A graph renders one file.
    virtual bool RenderFile(const std::string& winPath) = 0;
    // hwnd 0 stops the notifications.
    virtual bool SetNotifyWindow(HWND hwnd, UINT message) = 0;
    virtual bool GetEvent(long* code) = 0;  // false when none is queued

    virtual bool Run() = 0;
    virtual bool Pause() = 0;
    virtual bool Stop() = 0;
    // waitMs: how long a state change under way may be waited for.
    virtual bool GetState(int waitMs, int* state) = 0;

    virtual bool GetDuration(std::int64_t* duration) = 0;
    virtual bool GetCurrentPosition(std::int64_t* position) = 0;
    virtual bool SetPosition(std::int64_t position) = 0;

    virtual bool GetVolume(long* volume) = 0;
    virtual bool PutVolume(long volume) = 0;

    // The video window: nullptr detaches it from its owner.
    virtual bool SetOwner(CWnd* owner) = 0;
    virtual bool SetVisible(bool visible) = 0;
    // In the owner's client coordinates.
    virtual bool SetWindowPosition(const CRect& rect) = 0;
};

// A new graph: the toolkit's player (GStreamer back end), unless a factory
// was installed. Never nullptr.
std::unique_ptr<MediaGraph> CreateMediaGraph();
// Tests install a fake; an empty factory restores the toolkit's graph.
void SetMediaGraphFactory(std::function<std::unique_ptr<MediaGraph>()> factory);

// Between hundredths of a decibel and the toolkit's linear level (0..1).
double LinearVolume(long hundredthsDb);
long HundredthsDbVolume(double linear);

// How long RenderFile waits for the media engine's verdict (real time).
inline constexpr int kMediaLoadTimeoutMs = 10000;

}  // namespace plat
