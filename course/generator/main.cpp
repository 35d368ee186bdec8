// Lays out the sample course's program folder:
//   tessaly-course-generator --data <course.txt> --out <program folder>
//                            --db-template <file> [--gst <gst-launch-1.0>] [--verbose]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "generation_error.h"
#include "generator.h"
#include "platform/app.h"

// Exits with 2 for a bad command line, 1 when generation throws a GenerationError and 0 on
// success, so a calling script can tell wrong usage from a failed run.
int main(int argc, char** argv) {
    course::GeneratorOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps the loop's own index through the reference capture, so the loop does not read the
        // value again as an option. An option at the very end of the line has no value and ends
        // the program.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--data") {
            options.courseData = value();
        } else if (arg == "--out") {
            options.programFolder = value();
        } else if (arg == "--db-template") {
            options.dbTemplate = value();
        } else if (arg == "--gst") {
            options.gstLaunch = value();
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    // The encoder path and the verbose switch may be left out. An option given with an empty value
    // counts as missing.
    if (options.courseData.empty() || options.programFolder.empty() || options.dbTemplate.empty()) {
        std::fprintf(stderr,
                     "usage: %s --data <course.txt> --out <program folder> --db-template <file> "
                     "[--gst <path>] [--verbose]\n",
                     argv[0]);
        return 2;
    }
    // Drawing needs the toolkit, but never a screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt picks its platform plugin when its application object is created, so the variable has to
    // be set before this call. The 1 passed to setenv replaces a value already in the environment.
    plat::InitPlatform(0, nullptr);
    try {
        const course::GeneratorReport report = course::Generate(options);
        std::printf("course: %d files in %s (%d stale removed) in %.2f s\n", report.filesWritten,
                    options.programFolder.c_str(), report.staleRemoved, report.seconds);
    } catch (const course::GenerationError& e) {
        std::fprintf(stderr, "course generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
