// The study records when they cannot be stored for a while, through the
// program itself on the generated sample course: another program keeps the
// record file locked while the learner solves a question, and the disk fills
// up as the learner hands in an examination. The window goes on at once, the
// learner is told, and the rows are stored, each result whole, once the file
// can be written again. The full disk is the platform's stand-in for one.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/korvel_app.h"
#include "app/korvel_dlg.h"
#include "app/record_watch.h"
#include "damaged_pages.h"
#include "data/globals.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "harness.h"
#include "pages/exam.h"
#include "pages/exam_list.h"
#include "pages/exam_panel.h"
#include "pages/exam_result.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/htmldlg.h"
#include "pages/page_text.h"
#include "platform/database.h"
#include "program_fixture.h"
#include "study_rows.h"

namespace {

namespace fs = std::filesystem;
using programtest::Click;
using programtest::WaitForPage;
using Row = std::vector<std::string>;

class RecordKeepingEndToEnd : public programtest::ProgramTest {
protected:
    bool Told(const std::string& text) const { return TimesTold(text) > 0; }
    std::ptrdiff_t TimesTold(const std::string& text) const {
        const auto& shown = (*m_boxes)->shown;
        return std::count_if(shown.begin(), shown.end(),
                             [&](const auto& box) { return box.text == text; });
    }

    // Milliseconds a call took on the real clock: how long the window stood still.
    template <class Act>
    static std::int64_t MsTaken(Act act) {
        const auto start = std::chrono::steady_clock::now();
        act();
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    }

    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The disk fills up for as long as it lives.
    struct FullDisk {
        FullDisk() { plat::SimulateFullDisk(true); }
        ~FullDisk() { plat::SimulateFullDisk(false); }
    };
};

TEST_F(RecordKeepingEndToEnd,
       AQuestionSolvedWhileAnotherProgramLocksTheRecordsGoesOnAtOnceAndIsStoredAfterwards) {
    RunProgram([&](CKorvelDlg& main) {
        // Gone, with its lock, whenever the learner's part ends.
        plat::Database other;
        ASSERT_NO_FATAL_FAILURE(programtest::OpenChapterOne(main));
        Click(*main.GetExerList(), "#btnStart");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion != nullptr; }));
        ASSERT_EQ(g_pCurQuestion->m_nId, 1001);

        ASSERT_TRUE(other.Open((m_dir / "oprecord.mdb").string()));
        ASSERT_TRUE(other.ExecuteScript("BEGIN IMMEDIATE"));
        // Both methods of the question, each recorded as it is used.
        const std::int64_t froze = MsTaken([] {
            testing_support::ClickAt(*g_pCurFrameWnd, 40, 440);
            testing_support::DoubleClickAt(*g_pCurFrameWnd, 40, 440);
            testing_support::Pump();
        });
        EXPECT_LT(froze, plat::kDatabaseLockWaitMs / 4);
        EXPECT_EQ(g_pCurQuestion->m_nCurFrame, g_pCurQuestion->m_nFrameCount);

        // Kept as long as a statement would wait for the lock: the learner
        // hears of it, once.
        ASSERT_TRUE(plat::WaitForBrowser([] { return g_pConnection->WritesHeld(); }));
        testing_support::Pump();
        EXPECT_FALSE(Told(app::kRecordsNotSavedText));
        testing_support::AdvanceMs(plat::kDatabaseLockWaitMs);
        EXPECT_TRUE(Told(app::kRecordsNotSavedText));

        ASSERT_TRUE(other.ExecuteScript("COMMIT"));
        EXPECT_TRUE(g_pConnection->FinishWrites());
        Click(*main.GetPracticePlayer(), "#ButtonStop");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion == nullptr; }));
    });
    EXPECT_EQ(Rows("SELECT f_id, f_fmindex, f_method FROM tb_op_tm_detail ORDER BY rowid"),
              (std::vector<Row>{{"1001", "1", "1"}, {"1001", "2", "2"}}));
    EXPECT_EQ(Rows("SELECT f_id, f_fmindex, f_method FROM tb_st_tmmethod ORDER BY rowid"),
              (std::vector<Row>{{"1001", "1", "1"}, {"1001", "2", "2"}}));
    EXPECT_EQ(Rows("SELECT f_id FROM tb_op_tm ORDER BY rowid"), (std::vector<Row>{{"1001"}}));
}

