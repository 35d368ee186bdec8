/*
 * Reads an X server's screen and window tree through Xlib and sends pointer and key input through
 * XTest, over the one connection that XScreen opens. The window listings walk the root window's
 * children with the helpers of the unnamed namespace, which look below a frame for the titled
 * client. Both waits run in one loop, Await, which sleeps on the connection and drains its events.
 * Input calls end with XSync, so the server has taken the input before they return. Check
 * Connected() first, as the other methods use the connection untested.
 */
#include "x_screen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/select.h>

#include <algorithm>
#include <ostream>
#include <unordered_set>

namespace screentest {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr auto kLookAgain = std::chrono::milliseconds(50);

std::string PropertyText(Display* display, Window window, const char* name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    // The length 1024 counts 32-bit units, so at most 4096 bytes are read. A property of another
    // type comes back without items, and the text stays empty.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                           &actual, &format, &count, &after, &data) == Success &&
        data && format == 8) {
        text.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data) XFree(data);
    return text;
}

// The title a window manager would show: the UTF-8 name, else the plain one.
bool Title(Display* display, Window window, std::string& title) {
    title =
        PropertyText(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));
    if (!title.empty()) return true;
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
        return true;
    }
    return false;
}

// IsViewable means that the window and all its ancestors are mapped. The request comes first
// because it fills `attributes`, which callers go on to use.
bool Viewable(Display* display, Window window, XWindowAttributes& attributes) {
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

Box OnScreen(Display* display, Window window, const XWindowAttributes& attributes) {
    int x = 0, y = 0;
    Window child = None;
    // The x and y in the attributes are relative to the parent, which may be a frame, so the
    // window's own corner (0, 0) is translated to the root instead.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

// The first window at or below `window` that has a title: the client inside
// a window manager's frame, or the window itself.
Window Client(Display* display, Window window, std::string& title) {
    if (Title(display, window, title)) return window;
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = None;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        // Children are listed bottom first, so counting down tries the topmost first, with its
        // whole subtree before the next sibling. A count of 3 visits 2, 1, 0; a count of 0 visits
        // nothing.
        for (unsigned i = count; i-- > 0 && found == None;) {
            found = Client(display, children[i], title);
        }
    }
    if (children) XFree(children);
    return found;
}

// Windows come and go while they are looked at: a request about one that has
// just gone is answered with an error, which is no reason to end the test.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// Waits for `done` to hold, looking again whenever the server has something
// to say (each event handed to `heard`) and at least every 50 ms; false
// after `limit`.
bool Await(Display* display, const std::function<bool()>& done, std::chrono::milliseconds limit,
           const std::function<void(const XEvent&)>& heard) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Tested before the deadline, so `done` is asked once even with a limit of 0, and a change
        // during the last sleep still counts.
        if (done()) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        const auto wait = std::min<std::chrono::steady_clock::duration>(kLookAgain, deadline - now);
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(wait).count();
        timeval timeout{static_cast<time_t>(us / 1'000'000),
                        static_cast<suseconds_t>(us % 1'000'000)};
        fd_set read;
        FD_ZERO(&read);
        const int fd = ConnectionNumber(display);
        FD_SET(fd, &read);
        ::select(fd + 1, &read, nullptr, nullptr, &timeout);
        // Whatever ended the select, the queue is emptied here. XPending also flushes requests and
        // finds events that Xlib read earlier while it waited for a reply, which select cannot see
        // on the socket.
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            heard(event);
        }
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.width << "x" << box.height << "+" << box.x << "+" << box.y;
}

double Shot::Share(const std::function<bool(std::uint32_t)>& test) const {
    // Avoids 0 / 0. A Shot that Grab could not read therefore has a black share of 0, the same as
    // one without any black.
    if (pixels.empty()) return 0;
    const auto n = std::count_if(pixels.begin(), pixels.end(), test);
    return static_cast<double>(n) / static_cast<double>(pixels.size());
}

double Shot::BlackShare() const {
    return Share([](std::uint32_t p) { return p == kBlack; });
}

int Shot::Colours(int cap) const {
    std::unordered_set<std::uint32_t> seen;
    for (std::uint32_t p : pixels) {
        seen.insert(p);
        if (static_cast<int>(seen.size()) >= cap) break;
    }
    return static_cast<int>(seen.size());
}

XScreen::XScreen() : m_display(XOpenDisplay(nullptr)) {
    // The handler holds for the whole process, not just for this connection, and the destructor
    // does not put the old one back.
    XSetErrorHandler(IgnoreError);
}

XScreen::~XScreen() {
    if (m_display) XCloseDisplay(m_display);
}

bool XScreen::ManagerRunning() {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool running = false;
    if (XGetWindowProperty(m_display, DefaultRootWindow(m_display),
                           XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                           XA_WINDOW, &actual, &format, &count, &after, &data) == Success &&
        data && count == 1) {
        running = true;
    }
    if (data) XFree(data);
    return running;
}

Shot XScreen::Grab(const Box& asked) {
    Shot shot;
    // Only what lies on the screen can be read (a window may reach past it).
    const int screen = DefaultScreen(m_display);
    Box box = asked;
    box.x = std::max(asked.x, 0);
    box.y = std::max(asked.y, 0);
    // The right edge comes from `asked`, because box.x may have moved already. With x = -10 and
    // width 100 the edge is 90 and the width becomes 90 - 0 = 90.
    box.width = std::min(asked.Right(), DisplayWidth(m_display, screen)) - box.x;
    box.height = std::min(asked.Bottom(), DisplayHeight(m_display, screen)) - box.y;
    if (box.width <= 0 || box.height <= 0) return shot;
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), box.x, box.y,
                              static_cast<unsigned>(box.width), static_cast<unsigned>(box.height),
                              AllPlanes, ZPixmap);
    if (!image) return shot;
    shot.width = box.width;
    shot.height = box.height;
    shot.pixels.reserve(static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height));
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            // Dropping the bits above the 24 of the colour keeps filler bits from spoiling
            // comparisons with kBlack or between shots.
            shot.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
        }
    }
    XDestroyImage(image);
    return shot;
}

