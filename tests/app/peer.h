#pragma once
// A second copy of a program for the single-instance tests (instance_peer):
// started with a window title, it reports the handle it exposed its window
// under and whether another process had it shown.

#include <string>

#include "child_process.h"
#include "platform/window.h"

namespace apptest {

class Peer {
public:
    // Starts the peer; Token() is 0 when it could not expose its window.
    explicit Peer(const std::string& title);

    HWND Token() const { return m_token; }
    // Waits (bounded) for the peer to say its window was shown.
    bool WaitShown();
    // Ends the peer as a crash would: its exposed name stays behind.
    void Kill();

private:
    ChildProcess m_process;
    HWND m_token = 0;
};

}  // namespace apptest
