#include "journey.h"

#include <gtest/gtest.h>

#include "platform/htmldialog.h"
#include "platform/text.h"

namespace journey {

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

bool Painted(CDHtmlDialog& page) {
    if (!programtest::WaitForPage(page, "!!document.body")) return false;
    programtest::Eval(page,
                      "window.journeyFrames=0;requestAnimationFrame(function(){"
                      "requestAnimationFrame(function(){window.journeyFrames=2;});});true");
    return programtest::WaitForPage(page, "window.journeyFrames == 2");
}

std::string Shown(CDHtmlDialog& page, const std::string& programDir) {
    std::string url = page.GetBrowser()->GetLocationURL();
    const std::string prefix = "file://" + programDir + "/";
    return url.rfind(prefix, 0) == 0 ? url.substr(prefix.size()) : url;
}

}  // namespace journey
