// The drag overlays: the rubber band and the translucent selection window,
// driven the way the question scripts drive them, from the frame's press.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kit_fixture.h"
#include "simkit/transwnd.h"
#include "simkit/twodraw.h"

using namespace kittest;
using namespace testing_support;

namespace {

// Both points are in the frame's client coordinates, the system CursorOnFrame converts to, so they
// can be compared with the cursor directly.
constexpr CPoint kAnchor(100, 100);
constexpr CPoint kTarget(300, 200);

// The callbacks are plain functions without a fixture to write to, so what they record lives here;
// SetUp resets it before each test.
int g_draws = 0;
int g_ends = 0;
int g_deleted = 0;
bool g_hiddenAtEnd = false;
bool g_aliveAtEnd = false;
// The handle is kept instead of the object because the band is deleted at its release, and a test
// still has to ask IsWindow about it afterwards.
HWND g_overlay = 0;

CPoint CursorOnFrame() {
    CPoint p;
    GetCursorPos(&p);
    g_pCurFrameWnd->ScreenToClient(&p);
    return p;
}

// Compares each axis by itself, bounds included, so the accepted area is a square. A press at
// (102, 98) is 2 off the anchor on both axes and passes with a reach of 5.
bool Near(CPoint p, CPoint q, int reach) {
    return std::abs(p.x - q.x) <= reach && std::abs(p.y - q.y) <= reach;
}

// No test deletes a band itself, so this count shows when the overlay code does.
class ProbeTwoDraw : public CTwoDraw {
public:
    ~ProbeTwoDraw() override { ++g_deleted; }
};

// The script's band: a red 3-pixel rectangle from the anchor to the cursor.
void DrawBand(CDC* dc) {
    ++g_draws;
    const CPoint c = CursorOnFrame();
    CPen pen(PS_SOLID, 3, RGB(255, 0, 0));
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(kAnchor);
    dc->LineTo(kAnchor.x, c.y);
    dc->LineTo(c);
    dc->LineTo(c.x, kAnchor.y);
    dc->LineTo(kAnchor);
    // The old pen goes back before the local pen is destroyed, since a GDI object must not be
    // deleted while a device context still has it selected.
    dc->SelectObject(old);
}

// Takes its readings during the callback, because once the release has been handled the band's
// window is gone and its visibility can no longer be asked.
int OnOverlayEnd(CWnd* w) {
    ++g_ends;
    g_hiddenAtEnd = !w->IsWindowVisible();
    g_aliveAtEnd = IsWindow(w->m_hWnd) != FALSE;
    return 0;
}

// The script's left-button-down callback: a press near the anchor starts a band.
int StartBand(CWnd*) {
    if (!Near(CursorOnFrame(), kAnchor, 5)) return 0;
    // The callback keeps no pointer to free: the band outlives this call and is deleted when the
    // drag ends or the question goes.
    CTwoDraw* band = new ProbeTwoDraw();
    band->m_ptAnchor = kAnchor;
    band->Create(g_pCurFrameWnd);
    band->m_pfnDraw = DrawBand;
    band->m_ptTarget = kTarget;
    band->m_pfnEnd = OnOverlayEnd;
    band->ShowWindow(SW_SHOW);
    g_overlay = band->m_hWnd;
    return 0;
}

// A plain pointer is enough here, unlike for the band, because the selection object survives the
// release and stays with its question.
CTransWnd* g_trans = nullptr;
int StartSelection(CWnd*) {
    if (!Near(CursorOnFrame(), kAnchor, 5)) return 0;
    g_trans = new CTransWnd(g_pCurFrameWnd);
    g_trans->m_ptStart = kAnchor;
    g_trans->Create(CRect(0, 0, 800, 600));
    g_trans->m_ptTarget = kTarget;
    g_trans->m_pfnEnd = OnOverlayEnd;
    g_trans->ShowWindow(SW_SHOW);
    return 0;
}

class Overlays : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Reset after the base SetUp and before any press, so each test counts from zero whatever
        // the previous one left behind.
        g_draws = g_ends = g_deleted = 0;
        g_hiddenAtEnd = g_aliveAtEnd = false;
        g_overlay = 0;
        g_trans = nullptr;
        // White left of x 400, black from it on.
        m_frame->SetBkBitmap(TwoColours(800, 600, 400, RGB(255, 255, 255), RGB(0, 0, 0)), FALSE,
                             TRUE);
        // The overlays copy what lies beneath them, so the two colours have to be painted before a
        // press creates one.
        m_frame->UpdateWindow();
    }
    // Looks the band up by handle on each call, so the fixture holds no pointer to a deleted
    // object. The cast gives null for a window of another class.
    CTwoDraw* Overlay() const { return dynamic_cast<CTwoDraw*>(CWnd::FromHandle(g_overlay)); }
};

