#pragma once
// A small HTTP server for the update check's tests, on a loopback address
// (127.0.0.x) and the update port. It answers each GET with the file given
// for its path, an error page, a redirect, or a reply that sends half its
// body and then holds the connection open (a download that stalls). Bounded: it answers
// at most a given number of requests and stops by itself after a while.
//
// Every server of a test writes to one request log, so a test sees which
// server was asked for what, in order.

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

class LoopbackServer {
public:
    // Serves on 127.0.0.<n>:8989; logs each request as "<n> <path>".
    LoopbackServer(int n, std::map<std::string, Reply> files, RequestLog& log);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool Listening() const { return m_fd >= 0; }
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
    int m_fd = -1;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    bool m_stalled = false;
    std::thread m_thread;
};

}  // namespace updatetest
