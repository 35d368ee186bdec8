// A mock examination through the program itself, on the generated sample
// course: the learner opens the paper list, ticks the quick examination,
// starts paper 1, solves item 1 with the mouse, moves on with Next, marks
// item 3, picks item 5 in the grid, hands in through both confirmations,
// reads the result page and reviews the unsolved items in the practice
// player. After a restart the paper list shows the result, and the next
// examination goes through the login page with its byte-length rules.
// Every step is a click or a key on the program's own windows and pages,
// given once.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/korvel_dlg.h"
#include "data/globals.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "harness.h"
#include "page_driver.h"
#include "pages/exam.h"
#include "pages/exam_list.h"
#include "pages/exam_panel.h"
#include "pages/exam_result.h"
#include "pages/exam_stage.h"
#include "pages/exer_play.h"
#include "pages/htmldlg.h"
#include "platform/input.h"
#include "platform/text.h"
#include "program_fixture.h"

namespace {

using programtest::Click;
using programtest::ClickPanel;
using programtest::Eval;
using programtest::FirstPaperRow;
using programtest::OpenPaperList;
using programtest::WaitForPage;
using testing_support::AdvanceMs;
using testing_support::ClickAt;
using testing_support::Pump;
using Row = std::vector<std::string>;

class ExamEndToEnd : public programtest::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        plat::SetScreenSizeOverride({1280, 1024});
    }

    // Starts the first paper as a quick examination: no login page.
    static void StartQuickExamination(CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(OpenPaperList(main));
        SetQuickExamination(main, true);
        CExamDlg& list = *main.GetPaperList();
        Click(list, "#btnStart");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return !list.IsWindowVisible(); }));
        ASSERT_EQ(LoginHost(main), nullptr) << "the login page came: the tick was lost";
        ASSERT_NE(g_pCurQuestion, nullptr);
        ASSERT_NE(g_pExamPanel, nullptr);
    }

    template <class T>
    static T* Child(CKorvelDlg& main) {
        for (CWnd* child : main.GetChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) return t;
        }
        return nullptr;
    }

    // Ticks or unticks the quick examination with one click, once the box
    // shows on the screen with the setting the page was written with; the
    // box then shows the learner's choice. A click that went by, or a tick
    // something undid, shows in what the start leads to.
    static void SetQuickExamination(CKorvelDlg& main, bool quick) {
        CExamDlg& list = *main.GetPaperList();
        const std::string ticked = "document.getElementById('login').checked";
        ASSERT_TRUE(WaitForPage(list, quick ? "!" + ticked : ticked));
        ASSERT_TRUE(testing_support::PaintedIn(*list.GetBrowser()));
        Click(list, "#login");
        ASSERT_TRUE(WaitForPage(list, quick ? ticked : "!" + ticked))
            << "the quick examination box stays " << !quick;
    }

    // Types into a field of a page as the learner does: a click into it,
    // then keys. `keys` are pressed one after the other.
    static void TypeInto(CDHtmlDialog& page, const std::string& id,
                         const std::vector<std::pair<UINT, std::string>>& keys) {
        Click(page, "#" + id);
        ASSERT_TRUE(WaitForPage(page, "document.activeElement.id == '" + id + "'")) << id;
        for (const auto& [vk, text] : keys) plat::input::SystemKey(vk, text);
    }

    // The login host: the page window that leads into a paper.
    static CHtmlDlg* LoginHost(CKorvelDlg& main) {
        for (CWnd* child : main.GetChildren()) {
            auto* host = dynamic_cast<CHtmlDlg*>(child);
            if (host && host->m_pTest) return host;
        }
        return nullptr;
    }

    // Hands in through both confirmations; the result page shows.
    static CTest5Dlg* HandIn(CKorvelDlg& main) {
        ClickPanel(pages::IDC_EXAM_HANDIN);
        EXPECT_EQ(g_pExamPanel, nullptr);
        CTest5Dlg* result = Child<CTest5Dlg>(main);
        EXPECT_NE(result, nullptr);
        if (result) {
            EXPECT_TRUE(WaitForPage(*result, "document.getElementById('tmtable') != null"));
        }
        return result;
    }

    // The caption's minimise and quit buttons are what lies under them.
    static bool CaptionButtonsShow(CKorvelDlg& main) {
        for (const CRect& button : {main.MinButtonRect(), main.QuitButtonRect()}) {
            CPoint at = button.CenterPoint();
            main.ClientToScreen(&at);
            if (WindowFromPoint(at) != &main) return false;
        }
        return true;
    }

    // The main window's client area, inside its painted frame, on the screen.
    static CRect ClientOnScreen(CKorvelDlg& main) {
        CRect area = main.ClientArea();
        main.ClientToScreen(&area);
        return area;
    }

    std::string Settings() const {
        std::ifstream in(m_dir / "cfg.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& box : (*m_boxes)->shown) texts.push_back(box.text);
        return texts;
    }
};

