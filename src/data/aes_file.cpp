#include "data/aes_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/block_cipher.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

constexpr std::size_t kBlock = plat::Aes128::kBlockBytes;

std::string Text(const char* s) {
    return s ? std::string(s) : std::string();
}

// A regular file opened for reading, closed on every way out.
class File {
public:
    explicit File(const std::string& winPath)
        : m_file(plat::OpenRegularFile(winPath, false, &m_notRegular)) {}
    ~File() {
        if (m_file) std::fclose(m_file);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    explicit operator bool() const { return m_file != nullptr; }
    // Why it did not open: the name leads to no regular file.
    bool NotRegular() const { return m_notRegular; }
    std::FILE* get() const { return m_file; }

private:
    bool m_notRegular = false;
    std::FILE* m_file;
};

// Whether both names lead to one existing file (through links, case or
// hard links alike). Writing the destination would replace the source.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(plat::NativePath(a), plat::NativePath(b), ec) && !ec;
}

enum class Direction { Encrypt, Decrypt };

// Says what was refused, when someone listens.
void Refused(Reports* reports, std::string text) {
    if (reports) reports->push_back(std::move(text));
}

// Where the output goes: the file a link leads to, else the name itself.
// Empty when the name leads to something that is no regular file.
std::optional<std::string> OutputFile(const std::string& winPath) {
    const std::filesystem::path native = plat::NativePath(winPath);
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(native, ec);
    if (!std::filesystem::exists(status)) return winPath;
    if (!std::filesystem::is_regular_file(status)) return std::nullopt;
    const std::filesystem::path real = std::filesystem::canonical(native, ec);
    return ec ? winPath : plat::WinPath(real.string());
}

