// tessaly-drive [--appdir DIR] [--screen WIDTHxHEIGHT]
// Headless, on the virtual clock; commands on standard input.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "data/app_identity.h"
#include "driver.h"
#include "question_commands.h"
#include "questions/catalog.h"
#include "platform/app.h"
#include "platform/clock.h"

int main(int argc, char** argv) {
    std::string appDir = TESSALY_DEFAULT_APPDIR;
    CSize screen;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, falls through to the usage text and exit code
        // 2.
        if (arg == "--appdir" && i + 1 < argc) {
            appDir = argv[++i];
        } else if (arg == "--screen" && i + 1 < argc) {
            // Both numbers must be read: "1024" alone matches one and is refused.
            if (std::sscanf(argv[++i], "%dx%d", &screen.cx, &screen.cy) != 2) {
                std::fprintf(stderr, "bad --screen %s\n", argv[i]);
                return 2;
            }
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(drive::kHelpText, stdout);
            return 0;
        } else {
            std::fputs(drive::kHelpText, stderr);
            return 2;
        }
    }
    // Never a real screen, never real time.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Runs after the environment variable is set, since Qt reads it on starting up. The fixed
    // start time makes runs repeatable.
    plat::InitPlatform(argc, argv, {true, plat::Clock::FromLocal({2026, 3, 2, 9, 0, 0})});
    if (screen.cx > 0 && screen.cy > 0) plat::SetScreenSizeOverride(screen);
    AppIdentity app;
    drive::Driver driver(std::cout, appDir);
    // Comes after the constructor has registered the data commands, so that the "quit" that
    // deletes the question replaces the plain one.
    drive::AddQuestionCommands(driver, questions::RegisterQuestionClasses);
    return driver.Run(std::cin);
}