// A backup or sync tool's lock keeps readers out too: the question the
// learner goes on to cannot read the methods used in it before. The next
// question still comes up at once (it waited as long as writes wait, then
// showed the engine's English, and stored the question left only after that
// box), the learner is told once in Chinese and goes on, and the attempts are
// stored once the lock is gone.
TEST_F(RecordKeepingEndToEnd, UnderALockThatKeepsReadersOutTheNextQuestionComesUpAtOnce) {
    RunProgram([&](CKorvelDlg& main) {
        plat::Database other;
        ASSERT_NO_FATAL_FAILURE(programtest::OpenChapterOne(main));
        Click(*main.GetExerList(), "#btnStart");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion != nullptr; }));
        CExerPlayDlg& player = *main.GetPracticePlayer();

        ASSERT_TRUE(other.Open((m_dir / "oprecord.mdb").string()));
        ASSERT_TRUE(other.ExecuteScript("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(other.Execute(
            "INSERT INTO tb_localversion (f_filename, f_path, f_version) VALUES ('tool.exe', '', 1)"));
        const std::int64_t froze = MsTaken([&] {
            Click(player, "#ButtonNext");
            ASSERT_TRUE(plat::WaitForBrowser(
                [&] { return g_pCurQuestion != nullptr && g_pCurQuestion->m_nId == 1002; }));
        });
        EXPECT_LT(froze, plat::kDatabaseLockWaitMs / 4);
        ASSERT_TRUE(plat::WaitForBrowser([&] { return !(*m_boxes)->shown.empty(); }));
        Click(player, "#ButtonNext");
        ASSERT_TRUE(plat::WaitForBrowser(
            [&] { return g_pCurQuestion != nullptr && g_pCurQuestion->m_nId == 1003; }));
        testing_support::Pump();

        ASSERT_TRUE(other.ExecuteScript("COMMIT"));
        EXPECT_TRUE(g_pConnection->FinishWrites());
        Click(player, "#ButtonStop");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion == nullptr; }));
    });
    std::vector<std::string> shown;
    for (const auto& box : (*m_boxes)->shown) shown.push_back(box.text);
    EXPECT_EQ(shown, std::vector<std::string>{kRecordsLockedReadText});
    EXPECT_EQ(Rows("SELECT f_id FROM tb_op_tm ORDER BY rowid"),
              (std::vector<Row>{{"1001"}, {"1002"}, {"1003"}}));
}

// Damage met in the study records while the learner practises (a failing
// disk, a stray write) is told when it is met, once, in Chinese, as at
// start-up; nothing more goes into the file, and the study state goes to the
// status files at the end.
TEST_F(RecordKeepingEndToEnd, DamageMetWhileTheLearnerPractisesIsToldOnceAndTheStateKept) {
    const std::string records = (m_dir / "oprecord.mdb").string();
    std::string damaged;
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(programtest::OpenChapterOne(main));
        Click(*main.GetExerList(), "#btnStart");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion != nullptr; }));
        CExerPlayDlg& player = *main.GetPracticePlayer();
        ASSERT_TRUE(g_pConnection->FinishWrites());
        testing_support::DamageDatabasePages(records);
        damaged = ReadBytes(records);

        Click(player, "#ButtonNext");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return Told(kDatabaseDamagedText); }));
        Click(player, "#ButtonNext");
        ASSERT_TRUE(plat::WaitForBrowser(
            [&] { return g_pCurQuestion != nullptr && g_pCurQuestion->m_nId == 1003; }));
        testing_support::Pump();
        Click(player, "#ButtonStop");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion == nullptr; }));
    });
    const auto& shown = (*m_boxes)->shown;
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const auto& box) { return box.text == kDatabaseDamagedText; }),
              1);
    EXPECT_EQ(shown.size(), 1u) << shown.back().text;
    EXPECT_EQ(ReadBytes(records), damaged);
    EXPECT_TRUE(fs::exists(m_dir / "pf_blue" / ".tm.st"));
}

