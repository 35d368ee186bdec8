// The program: the window layer, then the application object, which runs
// the start-up, the main window's loop and the exit.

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
    return theApp.Run();
}
