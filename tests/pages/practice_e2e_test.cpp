// A practice session through the program itself, on the generated sample
// course: the learner opens the exercise list, picks chapter 1, starts,
// ticks automatic moving on, plays the first question to its last frame,
// sees the second one come up and stops. The study records hold the two
// attempts, and after a restart of the program the list shows their status.
// And the next question comes up while the disk still holds up the storing
// of the question left. And the tick for moving on, set or cleared, shows as
// the learner left it after the program was closed and started again. Every
// step is a click or key on the program's own windows and pages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/korvel_dlg.h"
#include "broken_pack.h"
#include "data/globals.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "harness.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/htmldlg.h"
#include "pages/shell.h"
#include "platform/database.h"
#include "platform/picture.h"
#include "platform/text.h"
#include "practice_fixture.h"
#include "program_fixture.h"
#include "questions/ids.h"

namespace {

using programtest::Click;
using programtest::Eval;
using programtest::OpenChapterOne;
using programtest::WaitForPage;
using Row = std::vector<std::string>;

class PracticeEndToEnd : public programtest::ProgramTest {
protected:
    // Chapter 1 started from its list: its first question and the player's
    // page naming it.
    static void StartChapterOne(CKorvelDlg& main) {
        OpenChapterOne(main);
        Click(*main.GetExerList(), "#btnStart");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion != nullptr; }));
        ASSERT_TRUE(
            WaitForPage(*main.GetPracticePlayer(), "document.getElementById('tmno').value == '1'"));
    }
};

TEST_F(PracticeEndToEnd, ChapterOneIsPractisedRecordedAndShownAfterARestart) {
    RunProgram([&](CKorvelDlg& main) {
        OpenChapterOne(main);
        Click(*main.GetExerList(), "#btnStart");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion != nullptr; }));
        CExerPlayDlg& player = *main.GetPracticePlayer();
        EXPECT_TRUE(player.IsWindowVisible());
        EXPECT_FALSE(main.GetLeftMenu()->IsWindowVisible());
        EXPECT_EQ(g_pCurQuestion->m_nId, 1001);
        EXPECT_EQ(player.m_arrTM.size(), 14u);

        // Automatic moving on, ticked in the page.
        ASSERT_TRUE(WaitForPage(player, "document.getElementById('tmno').value == '1'"));
        Click(player, "#autonext");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return player.m_bAutoNext == 1; }));

        // A minute on the first question, time enough to read the second one
        // ahead: the icon clicked, then opened.
        plat::WaitForDecodeAhead();
        const std::size_t takenAhead = plat::PicturesTakenAhead();
        testing_support::AdvanceMs(60'000);
        testing_support::ClickAt(*g_pCurFrameWnd, 40, 440);
        ASSERT_EQ(g_pCurQuestion->m_nCurFrame, 2);
        testing_support::DoubleClickAt(*g_pCurFrameWnd, 40, 440);
        testing_support::Pump();
        ASSERT_NE(g_pCurQuestion, nullptr);
        EXPECT_EQ(g_pCurQuestion->m_nId, 1002);
        EXPECT_EQ(g_pCurQuestion->m_nCurFrame, 1);
        EXPECT_EQ(player.m_nCurrent, 2);
        // Its frames, and the finish banner the first question showed too.
        EXPECT_EQ(plat::PicturesTakenAhead() - takenAhead,
                  static_cast<std::size_t>(g_pCurQuestion->m_nFrameCount) + 1);
        EXPECT_TRUE(WaitForPage(player,
                                "document.getElementById('tmno').value == '2' && "
                                "document.getElementById('autonext').checked"));

        // Half a minute on the second, then stop: back to the list.
        testing_support::AdvanceMs(30'000);
        Click(player, "#ButtonStop");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion == nullptr; }));
        EXPECT_TRUE(main.GetExerList()->IsWindowVisible());
        EXPECT_FALSE(player.IsWindowVisible());
        EXPECT_FALSE(pages::g_bPracticeRunning);
    });
    EXPECT_EQ(
        Rows("SELECT f_userid, f_opid, f_kmid, f_zjid, f_zsdid, f_id, f_start, f_end, f_jifen, "
             "f_result FROM tb_op_tm ORDER BY rowid"),
        (std::vector<Row>{{"default", "op2026-03-02 09:30:01", "1", "1", "1", "1001",
                           "2026-03-02 09:30:01", "2026-03-02 09:31:01", "1", "1"},
                          {"default", "op2026-03-02 09:31:01", "1", "1", "1", "1002",
                           "2026-03-02 09:31:01", "2026-03-02 09:31:31", "1", "-1"}}));
    EXPECT_EQ(Rows("SELECT f_opid, f_id, f_fmindex, f_method FROM tb_op_tm_detail ORDER BY rowid"),
              (std::vector<Row>{{"op2026-03-02 09:30:01", "1001", "1", "1"},
                                {"op2026-03-02 09:30:01", "1001", "2", "2"}}));
    // 1001 was stored when it was left, 1002 and the others at the exit.
    EXPECT_EQ(Rows("SELECT f_id, f_status FROM tb_st_tm WHERE f_status <> 0 ORDER BY f_id"),
              (std::vector<Row>{{"1001", "1"}, {"1002", "-1"}}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_st_tm"),
              (std::vector<Row>{{std::to_string(questions::kQuestionCount)}}));

    // The restart: the list shows what was done.
    std::vector<int> statuses;
    std::string pictures;
    RunProgram([&](CKorvelDlg& main) {
        OpenChapterOne(main);
        for (CTM* tm : main.GetExerList()->m_arrShown) statuses.push_back(tm->m_nStatus);
        pictures = Eval(*main.GetExerList(),
                        "(function(){var r=document.getElementById('tmtable').rows,o=[];"
                        "for(var i=1;i<=3;i++){var img=r[i].cells[0].querySelector('img');"
                        "o.push(img?img.getAttribute('src'):'-');}return o.join(',');})()");
    });
    ASSERT_EQ(statuses.size(), 14u);
    EXPECT_EQ(statuses[0], 1);
    EXPECT_EQ(statuses[1], -1);
    EXPECT_EQ(statuses[2], 0);
    EXPECT_EQ(pictures, "img/img_hr.png,img/img_w.png,-");
    EXPECT_TRUE(m_boxes && (**m_boxes).shown.empty()) << (**m_boxes).shown.front().text;
}

