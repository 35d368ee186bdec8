#pragma once
// A second copy of a program for the single-instance tests (instance_peer):
// started with a program folder and a window title, it reports the handle of
// its window, whether it could expose the window under it, and whether
// another process had it shown.

#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/window.h"

namespace apptest {

class Peer {
public:
    // `options` as instance_peer takes them after the title ("lock", "busy").
    Peer(const std::filesystem::path& folder, const std::string& title,
         const std::vector<std::string>& options = {});

    // The handle its window is exposed under; 0 when it could not expose it.
    HWND Token() const { return m_exposed ? m_handle : 0; }
    // Its window's handle, exposed or not.
    HWND Handle() const { return m_handle; }
    // Waits (bounded) for the peer to say its window was shown.
    bool WaitShown();
    // Waits (bounded) for the peer to print the line.
    bool WaitFor(const std::string& line);
    // Ends the peer as a crash would.
    void Kill();
    // Ends the peer as a close request does (it withdraws its window first);
    // true when it ended so.
    bool Close();

private:
    ChildProcess m_process;
    HWND m_handle = 0;
    bool m_exposed = false;
};

}  // namespace apptest
