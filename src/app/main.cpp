// The program: the window layer, then the application object, which runs
// the start-up, the main window's loop and the exit.

#include <cstdlib>
#include <string>

#include "app/korvel_app.h"
#include "platform/app.h"

namespace {

// Every page the program shows is one of its own local files, so one
// renderer process of the browser engine serves them all: the start-up
// then launches one such process, not one per pane.
void ShareOneRendererProcess() {
    constexpr char kVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    constexpr char kFlag[] = "--renderer-process-limit=1";
    const char* current = std::getenv(kVariable);
    std::string flags = current ? current : "";
    if (flags.find("--renderer-process-limit") != std::string::npos) return;
    if (!flags.empty()) flags += ' ';
    flags += kFlag;
    setenv(kVariable, flags.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
    ShareOneRendererProcess();
    plat::InitPlatform(argc, argv);
    CKorvelApp theApp;
    return theApp.Run();
}