TEST_F(ExamEndToEnd, PaperIsSatScoredRecordedReviewedAndShownAfterARestart) {
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(StartQuickExamination(main));
        EXPECT_TRUE(main.GetExamStage()->IsWindowVisible());
        EXPECT_FALSE(main.GetLeftMenu()->IsWindowVisible());
        EXPECT_EQ(g_pCurQuestion->m_nId, 1001);

        // Item 1 solved with the mouse in its first minute.
        AdvanceMs(60'000);
        ClickAt(*g_pCurFrameWnd, 40, 440);
        testing_support::DoubleClickAt(*g_pCurFrameWnd, 40, 440);
        Pump();
        EXPECT_EQ(g_pCurQuestion->m_nCurFrame, g_pCurQuestion->m_nFrameCount);
        ClickPanel(pages::IDC_EXAM_NEXT);
        EXPECT_EQ(g_pCurQuestion->m_nId, 1009);
        AdvanceMs(30'000);
        ClickPanel(pages::IDC_EXAM_NEXT);
        EXPECT_EQ(g_pCurQuestion->m_nId, 1017);
        ClickPanel(pages::IDC_EXAM_MARK);

        // The grid, over the panel: item 3 red, then item 5 chosen.
        ClickPanel(pages::IDC_EXAM_SELECT);
        const CPoint middle = g_pExamPanel->GetWindowRect().CenterPoint();
        CWnd* hit = WindowFromPoint(middle);
        auto* grid = hit ? dynamic_cast<CHtmlDlg*>(hit->GetTopLevelParent()) : nullptr;
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(WaitForPage(*grid, "document.getElementById('5') != null"));
        EXPECT_EQ(Eval(*grid, "document.getElementById('3').style.background"), "red");
        EXPECT_EQ(Eval(*grid, "document.getElementById('2').style.background"), "green");
        EXPECT_EQ(Eval(*grid, "document.getElementById('4').style.background"), "lightgray");
        Click(*grid, "[id='5']");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pExamPanel->m_nCurrent == 5; }));
        Pump();
        EXPECT_EQ(g_pCurQuestion->m_nId, 1033);
        EXPECT_EQ(g_pExamPanel->GetWindowText(), "第5题");
        AdvanceMs(30'000);

        CTest5Dlg* result = HandIn(main);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(Shown(), (std::vector<std::string>{"考试时间未到,您确定要交卷吗",
                                                     "您还有题目未完成,您确定要交卷吗"}));
        EXPECT_EQ(g_pCurQuestion, nullptr);
        EXPECT_FALSE(main.GetExamStage()->IsWindowVisible());
        EXPECT_EQ(Eval(*result, "document.body.innerText.indexOf('本次考试得分为: 2.5 分') >= 0"),
                  "true");
        EXPECT_EQ(Eval(*result, "document.body.innerText.indexOf('用时:2分') >= 0"), "true");
        EXPECT_EQ(Eval(*result, "String(document.querySelectorAll('#tmtable tr').length)"), "41");

        // Review: the 39 unsolved items in the practice player, then back.
        Click(*result, "#ButtonReview");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion != nullptr; }));
        EXPECT_EQ(Child<CTest5Dlg>(main), nullptr);
        CExerPlayDlg& player = *main.GetPracticePlayer();
        EXPECT_TRUE(player.IsWindowVisible());
        EXPECT_EQ(player.m_arrTM.size(), 39u);
        EXPECT_EQ(g_pCurQuestion->m_nId, 1009);
        EXPECT_FALSE(g_pCurQuestion->m_bExam);
        ASSERT_TRUE(WaitForPage(player, "document.getElementById('tmno').value == '1'"));
        Click(player, "#ButtonStop");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return main.GetPaperList()->IsWindowVisible(); }));
    });
    EXPECT_EQ(Rows("SELECT f_opid, f_id, f_start, f_end, f_result FROM tb_op_tm WHERE f_opid "
                   "LIKE 'test%' ORDER BY rowid"),
              (std::vector<Row>{{"test_1_2026-03-02 09:30:01_1001", "1001", "2026-03-02 09:30:01",
                                 "2026-03-02 09:31:01", "1"},
                                {"test_1_2026-03-02 09:30:01_1009", "1009", "2026-03-02 09:31:01",
                                 "2026-03-02 09:31:31", "0"},
                                {"test_1_2026-03-02 09:30:01_1017", "1017", "2026-03-02 09:31:31",
                                 "2026-03-02 09:31:31", "0"},
                                {"test_1_2026-03-02 09:30:01_1033", "1033", "2026-03-02 09:31:31",
                                 "2026-03-02 09:32:01", "0"}}));
    EXPECT_EQ(Rows("SELECT f_opid, f_kmid, f_userid, f_id, f_start, f_end, f_score, f_jifen "
                   "FROM tb_op_test"),
              (std::vector<Row>{{"test2026-03-02 09:30:01", "1000", "default", "1",
                                 "2026-03-02 09:30:01", "2026-03-02 09:32:01", "2", "1"}}));
    EXPECT_EQ(Rows("SELECT f_id, f_timeused, f_score FROM tb_st_test"),
              (std::vector<Row>{{"1", "120", "2"}}));

    // The restart: the paper list shows the result; the next examination
    // goes through the login page.
    m_boxes.reset();
    m_boxes = std::make_unique<testing_support::MessageBoxes>();
    std::string firstRow;
    RunProgram([&](CKorvelDlg& main) {
        OpenPaperList(main);
        firstRow = FirstPaperRow(main);
        // The quick examination was kept in the settings.
        ASSERT_TRUE(WaitForPage(*main.GetPaperList(), "document.getElementById('login').checked"));
        SetQuickExamination(main, false);
        Click(*main.GetPaperList(), "#btnStart");
        CHtmlDlg* login = nullptr;
        ASSERT_TRUE(plat::WaitForBrowser([&] { return (login = LoginHost(main)) != nullptr; }));
        ASSERT_TRUE(WaitForPage(*login, "document.getElementById('seat').value == '12'"));
        // One character of the seat taken away: refused.
        ASSERT_NO_FATAL_FAILURE(TypeInto(*login, "seat", {{VK_END, ""}, {VK_BACK, ""}}));
        ASSERT_TRUE(WaitForPage(*login, "document.getElementById('seat').value == '1'"));
        Click(*login, "#Login");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return !Shown().empty(); }));
        EXPECT_EQ(Shown(), (std::vector<std::string>{"座位号为两位数字"}));
        // A second digit typed: accepted.
        ASSERT_NO_FATAL_FAILURE(
            TypeInto(*login, "seat", {{VK_END, ""}, {plat::input::VirtualKeyForChar('8'), "8"}}));
        ASSERT_TRUE(WaitForPage(*login, "document.getElementById('seat').value == '18'"));
        Click(*login, "#Login");
        ASSERT_TRUE(WaitForPage(*login, "document.title == '正在登录'"));
        AdvanceMs(1'000);
        EXPECT_EQ(g_pExamPanel, nullptr);
        AdvanceMs(1'000);
        ASSERT_NE(g_pExamPanel, nullptr);
        EXPECT_EQ(LoginHost(main), nullptr);
        EXPECT_EQ(g_pCurQuestion->m_nId, 1001);
        CTest5Dlg* result = HandIn(main);
        ASSERT_NE(result, nullptr);
        Click(*result, "#ButtonExit");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return main.GetPaperList()->IsWindowVisible(); }));
        EXPECT_EQ(Child<CTest5Dlg>(main), nullptr);
    });
    EXPECT_EQ(firstRow, " 试卷1 2分 2026-03-02 09:32:01 2分钟");
    EXPECT_EQ(Rows("SELECT f_id, f_score FROM tb_op_test ORDER BY rowid"),
              (std::vector<Row>{{"1", "2"}, {"1", "0"}}));
}

