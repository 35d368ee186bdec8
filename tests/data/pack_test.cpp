// The data pack reader: trailers, tables, directories, member kinds and the
// extraction into a question's pictures and the frame script.

#include "data/pack.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data_fixture.h"
#include "decode_threads.h"
#include "pack_writer.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;
using testpack::BuildPack;
using testpack::Member;
using testpack::U32;

class PackTest : public datatest::ProgramFolderTest {
protected:
    // Writes a pack as dat/tmdb/<name> and returns its Windows-style path.
    std::string Pack(const std::string& bytes, const std::string& name = "1001.dat") {
        WriteFile("dat/tmdb/" + name, bytes);
        return g_strAppDir + "\\dat\\tmdb\\" + name;
    }

    // Reads and extracts a question pack into m_map / m_list.
    bool Extract(const std::string& path, const std::string& prefix = PACK_PREFIX_NOTUSED) {
        CExtractFiles pack(path);
        pack.SetQuestionImages(m_map, m_list);
        std::vector<FileInfo> table;
        if (!pack.ReadFileList(table)) return false;
        const bool extracted = pack.ExtractFiles(table, prefix) == TRUE;
        Append(m_reports, std::move(pack.m_arrReports));
        return extracted;
    }

    static bool IsRed(COLORREF c) {
        return c != CLR_INVALID && GetRValue(c) > 200 && GetBValue(c) < 60;
    }
    static bool IsBlue(COLORREF c) {
        return c != CLR_INVALID && GetBValue(c) > 200 && GetRValue(c) < 60;
    }

    COLORREF CentreOf(const std::string& key) {
        auto it = m_map.find(key);
        if (it == m_map.end()) return CLR_INVALID;
        return GetBitmapPixel(it->second->m_hBitmap, 4, 4);
    }

    CDBImageMap m_map;
    CDBImageList m_list;
};

// --- trailers ------------------------------------------------------------------------

struct TrailerCase {
    const char* name;
    std::string bytes;
    bool readable;
    std::size_t entries;
};

std::vector<TrailerCase> TrailerCases() {
    const std::vector<Member> two = {Member::File("a.txt", "AAAA"), Member::File("b.txt", "BB")};
    testpack::Options zeros;
    zeros.marker = std::string("This is a file list .\0\0\0", 24);
    testpack::Options longLength;
    longLength.markerLength = 260;
    testpack::Options hugeLength;
    hugeLength.markerLength = 0xFFFFFFFFu;
    testpack::Options wrongMarker;
    wrongMarker.marker = "This is a file list!";
    testpack::Options caseMarker;
    caseMarker.marker = "this is a file list .";
    testpack::Options shortCount;
    shortCount.count = 3;  // one entry more than the table holds
    testpack::Options noMarker;
    noMarker.marker = "";
    return {
        {"Valid", BuildPack(two), true, 2},
        {"MarkerWithTrailingZeros", BuildPack(two, zeros), true, 2},
        {"CountZero", BuildPack({}), true, 0},
        {"LengthOf260", BuildPack(two, longLength), false, 0},
        {"HugeLength", BuildPack(two, hugeLength), false, 0},
        {"WrongMarker", BuildPack(two, wrongMarker), false, 0},
        {"MarkerInOtherCase", BuildPack(two, caseMarker), false, 0},
        {"EmptyMarker", BuildPack(two, noMarker), false, 0},
        {"CountBeyondTheTable", BuildPack(two, shortCount), false, 2},
        {"LengthLongerThanTheFile", std::string("This is a file list .") + U32(200), false, 0},
        {"ThreeBytes", std::string("\x15\x00\x00", 3), false, 0},
        {"EmptyFile", std::string(), false, 0},
    };
}

class PackTrailer : public PackTest, public testing::WithParamInterface<TrailerCase> {};

TEST_P(PackTrailer, ReadsOrRefusesWithoutAWord) {
    CExtractFiles pack(Pack(GetParam().bytes));
    std::vector<FileInfo> table;
    EXPECT_EQ(pack.ReadFileList(table), GetParam().readable ? TRUE : FALSE);
    // A refused table may hold what was read before the fault.
    EXPECT_EQ(table.size(), GetParam().entries);
    EXPECT_TRUE(Shown().empty());
    if (GetParam().readable) {
        pack.SetQuestionImages(m_map, m_list);
        EXPECT_TRUE(pack.ExtractFiles(table, PACK_PREFIX_NOTUSED));
        EXPECT_FALSE(Exists("pf_blue/.course.dat"));
    }
}

