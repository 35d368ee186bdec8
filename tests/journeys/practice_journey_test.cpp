// Practice as a learner meets it: the exercise list of chapter 5, its fifth
// question played to its end with the keys its hints name (Enter on the
// last step), the next one ended with Space, then stop, and start again.
// The keys go where the window system sends them: to the window that has
// the keyboard focus.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/korvel_dlg.h"
#include "data/globals.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "harness.h"
#include "journey.h"
#include "page_driver.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/htmldlg.h"
#include "pages/shell.h"
#include "platform/input.h"
#include "platform/msgbox.h"
#include "video/lesson_list.h"

namespace {

using journey::ClickText;
using programtest::Click;
using programtest::WaitForPage;
using testing_support::ClickAt;

class PracticeJourney : public programtest::ProgramTest {
protected:
    // A click on the frame shown and the text typed into what it focused,
    // ended with a key, as the learner does in a command line.
    static void TypeIntoFrame(int x, int y, const std::string& text, UINT end) {
        ASSERT_NE(g_pCurFrameWnd, nullptr);
        CPoint at(x, y);
        g_pCurFrameWnd->ClientToScreen(&at);
        plat::input::SystemClick(plat::input::Button::Left, at);
        testing_support::Pump();
        for (char c : text) plat::input::SystemKey(plat::input::VirtualKeyForChar(c), {c});
        plat::input::SystemKey(end, end == VK_SPACE ? " " : "\r");
        testing_support::Pump();
    }

    static int Frame() { return g_pCurQuestion ? g_pCurQuestion->m_nCurFrame : 0; }
    static int Question() { return g_pCurQuestion ? g_pCurQuestion->m_nId : 0; }

    // The practice shows on: the player, not a page that a stray key opened.
    static void ExpectStillPractising(CKorvelDlg& main, int question) {
        EXPECT_EQ(Question(), question);
        EXPECT_TRUE(main.GetPracticePlayer()->IsWindowVisible());
        EXPECT_FALSE(main.GetLessonList()->IsWindowVisible());
        EXPECT_TRUE(pages::g_bPracticeRunning);
    }

    // Question 1062 and 1063 (the fifth and sixth of chapter 5) draw a line
    // from the command line; the last step is confirmed with `last`.
    static void DrawTheLine(int question, UINT last) {
        ASSERT_EQ(Question(), question);
        if (question == 1062) {
            ASSERT_NO_FATAL_FAILURE(TypeIntoFrame(400, 537, "line", VK_RETURN));
            ASSERT_EQ(Frame(), 2);
            ASSERT_NO_FATAL_FAILURE(TypeIntoFrame(400, 537, "220,150", VK_RETURN));
            ASSERT_EQ(Frame(), 3);
            ASSERT_NO_FATAL_FAILURE(TypeIntoFrame(400, 537, "580,400", VK_RETURN));
        } else {
            ASSERT_NO_FATAL_FAILURE(TypeIntoFrame(400, 537, "line", VK_RETURN));
            ASSERT_EQ(Frame(), 2);
            testing_support::ClickAt(*g_pCurFrameWnd, 180, 220);
            ASSERT_EQ(Frame(), 3);
            ASSERT_NO_FATAL_FAILURE(TypeIntoFrame(400, 537, "500,100", VK_RETURN));
        }
        ASSERT_EQ(Frame(), 4);
        plat::input::SystemKey(last, last == VK_SPACE ? " " : "\r");
        testing_support::Pump();
    }

    static void StartChapterFiveAtItsFifth(CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(journey::OpenMenu(main, "ButtonExer", "5.基本绘图命令"));
        ASSERT_NO_FATAL_FAILURE(ClickText(*main.GetLeftMenu(), "5.基本绘图命令"));
        ASSERT_TRUE(WaitForPage(*main.GetExerList(),
                                "document.querySelectorAll('#tmtable tr').length > 6 && "
                                "document.querySelector('#tmtable tr:nth-child(6)')"
                                ".innerText.indexOf('5-5') >= 0"));
        ASSERT_NO_FATAL_FAILURE(Click(*main.GetExerList(), "#tmtable tr:nth-child(6) td"));
        ASSERT_NO_FATAL_FAILURE(Click(*main.GetExerList(), "#btnStart"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return Question() == 1062; })) << Question();
    }
};

