#pragma once
// The start-up probe: set in the environment, TESSALY_STARTUP_PROBE has the
// program say on its standard output when its home page is first shown, and
// close (the start-up benchmark); set to "open" the program stays open (tests
// that act on a running program from outside). Unset, it does nothing.

#include <string>

class CWnd;

namespace app {

class StartupProbe {
public:
    // A page of the window finished loading. On the home page's first
    // showing, and only with the probe set: says so, and closes the window
    // unless the probe asks it to stay open.
    void OnPageShown(const std::string& url, CWnd& window);

private:
    bool m_bHomeShown = false;
};

}  // namespace app
