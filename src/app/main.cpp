// The program: the window layer, then the application object, which runs
// the start-up, the main window's loop and the exit.

#include "app/korvel_app.h"
#include "platform/app.h"

int main(int argc, char** argv) {
    plat::InitPlatform(argc, argv);
    CKorvelApp theApp;
    return theApp.Run();
}
