#pragma once
// The benchmarks' program folder: question 1001 as a pack of 30 schematic
// 800x600 JPEG frames, like the generated course's, each with one hint line.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

constexpr int FRAMES = 30;
constexpr int FRAME_WIDTH = 800;
constexpr int FRAME_HEIGHT = 600;

struct Fixture {
    std::filesystem::path folder;
    std::string packPath;
    std::vector<std::string> jpegs;
    std::size_t packBytes = 0;
};

Fixture& TheFixture();
// Makes the folder and points the program folder at it.
void SetUpFixture();
// Peak resident memory of the process so far, in MiB.
double PeakMemoryMiB();

}  // namespace bench
