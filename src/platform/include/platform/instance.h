#pragma once
// Windows of this user's other running copies of the program, reached by the
// 4-byte handle a copy stored where the others can read it (the study
// records' instance marker). A handle means nothing outside its own process,
// so a copy that wants to be found exposes its window under that handle: it
// then answers, through a local socket only this user can open, with the
// window's title, and shows and activates the window on request.
//
// A copy that is killed leaves its socket's name behind; nobody answers
// there, so asking about it reports no window, and the next copy that
// exposes a window under the same handle takes the name over.
//
// Everything here runs on the user-interface thread. Asking waits for the
// answer (bounded by the timeout) without running the event loop, so no
// message of this process is handled meanwhile; a handle this process
// exposed itself is answered directly.

#include <optional>
#include <string>

#include "platform/window.h"

namespace plat {

inline constexpr int kExposedWindowTimeoutMs = 2000;

// Makes the window reachable by its handle from this user's other processes,
// until WithdrawWindow or the end of the process. False when a live process
// already answers under that handle or the socket cannot be opened.
bool ExposeWindow(HWND hwnd);
void WithdrawWindow(HWND hwnd);

// The title of the live window another process exposed under the handle;
// nullopt when nobody answers there (a dead copy, or none ever).
std::optional<std::string> GetExposedWindowTitle(HWND hwnd,
                                                 int timeoutMs = kExposedWindowTimeoutMs);

// Asks the process that exposed the handle to show its window normally
// (restoring it when minimised) and bring it to the front. True when it did.
bool ShowExposedWindow(HWND hwnd, int timeoutMs = kExposedWindowTimeoutMs);

}  // namespace plat
