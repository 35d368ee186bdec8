// The HTML dialog over the browser engine: pages served as the newer legacy
// browser would read them, element events, bound fields, keys and host flags.
// The serving rules alone are tried in page_serving_test.cpp.
// Pages load in real time in the engine's own processes, so the tests wait for
// the engine (bounded) rather than advancing the layer's clock.

#include "platform/htmldialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>

#include "harness.h"
#include "held_port.h"
#include "page_driver.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/text.h"

namespace fs = std::filesystem;
using testing_support::ClickAt;

namespace {

// ---------------------------------------------------------------------------
// Pages in the browser

constexpr UINT kPageTemplate = 9401;
constexpr UINT kF5 = VK_F1 + 4;
constexpr UINT kKeyA = 'A';
constexpr UINT kKeyP = 'P';
constexpr UINT kHostTemplate = 9402;
constexpr UINT kTestMessage = WM_USER + 77;
constexpr UINT kPaneTemplate = 9403;

class PageDialog : public CDHtmlDialog {
public:
    PageDialog() : CDHtmlDialog(kPageTemplate) {}

    int documents = 0;
    std::string lastUrl;
    std::vector<UINT> keyDownsSeen;  // key-downs that reached the dialog's pre-translation
    std::vector<HWND> pressesSeen;   // left presses that reached it, by target window
    bool consumePresses = false;     // the pre-translation handles left presses

    // Called at each document complete, when it is set.
    std::function<void()> onDocument;
    void OnDocumentComplete(const std::string& url) override {
        ++documents;
        lastUrl = url;
        if (onDocument) onDocument();
    }
    // Handles kTestMessage when it is set.
    std::function<void()> onTestMessage;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kTestMessage && onTestMessage) {
            onTestMessage();
            return 0;
        }
        return CDHtmlDialog::OnMessage(message, wParam, lParam);
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN) keyDownsSeen.push_back(static_cast<UINT>(pMsg->wParam));
        if (pMsg->message == WM_LBUTTONDOWN) {
            pressesSeen.push_back(pMsg->hwnd);
            if (consumePresses) return TRUE;
        }
        return CDHtmlDialog::PreTranslateMessage(pMsg);
    }
};

class HtmlDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // 480 x 300 pixels, shown, at the screen's top-left corner.
        plat::RegisterDialogTemplate(
            kPageTemplate,
            DialogTemplate{WS_POPUP | WS_VISIBLE, 0, 320, 200, "", "MS Shell Dlg", 8, {}});
        // A pane inside it, hidden until shown.
        plat::RegisterDialogTemplate(
            kPaneTemplate, DialogTemplate{WS_CHILD, 0, 320, 200, "", "MS Shell Dlg", 8, {}});
    }

    void SetUp() override {
        static std::atomic<int> counter{0};
        m_dir = fs::temp_directory_path() /
                ("tessaly-web-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(m_dir);
        ASSERT_TRUE(m_dlg.Create(kPageTemplate));
        ASSERT_NE(m_dlg.GetBrowser(), nullptr);
        // The start page (about:blank) loads first.
        ASSERT_TRUE(plat::WaitForBrowser([&] { return m_dlg.documents >= 1; }));
    }

    void TearDown() override {
        m_dlg.DestroyWindow();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Writes a page's bytes; returns its path in the program's style.
    std::string WritePage(const std::string& name, const std::string& bytes) {
        fs::path p = m_dir / name;
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
        return plat::WinPath(p.string());
    }

    void Load(const std::string& urlOrPath) {
        int before = m_dlg.documents;
        m_dlg.Navigate(urlOrPath);
        ASSERT_TRUE(plat::WaitForBrowser([&] { return m_dlg.documents > before; }));
    }

    std::string Eval(const std::string& script) {
        return testing_support::EvalIn(*m_dlg.GetBrowser(), script);
    }

    // Waits until a script's condition holds in the page. The engine handles
    // input in its own time: a click that focuses a field has not necessarily
    // done so when the call that injected it returns.
    bool WaitForPage(const std::string& condition) {
        return plat::WaitForBrowser([&] { return Eval(condition) == "true"; });
    }

    fs::path m_dir;
    PageDialog m_dlg;
};

// An element at a fixed place, so that clicks can aim at it.
std::string Placed(const std::string& tag, const std::string& attributes, int left, int top,
                   int width, int height, const std::string& content = "") {
    std::string element = plat::Format(
        "<%s %s "
        "style=\"position:absolute;left:%dpx;top:%dpx;width:%dpx;height:%dpx;display:block\">",
        tag.c_str(), attributes.c_str(), left, top, width, height);
    return tag == "input" ? element : element + content + "</" + tag + ">";
}

// A page of one block, where clicks aim, whose id and text are `id`.
std::string BlockPage(const std::string& id) {
    return "<html><body>" + Placed("div", "id=\"" + id + "\"", 10, 60, 80, 30, id) +
           "</body></html>";
}

// A page of a text field "f" above a block "d".
std::string FieldAndBlockPage() {
    return "<html><body>" + Placed("input", "type=\"text\" id=\"f\"", 10, 10, 200, 30) +
           Placed("div", "id=\"d\"", 10, 60, 80, 30, "d") + "</body></html>";
}

TEST_F(HtmlDialogTest, GbkPageWithoutCharsetShowsItsNewerBranchAndStaysUnchangedOnDisk) {
    const std::string bytes = "<html><head></head><body><p id=\"t\">" +
                              plat::Utf8ToGbk("中文页面") + "</p>\r\n<!--[if lte IE 6]>\r\n" +
                              Placed("input", "type=\"image\" id=\"ButtonOld\"", 10, 60, 80, 30) +
                              "\r\n<![endif]-->\r\n<!--[if gte IE 7]>\r\n" +
                              Placed("input", "type=\"image\" id=\"ButtonNew\"", 10, 60, 80, 30) +
                              "\r\n<![endif]-->\r\n</body></html>";
    std::string path = WritePage("home.htm", bytes);
    std::vector<std::string> clicked;
    m_dlg.OnClickId("ButtonNew", [&](const std::string& id) { clicked.push_back(id); });
    m_dlg.OnClickId("ButtonOld", [&](const std::string& id) { clicked.push_back(id); });

    Load("file://" + path);

    EXPECT_EQ(Eval("document.getElementById('t').textContent"), "中文页面");
    EXPECT_EQ(Eval("document.characterSet"), "GBK");
    EXPECT_EQ(Eval("!!document.getElementById('ButtonNew') + ',' + "
                   "!!document.getElementById('ButtonOld')"),
              "true,false");
    ClickAt(*m_dlg.GetBrowser(), 40, 75);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return !clicked.empty(); }));
    EXPECT_EQ(clicked, std::vector<std::string>{"ButtonNew"});
    EXPECT_EQ(plat::ReadFileBytes(path), bytes);
    EXPECT_EQ(m_dlg.lastUrl, "file://" + (m_dir / "home.htm").string());
}

