#pragma once
// A current question whose first frame window is 800 x 600, a subject image
// store to put the kit's pictures in, and small helpers to look at windows.

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace kittest {

class KitTest : public enginetest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the current question with `frames` empty frames and shows its
    // first one, 800 x 600, as m_frame.
    void BuildFrames(int frames);

    // A one-colour picture in the subject's shared image store.
    void AddPicture(const std::string& key, int w, int h, COLORREF color = RGB(200, 200, 200));
    // Pixel of what the window shows now, children included.
    static COLORREF PixelOf(CWnd* wnd, int x, int y);
    // Top-left corner of a child window in its parent's client coordinates.
    static CPoint PlaceOf(CWnd* wnd);
    // The cursor shape the layer shows (IDC_*).
    static int CursorShape();
    // A picture of two colours side by side (left of x = split, and from it
    // on), freed when the test ends.
    HBITMAP TwoColours(int w, int h, int split, COLORREF left, COLORREF right);

    CFrame* m_frame = nullptr;

private:
    std::vector<HBITMAP> m_pictures;
};

}  // namespace kittest
