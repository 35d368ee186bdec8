/*
 * Starts one external encoder process per lesson, all running at the same time, and then collects
 * their exit statuses. A lesson becomes a path under dat/video, an argument list for a GStreamer
 * pipeline and an entry in a local job list, and the closing wait walks that list. Trouble
 * surfaces as a GenerationError: at once when a process cannot be started, or after the last
 * encoder has ended when some of them failed.
 */
#include "lessons.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "generation_error.h"
#include "platform/text.h"

extern char** environ;

namespace course {

namespace {

// Test patterns that compress to a few kilobytes a second and tell the
// lessons apart at a glance.
const char* const kPatterns[] = {"smpte",    "ball",   "smpte75",  "colors",
                                 "pinwheel", "spokes", "gradient", "circular"};

struct Job {
    std::string relative;
    pid_t pid = 0;
};

}  // namespace

void MakeLessonClips(const CourseData& course, ProgramFolder& folder, const std::string& launcher) {
    std::vector<Job> jobs;
    // Waits for all the jobs even after one has failed, so the message can name each failed clip.
    // An empty result means success; otherwise every path carries a leading space, ready to follow
    // "for".
    const auto waitAll = [&jobs]() {
        std::string failed;
        for (Job& job : jobs) {
            int status = 0;
            // A signal can interrupt the wait. Without the retry, status would stay 0 and the job
            // would pass for a finished one.
            while (waitpid(job.pid, &status, 0) < 0 && errno == EINTR) {
            }
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed += " " + job.relative;
        }
        return failed;
    };

    for (std::size_t i = 0; i < course.lessons.size(); ++i) {
        const Lesson& lesson = course.lessons[i];
        const std::string relative = "dat/video/" + lesson.file;
        folder.WriteBytes(relative, "");  // makes the folder; the encoder fills the file
        // The clip's length comes from its frame count: a 12-second lesson at 10 frames a second
        // asks for 120 buffers. With eight patterns, the ninth lesson starts again at the first.
        const std::vector<std::string> args = {
            launcher,
            "-q",
            "videotestsrc",
            plat::Format("num-buffers=%d", lesson.seconds * kClipFramesPerSecond),
            std::string("pattern=") + kPatterns[i % std::size(kPatterns)],
            "!",
            plat::Format("video/x-raw,width=%d,height=%d,framerate=%d/1", kClipWidth, kClipHeight,
                         kClipFramesPerSecond),
            "!",
            "theoraenc",
            "!",
            "oggmux",
            "!",
            "filesink",
            "location=" + folder.Native(relative),
        };
        std::vector<char*> argv;
        // The pointers lead into the strings of args, which must stay alive and unchanged until
        // the spawn call returns.
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        // posix_spawnp returns the error number itself, so the message is made from rc and not
        // from errno.
        const int rc = posix_spawnp(&pid, launcher.c_str(), nullptr, nullptr, argv.data(), environ);
        if (rc != 0) {
            // Encoders started for earlier lessons are waited for before the throw, so none is
            // left running behind the error.
            waitAll();
            throw GenerationError("cannot start " + launcher + " (" + std::strerror(rc) +
                                  "); scripts/setup.sh installs it with the GStreamer tools");
        }
        jobs.push_back({relative, pid});
    }
    const std::string failed = waitAll();
    if (!failed.empty()) throw GenerationError("the clip encoder failed for" + failed);
}

}  // namespace course
