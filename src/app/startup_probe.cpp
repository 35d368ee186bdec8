/*
 * Reports the first time the home page is shown. It marks the moment in the start trace and, when
 * the probe variable is set, prints a line and closes the window unless the value is "open".
 */
#include "app/startup_probe.h"

#include <cstdio>
#include <cstdlib>

#include "pages/home_page.h"
#include "platform/start_trace.h"
#include "platform/window.h"

namespace app {
namespace {

constexpr char kStartupProbeVariable[] = "TESSALY_STARTUP_PROBE";
constexpr char kStartupProbeStayOpen[] = "open";

bool EndsWith(const std::string& text, const std::string& end) {
    // The size check comes first, as the subtraction below would wrap around for a shorter text.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void StartupProbe::OnPageShown(const std::string& url, CWnd& window) {
    if (m_bHomeShown || !EndsWith(url, pages::kHomePageFile)) return;
    m_bHomeShown = true;
    plat::MarkStartPart("home page shown");
    if (const char* probe = std::getenv(kStartupProbeVariable)) {
        std::printf("home page shown\n");
        // Flushed at once, because output to a pipe would otherwise wait in the buffer.
        std::fflush(stdout);
        if (std::string(probe) != kStartupProbeStayOpen) window.PostMessage(WM_CLOSE);
    }
}

}  // namespace app
