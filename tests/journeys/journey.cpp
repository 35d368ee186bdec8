/*
 * Drives the program's pages for the journey tests by running scripts in them and clicking what
 * they find. A failed ASSERT returns from the helper alone, so callers that must stop wrap the
 * call in ASSERT_NO_FATAL_FAILURE.
 */
#include "journey.h"

#include <gtest/gtest.h>

#include "app/korvel_dlg.h"
#include "pages/htmldlg.h"
#include "platform/htmldialog.h"
#include "platform/text.h"
#include "page_driver.h"

namespace journey {

void OpenMenu(CKorvelDlg& main, const std::string& button, const std::string& entry) {
    CDHtmlDialog& left = *main.GetLeftMenu();
    programtest::ClickForNewPage(main, "#" + button, left,
                    "document.body.innerText.indexOf('" + entry + "') >= 0");
    ASSERT_TRUE(plat::WaitForBrowser([&] { return left.IsWindowVisible(); })) << button;
}

void ClickText(CDHtmlDialog& page, const std::string& text) {
    ASSERT_TRUE(programtest::WaitForPage(
        page, testing_support::MarkTextScript(text, "data-journey")))
        << text;
    programtest::Click(page, "[data-journey]");
    // The click may have replaced the page, so the mark can be gone already; one left behind could
    // draw the next call's click.
    programtest::Eval(page,
                      "(function(){var e=document.querySelector('[data-journey]');"
                      "if(e)e.removeAttribute('data-journey');return true;})()");
}

bool Painted(CDHtmlDialog& page) { return testing_support::PaintedIn(*page.GetBrowser()); }

std::string PageFile(CDHtmlDialog& page) {
    const std::string url = page.GetBrowser()->GetLocationURL();
    // Without a '#', find gives npos and the whole address is kept.
    return url.substr(0, url.find('#'));
}

std::string Shown(CDHtmlDialog& page, const std::string& programDir) {
    std::string url = page.GetBrowser()->GetLocationURL();
    const std::string prefix = "file://" + programDir + "/";
    return url.rfind(prefix, 0) == 0 ? url.substr(prefix.size()) : url;
}

}  // namespace journey
