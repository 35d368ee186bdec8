// A lesson as a learner hears it: the lesson menu, chapter 1, its one lesson
// picked in the list and started; the sample course's real clip (three
// seconds) plays in the media graph to its end, the learner is told so and
// returns to the list, which shows the lesson heard to its end; on disk the
// watching span and the lesson's state hold the position reached.
// The media engine plays in real time: the test waits for it, bounded.

#include <gtest/gtest.h>

#include "app/korvel_dlg.h"
#include "engine/buttonst.h"
#include "harness.h"
#include "journey.h"
#include "pages/htmldlg.h"
#include "platform/htmldialog.h"
#include "practice_fixture.h"
#include "video/lesson_list.h"
#include "video/lesson_player.h"

namespace {

using journey::ClickText;
using programtest::Click;
using programtest::Eval;
using programtest::WaitForPage;

class LessonJourney : public programtest::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        practicetest::LinkSampleLessons(m_dir);
    }

    std::vector<std::string> Told() const {
        std::vector<std::string> texts;
        for (const auto& box : (*m_boxes)->shown) texts.push_back(box.text);
        return texts;
    }

    // The text of the list's lesson rows, one string a row.
    static std::string ListedRows(CVideoDlg& list) {
        return Eval(list,
                    "Array.prototype.map.call(document.querySelectorAll('#videotable tr.row'),"
                    "function(r){var img=r.querySelector('img');"
                    "return (img?img.getAttribute('src')+' ':'')+"
                    "r.innerText.replace(/\\s+/g,' ').trim();}).join('|')");
    }
};

TEST_F(LessonJourney, ALessonPlaysToItsEndAndTheListAndTheRecordsKeepIt) {
    std::string before;
    std::string after;
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(journey::OpenMenu(main, "ButtonVideo", "1.软件基本操作"));
        ClickText(*main.GetLeftMenu(), "1.软件基本操作");
        CVideoDlg& list = *main.GetLessonList();
        ASSERT_TRUE(plat::WaitForBrowser([&] { return list.m_nChapter == 1; }));
        ASSERT_TRUE(WaitForPage(list, "document.querySelectorAll('#videotable tr.row').length == 1"));
        before = ListedRows(list);
        Click(list, "#videotable tr.row td");
        ASSERT_TRUE(WaitForPage(list, "document.getElementById('seq').value == '1'"));
        Click(list, "#btnStart");

        CVideoPlayDlg& player = *main.GetLessonPlayer();
        ASSERT_TRUE(plat::WaitForBrowser([&] { return player.IsWindowVisible(); }));
        ASSERT_NE(player.m_pGraph, nullptr);
        // Three seconds of the learner's time pass on the study clock while
        // the clip plays in real time to its end.
        testing_support::AdvanceMs(3'000);
        ASSERT_TRUE(plat::WaitForBrowser(
            [&] {
                plat::ProcessPendingMessages();
                return !Told().empty();
            },
            20'000));
        EXPECT_EQ(Told(), (std::vector<std::string>{"文件01.1.1.ogv播放完毕！"}));

        ASSERT_NE(player.m_pBtnReturn, nullptr);
        const CRect back = player.m_pBtnReturn->GetClientRect();
        testing_support::ClickAt(*player.m_pBtnReturn, back.Width() / 2, back.Height() / 2);
        ASSERT_TRUE(plat::WaitForBrowser([&] { return list.IsWindowVisible(); }));
        ASSERT_TRUE(WaitForPage(list, "!!document.querySelector('#videotable tr.row img')"));
        after = ListedRows(list);
    });
    EXPECT_EQ(before, "1.1 软件基本操作 00:03");
    EXPECT_EQ(after, "img/img_r.png 1.1 软件基本操作 00:03 00:03");
    EXPECT_EQ(Rows("SELECT f_zjid, f_filename, f_startpos, f_endpos, f_start, f_end, f_result "
                   "FROM tb_op_video"),
              (std::vector<Row>{{"1", "01.1.1.ogv", "0", "3", "2026-03-02 09:30:01",
                                 "2026-03-02 09:30:04", "1"}}));
    EXPECT_EQ(Rows("SELECT f_zjid, f_filename, f_endpos, f_status FROM tb_st_video"),
              (std::vector<Row>{{"1", "01.1.1.ogv", "3", "1"}}));
}

}  // namespace
