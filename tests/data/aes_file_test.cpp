// The block-cipher file utility: the cipher against the published example,
// the file format on the sizes that matter, and folder walks.

#include "data/aes_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "data_fixture.h"
#include "platform/files.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string Bytes(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// The AES-128 example of the standard's appendix C.1.
const std::string kKey = Bytes("000102030405060708090a0b0c0d0e0f");
const std::string kPlain = Bytes("00112233445566778899aabbccddeeff");
const std::string kCipher = Bytes("69c4e0d86a7b0430d8cdb78070b4c55a");

class AesFile : public datatest::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        m_aes.SetKey(16, kKey.data());
    }
    // Windows-style path of a name below the scratch folder.
    std::string Win(const std::string& relative) const { return plat::WinPath(Native(relative)); }
    // Every file below a folder, as relative paths with '/'.
    std::set<std::string> Files(const std::string& relative) const {
        std::set<std::string> out;
        const fs::path top = Native(relative);
        for (auto it = fs::recursive_directory_iterator(top);
             it != fs::recursive_directory_iterator(); ++it) {
            if (it->is_regular_file() && !it->is_symlink())
                out.insert(fs::relative(it->path(), top).generic_string());
        }
        return out;
    }
    CAes m_aes;
};

TEST_F(AesFile, BlocksReproduceThePublishedExampleBothWays) {
    char out[16];
    m_aes.EncryptBlock(kPlain.data(), out);
    EXPECT_EQ(Hex(std::string(out, 16)), Hex(kCipher));
    m_aes.DecryptBlock(kCipher.data(), out);
    EXPECT_EQ(Hex(std::string(out, 16)), Hex(kPlain));
    EXPECT_EQ(m_aes.m_nNr, 10);
}

TEST_F(AesFile, OnlyTheFirstSixteenKeyBytesCountAndAShortKeyIsNotReadPastItsEnd) {
    CAes longer;
    longer.SetKey(32, (kKey + kKey).data());
    char out[16];
    longer.EncryptBlock(kPlain.data(), out);
    EXPECT_EQ(Hex(std::string(out, 16)), Hex(kCipher));

    // Eight stated bytes: what follows them in the buffer plays no part.
    CAes shortA, shortB;
    shortA.SetKey(8, (kKey.substr(0, 8) + std::string(8, '\x55')).data());
    shortB.SetKey(8, (kKey.substr(0, 8) + std::string(8, '\0')).data());
    char a[16], b[16];
    shortA.EncryptBlock(kPlain.data(), a);
    shortB.EncryptBlock(kPlain.data(), b);
    EXPECT_EQ(Hex(std::string(a, 16)), Hex(std::string(b, 16)));
    EXPECT_NE(Hex(std::string(a, 16)), Hex(kCipher));
}

// ---- single files ----------------------------------------------------------

struct FileCase {
    const char* name;
    bool encrypt;
    std::string source;  // bytes of the source
    int result;
    std::string expected;  // bytes of the destination
};

class AesFileCases : public AesFile, public testing::WithParamInterface<FileCase> {};

