#pragma once
// What windows put on the screen, and when: for the benchmarks that time a
// learner's step from the click to what it shows, against a bare browser
// view that loads the same page file. Not used by the program itself.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/types.h"

class CWnd;

namespace plat {

class BareBrowser;

// Steady-clock time in nanoseconds, the time base of PaintWatch.
std::int64_t SteadyNowNs();

// Notes each paint of the watched windows (and every window inside them)
// that changes what they show: the layer's own windows by the picture they
// paint, browser pages by the frame the engine handed over. A paint that
// shows the same pixels as the one before is no change; a watched top-level
// window that goes from the screen is one.
class PaintWatch {
public:
    PaintWatch();
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    void Watch(const CWnd& wnd);
    void Watch(const BareBrowser& view);
    // Watches every window of the process, as a look at the whole screen would.
    void WatchAll();
    // Watches nothing any more.
    void Clear();
    // Forgets the changes noted so far (not the pictures they are compared with).
    void Restart();
    // Time of the last change since Restart (SteadyNowNs), 0 when none.
    std::int64_t LastChangeNs() const;
    // Time of the first change since Restart, 0 when none.
    std::int64_t FirstChangeNs() const;
    // Time of the last change a paint made (a window leaving the screen not
    // counted), 0 when none.
    std::int64_t LastPaintNs() const;
    int Changes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// A browser view with nothing of the program's: no scheme of its own, no
// script, no bridge; a top-level window of its own that shows a local file
// as the engine loads it. Undeclared pages are read as GBK, as the program's
// pages are, so that both draw the same text.
class BareBrowser {
public:
    explicit BareBrowser(const CRect& screenRect);
    ~BareBrowser();
    BareBrowser(const BareBrowser&) = delete;
    BareBrowser& operator=(const BareBrowser&) = delete;

    void Resize(int cx, int cy);
    // The view's window goes; a new one, at the same place and size, that has
    // loaded nothing comes with OpenWindow (watch it anew): the engine's floor
    // for a step that opens a window.
    void CloseWindow();
    void OpenWindow();
    // A local file by its native path, or "about:blank".
    void Load(const std::string& pathOrBlank);
    // The engine has finished the last load asked for.
    bool Loaded() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
    friend class PaintWatch;
};

}  // namespace plat
