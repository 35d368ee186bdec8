// The list pages' help, as a learner uses it: the lesson, exercise, paper and
// review lists each open their help in a pop-up over the list; the learner
// clicks into it, scrolls it with the wheel and with a key, and closes it
// with its close box. The list takes clicks again afterwards, and the
// program ends normally: the run is recorded and the settings are written.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/korvel_dlg.h"
#include "journey.h"
#include "pages/exam_list.h"
#include "pages/exer_list.h"
#include "pages/info_panes.h"
#include "pages/review_page.h"
#include "platform/bitmap.h"
#include "platform/htmldialog.h"
#include "platform/input.h"
#include "practice_fixture.h"
#include "video/lesson_list.h"

namespace {

using programtest::Click;
using programtest::Eval;
using programtest::WaitForPage;

constexpr int kWheelNotch = 120;
// The caption and the close box's cross the layer draws.
constexpr COLORREF kLayerCaption = RGB(10, 36, 106);
constexpr COLORREF kCloseGlyph = RGB(0, 0, 0);

class HelpPopUpJourney : public programtest::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        practicetest::LinkSampleLessons(m_dir);
        m_onModal = [this](CDialog& dialog) {
            auto* popup = dynamic_cast<CHtmlPopupDlg*>(&dialog);
            ASSERT_NE(popup, nullptr) << "another window than the help";
            ASSERT_NE(m_list, nullptr);
            UseHelp(*popup, *m_list, m_title);
            plat::input::CloseRequest(*popup);
            ++m_closed;
        };
    }

    void TearDown() override {
        plat::ForceWindowManagerForTests(std::nullopt);
        ProgramTest::TearDown();
    }

    // Opens a list with its toolbar button, then its help; returns once the
    // pop-up has been used and has closed.
    void OpenHelpOf(CKorvelDlg& main, const std::string& button, CDHtmlDialog& list,
                    const std::string& title) {
        Click(main, "#" + button);
        ASSERT_TRUE(plat::WaitForBrowser([&] { return list.IsWindowVisible(); })) << button;
        m_list = &list;
        m_title = title;
        const int closed = m_closed;
        Click(list, "#btnHelp");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return m_closed > closed; })) << title;
        ASSERT_FALSE(HasFailure()) << title;
        EXPECT_TRUE(main.IsWindowEnabled()) << title;
    }

    // The pop-up covers the list's content; a click in it gives its page the
    // keys, the wheel scrolls it down and Home brings it back to its top.
    static void UseHelp(CHtmlPopupDlg& popup, CDHtmlDialog& list, const std::string& title) {
        CPoint origin(0, 0);
        list.ClientToScreen(&origin);
        EXPECT_EQ(popup.GetWindowRect(), CRect(origin, CSize(763, 562))) << title;
        ASSERT_TRUE(WaitForPage(popup, "document.title == '" + title +
                                           "' && document.documentElement.scrollHeight > "
                                           "window.innerHeight"))
            << title;
        CBrowserCtrl& page = *popup.GetBrowser();
        const CRect inside = page.GetClientRect();
        const CPoint middle = testing_support::ScreenPoint(page, inside.Width() / 2,
                                                           inside.Height() / 2);
        // The learner turns the wheel once over what is painted on the
        // screen, then presses Home once: each has its effect.
        ASSERT_TRUE(journey::Painted(popup)) << title;
        plat::input::SystemClick(plat::input::Button::Left, middle);
        // The page has taken the click (and with it the keys) before the
        // wheel turns: on a loaded machine a wheel sent while the engine was
        // still handing the click to the page went by.
        ASSERT_TRUE(WaitForPage(popup, "document.hasFocus()")) << title << ": the click went by";
        plat::input::SystemWheel(middle, -kWheelNotch);
        ASSERT_TRUE(WaitForPage(popup, "window.scrollY > 0")) << title << ": the wheel went by";
        plat::input::SystemKey(VK_HOME);
        ASSERT_TRUE(WaitForPage(popup, "window.scrollY == 0")) << title << ": Home went by";
    }

    // Opens the review list's help, which the test's m_onModal uses and
    // closes; then the page behind takes the learner's next click.
    void ReviewHelpThenExercises(CKorvelDlg& main) {
        CDHtmlDialog& review = *main.Review().Pane();
        Click(main, "#ButtonErrors");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return review.IsWindowVisible(); }));
        m_list = &review;
        const int closed = m_closed;
        Click(review, "#btnHelp");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return m_closed > closed; }));
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(plat::WaitForBrowser([&] { return main.IsWindowEnabled(); }));
        CExerDlg& exercises = *main.GetExerList();
        Click(main, "#ButtonExer");
        EXPECT_TRUE(plat::WaitForBrowser([&] { return exercises.IsWindowVisible(); }));
    }

    std::string Settings() const {
        std::ifstream in(m_dir / "cfg.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    CDHtmlDialog* m_list = nullptr;
    std::string m_title;
    int m_closed = 0;
};

TEST_F(HelpPopUpJourney, EveryListsHelpIsReadAndClosedThenTheProgramEndsNormally) {
    RunProgram([&](CKorvelDlg& main) {
        ASSERT_NO_FATAL_FAILURE(
            OpenHelpOf(main, "ButtonVideo", *main.GetLessonList(), "听讲说明"));
        ASSERT_NO_FATAL_FAILURE(OpenHelpOf(main, "ButtonExer", *main.GetExerList(), "练习说明"));
        ASSERT_NO_FATAL_FAILURE(OpenHelpOf(main, "ButtonErrors", *main.Review().Pane(),
                                           "复习说明"));
        CExamDlg& papers = *main.GetPaperList();
        ASSERT_NO_FATAL_FAILURE(OpenHelpOf(main, "ButtonTest", papers, "考试说明"));
        // The list under the closed pop-up takes the learner's tick, which
        // the settings keep when the program ends.
        ASSERT_TRUE(WaitForPage(papers, "document.getElementById('login').checked == false"));
        Click(papers, "#login");
        ASSERT_TRUE(WaitForPage(papers, "document.getElementById('login').checked"));
    });
    EXPECT_EQ(m_closed, 4);
    EXPECT_EQ(Rows("SELECT f_sessionid, f_kmid, f_userid, f_start, f_end, f_jifen "
                   "FROM tb_op_login"),
              (std::vector<Row>{{"vrx20260302-093000", "1", "default", "2026-03-02 09:30:00",
                                 "2026-03-02 09:30:01", "1"}}));
    EXPECT_EQ(Settings(),
              "[ExerPlay]\r\nAutoNext=0\r\nAutoHelp=0\r\nSlideInterval=5\r\n[Test]\r\n"
              "NeedLogin=1\r\nShowHelp=0\r\n[Home]\r\nCustomerID=0\r\n");
}

// On a display no window manager runs on, the help shows the caption and the
// close box the layer draws in their place; the learner closes it with that
// close box, and the program takes clicks again.
TEST_F(HelpPopUpJourney, WithoutAWindowManagerTheHelpHasACloseBoxThatClosesIt) {
    plat::ForceWindowManagerForTests(false);
    m_onModal = [this](CDialog& dialog) {
        auto* popup = dynamic_cast<CHtmlPopupDlg*>(&dialog);
        ASSERT_NE(popup, nullptr) << "another window than the help";
        const CRect rc = popup->GetWindowRect();
        CPoint origin(0, 0);
        m_list->ClientToScreen(&origin);
        EXPECT_EQ(rc, CRect(origin, CSize(763, 562)));
        HBITMAP shot = PrintWindow(popup);
        EXPECT_EQ(GetBitmapPixel(shot, 4, 4), kLayerCaption);
        EXPECT_EQ(GetBitmapPixel(shot, 763 - 16, 5 + 9), kCloseGlyph);
        DeleteBitmap(shot);
        plat::input::SystemClick(plat::input::Button::Left, CPoint(rc.right - 15, rc.top + 14));
        ++m_closed;
    };
    RunProgram([&](CKorvelDlg& main) { ReviewHelpThenExercises(main); });
    EXPECT_EQ(m_closed, 1);
}

// A window manager may iconify the help (or lay the main window over it). The
// help is modal: meanwhile the main window takes no click, not even on its
// quit button, and a click on it brings the help back, so that the learner is
// never left with a program that answers nothing.
TEST_F(HelpPopUpJourney, AnIconifiedHelpComesBackAtAClickOnTheMainWindowWhichTakesNoClickMeanwhile) {
    CKorvelDlg* shown = nullptr;
    m_onModal = [this, &shown](CDialog& dialog) {
        auto* popup = dynamic_cast<CHtmlPopupDlg*>(&dialog);
        ASSERT_NE(popup, nullptr) << "another window than the help";
        ASSERT_NE(shown, nullptr);
        // What the manager's iconify does to the toolkit's window.
        popup->ShowWindow(SW_MINIMIZE);
        ASSERT_TRUE(plat::WaitForBrowser([&] { return popup->IsIconic(); }));
        const CPoint quit = shown->QuitButtonRect().CenterPoint();
        plat::input::SystemClick(plat::input::Button::Left,
                                 testing_support::ScreenPoint(*shown, quit.x, quit.y));
        EXPECT_TRUE(plat::WaitForBrowser([&] { return !popup->IsIconic(); }))
            << "the help stayed out of sight";
        plat::input::CloseRequest(*popup);
        ++m_closed;
    };
    // The quit button's click went nowhere: the program runs on.
    RunProgram([&](CKorvelDlg& main) {
        shown = &main;
        ReviewHelpThenExercises(main);
    });
    EXPECT_EQ(m_closed, 1);
}

}  // namespace
