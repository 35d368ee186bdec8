#pragma once
// Test helpers: input through the layer's dispatcher, the virtual clock, and
// message boxes that answer from a queue and record what they showed.

#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/msgbox.h"
#include "platform/window.h"

namespace testing_support {

// Client point of a window, in screen coordinates.
CPoint ScreenPoint(const CWnd& wnd, int x, int y);

void ClickAt(const CWnd& wnd, int x, int y);
void RightClickAt(const CWnd& wnd, int x, int y);
void DoubleClickAt(const CWnd& wnd, int x, int y);
void MoveTo(const CWnd& wnd, int x, int y);
void PressAt(const CWnd& wnd, int x, int y);
void ReleaseAt(const CWnd& wnd, int x, int y);

// Advances the virtual clock, handling posted messages on the way.
void AdvanceMs(std::int64_t ms);
// Handles posted messages without advancing the clock.
void Pump();

// Installs recording message boxes for the lifetime of the object.
class MessageBoxes {
public:
    MessageBoxes();
    ~MessageBoxes();
    plat::RecordingMessageBoxes& operator*() { return *m_boxes; }
    plat::RecordingMessageBoxes* operator->() { return m_boxes.get(); }

private:
    std::shared_ptr<plat::RecordingMessageBoxes> m_boxes;
};

}  // namespace testing_support
