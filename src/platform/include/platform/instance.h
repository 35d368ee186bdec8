#pragma once
// Windows of this user's other running copies of the program, reached by the
// program folder and the 4-byte handle a copy stored where the others of
// that folder can read it (the study records' instance marker). A handle
// means nothing outside its own process (every process numbers its windows
// alike), so a copy that wants to be found exposes its window under its
// folder and that handle: it then answers, through a local socket only this
// user's processes are answered on, with the window's title, and shows and
// activates the window on request. Copies of different folders never meet.
//
// A name belongs to one live copy at a time: exposing a name a live copy
// holds fails, and only the copy that holds a name can withdraw it. A copy
// that ends, killed or not, leaves nothing behind: asking for its window
// finds nobody, and the next copy can expose its window under the same name.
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

// The one copy of the program a program folder runs: a lock on the folder
// itself, taken at once or not at all, never waited for. The kernel gives it
// to one process at a time and frees it when that process ends, however it
// ends, so two copies started at the same instant never both hold it and a
// killed copy never keeps it. It needs no file of its own: a folder that
// cannot be written is locked all the same.
class ProgramFolderLock {
public:
    enum class State {
        Ours,         // this object holds the folder until it goes
        Another,      // a live process holds it
        Unavailable,  // the folder could not be opened: nobody can hold it
    };

    explicit ProgramFolderLock(const std::string& folder);
    ~ProgramFolderLock();
    ProgramFolderLock(const ProgramFolderLock&) = delete;
    ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

    State GetState() const { return m_state; }

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};

// Makes the window reachable by its folder and handle from this user's other
// processes, until WithdrawWindow or the end of the process. False when a
// live process holds that name or the socket cannot be opened.
bool ExposeWindow(const std::string& folder, HWND hwnd);
void WithdrawWindow(const std::string& folder, HWND hwnd);

// The title of the live window a process exposed under the folder and
// handle; nullopt when nobody answers there (a dead copy, or none ever).
std::optional<std::string> GetExposedWindowTitle(const std::string& folder, HWND hwnd,
                                                 int timeoutMs = kExposedWindowTimeoutMs);

// Asks the process that exposed the handle to show its window normally
// (restoring it when minimised) and bring it to the front. True when it did.
// A process too busy to answer within the wait still finds the request
// when it is free again, and acts on it then.
bool ShowExposedWindow(const std::string& folder, HWND hwnd,
                       int timeoutMs = kExposedWindowTimeoutMs);

}  // namespace plat
