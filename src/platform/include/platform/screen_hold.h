#pragma once
// A step that changes the whole screen at once (the main window taken into
// play mode or out of it, with the pages and windows that come with it):
// on a screen without a compositing manager every window shows black, or
// what lay under it, from the moment it is placed or shown until it has
// painted, and a browser shows the page it held before until the next one
// has drawn. The screen keeps the picture it shows now until then.
//
// Only where windows reach a real screen: off screen every window is
// painted at once.

#include <functional>

class CWnd;

namespace plat {

// Keeps the screen's present picture over everything the program shows
// until `settled` holds at two looks in a row (the event loop having run in
// between, so that the windows below have painted), or at most a moment
// (ScreenHoldLimitMs), or until a message box or menu opens. Clicks on the
// held picture go nowhere; windows raised meanwhile stay below it. A second call while the screen
// is held keeps the picture already shown and waits for its own `settled` too.
void HoldScreenUntil(std::function<bool()> settled);

// Called as a pop-up (a top-level window with an owner) is about to show:
// holds the screen until the pop-up has drawn what it shows, where it draws
// later than it shows (a page in a browser). Set by whatever draws late.
void SetPopUpShowHook(std::function<void(CWnd& popUp)> hook);

// The longest the screen is held for one step.
constexpr int ScreenHoldLimitMs = 3000;

}  // namespace plat
