// Reading and decoding a question pack of 30 frames of 800x600 JPEG pictures,
// against the floor of decoding the same pictures on one thread. Target: at
// most 1.1 times the floor with the decoding threads the program uses (one
// per core); one thread is shown too. On a busy machine compare the two
// under the same load:
//   data_benchmarks --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "data/globals.h"
#include "data/pack.h"
#include "platform/app.h"
#include "platform/picture.h"

namespace {

using namespace bench;
namespace fs = std::filesystem;

void BM_DecodeFloor(benchmark::State& state) {
    DecodeFloor(state, TheFixture().jpegs);
}
BENCHMARK(BM_DecodeFloor)->Unit(benchmark::kMillisecond);

// The argument is the number of decoding threads; 0: one per core.
void BM_ReadAndDecodeQuestionPack(benchmark::State& state) {
    const Fixture& f = TheFixture();
    plat::SetPictureDecodeThreads(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CDBImageMap map;
        CDBImageList list;
        CExtractFiles pack(f.packPath);
        pack.SetQuestionImages(map, list);
        std::vector<FileInfo> table;
        if (!pack.ReadFileList(table) || !pack.ExtractFiles(table, PACK_PREFIX_NOTUSED) ||
            list.size() != FRAMES) {
            state.SkipWithError("the pack did not extract");
            break;
        }
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["threads"] = plat::PictureDecodeThreads();
    state.counters["pack_bytes"] = static_cast<double>(f.packBytes);
    plat::SetPictureDecodeThreads(0);
}
BENCHMARK(BM_ReadAndDecodeQuestionPack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::InitPlatform(argc, argv);
    benchmark::Initialize(&argc, argv);
    SetUpFixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.TimeOf("BM_DecodeFloor");
    const double all = reporter.TimeOf("BM_ReadAndDecodeQuestionPack/0");
    const double one = reporter.TimeOf("BM_ReadAndDecodeQuestionPack/1");
    if (floor > 0 && all > 0) {
        std::printf("pack, %d threads: %.2f ms / floor %.2f ms = %.3f (target at most 1.1)\n",
                    plat::PictureDecodeThreads(), all, floor, all / floor);
    }
    if (floor > 0 && one > 0) {
        std::printf("pack, 1 thread: %.2f ms / floor %.2f ms = %.3f\n", one, floor, one / floor);
    }
    benchmark::Shutdown();
    ResetProgramGlobals();
    std::error_code ec;
    fs::remove_all(TheFixture().folder, ec);
    return 0;
}
