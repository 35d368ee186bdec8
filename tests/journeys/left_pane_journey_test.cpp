// The left pane's menus, each after every other one: the learner opens the
// exercise, examination, review, report, help and lesson menus in turn and
// back again, and clicks an entry of each; every entry does its work each
// time its menu is shown, and the right pane shows the same report page
// twice in a row.

#include <gtest/gtest.h>

#include <tuple>

#include "app/korvel_dlg.h"
#include "data/globals.h"
#include "data/records.h"
#include "engine/frame_mgr.h"
#include "journey.h"
#include "page_driver.h"
#include "pages/exam_list.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/htmldlg.h"
#include "pages/review_page.h"
#include "platform/htmldialog.h"
#include "platform/input.h"
#include "platform/text.h"
#include "practice_fixture.h"
#include "video/lesson_list.h"

namespace {

using journey::ClickText;
using journey::OpenMenu;
using programtest::Click;
using programtest::Eval;
using programtest::WaitForPage;

class LeftPaneJourney : public programtest::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        practicetest::LinkSampleLessons(m_dir);
    }

    std::string Shown(CDHtmlDialog& page) const { return journey::Shown(page, m_dir.string()); }

    // A chapter of the exercise list: its rows are the chapter's questions.
    static void PickExerciseChapter(CKorvelDlg& main, int chapter, const std::string& name) {
        OpenMenu(main, "ButtonExer", name);
        PickChapterInMenu(main, chapter, name);
    }

    // A chapter of the exercise menu shown: the list shows its questions.
    static void PickChapterInMenu(CKorvelDlg& main, int chapter, const std::string& name) {
        ClickText(*main.GetLeftMenu(), name);
        CExerDlg& list = *main.GetExerList();
        ASSERT_TRUE(plat::WaitForBrowser([&] {
            if (list.m_arrShown.empty()) return false;
            for (CTM* tm : list.m_arrShown) {
                if (tm->m_nZjId != chapter) return false;
            }
            return true;
        })) << name;
    }

    static void PractiseAndStop(CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(Click(*main.GetExerList(), "#tmtable tr:nth-child(2) td"));
        ASSERT_NO_FATAL_FAILURE(Click(*main.GetExerList(), "#btnStart"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion != nullptr; }));
        EXPECT_FALSE(main.GetLeftMenu()->IsWindowVisible());
        ASSERT_NO_FATAL_FAILURE(Click(*main.GetPracticePlayer(), "#ButtonStop"));
        ASSERT_TRUE(plat::WaitForBrowser([&] {
            return g_pCurQuestion == nullptr && main.GetLeftMenu()->IsWindowVisible() &&
                   !main.GetLeftMenu()->GetBrowser()->IsBusy();
        }));
    }

    // What of a pane the main window shows, in the pane's page's coordinates.
    static CRect Seen(CKorvelDlg& main, CWnd& pane) {
        CRect window = main.GetClientRect();
        main.ClientToScreen(&window);
        const CRect at = pane.GetWindowRect();
        CRect seen(std::max(window.left, at.left), std::max(window.top, at.top),
                   std::min(window.right, at.right), std::min(window.bottom, at.bottom));
        seen.OffsetRect(-at.left, -at.top);
        return seen;
    }

    void ShowReport(CKorvelDlg& main, const std::string& entry, const std::string& marks) {
        OpenMenu(main, "ButtonKSDG", entry);
        CHtmlDlg& right = *main.GetRightPane();
        // Marks the page shown, so that the report's own page is told apart
        // from the one before it even at the same address.
        Eval(right, "document.body && document.body.setAttribute('data-old','1'), true");
        ClickText(*main.GetLeftMenu(), entry);
        ASSERT_TRUE(WaitForPage(right,
                                "!!document.body && !document.body.hasAttribute('data-old') "
                                "&& " +
                                    marks))
            << entry;
        EXPECT_EQ(Shown(right), "pf_blue/.analysis.htm") << entry;
    }
};

