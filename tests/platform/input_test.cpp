// Mouse and key routing keep the framework's rules, which the question
// scripts and the simulated controls rely on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "platform/window.h"

using namespace testing_support;

namespace {

// Records the mouse and key messages it receives.
class Recorder : public CWnd {
public:
    // The log is borrowed, not owned, and must outlive the window. Windows in one test share the
    // same log, so its order shows which window got which message first.
    explicit Recorder(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    std::vector<std::string>* m_log;
    std::string m_name;
    void Note(const std::string& what, CPoint p) {
        // The point is written as the handler received it, in the receiving window's own client
        // coordinates. A press at 20,20 in "top" therefore reads "maker down 10,10" when a child
        // placed at 10,10 takes it.
        m_log->push_back(m_name + " " + what + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }

protected:
    void OnLButtonDown(UINT, CPoint p) override { Note("down", p); }
    void OnLButtonUp(UINT, CPoint p) override { Note("up", p); }
    void OnLButtonDblClk(UINT, CPoint p) override { Note("dblclk", p); }
    void OnRButtonDown(UINT, CPoint p) override { Note("rdown", p); }
    void OnMouseMove(UINT, CPoint p) override { Note("move", p); }
    // Virtual key and character codes are both logged as decimal numbers, so the A key gives "key
    // 65" while the character "a" it types gives "char 97".
    void OnKeyDown(UINT vk, UINT, UINT) override { m_log->push_back(m_name + " key " + std::to_string(vk)); }
    void OnChar(UINT ch, UINT, UINT) override { m_log->push_back(m_name + " char " + std::to_string(ch)); }
};

// A window that ignores clicks (the framework's default handling).
class Silent : public CWnd {};

class InputRouting : public ::testing::Test {
protected:
    void SetUp() override {
        // A parentless popup of 400 by 300 whose corner is at screen 100,50. Child rectangles and
        // the points in most tests are relative to that corner.
        top.CreateEx(0, "top", WS_POPUP | WS_VISIBLE, CRect(100, 50, 500, 350), nullptr, 0);
    }
    // Declared before "top", which keeps its address, so the log is built first and destroyed
    // last.
    std::vector<std::string> log;
    Recorder top{&log, "top"};
};

// An overlay created by a press handler must receive the moves and the release
// that follow: there is no implicit grab by the window that got the press.
class OverlayMaker : public Recorder {
public:
    using Recorder::Recorder;
    // Null until the first press. The maker owns the overlay, so it lives on after the handler
    // returns and can take the later messages.
    std::unique_ptr<Recorder> overlay;

protected:
    void OnLButtonDown(UINT f, CPoint p) override {
        Recorder::OnLButtonDown(f, p);
        overlay = std::make_unique<Recorder>(m_log, "overlay");
        // Made a sibling of the maker by using the same parent, and sized to cover all of "top".
        // Its client coordinates therefore equal those of "top", which is why 60,70 is logged
        // unchanged.
        overlay->CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), GetParent(), 0);
        // A new child starts below its earlier siblings. Without this the maker, covering 10 to
        // 110, would still be hit by the move to 60,70.
        overlay->BringWindowToTop();
    }
};

TEST_F(InputRouting, OverlayCreatedOnPressGetsTheFollowingMovesAndTheRelease) {
    OverlayMaker maker(&log, "maker");
    maker.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 110), &top, 0);
    PressAt(top, 20, 20);
    MoveTo(top, 60, 70);
    // The release point differs from the last move, so a move to 200,150 is logged before the
    // "up".
    ReleaseAt(top, 200, 150);
    std::vector<std::string> want = {"maker down 10,10", "overlay move 60,70", "overlay move 200,150",
                                     "overlay up 200,150"};
    // The move before the press went to the maker; drop it from the comparison.
    std::erase(log, "maker move 10,10");
    EXPECT_EQ(log, want);
}

TEST_F(InputRouting, AClickOnAChildThatIgnoresItDoesNotReachItsParent) {
    Silent child;
    child.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 60), &top, 0);
    ClickAt(top, 20, 20);
    RightClickAt(top, 20, 20);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    ClickAt(top, 80, 80);  // outside the child: the parent's own click
    EXPECT_EQ(log, (std::vector<std::string>{"top move 80,80", "top down 80,80", "top up 80,80"}));
}

