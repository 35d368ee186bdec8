/*
 * Serves canned HTTP replies on loopback addresses, each server on its own thread and one
 * connection at a time. Serve polls and accepts, Answer reads the path, logs it and picks the
 * reply. The stop and stalled flags pass between that thread and the test under one mutex and
 * condition variable. LoopbackServers gathers three addresses on one port and points the update
 * check at it until destroyed.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string_view>

#include "app/update_check.h"

namespace updatetest {
namespace {

constexpr int kPollMs = 50;
// Applies to each wait for more bytes, not to the whole request.
constexpr int kReadTimeoutMs = 2000;
// Tested before each read of up to 1024 bytes, so a request can grow to 9215 bytes.
constexpr std::size_t kMaxRequestBytes = 8192;

void SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, a client that has hung up would raise SIGPIPE and end the test
        // process.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The length is passed in rather than measured, so a stalled reply can promise more than it sends.
std::string Head(const char* status, std::size_t length) {
    return std::string("HTTP/1.1 ") + status + "\r\nContent-Length: " + std::to_string(length) +
           "\r\nConnection: close\r\n\r\n";
}

// The path of a request's first line, "" when none arrived in time.
std::string ReadRequestPath(int fd) {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes) {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, kReadTimeoutMs) <= 0) return {};
        char buffer[1024];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return {};
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // For "GET /a.txt HTTP/1.1" the spaces are at 3 and 10, so the path is the 6 characters from
    // 4.
    const std::size_t start = request.find(' ');
    const std::size_t end = request.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) return {};
    return request.substr(start + 1, end - start - 1);
}

}  // namespace

void RequestLog::Add(std::string entry) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back(std::move(entry));
}

// Returns a copy, so the caller can read it while server threads keep adding.
std::vector<std::string> RequestLog::Entries() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}

LoopbackServer::LoopbackServer(int n, std::map<std::string, Reply> files, RequestLog& log, int port)
    : m_n(n),
      m_files(std::move(files)),
      m_log(log),
      m_socket(n, port, HeldPort::Mode::Listening),
      m_port(m_socket.Port()) {
    if (!m_socket.Held()) return;
    m_thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the lock keeps a stalled Answer from missing the wake-up between
        // its check and its sleep.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    // The thread uses the members, so it must end before they go; there is none when the port was
    // not held.
    if (m_thread.joinable()) m_thread.join();
}

bool LoopbackServer::WaitUntilStalled() {
    std::unique_lock lock(m_mutex);
    // The flag is never cleared, so once a reply has stalled this returns true at once; after ten
    // seconds without one it returns false.
    return m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_stalled; });
}

void LoopbackServer::Serve() {
    const auto end = std::chrono::steady_clock::now() + kLifetime;
    int answered = 0;
    while (answered < kMaxRequests && std::chrono::steady_clock::now() < end) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stop) return;
        }
        pollfd pfd{m_socket.Fd(), POLLIN, 0};
        // A timeout goes round again, so an idle server notices a stop within about 50 ms.
        if (::poll(&pfd, 1, kPollMs) <= 0) continue;
        const int client = ::accept4(m_socket.Fd(), nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Answer(client);
        ::close(client);
        // Counts accepted connections, even those that sent no readable request.
        ++answered;
    }
}

void LoopbackServer::Answer(int client) {
    const std::string path = ReadRequestPath(client);
    if (path.empty()) return;
    m_log.Add(std::to_string(m_n) + " " + path);
    const auto it = m_files.find(path);
    if (it == m_files.end() || it->second.kind == Reply::Kind::ErrorPage) {
        // The array's size includes the terminating null, which is not sent.
        SendAll(client, Head("404 Not Found", sizeof kErrorPageBody - 1) + kErrorPageBody);
        return;
    }
    const Reply& reply = it->second;
    if (reply.kind == Reply::Kind::Redirect) {
        const std::string location = reply.body.starts_with('/')
                                         ? "http://127.0.0." + std::to_string(m_n) + ":" +
                                               std::to_string(m_port) + reply.body
                                         : reply.body;
        SendAll(client, "HTTP/1.1 302 Found\r\nLocation: " + location +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    if (reply.kind == Reply::Kind::File) {
        SendAll(client, Head("200 OK", reply.body.size()) + reply.body);
        return;
    }
    // Half the promised body, then nothing until the test ends the server.
    SendAll(client, Head("200 OK", 2 * reply.body.size()) + reply.body);
    std::unique_lock lock(m_mutex);
    m_stalled = true;
    m_changed.notify_all();
    // Serve closes the connection only after this returns, so waiting here keeps it open and also
    // holds up further requests to this server.
    m_changed.wait_for(lock, kLifetime, [this] { return m_stop; });
}

LoopbackServers::LoopbackServers(const std::map<int, Files>& servers, RequestLog& log) {
    // The port the first address got may be taken on another: then again.
    constexpr int kAttempts = 20;
    for (int attempt = 0; attempt < kAttempts && !m_port; ++attempt) {
        // Releases the addresses held by a failed attempt before trying another port.
        m_servers.clear();
        m_kept.clear();
        // Zero lets the first address get a free port; the next two must then take that same one.
        int port = 0;
        bool all = true;
        for (int n = 1; n <= 3 && all; ++n) {
            if (const auto it = servers.find(n); it != servers.end()) {
                auto server = std::make_unique<LoopbackServer>(n, it->second, log, port);
                all = server->Listening();
                port = server->Port();
                m_servers[n] = std::move(server);
            } else {
                auto kept = std::make_unique<HeldPort>(n, port, HeldPort::Mode::Refusing);
                all = kept->Held();
                port = kept->Port();
                m_kept.push_back(std::move(kept));
            }
        }
        if (all) m_port = port;
    }
    app::SetUpdatePortForTests(m_port);
}

LoopbackServers::~LoopbackServers() {
    // Runs before the members are destroyed, so the test port is withdrawn while the servers still
    // hold it.
    app::SetUpdatePortForTests(0);
}

}  // namespace updatetest
