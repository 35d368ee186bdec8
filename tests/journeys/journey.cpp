#include "journey.h"

#include <gtest/gtest.h>

#include "app/korvel_dlg.h"
#include "pages/htmldlg.h"
#include "platform/htmldialog.h"
#include "platform/text.h"
#include "page_driver.h"

namespace journey {

void ClickForNewPage(CDHtmlDialog& clicked, const std::string& selector, CDHtmlDialog& page,
                     const std::string& condition) {
    // Pages are written again at the same address and often show what the
    // one before showed, so the document shown before is marked.
    programtest::Eval(page, "document.body && document.body.setAttribute('data-old','1'), true");
    programtest::Click(clicked, selector);
    ASSERT_TRUE(programtest::WaitForPage(
        page, "!!document.body && !document.body.hasAttribute('data-old') && (" + condition + ")"))
        << selector;
}

void OpenMenu(CKorvelDlg& main, const std::string& button, const std::string& entry) {
    CDHtmlDialog& left = *main.GetLeftMenu();
    ClickForNewPage(main, "#" + button, left,
                    "document.body.innerText.indexOf('" + entry + "') >= 0");
    ASSERT_TRUE(left.IsWindowVisible()) << button;
}

void ClickText(CDHtmlDialog& page, const std::string& text) {
    // Marks the element so that the click aims at it by a selector.
    const std::string mark = plat::Format(
        "(function(){var all=document.querySelectorAll('a,input,button,td');"
        "for(var i=0;i<all.length;i++){var e=all[i];"
        "if((e.innerText||'').trim()==='%s'||e.getAttribute('alt')==='%s'){"
        "e.setAttribute('data-journey','1');return true;}}return false;})()",
        text.c_str(), text.c_str());
    ASSERT_TRUE(programtest::WaitForPage(page, mark)) << text;
    programtest::Click(page, "[data-journey]");
    programtest::Eval(page,
                      "(function(){var e=document.querySelector('[data-journey]');"
                      "if(e)e.removeAttribute('data-journey');return true;})()");
}

bool Painted(CDHtmlDialog& page) { return testing_support::PaintedIn(*page.GetBrowser()); }

std::string Shown(CDHtmlDialog& page, const std::string& programDir) {
    std::string url = page.GetBrowser()->GetLocationURL();
    const std::string prefix = "file://" + programDir + "/";
    return url.rfind(prefix, 0) == 0 ? url.substr(prefix.size()) : url;
}

}  // namespace journey
