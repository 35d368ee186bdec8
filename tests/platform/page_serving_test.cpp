// How the browser is served the program's local pages, without the browser:
// conditional comments, addresses, types and encodings, bytes given ahead.

#include "platform/page_serving.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------
// Conditional comments

struct ConditionalCase {
    const char* name;
    const char* page;
    // The expected result, byte for byte. Only the markers go, so line breaks beside them stay: a
    // kept branch leaves the break after its opening marker, the one before its closing marker and
    // the one behind it, while a dropped branch leaves just the last.
    const char* served;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const ConditionalCase& c, std::ostream* os) {
    *os << c.name;
}

class ConditionalComments : public ::testing::TestWithParam<ConditionalCase> {};

TEST_P(ConditionalComments, AreReadAsTheNewerBrowserReadsThem) {
    EXPECT_EQ(plat::ResolveConditionalComments(GetParam().page), GetParam().served);
}

// Lower bounds on the version hold and upper bounds fail, while a bare IE or one exact version
// fails too. So (gt IE 5)&(lt IE 9) is true and false, and its branch is dropped; (IE 6)|(gte IE
// 8) is false or true, and its branch stays. In a hidden branch the inner <![endif]> without the
// comment's end closes nothing: b and c are both dropped and only "ad" is left.
INSTANTIATE_TEST_SUITE_P(
    Pages, ConditionalComments,
    ::testing::Values(
        ConditionalCase{"HiddenNewerBranchIsUnwrapped",
                        "a<!--[if gte IE 7]>\r\n<img src=\"b.png\">\r\n<![endif]-->\r\nc",
                        "a\r\n<img src=\"b.png\">\r\n\r\nc"},
        ConditionalCase{"HiddenOlderBranchIsDropped",
                        "a<!--[if lte IE 6]>\r\n<img src=\"b.jpg\">\r\n<![endif]-->\r\nc",
                        "a\r\nc"},
        ConditionalCase{"BothBranchesOfAGeneratedToolbar",
                        "<!--[if lte IE 6]>\r\nOLD\r\n<![endif]-->\r\n<!--[if gte IE "
                        "7]>\r\nNEW\r\n<![endif]-->\r\n",
                        "\r\n\r\nNEW\r\n\r\n"},
        ConditionalCase{"RevealedNewerBranchLosesItsMarkers",
                        "a<!--[if gte IE 7]><!-->b<!--<![endif]-->c", "abc"},
        ConditionalCase{"RevealedBranchForOtherBrowsersIsKept",
                        "a<!--[if !IE]>-->b<!--<![endif]-->c", "abc"},
        ConditionalCase{"RevealedOlderBranchIsDropped", "a<!--[if lt IE 7]><!-->b<!--<![endif]-->c",
                        "ac"},
        ConditionalCase{"HiddenOlderBranchWithLtIsDropped", "a<!--[if lt IE 7]>b<![endif]-->c",
                        "ac"},
        ConditionalCase{"BareLegacyBrowserBranchIsDropped", "a<!--[if IE]>b<![endif]-->c", "ac"},
        ConditionalCase{"OneExactVersionIsDropped", "a<!--[if IE 8]>b<![endif]-->c", "ac"},
        ConditionalCase{"RangeEndingAtAnOldVersionIsDropped",
                        "a<!--[if (gt IE 5)&(lt IE 9)]>b<![endif]-->c", "ac"},
        ConditionalCase{"AlternativeWithANewerVersionHolds",
                        "a<!--[if (IE 6)|(gte IE 8)]>b<![endif]-->c", "abc"},
        ConditionalCase{"KeywordsAreReadIgnoringCase", "a<!--[IF GTE ie 5.5]>b<![ENDIF]-->c",
                        "abc"},
        ConditionalCase{"OrdinaryCommentsStay", "a<!-- [if gte IE 7] -->b<!--x-->c",
                        "a<!-- [if gte IE 7] -->b<!--x-->c"},
        ConditionalCase{"HiddenBranchEndsOnlyWithTheCommentsEnd",
                        "a<!--[if lte IE 6]>b<![endif]>c<![endif]-->d", "ad"},
        ConditionalCase{"UnclosedConditionStaysAsWritten", "a<!--[if gte IE 7]>b",
                        "a<!--[if gte IE 7]>b"},
        ConditionalCase{
            "GbkBytesPassUntouched",
            "\xd6\xd0<!--[if lte IE 6]>\xce\xc4<![endif]--><!--[if gte IE 7]>\xb1\xbe<![endif]-->",
            "\xd6\xd0\xb1\xbe"}),
    [](const ::testing::TestParamInfo<ConditionalCase>& info) {
        // GoogleTest makes this part of the test's name, so case names must be unique within the
        // suite and hold only letters, digits and underscores.
        return std::string(info.param.name);
    });

