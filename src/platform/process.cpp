/*
 * Runs a program as a child process, waits a limited time for it to end, and sets a file's
 * permission bits. Paths go through NativePath before a system call sees them. StartProgram's
 * result is the child's pid, which WaitForProgram also reaps, so after a successful wait the same
 * id must not be waited on again.
 */
#include "platform/process.h"

#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/files.h"

extern char** environ;

namespace plat {

std::optional<ProcessId> StartProgram(std::string_view winPath, std::string_view workingFolder) {
    std::string program = NativePath(winPath);
    const std::string folder = NativePath(workingFolder);
    if (::access(program.c_str(), X_OK) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
    // The folder change happens in the child; the caller's own working folder stays as it was.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn, not posix_spawnp: the exact file, never a search of PATH.
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    return static_cast<ProcessId>(pid);
}

std::optional<int> WaitForProgram(ProcessId id, int timeoutMs) {
    // A descriptor of the process lets the wait end at its exit or the
    // timeout, whichever comes first.
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(id), 0));
    if (fd < 0) return std::nullopt;
    pollfd pfd{fd, POLLIN, 0};
    const int ready = ::poll(&pfd, 1, timeoutMs);
    ::close(fd);
    // After a timeout (0) the child is not reaped, so a later call can wait again.
    if (ready <= 0) return std::nullopt;
    int status = 0;
    if (::waitpid(static_cast<pid_t>(id), &status, 0) != id) return std::nullopt;
    // Exit codes run from 0 to 255, so -1 can only mean an end by signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool MakeExecutable(std::string_view winPath) {
    return ::chmod(NativePath(winPath).c_str(), 0755) == 0;
}

}  // namespace plat
