#pragma once
// A memory DC drawing into its own bitmap, for the drawing tests.

#include "platform/gdi.h"

namespace testing_support {

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

struct Canvas {
    Canvas(int w, int h, COLORREF fill) : bmp(CreateBitmap32(w, h, fill)) {
        dc.CreateCompatibleDC();
        dc.SelectObject(bmp);
    }
    ~Canvas() {
        dc.DeleteDC();
        DeleteBitmap(bmp);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    COLORREF At(int x, int y) const { return GetBitmapPixel(bmp, x, y); }
    HBITMAP bmp;
    CDC dc;
};

// The pixels of `area` that are not `background`.
inline int InkCount(const Canvas& c, const CRect& area, COLORREF background) {
    int ink = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) ink += c.At(x, y) != background;
    return ink;
}

}  // namespace testing_support
