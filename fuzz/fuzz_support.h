#pragma once
// A scratch program folder for the fuzz targets, set up once per process and
// removed at exit. The readers show nothing themselves (they hand their texts
// back), so no window layer is started.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Points the program-wide values at a fresh program folder. Call from
// LLVMFuzzerInitialize.
void SetUpProgramFolder();
// Writes bytes to a file below the program folder (Windows-style relative path).
void WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