TEST_P(AesFileCases, WritesWholeBlocksAndReportsTheResult) {
    const FileCase& c = GetParam();
    WriteFile("in.bin", c.source);
    const std::string src = Win("in.bin"), dst = Win("out.bin");
    const int result = c.encrypt ? AesEncryptFile(src.c_str(), dst.c_str(), &m_aes)
                                 : AesDecryptFile(src.c_str(), dst.c_str(), &m_aes);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Hex(ReadFile("out.bin").value_or("missing")), Hex(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, AesFileCases,
    testing::Values(FileCase{"EncryptOneBlock", true, kPlain, 1, kCipher},
                    // Electronic codebook: equal blocks give equal blocks, no block is added.
                    FileCase{"EncryptTwoEqualBlocks", true, kPlain + kPlain, 1, kCipher + kCipher},
                    FileCase{"EncryptEmpty", true, "", 1, ""},
                    FileCase{"DecryptEmpty", false, "", 1, ""},
                    FileCase{"DecryptOneBlock", false, kCipher, 1, kPlain},
                    // A trailing part block is no block: failure, and nothing is written.
                    FileCase{"DecryptTwentyBytes", false, kCipher + "abcd", 0, "missing"}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST_F(AesFile, SeventeenBytesEncipherToThirtyTwoAndComeBackWithFifteenZeros) {
    const std::string source = "seventeen bytes!!";
    ASSERT_EQ(source.size(), 17u);
    WriteFile("a.txt", source);
    ASSERT_EQ(AesEncryptFile(Win("a.txt").c_str(), Win("a.enc").c_str(), &m_aes), 1);
    const std::string sealed = ReadFile("a.enc").value();
    ASSERT_EQ(sealed.size(), 32u);
    char first[16];
    m_aes.EncryptBlock(source.data(), first);
    EXPECT_EQ(Hex(sealed.substr(0, 16)), Hex(std::string(first, 16)));
    ASSERT_EQ(AesDecryptFile(Win("a.enc").c_str(), Win("a.out").c_str(), &m_aes), 1);
    EXPECT_EQ(Hex(ReadFile("a.out").value()), Hex(source + std::string(15, '\0')));
}

TEST_F(AesFile, FailuresLeaveTheSourceAsItWas) {
    const std::string missing = Win("missing.bin"), out = Win("out.bin");
    EXPECT_EQ(AesEncryptFile(missing.c_str(), out.c_str(), &m_aes), 0);
    EXPECT_FALSE(Exists("out.bin"));  // nothing is created for a source that is not there

    WriteFile("same.txt", "keep me");
    const std::string same = Win("same.txt");
    EXPECT_EQ(AesEncryptFile(same.c_str(), same.c_str(), &m_aes), 0);
    EXPECT_EQ(AesDecryptFile(same.c_str(), same.c_str(), &m_aes), 0);
    // Also when the destination is a link to the source.
    fs::create_symlink(Native("same.txt"), Native("alias.txt"));
    EXPECT_EQ(AesEncryptFile(same.c_str(), Win("alias.txt").c_str(), &m_aes), 0);
    EXPECT_EQ(ReadFile("same.txt"), "keep me");

    fs::create_directories(Native("folder"));
    EXPECT_EQ(AesEncryptFile(Win("folder").c_str(), out.c_str(), &m_aes), 0);
    EXPECT_EQ(AesEncryptFile(same.c_str(), Win("no/such/dir/out.bin").c_str(), &m_aes), 0);
}

// The destination is replaced only once the whole output is known: a
// failure keeps an existing one as it was, a success replaces it whole, and
// a destination that is a link gets the output in the file it leads to.
TEST_F(AesFile, AnExistingDestinationIsReplacedOnlyOnSuccess) {
    const std::string before(33, 'k');
    WriteFile("out.bin", before);
    WriteFile("torn.bin", kCipher + "abcd");
    EXPECT_EQ(AesDecryptFile(Win("torn.bin").c_str(), Win("out.bin").c_str(), &m_aes), 0);
    EXPECT_EQ(Hex(ReadFile("out.bin").value_or("missing")), Hex(before));

    WriteFile("whole.bin", kCipher);
    EXPECT_EQ(AesDecryptFile(Win("whole.bin").c_str(), Win("out.bin").c_str(), &m_aes), 1);
    EXPECT_EQ(Hex(ReadFile("out.bin").value_or("missing")), Hex(kPlain));

    fs::create_symlink(Native("out.bin"), Native("link.bin"));
    WriteFile("plain.bin", kPlain);
    EXPECT_EQ(AesEncryptFile(Win("plain.bin").c_str(), Win("link.bin").c_str(), &m_aes), 1);
    EXPECT_TRUE(fs::is_symlink(Native("link.bin")));
    EXPECT_EQ(Hex(ReadFile("out.bin").value_or("missing")), Hex(kCipher));
}

// ---- folder trees ------------------------------------------------------------

TEST_F(AesFile, AFolderTreeIsEncipheredAndDecipheredUnderTheOutputNames) {
    WriteFile("tree/a.txt", "alpha");
    WriteFile("tree/b.tar.gz", "beta");
    WriteFile("tree/noext", "gamma");
    WriteFile("tree/sub.d/c.TXT", "delta");
    EXPECT_EQ(AesEncryptDirectory(Win("tree").c_str(), "*", ".enc", &m_aes), 1);
    // The last extension of the file name goes; a dot in a folder name is none.
    EXPECT_EQ(Files("tree"),
              (std::set<std::string>{"a.txt", "a.enc", "b.tar.gz", "b.tar.enc", "noext",
                                     "noext.enc", "sub.d/c.TXT", "sub.d/c.enc"}));
    EXPECT_EQ(ReadFile("tree/sub.d/c.enc").value().size(), 16u);

    // A trailing backslash is not doubled; the pattern ignores case.
    EXPECT_EQ(AesDecryptDirectory((Win("tree") + "\\").c_str(), "*.ENC", ".out", &m_aes), 1);
    EXPECT_EQ(ReadFile("tree/a.enc.out"), std::string("alpha") + std::string(11, '\0'));
    EXPECT_EQ(ReadFile("tree/noext.enc.out"), std::string("gamma") + std::string(11, '\0'));
    EXPECT_FALSE(Exists("tree/sub.d/c.enc.out"));  // "sub.d" does not match "*.enc"
    EXPECT_TRUE(Exists("tree/b.tar.enc.out"));
    EXPECT_EQ(Files("tree").size(), 11u);
}

TEST_F(AesFile, APatternSelectsFilesAndTheFoldersWalked) {
    WriteFile("tree/a.txt", "alpha");
    WriteFile("tree/a.dat", "beta");
    WriteFile("tree/sub/c.txt", "gamma");
    WriteFile("tree/x.txt/d.txt", "delta");  // a folder that matches
    EXPECT_EQ(AesEncryptDirectory(Win("tree").c_str(), "?.txt", ".sec", &m_aes), 1);
    EXPECT_EQ(Files("tree"), (std::set<std::string>{"a.txt", "a.sec", "a.dat", "sub/c.txt",
                                                    "x.txt/d.txt", "x.txt/d.sec"}));
}

TEST_F(AesFile, ASuffixEqualToTheExtensionLeavesTheFilesAlone) {
    WriteFile("tree/a.txt", "alpha");
    WriteFile("tree/sub/b.txt", "beta");
    EXPECT_EQ(AesEncryptDirectory(Win("tree").c_str(), "*", ".txt", &m_aes), 1);
    EXPECT_EQ(ReadFile("tree/a.txt"), "alpha");
    EXPECT_EQ(ReadFile("tree/sub/b.txt"), "beta");
    EXPECT_EQ(AesDecryptDirectory(Win("tree").c_str(), "*", "", &m_aes), 1);
    EXPECT_EQ(ReadFile("tree/a.txt"), "alpha");
    EXPECT_EQ(Files("tree").size(), 2u);
}

// An output that would land on another input of the walk is not written,
// whichever of the two comes first: a.dat would become a.txt, and k would
// become k.dec, each of them a source still there to be handled.
TEST_F(AesFile, AnOutputNeverReplacesAnotherInputOfTheWalk) {
    WriteFile("tree/a.dat", "alpha");
    WriteFile("tree/a.txt", "the original");
    WriteFile("tree/sub/B.TXT", "beta");
    WriteFile("tree/sub/b.bin", "gamma");
    EXPECT_EQ(AesEncryptDirectory(Win("tree").c_str(), "*", ".txt", &m_aes), 1);
    EXPECT_EQ(ReadFile("tree/a.txt"), "the original");
    EXPECT_EQ(ReadFile("tree/sub/B.TXT"), "beta");
    EXPECT_EQ(Files("tree"), (std::set<std::string>{"a.dat", "a.txt", "sub/B.TXT", "sub/b.bin"}));

    WriteFile("plain/k", kCipher);
    WriteFile("plain/k.dec", kCipher);
    EXPECT_EQ(AesDecryptDirectory(Win("plain").c_str(), "*", ".dec", &m_aes), 1);
    EXPECT_EQ(ReadFile("plain/k.dec"), kCipher);
    EXPECT_EQ(ReadFile("plain/k.dec.dec"), kPlain);
    EXPECT_EQ(Files("plain"), (std::set<std::string>{"k", "k.dec", "k.dec.dec"}));
}

TEST_F(AesFile, TheWalkTakesNoOutputAsInputAndFollowsNoLinkBackIntoItsFolders) {
    WriteFile("tree/a.bin", kCipher);
    WriteFile("tree/real/b.bin", kCipher);
    fs::create_directory_symlink(Native("tree"), Native("tree/real/loop"));
    fs::create_directory_symlink(Native("tree/real"), Native("tree/twin"));
    EXPECT_EQ(AesDecryptDirectory(Win("tree").c_str(), "*", ".dec", &m_aes), 1);
    // Each real folder once: one output per source, none of an output.
    EXPECT_EQ(Files("tree"),
              (std::set<std::string>{"a.bin", "a.bin.dec", "real/b.bin", "real/b.bin.dec"}));
    EXPECT_EQ(ReadFile("tree/real/b.bin.dec"), kPlain);
}

// ---- names that are no regular file -------------------------------------------

// What a call did, run in a child process that may spend a few seconds and
// write a megabyte: a call that waits for ever or writes without end is
// stopped there and fails the test, instead of holding it up or filling the
// disk.
struct Bounded {
    bool returned = false;
    int result = -1;
    Reports reports;
};

Bounded RunBounded(const std::function<int(Reports&)>& call) {
    constexpr unsigned kSeconds = 5;
    constexpr rlim_t kBytes = 1 << 20;
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const rlimit limit{kBytes, kBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::alarm(kSeconds);
        Reports reports;
        std::string out = std::to_string(call(reports));
        for (const std::string& text : reports) out += "\n" + text;
        [[maybe_unused]] const ssize_t n = ::write(fds[1], out.data(), out.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string got;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) got.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Bounded outcome;
    outcome.returned = pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !got.empty();
    if (!outcome.returned) return outcome;
    std::size_t at = got.find('\n');
    outcome.result = std::stoi(got.substr(0, at));
    while (at != std::string::npos) {
        const std::size_t next = got.find('\n', at + 1);
        outcome.reports.push_back(
            got.substr(at + 1, next == std::string::npos ? next : next - at - 1));
        at = next;
    }
    return outcome;
}

// A name of the case: "in.bin" a regular file, "dir" a folder, "pipe" a
// FIFO, "missing.bin" nothing yet; a name starting with '/' is taken as it is.
struct RefusalCase {
    const char* name;
    bool encrypt;
    const char* source;
    const char* target;
    bool sourceRefused;  // else the target is
};

class AesRefusals : public AesFile, public testing::WithParamInterface<RefusalCase> {
protected:
    std::string Path(const std::string& name) {
        if (name.front() == '/') return plat::WinPath(name);
        if (name == "in.bin") WriteFile(name, kPlain);
        if (name == "dir") fs::create_directories(Native(name));
        if (name == "pipe" && !fs::exists(Native(name))) ::mkfifo(Native(name).c_str(), 0600);
        return Win(name);
    }
};

// Only regular files are taken; a refusal writes nothing and names what it
// refused.
TEST_P(AesRefusals, RefusesAtOnceWritesNothingAndSaysWhat) {
    const RefusalCase& c = GetParam();
    const std::string src = Path(c.source), dst = Path(c.target);
    const Bounded outcome = RunBounded([&](Reports& reports) {
        return c.encrypt ? AesEncryptFile(src.c_str(), dst.c_str(), &m_aes, &reports)
                         : AesDecryptFile(src.c_str(), dst.c_str(), &m_aes, &reports);
    });
    ASSERT_TRUE(outcome.returned) << "the call did not end by itself";
    EXPECT_EQ(outcome.result, 0);
    const std::string refused = c.sourceRefused
                                    ? plat::Format(kAesSourceNotRegularText, src.c_str())
                                    : plat::Format(kAesTargetNotRegularText, dst.c_str());
    EXPECT_EQ(outcome.reports, Reports{refused});
    if (std::string(c.target) == "missing.bin") {
        EXPECT_FALSE(Exists("missing.bin"));
    }
    if (std::string(c.target) == "pipe") {
        EXPECT_TRUE(fs::is_fifo(Native("pipe")));
    }
    if (std::string(c.target) == "dir") {
        EXPECT_TRUE(fs::is_empty(Native("dir")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    NotRegular, AesRefusals,
    testing::Values(RefusalCase{"FolderAsSource", true, "dir", "missing.bin", true},
                    RefusalCase{"EndlessDeviceAsSource", true, "/dev/zero", "missing.bin", true},
                    RefusalCase{"FifoAsSource", true, "pipe", "missing.bin", true},
                    RefusalCase{"FifoAsSourceDecrypting", false, "pipe", "missing.bin", true},
                    RefusalCase{"FolderAsTarget", true, "in.bin", "dir", false},
                    RefusalCase{"DeviceAsTarget", true, "in.bin", "/dev/null", false},
                    RefusalCase{"FifoAsTarget", false, "in.bin", "pipe", false}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A FIFO in a folder tree is passed by with its text; the files beside it
// are handled.
TEST_F(AesFile, AFifoInATreeIsRefusedAndTheRestHandled) {
    WriteFile("tree/a.txt", "alpha");
    ASSERT_EQ(::mkfifo(Native("tree/b.txt").c_str(), 0600), 0);
    const Bounded outcome = RunBounded([&](Reports& reports) {
        return AesEncryptDirectory(Win("tree").c_str(), "*", ".enc", &m_aes, &reports);
    });
    ASSERT_TRUE(outcome.returned) << "the walk did not end by itself";
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.reports,
              Reports{plat::Format(kAesSourceNotRegularText, Win("tree/b.txt").c_str())});
    EXPECT_EQ(Files("tree"), (std::set<std::string>{"a.txt", "a.enc"}));
}

TEST_F(AesFile, AMissingFolderIsNoError) {
    EXPECT_EQ(AesEncryptDirectory(Win("nowhere").c_str(), "*", ".enc", &m_aes), 1);
    EXPECT_EQ(AesDecryptDirectory(nullptr, nullptr, nullptr, &m_aes), 1);
    EXPECT_FALSE(Exists("nowhere"));
}

}  // namespace