std::vector<TopWindow> XScreen::Windows() {
    std::vector<TopWindow> windows;
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
        return windows;
    }
    for (unsigned i = count; i-- > 0;) {  // the server lists them bottom first
        XWindowAttributes frame{};
        if (!Viewable(m_display, children[i], frame)) continue;
        TopWindow top;
        const Window client = Client(m_display, children[i], top.title);
        XWindowAttributes attributes{};
        // A mapped frame may hold a client that is not viewable, and the client may have gone
        // since it was found, so it is tested on its own.
        if (client == None || !Viewable(m_display, client, attributes)) continue;
        top.id = client;
        top.box = OnScreen(m_display, client, attributes);
        top.frame = children[i];
        top.frameBox = OnScreen(m_display, children[i], frame);
        windows.push_back(top);
    }
    if (children) XFree(children);
    return windows;
}

bool XScreen::PictureHeld() {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
        return false;
    }
    const Box screen = ScreenBox();
    bool held = false;
    for (unsigned i = 0; i < count && !held; ++i) {
        XWindowAttributes attributes{};
        std::string title;
        // Viewable runs first because it fills `attributes`. The override flag marks a window that
        // the manager leaves alone, and the box must match the screen exactly.
        held = Viewable(m_display, children[i], attributes) && attributes.override_redirect &&
               OnScreen(m_display, children[i], attributes) == screen &&
               !Title(m_display, children[i], title);
    }
    if (children) XFree(children);
    return held;
}

Box XScreen::ScreenBox() {
    const int screen = DefaultScreen(m_display);
    return {0, 0, DisplayWidth(m_display, screen), DisplayHeight(m_display, screen)};
}

std::vector<std::string> XScreen::Atoms(unsigned long window, const std::string& property) {
    std::vector<std::string> names;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(m_display, window, XInternAtom(m_display, property.c_str(), False), 0,
                           1024, False, XA_ATOM, &actual, &format, &count, &after,
                           &data) == Success &&
        data && format == 32) {
        // Xlib delivers format 32 items as C longs, 8 bytes each on 64-bit Linux, so they are read
        // as Atom and not as 32-bit integers.
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            if (char* name = XGetAtomName(m_display, atoms[i])) {
                names.emplace_back(name);
                XFree(name);
            }
        }
    }
    if (data) XFree(data);
    return names;
}

bool XScreen::Minimise(unsigned long window, std::chrono::milliseconds limit) {
    // The manager unmaps the window it minimises: heard as it happens, for
    // a window that takes the minimise back is on the screen again at once.
    XSelectInput(m_display, window, StructureNotifyMask);
    XIconifyWindow(m_display, window, DefaultScreen(m_display));
    // False keeps queued events: an unmap that arrives during this round trip is still there for
    // Await to hear, where True would throw it away.
    XSync(m_display, False);
    bool unmapped = false;
    Await(
        m_display, [&] { return unmapped; }, limit,
        [&](const XEvent& event) {
            if (event.type == UnmapNotify && event.xunmap.window == window) unmapped = true;
        });
    XSelectInput(m_display, window, NoEventMask);
    return unmapped;
}

void XScreen::MoveTo(int x, int y) {
    // The -1 means the screen the pointer is on, and CurrentTime, being 0, is taken here as a
    // delay of no milliseconds.
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
    XSync(m_display, False);
}

void XScreen::Click(int x, int y, int button) {
    WaitFor([&] { return !PictureHeld(); }, std::chrono::seconds(10));
    MoveTo(x, y);
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), False, CurrentTime);
    XSync(m_display, False);
}

// The shift level is lost: on a usual layout "A" and "a" give the same code, so a capital needs
// "Shift_L" among the held keys.
unsigned XScreen::KeyCode(const std::string& keysym) {
    return XKeysymToKeycode(m_display, XStringToKeysym(keysym.c_str()));
}

void XScreen::Key(const std::string& keysym, const std::vector<std::string>& held) {
    for (const std::string& modifier : held) {
        XTestFakeKeyEvent(m_display, KeyCode(modifier), True, CurrentTime);
    }
    XTestFakeKeyEvent(m_display, KeyCode(keysym), True, CurrentTime);
    XTestFakeKeyEvent(m_display, KeyCode(keysym), False, CurrentTime);
    // Released in reverse: with {"Control_L", "Alt_L"} held, Alt goes up before Control. Without
    // these releases the server would keep the modifiers down for later input.
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        XTestFakeKeyEvent(m_display, KeyCode(*it), False, CurrentTime);
    }
    XSync(m_display, False);
}

bool XScreen::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return Await(m_display, done, limit, [](const XEvent&) {});
}

const TopWindow* NewWindow(const std::vector<TopWindow>& before,
                           const std::vector<TopWindow>& now) {
    for (const TopWindow& w : now) {
        const bool known = std::any_of(before.begin(), before.end(),
                                       [&](const TopWindow& b) { return b.id == w.id; });
        // Windows are told apart by id, so a new title or place does not make one new. The pointer
        // leads into `now`, which must outlive it.
        if (!known) return &w;
    }
    return nullptr;
}

const TopWindow* Titled(const std::vector<TopWindow>& windows, const std::string& title) {
    for (const TopWindow& w : windows) {
        if (w.title == title) return &w;
    }
    return nullptr;
}

}  // namespace screentest
