// tessaly-drive: the command loop, the pack listing and the catalogue summary,
// in-process and as the real executable.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/globals.h"
#include "driver.h"
#include "pack_writer.h"
#include "platform/database.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;
using testpack::Member;

// Gives a test its own program folder under the system's temporary folder. Tests add files with
// Write, then run commands in-process with Play or start the real executable on the same folder.
class DriveTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer;
        // afterwards pattern holds the name of the new folder.
        std::string pattern = (fs::temp_directory_path() / "tessaly-drive-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        fs::create_directories(m_dir / "dat" / "tmdb");
        fs::create_directories(m_dir / "pf_blue");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        fs::create_directories((m_dir / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a driver opens it.
        std::ofstream(m_dir / relative, std::ios::binary) << bytes;
    }
    // The two tm lines differ just in tmid and disabled, and the tests expect questions=1, so one
    // of the two must be left out of the count.
    void WriteCatalogue() {
        std::string text;
        for (const char* line :
             {"<type:km><id:1><name:Plotvane>", "<type:zj><kmid:1><zjid:1><name:一>",
              "<type:zj><kmid:1><zjid:2><name:二>",
              "<type:zsd><kmid:1><zjid:1><id:11><require:1><desc:a>",
              "<type:tm><tmid:1001><kmid:1><zjid:1><zsdid:11><diff:1><disabled:1><jifen:1><zsddesc:"
              "a><tmdesc:b>",
              "<type:tm><tmid:1002><kmid:1><zjid:1><zsdid:11><diff:1><disabled:0><jifen:1><zsddesc:"
              "a><tmdesc:b>",
              "<type:video><kmid:1><zjid:1><filename:a.avi><length:5><jifen:1><desc:x>",
              "<type:test><kmid:1><testid:1><tmindex:1><tmid:1001>"}) {
            text += plat::Utf8ToGbk(line) + "\n";
        }
        Write("dat/tmdb/0000.dat", text);
    }
    // Runs commands in-process; returns everything printed.
    std::string Play(const std::string& commands) {
        // Declared before the driver so that it outlives it: the driver keeps a reference to this
        // stream.
        std::ostringstream out;
        std::istringstream in(commands);
        drive::Driver driver(out, m_dir.string());
        driver.Run(in);
        return out.str();
    }

    fs::path m_dir;
};

TEST_F(DriveTest, PackListsEntriesInTableOrderWithDirectoriesIndented) {
    testpack::Options options;
    options.leading = "";
    Write("dat/tmdb/1001.dat",
          testpack::BuildPack({Member::File("course.ini", "[Course]\n"),
                               Member::Dir("帧", {Member::File("bg1.jpg", "JPEG"),
                                                  Member::Dir("d", {Member::File("x", "1")})}),
                               Member::File("BG2.JPG", "JP")},
                              options));
    // Offsets run on through the nesting: course.ini takes 9 bytes, so 帧 starts at 9, and its 69
    // bytes put BG2.JPG at 9 + 69 = 78. Inside 帧, bg1.jpg also starts at 9 and its 4 bytes put d
    // at 13. The last column is 128 for directories and 0 for files.
    EXPECT_EQ(Play("pack dat/tmdb/1001.dat\n"),
              "entry course.ini 9 0 0\n"
              "entry 帧 69 9 128\n"
              "  entry bg1.jpg 4 9 0\n"
              "  entry d 23 13 128\n"
              "    entry x 1 13 0\n"
              "entry BG2.JPG 2 78 0\n"
              "ok\n");
}

TEST_F(DriveTest, CommandsEndInOkOrErrorAndQuitEndsTheRun) {
    Write("dat/tmdb/bad.dat", "no table");
    // The blank line yields no output at all, not even "ok", and the pack command after quit is
    // not run, so its error appears once.
    EXPECT_EQ(Play("pack dat/tmdb/bad.dat\n"
                   "pack nowhere.dat\n"
                   "\n"
                   "frobnicate 1 2\n"
                   "catalogue\n"
                   "quit\n"
                   "pack dat/tmdb/bad.dat\n"),
              "error cannot read the file list of dat/tmdb/bad.dat\n"
              "error no such file nowhere.dat\n"
              "error unknown command frobnicate\n"
              "error no catalogue in " +
                  m_dir.string() +
                  "\n"
                  "ok\n");
}

TEST_F(DriveTest, CatalogueCountsWhatWasLoaded) {
    WriteCatalogue();
    Write("dat/common/broken.dat", "no table");
    // The second run must print the same counts as the first, which shows that reloading replaces
    // the catalogue instead of adding to it. The unreadable pack costs a message box but does not
    // stop the load.
    EXPECT_EQ(Play("catalogue\ncatalogue\n"),
              "msgbox 读取文件列表失败，请与技术支持联系！\n"
              "catalogue subjects=1 chapters=2 points=1 questions=1 lessons=1 papers=1\n"
              "ok\n"
              "msgbox 读取文件列表失败，请与技术支持联系！\n"
              "catalogue subjects=1 chapters=2 points=1 questions=1 lessons=1 papers=1\n"
              "ok\n");
}

TEST_F(DriveTest, ExecutableReadsItsStandardInput) {
    WriteCatalogue();
    // The quoted 'EOF' keeps the shell from expanding anything in the commands.
    const std::string command = std::string(TESSALY_DRIVE_EXE) + " --appdir '" + m_dir.string() +
                                "' --screen 1024x768 <<'EOF'\ncatalogue\nquit\nEOF\n";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(output,
              "catalogue subjects=1 chapters=2 points=1 questions=1 lessons=1 papers=1\n"
              "ok\n"
              "ok\n");
}

// Two drivers on one program folder at the same time, each playing question
// 1001 of the sample course over and over: their writes meet the other's
// locks all the time, and every method either of them prints is stored.
TEST_F(DriveTest, TwoDriversOnOneFolderStoreEveryMethodTheyReport) {
    const fs::path course = TESSALY_APPDIR;
    // Hard links spare copying the course's data, but need the temporary folder on the same file
    // system as the course.
    fs::copy(course / "dat", m_dir / "dat",
             fs::copy_options::recursive | fs::copy_options::create_hard_links |
                 fs::copy_options::skip_existing);
    fs::copy(course / "pf_blue", m_dir / "pf_blue",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    fs::copy_file(course / "cfg.ini", m_dir / "cfg.ini");
    constexpr int kPlays = 60;
    std::string script;
    for (int i = 0; i < kPlays; ++i) script += "question 1001\nclick 40 440\ndblclick 40 440\n";
    Write("plays.txt", script + "quit\n");
    const std::string command =
        std::string(TESSALY_DRIVE_EXE) + " --appdir '" + m_dir.string() + "' 2>/dev/null < ";
    // The first start, alone: the study records are made from the template.
    Write("start.txt", "question 1001\nquit\n");
    ASSERT_EQ(
        std::system((command + "'" + (m_dir / "start.txt").string() + "' >/dev/null").c_str()), 0);
    const std::string plays = command + "'" + (m_dir / "plays.txt").string() + "'";
    // Both processes are started before either is read, so they run side by side. The second one's
    // output waits in its pipe while the first is read to its end.
    FILE* drivers[] = {::popen(plays.c_str(), "r"), ::popen(plays.c_str(), "r")};
    int printed = 0;
    for (FILE* pipe : drivers) {
        ASSERT_NE(pipe, nullptr);
        char line[256];
        while (std::fgets(line, sizeof line, pipe)) {
            if (std::string(line).rfind("method ", 0) == 0) ++printed;
        }
        EXPECT_EQ(::pclose(pipe), 0);
    }
    // Two drivers, 60 plays each and two methods a play: 2 * 60 * 2 = 240 lines.
    EXPECT_EQ(printed, 2 * kPlays * 2);
    plat::Database db;
    ASSERT_TRUE(db.Open((m_dir / "oprecord.mdb").string()));
    // The count takes in rows of the lone first start too; that run makes no clicks, so the total
    // has to match the methods printed by the two drivers.
    const auto stored = db.Query("SELECT count(*) FROM tb_op_tm_detail WHERE f_id = 1001");
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[0].values[0].AsInt64(), printed);
}

}  // namespace