TEST_F(LeftPaneJourney, EveryMenuWorksAfterEveryOther) {
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(PickExerciseChapter(main, 2, "2.绘图环境设置"));

        // The examination's menu: a random paper joins the list.
        ASSERT_NO_FATAL_FAILURE(programtest::OpenPaperList(main));
        ASSERT_TRUE(WaitForPage(*main.GetLeftMenu(), "!!document.getElementById('btnRandom')"));
        ASSERT_NO_FATAL_FAILURE(Click(*main.GetLeftMenu(), "#btnRandom"));
        ASSERT_TRUE(WaitForPage(*main.GetPaperList(),
                                "document.querySelectorAll('#examtable tr').length == 10"));

        ASSERT_NO_FATAL_FAILURE(Click(main, "#ButtonErrors"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return main.Review().Pane()->IsWindowVisible(); }));

        // Two reports one after the other: one page file, shown twice.
        ASSERT_NO_FATAL_FAILURE(
            ShowReport(main, "进度分析", "!!document.getElementById('examtable')"));
        ASSERT_NO_FATAL_FAILURE(ShowReport(
            main, "用时统计",
            "!!document.getElementById('table') && !document.getElementById('examtable')"));

        ASSERT_NO_FATAL_FAILURE(OpenMenu(main, "ButtonHelp", "使用说明"));
        ASSERT_NO_FATAL_FAILURE(ClickText(*main.GetLeftMenu(), "使用说明"));
        ASSERT_TRUE(plat::WaitForBrowser([&] {
            return Shown(*main.GetRightPane()) == "pf_blue/help_5.htm";
        })) << Shown(*main.GetRightPane());
        ASSERT_NO_FATAL_FAILURE(ClickText(*main.GetLeftMenu(), "考试简介"));
        ASSERT_TRUE(plat::WaitForBrowser(
            [&] { return Shown(*main.GetRightPane()) == "pf_blue/help_2.htm"; }));

        ASSERT_NO_FATAL_FAILURE(OpenMenu(main, "ButtonVideo", "3.图形文件管理"));
        ASSERT_NO_FATAL_FAILURE(ClickText(*main.GetLeftMenu(), "3.图形文件管理"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return main.GetLessonList()->m_nChapter == 3; }));

        // And back: every menu again.
        ASSERT_NO_FATAL_FAILURE(PickExerciseChapter(main, 5, "5.基本绘图命令"));
        ASSERT_NO_FATAL_FAILURE(ShowReport(main, "用时统计", "!!document.getElementById('table')"));
        ASSERT_NO_FATAL_FAILURE(
            ShowReport(main, "进度分析", "!!document.getElementById('examtable')"));
        ASSERT_NO_FATAL_FAILURE(OpenMenu(main, "ButtonHelp", "软件说明"));
        ASSERT_NO_FATAL_FAILURE(ClickText(*main.GetLeftMenu(), "软件说明"));
        ASSERT_TRUE(plat::WaitForBrowser(
            [&] { return Shown(*main.GetRightPane()) == "pf_blue/help_1.htm"; }));
        ASSERT_NO_FATAL_FAILURE(PickExerciseChapter(main, 1, "1.软件基本操作"));
    });
    EXPECT_EQ(Rows("SELECT COUNT(*) > 0 FROM tb_randomtest"), (std::vector<Row>{{"1"}}));
}

// A keyword typed into the exercise list and not searched for, then 全部章节:
// the list starts over with every question, and the field is empty.
TEST_F(LeftPaneJourney, AllChaptersAfterATypedKeywordListsEveryQuestion) {
    RunProgram([&](CKorvelDlg& main) {
        CExerDlg& list = *main.GetExerList();
        ASSERT_NO_FATAL_FAILURE(PickExerciseChapter(main, 5, "5.基本绘图命令"));
        ASSERT_NO_FATAL_FAILURE(Click(list, "#match"));
        ASSERT_TRUE(WaitForPage(list, "document.activeElement.id == 'match'"));
        plat::input::TypeText("zzz");
        ASSERT_TRUE(WaitForPage(list, "document.getElementById('match').value == 'zzz'"));
        // The learner's hand goes from the keys to the other pane; by then the
        // program has heard the typing, which on a loaded machine can trail
        // what the field shows by more than the test takes to click.
        ASSERT_TRUE(plat::WaitForBrowser([&] { return list.GetFieldValue("match") == "zzz"; }));

        ASSERT_TRUE(WaitForPage(list, "(document.body.setAttribute('data-old','1'), true)"));
        ASSERT_NO_FATAL_FAILURE(ClickText(*main.GetLeftMenu(), "全部章节"));
        const std::string rows = std::to_string(g_arrTM.size() + 1);
        EXPECT_TRUE(WaitForPage(list,
                                "!document.body.hasAttribute('data-old') && "
                                "document.querySelectorAll('#tmtable tr').length == " +
                                    rows + " && document.getElementById('match').value == ''"))
            << Eval(list, "document.getElementById('match').value") << " with "
            << Eval(list, "String(document.querySelectorAll('#tmtable tr').length)") << " rows";
        EXPECT_EQ(list.m_arrShown.size(), g_arrTM.size());
    });
}

