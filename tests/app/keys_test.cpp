// Keys reach the current question's key callback exactly once, whichever of
// the main window's windows has the focus; the main window acts on none of
// them: Enter and Esc do not close it, F5 does not reload its page, Alt+F4
// leaves it open.

#include <gtest/gtest.h>

#include "engine/frame_mgr.h"
#include "harness.h"
#include "page_driver.h"
#include "pages/htmldlg.h"
#include "platform/htmldialog.h"
#include "platform/input.h"
#include "shell_fixture.h"

namespace apptest {
namespace {

std::vector<int>* g_keys = nullptr;
void RecordKey(int vk, int, int) {
    g_keys->push_back(vk);
}

class KeyRouting : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // No splash: the first key would only close it.
        std::filesystem::remove(m_dir / "pf_blue/img/prepare.bmp");
        g_keys = &m_keys;
    }
    void TearDown() override {
        g_keys = nullptr;
        ShellTest::TearDown();
    }
    // A question with a key callback, current while the main window runs.
    static void OpenQuestion() {
        g_pCurQuestion = new CFrameMgr;
        g_pCurQuestion->m_pfnKey = RecordKey;
    }
    // The home page shown and done loading.
    static bool WaitForHomePage(CKorvelDlg& dlg) {
        return plat::WaitForBrowser([&] {
            return !dlg.GetBrowser()->IsBusy() &&
                   Eval(dlg, "!!document.getElementById('ButtonHelp')") == "true";
        });
    }

    std::vector<int> m_keys;
};

TEST_F(KeyRouting, EnterAndEscOnTheMainWindowGoToTheQuestionAndCloseNothing) {
    bool openAfterKeys = false;
    WriteFile("cfg.ini", "");
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        OpenQuestion();
        dlg.SetFocus();
        plat::input::KeyPress(VK_RETURN);
        plat::input::KeyPress(VK_ESCAPE);
        plat::input::KeyPress('Q');
        testing_support::Pump();
        // Closing writes the settings: nothing was written.
        openAfterKeys = dlg.IsWindowVisible() && ReadFile("cfg.ini") == "";
    }));
    EXPECT_TRUE(openAfterKeys);
    EXPECT_EQ(m_keys, (std::vector<int>{VK_RETURN, VK_ESCAPE, 'Q'}));
}

// Function keys and Ctrl combinations typed into the home page go to the
// question once and are used up there; other keys reach the question through
// the main window, once too.
TEST_F(KeyRouting, KeysInTheHomePageReachTheQuestionOnce) {
    std::string markAfterF5;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        ASSERT_TRUE(WaitForHomePage(dlg));
        Eval(dlg, "document.body.setAttribute('data-mark', 'kept')");
        OpenQuestion();
        dlg.GetBrowser()->SetFocus();
        plat::input::KeyPress(VK_F5);
        plat::input::KeyDown(VK_CONTROL);
        plat::input::KeyPress('P');
        plat::input::KeyUp(VK_CONTROL);
        plat::input::KeyPress('Z');
        testing_support::Pump();
        EXPECT_FALSE(dlg.GetBrowser()->IsBusy());
        markAfterF5 = Eval(dlg, "document.body.getAttribute('data-mark')");
    }));
    EXPECT_EQ(m_keys, (std::vector<int>{VK_F5, VK_CONTROL, 'P', 'Z'}));
    EXPECT_EQ(markAfterF5, "kept");
}

// System keys go to the question through the application object, once, and
// never to a window: Alt+F4 pressed in the program does not close it.
TEST_F(KeyRouting, AltF4AndF10GoToTheQuestionAndLeaveTheProgramRunning) {
    bool openAfter = false;
    WriteFile("cfg.ini", "");
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        OpenQuestion();
        dlg.SetFocus();
        plat::input::KeyDown(VK_MENU);
        plat::input::KeyPress(VK_F4);
        plat::input::KeyUp(VK_MENU);
        plat::input::KeyPress(VK_F10);
        testing_support::Pump();
        // The close writes the settings: nothing was written.
        openAfter = dlg.IsWindowVisible() && ReadFile("cfg.ini") == "";
    }));
    EXPECT_TRUE(openAfter);
    EXPECT_EQ(m_keys, (std::vector<int>{VK_MENU, VK_F4, VK_F10}));
}

// The toolbar of the home page reaches the main window: the help button
// opens the help menu in the left pane and the first help page in the right
// one, and the menu's entries open theirs.
TEST_F(KeyRouting, HomePageHelpButtonOpensTheHelpMenuAndPages) {
    std::string rightUrl;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        ASSERT_TRUE(WaitForHomePage(dlg));
        Eval(dlg, "document.getElementById('ButtonHelp').click()");
        ASSERT_TRUE(plat::WaitForBrowser([&] { return dlg.GetLeftMenu()->IsWindowVisible(); }));
        EXPECT_TRUE(dlg.GetRightPane()->IsWindowVisible());
        ASSERT_TRUE(plat::WaitForBrowser([&] {
            return dlg.GetRightPane()->GetBrowser()->GetLocationURL() ==
                   "file://" + Native("pf_blue/help_1.htm");
        })) << dlg.GetRightPane()->GetBrowser()->GetLocationURL();
        CBrowserCtrl* left = dlg.GetLeftMenu()->GetBrowser();
        // Asked while the menu replaces the pane's page, a question may get
        // no answer at all: the wait asks again instead of waiting for it.
        ASSERT_TRUE(testing_support::WaitForPageIn(
            *left, "document.querySelectorAll('a.btnHelp').length === 6"));
        left->EvaluateScript("document.getElementById('4').click()", [](const std::string&) {});
        ASSERT_TRUE(plat::WaitForBrowser([&] {
            rightUrl = dlg.GetRightPane()->GetBrowser()->GetLocationURL();
            return rightUrl == "file://" + Native("pf_blue/help_4.htm");
        }));
    }));
    EXPECT_EQ(rightUrl, "file://" + Native("pf_blue/help_4.htm"));
}

}  // namespace
}  // namespace apptest