// ---- rubber band --------------------------------------------------------------------

TEST_F(Overlays, TheBandTakesTheMovesAndTheReleaseAfterThePressThatMadeIt) {
    m_frame->m_pfnLButtonDown = StartBand;
    PressAt(*m_frame, 102, 98);
    Pump();  // the overlay's first paint, as the event loop does before the next move
    CTwoDraw* band = Overlay();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetWindowRect().Size(), CSize(800, 600));
    EXPECT_EQ(band->GetWindowText(), "TwoDraw");
    const auto& owned = g_pCurQuestion->m_arrWindows;
    EXPECT_EQ(std::find(owned.begin(), owned.end(), band), owned.end());  // belongs to nobody

    MoveTo(*m_frame, 200, 150);
    // The first paint did not call the draw callback; the single draw comes from this move. The
    // band now runs from (100, 100) to (200, 150), so (150, 100) is on its top edge and (150, 300)
    // lies below it.
    EXPECT_EQ(g_draws, 1);
    EXPECT_EQ(PixelOf(band, 150, kAnchor.y), RGB(255, 0, 0));  // the band
    EXPECT_EQ(PixelOf(band, 150, 300), RGB(255, 255, 255));    // the snapshot around it
    EXPECT_EQ(PixelOf(band, 500, 300), RGB(0, 0, 0));
    MoveTo(*m_frame, 250, 180);
    EXPECT_EQ(g_draws, 2);
    EXPECT_EQ(PixelOf(band, 225, 150), RGB(255, 255, 255));  // the earlier corner is gone
    // With the cursor at (250, 180) the right edge stands at x 250 from y 100 to 180, which takes
    // in y 130.
    EXPECT_EQ(PixelOf(band, 250, 130), RGB(255, 0, 0));

    // Without a capture, a release outside it is not its business.
    ReleaseAt(m_host, 850, 300);
    EXPECT_EQ(g_ends, 0);
    ASSERT_NE(Overlay(), nullptr);

    // The order checked here is hide, call the end callback while the window still exists, then
    // destroy the window and delete the object.
    ReleaseAt(*m_frame, 300, 200);
    EXPECT_EQ(g_ends, 1);
    EXPECT_TRUE(g_hiddenAtEnd);
    EXPECT_TRUE(g_aliveAtEnd);
    EXPECT_FALSE(IsWindow(g_overlay));
    EXPECT_EQ(g_deleted, 1);
    // The frame takes the next press again.
    AdvanceMs(1000);  // no double click
    PressAt(*m_frame, 100, 100);
    EXPECT_NE(Overlay(), nullptr);
    ReleaseAt(*m_frame, 100, 100);
    EXPECT_EQ(g_ends, 2);
    EXPECT_EQ(g_deleted, 2);
}

TEST_F(Overlays, TheBandShowsWhatLayUnderItWhenItWasMade) {
    CWnd blue;
    blue.SetBackgroundColor(RGB(0, 0, 255));
    blue.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(500, 400, 550, 450), m_frame, 0);
    // Painted at once, so that the blue square is on the screen when the press takes the snapshot.
    // It covers (520, 420), where the frame itself is black.
    blue.UpdateWindow();
    m_frame->m_pfnLButtonDown = StartBand;
    PressAt(*m_frame, 100, 100);
    // Hidden after the snapshot: blue at that point can now come from the stored copy alone, both
    // before and after the move redraws the band.
    blue.ShowWindow(SW_HIDE);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(PixelOf(Overlay(), 520, 420), RGB(0, 0, 255));
    MoveTo(*m_frame, 200, 150);
    EXPECT_EQ(PixelOf(Overlay(), 520, 420), RGB(0, 0, 255));
    ReleaseAt(*m_frame, 200, 150);
}

TEST_F(Overlays, TheCursorIsACrossWithinTwentyPixelsOfTheTarget) {
    m_frame->m_pfnLButtonDown = StartBand;
    PressAt(*m_frame, 100, 100);
    MoveTo(*m_frame, 150, 150);
    EXPECT_EQ(CursorShape(), IDC_ARROW);
    // The target is (300, 200), so this point is exactly 20 off on both axes. It is about 28 away
    // in a straight line, which a circular test would reject.
    MoveTo(*m_frame, 280, 220);  // the square's corner counts
    EXPECT_EQ(CursorShape(), IDC_CROSS);
    EXPECT_TRUE(Overlay()->m_bCross);
    MoveTo(*m_frame, 295, 205);  // moving inside changes nothing
    EXPECT_EQ(CursorShape(), IDC_CROSS);
    // One pixel past the limit: 321 is 21 from the target's x, although y matches.
    MoveTo(*m_frame, 321, 200);
    EXPECT_EQ(CursorShape(), IDC_ARROW);
    EXPECT_FALSE(Overlay()->m_bCross);
    MoveTo(*m_frame, 330, 200);
    EXPECT_EQ(CursorShape(), IDC_ARROW);
    ReleaseAt(*m_frame, 330, 200);
}

