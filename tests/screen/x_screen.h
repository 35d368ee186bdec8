#pragma once
// A learner's eyes and hands on a real X server: what the screen shows (the
// root window's own pixels, what a monitor shows), the program's windows as
// the server holds them, and mouse and keys sent through the server's test
// extension, so that the server decides which window gets them, as it does
// for a real mouse and keyboard.
//
// The screen is read with one request on the root window. `xwd -root` is no
// such reading: where the windows on the screen use more than one visual or
// colormap (as the toolkit's windows do), it composes its picture window by
// window and leaves a window that lies wholly over another one black,
// although the screen shows it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

struct _XDisplay;

namespace screentest {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
};

std::ostream& operator<<(std::ostream& out, const Box& box);

// Pixels of a part of the screen, 0xRRGGBB each.
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    bool operator==(const Shot&) const = default;
    // The share of pixels for which `test` holds.
    double Share(const std::function<bool(std::uint32_t)>& test) const;
    // The share of black pixels: a window that is not painted shows black
    // (or what lay under it) on a screen without a compositing manager.
    double BlackShare() const;
    // The number of different colours, counted up to `cap`.
    int Colours(int cap = 64) const;
};

// A window that holds a top-level window of a program, as mapped now: its
// title and its place on the screen (the client's, without a frame).
struct TopWindow {
    unsigned long id = 0;
    std::string title;
    Box box;
    // The outermost window around it: the window manager's frame, or itself.
    unsigned long frame = 0;
    Box frameBox;
};

class XScreen {
public:
    // Connects to the server DISPLAY names.
    XScreen();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool Connected() const { return m_display != nullptr; }
    // Whether a window manager runs (it announces itself on the root window).
    bool ManagerRunning();

    // The part of `box` that lies on the screen.
    Shot Grab(const Box& box);
    // The viewable top-level windows that carry a title (frames of a window
    // manager are looked through), topmost first.
    std::vector<TopWindow> Windows();

    // Whether the program holds a picture of the screen over the screen (an
    // untitled window beside the manager, as large as the screen) while a
    // step redraws the screen beneath it: windows shown meanwhile lie below.
    bool PictureHeld();
    // The screen's size.
    Box ScreenBox();
    // The names of the atoms a window's atom-list property holds
    // (_NET_WM_ALLOWED_ACTIONS, _NET_WM_STATE).
    std::vector<std::string> Atoms(unsigned long window, const std::string& property);
    // Asks the window manager to minimise a window, as its caption's button
    // does (WM_CHANGE_STATE, iconic); true once the manager has taken it off
    // the screen (it may come back at once).
    bool Minimise(unsigned long window, std::chrono::milliseconds limit = std::chrono::seconds(10));

    void MoveTo(int x, int y);
    // A click, as a learner gives it: once no picture of the screen is held
    // (the screen stands still under a busy pointer until then, and the
    // picture takes no click), or after ten seconds, to fail further on.
    void Click(int x, int y, int button = 1);
    // A key pressed and released; `keysym` as X names it ("Return",
    // "Escape", "space", "F4"), with the named modifiers held ("Alt_L").
    void Key(const std::string& keysym, const std::vector<std::string>& held = {});

    // Waits for `done` to hold, looking again whenever the server has
    // something to say and at least every 50 ms; false after `limit`.
    bool WaitFor(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(60));

private:
    unsigned KeyCode(const std::string& keysym);

    _XDisplay* m_display = nullptr;
};

// The window among `now` that is not among `before` (the first such), if any.
const TopWindow* NewWindow(const std::vector<TopWindow>& before, const std::vector<TopWindow>& now);
const TopWindow* Titled(const std::vector<TopWindow>& windows, const std::string& title);

}  // namespace screentest
