#pragma once
// The whole program on the generated sample course, for tests that act as
// a learner does: each test gets its own program folder, runs the program
// until its main window closes, clicks elements of its pages and reads its
// study records afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "platform/htmldialog.h"

class CDialog;
class CKorvelDlg;

namespace programtest {

// Evaluates a script in a page and waits for its answer.
std::string Eval(CDHtmlDialog& page, const std::string& script);
// Waits until the page last navigated to has loaded (the one before it may
// still show for a moment) and the condition holds in it.
bool WaitForPage(CDHtmlDialog& page, const std::string& condition);
// Clicks the middle of the first element a selector finds, once it shows.
void Click(CDHtmlDialog& page, const std::string& selector);
// Clicks an element of one page and waits until another page shows a new
// document (not the one shown before the click) in which `condition` holds.
void ClickForNewPage(CDHtmlDialog& clicked, const std::string& selector, CDHtmlDialog& page,
                     const std::string& condition);
// Opens the chapter-1 exercise list from the home page's toolbar and the
// chapter menu, and waits for its fourteen questions.
void OpenChapterOne(CKorvelDlg& main);
// Opens the paper list from the toolbar and waits for its new page (eight papers).
void OpenPaperList(CKorvelDlg& main);
// The paper list's first paper's row as the learner reads it.
std::string FirstPaperRow(CKorvelDlg& main);
// Clicks a button of the examination's panel (by its control id) in its middle.
void ClickPanel(unsigned id);

class ProgramTest : public testing::Test {
protected:
    using Row = std::vector<std::string>;

    void SetUp() override;
    void TearDown() override;
    void Remember(const std::string& name, const std::string& value);
    // Runs the program until its main window closes: `during` acts once the
    // main loop runs, then the window is closed with its quit button.
    void RunProgram(const std::function<void(CKorvelDlg&)>& during);
    std::vector<Row> Rows(const std::string& sql) const;

    // Acts on each other modal window the program runs (a help pop-up, say)
    // once its own loop runs; the window is ended afterwards if it is still
    // open and the test has failed, so that a failure does not wait forever.
    std::function<void(CDialog&)> m_onModal;

    std::filesystem::path m_root;
    std::filesystem::path m_dir;
    std::unique_ptr<testing_support::MessageBoxes> m_boxes;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_savedEnv;
};

}  // namespace programtest
