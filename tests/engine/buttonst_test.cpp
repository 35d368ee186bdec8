// The picture button: pictures by state, callbacks, highlight frame.

#include <gtest/gtest.h>

#include "engine/buttonst.h"
#include "engine_fixture.h"

using namespace enginetest;
using namespace testing_support;

namespace {

// The button takes plain function pointers, which can carry no state, so the callbacks log to this
// global. SetUp clears it to keep one test's calls out of the next.
std::vector<std::string> g_calls;
int Hover(CWnd*) { g_calls.push_back("hover"); return 0; }
int Click(CWnd*) { g_calls.push_back("click"); return 0; }
int Leave(CWnd*) { g_calls.push_back("leave"); return 0; }
int RDown(CWnd*) { g_calls.push_back("rdown"); return 0; }

class PictureButton : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
        WritePack(kTestId, {{}, {}});
        // The pack must exist before Build reads it, and the frame window is fetched after
        // Restart. The two default frames have 80x60 pictures, so points such as (60,50) lie in
        // the frame but off the button.
        Build()->Restart();
        frame = g_pCurFrameWnd;
        in = CreateBitmap32(20, 10, RGB(0, 0, 255));
        out = CreateBitmap32(20, 10, RGB(0, 255, 0));
        // One pixel of the transparent colour in each picture.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(out);
        dc.SetPixel(0, 0, RGB(255, 238, 255));
        // Selecting the second bitmap also releases the first from the DC. A bitmap can be
        // selected into one DC at a time, so this frees it for the button's drawing.
        dc.SelectObject(in);
        dc.SetPixel(0, 0, RGB(255, 238, 255));
    }
    void TearDown() override {
        // The base goes first because it deletes the question and its frame windows. The pictures
        // handed to the buttons are deleted after that, once nothing is left to paint with them.
        EngineTest::TearDown();
        DeleteBitmap(in);
        DeleteBitmap(out);
    }
    // Makes a button with blue as its in picture and green as its out picture. It starts as 5x5
    // and SizeToContent grows it to 20x10, so the default one covers (10,10) up to, but not
    // including, (30,20).
    CButtonST* Make(int x = 10, int y = 10) {
        auto* b = new CButtonST();
        b->Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(x, y, x + 5, y + 5), frame, 1001);
        b->SetBitmaps(in, 0, out, 0);
        b->SizeToContent();
        b->m_pfnHover = Hover;
        b->m_pfnClick = Click;
        b->m_pfnLeave = Leave;
        b->m_pfnRButtonDown = RDown;
        return b;
    }
    // Reads one pixel as the window draws it, in the window's own coordinates. UpdateWindow first
    // carries out any pending repaint. The snapshot belongs to the caller, hence the delete.
    COLORREF Pixel(CWnd* w, int x, int y) {
        w->UpdateWindow();
        HBITMAP shot = PrintWindow(w);
        COLORREF c = GetBitmapPixel(shot, x, y);
        DeleteBitmap(shot);
        return c;
    }
    CFrame* frame = nullptr;
    HBITMAP in = nullptr;
    HBITMAP out = nullptr;
};

TEST_F(PictureButton, SizedToTheInPictureAboveEarlierSiblings) {
    CButtonST* earlier = Make(10, 10);
    CButtonST* b = Make(15, 12);
    EXPECT_EQ(b->GetWindowRect().Size(), CSize(20, 10));
    CRect r = b->GetWindowRect();
    frame->ScreenToClient(&r);
    EXPECT_EQ(r.TopLeft(), CPoint(15, 12));
    // The buttons cover (10,10)-(30,20) and (15,12)-(35,22), so this point is in both. Focus tells
    // which one took the click.
    ClickAt(*frame, 16, 13);  // where both overlap: the later one, on top
    (void)earlier;
    EXPECT_EQ(CWnd::GetFocus(), b);
}

TEST_F(PictureButton, HoverOnceWhileRestingThenLeaveAfterTheRepaint) {
    CButtonST* b = Make();
    EXPECT_EQ(Pixel(b, 5, 5), RGB(0, 255, 0));  // out picture
    MoveTo(*frame, 12, 12);
    AdvanceMs(5);
    MoveTo(*frame, 14, 13);
    AdvanceMs(5);
    // Two moves inside the button with time passing after each still give a single hover. The
    // callback marks entering, not each movement.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"hover"}));
    EXPECT_EQ(Pixel(b, 5, 5), RGB(0, 0, 255));  // in picture while hovered
    MoveTo(*frame, 60, 50);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"hover", "leave"}));
    EXPECT_EQ(Pixel(b, 5, 5), RGB(0, 255, 0));
}