int CipherFile(const char* src, const char* dst, CAes* aes, Direction dir, Reports* reports) {
    if (!src || !dst || !aes || SameFile(src, dst)) return 0;
    File in(src);
    if (!in) {
        if (in.NotRegular()) Refused(reports, plat::Format(kAesSourceNotRegularText, src));
        return 0;
    }
    const std::optional<std::string> target = OutputFile(dst);
    if (!target) {
        Refused(reports, plat::Format(kAesTargetNotRegularText, dst));
        return 0;
    }
    // The output is made whole first and then written beside the destination
    // and renamed over it: a source that turns out not to be whole, or a
    // write that fails, leaves an existing destination as it was.
    std::string output;
    char block[kBlock];
    char cipher[kBlock];
    for (;;) {
        const std::size_t n = std::fread(block, 1, kBlock, in.get());
        if (n == 0) break;
        if (n < kBlock) {
            if (dir == Direction::Decrypt) return 0;
            std::memset(block + n, 0, kBlock - n);
        }
        if (dir == Direction::Encrypt) {
            aes->EncryptBlock(block, cipher);
        } else {
            aes->DecryptBlock(block, cipher);
        }
        output.append(cipher, kBlock);
        if (n < kBlock) break;
    }
    // A source that cannot be read (a folder, an I/O error) is no success.
    if (std::ferror(in.get()) != 0) return 0;
    return plat::WriteFileBytes(*target, output) ? 1 : 0;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// '*' any run of characters, '?' any one, other characters equal ignoring
// ASCII case.
bool Matches(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*") pattern = "*";
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// A folder walk lists the whole tree first and writes afterwards, so no
// output is ever taken for an input, and an output that would land on
// another input of the same walk (a.dat enciphered to a.txt beside the
// a.txt still to be enciphered) is known before anything is written.
struct Walk {
    struct Job {
        std::string source;
        std::string output;
    };
    std::string pattern;
    std::string suffix;
    Direction direction;
    std::set<std::filesystem::path> walked;  // real folders, links resolved
    std::vector<Job> jobs;
    std::set<std::filesystem::path> inputs;  // real files, links resolved

    void Folder(const std::string& dir) {
        std::error_code ec;
        const std::filesystem::path real = std::filesystem::canonical(plat::NativePath(dir), ec);
        if (ec || !walked.insert(real).second) return;
        const std::string base = !dir.empty() && dir.back() == '\\' ? dir : dir + "\\";
        std::vector<std::string> names = plat::ListDirectory(dir);
        std::erase_if(names, [&](const std::string& name) { return !Matches(pattern, name); });
        for (const std::string& name : names) {
            const std::string path = base + name;
            if (plat::DirectoryExists(path)) {
                Folder(path);
            } else if (plat::FileExists(path)) {
                jobs.push_back({path, OutputName(base, name)});
                inputs.insert(RealFile(path));
            }
        }
    }

    // Each file in turn; one whose output is another input of the walk is
    // skipped and fails, as a file whose output is itself does.
    void Run(CAes* aes, Reports* reports) const {
        for (const Job& job : jobs) {
            const std::filesystem::path target = RealFile(job.output);
            if (!target.empty() && target != RealFile(job.source) && inputs.contains(target)) {
                continue;
            }
            if (direction == Direction::Encrypt) {
                AesEncryptFile(job.source.c_str(), job.output.c_str(), aes, reports);
            } else {
                AesDecryptFile(job.source.c_str(), job.output.c_str(), aes, reports);
            }
        }
    }

    // The file a path leads to; empty when there is none.
    static std::filesystem::path RealFile(const std::string& winPath) {
        std::error_code ec;
        std::filesystem::path real = std::filesystem::canonical(plat::NativePath(winPath), ec);
        return ec ? std::filesystem::path() : real;
    }

    // Enciphered: the name without its last extension, then the suffix; a
    // dot in a folder name above it is no extension. Deciphered: the whole
    // name, then the suffix.
    std::string OutputName(const std::string& base, const std::string& name) const {
        if (direction == Direction::Decrypt) return base + name + suffix;
        const std::size_t dot = name.rfind('.');
        return base + (dot == std::string::npos ? name : name.substr(0, dot)) + suffix;
    }
};

int CipherDirectory(const char* dir, const char* pattern, const char* suffix, CAes* aes,
                    Direction direction, Reports* reports) {
    if (!dir) return 1;
    Walk walk{Text(pattern), Text(suffix), direction, {}, {}, {}};
    walk.Folder(dir);
    walk.Run(aes, reports);
    return 1;
}

}  // namespace

CAes::CAes() : m_cipher(std::make_unique<plat::Aes128>()) {}
CAes::~CAes() = default;

void CAes::SetKey(int nKeyBytes, const char* key) {
    m_nNb = 4;
    m_nNk = 4;
    m_nNr = 10;
    std::memset(m_key, 0, sizeof m_key);
    const int n = key ? std::clamp(nKeyBytes, 0, static_cast<int>(sizeof m_key)) : 0;
    if (n > 0) std::memcpy(m_key, key, static_cast<std::size_t>(n));
    m_cipher->SetKey(m_key);
}

void CAes::EncryptBlock(const char* in, char* out) {
    m_cipher->Encrypt(reinterpret_cast<const unsigned char*>(in),
                      reinterpret_cast<unsigned char*>(out));
}

void CAes::DecryptBlock(const char* in, char* out) {
    m_cipher->Decrypt(reinterpret_cast<const unsigned char*>(in),
                      reinterpret_cast<unsigned char*>(out));
}

int AesEncryptFile(const char* src, const char* dst, CAes* aes, Reports* reports) {
    return CipherFile(src, dst, aes, Direction::Encrypt, reports);
}

int AesDecryptFile(const char* src, const char* dst, CAes* aes, Reports* reports) {
    return CipherFile(src, dst, aes, Direction::Decrypt, reports);
}

int AesEncryptDirectory(const char* dir, const char* pattern, const char* suffix, CAes* aes,
                        Reports* reports) {
    return CipherDirectory(dir, pattern, suffix, aes, Direction::Encrypt, reports);
}

int AesDecryptDirectory(const char* dir, const char* pattern, const char* suffix, CAes* aes,
                        Reports* reports) {
    return CipherDirectory(dir, pattern, suffix, aes, Direction::Decrypt, reports);
}
