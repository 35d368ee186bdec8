// A quick examination as a learner takes it: the paper list, one tick of the
// quick examination, paper 1 started with no login, its first item solved
// with the mouse, the grid to another item, handed in through both
// confirmations, the result page read and left; then the reports' time
// table shows the paper's time, and the examination's menu draws a random
// paper, which the list shows and the study records and the paper files keep.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/korvel_dlg.h"
#include "data/globals.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "harness.h"
#include "journey.h"
#include "pages/exam.h"
#include "pages/exam_list.h"
#include "pages/exam_panel.h"
#include "pages/exam_result.h"
#include "pages/htmldlg.h"
#include "pages/random_paper.h"
#include "platform/htmldialog.h"

namespace {

using journey::ClickText;
using programtest::Click;
using programtest::ClickPanel;
using programtest::Eval;
using programtest::WaitForPage;
using testing_support::AdvanceMs;
using testing_support::ClickAt;

class ExamJourney : public programtest::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        plat::SetScreenSizeOverride({1024, 768});
    }

    template <class T>
    static T* Child(CKorvelDlg& main) {
        for (CWnd* child : main.GetChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) return t;
        }
        return nullptr;
    }

    // The text of the time table's row that names a paper.
    static std::string TimeRowOf(CHtmlDlg& right, const std::string& paper) {
        return Eval(right,
                    "(function(){var rows=document.getElementById('table').rows;"
                    "for(var i=0;i<rows.length;i++){var t=rows[i].innerText.replace(/\\s+/g,' ');"
                    "if(t.indexOf('" +
                        paper +
                        "')>=0)return t.substr(t.indexOf('" + paper +
                        "')).trim();}return '';})()");
    }

    std::string SkinFile(const char* name) const {
        std::ifstream in(m_dir / "pf_blue" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(ExamJourney, QuickExaminationThenItsTimeReportThenARandomPaper) {
    std::string timeRow;
    RunProgram([&](CKorvelDlg& main) {
        CExamDlg& papers = *main.GetPaperList();
        // The home page is kept ready before the examination takes its place.
        const std::string home = journey::PageFile(main);
        ASSERT_TRUE(plat::WaitForBrowser([&] { return main.GetBrowser()->HasPageReady(home); }));
        ASSERT_NO_FATAL_FAILURE(programtest::OpenPaperList(main));
        // One tick, as soon as the box is on the screen: it holds.
        ASSERT_TRUE(journey::Painted(papers));
        Click(papers, "#login");
        ASSERT_TRUE(WaitForPage(papers, "document.getElementById('login').checked"));

        // Started with the tick: item 1 at once, no login page.
        Click(papers, "#btnStart");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return !papers.IsWindowVisible(); }));
        ASSERT_NE(g_pCurQuestion, nullptr) << "the login page came: the tick was lost";
        ASSERT_NE(g_pExamPanel, nullptr);
        ASSERT_EQ(g_pCurQuestion->m_nId, 1001);

        // Item 1 solved with the mouse in its first minute.
        AdvanceMs(60'000);
        ClickAt(*g_pCurFrameWnd, 40, 440);
        testing_support::DoubleClickAt(*g_pCurFrameWnd, 40, 440);
        testing_support::Pump();
        EXPECT_EQ(g_pCurQuestion->m_nCurFrame, g_pCurQuestion->m_nFrameCount);

        // The grid, wholly on the screen: item 40 chosen.
        ClickPanel(pages::IDC_EXAM_SELECT);
        CWnd* hit = WindowFromPoint(g_pExamPanel->GetWindowRect().CenterPoint());
        auto* grid = hit ? dynamic_cast<CHtmlDlg*>(hit->GetTopLevelParent()) : nullptr;
        ASSERT_NE(grid, nullptr);
        const CRect placed = grid->GetWindowRect();
        EXPECT_TRUE(placed.left >= 0 && placed.top >= 0 && placed.right <= 1024 &&
                    placed.bottom <= 768)
            << placed.left << "," << placed.top << " " << placed.Width() << "x"
            << placed.Height();
        ASSERT_TRUE(WaitForPage(*grid, "document.getElementById('40') != null"));
        Click(*grid, "[id='40']");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pExamPanel->m_nCurrent == 40; }));
        AdvanceMs(60'000);

        const double asked = std::stod(Eval(main, "String(Date.now())"));
        ClickPanel(pages::IDC_EXAM_HANDIN);
        ASSERT_EQ(g_pExamPanel, nullptr);
        // Under the result, the home page is the one kept ready (the toolbar
        // is used below): a document made before the hand-in.
        ASSERT_TRUE(WaitForPage(main, "!!document.getElementById('ButtonTest')"));
        EXPECT_LT(std::stod(Eval(main, "String(performance.timeOrigin)")), asked);
        CTest5Dlg* result = Child<CTest5Dlg>(main);
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(WaitForPage(*result, "document.getElementById('tmtable') != null"));
        EXPECT_EQ(Eval(*result, "document.body.innerText.indexOf('本次考试得分为: 2.5 分') >= 0"),
                  "true");
        // While the learner reads the result, the paper list that shows it
        // gets ready; back there, it is that page, with the paper's new row.
        const std::string list = journey::PageFile(papers);
        ASSERT_TRUE(
            plat::WaitForBrowser([&] { return papers.GetBrowser()->HasPageReadyAhead(list); }));
        const double back = std::stod(Eval(main, "String(Date.now())"));
        Click(*result, "#ButtonExit");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return papers.IsWindowVisible(); }));
        ASSERT_TRUE(WaitForPage(papers, "!!document.getElementById('examtable')"));
        EXPECT_LT(std::stod(Eval(papers, "String(performance.timeOrigin)")), back);
        EXPECT_EQ(Eval(papers,
                       "document.querySelector('#examtable tr:nth-child(2)').innerText"
                       ".indexOf('2026-03-02 09:32:01') >= 0"),
                  "true");

        // The reports: the time table holds the paper's two minutes.
        ASSERT_NO_FATAL_FAILURE(journey::OpenMenu(main, "ButtonKSDG", "用时统计"));
        ClickText(*main.GetLeftMenu(), "用时统计");
        ASSERT_TRUE(WaitForPage(*main.GetRightPane(), "!!document.getElementById('table')"));
        timeRow = TimeRowOf(*main.GetRightPane(), "考卷1");

        // The examination's menu again: a random paper joins the list.
        Click(main, "#ButtonTest");
        ASSERT_TRUE(WaitForPage(*main.GetLeftMenu(), "!!document.getElementById('btnRandom')"));
        Click(*main.GetLeftMenu(), "#btnRandom");
        ASSERT_TRUE(
            WaitForPage(papers, "document.querySelectorAll('#examtable tr').length == 10"));
    });
    EXPECT_EQ(timeRow, "考卷1 2分");
    EXPECT_EQ(Rows("SELECT f_id, f_start, f_end, f_score FROM tb_op_test"),
              (std::vector<Row>{{"1", "2026-03-02 09:30:01", "2026-03-02 09:32:01", "2"}}));
    // The random paper: the ninth, of forty different questions; and the
    // shuffled papers' files, from the first paper to the eighth's last item.
    EXPECT_EQ(Rows("SELECT f_testid, COUNT(*), COUNT(DISTINCT f_tmid), MIN(f_tmindex), "
                   "MAX(f_tmindex) FROM tb_randomtest"),
              (std::vector<Row>{{"9", "40", "40", "1", "40"}}));
    const std::string script = SkinFile(pages::kPaperScriptFile);
    EXPECT_EQ(script.rfind("delete from tb_test;", 0), 0u);
    EXPECT_NE(script.find("values (1,1,1,"), std::string::npos);
    EXPECT_NE(script.find("values (1,8,40,"), std::string::npos);
    const std::string records = SkinFile(pages::kPaperRecordFile);
    EXPECT_EQ(records.rfind("<type:test><kmid:1><testid:1><tmindex:1 >", 0), 0u);
    EXPECT_NE(records.find("<testid:8><tmindex:40 >"), std::string::npos);
}

}  // namespace