TEST_F(InputRouting, DoubleClickArrivesAsDownUpDoubleClickUp) {
    DoubleClickAt(top, 30, 40);
    std::erase(log, "top move 30,40");
    EXPECT_EQ(log, (std::vector<std::string>{"top down 30,40", "top up 30,40", "top dblclk 30,40",
                                             "top up 30,40"}));
}

TEST_F(InputRouting, PressesFurtherApartThanTheDoubleClickTimeStaySingle) {
    ClickAt(top, 30, 40);
    // One millisecond past the limit, so the second press starts a new pair instead of completing
    // the first one.
    AdvanceMs(GetDoubleClickTime() + 1);
    ClickAt(top, 30, 40);
    ClickAt(top, 30, 40);  // the third press, right after the second, pairs with it
    std::erase(log, "top move 30,40");
    EXPECT_EQ(log, (std::vector<std::string>{"top down 30,40", "top up 30,40", "top down 30,40",
                                             "top up 30,40", "top dblclk 30,40", "top up 30,40"}));
}

TEST_F(InputRouting, CapturedWindowGetsMovesOutsideItself) {
    Recorder child(&log, "child");
    child.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 60), &top, 0);
    child.SetCapture();
    // Outside the child's 10 to 60 square, yet capture sends it there in child coordinates: 300-10
    // and 200-10 give 290,190.
    MoveTo(top, 300, 200);
    ReleaseCapture();
    MoveTo(top, 301, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"child move 290,190", "top move 301,200"}));
}

TEST_F(InputRouting, DisabledChildPassesTheClickToItsParent) {
    Recorder child(&log, "child");
    // Unlike an enabled child that ignores clicks, a disabled one is passed over in hit testing,
    // so the parent gets the press in its own coordinates.
    child.CreateEx(0, "", WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(10, 10, 60, 60), &top, 0);
    ClickAt(top, 20, 20);
    std::erase(log, "top move 20,20");
    EXPECT_EQ(log, (std::vector<std::string>{"top down 20,20", "top up 20,20"}));
}

TEST_F(InputRouting, HiddenAndHitTransparentWindowsAreSkipped) {
    Recorder hidden(&log, "hidden");
    // Created without WS_VISIBLE. It and the next window both cover 5,5, so either would take the
    // click if it were not skipped.
    hidden.CreateEx(0, "", WS_CHILD, CRect(0, 0, 100, 100), &top, 0);
    Recorder glass(&log, "glass");
    glass.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &top, 0);
    glass.SetHitTransparent(true);
    ClickAt(top, 5, 5);
    std::erase(log, "top move 5,5");
    EXPECT_EQ(log, (std::vector<std::string>{"top down 5,5", "top up 5,5"}));
}

TEST_F(InputRouting, NewChildGoesBelowEarlierSiblingsUntilRaised) {
    Recorder first(&log, "first");
    first.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &top, 0);
    Recorder second(&log, "second");
    second.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &top, 0);
    ClickAt(top, 5, 5);
    second.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Keeps the next press from pairing with the last one. A paired press would be logged as
    // "dblclk" and be missed by the " down " filter below.
    AdvanceMs(1000);
    ClickAt(top, 6, 6);
    // The first argument is the window to sit behind, so "second" stays on top and also gets the
    // click at 7,7.
    first.SetWindowPos(&second, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // just behind "second"
    AdvanceMs(1000);
    ClickAt(top, 7, 7);
    std::vector<std::string> downs;
    for (auto& l : log) {
        if (l.find(" down ") != std::string::npos) downs.push_back(l);
    }
    EXPECT_EQ(downs, (std::vector<std::string>{"first down 5,5", "second down 6,6", "second down 7,7"}));
}

// Key routing: the window chain sees a key before the focused window does.
class ChainWatcher : public Recorder {
public:
    using Recorder::Recorder;
    // When true, key-down messages stop here: the focused window gets neither the key nor the
    // character it would have typed.
    bool swallow = false;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) {
            // Logged before the swallow decision, so a swallowed key still leaves a trace.
            m_log->push_back(m_name + " pretranslate " + std::to_string(pMsg->wParam));
            return swallow ? TRUE : FALSE;
        }
        return FALSE;
    }
};

