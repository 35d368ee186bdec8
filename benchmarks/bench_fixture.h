#pragma once
// The benchmarks' program folder: question 1001 as a pack of 30 schematic
// 800x600 JPEG frames, like the generated course's, each with one hint line.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <map>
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

// The floor every picture-loading benchmark is measured against: the same
// JPEG pictures decoded one after another on this thread, by one decoder
// into one buffer it keeps, the way the decoding library's own benchmark
// measures it. One iteration decodes them all.
void DecodeFloor(benchmark::State& state, const std::vector<std::string>& jpegs);

// The console table, keeping each benchmark's time (the median when runs
// are repeated) so that main can print their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // The time of a benchmark by its name and arguments ("BM_Create/1"); 0
    // when it did not run.
    double TimeOf(const std::string& name) const;

private:
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_medians;
};

}  // namespace bench
