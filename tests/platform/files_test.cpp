/*
 * Exercises the platform file layer against a real disk: path translation, path splitting,
 * relative-name checks, text-mode streams and whole-file operations. Tests that touch the disk
 * build a scratch folder, address it in Windows form when calling the code under test, and check
 * the outcome through plain standard-library or POSIX calls in native form, so an error in the
 * layer cannot hide itself. Tables of cases drive the parameterized tests, while multi-step
 * behaviour is written out as ordered sequences in which later checks depend on files left by
 * earlier ones. The case-insensitive root is process-wide state, so a test that sets it relies on
 * the fixture to clear it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "unwritable_tree.h"

namespace {

namespace fs = std::filesystem;
using plat::TextEncoding;
using plat::TextFile;

// mkdtemp overwrites the six X characters in place, so the template has to live in a writable
// string, which then holds the real name. An empty result means the folder could not be made.
std::string MakeTempDir(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

// Missing parent folders are created first, so callers can name nested files directly. The stream
// is a temporary that is flushed and closed at the end of the statement, so the bytes can be read
// back as soon as this returns. Binary mode keeps line ends exactly as given.
void WriteRaw(const std::string& native, const std::string& bytes) {
    fs::create_directories(fs::path(native).parent_path());
    std::ofstream(native, std::ios::binary) << bytes;
}

// Returns the bytes undecoded. A file that cannot be opened also gives an empty string, so a test
// expecting empty content needs a separate check that the file exists.
std::string ReadRaw(const std::string& native) {
    std::ifstream in(native, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A scratch folder per test; the case-insensitive root is always switched off
// again so tests do not leak it into each other.
class FilesTest : public testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no test runs with an empty
    // m_dir and builds paths from the file system root.
    void SetUp() override {
        m_dir = MakeTempDir("tessaly-files-");
        ASSERT_FALSE(m_dir.empty());
    }
    void TearDown() override {
        plat::SetCaseInsensitiveRoot("");
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // Windows-style path of a file in the scratch folder.
    std::string Win(const std::string& relative = "") const {
        // An empty argument gives the folder itself with no trailing backslash, so callers can
        // append a path that starts with its own separator.
        return plat::WinPath(m_dir) + (relative.empty() ? "" : "\\" + relative);
    }
    // Names the same file as Win but with forward slashes, for the raw helpers and the expected
    // values.
    std::string Native(const std::string& relative) const { return m_dir + "/" + relative; }

    // Native absolute path without a trailing separator; Win and Native both add their own.
    std::string m_dir;
};

// --- case-insensitive names below the program folder -------------------------

struct ResolveCase {
    // Becomes the suffix of the generated test name, so it must be unique within its table and
    // hold only letters, digits and underscores.
    const char* name;
    // Starts with a separator, because it is appended directly to Win().
    const char* asked;     // Windows style, below the root
    const char* expected;  // native, below the root
};
// GoogleTest finds this by argument-dependent lookup. Without it, a parameter is printed as the
// raw bytes of the struct, which include pointer values that can differ between runs.
void PrintTo(const ResolveCase& c, std::ostream* os) {
    *os << c.name;
}

// Combines the scratch folder with a parameter; WithParamInterface is used because FilesTest
// already derives from testing::Test.
class NativePathInsideRoot : public FilesTest, public testing::WithParamInterface<ResolveCase> {};

TEST_P(NativePathInsideRoot, FindsRealNames) {
    WriteRaw(Native("dat/tmdb/0000.dat"), "catalogue");
    WriteRaw(Native("pf_blue/.home.htm"), "page");
    // Two folders that differ only in case need a case-sensitive file system. They provide the
    // ambiguous lookup: "img" matches both and resolves to "IMG", since 'M' sorts before 'm' in
    // byte order, while "Img" matches exactly and wins despite sorting later.
    fs::create_directories(Native("Img"));
    fs::create_directories(Native("IMG"));
    // Set after the tree is built and given in Windows form; other tests pass the native form, and
    // both must work.
    plat::SetCaseInsensitiveRoot(Win());

    EXPECT_EQ(plat::NativePath(Win() + GetParam().asked), m_dir + GetParam().expected);
}

// Lookup goes component by component. For "\Dat\TMDB\1001.Dat" the folders become "dat/tmdb", but
// no entry matches the last name, so "1001.Dat" keeps the caller's spelling and a new file can be
// created under it. Once a folder is missing, as with "NoSuch", the rest is kept as given too.
// Runs of separators shrink to one, but a single trailing one survives.
INSTANTIATE_TEST_SUITE_P(
    Files, NativePathInsideRoot,
    testing::Values(
        ResolveCase{"CatalogueInCapitals", "\\DAT\\TMDB\\0000.DAT", "/dat/tmdb/0000.dat"},
        ResolveCase{"ExactName", "\\dat\\tmdb\\0000.dat", "/dat/tmdb/0000.dat"},
        ResolveCase{"NewFileInExistingFolder", "\\Dat\\TMDB\\1001.Dat", "/dat/tmdb/1001.Dat"},
        ResolveCase{"DotFile", "\\PF_BLUE\\.HOME.HTM", "/pf_blue/.home.htm"},
        ResolveCase{"MissingFolderKeptAsGiven", "\\NoSuch\\Sub\\X.DAT", "/NoSuch/Sub/X.DAT"},
        ResolveCase{"SeveralMatchesTakeFirstSorted", "\\img", "/IMG"},
        ResolveCase{"ExactBeatsOtherMatches", "\\Img", "/Img"},
        ResolveCase{"DoubledSeparators", "\\\\DAT\\\\\\tmdb//0000.dat", "/dat/tmdb/0000.dat"},
        ResolveCase{"TrailingSeparatorKept", "\\Pf_Blue\\", "/pf_blue/"},
        ResolveCase{"ForwardSlashes", "/DAT/TmDb/0000.dat", "/dat/tmdb/0000.dat"}),
    [](const testing::TestParamInfo<ResolveCase>& info) { return std::string(info.param.name); });

TEST_F(FilesTest, NativePathIsOneToOneOutsideTheRoot) {
    const std::string root = m_dir + "/app";
    WriteRaw(root + "/dat/a.dat", "x");
    // A sibling whose name starts with the root's name is not below the root.
    WriteRaw(m_dir + "/app2/dat/a.dat", "x");
    // This time the root is given in native form.
    plat::SetCaseInsensitiveRoot(root);

    // "APP2" does not exist in that case, and the real "app2" is not looked up: outside the root
    // only the separators change.
    EXPECT_EQ(plat::NativePath(Win("APP2\\DAT\\A.DAT")), m_dir + "/APP2/DAT/A.DAT");
    EXPECT_EQ(plat::NativePath(Win("app2\\DAT\\A.DAT")), m_dir + "/app2/DAT/A.DAT");
    // Doubled separators are merged for relative paths too, although no name lookup takes place.
    EXPECT_EQ(plat::NativePath("relative\\DAT\\\\x"), "relative/DAT/x");
    EXPECT_EQ(plat::NativePath(Win("app\\DAT\\A.DAT")), root + "/dat/a.dat");

    // An empty root switches the lookup off, so the path that resolved to "dat/a.dat" just above
    // now keeps its capitals.
    plat::SetCaseInsensitiveRoot("");
    EXPECT_EQ(plat::NativePath(Win("app\\DAT\\A.DAT")), root + "/DAT/A.DAT");
}

TEST_F(FilesTest, RootGivenWithTrailingBackslashIsReplacedByLaterCall) {
    WriteRaw(Native("one/x.dat"), "1");
    WriteRaw(Native("two/y.dat"), "2");
    // The trailing backslash must not become part of the root's name, or nothing below "one" would
    // match it.
    plat::SetCaseInsensitiveRoot(Win("one") + "\\");
    EXPECT_EQ(plat::NativePath(Win("one\\X.DAT")), Native("one/x.dat"));

    plat::SetCaseInsensitiveRoot(Native("two"));
    // There is one root at a time: "one" is outside the new root, so "X.DAT" is no longer matched
    // to "x.dat".
    EXPECT_EQ(plat::NativePath(Win("one\\X.DAT")), Native("one/X.DAT"));
    EXPECT_EQ(plat::NativePath(Win("two\\Y.DAT")), Native("two/y.dat"));
}

TEST(ModulePath, IsTheRunningTestInWindowsStyle) {
    const std::string exe = plat::ModuleFileName();
    EXPECT_EQ(exe.find('/'), std::string::npos);
    // Must be a fatal check: with a shorter name, the subtraction below would wrap around and
    // substr would throw. The suffix is 20 characters, the backslash plus the 19 of the program's
    // name, so renaming the test binary means changing this test.
    ASSERT_GT(exe.size(), std::string("\\platform_text_tests").size());
    EXPECT_EQ(exe.substr(exe.size() - 20), "\\platform_text_tests");
    EXPECT_EQ(plat::ModuleFolder() + "\\platform_text_tests", exe);
    EXPECT_TRUE(plat::FileExists(exe));
}

// --- path pieces ---------------------------------------------------------------------

struct PiecesCase {
    const char* name;
    const char* path;
    const char* fileName;
    const char* folder;
    // Expected in lower case and with its dot, or empty when the file name has none.
    const char* extension;
};
// Quoted: a path printed bare with a backslash at its end joins two lines of
// the test list the runner reads.
void PrintTo(const PiecesCase& c, std::ostream* os) {
    *os << '"' << c.path << '"';
}

// No scratch folder is needed, because these functions are checked on strings alone.
class PathPieces : public testing::TestWithParam<PiecesCase> {};

// Either kind of slash separates, and the last one of either kind decides. The separator itself
// belongs to neither half: "a/b\" gives the folder "a/b" and an empty file name.
TEST_P(PathPieces, SplitAtLastSeparator) {
    const PiecesCase& c = GetParam();
    EXPECT_EQ(plat::FileNameOf(c.path), c.fileName) << c.path;
    EXPECT_EQ(plat::FolderOf(c.path), c.folder) << c.path;
    EXPECT_EQ(plat::ExtensionOf(c.path), c.extension) << c.path;
}

// The extension starts at the last dot of the file name, not of the whole path: ".tm.st" gives
// ".st", while "dir.d\file" gives nothing. Only the extension is lowered; "0000.DAT" keeps its
// capitals as a file name.
INSTANTIATE_TEST_SUITE_P(
    Files, PathPieces,
    testing::Values(
        PiecesCase{"ProgramFolderPack", "\\app\\dat\\tmdb\\0000.DAT", "0000.DAT", "\\app\\dat\\tmdb", ".dat"},
        PiecesCase{"DottedFolderAndName", "\\app/b.c\\.course.dat", ".course.dat", "\\app/b.c", ".dat"},
        PiecesCase{"NameStartingWithADot", "pf_blue\\.tm.st", ".tm.st", "pf_blue", ".st"},
        PiecesCase{"NoSeparatorNoExtension", "noext", "noext", "", ""},
        PiecesCase{"DotOnlyInTheFolder", "dir.d\\file", "file", "dir.d", ""},
        PiecesCase{"SeparatorAtTheEnd", "a/b\\", "", "a/b", ""},
        PiecesCase{"ChineseNames", "科目\\图.JPG", "图.JPG", "科目", ".jpg"}),
    [](const testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

struct SafeNameCase {
    const char* name;
    const char* path;
    bool safe;
};
void PrintTo(const SafeNameCase& c, std::ostream* os) {
    *os << '"' << c.path << '"';
}

class SafeRelativeName : public testing::TestWithParam<SafeNameCase> {};

// The decision is made on the text of the name, so none of these files has to exist.
TEST_P(SafeRelativeName, RejectsEscapes) {
    EXPECT_EQ(plat::IsSafeRelativeName(GetParam().path), GetParam().safe) << GetParam().path;
}

// A ".." component is refused wherever it stands, even in "a/../x", which would not leave the
// folder. Dots count only as a whole component, so "..a", "a.." and "..." pass. A leading
// separator or a drive prefix is refused, including "C:x.jpg", which has no separator at all.
INSTANTIATE_TEST_SUITE_P(
    Files, SafeRelativeName,
    testing::Values(SafeNameCase{"PlainName", "bg1.jpg", true},
                    SafeNameCase{"InASubFolder", "sub\\frames.ini", true},
                    SafeNameCase{"ForwardSlashes", "a/b/c.jpg", true},
                    SafeNameCase{"ThreeDots", "...", true},
                    SafeNameCase{"TwoDotsStartAName", "..a", true},
                    SafeNameCase{"TwoDotsEndAFolderName", "a..\\b", true},
                    SafeNameCase{"CurrentFolder", ".\\x", true},
                    SafeNameCase{"ChineseName", "图片.jpg", true},
                    SafeNameCase{"Empty", "", false},
                    SafeNameCase{"FromTheRootBackslash", "\\x", false},
                    SafeNameCase{"FromTheRootSlash", "/etc/passwd", false},
                    SafeNameCase{"DriveRelative", "C:x.jpg", false},
                    SafeNameCase{"DriveAbsolute", "c:\\x.jpg", false},
                    SafeNameCase{"ParentOnly", "..", false},
                    SafeNameCase{"ParentFirst", "..\\x", false},
                    SafeNameCase{"UpPastTheStart", "a\\..\\..\\x", false},
                    SafeNameCase{"UpWithSlashes", "a/../x", false},
                    SafeNameCase{"ParentLast", "a\\..", false}),
    [](const testing::TestParamInfo<SafeNameCase>& info) { return std::string(info.param.name); });

// --- text-mode files ----------------------------------------------------------------------

struct WriteCase {
    const char* name;
    // Passed to WriteString one by one, so a case can place a break between two calls.
    std::vector<std::string> writes;
    std::string onDisk;
};
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class TextFileWrite : public FilesTest, public testing::WithParamInterface<WriteCase> {};

// Open is called without an encoding, so these cases also fix the default: text is given as UTF-8
// and stored as GBK.
TEST_P(TextFileWrite, PutsCrLfForEachLineFeed) {
    TextFile file;
    ASSERT_TRUE(file.Open(Win("out.txt"), TextFile::Mode::Write));
    for (const std::string& text : GetParam().writes) EXPECT_TRUE(file.WriteString(text));
    // Closing first makes sure that buffered output has reached the disk before the raw read.
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(ReadRaw(Native("out.txt")), GetParam().onDisk);
}

// A line feed gains a carriage return only if the character before it is not already one. That
// must be remembered between calls: "a\r" followed by "\nb" gives one CR LF, not "\r\r\n". In
// "x\ry\r\r\n" the last line feed already has its partner, so the bytes stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Files, TextFileWrite,
    testing::Values(WriteCase{"LineFeeds", {"a\nb\n"}, "a\r\nb\r\n"},
                    WriteCase{"CrLfStaysOne", {"a\r\nb"}, "a\r\nb"},
                    WriteCase{"CrLfSplitOverTwoWrites", {"a\r", "\nb"}, "a\r\nb"},
                    WriteCase{"EmptyLines", {"\n", "", "\n"}, "\r\n\r\n"},
                    WriteCase{"LoneCrUntouched", {"x\ry\r\r\n"}, "x\ry\r\r\n"},
                    WriteCase{"ChineseAsGbk", {"没有\n"}, "\xC3\xBB\xD3\xD0\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

struct ReadCase {
    const char* name;
    std::string onDisk;
    std::vector<std::string> lines;
};
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class TextFileRead : public FilesTest, public testing::WithParamInterface<ReadCase> {};

// ReadString returning false is the end signal; an empty line returns true with empty text, so
// callers must test the result and not the string.
TEST_P(TextFileRead, StripsLineEndsAndDecodes) {
    WriteRaw(Native("in.txt"), GetParam().onDisk);
    TextFile file;
    ASSERT_TRUE(file.Open(Win("in.txt"), TextFile::Mode::Read));
    std::vector<std::string> lines;
    std::string line;
    while (file.ReadString(line)) lines.push_back(line);
    EXPECT_EQ(lines, GetParam().lines);
    // Reading past the end stays false and clears the output, so the previous line cannot be
    // mistaken for a new one.
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_EQ(line, "");
}

// The last line counts even without a line end, yet a final line end adds no empty line: "a\r\n"
// is one line. A carriage return is dropped only directly before a line feed. The byte FF cannot
// be decoded as GBK, so it becomes U+FFFD (EF BF BD) and the "z" after it survives.
INSTANTIATE_TEST_SUITE_P(
    Files, TextFileRead,
    testing::Values(ReadCase{"MixedLineEnds", "x\r\ny\n\r\nlast", {"x", "y", "", "last"}},
                    ReadCase{"FinalLineEnd", "a\r\n", {"a"}}, ReadCase{"EmptyFile", "", {}},
                    ReadCase{"CrInsideLine", "a\rb\n", {"a\rb"}},
                    ReadCase{"GbkAndBadByte", "\xC3\xBB\r\n\xFFz", {"没", "\xEF\xBF\xBDz"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(FilesTest, ChineseTextRoundTripsThroughGbkFile) {
    const std::string text = "没有找到指定的科目";
    {
        // The inner scope ends before the raw read below, so this also checks that the destructor
        // writes out pending data without a call to Close.
        TextFile file;
        ASSERT_TRUE(file.Open(Win("msg.txt"), TextFile::Mode::Write));
        ASSERT_TRUE(file.WriteString(text + "\n"));
    }  // closed by the destructor
    // Nine characters of two GBK bytes each, then the converted line end.
    EXPECT_EQ(ReadRaw(Native("msg.txt")),
              "\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD\xD6\xB8\xB6\xA8\xB5\xC4\xBF\xC6\xC4\xBF\r\n");
    TextFile file;
    ASSERT_TRUE(file.Open(Win("msg.txt"), TextFile::Mode::Read));
    std::string line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, text);
}

TEST_F(FilesTest, Utf8AndBytesEncodingsDoNotConvert) {
    {
        TextFile file;
        // The encoding affects characters only. Line feeds still become CR LF in both files, as
        // the raw checks below show.
        ASSERT_TRUE(file.Open(Win("u.txt"), TextFile::Mode::Write, TextEncoding::Utf8));
        file.WriteString("没\n");
        TextFile raw;
        ASSERT_TRUE(raw.Open(Win("b.txt"), TextFile::Mode::Write, TextEncoding::Bytes));
        raw.WriteString("\xC3\xBB\n");  // GBK bytes of a pack member
    }
    EXPECT_EQ(ReadRaw(Native("u.txt")), "\xE6\xB2\xA1\r\n");
    EXPECT_EQ(ReadRaw(Native("b.txt")), "\xC3\xBB\r\n");

    std::string line;
    TextFile raw;
    // The same two bytes are read back under both encodings; with the default GBK they would
    // decode to a single Chinese character.
    ASSERT_TRUE(raw.Open(Win("b.txt"), TextFile::Mode::Read, TextEncoding::Bytes));
    ASSERT_TRUE(raw.ReadString(line));
    EXPECT_EQ(line, "\xC3\xBB");
    TextFile utf8;
    ASSERT_TRUE(utf8.Open(Win("b.txt"), TextFile::Mode::Read, TextEncoding::Utf8));
    ASSERT_TRUE(utf8.ReadString(line));
    EXPECT_EQ(line, "\xC3\xBB");  // happens to be valid UTF-8 (U+00FB)
    WriteRaw(Native("bad.txt"), "a\xFF\n");
    // Opens another file on an object that is still open, without Close in between; the new file
    // replaces the old one.
    ASSERT_TRUE(utf8.Open(Win("bad.txt"), TextFile::Mode::Read, TextEncoding::Utf8));
    ASSERT_TRUE(utf8.ReadString(line));
    // Utf8 does not convert, but it does replace invalid bytes on reading: FF comes back as
    // U+FFFD.
    EXPECT_EQ(line, "a\xEF\xBF\xBD");
}

TEST_F(FilesTest, TextFileAppendsAndNeverCrashesOnMissingFiles) {
    TextFile file;
    EXPECT_FALSE(file.Open(Win("missing.txt"), TextFile::Mode::Read));
    EXPECT_FALSE(file.IsOpen());
    // Filled beforehand so that the check below proves ReadString clears it even when no file is
    // open.
    std::string line = "stale";
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_EQ(line, "");
    EXPECT_FALSE(file.WriteString("x"));
    // Append creates a missing file but not missing folders.
    EXPECT_FALSE(file.Open(Win("no\\such\\folder\\log.txt"), TextFile::Mode::Append));
    EXPECT_FALSE(file.Open(Win(), TextFile::Mode::Read));  // a folder

    ASSERT_TRUE(file.Open(Win("log.txt"), TextFile::Mode::Append));
    EXPECT_TRUE(file.WriteString("Globals::OpenConnection()!\n"));
    EXPECT_FALSE(file.ReadString(line));  // not open for reading
    // Reopened while still open for appending. The first line must be on disk ahead of the second,
    // which the combined content below confirms.
    ASSERT_TRUE(file.Open(Win("log.txt"), TextFile::Mode::Append));
    EXPECT_TRUE(file.WriteString("0000.dat 无法打开\n"));
    file.Close();
    EXPECT_EQ(ReadRaw(Native("log.txt")),
              "Globals::OpenConnection()!\r\n0000.dat \xCE\xDE\xB7\xA8\xB4\xF2\xBF\xAA\r\n");
}

// --- whole-file operations -----------------------------------------------------------------

TEST_F(FilesTest, WriteFileBytesReplacesTheFileInOneStep) {
    // Longer than the five new bytes, so a leftover tail would show up in the comparison.
    WriteRaw(Native("cfg.ini"), "old content that is long");
    // A reader that opened the old file keeps seeing the old bytes: the new
    // content went to a different file that was renamed over it, so the old one
    // was never truncated or half written.
    const int oldFd = ::open(Native("cfg.ini").c_str(), O_RDONLY);
    ASSERT_GE(oldFd, 0);

    // The length is passed explicitly because the content has a zero byte, where a plain literal
    // would be cut off. The CR LF must also come through unchanged: whole-file writes do no
    // line-end conversion.
    ASSERT_TRUE(plat::WriteFileBytes(Win("cfg.ini"), std::string("n\0w\r\n", 5)));

    char buffer[64] = {};
    // A failed read gives -1, which the check below turns into an empty string, so it shows as a
    // mismatch instead of a huge length.
    const ssize_t n = ::read(oldFd, buffer, sizeof buffer);
    ::close(oldFd);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0u),
              "old content that is long");
    EXPECT_EQ(ReadRaw(Native("cfg.ini")), std::string("n\0w\r\n", 5));
    EXPECT_EQ(plat::ReadFileBytes(Win("cfg.ini")), std::string("n\0w\r\n", 5));
    // No temporary file is left behind.
    EXPECT_EQ(plat::ListDirectory(Win()), (std::vector<std::string>{"cfg.ini"}));

    EXPECT_FALSE(plat::WriteFileBytes(Win("missing\\cfg.ini"), "x"));
    // The failed write must not have created the folder on the way.
    EXPECT_FALSE(fs::exists(Native("missing")));
}

// A file written again before each reading keeps none of a longer earlier
// content, and is made when missing; a missing folder still fails.
TEST_F(FilesTest, AFileWrittenBeforeEachReadHoldsExactlyTheNewBytes) {
    // Selects the other way of writing; the calls in the test above leave this argument at its
    // default.
    constexpr auto use = plat::FileUse::WrittenBeforeEachRead;
    ASSERT_TRUE(plat::WriteFileBytes(Win(".course.dat"), "[Course]\r\nbackG_1=a.jpg\r\n", use));
    EXPECT_EQ(ReadRaw(Native(".course.dat")), "[Course]\r\nbackG_1=a.jpg\r\n");
    // Three bytes over a file of 25: without truncation the rest of the old text would follow
    // them.
    ASSERT_TRUE(plat::WriteFileBytes(Win(".course.dat"), std::string("n\0w", 3), use));
    EXPECT_EQ(ReadRaw(Native(".course.dat")), std::string("n\0w", 3));
    ASSERT_TRUE(plat::WriteFileBytes(Win(".course.dat"), "", use));
    EXPECT_EQ(ReadRaw(Native(".course.dat")), "");
    // Confirms that the emptied file still exists, which the raw read alone cannot tell, and that
    // no second file lies beside it.
    EXPECT_EQ(plat::ListDirectory(Win()), (std::vector<std::string>{".course.dat"}));

    EXPECT_FALSE(plat::WriteFileBytes(Win("missing\\.course.dat"), "x", use));
    EXPECT_FALSE(fs::exists(Native("missing")));
}

TEST_F(FilesTest, FolderAndFileOperationsFollowTheFrameworkRules) {
    // Has to run before "a" is created, since the missing parent is what makes it fail.
    EXPECT_FALSE(plat::CreateDirectory(Win("a\\b")));  // one level only
    EXPECT_TRUE(plat::CreateDirectory(Win("a")));
    // An existing folder counts as success, but an existing file of that name does not, as checked
    // further down.
    EXPECT_TRUE(plat::CreateDirectory(Win("a")));  // already there
    EXPECT_TRUE(plat::CreateDirectories(Win("a\\b\\c")));
    EXPECT_TRUE(plat::DirectoryExists(Win("a\\b\\c")));
    EXPECT_FALSE(plat::FileExists(Win("a\\b\\c")));

    EXPECT_TRUE(plat::AppendFileBytes(Win("a\\log.txt"), "one"));
    EXPECT_TRUE(plat::AppendFileBytes(Win("a\\log.txt"), "two"));
    EXPECT_EQ(plat::ReadFileBytes(Win("a\\log.txt")), "onetwo");
    EXPECT_EQ(plat::FileSize(Win("a\\log.txt")), 6);
    // A missing file gives no value, which keeps it apart from an empty file.
    EXPECT_EQ(plat::FileSize(Win("a\\none.txt")), std::nullopt);
    EXPECT_EQ(plat::ReadFileBytes(Win("a\\none.txt")), std::nullopt);
    EXPECT_FALSE(plat::CreateDirectory(Win("a\\log.txt")));  // a file is in the way

    // The last argument means "fail if the target exists": the first copy creates the target, so
    // the identical second call is refused. With false, the target is overwritten.
    EXPECT_TRUE(plat::CopyFile(Win("a\\log.txt"), Win("a\\copy.txt"), true));
    EXPECT_FALSE(plat::CopyFile(Win("a\\log.txt"), Win("a\\copy.txt"), true));
    WriteRaw(Native("a/other.txt"), "other");
    EXPECT_TRUE(plat::CopyFile(Win("a\\other.txt"), Win("a\\copy.txt"), false));
    EXPECT_EQ(ReadRaw(Native("a/copy.txt")), "other");
    EXPECT_FALSE(plat::CopyFile(Win("a\\none.txt"), Win("a\\x.txt"), false));

    // Move has no overwrite option, so an existing target makes it fail and the source stays in
    // place for the next call.
    EXPECT_FALSE(plat::MoveFile(Win("a\\log.txt"), Win("a\\copy.txt")));  // target exists
    EXPECT_TRUE(plat::MoveFile(Win("a\\log.txt"), Win("a\\moved.txt")));
    EXPECT_FALSE(plat::FileExists(Win("a\\log.txt")));
    EXPECT_EQ(ReadRaw(Native("a/moved.txt")), "onetwo");

    // The listing is sorted and gives bare names, with folders and files mixed and without the "."
    // and ".." entries.
    EXPECT_EQ(plat::ListDirectory(Win("a")),
              (std::vector<std::string>{"b", "copy.txt", "moved.txt", "other.txt"}));
    // A missing folder looks the same as an empty one here.
    EXPECT_TRUE(plat::ListDirectory(Win("none")).empty());

    EXPECT_FALSE(plat::DeleteFile(Win("a\\b")));  // never a folder
    EXPECT_TRUE(plat::DeleteFile(Win("a\\moved.txt")));
    // Deleting a file that is already gone reports failure.
    EXPECT_FALSE(plat::DeleteFile(Win("a\\moved.txt")));
}

// A number above every process id the kernel gives: the process that wrote
// a temporary file under it is gone for sure.
constexpr char kGonePid[] = "99999999";

// A write killed half-way left its temporary name, or (a copy killed between
// its two renaming steps) a second name of the finished file: both go, for
// the targets the caller names, and nothing else does: no other name, no
// name of another form, no folder or link under such a name, and no file of
// a process that still lives (here the test's parent), which may be a copy
// of the program writing now. This process's own go: it has no write under
// way, so they are an earlier process's that had its id.
TEST_F(FilesTest, TemporaryLeftoversAreRemovedAndNothingElse) {
    const std::string gone = kGonePid;
    const std::string own = std::to_string(::getpid());
    const std::string live = std::to_string(::getppid());
    WriteRaw(Native("oprecord.mdb"), "live records");
    WriteRaw(Native("oprecord.mdb.tmp" + gone + "-1"), "half a cop");
    // A hard link stands for the second name of the finished file. Removing it must leave the data
    // reachable through "oprecord.mdb".
    ASSERT_EQ(
        ::link(Native("oprecord.mdb").c_str(), Native("oprecord.mdb.tmp" + gone + "-7").c_str()),
        0);
    WriteRaw(Native("cfg.ini.tmp" + own + "-3"), "[Home");
    // Goes as well, although the predicate below does not accept ".probe": this target is
    // recognised without the caller naming it.
    WriteRaw(Native(".probe.tmp" + gone + "-2"), "");
    // Each name misses the removable form in one respect: no process id, an empty or missing
    // second number, a letter among the digits, trailing text, a leading zero, a target the caller
    // does not name, a living process, capitals in "TMP", or nothing before ".tmp".
    const std::vector<std::string> kept = {
        "oprecord.mdb-journal",      "oprecord.mdb.tmp",
        "oprecord.mdb.tmp12-",       "oprecord.mdb.tmpx-1",
        "oprecord.mdb.tmp1-2x",      "oprecord.mdb.tmp0" + gone + "-1",
        "oprecord.mdb.tmp" + gone,   "other.mdb.tmp" + gone + "-6",
        "cfg.ini.tmp" + live + "-1", "cfg.ini.TMP" + gone + "-1",
        ".tmp" + gone + "-1"};
    for (const std::string& name : kept) WriteRaw(Native(name), "keep");
    const std::string folder = "cfg.ini.tmp" + gone + "-4";
    const std::string link = "cfg.ini.tmp" + gone + "-5";
    // Folder and link carry a name that would qualify for removal, so what protects them is their
    // type.
    fs::create_directory(Native(folder));
    fs::create_symlink(Native("oprecord.mdb"), Native(link));

    // Receives the part of the name before ".tmp", that is, the file the temporary was meant to
    // become.
    const auto ours = [](std::string_view target) {
        return target == "oprecord.mdb" || target == "cfg.ini";
    };
    // The four are the "-1" and "-7" names of "oprecord.mdb", the "-3" name of "cfg.ini" and the
    // probe.
    EXPECT_EQ(plat::RemoveTemporaryLeftovers(Win(), ours), 4);

    // Eleven kept names plus the real file, the folder and the link. Sorting is needed because
    // ListDirectory returns its names in byte order.
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"oprecord.mdb", folder, link});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(plat::ListDirectory(Win()), expected);
    EXPECT_EQ(ReadRaw(Native("oprecord.mdb")), "live records");
    // Back to one name, which shows that the extra hard link was removed and not just left out of
    // the listing.
    EXPECT_EQ(fs::hard_link_count(Native("oprecord.mdb")), 1u);
}

TEST_F(FilesTest, FilesCanBeCreatedOnlyInAFolderThatCanBeWritten) {
    WriteRaw(Native("folder/file"), "x");
    EXPECT_TRUE(plat::CanCreateFilesIn(Win("folder")));
    EXPECT_FALSE(plat::CanCreateFilesIn(Win("missing")));
    // A path that names a file is refused like a missing folder.
    EXPECT_FALSE(plat::CanCreateFilesIn(Win("folder\\file")));
    {
        testing_support::UnwritableTree unwritable(Native("folder"));
        // Some environments let the process write regardless of permissions; the refusal cannot be
        // produced there, so the test is skipped instead of failing.
        if (!unwritable.Holds()) GTEST_SKIP() << "no way to make a folder unwritable here";
        EXPECT_FALSE(plat::CanCreateFilesIn(Win("folder")));
    }
    // Depends on the folder being writable again once the object above has left its scope.
    EXPECT_TRUE(plat::CanCreateFilesIn(Win("folder")));
    // Whatever the checks did to find their answer, they must leave no file of their own behind.
    EXPECT_EQ(plat::ListDirectory(Win("folder")), std::vector<std::string>{"file"});
}

}  // namespace