// A report of the report menu and the text its scrolling block ends with;
// `sessions` earlier program sessions are in the study records first.
struct ReportCase {
    const char* entry;
    const char* lastRow;
    int sessions;
};

class ReportOnScreen : public LeftPaneJourney,
                       public testing::WithParamInterface<std::tuple<ReportCase, int>> {};

// The last row of a report's scrolling block (the time report's 合计, the
// progress report's last paper, the activity report's last session) is
// brought into sight with turns of the wheel over the block, on the 688-high
// window and on the 600-high one, where the right pane reaches below the
// window.
TEST_P(ReportOnScreen, TheLastRowCanBeScrolledIntoSight) {
    const ReportCase report = std::get<0>(GetParam());
    const int height = std::get<1>(GetParam());
    plat::SetScreenSizeOverride({1024, height});
    RunProgram([&](CKorvelDlg& main) {
        for (int i = 1; i <= report.sessions; ++i) {
            ASSERT_TRUE(g_pConnection->Execute(
                "INSERT INTO tb_op_login (f_sessionid, f_kmid, f_userid, f_start, f_end, f_jifen) "
                "VALUES (?, 1, 'u', ?, ?, 1)",
                plat::Format("earlier%d", i), plat::Format("2026-03-%02d 09:00:00", i % 28 + 1),
                plat::Format("2026-03-%02d 10:00:00", i % 28 + 1)));
        }
        const std::string area = "document.querySelector('div[style*=overflow-y]')";
        ASSERT_NO_FATAL_FAILURE(ShowReport(main, report.entry, "!!" + area));
        CHtmlDlg& right = *main.GetRightPane();
        ASSERT_TRUE(journey::Painted(right));
        const CRect seen = Seen(main, right);
        // The block's last row that shows (a session's folded details do not).
        const std::string lastRow =
            "(function(){var rows=[].filter.call(" + area +
            ".querySelectorAll('tr'),function(r){return r.getClientRects().length>0;});"
            "return rows[rows.length-1];})()";
        const std::string inSight = plat::Format(
            "(function(){var row=%s;var r=row.getBoundingClientRect();"
            "return row.innerText.indexOf('%s')>=0&&r.top>=%d&&r.bottom<=%d;})()",
            lastRow.c_str(), report.lastRow, seen.top, seen.bottom);

        int x = 0;
        int y = 0;
        ASSERT_TRUE(testing_support::AimAt(*right.GetBrowser(), "div[style*=overflow-y] tr", x, y));
        CPoint at(x, y);
        right.GetBrowser()->ClientToScreen(&at);
        plat::input::SystemWheel(at, -120 * 40);
        EXPECT_TRUE(WaitForPage(right, inSight))
            << "seen " << seen.top << ".." << seen.bottom << ", row "
            << Eval(right, "(function(){var row=" + lastRow +
                               ";var r=row.getBoundingClientRect();"
                               "return row.innerText.substr(0,8)+' at '+r.top+'..'+r.bottom;})()");
    });
}

INSTANTIATE_TEST_SUITE_P(WindowHeights, ReportOnScreen,
                         testing::Combine(testing::Values(ReportCase{"用时统计", "合计", 0},
                                                          ReportCase{"进度分析", "试卷8", 0},
                                                          ReportCase{"活动记录", "第40次", 40}),
                                          testing::Values(768, 600)));

class LowScreen : public LeftPaneJourney, public testing::WithParamInterface<int> {};

