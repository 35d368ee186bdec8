/*
 * Gives each test a current question built from a newly written pack of empty frames, with the
 * frame it shows kept in m_frame. Each BuildFrames call writes the pack again, restarts and sets
 * m_frame anew, so a pointer copied earlier should not be used after it. Bitmaps from TwoColours
 * belong to the fixture, which frees them in TearDown; a test must not delete them itself.
 */
#include "kit_fixture.h"

#include "pack_writer.h"

namespace kittest {

void KitTest::SetUp() {
    EngineTest::SetUp();
    BuildFrames(2);
}

void KitTest::BuildFrames(int frames) {
    WritePack(enginetest::kTestId, std::vector<enginetest::FrameSpec>(frames));
    Build()->Restart();
    m_frame = g_pCurFrameWnd;
    // The recorded screens are 800 x 600; the pack's pictures are smaller.
    m_frame->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void KitTest::TearDown() {
    EngineTest::TearDown();
    SetCursor(IDC_ARROW);
    for (HBITMAP b : m_pictures) DeleteBitmap(b);
    m_pictures.clear();
}

HBITMAP KitTest::TwoColours(int w, int h, int split, COLORREF left, COLORREF right) {
    HBITMAP b = CreateBitmap32(w, h, left);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(b);
    dc.FillSolidRect(split, 0, w - split, h, right);
    dc.SelectObject(static_cast<HBITMAP>(nullptr));
    m_pictures.push_back(b);
    return b;
}

void KitTest::AddPicture(const std::string& key, int w, int h, COLORREF color) {
    std::string jpeg = testpack::SolidJpeg(w, h, color);
    g_pCurKM->AddRawImage(
        std::make_unique<CDBImage>(key, std::vector<unsigned char>(jpeg.begin(), jpeg.end())));
}

COLORREF KitTest::PixelOf(CWnd* wnd, int x, int y) {
    HBITMAP shot = PrintWindow(wnd);
    COLORREF c = GetBitmapPixel(shot, x, y);
    DeleteBitmap(shot);
    return c;
}

CPoint KitTest::PlaceOf(CWnd* wnd) {
    CRect r = wnd->GetWindowRect();
    wnd->GetParent()->ScreenToClient(&r);
    return r.TopLeft();
}

int KitTest::CursorShape() {
    // SetCursor returns the shape it replaces, so reading it takes one swap to the arrow and one
    // back.
    int shape = SetCursor(IDC_ARROW);
    SetCursor(shape);
    return shape;
}

}  // namespace kittest
