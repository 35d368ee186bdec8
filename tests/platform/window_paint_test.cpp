// Painting only what is invalid: a part validated again, or never
// invalidated, keeps its pixels while the rest is painted anew.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "harness.h"
#include "platform/gdi.h"
#include "platform/paintdc.h"
#include "platform/window.h"

using namespace testing_support;

namespace {

// Each case changes the fill colour after a first full paint, marks part of the window invalid or
// valid, and lets UpdateWindow decide whether OnPaint runs. A paint counter and one pixel from
// each half then show whether a repaint came and how far it reached.
constexpr COLORREF kFirst = RGB(10, 20, 30);
constexpr COLORREF kSecond = RGB(0, 0, 200);

// Paints its whole client area in one colour.
class Filled : public CWnd {
public:
    int paints = 0;
    COLORREF fill = kFirst;

protected:
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override {
        ++paints;
        // The handler fills the whole client area whatever is invalid, so the half-window cases
        // pass only if this DC clips drawing to the invalid region.
        CPaintDC dc(this);
        dc.FillSolidRect(CRect(0, 0, 40, 30), fill);
    }
};

struct ValidCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*mark)(CWnd& wnd);  // what it invalidates and validates
    int paints;               // paints that follow
    COLORREF left, right;     // colours of the left and right halves then
};

void PrintTo(const ValidCase& c, std::ostream* os) {
    *os << c.name;
}

class InvalidRegion : public ::testing::TestWithParam<ValidCase> {};

TEST_P(InvalidRegion, OnlyItIsPaintedAnew) {
    Filled wnd;
    wnd.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 30), nullptr, 0);
    wnd.UpdateWindow();
    // Uses up the invalid area left by creation, so both halves start in kFirst and later paints
    // count from 1.
    ASSERT_EQ(wnd.paints, 1);
    // Setting the colour invalidates nothing; kSecond can reach the screen only through a paint
    // caused by the mark.
    wnd.fill = kSecond;
    GetParam().mark(wnd);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, 1 + GetParam().paints);
    HBITMAP shot = PrintWindow(&wnd);
    EXPECT_EQ(GetBitmapPixel(shot, 5, 15), GetParam().left);
    EXPECT_EQ(GetBitmapPixel(shot, 35, 15), GetParam().right);
    DeleteBitmap(shot);
}

INSTANTIATE_TEST_SUITE_P(Regions, InvalidRegion,
                         ::testing::Values(ValidCase{"AllValidatedAgain",
                                                     [](CWnd& w) {
                                                         w.Invalidate(FALSE);
                                                         // Null stands for the whole client area, so nothing
                                                         // is left to paint and the count stays at 1.
                                                         w.ValidateRect(nullptr);
                                                     },
                                                     0, kFirst, kFirst},
                                           ValidCase{"LeftHalfValidatedAgain",
                                                     [](CWnd& w) {
                                                         w.Invalidate(FALSE);
                                                         // The right edge is exclusive: columns 0 to 19
                                                         // become valid and 20 to 39 stay invalid, so x = 5
                                                         // keeps kFirst and x = 35 turns kSecond.
                                                         const CRect left(0, 0, 20, 30);
                                                         w.ValidateRect(&left);
                                                     },
                                                     1, kFirst, kSecond},
                                           ValidCase{"RightHalfInvalidated",
                                                     [](CWnd& w) {
                                                         const CRect right(20, 0, 40, 30);
                                                         w.InvalidateRect(&right, FALSE);
                                                     },
                                                     1, kFirst, kSecond}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
