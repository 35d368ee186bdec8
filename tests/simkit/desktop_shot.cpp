// tessaly-desktop-shot [--appdir DIR]: the driver's commands plus two for
// looking at the simulated desktop on a real (virtual) X screen:
//   startmenu        lay the start menu over the current frame
//   taskdialog       open the taskbar settings dialog over it
//   xshot <file>     paint everything, then grab the whole screen into <file>
// Run it under Xvfb with QT_QPA_PLATFORM=xcb; commands on standard input.

#include <cstdlib>
#include <iostream>
#include <string>

#include "data/app_identity.h"
#include "driver.h"
#include "engine/frame.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "question_commands.h"
#include "questions/catalog.h"
#include "simkit/task_and_sm.h"
#include "simkit/templates.h"
#include "simkit/xpsmenu.h"

namespace {
CTbXPSMenu* g_menu = nullptr;
CTbXPSMenu* TheMenu() {
    return g_menu;
}
}  // namespace

int main(int argc, char** argv) {
    std::string appDir = TESSALY_DEFAULT_APPDIR;
    if (argc == 3 && std::string(argv[1]) == "--appdir") appDir = argv[2];
    plat::InitPlatform(argc, argv, {true, plat::Clock::FromLocal({2026, 3, 2, 9, 0, 0})});
    AppIdentity app;
    drive::Driver driver(std::cout, appDir);
    drive::AddQuestionCommands(driver, questions::RegisterQuestionClasses);
    driver.AddCommand("startmenu", [](drive::Driver&, const drive::Args&) -> std::string {
        if (!g_pCurFrameWnd) return "no frame shown";
        simkit::RegisterDialogTemplates();
        g_menu = new CTbXPSMenu(g_pCurFrameWnd, 0, 0);
        g_pfnGetXPSMenu = TheMenu;
        plat::ProcessPendingMessages();
        return "";
    });
    driver.AddCommand("taskdialog", [](drive::Driver&, const drive::Args&) -> std::string {
        if (!g_pCurFrameWnd) return "no frame shown";
        simkit::RegisterDialogTemplates();
        static CTaskAndSM* task = nullptr;
        delete task;
        task = new CTaskAndSM(g_pCurFrameWnd);
        task->m_pBkWnd->ShowWindow(SW_SHOW);
        task->m_pDlg->ShowWindow(SW_SHOW);
        plat::ProcessPendingMessages();
        return "";
    });
    driver.AddCommand("xshot", [](drive::Driver&, const drive::Args& a) -> std::string {
        if (a.rest.empty()) return "file name expected";
        plat::ProcessPendingMessages();
        const std::string command = "import -window root '" + a.rest + "'";
        return std::system(command.c_str()) == 0 ? "" : "the screen was not grabbed";
    });
    return driver.Run(std::cin);
}