TEST_F(InputRouting, PreTranslateOfAParentSeesAKeyBeforeItsFocusedChild) {
    ChainWatcher parent(&log, "parent");
    parent.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &top, 0);
    ChainWatcher edit(&log, "edit");
    edit.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &parent, 0);
    edit.SetFocus();
    plat::input::KeyPress('A', "a");
    // The walk starts at the focused window and goes up through its parents; only then is the key
    // delivered. "top" is a plain Recorder and logs nothing at this stage.
    EXPECT_EQ(log, (std::vector<std::string>{"edit pretranslate 65", "parent pretranslate 65",
                                             "edit key 65", "edit char 97"}));
    log.clear();
    parent.swallow = true;
    plat::input::KeyPress(VK_RETURN, "\r");
    EXPECT_EQ(log, (std::vector<std::string>{"edit pretranslate 13", "parent pretranslate 13"}));
}

// A child hidden with the focus in it (a menu closed by a click on its item)
// hands the focus to its parent: the keys that follow reach the parent, not
// the hidden item. Hiding another window leaves the focus where it is.
TEST_F(InputRouting, HidingAChildWithTheFocusInItGivesTheFocusToItsParent) {
    ChainWatcher frame(&log, "frame");
    frame.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &top, 0);
    Recorder menu(&log, "menu"), other(&log, "other"), item(&log, "item");
    menu.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 100), &frame, 0);
    other.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(110, 10, 150, 100), &frame, 0);
    item.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &menu, 0);
    item.SetFocus();
    other.ShowWindow(SW_HIDE);
    EXPECT_EQ(CWnd::GetFocus(), &item);
    // The focus is in "item", a child of the window being hidden. It skips "menu" as well and
    // lands on "frame", the hidden window's parent.
    menu.ShowWindow(SW_HIDE);
    EXPECT_EQ(CWnd::GetFocus(), &frame);
    plat::input::KeyPress(VK_SPACE, " ");
    EXPECT_EQ(log,
              (std::vector<std::string>{"frame pretranslate 32", "frame key 32", "frame char 32"}));
}

TEST_F(InputRouting, AltHeldMakesASystemKeyAndGetKeyStateSeesItDuringTheHandler) {
    struct SysWatch : public CWnd {
        std::vector<std::string> seen;
        void OnSysKeyDown(UINT vk, UINT, UINT) override {
            // GetKeyState is negative while the key is down, so " alt" is added only if Alt is
            // held as the handler runs.
            seen.push_back("sys " + std::to_string(vk) + (GetKeyState(VK_MENU) < 0 ? " alt" : ""));
        }
        void OnKeyDown(UINT vk, UINT, UINT) override { seen.push_back("key " + std::to_string(vk)); }
    } w;
    w.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &top, 0);
    w.SetFocus();
    plat::input::KeyDown(VK_MENU);
    plat::input::KeyPress('F', "f");
    plat::input::KeyUp(VK_MENU);
    // F10 counts as a system key even without Alt, hence "sys 121" with no " alt", while F1
    // arrives as the ordinary "key 112".
    plat::input::KeyPress(VK_F10);
    plat::input::KeyPress(VK_F1);
    EXPECT_EQ(w.seen, (std::vector<std::string>{"sys 18 alt", "sys 70 alt", "sys 121", "key 112"}));
    EXPECT_GE(GetKeyState(VK_MENU), 0);
}

TEST_F(InputRouting, HoverFiresOnceAfterRestingAndLeaveFollowsWhenTheCursorGoes) {
    struct Hover : public CWnd {
        std::vector<std::string> seen;
        // Each move asks again for one hover, after 1 ms of rest, and one leave. The 5 ms wait
        // below would expose a hover that repeated.
        void OnMouseMove(UINT, CPoint) override { TrackMouseEvent(TME_HOVER | TME_LEAVE, 1); }
        void OnMouseHover(UINT, CPoint p) override { seen.push_back("hover"); }
        void OnMouseLeave() override { seen.push_back("leave"); }
    } w;
    w.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &top, 0);
    MoveTo(top, 10, 10);
    AdvanceMs(5);
    EXPECT_EQ(w.seen, (std::vector<std::string>{"hover"}));
    MoveTo(top, 100, 100);
    EXPECT_EQ(w.seen, (std::vector<std::string>{"hover", "leave"}));
}

TEST_F(InputRouting, GetCursorPosReportsTheLastDispatchedPosition) {
    MoveTo(top, 7, 9);
    CPoint p;
    GetCursorPos(&p);
    // Cursor positions are in screen coordinates: 7,9 inside "top" plus its corner 100,50 gives
    // 107,59.
    EXPECT_EQ(p, CPoint(107, 59));
    SetCursorPos(1, 2);
    GetCursorPos(&p);
    EXPECT_EQ(p, CPoint(1, 2));
}

}  // namespace
