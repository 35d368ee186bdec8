// The frame window's routing of mouse and keys to the question script.

#include <gtest/gtest.h>

#include "engine/constants.h"
#include "engine_fixture.h"
#include "platform/controls.h"

using namespace enginetest;
using namespace testing_support;

namespace {

// One shared log for mouse and key callbacks, so a test checks their order as well as their
// number.
std::vector<std::string> g_events;
int OnDown(CWnd*) { g_events.push_back("down"); return 0; }
int OnUp(CWnd*) { g_events.push_back("up"); return 0; }
int OnDbl(CWnd*) { g_events.push_back("dbl"); return 0; }
int OnRDown(CWnd*) { g_events.push_back("rdown"); return 0; }
int OnRUp(CWnd*) { g_events.push_back("rup"); return 0; }
void OnKey(int vk, int, int) {
    // Adding the key state shows that it is already up to date when the callback runs, which
    // scripts testing for held keys rely on.
    g_events.push_back("key " + std::to_string(vk) + (GetKeyState(vk) < 0 ? " down" : " up"));
}

class FrameWindow : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
        WritePack(kTestId, {{}, {}});
        q = Build();
        q->Restart();
        // The mouse callbacks belong to this one frame window, while the key callback belongs to
        // the question. They are set after Restart, directly from the test, because
        // TestQuestion::InitFrame sets none.
        frame = q->m_arrFrames[0]->m_pFrameWnd;
        frame->m_pfnLButtonDown = OnDown;
        frame->m_pfnLButtonUp = OnUp;
        frame->m_pfnLButtonDblClk = OnDbl;
        frame->m_pfnRButtonDown = OnRDown;
        frame->m_pfnRButtonUp = OnRUp;
        q->m_pfnKey = OnKey;
    }
    TestQuestion* q = nullptr;
    CFrame* frame = nullptr;
};

TEST_F(FrameWindow, WithoutDeferralADoubleClickGivesDownUpDoubleUp) {
    // The second press arrives as dbl instead of another down, but both releases are reported.
    DoubleClickAt(*frame, 10, 10);
    RightClickAt(*frame, 10, 10);
    EXPECT_EQ(g_events, (std::vector<std::string>{"down", "up", "dbl", "up", "rdown", "rup"}));
}

TEST_F(FrameWindow, WithDeferralASingleClickArrivesAfterTheDoubleClickTime) {
    frame->m_bDeferClick = TRUE;
    ClickAt(*frame, 10, 10);
    EXPECT_EQ(g_events, (std::vector<std::string>{"up"}));
    // The press is held back to see whether a second one follows, while the release passes at
    // once, so up comes before down. One millisecond short of the limit nothing has arrived yet,
    // and the next millisecond delivers it.
    AdvanceMs(GetDoubleClickTime() + kClickDeferExtraMs - 1);
    EXPECT_EQ(g_events.size(), 1u);
    AdvanceMs(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"up", "down"}));
    g_events.clear();
    DoubleClickAt(*frame, 10, 10);
    // Waiting well past the limit proves that the double click cancelled the held press and did
    // not merely delay it.
    AdvanceMs(2000);
    EXPECT_EQ(g_events, (std::vector<std::string>{"up", "dbl", "up"}));
}

TEST_F(FrameWindow, KeysReachTheCallbackFirstAndEnterAndEscStopThere) {
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(5, 5, 70, 25), frame, 2001);
    edit.SetFocus();
    plat::input::TypeText("a ");
    plat::input::KeyPress(VK_RETURN, "\r");
    plat::input::KeyPress(VK_ESCAPE);
    // The callback gets key codes and not characters, so a typed "a" shows as 65, the code of the
    // A key. Each press is logged once, without an entry for its release.
    EXPECT_EQ(g_events, (std::vector<std::string>{"key 65 down", "key 32 down", "key 13 down", "key 27 down"}));
    EXPECT_EQ(edit.GetWindowText(), "a ");  // other keys go on to the control
    EXPECT_TRUE(frame->IsWindowVisible());
    // With Alt held, F is a system key. The callback still sees it, but the edit control's text
    // must stay as it was.
    plat::input::KeyDown(VK_MENU);
    plat::input::KeyPress('F', "f");
    plat::input::KeyUp(VK_MENU);
    EXPECT_EQ(g_events.back(), "key 70 down");
    EXPECT_EQ(edit.GetWindowText(), "a ");  // a system key goes no further
}

TEST_F(FrameWindow, AttachedWindowsAreReplacedWhenTheQuestionRepositions) {
    CWnd popup;
    popup.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 0);
    CWnd fixed;
    fixed.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 0);
    frame->AttachWindowRelative(&popup, 30, 40);
    frame->AttachWindow(&fixed, 7, 8);
    m_host.MoveWindow(100, 50, 900, 700);
    // Moving the host is not enough for this test: this call places the frame and then its
    // attached windows. Both began at (0,0), one a popup and one a child, and each must end at its
    // offset from the frame's new corner in screen units.
    q->RepositionCurrentFrame(100, 50);
    CRect f = frame->GetWindowRect();
    EXPECT_EQ(popup.GetWindowRect().TopLeft(), CPoint(f.left + 30, f.top + 40));
    EXPECT_EQ(fixed.GetWindowRect().TopLeft(), CPoint(f.left + 7, f.top + 8));
}

}  // namespace