// The left button goes down on the bare frame and is still held when the pointer reaches the
// picture. Neither hover nor click may follow, even though the release happens over the button.
TEST_F(PictureButton, PressOutsideAndDragOntoItDoesNotHover) {
    CButtonST* b = Make();
    PressAt(*frame, 60, 50);
    MoveTo(*frame, 12, 12);
    AdvanceMs(5);
    ReleaseAt(*frame, 12, 12);
    EXPECT_FALSE(b->IsHovered());
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(PictureButton, ClicksDoubleClicksAndTheRightButton) {
    Make();
    // The pauses are longer than the double-click time, so the single click cannot pair with the
    // first press of the double click.
    AdvanceMs(1000);
    ClickAt(*frame, 12, 12);
    AdvanceMs(1000);
    DoubleClickAt(*frame, 12, 12);
    RightClickAt(*frame, 12, 12);
    // Hover and leave calls depend on pointer timing, which is not the subject here. What stays is
    // one click from the single click, two from the double click and one right press.
    std::erase(g_calls, "hover");
    std::erase(g_calls, "leave");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"click", "click", "click", "rdown"}));
}

TEST_F(PictureButton, TransparentPixelsShowWhatLiesBelowAndTheHighlightFrameIsDrawnOnTop) {
    CButtonST* b = Make();
    // Pixel (0,0) holds the transparent colour in both pictures. Finding any other colour there
    // shows that it was left out of the drawing.
    EXPECT_NE(Pixel(b, 0, 0), RGB(255, 238, 255));
    b->m_bHighlight = TRUE;
    // The highlight is a plain field, so setting it requests no repaint. Without Invalidate the
    // button could keep its old look.
    b->Invalidate();
    EXPECT_EQ(Pixel(b, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(b, 10, 5), RGB(0, 255, 0));  // the inside stays the picture
    b->m_bHighlight = FALSE;
    b->Invalidate();
    EXPECT_EQ(Pixel(b, 1, 1), RGB(0, 255, 0));
}

// The start button's tip: the pointer rests on the button, the tip shows its
// text; a press takes it away.
TEST_F(PictureButton, TooltipTextShowsWhileThePointerRestsOnIt) {
    CButtonST* b = Make();
    b->SetTooltipText("单击这里开始");
    MoveTo(*frame, 12, 12);
    // Long enough for the tip's delay to run out while the pointer stays still.
    AdvanceMs(600);
    ASSERT_NE(b->Tooltip(), nullptr);
    EXPECT_TRUE(b->Tooltip()->IsWindowVisible());
    EXPECT_EQ(b->Tooltip()->GetWindowText(), "单击这里开始");
    PressAt(*frame, 12, 12);
    EXPECT_FALSE(b->Tooltip()->IsWindowVisible());
    ReleaseAt(*frame, 12, 12);
}

TEST_F(PictureButton, AnEmptyTooltipTextShowsNoTip) {
    CButtonST* b = Make();
    b->SetTooltipText("");
    MoveTo(*frame, 12, 12);
    AdvanceMs(600);
    // The tip window exists even for an empty text, so the test has to look at its visibility and
    // not at the pointer alone.
    ASSERT_NE(b->Tooltip(), nullptr);
    EXPECT_FALSE(b->Tooltip()->IsWindowVisible());
}

TEST_F(PictureButton, PictureEdgeCases) {
    CButtonST* b = Make();
    // The in picture decides: without it the given out picture is dropped too. SizeToContent then
    // has nothing to measure and leaves the 20x10 size alone.
    EXPECT_EQ(b->SetBitmaps(nullptr, 0, out, 0), 0);  // no in picture clears both
    EXPECT_EQ(b->InPicture(), nullptr);
    EXPECT_EQ(b->OutPicture(), nullptr);
    b->SizeToContent();
    EXPECT_EQ(b->GetWindowRect().Size(), CSize(20, 10));  // keeps its size
    EXPECT_EQ(b->SetBitmaps(in, 0, nullptr, 0), 0);  // only an in picture: shown in every state
    EXPECT_EQ(Pixel(b, 5, 5), RGB(0, 0, 255));
    EXPECT_EQ(b->SetCheck(1), 0);  // not a check-style button: nothing changes
    EXPECT_EQ(b->GetCheck(), BST_UNCHECKED);
}

}  // namespace

namespace {

// Count of pixels in the button that are the given colour.
int CountColour(CWnd* w, COLORREF colour) {
    w->UpdateWindow();
    HBITMAP shot = PrintWindow(w);
    const CSize size = GetBitmapSize(shot);
    int n = 0;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) n += GetBitmapPixel(shot, x, y) == colour ? 1 : 0;
    DeleteBitmap(shot);
    return n;
}

TEST_F(PictureButton, ACaptionIsDrawnAndEmbossedWhenDisabled) {
    // No pictures are set, so the caption is what gets drawn. Once disabled, the normal text
    // colour must vanish completely and the shadow colour must appear.
    auto* b = new CButtonST();
    b->Create("确定", WS_CHILD | WS_VISIBLE, CRect(10, 10, 70, 31), frame, 1027);
    b->SetFont(g_pQuestionFont, FALSE);
    EXPECT_GT(CountColour(b, GetSysColor(COLOR_BTNTEXT)), 0);
    b->EnableWindow(FALSE);
    EXPECT_EQ(CountColour(b, GetSysColor(COLOR_BTNTEXT)), 0);
    EXPECT_GT(CountColour(b, GetSysColor(COLOR_BTNSHADOW)), 0);
}

}  // namespace
