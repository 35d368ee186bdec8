// The page window's element events on the pages the main window writes: the
// left pane's menus reach the handlers with the number their link's id
// carries, and the handlers reach the main window's right pane. Pages load
// in the browser engine in real time, so the tests wait for it (bounded).

#include "pages/htmldlg.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "host_stand_ins.h"
#include "windowed_fixture.h"
#include "page_driver.h"
#include "pages/home_page.h"
#include "pages/info_panes.h"
#include "pages/page_text.h"
#include "pages/resources.h"
#include "pages/shell.h"
#include "platform/app.h"
#include "platform/text.h"

namespace {

using testing_support::ClickAt;

// A page window that records which report it was asked to build.
class RecordingPane : public CHtmlDlg {
public:
    explicit RecordingPane(const pages::PageHosts& hosts) : CHtmlDlg(hosts, TRUE) {}
    std::vector<std::string> reports;
    void BuildTimeReport() override { reports.push_back("time"); }
    void BuildActivityReport() override { reports.push_back("activity"); }
    void BuildProgressReport() override { reports.push_back("progress"); }
};

class PageWindowTest : public datatest::WindowedFolderTest {
protected:
    void SetUp() override {
        WindowedFolderTest::SetUp();
        pages::RegisterPageResources();
        ASSERT_TRUE(m_host.CreateEx(0, "Tessaly", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 600),
                                    nullptr, 0));
        m_app.m_pMainWnd = &m_host;
        ASSERT_TRUE(m_left.Create(pages::IDD_HTML_CHILD, &m_host));
        m_left.SetWindowPos(nullptr, 0, 0, 248, 562, SWP_NOZORDER | SWP_SHOWWINDOW);
        ASSERT_TRUE(m_right.Create(pages::IDD_HTML_CHILD, &m_host));
        m_right.SetWindowPos(nullptr, 250, 0, 700, 562, SWP_NOZORDER | SWP_SHOWWINDOW);
        m_shell.right = &m_right;
    }

    void TearDown() override {
        m_app.m_pMainWnd = nullptr;
        m_left.DestroyWindow();
        m_right.DestroyWindow();
        m_host.DestroyWindow();
        WindowedFolderTest::TearDown();
    }

    // Writes the left pane's page and waits until the pane shows it.
    void ShowLeft(const std::string& bytes) {
        const std::string path = Globals::SkinPath(pages::kLeftPageFile);
        ASSERT_TRUE(pages::WritePageFile(path, bytes));
        m_left.Navigate(path);
        ASSERT_TRUE(WaitForPage("!!document.querySelector('li a')"));
    }

    std::string Eval(const std::string& script) {
        return testing_support::EvalIn(*m_left.GetBrowser(), script);
    }

    bool WaitForPage(const std::string& condition) {
        return plat::WaitForBrowser([&] { return Eval(condition) == "true"; });
    }

    // Clicks the middle of the n-th link of the left page.
    void ClickLink(int index) {
        const std::string box = Eval(plat::Format(
            "(function(){var r=document.querySelectorAll('li a')[%d].getBoundingClientRect();"
            "return Math.round(r.left+r.width/2)+','+Math.round(r.top+r.height/2);})()",
            index));
        const std::vector<std::string> xy = plat::Split(box, ',');
        ASSERT_EQ(xy.size(), 2u) << box;
        ClickAt(*m_left.GetBrowser(), plat::ToInt(xy[0]), plat::ToInt(xy[1]));
    }

    CWinApp m_app;
    CWnd m_host;  // the window the panes are children of
    pagetest::Calls m_calls;
    pagetest::ShellStandIn m_shell{m_calls};  // its right pane is m_right
    RecordingPane m_left{pages::PageHosts{&m_shell}};
    CHtmlDlg m_right{pages::PageHosts{}, TRUE};
};

TEST_F(PageWindowTest, ReportMenuEntriesBuildTheirReports) {
    ShowLeft(pages::MenuPageBytes(pages::kClassAna, pages::ReportLinks()));
    for (int i = 0; i < 3; ++i) {
        const std::size_t before = m_left.reports.size();
        ClickLink(i);
        ASSERT_TRUE(plat::WaitForBrowser([&] { return m_left.reports.size() > before; }))
            << "entry " << i;
    }
    EXPECT_EQ(m_left.reports, (std::vector<std::string>{"progress", "time", "activity"}));
}

// Only 1, 2 and 3 name a report: other numbers, and a link without a number
// or without an id, do nothing. The last link (1) shows that the clicks
// before it have all been handled.
TEST_F(PageWindowTest, ReportLinksWithOtherNumbersDoNothing) {
    ShowLeft(
        "<html><body><ul>"
        "<li><a href=\"#\" id=\"4\" class=\"btnAna\">4</a></li>"
        "<li><a href=\"#\" id=\"0\" class=\"btnAna\">0</a></li>"
        "<li><a href=\"#\" id=\"x7\" class=\"btnAna\">x7</a></li>"
        "<li><a href=\"#\" class=\"btnAna\">none</a></li>"
        "<li><a href=\"#\" id=\"1\" class=\"btnAna\">1</a></li>"
        "</ul></body></html>");
    for (int i = 0; i < 5; ++i) ClickLink(i);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return !m_left.reports.empty(); }));
    testing_support::Pump();
    EXPECT_EQ(m_left.reports, std::vector<std::string>{"time"});
}

