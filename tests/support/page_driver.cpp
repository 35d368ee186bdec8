#include "page_driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "harness.h"
#include "platform/htmldialog.h"
#include "platform/text.h"

namespace testing_support {

namespace {

// The answer to a script, or nothing when none came in time: the engine may
// drop the answer of a script that ran while its document was being replaced.
std::optional<std::string> AnswerIn(CBrowserCtrl& browser, const std::string& script,
                                    int timeoutMs) {
    auto answer = std::make_shared<std::optional<std::string>>();
    browser.EvaluateScript(script, [answer](const std::string& r) { *answer = r; });
    if (!plat::WaitForBrowser([&] { return answer->has_value(); }, timeoutMs)) return {};
    return *answer;
}

}  // namespace

std::string EvalIn(CBrowserCtrl& browser, const std::string& script) {
    constexpr int kAnswerMs = 60'000;
    std::optional<std::string> answer = AnswerIn(browser, script, kAnswerMs);
    EXPECT_TRUE(answer.has_value()) << script;
    return answer.value_or(std::string());
}

bool WaitForPageIn(CBrowserCtrl& browser, const std::string& condition) {
    // A page may start loading after the wait began (the click that loads it
    // is handled later): a condition asked while it loads is asked again.
    constexpr int kAnswerMs = 5'000;
    return plat::WaitForBrowser([&] { return !browser.IsBusy(); }) &&
           plat::WaitForBrowser([&] { return AnswerIn(browser, condition, kAnswerMs) == "true"; });
}

std::string MarkTextScript(const std::string& text, const std::string& attribute) {
    return plat::Format(
        "(function(){var all=document.querySelectorAll('a,input,button,td');"
        "for(var i=0;i<all.length;i++){var e=all[i];"
        "if((e.innerText||'').trim()==='%s'||e.getAttribute('alt')==='%s'){"
        "e.setAttribute('%s','1');return true;}}return false;})()",
        text.c_str(), text.c_str(), attribute.c_str());
}

bool PaintedIn(CBrowserCtrl& browser) {
    // Two animation frames: the first is the one being drawn now, the second
    // comes once that one has reached the screen. A document that replaces
    // the one asked has no count yet, and is asked again.
    return WaitForPageIn(browser,
                         "(function(){if(window.paintedFrames===undefined){"
                         "window.paintedFrames=0;requestAnimationFrame(function(){"
                         "requestAnimationFrame(function(){window.paintedFrames=2;});});}"
                         "return window.paintedFrames==2;})()");
}

bool AimAt(CBrowserCtrl& browser, const std::string& selector, int& x, int& y) {
    const std::string box = "(function(){var e=document.querySelector(\"" + selector +
                            "\");if(!e)return '';var r=e.getBoundingClientRect();"
                            "return r.width>0&&r.height>0?Math.round(r.left+r.width/2)+','+"
                            "Math.round(r.top+r.height/2):'';})()";
    // A learner clicks what the page shows once it has loaded: a click into
    // a page the browser is replacing may land in either document.
    std::string at;
    if (!plat::WaitForBrowser(
            [&] { return !browser.IsBusy() && !(at = EvalIn(browser, box)).empty(); })) {
        return false;
    }
    // A learner clicks what has reached the screen, not a page still being drawn.
    if (!PaintedIn(browser)) return false;
    const std::vector<std::string> xy = plat::Split(at, ',');
    x = plat::ToInt(xy[0]);
    y = plat::ToInt(xy[1]);
    return true;
}

void ClickIn(CBrowserCtrl& browser, const std::string& selector) {
    int x = 0;
    int y = 0;
    ASSERT_TRUE(AimAt(browser, selector, x, y)) << selector;
    ClickAt(browser, x, y);
}

}  // namespace testing_support
