// The program itself, run as a process of its own from the test's program
// folder (on a screen large enough for no warning), closed from outside as
// the end of a desktop session closes it: by a termination signal. It goes
// the way its quit button goes.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "child_process.h"
#include "shell_fixture.h"

namespace apptest {
namespace {

constexpr int kStartTimeoutMs = 60000;
constexpr int kExitTimeoutMs = 30000;

using Table = std::vector<std::vector<std::string>>;

TEST_F(ShellTest, ATerminationSignalClosesTheProgramAsItsQuitButtonDoes) {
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
    // The main window's close wrote its settings back ...
    EXPECT_EQ(ReadFile("cfg.ini"),
              "[Home]\r\nCustomerID=0\r\n[ExerPlay]\r\nAutoNext=0\r\nAutoHelp=0\r\n[Test]\r\n"
              "NeedLogin=0\r\nShowHelp=0\r\n");
    // ... and the exit saved the study state, recorded the run and took the
    // marker away.
    EXPECT_EQ(Rows("SELECT f_id, f_status FROM tb_st_tm ORDER BY f_id"),
              (Table{{"1001", "0"}, {"1002", "0"}}));
    EXPECT_EQ(Rows("SELECT f_kmid, f_userid, f_jifen FROM tb_op_login"),
              (Table{{"1", "default", "1"}}));
    EXPECT_TRUE(Rows("SELECT * FROM tb_rawdata").empty());
}

}  // namespace
}  // namespace apptest
