// The program: the window layer, then the application object, which runs
// the start-up, the main window's loop and the exit.

#include <cstdio>
#include <cstdlib>

#include "app/korvel_app.h"
#include "platform/app.h"
#include "platform/start_trace.h"

int main(int argc, char** argv) {
    plat::MarkStartPart("main");
    // Before the window layer starts, the longest step before this point:
    // of two copies started at the same instant, the one that comes second
    // here must still find the folder held, and the less time the start-up
    // spends before it, the less a copy falls behind the other.
    CKorvelApp::TakeProgramFolder();
    plat::InitPlatform(argc, argv);
    CKorvelApp theApp;
    const int code = theApp.Run();
    // Everything the program keeps is stored and closed by now, but the
    // browser engine's threads still run: the destructors of the process's
    // globals (the toolkit's among them) would take their state away under
    // them, and the program would crash on its way out. It ends here instead.
    std::fflush(nullptr);
    std::_Exit(code);
}
