// One examination's hand-in and result page through the program itself, on a
// program folder kept from one process to the next, for
// scripts/kill_exam_runs.sh, which kills the first process with SIGKILL at a
// random moment of it and then checks, with the second, what it left. Not a
// test of the suite: it is run by hand, through that script.
//
// TESSALY_KILL_DIR: the program folder (laid out from the sample course when
// it has no dat folder yet). TESSALY_KILL_MARK: the prefix of the marker
// files the script watches.
//
// KillRun.HandIn: the first start; a quick examination of paper 1 with item
//   1 solved, handed in; the result page, its exit, the program closed.
//   "<mark>.handin" is written just before the hand-in, "<mark>.done" once the
//   paper list shows again.
// KillRun.NextStart: the database whole and the result stored whole or not
//   at all (its row, its score and the paper's state agreeing); then the
//   program starts, its paper list shows that result, and it closes as usual.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/korvel_dlg.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "harness.h"
#include "pages/exam_list.h"
#include "pages/exam_panel.h"
#include "pages/exam_result.h"
#include "platform/files.h"
#include "platform/text.h"
#include "practice_fixture.h"
#include "program_fixture.h"

namespace {

namespace fs = std::filesystem;
using programtest::Click;
using programtest::FirstPaperRow;
using programtest::OpenPaperList;
using programtest::Eval;
using programtest::WaitForPage;
using testing_support::AdvanceMs;
using testing_support::ClickAt;
using testing_support::Pump;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

class KillRun : public programtest::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_FALSE(Env("TESSALY_KILL_DIR").empty()) << "run through scripts/kill_exam_runs.sh";
        m_dir = Env("TESSALY_KILL_DIR");
        if (!fs::exists(m_dir / "dat")) {
            practicetest::LayOutSampleCourse(m_dir);
            // The quick examination: no login page.
            const std::string cfg = (m_dir / "cfg.ini").string();
            std::string text = plat::ReadFileBytes(cfg).value_or("");
            text.replace(text.find("NeedLogin=0"), 11, "NeedLogin=1");
            ASSERT_TRUE(plat::WriteFileBytes(cfg, text));
        }
        plat::SetScreenSizeOverride({1280, 1024});
    }

    static void Mark(const std::string& what) {
        std::ofstream(Env("TESSALY_KILL_MARK") + "." + what) << what << "\n";
    }

};

TEST_F(KillRun, HandIn) {
    RunProgram([&](CKorvelDlg& main) {
        OpenPaperList(main);
        Click(*main.GetPaperList(), "#btnStart");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pExamPanel != nullptr; }));
        ASSERT_NE(g_pCurQuestion, nullptr);
        AdvanceMs(60'000);
        ClickAt(*g_pCurFrameWnd, 40, 440);
        testing_support::DoubleClickAt(*g_pCurFrameWnd, 40, 440);
        Pump();
        AdvanceMs(30'000);

        Mark("handin");
        CWnd* handIn = g_pExamPanel->GetDlgItem(static_cast<int>(pages::IDC_EXAM_HANDIN));
        ASSERT_NE(handIn, nullptr);
        ClickAt(*handIn, handIn->GetClientRect().Width() / 2, handIn->GetClientRect().Height() / 2);
        Pump();
        CTest5Dlg* result = nullptr;
        for (CWnd* child : main.GetChildren()) {
            if (auto* page = dynamic_cast<CTest5Dlg*>(child)) result = page;
        }
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(WaitForPage(*result, "document.getElementById('ButtonExit') != null"));
        Click(*result, "#ButtonExit");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return main.GetPaperList()->IsWindowVisible(); }));
        Mark("done");
    });
}

TEST_F(KillRun, NextStart) {
    ASSERT_EQ(Rows("PRAGMA integrity_check"), std::vector<Row>{{"ok"}});
    const std::vector<Row> results = Rows(
        "SELECT f_score, strftime('%s', f_end) - strftime('%s', f_start) FROM tb_op_test "
        "WHERE f_id = 1");
    const std::vector<Row> states =
        Rows("SELECT f_score, f_timeused FROM tb_st_test WHERE f_id = 1");
    ASSERT_LE(results.size(), 1u);
    // The examination row and the paper's state: both with the same result, or neither.
    EXPECT_EQ(results, states);
    const bool stored = !results.empty();
    if (stored) {
        EXPECT_EQ(results[0], (Row{"2", "90"}));
    }
    std::cout << "result " << (stored ? "stored" : "none") << std::endl;
    const std::vector<Row> sessions = Rows("SELECT count(*) FROM tb_op_login");

    std::string firstRow;
    RunProgram([&](CKorvelDlg& main) {
        OpenPaperList(main);
        firstRow = FirstPaperRow(main);
    });
    EXPECT_EQ(firstRow.find(" 2分 ") != std::string::npos, stored) << firstRow;
    // The run closed as usual: its session row is there.
    EXPECT_EQ(Rows("SELECT count(*) FROM tb_op_login"),
              std::vector<Row>{{std::to_string(std::stoi(sessions.at(0).at(0)) + 1)}});
    EXPECT_EQ(Rows("PRAGMA integrity_check"), std::vector<Row>{{"ok"}});
}

}  // namespace
