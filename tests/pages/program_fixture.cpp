/*
 * Runs the whole program inside a test and drives it through its pages. RunProgram installs a
 * modal hook, starts the program on the test's folder and lets the test act from within the main
 * dialog's loop; the page helpers are meant to be called there, on browser pages that load on
 * their own time, so they wait for a condition before going on. SetUp and TearDown prepare the
 * folder, globals and environment around that run, but open no window themselves.
 */
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/korvel_app.h"
#include "app/korvel_dlg.h"
#include "app/splash.h"
#include "data/globals.h"
#include "folder_app.h"
#include "page_driver.h"
#include "pages/exam.h"
#include "pages/exam_list.h"
#include "pages/exam_panel.h"
#include "pages/exer_list.h"
#include "pages/htmldlg.h"
#include "pages/shell.h"
#include "platform/database.h"
#include "platform/text.h"
#include "practice_fixture.h"
#include "study_rows.h"

namespace fs = std::filesystem;

namespace programtest {

using TestApp = testing_support::FolderApp;

std::string Eval(CDHtmlDialog& page, const std::string& script) {
    return testing_support::EvalIn(*page.GetBrowser(), script);
}

bool WaitForPage(CDHtmlDialog& page, const std::string& condition) {
    return testing_support::WaitForPageIn(*page.GetBrowser(), condition);
}

void Click(CDHtmlDialog& page, const std::string& selector) {
    testing_support::ClickIn(*page.GetBrowser(), selector);
}

// `clicked` holds the element and `page` is where the result appears; they may be the same page or
// two different ones.
void ClickForNewPage(CDHtmlDialog& clicked, const std::string& selector, CDHtmlDialog& page,
                     const std::string& condition) {
    // Pages are written again at the same address and often show what the
    // one before showed, so the document shown before is marked, once any
    // load under way has ended.
    ASSERT_TRUE(
        WaitForPage(page, "(document.body && document.body.setAttribute('data-old','1'), true)"));
    Click(clicked, selector);
    // A newly loaded document lacks the data-old mark, which tells it from the old one. The
    // parentheses keep a condition containing || from getting round that check.
    ASSERT_TRUE(WaitForPage(
        page, "!!document.body && !document.body.hasAttribute('data-old') && (" + condition + ")"))
        << selector;
}

void OpenChapterOne(CKorvelDlg& main) {
    Click(main, "#ButtonExer");
    ASSERT_TRUE(plat::WaitForBrowser([&] { return main.GetExerList()->IsWindowVisible(); }));
    // Waiting for all 17 links means the second entry is clicked in a complete menu. The 15 rows
    // awaited below are a heading and fourteen questions.
    ASSERT_TRUE(WaitForPage(*main.GetLeftMenu(), "document.querySelectorAll('li a').length == 17"));
    Click(*main.GetLeftMenu(), "li:nth-child(2) a");
    ASSERT_TRUE(
        WaitForPage(*main.GetExerList(), "document.querySelectorAll('#tmtable tr').length == 15"));
}

void OpenPaperList(CKorvelDlg& main) {
    ClickForNewPage(main, "#ButtonTest", *main.GetPaperList(),
                    "document.querySelectorAll('#examtable tr').length == 9");
    // The document can be ready before its window is shown, so both are awaited.
    ASSERT_TRUE(plat::WaitForBrowser([&] { return main.GetPaperList()->IsWindowVisible(); }));
}

// rows[0] is the heading, so rows[1] is the first paper. Runs of tabs and line breaks between
// cells become one space, giving text that is easy to compare. Nothing is awaited here, so open
// the list first.
std::string FirstPaperRow(CKorvelDlg& main) {
    return Eval(*main.GetPaperList(),
                "document.getElementById('examtable').rows[1].innerText.replace(/\\s+/g,' ')");
}

// The panel must be open. The point is in the button's own client coordinates: a 60 by 20 button
// is clicked at 30, 10. Pumping afterwards lets messages posted by the click be handled before the
// caller looks at the outcome.
void ClickPanel(unsigned id) {
    ASSERT_NE(g_pExamPanel, nullptr);
    CWnd* button = g_pExamPanel->GetDlgItem(static_cast<int>(id));
    ASSERT_NE(button, nullptr);
    const CRect rc = button->GetClientRect();
    testing_support::ClickAt(*button, rc.Width() / 2, rc.Height() / 2);
    testing_support::Pump();
}

void ProgramTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "tessaly-e2e-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    m_dir = m_root / "program";
    practicetest::LayOutSampleCourse(m_dir);
    ResetProgramGlobals();
    pages::ResetShellGlobals();
    m_boxes = std::make_unique<testing_support::MessageBoxes>();
    // The sample course's language, and a folder of its own for the
    // windows a running copy shows to other copies.
    Remember("LC_ALL", "zh_CN.UTF-8");
    Remember("XDG_RUNTIME_DIR", m_root.string());
}

