/*
 * Checks reading and writing of INI settings through the profile functions and plat::IniFile,
 * against real files in a temporary folder. A test puts raw bytes on disk, calls the API with a
 * Windows-style path, then compares either the returned text or the raw bytes left behind. Text
 * passes through the API as UTF-8 while the file holds GBK, so both sides are spelled out
 * separately. Tables of cases drive the two parameterized suites; the remaining tests cover
 * missing files, number parsing and unsaved changes.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// A settings file with what real ones contain: comments, blank lines, spaces
// around '=', quotes, a repeated key and section, a GBK section name whose
// second byte is ']', a byte that is not GBK, mixed line ends and a last line
// without a line end.
const std::string kSample =
    "; written by hand\r\n"
    "Orphan=before any section\r\n"
    "\r\n"
    "[ExerPlay]\r\n"
    "  AutoNext = 1 \r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Single='x'\r\n"
    "Mismatched=\"abc'\r\n"
    "Empty=\r\n"
    "AutoNext=2\r\n"
    ";AutoHelp=1\r\n"
    "junk \xFF\xFE without equals\r\n"
    "\r\n"
    "[ Test ]\n"
    "NeedLogin=1\n"
    "[\xD6\x5D]\r\n"
    "Name=\xC3\xBB\xD3\xD0\r\n"
    "[exerplay]\r\n"
    "Later=7\r\n"
    "[Home]\r\n"
    "CustomerID=12abc";

// Gives each test its own empty folder, so files written by one test cannot affect another.
// WriteRaw and ReadRaw bypass the code under test and use the native path, while File builds the
// path that the profile functions receive.
class ProfileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six trailing X characters in place, so the pattern must be a
        // writable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "tessaly-ini-XXXXXX").string();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // folder.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        fs::remove_all(m_dir, ec);
    }
    std::string File(const std::string& name = "cfg.ini") const {
        // The backslash is deliberate: the profile functions have to accept Windows separators,
        // also inside name, as in "no\\cfg.ini".
        return plat::WinPath(m_dir) + "\\" + name;
    }
    void WriteRaw(const std::string& bytes, const std::string& name = "cfg.ini") const {
        // Binary mode keeps "\r\n" and non-text bytes exactly as given. The temporary stream is
        // closed at the end of this statement, so the data is on disk before the next call reads
        // it.
        std::ofstream(m_dir + "/" + name, std::ios::binary) << bytes;
    }
    // Returns an empty string for a missing file as well as for an empty one; tests that care
    // about the difference ask fs::exists.
    std::string ReadRaw(const std::string& name = "cfg.ini") const {
        std::ifstream in(m_dir + "/" + name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::string m_dir;
};

// --- reading -------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    const char* section;
    const char* key;
    const char* defaultValue;
    // UTF-8 text, even where the sample holds the value in GBK.
    const char* expected;
};
// GoogleTest finds this overload by argument-dependent lookup and shows the case name in place of
// a dump of the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileRead : public ProfileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileRead, FollowsProfileStringRules) {
    WriteRaw(kSample);
    const ReadCase& c = GetParam();
    // Starts non-empty so that a call which leaves out untouched fails, even where the expected
    // value is empty.
    std::string out = "stale";
    const DWORD length = GetPrivateProfileString(c.section, c.key, c.defaultValue, out, File());
    EXPECT_EQ(out, c.expected);
    // The length counts UTF-8 bytes of the result: "没有" gives 6, although it takes 4 bytes in the
    // file.
    EXPECT_EQ(length, std::string(c.expected).size());
}

// The first match wins at both levels: AutoNext gives 1 and not the later 2, and Later is not
// found because it stands in the second section named exerplay. A default loses its trailing
// blanks but keeps leading ones, so " 5  " comes back as " 5". The last argument turns the case
// name into part of the test name, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Profile, ProfileRead,
    testing::Values(ReadCase{"TrimmedValue", "ExerPlay", "AutoNext", "d", "1"},
                    ReadCase{"NamesIgnoreCase", "EXERPLAY", "autonext", "d", "1"},
                    ReadCase{"SectionNameTrimmed", "test", "NEEDLOGIN", "d", "1"},
                    ReadCase{"DoubleQuotesRemoved", "ExerPlay", "Quoted", "d", "  spaced  "},
                    ReadCase{"SingleQuotesRemoved", "ExerPlay", "Single", "d", "x"},
                    ReadCase{"MismatchedQuotesKept", "ExerPlay", "Mismatched", "d", "\"abc'"},
                    ReadCase{"EmptyValueIsNotMissing", "ExerPlay", "Empty", "d", ""},
                    ReadCase{"CommentedKeyIsMissing", "ExerPlay", "AutoHelp", "0", "0"},
                    ReadCase{"SecondSectionOfSameNameIgnored", "ExerPlay", "Later", "none", "none"},
                    ReadCase{"KeyBeforeAnySectionIgnored", "", "Orphan", "d", "d"},
                    ReadCase{"GbkSectionAndValue", "謁", "name", "d", "没有"},
                    ReadCase{"LastLineWithoutLineEnd", "Home", "CustomerID", "0", "12abc"},
                    ReadCase{"MissingSection", "Video", "Volume", "5", "5"},
                    ReadCase{"DefaultLosesTrailingBlanks", "Video", "Volume", " 5  ", " 5"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, MissingFileGivesDefaults) {
    std::string out;
    EXPECT_EQ(GetPrivateProfileString("Test", "ShowHelp", "0", out, File("none.ini")), 1u);
    EXPECT_EQ(out, "0");
    EXPECT_EQ(GetPrivateProfileInt("ExerPlay", "SlideInterval", 5, File("none.ini")), 5u);
    EXPECT_EQ(plat::GetProfileString("Home", "CustomerID", "0", File("none.ini")), "0");
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(fs::exists(m_dir + "/none.ini"));
}

TEST_F(ProfileTest, IntValuesReadLikeAtoi) {
    WriteRaw(kSample);
    // Parsing stops at the first non-digit, so "12abc" gives 12. The default replaces a missing
    // key only: Empty exists and gives 0 despite the default 9, while the commented-out AutoHelp
    // gives its default 3.
    EXPECT_EQ(GetPrivateProfileInt("Home", "CustomerID", 0, File()), 12u);
    EXPECT_EQ(GetPrivateProfileInt("exerplay", "AUTONEXT", 9, File()), 1u);
    EXPECT_EQ(GetPrivateProfileInt("ExerPlay", "Single", 9, File()), 0u);  // "x"
    EXPECT_EQ(GetPrivateProfileInt("ExerPlay", "Empty", 9, File()), 0u);
    EXPECT_EQ(GetPrivateProfileInt("ExerPlay", "AutoHelp", 3, File()), 3u);
}

// --- writing -------------------------------------------------------------------------

TEST_F(ProfileTest, WriteReplacesOneValueAndKeepsEveryOtherByte) {
    WriteRaw(kSample);
    ASSERT_TRUE(WritePrivateProfileString("exerplay", "AUTONEXT", "0", File()));
    ASSERT_TRUE(WritePrivateProfileString("Home", "CustomerID", "3", File()));

    std::string expected = kSample;
    // The 17 bytes are the whole first AutoNext line with its blanks and line end. The rewritten
    // line keeps the file's spelling of the key, not the caller's AUTONEXT, and the later
    // AutoNext=2 stays.
    expected.replace(expected.find("  AutoNext = 1 \r\n"), 17, "AutoNext=0\r\n");
    // The 16 bytes end the file; replacing a last line without a line end does not add one.
    expected.replace(expected.find("CustomerID=12abc"), 16, "CustomerID=3");
    EXPECT_EQ(ReadRaw(), expected);
}

struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    // nullopt asks for the key to be deleted.
    std::optional<std::string> value;
    std::string after;
};
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileWrite : public ProfileTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyWhatItMust) {
    WriteRaw(GetParam().before);
    const WriteCase& c = GetParam();
    // The view points into the parameter's own string, which outlives the call.
    const std::optional<std::string_view> value =
        c.value ? std::optional<std::string_view>(*c.value) : std::nullopt;
    // Success is expected even when there is nothing to change, as in DeleteMissingKeyLeavesFile.
    EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, value, File()));
    EXPECT_EQ(ReadRaw(), c.after);
}

// A new key goes after the last non-blank line of its section, before the blank lines that
// separate it from the next. Added lines end in "\r\n" even in a file that uses "\n", whereas a
// replaced line keeps its own end: "k = \"old\"  \n" becomes "k=new\n". An unfinished last line is
// closed with "\r\n" before anything is appended.
INSTANTIATE_TEST_SUITE_P(
    Profile, ProfileWrite,
    testing::Values(
        WriteCase{"NewKeyBeforeBlankLinesOfItsSection", "[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2\r\n", "a",
                  "z", "3", "[A]\r\nx=1\r\nz=3\r\n\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"NewKeyInLastSection", "[A]\r\n[B]\r\ny=2\r\n", "B", "z", "3",
                  "[A]\r\n[B]\r\ny=2\r\nz=3\r\n"},
        WriteCase{"NewKeyInEmptySection", "[A]\r\n\r\n[B]\r\n", "A", "z", "3",
                  "[A]\r\nz=3\r\n\r\n[B]\r\n"},
        WriteCase{"NewKeyAfterLastLineWithoutLineEnd", "[A]\nx=1", "A", "z", "3",
                  "[A]\nx=1\r\nz=3\r\n"},
        WriteCase{"NewSectionAtEnd", "[A]\r\nx=1", "Test", "ShowHelp", "1",
                  "[A]\r\nx=1\r\n[Test]\r\nShowHelp=1\r\n"},
        WriteCase{"EmptyFile", "", "Test", "ShowHelp", "1", "[Test]\r\nShowHelp=1\r\n"},
        WriteCase{"QuotedValueReplaced", "[A]\r\nk = \"old\"  \n;c\r\n", "A", "K", "new",
                  "[A]\r\nk=new\n;c\r\n"},
        WriteCase{"OnlyFirstOfRepeatedKey", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "9",
                  "[A]\r\nk=9\r\nk=2\r\n"},
        WriteCase{"DeleteKey", "[A]\r\nx=1\r\nk=2\r\n[B]\r\n", "A", "K", std::nullopt,
                  "[A]\r\nx=1\r\n[B]\r\n"},
        WriteCase{"DeleteMissingKeyLeavesFile", "[A]\nx=1", "A", "k", std::nullopt, "[A]\nx=1"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, WriteCreatesMissingFileButNotMissingFolder) {
    ASSERT_TRUE(WritePrivateProfileString("Home", "CustomerID", "0", File()));
    EXPECT_EQ(ReadRaw(), "[Home]\r\nCustomerID=0\r\n");

    // The folder "no" does not exist and is not created, so the write fails.
    EXPECT_FALSE(WritePrivateProfileString("Home", "CustomerID", "0", File("no\\cfg.ini")));
    // Deleting from a missing file counts as success, since the key is already absent, and leaves
    // no empty file behind.
    EXPECT_TRUE(WritePrivateProfileString("Home", "CustomerID", std::nullopt, File("d.ini")));
    EXPECT_FALSE(fs::exists(m_dir + "/d.ini"));
}

TEST_F(ProfileTest, ChineseValuesAreGbkOnDisk) {
    ASSERT_TRUE(WritePrivateProfileString("下载", "提示", "没有找到指定的科目", File()));
    // Comparing raw bytes first matters: a reader and writer that both skipped the conversion
    // would still agree with each other in the round trip below.
    EXPECT_EQ(ReadRaw(),
              "[\xCF\xC2\xD4\xD8]\r\n\xCC\xE1\xCA\xBE="
              "\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD\xD6\xB8\xB6\xA8\xB5\xC4\xBF\xC6\xC4\xBF\r\n");
    EXPECT_EQ(plat::GetProfileString("下载", "提示", "", File()), "没有找到指定的科目");
}

TEST_F(ProfileTest, IniFileKeepsChangesUntilSaved) {
    WriteRaw("[ExerPlay]\r\nAutoNext=0\r\n");
    plat::IniFile ini;
    ASSERT_TRUE(ini.Load(File()));
    ini.Set("ExerPlay", "AutoNext", "1");
    ini.Set("Test", "NeedLogin", "1");
    EXPECT_EQ(ini.Get("exerplay", "autonext"), "1");
    // Get already sees the new value, but the file must stay unchanged until Save.
    EXPECT_EQ(ReadRaw(), "[ExerPlay]\r\nAutoNext=0\r\n");
    ASSERT_TRUE(ini.Save(File()));
    EXPECT_EQ(ReadRaw(), "[ExerPlay]\r\nAutoNext=1\r\n[Test]\r\nNeedLogin=1\r\n");
    EXPECT_TRUE(ini.Delete("TEST", "needlogin"));
    // Delete tells whether the key was there, so the second call returns false.
    EXPECT_FALSE(ini.Delete("TEST", "needlogin"));
    EXPECT_EQ(ini.Get("Test", "NeedLogin"), std::nullopt);
}

}  // namespace
