#pragma once
// Private to the kit: what the drag overlays share: pictures of what the
// screen shows, a plain 32-bit pixel buffer for per-pixel work, and the cross
// cursor near a target.

#include <cstdint>
#include <vector>

#include "platform/gdi.h"
#include "platform/window.h"

namespace simkit::detail {

// Pixels as 0x00RRGGBB, row by row from the top.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A new picture of the screen rectangle (screen coordinates) as the windows
// of `near`'s top-level window show it; what lies outside that window is
// black. Nullptr for an empty rectangle. The caller owns it.
HBITMAP GrabScreen(CWnd* near, const CRect& screenRect);

PixelBuffer ReadPixels(HBITMAP hBitmap);
// A new bitmap holding the buffer; nullptr for an empty one.
HBITMAP MakeBitmap(const PixelBuffer& buffer);

// The cross cursor while the cursor lies within `reach` pixels of the target
// on both axes (bounds included), the arrow again outside. Each change clears
// the window's class cursor first, so the shape set stays while the mouse
// moves. Returns true when it changed the shape.
bool UpdateCrossCursor(CWnd* wnd, CPoint target, int reach, BOOL& cross);

}  // namespace simkit::detail