// A page shown as it loaded, with nothing of the learner's since, is what a
// new load of it would show; a load asked for, a click in it or an address
// of its own (a link followed inside it) makes it not so.
TEST_F(HtmlDialogTest, APageIsUntouchedUntilTheLearnerUsesIt) {
    const std::string page =
        "file://" +
        WritePage("menu.htm", "<html><body>" + Placed("div", "id=\"d\"", 10, 60, 80, 30, "d") +
                                  "</body></html>");
    const std::string other = "file://" + WritePage("other.htm", "<html><body>o</body></html>");
    std::vector<std::string> clicked;
    m_dlg.OnClickId("d", [&](const std::string& id) { clicked.push_back(id); });

    EXPECT_FALSE(m_dlg.ShowsUntouched(page));
    Load(page);
    EXPECT_TRUE(m_dlg.ShowsUntouched(page));
    EXPECT_FALSE(m_dlg.ShowsUntouched(other));

    const int before = m_dlg.documents;
    m_dlg.Navigate(page);
    EXPECT_FALSE(m_dlg.ShowsUntouched(page));
    ASSERT_TRUE(plat::WaitForBrowser([&] { return m_dlg.documents > before; }));
    EXPECT_TRUE(m_dlg.ShowsUntouched(page));

    ClickAt(*m_dlg.GetBrowser(), 40, 75);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return !clicked.empty(); }));
    EXPECT_FALSE(m_dlg.ShowsUntouched(page));

    Load(page);
    ASSERT_TRUE(m_dlg.ShowsUntouched(page));
    Eval("location.hash = 'x', true");
    ASSERT_TRUE(plat::WaitForBrowser(
        [&] { return m_dlg.GetBrowser()->GetLocationURL().find('#') != std::string::npos; }));
    EXPECT_FALSE(m_dlg.ShowsUntouched(page));
}

// A click the window system delivers at a point of the browser, repeated
// until the page shown takes one: right after a page shows, the one before
// may still cover it for a moment. On a busy machine a click may be taken
// after the next one was given, so callers count at least one.
bool SystemClickReaches(CBrowserCtrl& browser, int x, int y, const std::function<bool()>& taken) {
    CPoint at(x, y);
    browser.ClientToScreen(&at);
    for (int i = 0; i < 20 && !taken(); ++i) {
        plat::input::SystemClick(plat::input::Button::Left, at);
        plat::WaitForBrowser(taken, 2'000);
    }
    return taken();
}

// A page file asked for again while its bytes are those of the page kept
// ready shows that page: a new document, with the dialog's fields, that
// takes the learner's clicks and typing, and another is kept ready after it.
TEST_F(HtmlDialogTest, APageAskedForAgainShowsTheNewDocumentKeptReady) {
    const std::string page = "file://" + WritePage("kept.htm", FieldAndBlockPage());
    std::string field = "one";
    m_dlg.BindField("f", &field);
    int clicks = 0;
    m_dlg.OnClickId("d", [&](const std::string&) { ++clicks; });
    CBrowserCtrl& browser = *m_dlg.GetBrowser();
    browser.KeepPagesReady(1);
    Load(page);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return browser.HasPageReady(page); }));
    // The learner uses the page shown.
    ASSERT_TRUE(SystemClickReaches(browser, 40, 75, [&] { return clicks >= 1; }));
    Eval("document.body.setAttribute('data-old', '1'), true");

    field = "two";
    Load(page);
    EXPECT_FALSE(browser.HasPageReady(page));
    EXPECT_EQ(Eval("document.body.hasAttribute('data-old')"), "false");
    EXPECT_EQ(Eval("document.getElementById('f').value"), "two");
    EXPECT_EQ(m_dlg.lastUrl, "file://" + (m_dir / "kept.htm").string());
    EXPECT_FALSE(browser.IsBusy());

    // What the window system delivers on the screen reaches the new page
    // (nothing the page before says reaches the program once it is gone).
    const int before = clicks;
    ASSERT_TRUE(SystemClickReaches(browser, 40, 75, [&] { return clicks > before; }));
    ClickAt(browser, 150, 25);
    ASSERT_TRUE(WaitForPage("document.hasFocus() && document.activeElement.id == 'f'"));
    plat::input::TypeText("x");
    ASSERT_TRUE(WaitForPage("document.getElementById('f').value == 'twox'"));
    m_dlg.UpdateData(TRUE);
    EXPECT_EQ(field, "twox");
    EXPECT_TRUE(plat::WaitForBrowser([&] { return browser.HasPageReady(page); }));
}

