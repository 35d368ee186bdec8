// The main window as the window system shows it: the program's icon in the
// task bar, and presses on its page while the splash shows.

#include <gtest/gtest.h>

#include "app/app_resources.h"
#include "app/splash.h"
#include "harness.h"
#include "pages/exer_list.h"
#include "pages/htmldlg.h"
#include "platform/htmldialog.h"
#include "platform/icons.h"
#include "platform/input.h"
#include "platform/text.h"
#include "shell_fixture.h"

namespace apptest {
namespace {

class MainWindow : public ShellTest {
protected:
    // The screen point in the middle of a home-page element, once it has a size.
    static CPoint CentreOf(CKorvelDlg& dlg, const std::string& id) {
        const std::string box = "(function(){var e=document.getElementById('" + id +
                                "');if(!e)return '';var r=e.getBoundingClientRect();"
                                "return r.width>0&&r.height>0?Math.round(r.left+r.width/2)+','+"
                                "Math.round(r.top+r.height/2):'';})()";
        std::string at;
        EXPECT_TRUE(plat::WaitForBrowser([&] {
            return !dlg.GetBrowser()->IsBusy() && !(at = Eval(dlg, box)).empty();
        })) << id;
        const std::vector<std::string> xy = plat::Split(at, ',');
        CPoint p(xy.size() == 2 ? plat::ToInt(xy[0]) : 0, xy.size() == 2 ? plat::ToInt(xy[1]) : 0);
        dlg.GetBrowser()->ClientToScreen(&p);
        return p;
    }
};

TEST_F(MainWindow, ShowsTheProgramsIconBigAndSmall) {
    HICON big = nullptr;
    HICON small = nullptr;
    HICON programs = nullptr;
    std::vector<CSize> shown;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        big = dlg.GetIcon(TRUE);
        small = dlg.GetIcon(FALSE);
        shown = plat::WindowIconSizes(dlg);
        // The application object lives only as long as the program.
        programs = AfxGetApp()->LoadIcon(app::IDR_MAINFRAME);
    }));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big, programs);
    EXPECT_EQ(small, big);
    EXPECT_EQ(plat::IconSizes(big), (std::vector<CSize>{{32, 32}, {16, 16}}));
    EXPECT_NE(std::find(shown.begin(), shown.end(), CSize(32, 32)), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), CSize(16, 16)), shown.end());
}

// A click on the home page while the splash shows only closes the splash:
// the help page is not opened. The next click acts.
TEST_F(MainWindow, AClickOnThePageWhileTheSplashShowsOnlyClosesIt) {
    std::string rightPaneUrl;
    bool exerciseShown = false;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        const CPoint help = CentreOf(dlg, "ButtonHelp");
        const CPoint exer = CentreOf(dlg, "ButtonExer");
        plat::input::SystemClick(plat::input::Button::Left, help);
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        plat::input::SystemClick(plat::input::Button::Left, exer);
        exerciseShown =
            plat::WaitForBrowser([&] { return dlg.GetExerList()->IsWindowVisible() != FALSE; });
        rightPaneUrl = dlg.GetRightPane()->m_strCurrentUrl;
    }));
    EXPECT_TRUE(exerciseShown);
    EXPECT_EQ(rightPaneUrl.find("help_1.htm"), std::string::npos) << rightPaneUrl;
}

}  // namespace
}  // namespace apptest
