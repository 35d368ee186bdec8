#pragma once
// A program the tests start as a process of its own: what it prints on its
// standard output comes back line by line; it can be sent a signal, waited
// for (bounded) and killed. One that still runs when the object goes is
// killed.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace apptest {

class ChildProcess {
public:
    // Starts `program` with the arguments, in this process's environment
    // with the "NAME=value" entries of `environment` put in.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line it prints; "" after the timeout or at its end.
    std::string ReadLine(int timeoutMs);
    // Reads lines until one equals `line`; false after the timeout or at its end.
    bool WaitForLine(const std::string& line, int timeoutMs);
    void Signal(int signal);
    // Its exit code once it has ended (-1 for an end by a signal); nullopt
    // while it still runs after the timeout.
    std::optional<int> Wait(int timeoutMs);
    // Ends it as a crash would.
    void Kill();

private:
    std::optional<std::string> NextLine(std::chrono::steady_clock::time_point deadline);

    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_buffer;
};

}  // namespace apptest
