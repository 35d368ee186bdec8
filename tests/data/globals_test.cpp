// The session log, the application identity, the subject identity, picture
// files and date-time text.

#include "data/globals.h"

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "pack_writer.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

class GlobalsTest : public datatest::ProgramFolderTest {
protected:
    // The name is fixed, so the tests rely on a session that started at 2026-03-02 09:30:00. An
    // absent log gives nullopt, which differs from an empty one.
    std::optional<std::string> LogBytes() { return ReadFile("pf_blue/vrx20260302-093000.txt"); }
};

TEST_F(GlobalsTest, SessionIdComesFromTheStartTime) {
    EXPECT_EQ(m_app->m_strSessionId, "vrx20260302-093000");
    EXPECT_EQ(m_app->m_strUserId, "default");
    // Month, day and time fields are padded to two digits: 9:05:07 becomes 090507.
    EXPECT_EQ(AppIdentity::MakeSessionId({2012, 3, 2, 9, 5, 7}), "vrx20120302-090507");
    EXPECT_EQ(Globals::SessionLogPath(), g_strAppDir + "\\pf_blue\\vrx20260302-093000.txt");
}

// The newest identity is the current one, and destroying it makes the enclosing one current again.
TEST_F(GlobalsTest, IdentitiesNestLikeScopes) {
    {
        AppIdentity inner;
        inner.m_strUserId = "inner";
        EXPECT_EQ(AppIdentity::Current(), &inner);
    }
    EXPECT_EQ(AppIdentity::Current(), m_app.get());
}

// Four calls leave three lines, because a null entry adds neither text nor a line end. Text passed
// as UTF-8 reaches the file as GBK.
TEST_F(GlobalsTest, EveryLogEntryEndsInExactlyOneCrLf) {
    Globals::AppendLog("Globals::OpenConnection()!");
    Globals::AppendLog("打开题库oprecord.mdb失败");
    Globals::AppendLog(std::string("INSERT ... VALUES ('op2026-03-02 09:30:00')"));
    Globals::AppendLog(nullptr);
    EXPECT_EQ(LogBytes(), "Globals::OpenConnection()!\r\n" +
                              plat::Utf8ToGbk("打开题库oprecord.mdb失败") +
                              "\r\nINSERT ... VALUES ('op2026-03-02 09:30:00')\r\n");
}

TEST_F(GlobalsTest, WriteLogStartsTheFileAnew) {
    Globals::AppendLog("old");
    Globals::WriteLog("CKorvelApp::CKorvelApp exited ok!");
    EXPECT_EQ(LogBytes(), "CKorvelApp::CKorvelApp exited ok!\r\n");
    // Null still empties the file here, whereas AppendLog leaves the log unchanged for it.
    Globals::WriteLog(nullptr);
    EXPECT_EQ(LogBytes(), "");
}

TEST_F(GlobalsTest, LogIsSkippedWhileItCannotBeWritten) {
    const std::string appDir = g_strAppDir;
    g_strAppDir.clear();  // the application object's constructor runs before start-up sets it
    Globals::WriteLog("CKorvelApp::CKorvelApp exited ok!");
    // The folder is put back so that the second half tests a missing pf_blue and not an empty
    // program folder.
    g_strAppDir = appDir;
    EXPECT_FALSE(LogBytes());
    std::filesystem::remove_all(m_dir / "pf_blue");
    Globals::AppendLog("Globals::OpenConnection()!");
    // Logging does not make the folder again.
    EXPECT_FALSE(Exists("pf_blue"));
}

TEST_F(GlobalsTest, SubjectCodeAndNameComeFromThisBuildsRow) {
    char* first = Globals::GetSubjectCode();
    char* second = Globals::GetSubjectCode();
    // This compares addresses, not text: both calls hand out the same buffer, so a caller must not
    // treat it as its own copy.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(second, "Plotvane2004");
    EXPECT_STREQ(Globals::GetSubjectName(), "Plotvane2004");
}

TEST_F(GlobalsTest, PictureFileGivesABitmapTheCallerOwns) {
    WriteFile("pf_blue/img/caption.jpg", testpack::SolidJpeg(16, 8, RGB(0, 0, 255)));
    WriteFile("pf_blue/img/broken.jpg", "GIF89a but not really");
    // The folder on disk is "img", so this call also checks that a path in another case is found.
    HBITMAP first = Globals::LoadBitmapFile(g_strAppDir + "\\pf_blue\\IMG\\caption.jpg");
    HBITMAP second = Globals::LoadBitmapFile(g_strAppDir + "\\pf_blue\\img\\caption.jpg");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetBitmapSize(first), CSize(16, 8));
    EXPECT_TRUE(DeleteBitmap(first));
    // The second bitmap is read after the first was deleted, which shows that the two calls share
    // no handle. The bound is 200 and not 255 because JPEG does not keep colours exactly.
    EXPECT_GT(GetBValue(GetBitmapPixel(second, 8, 4)), 200);
    EXPECT_TRUE(DeleteBitmap(second));
    EXPECT_EQ(Globals::LoadBitmapFile(g_strAppDir + "\\pf_blue\\img\\broken.jpg"), nullptr);
    EXPECT_EQ(Globals::LoadBitmapFile(g_strAppDir + "\\pf_blue\\img\\missing.jpg"), nullptr);
    EXPECT_EQ(Globals::LoadBitmapFile(static_cast<const char*>(nullptr)), nullptr);
}

struct DateCase {
    const char* text;
    bool valid;
};

class DateTimeText : public testing::TestWithParam<DateCase> {};

// Accepted text must come back unchanged from ToText, and refused text must give an empty string.
TEST_P(DateTimeText, OnlyTheStoredShapeReads) {
    const CDateTime dt = CDateTime::FromText(GetParam().text);
    EXPECT_EQ(dt.m_bValid, GetParam().valid);
    EXPECT_EQ(dt.ToText(), GetParam().valid ? GetParam().text : "");
}

// The leap day 2024-02-29 is accepted; unpadded fields, month 13, a missing time and a trailing
// space are each refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTimeText,
    testing::Values(DateCase{"2026-03-02 09:05:07", true}, DateCase{"2024-02-29 23:59:59", true},
                    DateCase{"2026-3-2 9:05:07", false}, DateCase{"2026-13-02 09:05:07", false},
                    DateCase{"2026-03-02", false}, DateCase{"2026-03-02 09:05:07 ", false},
                    DateCase{"", false}));

TEST(DateTime, TextAndSecondsAgree) {
    const std::int64_t t = plat::Clock::FromLocal({2012, 3, 2, 9, 5, 7});
    EXPECT_EQ(Globals::DateTimeText(t), "2012-03-02 09:05:07");
    EXPECT_EQ(CDateTime::FromText("2012-03-02 09:05:07").ToSeconds(), t);
    // A default-constructed value counts as zero seconds.
    EXPECT_EQ(CDateTime().ToSeconds(), 0);
}

}  // namespace
