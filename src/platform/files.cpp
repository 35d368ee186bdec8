#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/text.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

std::mutex g_rootMutex;
std::string g_caseInsensitiveRoot;  // native, no trailing '/'; empty: off

// '\\' -> '/', runs of separators -> one.
std::string NormalizeSeparators(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    return out;
}

bool EntryExists(const std::string& native) {
    struct stat st;
    return ::lstat(native.c_str(), &st) == 0;
}

// The real name of the entry of `folder` that equals `name` ignoring ASCII
// case; the first in byte order when several do. Empty when none does.
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (dir == nullptr) return {};
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view candidate = entry->d_name;
        if (candidate == "." || candidate == "..") continue;
        if (!AsciiIEquals(candidate, name)) continue;
        if (best.empty() || candidate < best) best = candidate;
    }
    ::closedir(dir);
    return best;
}

// Resolves the components of `rest` ('/'-separated, relative) below `root`.
std::string ResolveBelow(const std::string& root, std::string_view rest) {
    std::string current = root;
    bool searching = true;  // once a component matches nothing, nothing below it can
    std::size_t start = 0;
    while (start < rest.size()) {
        std::size_t end = rest.find('/', start);
        if (end == std::string_view::npos) end = rest.size();
        std::string component(rest.substr(start, end - start));
        if (searching && component != "." && component != ".." &&
            !EntryExists(current + "/" + component)) {
            std::string real = FindEntryIgnoringCase(current, component);
            if (real.empty()) {
                searching = false;
            } else {
                component = std::move(real);
            }
        }
        current += '/';
        current += component;
        start = end + 1;
    }
    if (!rest.empty() && rest.back() == '/') current += '/';
    return current;
}