// A page kept ready that a handler run from the event loop asks for (the
// page's own click, a message taken from the queue) is shown before the
// handler goes on, so the engine draws it meanwhile; what the handler writes
// after asking reaches the new document.
TEST_F(HtmlDialogTest, APageKeptReadyAskedForByAClickOrAQueuedMessageShowsWithinTheHandler) {
    const std::string page = "file://" + WritePage("own.htm", FieldAndBlockPage());
    std::string field;
    m_dlg.BindField("f", &field);
    CBrowserCtrl& browser = *m_dlg.GetBrowser();
    bool handled = false;
    bool shownWithin = false;
    const auto handler = [&](const std::string& last) {
        if (handled) return;
        handled = true;
        field = "asked";
        m_dlg.UpdateData(FALSE);
        m_dlg.Navigate(page);
        shownWithin = !browser.HasPageReady(page);
        field = last;
        m_dlg.UpdateData(FALSE);
    };
    m_dlg.OnClickId("d", [&](const std::string&) { handler("clicked"); });
    m_dlg.onTestMessage = [&] { handler("posted"); };
    browser.KeepPagesReady(1);
    Load(page);

    struct Trigger {
        const char* what;
        std::function<void()> act;
    };
    const Trigger triggers[] = {
        {"clicked",
         [&] { ASSERT_TRUE(SystemClickReaches(browser, 40, 75, [&] { return handled; })); }},
        {"posted", [&] { m_dlg.PostMessage(kTestMessage); }},
    };
    for (const Trigger& trigger : triggers) {
        SCOPED_TRACE(trigger.what);
        ASSERT_TRUE(plat::WaitForBrowser([&] { return browser.HasPageReady(page); }));
        Eval("document.body.setAttribute('data-old', '1'), true");
        const int before = m_dlg.documents;
        handled = false;
        shownWithin = false;
        trigger.act();
        ASSERT_TRUE(plat::WaitForBrowser([&] { return handled; }));
        EXPECT_TRUE(shownWithin);
        ASSERT_TRUE(WaitForPage(std::string("!document.body.hasAttribute('data-old') && "
                                            "document.getElementById('f').value == '") +
                                trigger.what + "'"));
        // Reported as a load, as every page kept ready is.
        EXPECT_TRUE(plat::WaitForBrowser([&] { return m_dlg.documents == before + 1; }));
        EXPECT_FALSE(browser.IsBusy());
    }
}

// The engine's one renderer works on one page at a time: a hidden pane's page
// asked for while the page shown loads goes to the engine after it, and the
// pane, shown, takes the learner's clicks.
TEST_F(HtmlDialogTest, AHiddenPanesPageLoadsAfterTheShownPageAndTakesClicksOnceShown) {
    PageDialog pane;
    ASSERT_TRUE(pane.Create(kPaneTemplate, &m_dlg));
    ASSERT_TRUE(plat::WaitForBrowser([&] { return pane.documents >= 1; }));
    EXPECT_EQ(pane.lastUrl, "about:blank");
    int clicks = 0;
    pane.OnClickId("d", [&](const std::string&) { ++clicks; });
    std::string rows;
    for (int row = 0; row < 3000; ++row) rows += plat::Format("<tr><td>%d</td></tr>", row);
    const std::string shownPage =
        "file://" + WritePage("shown.htm", "<html><body><table>" + rows + "</table></body></html>");
    const std::string panePage = "file://" + WritePage("pane.htm", BlockPage("d"));
    int paneDocumentsAtShownEnd = -1;
    m_dlg.onDocument = [&] { paneDocumentsAtShownEnd = pane.documents; };

    m_dlg.Navigate(shownPage);
    pane.Navigate(panePage);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return pane.documents == 2; }));
    EXPECT_EQ(paneDocumentsAtShownEnd, 1);
    EXPECT_EQ(m_dlg.lastUrl, "file://" + (m_dir / "shown.htm").string());

    pane.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    EXPECT_TRUE(SystemClickReaches(*pane.GetBrowser(), 40, 75, [&] { return clicks > 0; }));
    m_dlg.onDocument = nullptr;
    pane.DestroyWindow();
}

// A hidden pane's load that waits for a shown page goes as soon as the pane
// shows, while the shown page is still loading.
TEST_F(HtmlDialogTest, AHiddenPanesPageWaitingForTheShownPageLoadsOnceThePaneShows) {
    // A picture from a port that never answers: the shown page keeps loading.
    auto server = std::make_unique<testing_support::HeldPort>(
        1, 0, testing_support::HeldPort::Mode::Listening);
    ASSERT_TRUE(server->Held());
    PageDialog pane;
    ASSERT_TRUE(pane.Create(kPaneTemplate, &m_dlg));
    ASSERT_TRUE(plat::WaitForBrowser([&] { return pane.documents >= 1; }));
    const int shownBefore = m_dlg.documents;
    m_dlg.GetBrowser()->LoadHtml(plat::Format(
        "<html><body><img src=\"http://127.0.0.1:%d/p.png\"></body></html>", server->Port()));
    pane.Navigate("file://" + WritePage("pane.htm", BlockPage("d")));
    ASSERT_TRUE(WaitForPage("document.readyState == 'interactive'"));
    EXPECT_EQ(pane.documents, 1);

    // Well within the longest a held load waits (ten seconds).
    pane.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return pane.documents == 2; }, 5'000));
    EXPECT_EQ(m_dlg.documents, shownBefore);
    EXPECT_TRUE(m_dlg.GetBrowser()->IsBusy());
    server.reset();
    EXPECT_TRUE(plat::WaitForBrowser([&] { return m_dlg.documents > shownBefore; }));
    pane.DestroyWindow();
}

