#pragma once
// Driving a page shown in the embedded browser as a learner would: scripts
// evaluated in the page, waiting for a condition in the page last navigated
// to, and clicks on an element's middle through the layer's dispatcher.

#include <string>

class CBrowserCtrl;

namespace testing_support {

// Runs a script in the page and returns its result as text.
std::string EvalIn(CBrowserCtrl& browser, const std::string& script);
// Waits until the page last navigated to has loaded and the condition holds in it.
bool WaitForPageIn(CBrowserCtrl& browser, const std::string& condition);
// A script that marks the first link, button, field or cell whose text (or
// alt text) is `text` with the attribute `attribute`, so that a click can aim
// at it by a selector; it answers whether it found one.
std::string MarkTextScript(const std::string& text, const std::string& attribute);
// Waits until the page last navigated to has loaded and been painted.
bool PaintedIn(CBrowserCtrl& browser);
// Where a click on the first element a selector finds lands (its middle, in
// the browser's coordinates), once it has a size (image buttons get theirs
// from their picture) and the page has been painted; false when none shows up.
bool AimAt(CBrowserCtrl& browser, const std::string& selector, int& x, int& y);
// Clicks where AimAt aims; fails the test when nothing shows up.
void ClickIn(CBrowserCtrl& browser, const std::string& selector);

}  // namespace testing_support