TEST_F(PracticeJourney, KeysOnTheLastStepStayWithThePractice) {
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(StartChapterFiveAtItsFifth(main));
        CExerPlayDlg& player = *main.GetPracticePlayer();
        ASSERT_TRUE(WaitForPage(player, "document.getElementById('tmno').value == '5'"));

        ASSERT_NO_FATAL_FAILURE(DrawTheLine(1062, VK_RETURN));
        EXPECT_EQ(Frame(), 5);
        ExpectStillPractising(main, 1062);
        // Keys after the end still belong to the practice.
        plat::input::SystemKey(VK_RETURN, "\r");
        plat::input::SystemKey(VK_SPACE, " ");
        testing_support::Pump();
        ExpectStillPractising(main, 1062);

        ASSERT_NO_FATAL_FAILURE(Click(player, "#ButtonNext"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return Question() == 1063; }));
        ASSERT_NO_FATAL_FAILURE(DrawTheLine(1063, VK_SPACE));
        EXPECT_EQ(Frame(), 5);
        ExpectStillPractising(main, 1063);

        ASSERT_NO_FATAL_FAILURE(Click(player, "#ButtonStop"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion == nullptr; }));
        EXPECT_TRUE(main.GetExerList()->IsWindowVisible());
        EXPECT_FALSE(pages::g_bPracticeRunning);

        // And again: the list starts a practice once more.
        ASSERT_NO_FATAL_FAILURE(Click(*main.GetExerList(), "#btnStart"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion != nullptr; }));
        EXPECT_TRUE(player.IsWindowVisible());
        ASSERT_NO_FATAL_FAILURE(Click(player, "#ButtonStop"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion == nullptr; }));
    });
    EXPECT_EQ(Rows("SELECT f_id, f_result FROM tb_op_tm ORDER BY rowid"),
              (std::vector<Row>{{"1062", "1"}, {"1063", "1"}, {"1062", "-1"}}));
}

// The next questions, one after another, each shown from the practice page
// kept ready while the learner worked on the one before: a new page with the
// question's number and text that takes the learner's clicks on the screen
// and typing, down to stopping.
TEST_F(PracticeJourney, EachNextQuestionShowsANewPageThatTakesTheLearnersInput) {
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(StartChapterFiveAtItsFifth(main));
        CExerPlayDlg& player = *main.GetPracticePlayer();
        CBrowserCtrl& browser = *player.GetBrowser();
        const std::string page = browser.GetLocationURL();
        // A click where the learner sees the button, through the window system.
        const auto press = [&](const std::string& selector) {
            int x = 0;
            int y = 0;
            ASSERT_TRUE(testing_support::AimAt(browser, selector, x, y)) << selector;
            CPoint at(x, y);
            browser.ClientToScreen(&at);
            plat::input::SystemClick(plat::input::Button::Left, at);
            testing_support::Pump();
        };
        for (const int question : {1063, 1064}) {
            ASSERT_TRUE(plat::WaitForBrowser([&] { return browser.HasPageReady(page); }));
            ASSERT_TRUE(WaitForPage(player, "document.body.setAttribute('data-old', '1'), true"));
            ASSERT_NO_FATAL_FAILURE(press("#ButtonNext"));
            ASSERT_TRUE(plat::WaitForBrowser([&] { return Question() == question; })) << question;
            EXPECT_FALSE(browser.HasPageReady(page));
            const std::string number = question == 1063 ? "6" : "7";
            ASSERT_TRUE(WaitForPage(player,
                                    "!document.body.hasAttribute('data-old') && "
                                    "document.getElementById('tmno').value == '" +
                                        number + "'"));
            EXPECT_EQ(testing_support::EvalIn(browser,
                                              "document.getElementById('tmdesc').innerText"
                                              ".indexOf('5-" +
                                                  number + ".') == 0"),
                      "true");
        }
        // The number typed into the page goes with the jump.
        ASSERT_TRUE(plat::WaitForBrowser([&] { return browser.HasPageReady(page); }));
        ASSERT_NO_FATAL_FAILURE(press("#tmgoto"));
        ASSERT_TRUE(WaitForPage(player, "document.activeElement.id == 'tmgoto'"));
        plat::input::TypeText("5");
        ASSERT_NO_FATAL_FAILURE(press("#ButtonGoto"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return Question() == 1062; }));
        ASSERT_TRUE(WaitForPage(player, "document.getElementById('tmno').value == '5'"));

        ASSERT_TRUE(plat::WaitForBrowser([&] { return browser.HasPageReady(page); }));
        ASSERT_NO_FATAL_FAILURE(press("#ButtonStop"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion == nullptr; }));
        EXPECT_TRUE(main.GetExerList()->IsWindowVisible());
    });
    EXPECT_EQ(Rows("SELECT f_id, f_result FROM tb_op_tm ORDER BY rowid"),
              (std::vector<Row>{{"1062", "-1"}, {"1063", "-1"}, {"1064", "-1"}, {"1062", "-1"}}));
}