// The login page and the result page lie in the main window's client area,
// below the caption, whose minimise and quit buttons stay in sight, and
// inside the painted frame, which shows beside and below them.
TEST_F(ExamEndToEnd, LoginAndResultPagesLeaveTheCaptionInSight) {
    RunProgram([&](CKorvelDlg& main) {
        OpenPaperList(main);
        // A new folder's setting: the box is not ticked, the start leads
        // through the login page.
        ASSERT_TRUE(WaitForPage(*main.GetPaperList(), "!document.getElementById('login').checked"));
        Click(*main.GetPaperList(), "#btnStart");
        CHtmlDlg* login = nullptr;
        ASSERT_TRUE(plat::WaitForBrowser([&] { return (login = LoginHost(main)) != nullptr; }));
        EXPECT_EQ(login->GetWindowRect(), ClientOnScreen(main));
        EXPECT_TRUE(CaptionButtonsShow(main));
        ASSERT_TRUE(WaitForPage(*login, "document.getElementById('seat').value == '12'"));
        Click(*login, "#Login");
        ASSERT_TRUE(WaitForPage(*login, "document.title == '正在登录'"));
        AdvanceMs(2'000);
        ASSERT_NE(g_pExamPanel, nullptr);
        CTest5Dlg* result = HandIn(main);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetWindowRect(), ClientOnScreen(main));
        EXPECT_TRUE(CaptionButtonsShow(main));
        Click(*result, "#ButtonExit");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return main.GetPaperList()->IsWindowVisible(); }));
    });
}

// The window manager's close request ends the program during an examination
// as the quit button does: the settings are written back on the way out.
TEST_F(ExamEndToEnd, TheWindowManagersCloseEndsTheProgramDuringAnExamination) {
    std::string settingsAfterClose;
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(StartQuickExamination(main));
        plat::input::CloseRequest(main);
        settingsAfterClose = Settings();
    });
    EXPECT_NE(settingsAfterClose.find("NeedLogin=1\r\n"), std::string::npos) << settingsAfterClose;
}

}  // namespace