INSTANTIATE_TEST_SUITE_P(Trailers, PackTrailer, testing::ValuesIn(TrailerCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackTest, MissingPackOrFolderIsNoPack) {
    std::vector<FileInfo> table;
    EXPECT_FALSE(CExtractFiles(g_strAppDir + "\\dat\\tmdb\\9999.dat").ReadFileList(table));
    EXPECT_FALSE(CExtractFiles(g_strAppDir + "\\dat\\tmdb").ReadFileList(table));
    EXPECT_FALSE(CExtractFiles("").ExtractFiles(table, PACK_PREFIX_NOTUSED));
}

// --- tables ------------------------------------------------------------------------------

TEST_F(PackTest, TableOrderStartsDirectlyBeforeTheBaseAndOffsetsBecomeAbsolute) {
    testpack::Options options;
    options.leading = "0123456789";  // base 10
    options.reverseData = true;      // data of b before data of a
    const std::string bytes = BuildPack(
        {Member::File("a.txt", "AAAA"), Member::File("第二.txt", "BB"), Member::Dir("d", {})},
        options);
    CExtractFiles pack(Pack(bytes));
    std::vector<FileInfo> table;
    ASSERT_TRUE(pack.ReadFileList(table));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].m_strName, "a.txt");
    EXPECT_EQ(table[1].m_strName, "第二.txt");  // GBK on disk
    EXPECT_EQ(table[2].m_strName, "d");
    // Reversed data: the directory's empty table first (8 bytes), then "BB", then "AAAA".
    EXPECT_EQ(table[2].m_nOffset, 10);
    EXPECT_EQ(table[1].m_nOffset, 18);
    EXPECT_EQ(table[0].m_nOffset, 20);
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(table[0].m_nOffset), 4), "AAAA");
    EXPECT_EQ(table[0].m_nSize, 4);
    EXPECT_EQ(table[2].m_nFlags, 0x80);
    EXPECT_TRUE(table[2].IsDirectory());
    EXPECT_FALSE(table[0].IsDirectory());
}

// Whether the pack is read from its file or from the bytes reading it ahead
// kept in memory, the reader must find the same entries and members.
class PackSource : public PackTest, public testing::WithParamInterface<bool> {
protected:
    static bool ReadAheadFirst() { return GetParam(); }
    std::string ReadAheadIfAsked(const std::string& path) {
        if (ReadAheadFirst()) {
            CExtractFiles(path).ReadPictures();
            EXPECT_TRUE(PackKeptInMemory(path));
        }
        return path;
    }
};

// A table far longer than the reader takes from the file at once: entries of
// every name length fall across the places where one read ends and the next
// begins, and a small member lies in the last bytes before the table.
TEST_P(PackSource, ALongTableListsEveryEntryWhereverItsFieldsFall) {
    std::vector<Member> members;
    for (int i = 0; i < 600; ++i) {
        const std::string name =
            std::to_string(i) + "_" + std::string(static_cast<std::size_t>(i % 250), 'n') + ".txt";
        members.push_back(Member::File(
            name, std::string(static_cast<std::size_t>(i % 7), static_cast<char>('a' + i % 26))));
    }
    members.push_back(Member::File("course.ini", "[Course]\nbackG_1=x.jpg\n"));
    const std::string bytes = BuildPack(members);
    ASSERT_GT(bytes.size(), 64u * 1024u);
    const std::string path = ReadAheadIfAsked(Pack(bytes));
    CExtractFiles pack(path);
    std::vector<FileInfo> table;
    ASSERT_TRUE(pack.ReadFileList(table));
    ASSERT_EQ(table.size(), members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(members[i].name);
        EXPECT_EQ(table[i].m_strName, members[i].name);
        ASSERT_EQ(table[i].m_nSize, static_cast<int>(members[i].data.size()));
        EXPECT_EQ(
            bytes.substr(static_cast<std::size_t>(table[i].m_nOffset), members[i].data.size()),
            members[i].data);
    }
    ASSERT_TRUE(Extract(path));
    EXPECT_EQ(ReadFile("pf_blue/.course.dat"), "[Course]\r\nbackG_1=x.jpg\r\n");
    // The question has what it needs from the pack: its bytes are let go.
    EXPECT_FALSE(PackKeptInMemory(path));
}

