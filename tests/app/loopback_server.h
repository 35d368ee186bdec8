#pragma once
// A small HTTP server for the update check's tests, on a loopback address
// (127.0.0.x) and a free port, never the update port itself. It answers each
// GET with the file given for its path, an error page, a redirect, or a reply
// that sends half its body and then holds the connection open (a download
// that stalls). Bounded: it answers at most a given number of requests and
// stops by itself after a while.
//
// Every server of a test writes to one request log, so a test sees which
// server was asked for what, in order.

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "held_port.h"

namespace updatetest {

struct Reply {
    enum class Kind { File, ErrorPage, Stall, Redirect };
    Kind kind = Kind::File;
    std::string body;
};

inline Reply File(std::string body) {
    return {Reply::Kind::File, std::move(body)};
}
inline Reply ErrorPage() {
    return {Reply::Kind::ErrorPage, {}};
}
inline Reply Stall(std::string body) {
    return {Reply::Kind::Stall, std::move(body)};
}
// A location that begins with "/" is a path of the same server, sent as
// its whole URL.
inline Reply Redirect(std::string location) {
    return {Reply::Kind::Redirect, std::move(location)};
}

// The page a server sends for a path it does not have, and for ErrorPage().
inline constexpr char kErrorPageBody[] =
    "<html><head><title>404 Not Found</title></head><body>Not Found</body></html>\r\n";

class RequestLog {
public:
    void Add(std::string entry);
    std::vector<std::string> Entries() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_entries;
};

using testing_support::HeldPort;

class LoopbackServer {
public:
    // Serves on 127.0.0.<n>:<port>, on a free port the system picks when
    // `port` is 0; logs each request as "<n> <path>".
    LoopbackServer(int n, std::map<std::string, Reply> files, RequestLog& log, int port = 0);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool Listening() const { return m_port != 0; }
    int Port() const { return m_port; }
    // Waits (boundedly) until a stalled reply has sent its first half.
    bool WaitUntilStalled();

    static constexpr int kMaxRequests = 16;
    static constexpr std::chrono::seconds kLifetime{60};

private:
    void Serve();
    void Answer(int client);

    int m_n;
    std::map<std::string, Reply> m_files;
    RequestLog& m_log;
    HeldPort m_socket;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    bool m_stalled = false;
    std::thread m_thread;
};

// Servers 1 to 3 (127.0.0.1 to 127.0.0.3) on one free port, which the
// update check asks while they live. A server without files holds its
// address's port without listening, so no other test's server takes it.
class LoopbackServers {
public:
    using Files = std::map<std::string, Reply>;
    LoopbackServers(const std::map<int, Files>& servers, RequestLog& log);
    ~LoopbackServers();
    LoopbackServers(const LoopbackServers&) = delete;
    LoopbackServers& operator=(const LoopbackServers&) = delete;

    bool Listening() const { return m_port != 0; }
    int Port() const { return m_port; }
    // Server n, which must have files.
    LoopbackServer& Server(int n) { return *m_servers.at(n); }

private:
    std::map<int, std::unique_ptr<LoopbackServer>> m_servers;
    std::vector<std::unique_ptr<HeldPort>> m_kept;
    int m_port = 0;
};

}  // namespace updatetest
