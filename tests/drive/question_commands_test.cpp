// The driver plays a question through the learner's input routes and prints
// what the question does.

#include "question_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "driver.h"
#include "engine_fixture.h"
#include "platform/menus.h"

using namespace enginetest;

namespace {

// Accepts a left click in (10,10)-(20,20) on frame 1 and Ctrl+Q on frame 2;
// a right press in (10,30)-(20,40) opens a popup whose command 5 counts as
// the method of frame 1.
class ClickQuestion : public TestQuestion {
public:
    // AppendMenu registers this id and TrackPopupMenu hands it back. It must not be 0, since with
    // TPM_RETURNCMD a 0 means that nothing was chosen.
    static constexpr UINT kChoice = 5;
    static int RightDown(CWnd*) {
        CPoint p;
        // The callback gets no coordinates, so the point is read from the cursor in screen units
        // and converted to the frame's client units. The later comparison includes both edges:
        // (10,30) and (20,40) open the menu, (21,30) does not.
        GetCursorPos(&p);
        g_pCurFrameWnd->ScreenToClient(&p);
        if (p.x < 10 || p.x > 20 || p.y < 30 || p.y > 40) return 0;
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, kChoice, "five");
        CPoint screen = p;
        g_pCurFrameWnd->ClientToScreen(&screen);
        // TPM_RETURNCMD makes the call return the chosen command instead of sending it as a
        // message. The choice can therefore be judged right here, and a dismissed menu falls
        // through without an answer.
        const UINT chosen = menu.TrackPopupMenu(TPM_RETURNCMD, screen.x, screen.y, g_pCurFrameWnd);
        if (chosen == kChoice && g_pCurQuestion->m_nCurFrame == 1) {
            g_pCurQuestion->SaveMethod(1, 1);
            g_pCurQuestion->NextFrame();
        }
        return 0;
    }
    static int Down(CWnd*) {
        CPoint p;
        GetCursorPos(&p);
        g_pCurFrameWnd->ScreenToClient(&p);
        if (g_pCurQuestion->m_nCurFrame == 1 && p.x >= 10 && p.x <= 20 && p.y >= 10 && p.y <= 20) {
            g_pCurQuestion->SaveMethod(1, 1);
            g_pCurQuestion->NextFrameCallback();
        }
        return 0;
    }
    static void Key(int vk, int, int) {
        // A negative GetKeyState means the key is held. A plain Q is therefore ignored, and Ctrl+Q
        // pressed on frame 1 does nothing either.
        if (g_pCurQuestion->m_nCurFrame == 2 && vk == 'Q' && GetKeyState(VK_CONTROL) < 0) {
            g_pCurQuestion->SaveMethod(2, 1);
            g_pCurQuestion->NextFrame();
        }
    }
    void InitFrame(int n) override {
        TestQuestion::InitFrame(n);
        // Frames are numbered from 1 but stored from 0, so a number outside 1..m_nFrameCount has
        // to leave before the array is indexed with n - 1.
        if (n < 1 || n > m_nFrameCount) return;
        m_pfnKey = Key;
        m_arrFrames[n - 1]->m_pFrameWnd->m_pfnLButtonDown = Down;
        m_arrFrames[n - 1]->m_pFrameWnd->m_pfnRButtonDown = RightDown;
    }
};

class DriverQuestions : public EngineTest {
protected:
    // Plays a whole script, one command per line, and returns all that was printed. The stream is
    // declared outside the inner block so that it outlives the driver that writes to it.
    std::string Run(const std::string& script) {
        std::ostringstream out;
        {
            drive::Driver driver(out, m_dir.string());
            drive::AddQuestionCommands(driver, [] {
                // SetUp has already registered a plain TestQuestion under this id. The expected
                // output depends on this later registration being the one used.
                engine::RegisterQuestionClass(kTestId, [] { return new ClickQuestion(); });
            });
            std::istringstream in(script);
            driver.Run(in);
        }
        return out.str();
    }
};

TEST_F(DriverQuestions, PlaysAQuestionAndPrintsItsEvents) {
    AddRecord(kTestId);
    WritePack(kTestId, {{.lines = 1}, {.lines = 1}, {}});
    std::string out = Run(
        "question 9901\n"
        "click 30 30\n"
        "click 15 15\n"
        "key Q\n"
        "key Q ctrl\n"
        "state\n"
        "key Nope\n"
        "quit\n");
    // A command's events come before its closing ok. The click at (30,30) misses the box and Q
    // without Ctrl is refused, so both print a bare ok. Reaching frame 3, the last one, gives
    // status 2 and done. An unknown key prints an error in place of ok and the script goes on.
    EXPECT_EQ(out,
              "frame 1\nstatus -1\nok\n"
              "ok\n"
              "method 1 1\nframe 2\nok\n"
              "ok\n"
              "method 2 1\nframe 3\nstatus 2\ndone\nok\n"
              "state frame=3 frames=3 status=2 done=1:1,2:1\nok\n"
              "error unknown key Nope\n"
              "ok\n");
}

// A choice that no popup used (the right press missed every popup) does
// not answer the first popup of the next question.
TEST_F(DriverQuestions, QuestionDropsPopupChoicesQueuedBeforeIt) {
    AddRecord(kTestId);
    WritePack(kTestId, {{.lines = 1}, {.lines = 1}});
    const std::string out =
        Run("question 9901\n"
            "popup-choose 5\n"
            "rclick 50 50\n"
            "question 9901\n"
            "rclick 15 35\n"
            "wait 1000\n"
            "popup-choose 5\n"
            "rclick 15 35\n"
            "quit\n");
    // The first choice of 5 is still queued when the second question starts. The press at (15,35)
    // then opens the menu and records no method, which shows the choice is gone. Queued again
    // after that question is built, the same 5 answers the menu and gives method 1 1.
    EXPECT_EQ(out,
              "frame 1\nstatus -1\nok\n"
              "ok\n"
              "ok\n"
              "frame 1\nok\n"
              "popup 0\nok\n"
              "ok\n"
              "ok\n"
              "popup 0\nmethod 1 1\nframe 2\nstatus 2\ndone\nok\n"
              "ok\n");
}

TEST_F(DriverQuestions, HelpSaysQuestionDropsQueuedPopupChoices) {
    const std::string out = Run("help\n");
    EXPECT_NE(out.find("  question <id> [exam] [autohelp]\n"), std::string::npos);
    EXPECT_NE(out.find("popup choices still queued are dropped\n"), std::string::npos);
}

TEST_F(DriverQuestions, AnUnknownQuestionIsAnError) {
    // The failed command prints its error without an ok, and no question is left for state to
    // report. The script has no quit, so the run ends with its input.
    EXPECT_EQ(Run("question 4242\nstate\n"), "error no question 4242\nstate none\nok\n");
}

}  // namespace