// Storing the question left waits for the disk (here for another program
// that holds the study records' write lock); the learner does not: the next
// question comes up at once, and the attempt is stored once the lock is free.
TEST_F(PracticeEndToEnd, TheNextQuestionComesUpWhileTheQuestionLeftWaitsToBeStored) {
    plat::Database other;
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(StartChapterOne(main));
        CExerPlayDlg& player = *main.GetPracticePlayer();

        ASSERT_TRUE(other.Open((m_dir / "oprecord.mdb").string()));
        ASSERT_TRUE(other.ExecuteScript("BEGIN IMMEDIATE"));
        Click(player, "#ButtonNext");
        ASSERT_TRUE(plat::WaitForBrowser(
            [&] { return g_pCurQuestion != nullptr && g_pCurQuestion->m_nId == 1002; }));
        EXPECT_TRUE(WaitForPage(player, "document.getElementById('tmno').value == '2'"));
        EXPECT_EQ(other.Query("SELECT COUNT(*) AS n FROM tb_op_tm")->Get(0, "n").AsInt64(), 0);

        ASSERT_TRUE(other.ExecuteScript("COMMIT"));
        EXPECT_EQ(Rows("SELECT f_id FROM tb_op_tm"), (std::vector<Row>{{"1001"}}));
    });
}

// A question whose pack is broken is refused the moment it comes up: the
// learner is told once, it shows nothing and nothing is recorded of it (no
// attempt, no state), and the practice goes on to the next question.
struct BrokenPackCase {
    const char* name;
    practicetest::PackDamage damage;
    const char* shown;  // the text, after the pack's path where it names it
};

class BrokenPackPractice : public PracticeEndToEnd,
                           public testing::WithParamInterface<BrokenPackCase> {};