// A page file whose bytes changed since its page was kept ready loads anew,
// and what it shows is on the screen.
TEST_F(HtmlDialogTest, APageFileThatChangedLoadsAnew) {
    const std::string page = "file://" + WritePage("changed.htm", BlockPage("old"));
    std::vector<std::string> clicked;
    const auto record = [&](const std::string& id) { clicked.push_back(id); };
    m_dlg.OnClickId("old", record);
    m_dlg.OnClickId("new", record);
    CBrowserCtrl& browser = *m_dlg.GetBrowser();
    browser.KeepPagesReady(1);
    Load(page);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return browser.HasPageReady(page); }));

    WritePage("changed.htm", BlockPage("new"));
    EXPECT_FALSE(browser.HasPageReady(page));
    Load(page);
    EXPECT_EQ(Eval("document.body.innerText.trim()"), "new");
    ASSERT_TRUE(SystemClickReaches(browser, 40, 75, [&] { return !clicked.empty(); }));
    EXPECT_EQ(std::count(clicked.begin(), clicked.end(), "new"), std::ssize(clicked));
    // The page kept ready is of the file as it is now.
    ASSERT_TRUE(plat::WaitForBrowser([&] { return browser.HasPageReady(page); }));
    Eval("document.body.setAttribute('data-old', '1'), true");
    Load(page);
    EXPECT_FALSE(browser.HasPageReady(page));
    EXPECT_EQ(Eval("document.body.hasAttribute('data-old') + ' ' + document.body.innerText.trim()"),
              "false new");
}

// A page kept ready of the bytes a page file is yet to have shows once the
// file has been written with them; written with other bytes, the file loads
// as it is.
TEST_F(HtmlDialogTest, APageKeptReadyAheadShowsOnceItsFileHasItsBytes) {
    const std::string page = "file://" + WritePage("ahead.htm", BlockPage("old"));
    std::vector<std::string> clicked;
    for (const char* id : {"new", "other"})
        m_dlg.OnClickId(id, [&](const std::string& which) { clicked.push_back(which); });
    CBrowserCtrl& browser = *m_dlg.GetBrowser();
    browser.KeepPagesReady(1);
    Load(page);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return browser.HasPageReady(page); }));

    browser.KeepPageReadyAhead(page, BlockPage("new"));
    WritePage("ahead.htm", BlockPage("new"));
    ASSERT_TRUE(plat::WaitForBrowser([&] { return browser.HasPageReady(page); }));
    Load(page);
    EXPECT_FALSE(browser.HasPageReady(page));
    EXPECT_EQ(Eval("document.body.innerText.trim()"), "new");
    ASSERT_TRUE(SystemClickReaches(browser, 40, 75, [&] { return !clicked.empty(); }));
    EXPECT_EQ(std::count(clicked.begin(), clicked.end(), "new"), std::ssize(clicked));

    browser.KeepPageReadyAhead(page, BlockPage("new again"));
    WritePage("ahead.htm", BlockPage("other"));
    Load(page);
    EXPECT_EQ(Eval("document.body.innerText.trim()"), "other");
}

// Of several pages kept ready, the one asked for is the one on the screen.
TEST_F(HtmlDialogTest, OfThePagesKeptReadyTheOneAskedForShows) {
    std::vector<std::string> clicked;
    std::vector<std::string> pages;
    for (const std::string id : {"a", "b"}) {
        m_dlg.OnClickId(id, [&](const std::string& which) { clicked.push_back(which); });
        pages.push_back("file://" + WritePage(id + ".htm", "<html><body>" +
                                                               Placed("div", "id=\"" + id + "\"",
                                                                      10, 60, 80, 30, id) +
                                                               "</body></html>"));
    }
    CBrowserCtrl& browser = *m_dlg.GetBrowser();
    browser.KeepPagesReady(2);
    for (const std::string& page : pages) {
        Load(page);
        ASSERT_TRUE(plat::WaitForBrowser([&] { return browser.HasPageReady(page); }));
    }
    for (const std::string& page : {pages[1], pages[0], pages[1]}) {
        Load(page);
        clicked.clear();
        EXPECT_EQ(Eval("document.body.innerText.trim()"), page == pages[0] ? "a" : "b");
        ASSERT_TRUE(SystemClickReaches(browser, 40, 75, [&] { return !clicked.empty(); }));
        const std::string shown = page == pages[0] ? "a" : "b";
        EXPECT_EQ(std::count(clicked.begin(), clicked.end(), shown), std::ssize(clicked));
        ASSERT_TRUE(plat::WaitForBrowser([&] { return browser.HasPageReady(page); }));
    }
}

// A window hidden and shown again (a pane the learner leaves and comes back
// to) keeps its page on the screen as far as the engine knows: the engine
// would otherwise let the page's picture go, and the pane would wait for the
// page to be drawn anew when it shows. The page takes clicks as soon as it
// shows again.
TEST_F(HtmlDialogTest, AWindowHiddenAndShownAgainKeepsItsPageOnTheScreen) {
    int clicks = 0;
    m_dlg.OnClickId("d", [&](const std::string&) { ++clicks; });
    Load("file://" + WritePage("again.htm", BlockPage("d")));
    ASSERT_TRUE(WaitForPage("document.readyState == 'complete'"));
    Eval(
        "window.hiddenSeen = false, document.addEventListener('visibilitychange', function () {"
        " if (document.hidden) window.hiddenSeen = true; }), true");
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        m_dlg.ShowWindow(SW_HIDE);
        EXPECT_EQ(Eval("document.visibilityState + ' ' + window.hiddenSeen"), "visible false");
        m_dlg.ShowWindow(SW_SHOW);
        const int before = clicks;
        ASSERT_TRUE(
            SystemClickReaches(*m_dlg.GetBrowser(), 40, 75, [&] { return clicks > before; }));
    }
    EXPECT_EQ(Eval("String(window.hiddenSeen)"), "false");
}

