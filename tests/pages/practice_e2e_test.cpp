// A practice session through the program itself, on the generated sample
// course: the learner opens the exercise list, picks chapter 1, starts,
// ticks automatic moving on, plays the first question to its last frame,
// sees the second one come up and stops. The study records hold the two
// attempts, and after a restart of the program the list shows their status.
// Every step is a click or key on the program's own windows and pages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/korvel_app.h"
#include "app/korvel_dlg.h"
#include "app/splash.h"
#include "data/globals.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "harness.h"
#include "page_driver.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/htmldlg.h"
#include "pages/shell.h"
#include "platform/database.h"
#include "platform/text.h"
#include "practice_fixture.h"

namespace fs = std::filesystem;

namespace {

using Row = std::vector<std::string>;

class TestApp : public CKorvelApp {
public:
    explicit TestApp(std::string folder) : m_folder(std::move(folder)) {}

protected:
    std::string ProgramFolder() const override { return m_folder; }

private:
    std::string m_folder;
};

std::string Eval(CDHtmlDialog& page, const std::string& script) {
    return testing_support::EvalIn(*page.GetBrowser(), script);
}

// Waits until the page last navigated to has loaded (the one before it may
// still show for a moment) and the condition holds in it.
bool WaitForPage(CDHtmlDialog& page, const std::string& condition) {
    return testing_support::WaitForPageIn(*page.GetBrowser(), condition);
}

void Click(CDHtmlDialog& page, const std::string& selector) {
    testing_support::ClickIn(*page.GetBrowser(), selector);
}

class PracticeEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tessaly-e2e-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        m_dir = m_root / "program";
        practicetest::LayOutSampleCourse(m_dir);
        ResetProgramGlobals();
        pages::ResetShellGlobals();
        m_boxes = std::make_unique<testing_support::MessageBoxes>();
        // The sample course's language, and a folder of its own for the
        // windows a running copy shows to other copies.
        Remember("LC_ALL", "zh_CN.UTF-8");
        Remember("XDG_RUNTIME_DIR", m_root.string());
    }

    void TearDown() override {
        plat::SetModalHook({});
        for (const auto& [name, value] : m_savedEnv) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        CSplashWnd::EnableSplashScreen(FALSE);
        pages::ResetShellGlobals();
        ResetProgramGlobals();
        m_boxes.reset();
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    void Remember(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        m_savedEnv.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    // Runs the program until its main window closes: `during` acts once the
    // main loop runs, then the window is closed with its quit button.
    void RunProgram(const std::function<void(CKorvelDlg&)>& during) {
        bool ran = false;
        plat::SetModalHook([&](CDialog& dialog) {
            auto* main = dynamic_cast<CKorvelDlg*>(&dialog);
            if (!main) return;
            ran = true;
            // The splash goes with its timer.
            testing_support::AdvanceMs(1'000);
            during(*main);
            testing_support::ClickAt(*main, main->QuitButtonRect().CenterPoint().x,
                                     main->QuitButtonRect().CenterPoint().y);
        });
        {
            TestApp app(m_dir.string());
            app.Run();
        }
        plat::SetModalHook({});
        EXPECT_TRUE(ran);
    }

    // The chapter-1 list, opened from the home page's toolbar and the
    // chapter menu.
    static void OpenChapterOne(CKorvelDlg& main) {
        Click(main, "#ButtonExer");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return main.m_pExerDlg->IsWindowVisible(); }));
        ASSERT_TRUE(
            WaitForPage(*main.m_pLeftHtmlDlg, "document.querySelectorAll('li a').length == 17"));
        Click(*main.m_pLeftHtmlDlg, "li:nth-child(2) a");
        ASSERT_TRUE(
            WaitForPage(*main.m_pExerDlg, "document.querySelectorAll('#tmtable tr').length == 15"));
    }

    std::vector<Row> Rows(const std::string& sql) const {
        std::vector<Row> out;
        plat::Database db;
        if (!db.Open((m_dir / "oprecord.mdb").string())) return out;
        std::optional<plat::DbRows> rows = db.Query(sql);
        if (!rows) return out;
        for (const auto& row : *rows) {
            Row values;
            for (const auto& v : row.values) values.push_back(v.AsText().value_or("NULL"));
            out.push_back(values);
        }
        return out;
    }

    fs::path m_root;
    fs::path m_dir;
    std::unique_ptr<testing_support::MessageBoxes> m_boxes;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_savedEnv;
};

TEST_F(PracticeEndToEnd, ChapterOneIsPractisedRecordedAndShownAfterARestart) {
    RunProgram([&](CKorvelDlg& main) {
        OpenChapterOne(main);
        Click(*main.m_pExerDlg, "#btnStart");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion != nullptr; }));
        CExerPlayDlg& player = *main.m_pExerPlayDlg;
        EXPECT_TRUE(player.IsWindowVisible());
        EXPECT_FALSE(main.m_pLeftHtmlDlg->IsWindowVisible());
        EXPECT_EQ(g_pCurQuestion->m_nId, 1001);
        EXPECT_EQ(player.m_arrTM.size(), 14u);

        // Automatic moving on, ticked in the page.
        ASSERT_TRUE(WaitForPage(player, "document.getElementById('tmno').value == '1'"));
        Click(player, "#autonext");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return player.m_bAutoNext == 1; }));

        // A minute on the first question: the icon clicked, then opened.
        testing_support::AdvanceMs(60'000);
        testing_support::ClickAt(*g_pCurFrameWnd, 40, 440);
        ASSERT_EQ(g_pCurQuestion->m_nCurFrame, 2);
        testing_support::DoubleClickAt(*g_pCurFrameWnd, 40, 440);
        testing_support::Pump();
        ASSERT_NE(g_pCurQuestion, nullptr);
        EXPECT_EQ(g_pCurQuestion->m_nId, 1002);
        EXPECT_EQ(g_pCurQuestion->m_nCurFrame, 1);
        EXPECT_EQ(player.m_nCurrent, 2);
        EXPECT_TRUE(WaitForPage(player,
                                "document.getElementById('tmno').value == '2' && "
                                "document.getElementById('autonext').checked"));

        // Half a minute on the second, then stop: back to the list.
        testing_support::AdvanceMs(30'000);
        Click(player, "#ButtonStop");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion == nullptr; }));
        EXPECT_TRUE(main.m_pExerDlg->IsWindowVisible());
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
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_st_tm"), (std::vector<Row>{{"320"}}));

    // The restart: the list shows what was done.
    std::vector<int> statuses;
    std::string pictures;
    RunProgram([&](CKorvelDlg& main) {
        OpenChapterOne(main);
        for (CTM* tm : main.m_pExerDlg->m_arrShown) statuses.push_back(tm->m_nStatus);
        pictures = Eval(*main.m_pExerDlg,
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

}  // namespace
