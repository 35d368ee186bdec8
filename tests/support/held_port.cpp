/*
 * Takes a TCP port on a loopback address in the constructor and keeps it until the destructor
 * closes the socket. When a step fails, the object ends without a socket and Held() is false.
 */
#include "held_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace testing_support {

HeldPort::HeldPort(int n, int port, Mode mode) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) return;
    if (mode == Mode::Listening) {
        // Lets bind succeed while closed connections on the port linger in TIME_WAIT.
        const int on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    // Only ever an address of this machine's loopback range.
    address.sin_addr.s_addr = htonl((127u << 24) | static_cast<unsigned>(n));
    socklen_t size = sizeof address;
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        (mode == Mode::Listening && ::listen(m_fd, 8) != 0) ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(m_fd);
        // Keeps the destructor from closing the descriptor again.
        m_fd = -1;
        return;
    }
    // Read back from the socket, as port 0 leaves the choice to the system.
    m_port = ntohs(address.sin_port);
}

HeldPort::~HeldPort() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace testing_support