// A press the window system delivers onto a page goes through the windows'
// pre-translation first, like every other press; one the chain handles never
// reaches the page.
TEST_F(HtmlDialogTest, PressesOnAPageArePreTranslatedFirst) {
    Load("file://" +
         WritePage("press.htm",
                   "<html><body data-downs=\"0\"><script>document.addEventListener("
                   "'mousedown',function(){var b=document.body;b.setAttribute("
                   "'data-downs',Number(b.getAttribute('data-downs'))+1);});"
                   "</script>" +
                       Placed("div", "id=\"a\"", 10, 60, 80, 30, "a") + "</body></html>"));
    CPoint at(40, 75);
    m_dlg.GetBrowser()->ClientToScreen(&at);
    m_dlg.consumePresses = true;
    plat::input::SystemClick(plat::input::Button::Left, at);
    EXPECT_EQ(m_dlg.pressesSeen, std::vector<HWND>{m_dlg.GetBrowser()->m_hWnd});
    m_dlg.consumePresses = false;
    plat::input::SystemClick(plat::input::Button::Left, at);
    EXPECT_EQ(m_dlg.pressesSeen.size(), 2u);
    // The page saw the second press only.
    ASSERT_TRUE(WaitForPage("document.body.getAttribute('data-downs') >= 1"));
    EXPECT_EQ(Eval("document.body.getAttribute('data-downs')"), "1");
}