// The random paper's button in the left pane lies within what the window
// shows, on the 688-high window and on the 600-high one, and a click on it
// there lists a new paper.
TEST_P(LowScreen, TheRandomPaperButtonIsInSightAndMakesAPaper) {
    plat::SetScreenSizeOverride({1024, GetParam()});
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(programtest::OpenPaperList(main));
        CHtmlDlg& left = *main.GetLeftMenu();
        ASSERT_TRUE(WaitForPage(left, "!!document.getElementById('btnRandom')"));
        ASSERT_TRUE(journey::Painted(left));
        const CRect seen = Seen(main, left);
        EXPECT_TRUE(
            WaitForPage(left, plat::Format("(function(){var r=document.getElementById('btnRandom')"
                                           ".getBoundingClientRect();return r.height>0&&r.top>=%d&&"
                                           "r.bottom<=%d&&r.left>=%d&&r.right<=%d;})()",
                                           seen.top, seen.bottom, seen.left, seen.right)))
            << "seen " << seen.top << ".." << seen.bottom << ", button at "
            << Eval(left,
                    "(function(){var r=document.getElementById('btnRandom')"
                    ".getBoundingClientRect();return r.top+'..'+r.bottom;})()");
        const std::string rows = "document.querySelectorAll('#examtable tr').length";
        const std::string before = Eval(*main.GetPaperList(), "String(" + rows + ")");
        ASSERT_NO_FATAL_FAILURE(Click(left, "#btnRandom"));
        EXPECT_TRUE(WaitForPage(*main.GetPaperList(),
                                rows + " == " + std::to_string(plat::ToInt(before) + 1)));
    });
}

INSTANTIATE_TEST_SUITE_P(WindowHeights, LowScreen, testing::Values(768, 600));

// Back from practice to the list it was started from: the menu beside it,
// the same page and untouched since it loaded, stays as it was and works;
// one the learner has clicked in is loaded anew.
TEST_F(LeftPaneJourney, TheSameMenuStaysUntilTheLearnerHasUsedIt) {
    RunProgram([&](CKorvelDlg& main) {
        CHtmlDlg& left = *main.GetLeftMenu();
        ASSERT_NO_FATAL_FAILURE(OpenMenu(main, "ButtonExer", "5.基本绘图命令"));
        ASSERT_TRUE(WaitForPage(*main.GetExerList(),
                                "document.querySelectorAll('#tmtable tr').length > 2"));
        ASSERT_TRUE(WaitForPage(left, "(document.body.setAttribute('data-kept','1'), true)"));

        ASSERT_NO_FATAL_FAILURE(PractiseAndStop(main));
        EXPECT_EQ(Eval(left, "document.body.hasAttribute('data-kept')"), "true");

        ASSERT_NO_FATAL_FAILURE(PickChapterInMenu(main, 5, "5.基本绘图命令"));

        ASSERT_NO_FATAL_FAILURE(PractiseAndStop(main));
        ASSERT_TRUE(WaitForPage(left,
                                "!!document.body && !document.body.hasAttribute('data-kept') && "
                                "document.body.innerText.indexOf('5.基本绘图命令') >= 0"));
    });
}

// A menu and the list beside it that the learner comes back to are the pages
// kept ready of them: documents made before the learner asked for them
// again, that work as new ones.
TEST_F(LeftPaneJourney, AMenuAndItsListComeBackFromThePagesKeptReadyAndWork) {
    RunProgram([&](CKorvelDlg& main) {
        CHtmlDlg& left = *main.GetLeftMenu();
        CExerDlg& list = *main.GetExerList();
        ASSERT_NO_FATAL_FAILURE(PickExerciseChapter(main, 5, "5.基本绘图命令"));
        const std::string menu = journey::PageFile(left);
        const std::string rows = journey::PageFile(list);
        ASSERT_TRUE(plat::WaitForBrowser([&] {
            return left.GetBrowser()->HasPageReady(menu) && list.GetBrowser()->HasPageReady(rows);
        }));
        ASSERT_NO_FATAL_FAILURE(OpenMenu(main, "ButtonKSDG", "用时统计"));

        const double asked = std::stod(Eval(main, "String(Date.now())"));
        ASSERT_NO_FATAL_FAILURE(OpenMenu(main, "ButtonExer", "5.基本绘图命令"));
        ASSERT_TRUE(WaitForPage(list, "document.querySelectorAll('#tmtable tr').length > 2"));
        EXPECT_LT(std::stod(Eval(left, "String(performance.timeOrigin)")), asked);
        EXPECT_LT(std::stod(Eval(list, "String(performance.timeOrigin)")), asked);
        ASSERT_NO_FATAL_FAILURE(PractiseAndStop(main));
        ASSERT_NO_FATAL_FAILURE(PickChapterInMenu(main, 3, "3.图形文件管理"));
    });
}

}  // namespace