TEST_P(BrokenPackPractice, TheQuestionIsRefusedWithItsMessageAndRecordedNowhere) {
    practicetest::DamagePack(m_dir, 1002, GetParam().damage);
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(StartChapterOne(main));
        CExerPlayDlg& player = *main.GetPracticePlayer();
        testing_support::AdvanceMs(20'000);

        Click(player, "#ButtonNext");
        ASSERT_TRUE(WaitForPage(player, "document.getElementById('tmno').value == '2'"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return (**m_boxes).shown.size() == 1; }));
        EXPECT_EQ(g_pCurFrameWnd, nullptr);
        ASSERT_NE(g_pCurQuestion, nullptr);
        ASSERT_NE(g_pCurQuestion->m_pTM, nullptr);
        EXPECT_EQ(g_pCurQuestion->m_pTM->m_nStatus, 0);
        testing_support::AdvanceMs(20'000);

        Click(player, "#ButtonNext");
        ASSERT_TRUE(WaitForPage(player, "document.getElementById('tmno').value == '3'"));
        ASSERT_TRUE(plat::WaitForBrowser(
            [&] { return g_pCurQuestion != nullptr && g_pCurQuestion->m_nId == 1003; }));
        EXPECT_EQ(practicetest::CurrentFrame(), 1);
        Click(player, "#ButtonStop");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion == nullptr; }));
    });
    ASSERT_EQ((**m_boxes).shown.size(), 1u);
    EXPECT_TRUE((**m_boxes).shown[0].text.ends_with(GetParam().shown)) << (**m_boxes).shown[0].text;
    EXPECT_EQ(Rows("SELECT f_id, f_result FROM tb_op_tm ORDER BY rowid"),
              (std::vector<Row>{{"1001", "-1"}, {"1003", "-1"}}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_op_tm_detail WHERE f_id = 1002"),
              (std::vector<Row>{{"0"}}));
    EXPECT_EQ(Rows("SELECT f_status FROM tb_st_tm WHERE f_id = 1002"), (std::vector<Row>{{"0"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, BrokenPackPractice,
    testing::Values(
        BrokenPackCase{"FramePictureMissing", practicetest::PackDamage::FramePictureRenamed,
                       "\\dat\\tmdb\\1002.dat 缺少第2步的画面bg2.jpg，请与技术支持联系！"},
        BrokenPackCase{"DirectoryPointingToItself", practicetest::PackDamage::DirectoryLoop,
                       "Extra files error ."},
        BrokenPackCase{"Truncated", practicetest::PackDamage::Truncated,
                       "读取文件列表失败，请与技术支持联系！"},
        BrokenPackCase{"FrameScriptMissing", practicetest::PackDamage::FrameScriptRenamed,
                       "读取course.ini失败，请与技术支持联系！"},
        BrokenPackCase{"FrameScriptGarbled", practicetest::PackDamage::FrameScriptOverwritten,
                       "读取course.ini失败，请与技术支持联系！"}),
    [](const testing::TestParamInfo<BrokenPackCase>& info) {
        return std::string(info.param.name);
    });

// The tick for moving on by itself, set or cleared in the player, is what the
// player shows after the program was closed and started again, whether the
// learner stopped the practice first or closed the program while practising.
struct AutoNextCase {
    const char* name;
    bool tickedBefore;
    bool stopFirst;
};

void PrintTo(const AutoNextCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoNextAcrossARestart : public PracticeEndToEnd,
                               public ::testing::WithParamInterface<AutoNextCase> {
protected:
    std::string Settings() const {
        std::ifstream in(m_dir / "cfg.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteSettings(const std::string& text) const {
        std::ofstream(m_dir / "cfg.ini", std::ios::binary | std::ios::trunc) << text;
    }
    // Opens chapter 1's practice and waits until the player shows its first
    // question with the tick as given.
    static void StartChapterOne(CKorvelDlg& main, bool ticked) {
        ASSERT_NO_FATAL_FAILURE(PracticeEndToEnd::StartChapterOne(main));
        ASSERT_TRUE(WaitForPage(*main.GetPracticePlayer(),
                                std::string("document.getElementById('autonext').checked == ") +
                                    (ticked ? "true" : "false")));
    }
};

TEST_P(AutoNextAcrossARestart, IsWhatTheLearnerLeftIt) {
    const bool before = GetParam().tickedBefore;
    const bool after = !before;
    std::string settings = Settings();
    const std::size_t at = settings.find("AutoNext=0");
    ASSERT_NE(at, std::string::npos) << settings;
    settings[at + 9] = before ? '1' : '0';
    WriteSettings(settings);

    RunProgram([&](CKorvelDlg& main) {
        SCOPED_TRACE("first run");
        StartChapterOne(main, before);
        CExerPlayDlg& player = *main.GetPracticePlayer();
        Click(player, "#autonext");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return player.m_bAutoNext == int(after); }));
        if (GetParam().stopFirst) {
            Click(player, "#ButtonStop");
            ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion == nullptr; }));
        }
    });
    settings[at + 9] = after ? '1' : '0';
    EXPECT_EQ(Settings(), settings);

    // A new process starts with none of the last one's globals: the practice
    // the program was closed in is not running any more.
    pages::ResetShellGlobals();

    RunProgram([&](CKorvelDlg& main) {
        SCOPED_TRACE("second run");
        StartChapterOne(main, after);
        EXPECT_EQ(main.GetPracticePlayer()->m_bAutoNext, int(after));
    });
    for (const auto& box : (**m_boxes).shown) ADD_FAILURE() << box.text;
}

INSTANTIATE_TEST_SUITE_P(Closes, AutoNextAcrossARestart,
                         ::testing::Values(AutoNextCase{"TickedThenStopped", false, true},
                                           AutoNextCase{"ClearedWhilePractising", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