// Pages that name no encoding are GBK, however little text they hold; a
// page's own declaration is kept.
struct EncodingCase {
    const char* name;
    std::string page;
    const char* text;  // UTF-8
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

class PageEncoding : public HtmlDialogTest, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(PageEncoding, IsGbkUnlessThePageNamesItsOwn) {
    Load(WritePage("page.htm", GetParam().page));
    EXPECT_EQ(Eval("document.getElementById('t').textContent"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageEncoding,
    ::testing::Values(
        EncodingCase{"OneUndeclaredCharacter", "<html><body><p id=\"t\">\xb0\xa1</p></body></html>",
                     "啊"},
        EncodingCase{"DeclaredGb2312",
                     "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                     "charset=gb2312\"></head><body><p id=\"t\">\xd6\xd0\xce\xc4</p></body></html>",
                     "中文"},
        EncodingCase{
            "DeclaredUtf8",
            "<html><head><meta charset=\"utf-8\"></head><body><p id=\"t\">中文</p></body></html>",
            "中文"}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(HtmlDialogTest, ClassHandlersGetTheIdOfTheElementOfTheirClass) {
    const char* span = "<span style=\"display:block;width:100px;height:30px\">inner</span>";
    std::string path =
        WritePage("left.htm",
                  "<html><body style=\"margin:0\">" +
                      Placed("a", "class=\"btnAna\" id=\"3\"", 10, 10, 100, 30, "three") +
                      Placed("a", "class=\"other btnAna\" id=\"2\"", 10, 50, 100, 30, span) +
                      Placed("a", "class=\"btnAna\"", 10, 90, 100, 30, "no id") + "</body></html>");
    std::vector<std::string> seen;
    m_dlg.OnClickClass("btnAna", [&](const std::string& id) { seen.push_back(id); });
    Load(path);

    for (int y : {25, 65, 105}) {
        std::size_t before = seen.size();
        ClickAt(*m_dlg.GetBrowser(), 40, y);
        ASSERT_TRUE(plat::WaitForBrowser([&] { return seen.size() > before; }))
            << "click at y=" << y;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", ""}));
}

// Every document reports its clicks, however often its file is written
// again and loaded at the same path, and whatever was shown between.
TEST_F(HtmlDialogTest, APageLoadedAgainAtTheSamePathReportsItsClicks) {
    auto menu = [](const char* id) {
        return "<html><body style=\"margin:0\">" +
               Placed("a", plat::Format("class=\"btnAna\" id=\"%s\" href=\"#\"", id), 10, 10,
                      100, 30, id) +
               "</body></html>";
    };
    std::vector<std::string> seen;
    m_dlg.OnClickClass("btnAna", [&](const std::string& id) { seen.push_back(id); });
    const std::string other = WritePage("other.htm", menu("9"));
    const std::vector<std::pair<std::string, std::string>> shows = {
        {"left.htm", "1"}, {"left.htm", "2"}, {"left.htm", "2"}, {"other.htm", "9"},
        {"left.htm", "3"}, {"left.htm", "4"}};
    std::vector<std::string> expected;
    for (const auto& [name, id] : shows) {
        const std::string path = name == "other.htm" ? other : WritePage(name, menu(id.c_str()));
        Load(path);
        ASSERT_TRUE(WaitForPage(plat::Format("!!document.getElementById('%s')", id.c_str())));
        const std::size_t before = seen.size();
        ClickAt(*m_dlg.GetBrowser(), 40, 25);
        ASSERT_TRUE(plat::WaitForBrowser([&] { return seen.size() > before; }))
            << name << " showing " << id << " after " << expected.size() << " shows";
        expected.push_back(id);
    }
    EXPECT_EQ(seen, expected);
}

// The pop-ups' cancel handlers end and remove their window from inside the
// click: the click's other entries then do not run.
TEST_F(HtmlDialogTest, AClickHandlerMayDestroyTheDialog) {
    std::string path = WritePage(
        "czts.htm", "<html><body style=\"margin:0\">" +
                        Placed("a", "class=\"btnHelp\" id=\"CZTSCancel\"", 10, 10, 100, 30, "x") +
                        "</body></html>");
    bool destroyed = false;
    std::vector<std::string> later;
    m_dlg.OnClickId("CZTSCancel", [&](const std::string&) {
        m_dlg.EndDialog(IDCANCEL);
        m_dlg.DestroyWindow();
        destroyed = true;
    });
    m_dlg.OnClickClass("btnHelp", [&](const std::string& id) { later.push_back(id); });
    Load(path);

    ClickAt(*m_dlg.GetBrowser(), 40, 25);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return destroyed; }));
    testing_support::Pump();
    EXPECT_FALSE(IsWindow(m_dlg.m_hWnd));
    EXPECT_TRUE(later.empty());
}

// The learner's tick stands against writes of values older than it: one the
// program heard of but had not read into its member when it wrote the page
// again (a page loaded again among them), and one it had not heard of yet.
TEST_F(HtmlDialogTest, ALearnersTickIsNotUndoneByAWriteOfOlderValues) {
    const std::string path = WritePage(
        "test.htm", "<html><body style=\"margin:0\">" +
                        Placed("input", "type=\"checkbox\" id=\"login\"", 10, 10, 20, 20) +
                        "</body></html>");
    int quick = 0;
    int clicks = 0;
    m_dlg.BindField("login", &quick, PageField::Checked);
    m_dlg.OnClickId("login", [&](const std::string&) { ++clicks; });
    Load(path);
    ASSERT_TRUE(WaitForPage("!document.getElementById('login').checked"));

    ClickAt(*m_dlg.GetBrowser(), 20, 20);
    // The click's report comes after the field's own.
    ASSERT_TRUE(plat::WaitForBrowser([&] { return clicks == 1; }));
    m_dlg.UpdateData(FALSE);
    Load(path);
    ASSERT_TRUE(WaitForPage("document.getElementById('login').checked"));
    m_dlg.UpdateData(TRUE);
    EXPECT_EQ(quick, 1);

    // Unticked by the learner, then a write made before the program heard
    // of it arrives: the page keeps the learner's state and reports it again.
    quick = 1;
    m_dlg.UpdateData(FALSE);
    ClickAt(*m_dlg.GetBrowser(), 20, 20);
    ASSERT_TRUE(WaitForPage("!document.getElementById('login').checked"));
    Eval("tessalyPage.apply({gen: 1000, doc: 'an earlier page', seen: 0,"
         " writes: [{id: 'login', kind: 'checked', value: '1'}]}), true");
    EXPECT_EQ(Eval("String(document.getElementById('login').checked)"), "false");
    ASSERT_TRUE(plat::WaitForBrowser([&] {
        m_dlg.UpdateData(TRUE);
        return quick == 0;
    }));
}

// Typed text the program has heard is no newer than a write the program
// makes after it, though the field commits it again (its change event) when
// the learner clicks elsewhere, as on another pane whose handler empties it:
// a write sent before that commit's report arrives still empties the field.
TEST_F(HtmlDialogTest, TypedTextThatLosesTheFocusIsNotKeptAgainstALaterWrite) {
    const std::string path = WritePage(
        "typed.htm", "<html><body style=\"margin:0\">" +
                         Placed("input", "type=\"text\" id=\"match\"", 10, 10, 100, 24) +
                         Placed("input", "type=\"text\" id=\"other\"", 10, 50, 100, 24) +
                         "</body></html>");
    std::string match;
    m_dlg.BindField("match", &match);
    Load(path);
    ClickAt(*m_dlg.GetBrowser(), 60, 22);
    ASSERT_TRUE(WaitForPage("document.hasFocus() && document.activeElement.id == 'match'"));
    plat::input::TypeText("zz");
    ASSERT_TRUE(plat::WaitForBrowser([&] { return m_dlg.GetFieldValue("match") == "zz"; }));

    ClickAt(*m_dlg.GetBrowser(), 60, 62);
    ASSERT_TRUE(WaitForPage("document.activeElement.id == 'other'"));
    // The write the program sent having heard the two letters typed.
    Eval("tessalyPage.apply({gen: 1000, doc: tessalyPage.doc, seen: 2,"
         " writes: [{id: 'match', kind: 'value', value: ''}]}), true");
    EXPECT_EQ(Eval("document.getElementById('match').value"), "");
}

TEST_F(HtmlDialogTest, FieldsTypedOrFilledByThePageAreReadSynchronouslyInTheClickHandler) {
    const std::string radio = "type=\"radio\" class=\"filterrb\" name=\"filter\"";
    std::string path = WritePage(
        "exer.htm",
        "<html><body style=\"margin:0\">" +
            Placed("input", "type=\"text\" id=\"seq\" name=\"seq\" value=\"1\"", 10, 10, 100, 24) +
            Placed("input", "type=\"button\" id=\"btnStart\" value=\"go\"", 150, 10, 60, 24) +
            Placed("div", "id=\"row\" onclick=\"document.getElementById('seq').value='5'\"", 10, 50,
                   100, 30, "row") +
            Placed("input", radio + " value=\"0\"", 10, 100, 20, 20) +
            Placed("input", radio + " value=\"1\"", 40, 100, 20, 20) +
            Placed("input", radio + " value=\"2\"", 70, 100, 20, 20) +
            Placed("input", "type=\"checkbox\" id=\"autonext\"", 10, 140, 20, 20) +
            "</body></html>");
    std::string seq = "1";
    int filter = 0;
    int autoNext = 0;
    m_dlg.BindField("seq", &seq);
    m_dlg.BindField("filter", &filter, PageField::RadioIndex);
    m_dlg.BindField("autonext", &autoNext, PageField::Checked);
    std::vector<std::string> starts;
    std::vector<std::string> rows;
    std::vector<int> filters;
    std::vector<int> autoNexts;
    m_dlg.OnClickId("btnStart", [&](const std::string&) {
        m_dlg.UpdateData(TRUE);
        starts.push_back(seq);
    });
    // The page's own handler of the row has run when the program's runs.
    m_dlg.OnClickId("row", [&](const std::string&) {
        m_dlg.UpdateData(TRUE);
        rows.push_back(seq);
    });
    m_dlg.OnClickClass("filterrb", [&](const std::string&) {
        m_dlg.UpdateData(TRUE);
        filters.push_back(filter);
    });
    m_dlg.OnChangeId("autonext", [&](const std::string&) {
        m_dlg.UpdateData(TRUE);
        autoNexts.push_back(autoNext);
    });
    Load(path);

    ClickAt(*m_dlg.GetBrowser(), 100, 22);  // after the "1" already there
    ASSERT_TRUE(WaitForPage("document.hasFocus() && document.activeElement.id == 'seq'"));
    plat::input::TypeText("42");
    ClickAt(*m_dlg.GetBrowser(), 180, 22);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return starts.size() == 1; }));
    ClickAt(*m_dlg.GetBrowser(), 40, 65);  // the page's own script fills the field
    ASSERT_TRUE(plat::WaitForBrowser([&] { return rows.size() == 1; }));
    ClickAt(*m_dlg.GetBrowser(), 80, 110);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return filters.size() == 1; }));
    ClickAt(*m_dlg.GetBrowser(), 20, 150);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return autoNexts.size() == 1; }));

    EXPECT_EQ(starts, std::vector<std::string>{"142"});
    EXPECT_EQ(rows, std::vector<std::string>{"5"});
    EXPECT_EQ(filters, std::vector<int>{2});
    EXPECT_EQ(autoNexts, std::vector<int>{1});
}

