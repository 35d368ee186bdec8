/*
 * Runs the writers of the program folder one after another, timing each. The course data is read
 * before the first step, and every step writes through the same ProgramFolder, which counts the
 * files and afterwards clears out what this run did not make.
 */
#include "generator.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>

#include "catalogue.h"
#include "common_packs.h"
#include "course_data.h"
#include "lessons.h"
#include "menu_pictures.h"
#include "pack_writer.h"
#include "program_folder.h"
#include "question_packs.h"
#include "settings_files.h"
#include "simkit/menu_tree.h"
#include "skin.h"

namespace course {

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock keeps a change of the system time out of the figures.
double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

GeneratorReport Generate(const GeneratorOptions& options) {
    const Clock::time_point start = Clock::now();
    const CourseData course = ReadCourseData(options.courseData);
    ProgramFolder folder(options.programFolder);

    // Work runs at once, inside this call. An exception from it leaves Generate straight away, so
    // later steps and the clearing of stale files do not run.
    const auto step = [&](const char* name, const std::function<void()>& work) {
        const Clock::time_point t = Clock::now();
        work();
        if (options.verbose) std::printf("  %-28s %6.2f s\n", name, Since(t));
    };

    step("catalogue",
         [&] { folder.WriteGbk("dat/tmdb/0000.dat", CatalogueText(course, MakePapers(course))); });
    step("study-record template", [&] { folder.CopyIn(options.dbTemplate, "dat/tmdb/0001.dat"); });
    step("menu bar pictures", [&] {
        folder.WriteBytes("dat/common/menu_cadmain.dat",
                          BuildPack(DrawMenuPictures(
                              std::span(simkit::kMenuTree, std::size(simkit::kMenuTree)))));
    });
    step("shared pictures", [&] {
        folder.WriteBytes("dat/common/gjl_cad.dat", BuildPack(DrawToolbarFlyout()));
        folder.WriteBytes("dat/common/menu_smenu.dat", BuildPack(DrawStartMenu()));
        folder.WriteBytes("dat/common/TaskAndSM.dat", BuildPack(DrawTaskbarSettings()));
    });
    step("question packs", [&] {
        const std::vector<const questions::QuestionTable*> tables = QuestionTablesToDraw();
        WriteQuestionPacks(tables, folder);
    });
    step("lesson clips", [&] { MakeLessonClips(course, folder, options.gstLaunch); });
    step("skin folder", [&] { WriteSkinFolder(course, folder); });
    step("settings files", [&] { WriteSettingsFiles(folder); });

    // The clearing has to follow all the steps, because only then is it known which files this run
    // made.
    GeneratorReport report;
    // Packs and clips an earlier run made and this one does not would still
    // be read: the shared packs are all loaded, the lessons listed by file.
    report.staleRemoved += folder.RemoveStale("dat/common", ".dat");
    report.staleRemoved += folder.RemoveStale("dat/tmdb", ".dat");
    report.staleRemoved += folder.RemoveStale("dat/video", ".ogv");
    report.filesWritten = folder.FilesWritten();
    // Counted from before the course data was read, so it exceeds the sum of the step times.
    report.seconds = Since(start);
    return report;
}

}  // namespace course