// The first question's 上一题 tells the learner there is none before it, in
// a box that takes the keys a learner answers it with: Enter closes it, and
// so does Space, which no longer presses the page's button behind it again
// to stack another box. The boxes are the toolkit's own, answered through
// the window system.
TEST_F(PracticeJourney, TheBoxOfTheFirstQuestionTakesEnterAndSpaceAndNothingBehindItHearsThem) {
    m_boxes.reset();
    const std::vector<std::pair<UINT, std::string>> keys{{VK_RETURN, "\r"}, {VK_SPACE, " "}};
    std::vector<std::string> texts;
    int leftOpen = 0;
    plat::SetOpenBoxHook([&] {
        // The window system makes the box the active window first.
        testing_support::Pump();
        std::optional<plat::OpenBox> box = plat::OpenMessageBox();
        if (!box) return;
        texts.push_back(box->text);
        if (texts.size() <= keys.size()) {
            plat::input::SystemKey(keys[texts.size() - 1].first, keys[texts.size() - 1].second);
            box = plat::OpenMessageBox();
        }
        // A box the key left open, or one the test did not expect, is
        // answered with a click so that the run goes on.
        if (box) {
            ++leftOpen;
            plat::input::SystemClick(plat::input::Button::Left,
                                     box->buttons.front().rect.CenterPoint());
        }
    });
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(journey::OpenMenu(main, "ButtonExer", "5.基本绘图命令"));
        ASSERT_TRUE(WaitForPage(*main.GetExerList(),
                                "document.querySelectorAll('#tmtable tr').length > 1"));
        ASSERT_NO_FATAL_FAILURE(Click(*main.GetExerList(), "#btnStart"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return Question() == 1001; })) << Question();
        CExerPlayDlg& player = *main.GetPracticePlayer();
        CBrowserCtrl& browser = *player.GetBrowser();
        ASSERT_TRUE(WaitForPage(player, "document.getElementById('tmno').value == '1'"));
        ASSERT_TRUE(journey::Painted(player));
        for (std::size_t i = 1; i <= keys.size(); ++i) {
            int x = 0;
            int y = 0;
            ASSERT_TRUE(testing_support::AimAt(browser, "#ButtonPrev", x, y));
            CPoint at(x, y);
            browser.ClientToScreen(&at);
            plat::input::SystemClick(plat::input::Button::Left, at);
            ASSERT_TRUE(plat::WaitForBrowser([&] { return texts.size() >= i; })) << i;
            EXPECT_EQ(Question(), 1001);
        }
        // The learner goes on: the next question shows, and no box came
        // from a key that reached the page behind a box.
        ASSERT_NO_FATAL_FAILURE(Click(player, "#ButtonNext"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return Question() == 1002; }));
        ASSERT_TRUE(WaitForPage(player, "document.getElementById('tmno').value == '2'"));
        ExpectStillPractising(main, 1002);
        ASSERT_NO_FATAL_FAILURE(Click(player, "#ButtonStop"));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return g_pCurQuestion == nullptr; }));
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"已到第一题!", "已到第一题!"}));
    EXPECT_EQ(leftOpen, 0);
}

}  // namespace