void ProgramTest::TearDown() {
    // RunProgram clears the hooks too, but a test may have set one outside it, and a hook left
    // behind would act on the next test's dialogs.
    plat::SetModalHook({});
    plat::SetOpenBoxHook({});
    for (const auto& [name, value] : m_savedEnv) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            // A variable that did not exist before is removed again; setting it to "" would leave
            // it defined.
            unsetenv(name.c_str());
        }
    }
    CSplashWnd::EnableSplashScreen(FALSE);
    pages::ResetShellGlobals();
    ResetProgramGlobals();
    m_boxes.reset();
    std::error_code ec;
    fs::remove_all(m_root, ec);
}

// The old value is copied into a string before setenv, which may invalidate the pointer getenv
// returned. nullopt records that the variable was unset, as distinct from empty.
void ProgramTest::Remember(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    m_savedEnv.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
}

// Returns once the program has ended. `during` runs inside the main dialog's modal loop, so `main`
// is valid only within that call.
void ProgramTest::RunProgram(const std::function<void(CKorvelDlg&)>& during) {
    bool ran = false;
    plat::SetModalHook([&](CDialog& dialog) {
        auto* main = dynamic_cast<CKorvelDlg*>(&dialog);
        if (!main) {
            if (!m_onModal) return;
            // The handle is saved first because m_onModal may close the dialog. Looking it up
            // afterwards shows whether the same dialog is still open before EndDialog is called on
            // it.
            const HWND self = dialog.m_hWnd;
            m_onModal(dialog);
            if (::testing::Test::HasFailure() && CWnd::FromHandle(self) == &dialog) {
                dialog.EndDialog(IDCANCEL);
            }
            return;
        }
        ran = true;
        // The splash goes with its timer.
        testing_support::AdvanceMs(1'000);
        const HWND self = main->m_hWnd;
        during(*main);
        testing_support::ClickAt(*main, main->QuitButtonRect().CenterPoint().x,
                                 main->QuitButtonRect().CenterPoint().y);
        // A run that failed half-way may have left a page over the quit
        // button or an examination open: the program still ends, so the
        // failure is reported rather than waited out.
        if (::testing::Test::HasFailure()) {
            // The quit click may already have closed the window, so it is found again by handle
            // instead of through `main`.
            if (auto* still = dynamic_cast<CDialog*>(CWnd::FromHandle(self))) {
                still->EndDialog(IDCANCEL);
            }
        }
    });
    {
        // The inner block destroys the application object before the hooks are cleared.
        TestApp app(m_dir.string());
        app.Run();
    }
    // The hook refers to locals of this function, `ran` and `during`, so it must not outlive the
    // call.
    plat::SetModalHook({});
    plat::SetOpenBoxHook({});
    // Without this check, a program that ended before showing its main window would pass with
    // `during` never called.
    EXPECT_TRUE(ran);
}

std::vector<ProgramTest::Row> ProgramTest::Rows(const std::string& sql) const {
    return testing_support::StudyRows((m_dir / "oprecord.mdb").string(), sql);
}

}  // namespace programtest