TEST_F(PageWindowTest, HelpMenuEntriesOpenTheirPageInTheRightPane) {
    ShowLeft(pages::MenuPageBytes(pages::kClassHelp, pages::HelpLinks()));
    ClickLink(4);
    const std::string expected = "file://" + Native("pf_blue/help_5.htm");
    ASSERT_TRUE(plat::WaitForBrowser([&] {
        return m_right.GetBrowser()->GetLocationURL() == expected;
    })) << m_right.GetBrowser()->GetLocationURL();
}

// Enter and Esc reach the page; the window stays.
TEST_F(PageWindowTest, EnterAndEscapeLeaveThePageWindowOpen) {
    ShowLeft(pages::MenuPageBytes(pages::kClassHelp, pages::HelpLinks()));
    m_left.GetBrowser()->SetFocus();
    plat::input::KeyPress(VK_RETURN);
    plat::input::KeyPress(VK_ESCAPE);
    testing_support::Pump();
    EXPECT_TRUE(IsWindow(m_left.m_hWnd));
    EXPECT_TRUE(m_left.IsWindowVisible());
}

// The examination's tips page: its cancel element ends the pop-up.
TEST_F(PageWindowTest, TipsPageCancelEndsThePopUp) {
    CHtmlDlg tips(pages::PageHosts{}, FALSE);
    ASSERT_TRUE(tips.Create(pages::IDD_HTML_POPUP, &m_host));
    tips.SetWindowPos(nullptr, 0, 0, 350, 420, SWP_NOZORDER | SWP_SHOWWINDOW);
    const std::string path = Globals::SkinPath("czts.htm");
    WriteFile("pf_blue/czts.htm",
              "<html><body style=\"margin:0\"><a href=\"#\" id=\"CZTSCancel\" "
              "style=\"display:block;width:100px;height:30px\">x</a></body></html>");
    bool loaded = false;
    tips.GetBrowser()->SetDocumentCompleteHandler(
        [&](const std::string& url) { loaded = url.find("czts.htm") != std::string::npos; });
    tips.Navigate(path);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return loaded; }));
    ClickAt(*tips.GetBrowser(), 20, 10);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return !tips.IsWindowVisible(); }));
}

// The list pages' help pop-up opens over their content area, shows its page,
// takes clicks inside it (the window under it, disabled meanwhile, takes
// none) and closes with its close box.
TEST_F(PageWindowTest, HelpPopUpOpensAtItsPlaceTakesClicksAndClosesWithItsCloseBox) {
    WriteFile("pf_blue/help_exer.htm", "<html><body>help</body></html>");
    WriteFile("pf_blue/under.htm", "<html><body>under</body></html>");
    m_right.Navigate(Globals::SkinPath("under.htm"));
    const std::string counter =
        "window.clicks=0;document.addEventListener('click',function(){window.clicks++;});true";
    ASSERT_TRUE(testing_support::WaitForPageIn(*m_right.GetBrowser(), "!!document.body"));
    testing_support::EvalIn(*m_right.GetBrowser(), counter);
    const std::string url = "file://" + Globals::SkinPath("help_exer.htm");
    CRect placed;
    std::string shown;
    std::string clicks;
    plat::SetModalHook([&](CDialog& dialog) {
        auto& popup = dynamic_cast<CHtmlPopupDlg&>(dialog);
        // The whole pop-up, frame and caption included, covers the list's area.
        placed = popup.GetWindowRect();
        plat::WaitForBrowser([&] {
            shown = popup.GetBrowser()->GetLocationURL();
            return shown == "file://" + Native("pf_blue/help_exer.htm");
        });
        ASSERT_TRUE(testing_support::WaitForPageIn(*popup.GetBrowser(), "!!document.body"));
        testing_support::EvalIn(*popup.GetBrowser(), counter);
        ClickAt(*m_right.GetBrowser(), 100, 100);
        ClickAt(*popup.GetBrowser(), 300, 200);
        plat::WaitForBrowser([&] {
            clicks = testing_support::EvalIn(*popup.GetBrowser(), "String(window.clicks)");
            return clicks != "0";
        });
        popup.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    CHtmlPopupDlg popup(url, 254, 104, nullptr, 1);
    EXPECT_EQ(popup.DoModal(), IDCANCEL);
    plat::SetModalHook({});
    EXPECT_EQ(placed, CRect(254, 104, 254 + 763, 104 + 562));
    EXPECT_EQ(shown, "file://" + Native("pf_blue/help_exer.htm"));
    EXPECT_EQ(clicks, "1");
    EXPECT_EQ(testing_support::EvalIn(*m_right.GetBrowser(), "String(window.clicks)"), "0");
}

}  // namespace
