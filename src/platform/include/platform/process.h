#pragma once
// Starting another program: directly, never through a shell, so no character
// of a path or name can become a command.

#include <optional>
#include <string_view>

namespace plat {

using ProcessId = int;

// Starts the program file at winPath (Windows-style) with no arguments, its
// working folder `workingFolder`. nullopt when it cannot be started (missing,
// not executable, not a program). The program runs on after this one ends.
std::optional<ProcessId> StartProgram(std::string_view winPath, std::string_view workingFolder);

// Waits at most timeoutMs for a program this process started; its exit code
// (-1 when a signal ended it), nullopt when it still runs or is not ours.
std::optional<int> WaitForProgram(ProcessId id, int timeoutMs);

// Lets the file be run by its owner and read and run by everyone.
bool MakeExecutable(std::string_view winPath);

}  // namespace plat
