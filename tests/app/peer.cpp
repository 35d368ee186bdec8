#include "peer.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace apptest {
namespace {
constexpr int kPeerTimeoutMs = 20000;
}

Peer::Peer(const std::string& title) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        // The test process runs headless; the peer inherits that.
        ::execl(TESSALY_INSTANCE_PEER, TESSALY_INSTANCE_PEER, title.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    m_out = pipeFds[0];
    const std::string line = ReadLine(kPeerTimeoutMs);
    if (line.rfind("token ", 0) == 0) {
        m_token = static_cast<HWND>(std::strtoul(line.c_str() + 6, nullptr, 16));
    }
}

Peer::~Peer() {
    Kill();
    if (m_out >= 0) ::close(m_out);
}

std::string Peer::ReadLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0 || m_out < 0) return {};
        pollfd fd{m_out, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left)) <= 0) return {};
        char chunk[256];
        const ssize_t n = ::read(m_out, chunk, sizeof chunk);
        if (n <= 0) return {};
        m_buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

bool Peer::WaitShown() {
    return ReadLine(kPeerTimeoutMs) == "shown";
}

void Peer::Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

}  // namespace apptest