// The member claims more bytes than the pack holds: the frame script is
// read as far as the file goes and reported cut short.
TEST_P(PackSource, FrameScriptCutShortIsReported) {
    std::string bytes = "[Course]\n";
    std::string pack = "HEAD" + bytes;
    pack += U32(0) + U32(500) + '\0' + std::string("course.ini") + U32(10);
    pack += U32(4) + U32(1) + "This is a file list ." + U32(21);
    EXPECT_FALSE(Extract(ReadAheadIfAsked(Pack(pack))));
    EXPECT_EQ(Shown(), std::vector<std::string>{"读取course.ini失败，请与技术支持联系！"});
}

INSTANTIATE_TEST_SUITE_P(ReadFrom, PackSource, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "BytesKeptAhead" : "TheFile");
});

// A pack that changed after it was read ahead is read again from its file:
// the question shows what the file holds now, never the bytes kept before.
struct ChangeCase {
    const char* name;
    bool sameSize;  // the new pack is put in the old one's place by a rename
};

class PackChangedAfterReadingAhead : public PackTest,
                                     public testing::WithParamInterface<ChangeCase> {};

TEST_P(PackChangedAfterReadingAhead, IsReadAgainFromTheFile) {
    const std::string red = testpack::SolidJpeg(8, 8, RGB(255, 0, 0));
    const std::string blue = testpack::SolidJpeg(8, 8, RGB(0, 0, 255));
    const auto packOf = [](const std::string& picture, const std::string& script) {
        return BuildPack({Member::File("course.ini", script), Member::File("top.jpg", picture)});
    };
    const std::string before = packOf(red, "[Course]\nbackG_1=old\n");
    const std::string path = Pack(before);
    CExtractFiles(path).ReadPictures();
    ASSERT_TRUE(PackKeptInMemory(path));

    const std::string script = GetParam().sameSize ? "backG_1=new" : "backG_1=newer";
    const std::string after = packOf(blue, "[Course]\n" + script + "\n");
    if (GetParam().sameSize) {
        // Only the file's identity tells the two apart.
        ASSERT_EQ(after.size(), before.size());
        WriteFile("dat/tmdb/new.dat", after);
        fs::rename(Native("dat/tmdb/new.dat"), Native("dat/tmdb/1001.dat"));
    } else {
        ASSERT_NE(after.size(), before.size());
        WriteFile("dat/tmdb/1001.dat", after);
    }
    EXPECT_FALSE(PackKeptInMemory(path));
    ASSERT_TRUE(Extract(path));
    EXPECT_TRUE(IsBlue(CentreOf("1001\\top.jpg")));
    EXPECT_EQ(ReadFile("pf_blue/.course.dat"), "[Course]\r\n" + script + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Changes, PackChangedAfterReadingAhead,
                         testing::Values(ChangeCase{"WrittenOverWithAnotherSize", false},
                                         ChangeCase{"ReplacedByOneOfTheSameSize", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackTest, NestedDirectoriesListAndExtractUnderTheMembersOwnNames) {
    const std::string red = testpack::SolidJpeg(8, 8, RGB(255, 0, 0));
    const std::string blue = testpack::SolidJpeg(8, 8, RGB(0, 0, 255));
    const std::string path = Pack(BuildPack({
        Member::File("top.jpg", red),
        Member::Dir("frames",
                    {Member::File("f1.jpg", blue),
                     Member::Dir("deeper", {Member::File("course.ini",
                                                         "[Course]\nbackG_1=1001\\f1.jpg\n")})}),
    }));
    CExtractFiles pack(path);
    std::vector<FileInfo> table;
    ASSERT_TRUE(pack.ReadFileList(table));
    ASSERT_EQ(table.size(), 2u);
    std::vector<FileInfo> nested;
    ASSERT_TRUE(pack.ReadDirectory(table[1], nested));
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0].m_strName, "f1.jpg");
    EXPECT_EQ(nested[1].m_strName, "deeper");

    ASSERT_TRUE(Extract(path));
    EXPECT_EQ(m_list.size(), 2u);
    EXPECT_TRUE(IsRed(CentreOf("1001\\top.jpg")));
    EXPECT_TRUE(IsBlue(CentreOf("1001\\f1.jpg")));  // no "frames\" in the key
    EXPECT_EQ(ReadFile("pf_blue/.course.dat"), "[Course]\r\nbackG_1=1001\\f1.jpg\r\n");
}

// Reading a question ahead takes the bytes of every picture the extraction
// would decode, nested ones included, in its order, and writes nothing.
TEST_F(PackTest, ReadingAheadTakesEveryPictureInOrderAndWritesNothing) {
    const std::string red = testpack::SolidJpeg(8, 8, RGB(255, 0, 0));
    const std::string blue = testpack::SolidJpeg(8, 8, RGB(0, 0, 255));
    const std::string path = Pack(BuildPack({
        Member::File("course.ini", "[Course]\nbackG_1=1001\\top.jpg\n"),
        Member::File("top.JPG", red),
        Member::File("notes.txt", "not a picture"),
        Member::Dir("frames", {Member::File("f1.jpg", blue)}),
    }));
    using Bytes = std::vector<unsigned char>;
    const std::vector<Bytes> pictures = CExtractFiles(path).ReadPictures();
    EXPECT_EQ(pictures, (std::vector<Bytes>{Bytes(red.begin(), red.end()),
                                           Bytes(blue.begin(), blue.end())}));
    EXPECT_FALSE(Exists("pf_blue/.course.dat"));

    EXPECT_TRUE(CExtractFiles(Pack("not a pack", "1002.dat")).ReadPictures().empty());
    EXPECT_TRUE(CExtractFiles(g_strAppDir + "\\dat\\tmdb\\1003.dat").ReadPictures().empty());
}

// --- member kinds -----------------------------------------------------------------------

struct NameCase {
    const char* label;
    const char* member;
    const char* pictureKey;  // nullptr: not a picture
    bool frameScript;
};

class PackMemberName : public PackTest, public testing::WithParamInterface<NameCase> {};

TEST_P(PackMemberName, KindComesFromTheLowerCasedName) {
    const NameCase& c = GetParam();
    // The data decodes as a picture and reads as a frame script alike.
    const std::string data = testpack::SolidJpeg(8, 8, RGB(0, 128, 0));
    ASSERT_TRUE(Extract(Pack(BuildPack({Member::File(c.member, data)}))));
    if (c.pictureKey) {
        ASSERT_EQ(m_map.size(), 1u);
        EXPECT_EQ(m_map.begin()->first, c.pictureKey);
        EXPECT_EQ(m_list[0]->m_strKey, c.pictureKey);
    } else {
        EXPECT_TRUE(m_map.empty());
    }
    EXPECT_EQ(Exists("pf_blue/.course.dat"), c.frameScript);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PackMemberName,
    testing::Values(NameCase{"UpperCasePicture", "BG1.JPG", "1001\\bg1.jpg", false},
                    NameCase{"MixedCasePicture", "Btn_Ok_In.Jpg", "1001\\btn_ok_in.jpg", false},
                    NameCase{"JpgAnywhere", "x.jpg.old", "1001\\x.jpg.old", false},
                    NameCase{"IniAnywhere", "frames.ini.bak", nullptr, true},
                    NameCase{"IniTestedFirst", "a.jpg.ini", nullptr, true},
                    NameCase{"UpperCaseIni", "COURSE.INI", nullptr, true},
                    NameCase{"Other", "readme.txt", nullptr, false},
                    NameCase{"Jpeg", "photo.jpeg", nullptr, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PackTest, TableOrderDecidesWhichFrameScriptWins) {
    testpack::Options options;
    options.reverseData = true;
    ASSERT_TRUE(Extract(Pack(BuildPack({Member::File("first.ini", "[Course]\nfirst=1\n"),
                                        Member::File("second.ini", "[Course]\nsecond=1\n")},
                                       options))));
    EXPECT_EQ(ReadFile("pf_blue/.course.dat"), "[Course]\r\nsecond=1\r\n");
}

// A text-mode stream gives every LF byte its CR, also where the member has
// one already: a CR LF line of the pack ends in CR CR LF on disk.
TEST_F(PackTest, FrameScriptGetsACrBeforeEveryLineFeed) {
    ASSERT_TRUE(Extract(Pack(
        BuildPack({Member::File("course.ini", "[Course]\r\nbackG_1=a.jpg\nTISHI_1_LC=1\r\n\n")}))));
    EXPECT_EQ(ReadFile("pf_blue/.course.dat"),
              "[Course]\r\r\nbackG_1=a.jpg\r\nTISHI_1_LC=1\r\r\n\r\n");
}

TEST_F(PackTest, PackWithoutFrameScriptLeavesTheOldOne) {
    WriteFile("pf_blue/.course.dat", "old");
    ASSERT_TRUE(Extract(Pack(BuildPack({Member::File("a.jpg", testpack::SolidJpeg(4, 4, 0))}))));
    EXPECT_EQ(ReadFile("pf_blue/.course.dat"), "old");
}

TEST_F(PackTest, UndecodablePictureStopsTheExtraction) {
    const std::string path = Pack(BuildPack({Member::File("good.jpg", testpack::SolidJpeg(8, 8, 0)),
                                             Member::File("bad.jpg", "not a picture"),
                                             Member::File("course.ini", "[Course]\n")}));
    EXPECT_FALSE(Extract(path));
    ASSERT_EQ(m_list.size(), 1u);
    EXPECT_EQ(m_list[0]->m_strKey, "1001\\good.jpg");
    EXPECT_FALSE(Exists("pf_blue/.course.dat"));
    EXPECT_TRUE(Shown().empty());
}

// The pictures are decoded side by side, but they still reach the question in
// table order and stop at the first one that does not decode, whatever the
// number of threads: nothing after it, not even the frame script, is handed on.
using PackDecodeThreads = testing_support::WithDecodeThreads<PackTest>;

TEST_P(PackDecodeThreads, UndecodablePictureInTheMiddleStopsTheExtractionThere) {
    std::vector<Member> members;
    for (int i = 0; i < 16; ++i) {
        const std::string name = plat::Format("f%02d.jpg", i);
        members.push_back(Member::File(name, i == 9
                                                 ? std::string("\xFF\xD8\xFF\xE0 damaged", 12)
                                                 : testpack::SolidJpeg(32, 24, RGB(i * 15, 0, 0))));
    }
    members.push_back(Member::File("course.ini", "[Course]\n"));
    const std::string path = Pack(BuildPack(members));
    for (int round = 0; round < 5; ++round) {
        m_map.clear();
        m_list.clear();
        EXPECT_FALSE(Extract(path));
        ASSERT_EQ(m_list.size(), 9u);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(m_list[i]->m_strKey, plat::Format("1001\\f%02d.jpg", i));
            EXPECT_NEAR(GetRValue(GetBitmapPixel(m_list[i]->m_hBitmap, 4, 4)), i * 15, 3);
        }
        EXPECT_EQ(m_map.size(), 9u);
        EXPECT_FALSE(Exists("pf_blue/.course.dat"));
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, PackDecodeThreads, testing::Values(1, 2, 8),
                         testing_support::DecodeThreadsName);

TEST_F(PackTest, LaterPictureWithTheSameKeyReplacesTheMapEntryAndBothStayOwned) {
    ASSERT_TRUE(Extract(Pack(BuildPack(
        {Member::Dir("a", {Member::File("x.jpg", testpack::SolidJpeg(8, 8, RGB(255, 0, 0)))}),
         Member::Dir("b", {Member::File("X.JPG", testpack::SolidJpeg(8, 8, RGB(0, 0, 255)))})}))));
    EXPECT_EQ(m_list.size(), 2u);
    ASSERT_EQ(m_map.size(), 1u);
    EXPECT_TRUE(IsBlue(CentreOf("1001\\x.jpg")));
}

TEST_F(PackTest, FrameScriptThatCannotBeCreatedIsReported) {
    fs::remove_all(m_dir / "pf_blue");
    EXPECT_FALSE(Extract(Pack(BuildPack({Member::File("course.ini", "[Course]\n")}))));
    EXPECT_EQ(Shown(), std::vector<std::string>{"创建course.dat失败，请与技术支持联系！"});
}

TEST_F(PackTest, EmptyPrefixFailsEveryFileMember) {
    EXPECT_FALSE(Extract(Pack(BuildPack({Member::File("readme.txt", "x")})), ""));
}

// --- hostile directory names ----------------------------------------------------------------

class PackDirectoryName : public PackTest, public testing::WithParamInterface<const char*> {};

TEST_P(PackDirectoryName, NeverReachesOutsideTheProgramFolder) {
    // Even with the callers' "notused" folder present, a directory entry may
    // only ever make a folder inside it.
    fs::create_directories(m_dir / "notused");
    const std::string path = Pack(BuildPack(
        {Member::Dir(GetParam(), {Member::File("in.jpg", testpack::SolidJpeg(4, 4, 0))})}));
    const auto before = std::distance(fs::directory_iterator(m_root), fs::directory_iterator());
    ASSERT_TRUE(Extract(path));
    EXPECT_EQ(m_map.count("1001\\in.jpg"), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_root), fs::directory_iterator()), before);
    EXPECT_FALSE(fs::exists(m_root / "escaped"));
    EXPECT_FALSE(fs::exists(m_root.parent_path() / "tessaly-escaped"));
    for (const auto& entry : fs::recursive_directory_iterator(m_dir / "notused")) {
        EXPECT_EQ(entry.path().filename().string().find(".."), std::string::npos) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Names, PackDirectoryName,
                         testing::Values("..\\..\\escaped", "../../escaped",
                                         "..\\..\\..\\tessaly-escaped", "sub\\..\\..\\..\\escaped",
                                         "..", "\\tessaly-escaped", "/tessaly-escaped",
                                         "C:\\tessaly-escaped", "c:escaped"));

TEST_F(PackTest, SafeDirectoryNameMakesItsFolderOnlyBelowAnExistingPrefix) {
    const std::string path = Pack(BuildPack({Member::Dir("sub", {})}));
    ASSERT_TRUE(Extract(path));
    EXPECT_FALSE(Exists("notused"));
    fs::create_directories(m_dir / "notused");
    ASSERT_TRUE(Extract(path));
    EXPECT_TRUE(fs::is_directory(m_dir / "notused" / "sub"));
}

TEST_F(PackTest, DirectoriesThatPointAtThemselvesEndInFailure) {
    // A directory whose nested table holds one directory entry covering the
    // same region: followed naively it recurses forever.
    std::string pack = "HEAD";
    const std::uint32_t regionStart = 4;
    std::string nested =
        U32(0) + U32(0) + '\x80' + std::string("d") + U32(1);  // offset/size patched below
    const std::uint32_t regionSize = static_cast<std::uint32_t>(nested.size() + 8);
    nested =
        U32(0) + U32(regionSize) + '\x80' + std::string("d") + U32(1) + U32(regionStart) + U32(1);
    pack += nested;
    pack +=
        U32(0) + U32(regionSize) + '\x80' + std::string("d") + U32(1) + U32(regionStart) + U32(1);
    pack += "This is a file list ." + U32(21);
    EXPECT_FALSE(Extract(Pack(pack)));
}

TEST_F(PackTest, DirectoriesSharingOneTableEndInFailure) {
    // Two entries per level, all pointing at the same region: exponential
    // work unless every nested entry must take room of its own.
    std::string pack = "HEAD";
    const std::uint32_t regionStart = 4;
    auto entry = [](std::uint32_t size) {
        return U32(0) + U32(size) + '\x80' + std::string("d") + U32(1);
    };
    const std::uint32_t regionSize = static_cast<std::uint32_t>(2 * entry(0).size() + 8);
    pack += entry(regionSize) + entry(regionSize) + U32(regionStart) + U32(2);
    pack += entry(regionSize) + entry(regionSize) + U32(regionStart) + U32(2);
    pack += "This is a file list ." + U32(21);
    EXPECT_FALSE(Extract(Pack(pack)));
}

}  // namespace