struct ConditionCase {
    // Written with the leading blank it has after "if" in a page, so the parser must skip blanks.
    const char* condition;
    bool holds;
};

void PrintTo(const ConditionCase& c, std::ostream* os) {
    *os << '"' << c.condition << '"';
}

class Condition : public ::testing::TestWithParam<ConditionCase> {};

// A false result covers two outcomes, a condition that is untrue and one that cannot be read;
// either way its branch is not shown.
TEST_P(Condition, HoldsForTheNewerBrowserOnlyWhenWellFormed) {
    EXPECT_EQ(plat::ConditionHolds(GetParam().condition), GetParam().holds);
}

// Negation turns the result round: lt IE 9 is false, so !(lt IE 9) is true. Other product names
// fail even with gte, which holds for IE. A valid beginning is not enough: " gte IE 7)" fails for
// its last bracket although " gte IE 7" holds.
INSTANTIATE_TEST_SUITE_P(Conditions, Condition,
                         ::testing::Values(ConditionCase{" gte IE 7", true},
                                           ConditionCase{" gt IE 5.5", true},
                                           ConditionCase{" lt IE 9", false},
                                           ConditionCase{" !(lt IE 9)", true},
                                           ConditionCase{" !IE", true},
                                           ConditionCase{" IE", false},
                                           ConditionCase{" true", true},
                                           ConditionCase{" !false & gte IE 6", true},
                                           ConditionCase{" mso 9", false},
                                           ConditionCase{" gte mso 9", false},
                                           // Not well formed: a comparison without a
                                           // version, a bracket left open, one too
                                           // many, nothing.
                                           ConditionCase{" gte IE", false},
                                           ConditionCase{" (gte IE 7", false},
                                           ConditionCase{" gte IE 7)", false},
                                           ConditionCase{" ", false}));

// ---------------------------------------------------------------------------
// Addresses

struct AddressCase {
    const char* name;
    // The address as a caller gives it: a path with backslashes, a file URL in any of several
    // spellings, or an address of another scheme.
    const char* asked;
    const char* loaded;  // what the engine loads
    const char* shown;   // what callers see
};

void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

class Address : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Address, IsOurSchemeForLocalFilesAndAFileUrlForCallers) {
    // Both functions get the address as asked; neither is fed the other's result.
    EXPECT_EQ(plat::PageAddressFor(GetParam().asked), GetParam().loaded);
    EXPECT_EQ(plat::ShownAddressFor(GetParam().asked), GetParam().shown);
}

