/*
 * Starts a program with fork and execve, its standard output tied to a pipe, and reads that pipe
 * line by line under a deadline. The process id and the pipe's read end are shared by the methods,
 * and -1 in either means there is nothing to signal or to read. Bytes that arrive after a line's
 * end wait in a buffer, so ReadLine and WaitForLine draw on one stream and consume what they read.
 * Once Wait or Kill has seen the child end, the id is reset and later signals go nowhere.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/process.h"

extern char** environ;

namespace apptest {
namespace {

// This process's environment with the given entries put in, replacing those
// of the same name.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& entries) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string current = *entry;
        // The name keeps its equals sign, so an added "PATHEXT=x" does not replace "PATH=/bin".
        const std::string name = current.substr(0, current.find('=') + 1);
        bool replaced = false;
        for (const std::string& added : entries) replaced |= added.rfind(name, 0) == 0;
        if (!replaced) result.push_back(current);
    }
    result.insert(result.end(), entries.begin(), entries.end());
    return result;
}

// The pointers lead into the strings themselves, so the vector must outlive them unchanged. The
// closing null is how execve finds the end.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
    // Everything the child needs is made before the fork: after it, in a
    // process with threads, only calls safe in a signal handler may follow.
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = EnvironmentWith(environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);
    int pipeFds[2];
    // O_CLOEXEC closes both pipe ends at the exec; the copy dup2 makes on standard output does not
    // inherit the flag and stays open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::execve(program.c_str(), argvPointers.data(), envpPointers.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    m_out = pipeFds[0];
}

ChildProcess::~ChildProcess() {
    Kill();
    if (m_out >= 0) ::close(m_out);
}

std::optional<std::string> ChildProcess::NextLine(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // The buffer is searched before the clock is checked, so a line already read is returned
        // even after the deadline.
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0 || m_out < 0) return std::nullopt;
        pollfd fd{m_out, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left)) <= 0) return std::nullopt;
        char chunk[256];
        const ssize_t n = ::read(m_out, chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;
        m_buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

std::string ChildProcess::ReadLine(int timeoutMs) {
    return NextLine(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs))
        .value_or("");
}

// One deadline covers all the lines together, and lines that do not match are dropped.
bool ChildProcess::WaitForLine(const std::string& line, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::optional<std::string> read = NextLine(deadline)) {
        if (*read == line) return true;
    }
    return false;
}

void ChildProcess::Signal(int signal) {
    if (m_pid > 0) ::kill(m_pid, signal);
}

std::optional<int> ChildProcess::Wait(int timeoutMs) {
    if (m_pid <= 0) return std::nullopt;
    std::optional<int> code = plat::WaitForProgram(m_pid, timeoutMs);
    // Forgetting the id keeps a later Kill from hitting an unrelated process that was given the
    // same number.
    if (code) m_pid = -1;
    return code;
}

void ChildProcess::Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

}  // namespace apptest