bool StatOf(std::string_view winPath, struct stat& st) {
    return ::stat(NativePath(winPath).c_str(), &st) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

constexpr char kTemporaryMark[] = ".tmp";

std::string TemporaryNameFor(const std::string& native) {
    static std::atomic<unsigned> counter{0};
    return native + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// A number as TemporaryNameFor writes one: digits, without a leading zero.
std::optional<long long> NumberOf(std::string_view text) {
    constexpr std::size_t kMostDigits = 18;  // fits a long long
    if (text.empty() || text.size() > kMostDigits || text[0] == '0') return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// What a name TemporaryNameFor gave tells: the name of its target in the
// same folder and the process that wrote it.
struct TemporaryName {
    std::string_view target;
    pid_t pid;
};

std::optional<TemporaryName> ParseTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == 0 || mark == std::string_view::npos) return std::nullopt;
    const std::string_view rest = name.substr(mark + std::strlen(kTemporaryMark));
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::optional<long long> pid = NumberOf(rest.substr(0, dash));
    if (!pid || *pid > std::numeric_limits<pid_t>::max() || !NumberOf(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    return TemporaryName{name.substr(0, mark), static_cast<pid_t>(*pid)};
}

// Whether a process other than this one lives under `pid` (as far as this
// process can see).
bool AnotherProcessLives(pid_t pid) {
    if (pid == ::getpid()) return false;
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// The name CanCreateFilesIn tries where a file system has no unnamed files.
constexpr char kProbeName[] = ".probe";

// Makes `target` hold what `fill` writes, through a temporary file in the
// same folder that is renamed only once it is complete and on disk: a crash
// or a kill at any moment leaves the target as it was or whole, never half
// written. With `replace` false an existing target is kept and it fails.
// Without `flush` the rename does not wait for the disk: a crash may then
// lose the file's new content, but never leaves it half written.
bool WriteThroughTemporary(const std::string& target, bool replace,
                           const std::function<bool(int fd)>& fill, bool flush = true) {
    if (!replace && EntryExists(target)) return false;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = TemporaryNameFor(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // The data must be on disk before the rename makes it the file's content.
    const bool written = fill(fd) && (!flush || ::fsync(fd) == 0);
    const bool closed = ::close(fd) == 0;
    bool renamed = false;
    if (written && closed) {
        if (replace) {
            renamed = ::rename(temp.c_str(), target.c_str()) == 0;
        } else if (::link(temp.c_str(), target.c_str()) == 0) {
            // A new link never replaces a file another process made meanwhile.
            renamed = true;
        } else if (errno != EEXIST && !EntryExists(target)) {
            // A file system without hard links.
            renamed = ::rename(temp.c_str(), target.c_str()) == 0;
        }
    }
    ::unlink(temp.c_str());  // gone already after a rename; the other name after a link
    return renamed;
}

// Writes `data` to `stream`, turning each LF into CR LF unless a CR already
// stands before it (possibly at the end of the previous call).
bool WriteWithCrLf(std::FILE* stream, std::string_view data, bool& pendingCr) {
    std::string out;
    out.reserve(data.size() + data.size() / 16 + 2);
    bool previousCr = pendingCr;
    for (char c : data) {
        if (c == '\n' && !previousCr) out += '\r';
        out += c;
        previousCr = c == '\r';
    }
    pendingCr = previousCr;
    return std::fwrite(out.data(), 1, out.size(), stream) == out.size();
}

}  // namespace

// --- paths -----------------------------------------------------------------

std::string NativePath(std::string_view winPath) {
    std::string path = NormalizeSeparators(winPath);
    std::string root;
    {
        std::lock_guard<std::mutex> lock(g_rootMutex);
        root = g_caseInsensitiveRoot;
    }
    if (root.empty() || path.size() <= root.size() || path.compare(0, root.size(), root) != 0 ||
        path[root.size()] != '/') {
        return path;
    }
    return ResolveBelow(root, std::string_view(path).substr(root.size() + 1));
}

void SetCaseInsensitiveRoot(std::string winOrNative) {
    std::string root = NormalizeSeparators(winOrNative);
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    // "/" as the root would make every absolute path case-insensitive; the
    // comparison below needs the root without its trailing separator.
    if (root == "/") root.clear();
    std::lock_guard<std::mutex> lock(g_rootMutex);
    g_caseInsensitiveRoot = std::move(root);
}

std::string WinPath(std::string_view nativePath) {
    std::string out(nativePath);
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

std::string ModuleFileName() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return WinPath(exe.string());
}

std::string ModuleFolder() {
    const std::string exe = ModuleFileName();
    const std::size_t cut = exe.rfind('\\');
    return cut == std::string::npos ? std::string() : exe.substr(0, cut);
}

std::string FileNameOf(std::string_view winPath) {
    const std::size_t cut = winPath.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? winPath : winPath.substr(cut + 1));
}

std::string FolderOf(std::string_view winPath) {
    const std::size_t cut = winPath.find_last_of("\\/");
    return cut == std::string_view::npos ? std::string() : std::string(winPath.substr(0, cut));
}

std::string ExtensionOf(std::string_view winPath) {
    const std::string name = FileNameOf(winPath);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : AsciiLower(name.substr(dot));
}

bool IsSafeRelativeName(std::string_view name) {
    if (name.empty()) return false;
    if (name.front() == '\\' || name.front() == '/') return false;
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (name.size() >= 2 && isLetter(name[0]) && name[1] == ':') return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find_first_of("\\/", start);
        const std::string_view component = name.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (component == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

// --- file-system operations --------------------------------------------------

bool FileExists(std::string_view winPath) {
    struct stat st;
    return StatOf(winPath, st) && !S_ISDIR(st.st_mode);
}

std::FILE* OpenRegularFile(std::string_view winPath, bool forWriting, bool* notRegular) {
    if (notRegular) *notRegular = false;
    const auto refuse = [&]() -> std::FILE* {
        if (notRegular) *notRegular = true;
        return nullptr;
    };
    const std::string native = NativePath(winPath);
    struct stat st;
    // What is there and is no regular file is not even opened: opening a
    // FIFO waits for its other end, and opening a device may act on it.
    if (::stat(native.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return refuse();
    // Without waiting, should the name have become a FIFO since; looked at
    // again once open, before anything is emptied.
    const int flags = (forWriting ? O_WRONLY | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::open(native.c_str(), flags, 0666);
    if (fd < 0) return errno == ENXIO ? refuse() : nullptr;
    const auto fail = [fd](std::FILE* result) {
        ::close(fd);
        return result;
    };
    if (::fstat(fd, &st) != 0) return fail(nullptr);
    if (!S_ISREG(st.st_mode)) return fail(refuse());
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) return fail(nullptr);
    if (forWriting && ::ftruncate(fd, 0) != 0) return fail(nullptr);
    std::FILE* file = ::fdopen(fd, forWriting ? "wb" : "rb");
    return file ? file : fail(nullptr);
}

bool DirectoryExists(std::string_view winPath) {
    struct stat st;
    return StatOf(winPath, st) && S_ISDIR(st.st_mode);
}

bool CreateDirectory(std::string_view winPath) {
    const std::string native = NativePath(winPath);
    if (::mkdir(native.c_str(), 0777) == 0) return true;
    return errno == EEXIST && DirectoryExists(winPath);
}

bool CreateDirectories(std::string_view winPath) {
    std::error_code ec;
    fs::create_directories(NativePath(winPath), ec);
    return DirectoryExists(winPath);
}

bool DeleteFile(std::string_view winPath) {
    return ::unlink(NativePath(winPath).c_str()) == 0;
}

bool CopyFile(std::string_view from, std::string_view to, bool failIfExists) {
    if (!FileExists(from)) return false;
    const int in = ::open(NativePath(from).c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    const bool copied = WriteThroughTemporary(NativePath(to), !failIfExists, [in](int out) {
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) return true;
            if (!WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(n)))) {
                return false;
            }
        }
    });
    ::close(in);
    return copied;
}

int RemoveTemporaryLeftovers(std::string_view winFolder,
                             const std::function<bool(std::string_view target)>& ours) {
    const std::string folder = NativePath(winFolder);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return 0;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::optional<TemporaryName> name = ParseTemporaryName(entry->d_name);
        if (!name || AnotherProcessLives(name->pid)) continue;
        if (name->target == kProbeName || ours(name->target)) names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        // Only files such writes make: never a folder, nor a link of anyone's.
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A second name of a live file goes with its name only.
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

bool CanCreateFilesIn(std::string_view winFolder) {
    const std::string folder = NativePath(winFolder);
    // A file without a name: nothing is left if the process dies here.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR) return false;
    // A file system without unnamed files: a named one, removed at once.
    const std::string probe = TemporaryNameFor(folder + "/" + kProbeName);
    fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool MoveFile(std::string_view from, std::string_view to) {
    const std::string source = NativePath(from);
    const std::string target = NativePath(to);
    if (!EntryExists(source) || EntryExists(target)) return false;
    if (::rename(source.c_str(), target.c_str()) == 0) return true;
    if (errno != EXDEV || !FileExists(from)) return false;
    std::error_code ec;
    if (!fs::copy_file(source, target, fs::copy_options::none, ec) || ec) return false;
    if (::unlink(source.c_str()) != 0) {
        ::unlink(target.c_str());
        return false;
    }
    return true;
}

std::optional<std::int64_t> FileSize(std::string_view winPath) {
    struct stat st;
    if (!StatOf(winPath, st) || S_ISDIR(st.st_mode)) return std::nullopt;
    return static_cast<std::int64_t>(st.st_size);
}

std::optional<FileStamp> StampOf(std::string_view winPath) {
    struct stat st;
    if (!StatOf(winPath, st) || S_ISDIR(st.st_mode)) return std::nullopt;
    const auto ns = [](const struct timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::int64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

std::vector<std::string> ListDirectory(std::string_view winPath) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(NativePath(winPath).c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// Everything left to read of `fd`; nullopt when a read fails.
std::optional<std::string> ReadToEnd(int fd) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

std::optional<std::string> ReadFileBytes(std::string_view winPath) {
    const int fd = ::open(NativePath(winPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes = ReadToEnd(fd);
    ::close(fd);
    return bytes;
}

std::optional<std::string> ReadRegularFileBytes(std::string_view winPath, bool* notRegular) {
    std::FILE* file = OpenRegularFile(winPath, false, notRegular);
    if (file == nullptr) return std::nullopt;
    std::optional<std::string> bytes = ReadToEnd(::fileno(file));
    std::fclose(file);
    return bytes;
}

bool WriteFileBytes(std::string_view winPath, std::string_view bytes, FileUse use) {
    if (use == FileUse::WrittenBeforeEachRead) {
        const int fd = ::open(NativePath(winPath).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        // Written first, cut to length after: a shorter content leaves no tail.
        const bool written =
            WriteAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
        return ::close(fd) == 0 && written;
    }
    return WriteThroughTemporary(NativePath(winPath), true,
                                 [bytes](int fd) { return WriteAll(fd, bytes); },
                                 use == FileUse::Kept);
}

bool AppendFileBytes(std::string_view winPath, std::string_view bytes) {
    const int fd =
        ::open(NativePath(winPath).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes);
    return ::close(fd) == 0 && written;
}

std::string TextModeBytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (char c : bytes) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// --- text-mode files ---------------------------------------------------------

TextFile::~TextFile() {
    Close();
}

TextFile::TextFile(TextFile&& other) noexcept
    : m_file(std::exchange(other.m_file, nullptr)),
      m_mode(other.m_mode),
      m_encoding(other.m_encoding),
      m_pendingCr(other.m_pendingCr) {}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
    if (this != &other) {
        Close();
        m_file = std::exchange(other.m_file, nullptr);
        m_mode = other.m_mode;
        m_encoding = other.m_encoding;
        m_pendingCr = other.m_pendingCr;
    }
    return *this;
}

bool TextFile::Open(std::string_view winPath, Mode mode, TextEncoding encoding) {
    Close();
    const char* how = mode == Mode::Read ? "rbe" : mode == Mode::Write ? "wbe" : "abe";
    const std::string native = NativePath(winPath);
    if (mode == Mode::Read) {
        // fopen succeeds on a folder; reading it would fail on every call.
        struct stat st;
        if (::stat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    }
    m_file = std::fopen(native.c_str(), how);
    if (m_file == nullptr) return false;
    m_mode = mode;
    m_encoding = encoding;
    m_pendingCr = false;
    return true;
}

bool TextFile::WriteString(std::string_view utf8) {
    if (m_file == nullptr || m_mode == Mode::Read) return false;
    if (m_encoding == TextEncoding::Gbk) {
        return WriteWithCrLf(m_file, Utf8ToGbk(utf8), m_pendingCr);
    }
    return WriteWithCrLf(m_file, utf8, m_pendingCr);
}

bool TextFile::ReadString(std::string& line) {
    line.clear();
    if (m_file == nullptr || m_mode != Mode::Read) return false;
    std::string raw;
    bool any = false;
    int c;
    while ((c = std::getc(m_file)) != EOF) {
        any = true;
        if (c == '\n') break;
        raw += static_cast<char>(c);
    }
    if (!any) return false;
    if (c == '\n' && !raw.empty() && raw.back() == '\r') raw.pop_back();
    switch (m_encoding) {
        case TextEncoding::Gbk:
            line = GbkToUtf8(raw);
            break;
        case TextEncoding::Utf8:
            line = U32ToUtf8(Utf8ToU32(raw));
            break;
        case TextEncoding::Bytes:
            line = std::move(raw);
            break;
    }
    return true;
}

bool TextFile::Close() {
    if (m_file == nullptr) return true;
    const bool ok = std::fclose(m_file) == 0;
    m_file = nullptr;
    m_pendingCr = false;
    return ok;
}

}  // namespace plat
