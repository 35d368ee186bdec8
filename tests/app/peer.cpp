/*
 * Runs a second process and follows it through the lines it prints. The constructor reads the
 * first line for the window handle, so the waits see only what comes after it.
 */
#include "peer.h"

#include <signal.h>

#include <cstdlib>
#include <cstring>

namespace apptest {
namespace {
constexpr int kPeerTimeoutMs = 20000;
constexpr char kExposed[] = "exposed ";
constexpr char kUnexposed[] = "unexposed ";
}  // namespace

// The test process runs headless; the peer inherits that.
Peer::Peer(const std::filesystem::path& folder, const std::string& title,
           const std::vector<std::string>& options)
    : m_process(TESSALY_INSTANCE_PEER, [&] {
          std::vector<std::string> arguments{folder.string(), title};
          arguments.insert(arguments.end(), options.begin(), options.end());
          return arguments;
      }()) {
    const std::string line = m_process.ReadLine(kPeerTimeoutMs);
    for (const char* prefix : {kExposed, kUnexposed}) {
        if (line.rfind(prefix, 0) != 0) continue;
        // Compares addresses, not text: the list holds the arrays themselves. "exposed 1f" gives
        // true and handle 0x1f; a line with neither prefix sets nothing.
        m_exposed = prefix == kExposed;
        m_handle = static_cast<HWND>(std::strtoul(line.c_str() + std::strlen(prefix), nullptr, 16));
    }
}

bool Peer::WaitShown() {
    // Takes one line, which must be the very next.
    return m_process.ReadLine(kPeerTimeoutMs) == "shown";
}

bool Peer::WaitFor(const std::string& line) {
    return m_process.WaitForLine(line, kPeerTimeoutMs);
}

void Peer::Kill() {
    m_process.Kill();
}

bool Peer::Close() {
    m_process.Signal(SIGTERM);
    return m_process.Wait(kPeerTimeoutMs) == 0;
}

}  // namespace apptest