// Two quick clicks: the page reports both before it gets the write the
// first one's handler makes. The second handler must read what the page ends
// up showing, not the older report.
TEST_F(HtmlDialogTest, APageReportOlderThanAProgramWriteDoesNotUndoIt) {
    std::string path = WritePage(
        "rows.htm",
        "<html><body style=\"margin:0\"><input type=\"text\" id=\"seq\" value=\"1\">" +
            Placed("div", "id=\"row1\" onclick=\"document.getElementById('seq').value='5'\"", 10,
                   50, 100, 30, "one") +
            Placed("div", "id=\"row2\" onclick=\"document.getElementById('seq').value='6'\"", 10,
                   90, 100, 30, "two") +
            "</body></html>");
    std::string seq;
    m_dlg.BindField("seq", &seq);
    m_dlg.OnClickId("row1", [&](const std::string&) {
        // Filled rather than assigned a literal: gcc 12 inlines that copy and
        // reports sizes it cannot have (a false positive of its own).
        seq.assign(1, '3');
        m_dlg.UpdateData(FALSE);
    });
    std::vector<std::string> second;
    m_dlg.OnClickId("row2", [&](const std::string&) {
        m_dlg.UpdateData(TRUE);
        second.push_back(seq);
    });
    Load(path);

    ClickAt(*m_dlg.GetBrowser(), 40, 65);
    ClickAt(*m_dlg.GetBrowser(), 40, 105);
    ASSERT_TRUE(plat::WaitForBrowser([&] { return second.size() == 1; }));
    EXPECT_EQ(second.front(), Eval("document.getElementById('seq').value"));
}

TEST_F(HtmlDialogTest, ValuesWrittenFromTheProgramReachThePageAfterEachNavigation) {
    const std::string page =
        "<html><body><input type=\"text\" id=\"seq\" value=\"1\"><p id=\"desc\">old</p>"
        "<p id=\"which\">first</p></body></html>";
    std::string path = WritePage("video.htm", page);
    std::string seq = "7";
    m_dlg.BindField("seq", &seq);

    // Written as the page is being replaced, as the list pages do.
    m_dlg.Navigate(path);
    m_dlg.UpdateData(FALSE);
    m_dlg.SetElementText("desc", "题目说明");
    seq = "changed in memory only";
    m_dlg.UpdateData(TRUE);
    EXPECT_EQ(seq, "7");  // the mirror answers at once
    ASSERT_TRUE(plat::WaitForBrowser([&] { return m_dlg.documents == 2; }));
    EXPECT_EQ(Eval("document.getElementById('seq').value"), "7");
    EXPECT_EQ(Eval("document.getElementById('desc').innerText"), "题目说明");
    EXPECT_EQ(m_dlg.GetElementText("desc"), "题目说明");

    // The same file rewritten and shown again: new content, the member again.
    WritePage("video.htm",
              "<html><body><input type=\"text\" id=\"seq\" value=\"1\">"
              "<p id=\"which\">second</p></body></html>");
    Load(path);
    EXPECT_EQ(Eval("document.getElementById('which').innerText + ',' + "
                   "document.getElementById('seq').value"),
              "second,7");
}

// The program's values are in a document it loads from the document's start,
// before anything is shown of it: the page's own script that runs once the
// document is read already finds them. A page the learner reaches by a link
// of the page gets the members only when it has loaded.
TEST_F(HtmlDialogTest, ValuesWrittenForALoadAreInTheDocumentFromItsStart) {
    const std::string seen =
        "<p id=\"seen\"></p><script>document.addEventListener('DOMContentLoaded', function () {"
        "document.getElementById('seen').textContent = document.getElementById('seq').value + "
        "',' + document.getElementById('desc').textContent;});</script>";
    WritePage("next.htm", "<html><body><input type=\"text\" id=\"seq\" value=\"1\">"
                          "<p id=\"desc\">next</p>" + seen + "</body></html>");
    const std::string path =
        WritePage("first.htm", "<html><body><input type=\"text\" id=\"seq\" value=\"1\">"
                               "<p id=\"desc\">old</p><a id=\"next\" href=\"next.htm\">next</a>" +
                                   seen + "</body></html>");
    std::string seq = "7";
    m_dlg.BindField("seq", &seq);

    m_dlg.Navigate(path);
    m_dlg.UpdateData(FALSE);
    m_dlg.SetElementText("desc", "题目说明");
    ASSERT_TRUE(plat::WaitForBrowser([&] { return m_dlg.documents == 2; }));
    EXPECT_EQ(Eval("document.getElementById('seen').textContent"), "7,题目说明");

    testing_support::ClickIn(*m_dlg.GetBrowser(), "#next");
    ASSERT_TRUE(plat::WaitForBrowser([&] { return m_dlg.documents == 3; }));
    EXPECT_EQ(Eval("document.getElementById('seen').textContent"), "1,next");
    EXPECT_EQ(Eval("document.getElementById('seq').value"), "7");
}

