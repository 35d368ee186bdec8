/*
 * Mouse helpers turn a window's client point into a screen point and hand it to plat::input, the
 * time helpers drive the virtual clock and the posted messages, and MessageBoxes swaps the message
 * box service while it lives.
 */
#include "harness.h"

namespace testing_support {

CPoint ScreenPoint(const CWnd& wnd, int x, int y) {
    CPoint p(x, y);
    wnd.ClientToScreen(&p);
    return p;
}

void ClickAt(const CWnd& wnd, int x, int y) {
    plat::input::Click(plat::input::Button::Left, ScreenPoint(wnd, x, y));
}
void RightClickAt(const CWnd& wnd, int x, int y) {
    plat::input::Click(plat::input::Button::Right, ScreenPoint(wnd, x, y));
}
void DoubleClickAt(const CWnd& wnd, int x, int y) { plat::input::DoubleClick(ScreenPoint(wnd, x, y)); }
void MoveTo(const CWnd& wnd, int x, int y) { plat::input::MouseMove(ScreenPoint(wnd, x, y)); }
// For a drag, call PressAt, MoveTo and ReleaseAt in turn; each converts its point anew from where
// the window is then.
void PressAt(const CWnd& wnd, int x, int y) {
    plat::input::MouseDown(plat::input::Button::Left, ScreenPoint(wnd, x, y));
}
void ReleaseAt(const CWnd& wnd, int x, int y) {
    plat::input::MouseUp(plat::input::Button::Left, ScreenPoint(wnd, x, y));
}

void AdvanceMs(std::int64_t ms) { plat::Clock::Advance(ms); }
void Pump() { plat::ProcessPendingMessages(); }

MessageBoxes::MessageBoxes() : m_boxes(std::make_shared<plat::RecordingMessageBoxes>()) {
    plat::SetMessageBoxService(m_boxes);
}
// Null goes in, not the service set before, so these objects must not overlap.
MessageBoxes::~MessageBoxes() { plat::SetMessageBoxService(nullptr); }

}  // namespace testing_support
