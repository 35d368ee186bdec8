#include "peer.h"

#include <cstdlib>

namespace apptest {
namespace {
constexpr int kPeerTimeoutMs = 20000;
}

// The test process runs headless; the peer inherits that.
Peer::Peer(const std::string& title) : m_process(TESSALY_INSTANCE_PEER, {title}) {
    const std::string line = m_process.ReadLine(kPeerTimeoutMs);
    if (line.rfind("token ", 0) == 0) {
        m_token = static_cast<HWND>(std::strtoul(line.c_str() + 6, nullptr, 16));
    }
}

bool Peer::WaitShown() {
    return m_process.ReadLine(kPeerTimeoutMs) == "shown";
}

void Peer::Kill() {
    m_process.Kill();
}

}  // namespace apptest
