#pragma once
// Runs a script in a page of the embedded browser and waits for its result,
// turning the layer's loop meanwhile (bounded; a page that never answers fails
// the test instead of hanging it).

#include <gtest/gtest.h>

#include <string>

#include "platform/htmldialog.h"

namespace testing_support {

inline std::string RunInPage(CBrowserCtrl* browser, const std::string& script) {
    bool done = false;
    std::string result;
    browser->EvaluateScript(script, [&](const std::string& r) {
        result = r;
        done = true;
    });
    EXPECT_TRUE(plat::WaitForBrowser([&] { return done; }));
    return result;
}

}  // namespace testing_support