// Local paths get forward slashes, and an empty host and localhost come to the same. The loaded
// form escapes blanks and each UTF-8 byte of a Chinese character, so one character becomes
// %E7%BB%83; the shown form keeps them readable. A percent sign is escaped in both: 100%41 becomes
// 100%2541, which decodes back to the file's real name and not to 100A.
INSTANTIATE_TEST_SUITE_P(
    Pages, Address,
    ::testing::Values(
        AddressCase{"WindowsStylePath", "\\tmp\\pf_blue\\home.htm",
                    "tessaly-file:/tmp/pf_blue/home.htm", "file:///tmp/pf_blue/home.htm"},
        AddressCase{"FileUrlOfAWindowsStylePath", "file://\\tmp\\pf_blue\\home.htm",
                    "tessaly-file:/tmp/pf_blue/home.htm", "file:///tmp/pf_blue/home.htm"},
        AddressCase{"FileUrlIgnoringCase", "FILE:///tmp/home.htm", "tessaly-file:/tmp/home.htm",
                    "file:///tmp/home.htm"},
        AddressCase{"FileUrlOfLocalhost", "file://localhost/tmp/home.htm",
                    "tessaly-file:/tmp/home.htm", "file:///tmp/home.htm"},
        AddressCase{"PathWithSpacesAndChinese", "\\tmp\\my pages\\\xe7\xbb\x83.htm",
                    "tessaly-file:/tmp/my%20pages/%E7%BB%83.htm",
                    "file:///tmp/my pages/\xe7\xbb\x83.htm"},
        // Callers paste paths after "file://": what looks like an escape is
        // part of the file's name.
        AddressCase{"FileUrlIsNotDecoded", "file://\\tmp\\100%41.htm",
                    "tessaly-file:/tmp/100%2541.htm", "file:///tmp/100%2541.htm"},
        AddressCase{"BlankPage", "about:blank", "about:blank", "about:blank"},
        AddressCase{"WebAddress", "http://127.0.0.1:8080/a.htm?x=1",
                    "http://127.0.0.1:8080/a.htm?x=1", "http://127.0.0.1:8080/a.htm?x=1"},
        AddressCase{"HtmlTextHasNoAddress", "data:text/html,<p>x</p>",
                    "data:text/html,%3Cp%3Ex%3C/p%3E", "about:blank"}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

// One letter before the colon is a drive, so the path gets our scheme; two letters already count
// as a scheme and are left in front.
TEST(Address, ADriveLetterIsAPathNotAScheme) {
    // rfind from position 0 can match only at the very start, so a result of 0 means "begins with"
    // and anything else gives npos.
    EXPECT_EQ(plat::PageAddressFor("C:\\x.htm").rfind("tessaly-file:", 0), 0u);
    EXPECT_EQ(plat::PageAddressFor("ab:x").rfind("ab:", 0), 0u);
}

// ---------------------------------------------------------------------------
// Serving

class Serving : public ::testing::Test {
protected:
    // Gives each test an empty folder of its own. The process id and the test's name keep test
    // programs running at the same time out of each other's files.
    void SetUp() override {
        // A case of a table is named "test/case": one folder, not two.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        m_dir = fs::temp_directory_path() /
                ("tessaly-serving-" + std::to_string(::getpid()) + "-" + name);
        // A crashed run may have left a folder of the same name, as process ids come round again.
        // remove_all does not mind a folder that is not there.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    // Runs after a failed assertion as well, so the folder does not outlive its test.
    void TearDown() override { fs::remove_all(m_dir); }

    // Returns the full path, ready for ServeLocalPage.
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = m_dir / name;
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // anyone reads the file. Binary mode keeps the bytes as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Only forms the path and creates nothing, so a test can ask for a file that does not exist.
    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

private:
    fs::path m_dir;
};

struct TypeCase {
    const char* name;
    const char* file;
    // Turned into a string on its way to Write, so it ends at the first zero byte; a case cannot
    // hold one.
    const char* bytes;
    // The charset is part of the expected type: GBK where the page names no encoding, none where
    // the page settles it itself.
    const char* type;
    const char* body;
};

void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the parameter through WithParamInterface, because Serving is already a Test; TestWithParam
// would bring in a second Test base.
class ServedType : public Serving, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ServedType, NamesGbkForPagesThatNameNoEncodingAndResolvesOnlyPages) {
    const TypeCase& c = GetParam();
    // No bytes are given ahead, so the body must come from the file just written.
    plat::ServedPage page = plat::ServeLocalPage(Write(c.file, c.bytes), std::nullopt);
    EXPECT_EQ(page.status, plat::ServedPage::Status::Served);
    EXPECT_EQ(page.mimeType, c.type);
    EXPECT_EQ(page.body, c.body);
}

// One branch that is dropped and one that is kept: served as a page this becomes "new", as any
// other type it stays whole, so the body shows whether comments were resolved.
constexpr const char* kBranches = "<!--[if lte IE 6]>old<![endif]--><!--[if gte IE 7]>new<![endif]-->";

// A charset counts when a meta tag in the head names it, in whatever case the tag is written; the
// same tag in the body leaves the page GBK. A byte order mark also settles the encoding and stays
// in the body. Type goes by the extension alone, ignoring case, and a name without one is plain
// binary.
INSTANTIATE_TEST_SUITE_P(
    Files, ServedType,
    ::testing::Values(
        TypeCase{"PageWithoutCharset", "a.htm", "<p>\xd6\xd0</p>", "text/html;charset=GBK",
                 "<p>\xd6\xd0</p>"},
        TypeCase{"PageWithItsBranches", "a.html", kBranches, "text/html;charset=GBK", "new"},
        TypeCase{"PageNamingItsCharset", "a.htm",
                 "<head><META http-equiv=Content-Type content=\"text/html; charset=utf-8\">",
                 "text/html", "<head><META http-equiv=Content-Type content=\"text/html; "
                              "charset=utf-8\">"},
        TypeCase{"CharsetOnlyInTheBodyDoesNotCount", "a.htm",
                 "<body><meta charset=utf-8>", "text/html;charset=GBK",
                 "<body><meta charset=utf-8>"},
        TypeCase{"PageWithAByteOrderMark", "a.htm", "\xef\xbb\xbfx", "text/html",
                 "\xef\xbb\xbfx"},
        TypeCase{"ExtensionIgnoringCase", "A.HTM", "x", "text/html;charset=GBK", "x"},
        TypeCase{"StyleSheetIsServedAsItIs", "a.css", kBranches, "text/css", kBranches},
        TypeCase{"UnknownType", "a.dat", "x", "application/octet-stream", "x"},
        TypeCase{"NoExtension", "README", "x", "application/octet-stream", "x"}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

TEST_F(Serving, AMissingFileIsNotFoundUnlessItsBytesAreGiven) {
    EXPECT_EQ(plat::ServeLocalPage(PathOf("none.htm"), std::nullopt).status,
              plat::ServedPage::Status::NotFound);

    // Given bytes make the file unnecessary, but they go through the same steps as a file's: the
    // branches are resolved here too.
    plat::ServedPage page = plat::ServeLocalPage(PathOf("none.htm"), std::string(kBranches));
    EXPECT_EQ(page.status, plat::ServedPage::Status::Served);
    EXPECT_EQ(page.body, "new");
}

TEST_F(Serving, BytesGivenAreServedInPlaceOfTheFilesAndOnlyOnce) {
    const std::string path = Write("list.htm", "on disk");
    // The key is the only handle to the bytes given, and each call returns another, so two pages
    // waiting at once cannot get each other's bytes.
    const std::string key = plat::GiveBytesAhead("given");
    EXPECT_NE(plat::GiveBytesAhead("other"), key);
    EXPECT_TRUE(plat::HasBytesAhead(key));

    // Taking removes the bytes. The second take with this key finds nothing, and the page falls
    // back to the file on disk.
    EXPECT_EQ(plat::ServeLocalPage(path, plat::TakeBytesAhead(key)).body, "given");
    EXPECT_FALSE(plat::HasBytesAhead(key));
    EXPECT_EQ(plat::ServeLocalPage(path, plat::TakeBytesAhead(key)).body, "on disk");
    EXPECT_EQ(plat::TakeBytesAhead(""), std::nullopt);

    const std::string forgotten = plat::GiveBytesAhead("x");
    // For bytes no page will come for: once forgotten, they are as absent as if they had been
    // taken.
    plat::ForgetBytesAhead(forgotten);
    EXPECT_EQ(plat::TakeBytesAhead(forgotten), std::nullopt);
}

TEST_F(Serving, AFolderIsNoPage) {
    // The folder exists and has a page's extension, so neither a check for existence nor one of
    // the name would turn it away. The test leaves open which refusal is given.
    fs::create_directories(PathOf("folder.htm"));
    EXPECT_NE(plat::ServeLocalPage(PathOf("folder.htm"), std::nullopt).status,
              plat::ServedPage::Status::Served);
}

}  // namespace