// A page host shows its placeholder and at once the page it is for; on a
// busy machine the engine would lose the second load's end. The caller hears
// of the last page only, once, and the program's values are in it.
TEST_F(HtmlDialogTest, LoadsAskedForBackToBackEndOnceWithTheLastPageAndItsFields) {
    std::string page = WritePage("login.htm",
                                 "<html><body><p id=\"which\">page</p>"
                                 "<input type=\"checkbox\" id=\"login\"></body></html>");
    int login = 1;
    m_dlg.BindField("login", &login, PageField::Checked);

    const int before = m_dlg.documents;
    m_dlg.GetBrowser()->LoadHtml("<html><body><p id=\"which\">placeholder</p></body></html>");
    m_dlg.Navigate(page);
    EXPECT_TRUE(m_dlg.GetBrowser()->IsBusy());
    ASSERT_TRUE(plat::WaitForBrowser([&] { return m_dlg.documents > before; }));

    EXPECT_EQ(m_dlg.documents, before + 1);
    EXPECT_FALSE(m_dlg.GetBrowser()->IsBusy());
    EXPECT_EQ(Eval("document.getElementById('which').innerText"), "page");
    EXPECT_EQ(Eval("String(document.getElementById('login').checked)"), "true");
}

TEST_F(HtmlDialogTest, FunctionAndCtrlKeysInThePageGoToTheKeyHookOnceAndNoFurther) {
    std::vector<UINT> hooked;
    m_dlg.SetKeyHook([&](UINT vk) {
        hooked.push_back(vk);
        return true;
    });
    m_dlg.GetBrowser()->SetFocus();

    plat::input::KeyPress(kF5);
    plat::input::KeyDown(VK_CONTROL);
    plat::input::KeyPress(kKeyP);
    plat::input::KeyUp(VK_CONTROL);
    plat::input::KeyPress(kKeyA, "a");

    EXPECT_EQ(hooked, (std::vector<UINT>{kF5, VK_CONTROL, kKeyP}));
    EXPECT_EQ(m_dlg.keyDownsSeen, std::vector<UINT>{kKeyA});
}

TEST_F(HtmlDialogTest, EnterAndEscNeverCloseTheDialog) {
    for (CWnd* focus : {static_cast<CWnd*>(m_dlg.GetBrowser()), static_cast<CWnd*>(&m_dlg)}) {
        focus->SetFocus();
        plat::input::KeyPress(VK_RETURN, "\r");
        plat::input::KeyPress(VK_ESCAPE);
        EXPECT_TRUE(m_dlg.IsWindowVisible());
    }
}

TEST_F(HtmlDialogTest, TheDialogsOwnBrowserFillsItsClientArea) {
    EXPECT_EQ(m_dlg.GetBrowser()->GetClientRect(), CRect(0, 0, 480, 300));
    m_dlg.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(m_dlg.GetBrowser()->GetClientRect(), CRect(0, 0, 300, 200));
}

// ---------------------------------------------------------------------------
// Host flags: the document's scroll bars, never those of areas inside it

struct ScrollCase {
    const char* name;
    DWORD flags;
    const char* documentAndInnerScrollBars;
};

void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << c.name;
}

class HostFlags : public HtmlDialogTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(HostFlags, DecideTheDocumentsScrollBarsOnly) {
    std::string path = WritePage(
        "tall.htm",
        "<html><body><div id=\"inner\" style=\"overflow-y:auto;height:100px;width:200px\">"
        "<div style=\"height:1000px\">x</div></div><div "
        "style=\"height:2000px\">y</div></body></html>");
    m_dlg.SetHostFlags(GetParam().flags);
    Load(path);
    EXPECT_EQ(Eval("var inner = document.getElementById('inner');"
                   "(window.innerWidth > document.documentElement.clientWidth) + ',' +"
                   "(inner.offsetWidth > inner.clientWidth)"),
              GetParam().documentAndInnerScrollBars);
}

INSTANTIATE_TEST_SUITE_P(
    Browser, HostFlags,
    ::testing::Values(ScrollCase{"DefaultHasNoDocumentScrollBars",
                                 DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO, "false,true"},
                      ScrollCase{"FlatScrollBarsLetTheDocumentScroll", DOCHOSTUIFLAG_FLAT_SCROLLBAR,
                                 "true,true"}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The browser as a template control

TEST(BrowserControl, ATemplateLineMakesABrowserThatLoadsLocalFiles) {
    DialogTemplate tpl{WS_POPUP | WS_VISIBLE, 0, 200, 120, "", "MS Shell Dlg", 8, {}};
    tpl.controls.push_back(
        {BROWSER_CONTROL_CLASS, "", 1065, 0, 0, 200, 120, WS_CHILD | WS_VISIBLE, 0});
    plat::RegisterDialogTemplate(kHostTemplate, tpl);
    fs::path file =
        fs::temp_directory_path() / ("tessaly-help-" + std::to_string(::getpid()) + ".htm");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << "<html><body>" + plat::Utf8ToGbk("提示") + "</body></html>";

    CDialog panel;
    ASSERT_TRUE(panel.Create(kHostTemplate));
    auto* browser = dynamic_cast<CBrowserCtrl*>(panel.GetDlgItem(1065));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->GetClientRect(), CRect(0, 0, 300, 180));
    std::vector<std::string> loaded;
    browser->SetDocumentCompleteHandler([&](const std::string& url) { loaded.push_back(url); });
    browser->Navigate(plat::WinPath(file.string()));
    ASSERT_TRUE(plat::WaitForBrowser([&] { return !loaded.empty(); }));
    EXPECT_EQ(loaded, std::vector<std::string>{"file://" + file.string()});
    bool done = false;
    std::string text;
    browser->EvaluateScript("document.body.innerText", [&](const std::string& t) {
        text = t;
        done = true;
    });
    ASSERT_TRUE(plat::WaitForBrowser([&] { return done; }));
    EXPECT_EQ(text, "提示");
    // Script results of every kind come back as text.
    for (const auto& [script, expected] : std::vector<std::pair<std::string, std::string>>{
             {"6*7", "42"}, {"0", "0"}, {"-3", "-3"}, {"1.5", "1.5"}, {"true", "true"},
             {"'a'", "a"}, {"[1,'b']", "[1,\"b\"]"}, {"undefined", ""}}) {
        EXPECT_EQ(testing_support::EvalIn(*browser, script), expected) << script;
    }
    panel.DestroyWindow();
    fs::remove(file);
}

}  // namespace
