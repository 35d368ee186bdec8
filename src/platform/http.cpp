/*
 * Downloads one URL over plain HTTP into a local file, driving a libcurl multi handle from a loop
 * on the calling thread. Each DownloadFile call makes its own easy handle and temporary file; body
 * bytes go from curl through WriteBody into that file, which is renamed over the target only after
 * complete success, so a failed download leaves an existing target as it was. Calls share the
 * session's multi handle, agent, limits and cancel flag. Nothing here clears that flag, so a
 * cancelled session refuses later downloads too.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/files.h"

namespace plat {
namespace {

// How long one wait for the network lasts before the loop looks at the
// cancel flag again (Cancel also wakes it at once).
constexpr int kPollMs = 1000;
constexpr long kMaxRedirects = 5;

void StartCurlOnce() {
    // Sessions opened at the same moment on several threads all wait here until the one
    // initialisation is done.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The temporary file a body is written to: beside the target, so the final
// rename never crosses file systems.
struct PartFile {
    std::string path;
    std::FILE* file = nullptr;

    bool Create(const std::string& target) {
        std::string pattern = target + ".part.XXXXXX";
        // mkstemp overwrites the six X's in place, so the pattern must be a writable string.
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) return false;
        // As an ordinary new file would be (mkstemp makes it private).
        ::fchmod(fd, 0644);
        file = ::fdopen(fd, "wb");
        if (!file) {
            ::close(fd);
            ::unlink(pattern.c_str());
            return false;
        }
        // Set only once the stream exists: a failed Create leaves it empty and Discard has nothing
        // to remove.
        path = pattern;
        return true;
    }
    // Closes the file; true when every byte reached it.
    bool Close() {
        if (!file) return true;
        const bool ok = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
        // Runs even when the flush or sync failed, so the descriptor is released either way.
        const bool closed = std::fclose(file) == 0;
        file = nullptr;
        return ok && closed;
    }
    void Discard() {
        Close();
        if (!path.empty()) ::unlink(path.c_str());
        path.clear();
    }
    ~PartFile() { Discard(); }
};

struct Transfer {
    PartFile* part = nullptr;
    std::int64_t received = 0;
    std::int64_t maxBytes = 0;
    bool writeFailed = false;
};

// Any return value other than the byte count makes curl end the transfer with an error. With
// maxBytes 1000 and 900 received, a block of 200 makes 1100 and is refused whole; reaching exactly
// 1000 is accepted.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    transfer->received += static_cast<std::int64_t>(bytes);
    // A body without a length can still grow past the limit: refusing the
    // bytes ends the transfer.
    if (transfer->received > transfer->maxBytes) return 0;
    if (std::fwrite(data, 1, bytes, transfer->part->file) != bytes) {
        transfer->writeFailed = true;
        return 0;
    }
    return bytes;
}

}  // namespace

struct HttpSession::Impl {
    CURLM* multi = nullptr;
    std::string agent;
    HttpLimits limits;
    // Atomic because Cancel may run on another thread while DownloadFile loops.
    std::atomic<bool> cancelled{false};

    ~Impl() {
        if (multi) curl_multi_cleanup(multi);
    }
};

HttpSession::HttpSession(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
HttpSession::~HttpSession() = default;

std::unique_ptr<HttpSession> HttpSession::Open(std::string_view agent, const HttpLimits& limits) {
    StartCurlOnce();
    auto impl = std::make_unique<Impl>();
    impl->multi = curl_multi_init();
    if (!impl->multi) return nullptr;
    impl->agent = std::string(agent);
    impl->limits = limits;
    return std::unique_ptr<HttpSession>(new HttpSession(std::move(impl)));
}

void HttpSession::Cancel() {
    // The flag is set before the wake-up, so the woken loop already finds it.
    m_impl->cancelled = true;
    curl_multi_wakeup(m_impl->multi);
}

bool HttpSession::IsCancelled() const {
    return m_impl->cancelled;
}

bool HttpSession::DownloadFile(std::string_view url, std::string_view winPath) {
    if (m_impl->cancelled) return false;
    const std::string target = NativePath(winPath);
    // Every early return below lets the destructor close and delete the temporary file.
    PartFile part;
    if (!part.Create(target)) return false;

    CURL* easy = curl_easy_init();
    if (!easy) return false;
    const HttpLimits& limits = m_impl->limits;
    Transfer transfer{&part, 0, limits.maxBytes, false};
    // curl needs a terminated string, which a string_view does not promise.
    const std::string urlText(url);
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Accept: */*");
    // Every check sees the server's current files, never a cached copy.
    headers = curl_slist_append(headers, "Pragma: no-cache");
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    curl_easy_setopt(easy, CURLOPT_URL, urlText.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
    // Redirects are followed as the system's client follows them, to plain
    // HTTP only and not forever.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, m_impl->agent.c_str());
    // curl keeps only the pointer, so the list is freed after the easy handle is gone.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // curl takes whole seconds and reads 0 as no stall check: 2500 ms gives 2, 400 ms would give 0
    // and becomes 1.
    const long stallSeconds = std::max(1L, static_cast<long>(limits.stallTimeoutMs / 1000));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    // Refuses a body by its announced length; WriteBody catches those without one.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);

    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    bool finished = false;
    if (curl_multi_add_handle(m_impl->multi, easy) == CURLM_OK) {
        int running = 1;
        while (!m_impl->cancelled) {
            if (curl_multi_perform(m_impl->multi, &running) != CURLM_OK) break;
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(m_impl->multi, &queued)) {
                if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) {
                    result = msg->data.result;
                    finished = true;
                }
            }
            // No running transfer and no completion message leaves finished false, which counts as
            // failure.
            if (finished || running == 0) break;
            if (curl_multi_poll(m_impl->multi, nullptr, 0, kPollMs, nullptr) != CURLM_OK) break;
        }
        curl_multi_remove_handle(m_impl->multi, easy);
    }
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);

    if (!finished || result != CURLE_OK || transfer.writeFailed || m_impl->cancelled) return false;
    if (!part.Close()) return false;
    if (::rename(part.path.c_str(), target.c_str()) != 0) return false;
    // The temporary name is no longer this object's, so the destructor must not unlink it.
    part.path.clear();
    return true;
}

}  // namespace plat
