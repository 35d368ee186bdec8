// Reading and decoding a question pack of 30 frames of 800x600 JPEG pictures,
// against decoding the same pictures alone. The reader's own share is the
// difference; the target is at most 25% over the bare decoding. On a busy
// machine compare the two under the same load:
//   data_benchmarks --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/pack.h"
#include "bench_fixture.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

using namespace bench;
namespace fs = std::filesystem;

void BM_DecodePicturesAlone(benchmark::State& state) {
    const Fixture& f = TheFixture();
    for (auto _ : state) {
        std::vector<HBITMAP> bitmaps;
        for (const std::string& jpeg : f.jpegs)
            bitmaps.push_back(DecodePicture(jpeg.data(), jpeg.size()));
        benchmark::DoNotOptimize(bitmaps.data());
        for (HBITMAP b : bitmaps) DeleteBitmap(b);
    }
    state.counters["frames"] = FRAMES;
}
BENCHMARK(BM_DecodePicturesAlone)->Unit(benchmark::kMillisecond);

void BM_ReadAndDecodeQuestionPack(benchmark::State& state) {
    const Fixture& f = TheFixture();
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
    state.counters["pack_bytes"] = static_cast<double>(f.packBytes);
}
BENCHMARK(BM_ReadAndDecodeQuestionPack)->Unit(benchmark::kMillisecond);

// Prints the ratio of the two after the usual table (of the medians when
// the runs are repeated).

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::InitPlatform(argc, argv);
    benchmark::Initialize(&argc, argv);
    SetUpFixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = reporter.TimeOf("BM_DecodePicturesAlone");
    const double pack = reporter.TimeOf("BM_ReadAndDecodeQuestionPack");
    if (bare > 0 && pack > 0) {
        std::printf("pack %.2f ms / bare decoding %.2f ms = %.3f (reader adds %.1f%%; target at most 25%%)\n",
                    pack, bare, pack / bare, (pack / bare - 1.0) * 100.0);
    }
    benchmark::Shutdown();
    ResetProgramGlobals();
    std::error_code ec;
    fs::remove_all(TheFixture().folder, ec);
    return 0;
}
