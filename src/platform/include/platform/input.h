#pragma once
// Input routing with the framework's rules, and the injection calls that the
// tests and the driver use. Real input from the toolkit takes the same path.
//
// Mouse: an event goes to the topmost visible enabled window under the cursor
// unless a window has the capture; there is no implicit grab on press and an
// unhandled click is not passed to the parent. A disabled child passes the
// event to its nearest enabled ancestor. Double clicks are made by the layer:
// down, up, double-click, up.
// Keys: the focused window (or the active top-level window) is the target;
// the application's PreTranslateMessage and the window chain see the key
// first; WM_SYSKEYDOWN while Alt is held (and for F10).

#include <string>

#include "platform/types.h"

class CWnd;

namespace plat::input {

enum class Button { Left, Right };

// Positions are screen coordinates.
void MouseMove(CPoint screen);
void MouseDown(Button button, CPoint screen);
void MouseUp(Button button, CPoint screen);
void Click(Button button, CPoint screen);
void DoubleClick(CPoint screen);
// A press and release delivered the way the window system delivers them: to
// the toolkit window under the point, which hands them to its widgets (a page
// of the browser among them).
void SystemClick(Button button, CPoint screen);
// The left button pressed at `from`, the mouse moved to `to` with it held and
// released there, delivered as SystemClick delivers (to the window under `from`).
void SystemDrag(CPoint from, CPoint to);
// A turn of the mouse wheel over a point, delivered as the window system
// delivers it: `delta` in eighths of a degree, 120 to a notch, negative
// towards the learner (scrolling down).
void SystemWheel(CPoint screen, int delta);
// The window manager's request to close a top-level window (its close button
// or close key), delivered the way the window system delivers it.
void CloseRequest(const CWnd& window);

// A key press (down and up) delivered the way the window system delivers it:
// to the toolkit's focus window, which hands it to its focus widget.
void SystemKey(UINT vk, const std::string& text = "");
// A key pressed while Alt is held, delivered the same way: Alt down, the key
// down and up, Alt up.
void SystemAltKey(UINT vk);

// A key press (down and up) or its halves. text is what the key types, if
// anything (added as WM_CHAR).
void KeyDown(UINT vk, const std::string& text = "");
void KeyUp(UINT vk);
void KeyPress(UINT vk, const std::string& text = "");
// Types UTF-8 text into the focused window, character by character.
void TypeText(const std::string& utf8);

// The key code a typed character is pressed with (letters and digits map to
// their upper-case codes; 0 for characters without a key of their own).
UINT VirtualKeyForChar(char32_t ch);

// Forgets the button and key states and the double-click history.
void ResetState();

}  // namespace plat::input
