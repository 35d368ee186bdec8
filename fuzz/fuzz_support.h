#pragma once
// A scratch program folder for the fuzz targets, set up once per process and
// removed at exit, with message boxes that only count.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Starts the window layer headless and points the program-wide values at a
// fresh program folder. Call from LLVMFuzzerInitialize.
void SetUpProgramFolder();
// Writes bytes to a file below the program folder (Windows-style relative path).
void WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
