#pragma once
// The HTTP client of the update check: one session shared by its downloads,
// each an HTTP GET whose body goes to a file. Nothing here names a type of the
// client library; it stays in http.cpp.
//
// Every transfer is bounded: a connection that is not made in time, a
// transfer that stalls, one that runs too long or grows too large ends as a
// failed download. A download never leaves a half-written file in place of
// the one it replaces: the body goes to a temporary file beside the target,
// which is renamed over the target only once the whole body has arrived.
//
// Threads: a session runs one download at a time, on any one thread; Cancel
// may be called from any thread while it runs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

struct HttpLimits {
    int connectTimeoutMs = 10'000;
    // No byte received for this long ends the transfer.
    int stallTimeoutMs = 30'000;
    int totalTimeoutMs = 10 * 60'000;
    std::int64_t maxBytes = std::int64_t{256} << 20;
};

class HttpSession {
public:
    // A session that sends `agent` as its user agent; nullptr when the client
    // cannot be started. Proxies come from the environment, as the system
    // configures them.
    static std::unique_ptr<HttpSession> Open(std::string_view agent, const HttpLimits& limits = {});
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // GETs an http:// URL (no other scheme, redirects included; never from a
    // cache) and writes the body, whatever the status the server answered
    // with, to the file at winPath (Windows-style), creating or replacing it.
    // False when the server cannot be reached, the transfer fails or is
    // cancelled, or the file cannot be written; the file is then untouched.
    bool DownloadFile(std::string_view url, std::string_view winPath);

    // Ends a running download at once as failed, and fails every later one:
    // for a program that is closing.
    void Cancel();
    bool IsCancelled() const;

private:
    struct Impl;
    explicit HttpSession(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace plat