TEST_F(Overlays, ABandLeftMidDragGoesWithItsQuestion) {
    m_frame->m_pfnLButtonDown = StartBand;
    PressAt(*m_frame, 100, 100);
    ASSERT_NE(Overlay(), nullptr);
    // The band is not in the question's window list, yet deleting the question in mid-drag must
    // free it, and without calling the end callback.
    DeleteQuestion();
    EXPECT_EQ(g_deleted, 1);
    EXPECT_EQ(g_ends, 0);
}

// ---- translucent selection --------------------------------------------------------

struct ShadeProbe {
    int x, y;
    // One number serves for red, green and blue because the backdrop is pure white and black.
    int value;  // each channel
};

void ExpectShading(HBITMAP shown, const std::vector<ShadeProbe>& probes, const char* when) {
    // A failed assertion leaves this helper but not the test that called it; the label tells which
    // cursor position was being checked.
    ASSERT_NE(shown, nullptr) << when;
    for (const ShadeProbe& p : probes) {
        EXPECT_EQ(GetBitmapPixel(shown, p.x, p.y), RGB(p.value, p.value, p.value))
            << when << " at (" << p.x << ", " << p.y << ")";
    }
}

TEST_F(Overlays, TheSelectionShadesStrictlyBetweenTheStartAndTheCursor) {
    m_frame->m_pfnLButtonDown = StartSelection;
    PressAt(*m_frame, 100, 100);
    ASSERT_NE(g_trans, nullptr);
    EXPECT_EQ(g_trans->GetWindowText(), "Trans");
    // Shading covers x 101 to 499 and y 101 to 249. The probes sit on the first and last shaded
    // pixels and on the bounding lines just outside them.
    MoveTo(*m_frame, 500, 250);
    // White becomes 232, black stays 0; the start row and column and the
    // cursor's are outside.
    ExpectShading(g_trans->m_hShown,
                  {{101, 101, 232},
                   {399, 249, 232},
                   {400, 200, 0},
                   {499, 249, 0},
                   {100, 150, 255},
                   {150, 100, 255},
                   {500, 200, 0},
                   {300, 250, 255},
                   {50, 50, 255},
                   {450, 300, 0}},
                  "cursor at (500, 250)");
    // The earlier probes read the bitmap; this repaint lets the next one read the window itself.
    g_trans->UpdateWindow();
    EXPECT_EQ(PixelOf(g_trans, 150, 150), RGB(232, 232, 232));
    MoveTo(*m_frame, 150, 150);  // back towards the start: always from the grab
    // (200, 120) was shaded a move ago and must return to 255, which fails if shading is laid over
    // the previous result.
    ExpectShading(g_trans->m_hShown, {{120, 120, 232}, {200, 120, 255}, {450, 200, 0}},
                  "cursor at (150, 150)");
    MoveTo(*m_frame, 60, 300);  // left of the start: nothing
    // No x is both above 100 and below 60, so nothing is shaded, not even (80, 200), which lies
    // between the cursor and the start.
    ExpectShading(g_trans->m_hShown, {{101, 101, 255}, {80, 200, 255}, {101, 250, 255}},
                  "cursor at (60, 300)");
}

TEST_F(Overlays, TheSelectionEndsAtTheReleaseAndStaysHiddenWithItsQuestion) {
    m_frame->m_pfnLButtonDown = StartSelection;
    PressAt(*m_frame, 100, 100);
    ASSERT_NE(g_trans, nullptr);
    const auto& owned = g_pCurQuestion->m_arrWindows;
    // Being in this list sets the selection apart from the band, and its window outlasts the
    // release, merely hidden.
    EXPECT_NE(std::find(owned.begin(), owned.end(), g_trans), owned.end());
    MoveTo(*m_frame, 290, 210);
    EXPECT_EQ(CursorShape(), IDC_CROSS);
    ReleaseAt(*m_frame, 290, 210);
    EXPECT_EQ(g_ends, 1);
    EXPECT_TRUE(g_hiddenAtEnd);
    EXPECT_TRUE(IsWindow(g_trans->m_hWnd));
    EXPECT_FALSE(g_trans->IsWindowVisible());
}

}  // namespace
