// The program itself, run as a process of its own from the test's program
// folder (on a screen large enough for no warning), closed from outside as
// the end of a desktop session closes it: by a termination signal, which it
// goes the way its quit button goes; or by its display going away first,
// when it can no longer show anything but still stores what it must.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "child_process.h"
#include "shell_fixture.h"

namespace apptest {
namespace {

constexpr int kStartTimeoutMs = 60000;
constexpr int kExitTimeoutMs = 30000;

using Table = std::vector<std::vector<std::string>>;

// cfg.ini with only [Home] once the main window's settings are written back.
constexpr char kSettingsWrittenBack[] =
    "[Home]\r\nCustomerID=0\r\n[ExerPlay]\r\nAutoNext=0\r\nAutoHelp=0\r\n[Test]\r\n"
    "NeedLogin=0\r\nShowHelp=0\r\n";

// A program's path on the search path; "" when there is none.
std::string OnPath(const std::string& name) {
    std::stringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

class ProgramEndTest : public ShellTest {
protected:
    // What the program stores at its end, however it comes: the main
    // window's settings written back, the study state saved, the run
    // recorded and the marker taken away.
    void ExpectWhatAnEndStores() {
        EXPECT_EQ(ReadFile("cfg.ini"), kSettingsWrittenBack);
        EXPECT_EQ(Rows("SELECT f_id, f_status FROM tb_st_tm ORDER BY f_id"),
                  (Table{{"1001", "0"}, {"1002", "0"}}));
        EXPECT_EQ(Rows("SELECT f_kmid, f_userid, f_jifen FROM tb_op_login"),
                  (Table{{"1", "default", "1"}}));
        EXPECT_TRUE(Rows("SELECT * FROM tb_rawdata").empty());
    }
};

TEST_F(ProgramEndTest, ATerminationSignalClosesTheProgramAsItsQuitButtonDoes) {
    WriteFile("cfg.ini", "[Home]\r\nCustomerID=0\r\n");
    // The program takes its folder from its own executable's path.
    std::filesystem::copy_file(TESSALY_PROGRAM, m_dir / "tessaly");
    WriteFile("screen.json",
              R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1280, "height": 1024}]})");
    ChildProcess program((m_dir / "tessaly").string(), {},
                         {"TESSALY_STARTUP_PROBE=open", "QT_QPA_PLATFORM=offscreen:configfile=" +
                                                            (m_dir / "screen.json").string()});
    ASSERT_TRUE(program.WaitForLine("home page shown", kStartTimeoutMs));
    ASSERT_EQ(Rows("SELECT COUNT(*) FROM tb_rawdata WHERE f_id = 0"), (Table{{"1"}}));

    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(kExitTimeoutMs), 0);
    ExpectWhatAnEndStores();
}

// The display the program shows on ends under it, as when a desktop session
// ends before it asks its programs to close: the toolkit ends the process at
// once, but the settings, the study state, the run and the marker's removal
// are stored.
TEST_F(ProgramEndTest, TheEndOfItsDisplayStoresWhatAnEndStores) {
    WriteFile("cfg.ini", "[Home]\r\nCustomerID=0\r\n");
    std::filesystem::copy_file(TESSALY_PROGRAM, m_dir / "tessaly");
    const std::string xvfb = OnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "no X server (Xvfb) on this machine";
    // The server picks a free display and writes its number once it listens.
    ChildProcess server(
        xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    const std::string display = server.ReadLine(kStartTimeoutMs);
    ASSERT_FALSE(display.empty()) << "the X server did not start";
    ChildProcess program(
        (m_dir / "tessaly").string(), {},
        {"TESSALY_STARTUP_PROBE=open", "QT_QPA_PLATFORM=xcb", "DISPLAY=:" + display});
    ASSERT_TRUE(program.WaitForLine("home page shown", kStartTimeoutMs));

    server.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(kExitTimeoutMs), 1);
    ExpectWhatAnEndStores();
}

}  // namespace
}  // namespace apptest