// Twice in one session: the learner hears of the second full disk too, once
// the first was over.
TEST_F(RecordKeepingEndToEnd,
       AFullDiskAtHandInLeavesTheResultOnScreenTellsTheLearnerAndStoresItWhenSpaceReturns) {
    {
        // A quick examination, as the paper list's box was left ticked.
        std::ifstream in(m_dir / "cfg.ini", std::ios::binary);
        std::string settings(std::istreambuf_iterator<char>(in), {});
        const std::size_t at = settings.find("NeedLogin=0");
        ASSERT_NE(at, std::string::npos);
        settings.replace(at, 11, "NeedLogin=1");
        std::ofstream(m_dir / "cfg.ini", std::ios::binary) << settings;
    }
    // The result page's file cannot be written, as on the full disk: a
    // folder of its name refuses the write.
    fs::create_directories(m_dir / "pf_blue" / ".testresult.htm");
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(programtest::OpenPaperList(main));
        Click(*main.GetPaperList(), "#btnStart");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion != nullptr; }));
        ASSERT_NE(g_pExamPanel, nullptr);

        auto full = std::make_unique<FullDisk>();
        programtest::ClickPanel(pages::IDC_EXAM_HANDIN);
        CTest5Dlg* result = nullptr;
        for (CWnd* child : main.GetChildren()) {
            if (auto* page = dynamic_cast<CTest5Dlg*>(child)) result = page;
        }
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(WaitForPage(*result,
                                "document.body.innerText.indexOf('本次考试得分为') >= 0 && "
                                "!!document.getElementById('ButtonReview') && "
                                "!!document.getElementById('ButtonExit')"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return Told(app::kRecordsNotSavedText); }));
        EXPECT_TRUE(Told(pages::kPageFailedText));
        EXPECT_TRUE(g_pConnection->WritesHeld());
        // The result's two rows wait as one batch: stored together or not at all.
        const auto waiting = testing_support::WaitingBatchKinds();
        EXPECT_NE(std::find(waiting.begin(), waiting.end(),
                            std::vector<std::string>{"tb_op_test insert", "tb_st_test insert"}),
                  waiting.end())
            << testing::PrintToString(waiting);

        full.reset();
        EXPECT_TRUE(g_pConnection->FinishWrites());
        Click(*result, "#ButtonExit");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return main.GetPaperList()->IsWindowVisible(); }));

        // The same paper again, and the disk full again at its hand-in.
        ASSERT_TRUE(WaitForPage(*main.GetPaperList(), "document.getElementById('login').checked"));
        Click(*main.GetPaperList(), "#btnStart");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion != nullptr; }));
        full = std::make_unique<FullDisk>();
        programtest::ClickPanel(pages::IDC_EXAM_HANDIN);
        ASSERT_TRUE(
            plat::WaitForBrowser([&] { return TimesTold(app::kRecordsNotSavedText) == 2; }));
        full.reset();
        EXPECT_TRUE(g_pConnection->FinishWrites());
    });
    EXPECT_EQ(Rows("SELECT f_id, f_score FROM tb_op_test"),
              (std::vector<Row>{{"1", "0"}, {"1", "0"}}));
    EXPECT_EQ(Rows("SELECT f_id, f_score FROM tb_st_test"), (std::vector<Row>{{"1", "0"}}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_op_tm WHERE f_opid LIKE 'test%'"),
              (std::vector<Row>{{"2"}}));
}

}  // namespace
