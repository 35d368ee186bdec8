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
#include "pack_writer.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

constexpr int FRAMES = 30;
constexpr int FRAME_WIDTH = 800;
constexpr int FRAME_HEIGHT = 600;

struct Fixture {
    fs::path folder;
    std::string packPath;
    std::vector<std::string> jpegs;
    std::size_t packBytes = 0;
};

Fixture& TheFixture() {
    static Fixture f;
    return f;
}

// A schematic frame like the generated course's: window chrome, a menu bar,
// a drawing area with figures and a command line, with text; different per frame.
std::string FramePicture(int n) {
    HBITMAP bmp = CreateBitmap32(FRAME_WIDTH, FRAME_HEIGHT, RGB(212, 208, 200));
    CDC dc;
    dc.CreateCompatibleDC();
    dc.SelectObject(bmp);
    dc.FillSolidRect(0, 0, FRAME_WIDTH, 24, RGB(10, 36, 106));
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(8, 4, plat::Format("Plotvane 2004 - [Drawing%d.dwg]", n));
    dc.SetTextColor(RGB(0, 0, 0));
    const char* menus[] = {"File",  "Edit", "View",      "Insert", "Format",
                           "Tools", "Draw", "Dimension", "Modify"};
    for (int i = 0; i < 9; ++i) dc.TextOut(8 + i * 70, 30, menus[i]);
    for (int i = 0; i < 24; ++i) {
        dc.Draw3dRect(4 + i * 26, 52, 24, 24, RGB(255, 255, 255), RGB(128, 128, 128));
    }
    dc.FillSolidRect(30, 84, 740, 420, RGB(0, 0, 0));
    CPen pen(PS_SOLID, 1, RGB(255, 255, 0));
    dc.SelectObject(&pen);
    for (int i = 0; i < 40; ++i) {
        dc.MoveTo(40 + (i * 37 + n * 11) % 700, 90 + (i * 53) % 400);
        dc.LineTo(40 + (i * 71 + n * 29) % 700, 90 + (i * 29 + n * 7) % 400);
    }
    CPen cyan(PS_SOLID, 2, RGB(0, 255, 255));
    dc.SelectObject(&cyan);
    dc.Ellipse(200 + n * 5, 200, 420 + n * 5, 380);
    dc.Rectangle(480, 150 + n * 3, 700, 300 + n * 3);
    dc.FillSolidRect(0, 510, FRAME_WIDTH, 90, RGB(255, 255, 255));
    for (int i = 0; i < 3; ++i)
        dc.TextOut(6, 516 + i * 18,
                   plat::Format("命令: LINE 指定第一点: %d,%d", n * 10 + i, 200 - i));
    dc.SelectObject(static_cast<HBITMAP>(nullptr));
    dc.DeleteDC();
    std::string jpeg = EncodeJpeg(bmp, 85);
    DeleteBitmap(bmp);
    return jpeg;
}

void SetUp() {
    Fixture& f = TheFixture();
    std::string pattern = (fs::temp_directory_path() / "tessaly-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    f.folder = pattern;
    fs::create_directories(f.folder / "pf_blue");
    fs::create_directories(f.folder / "dat" / "tmdb");
    g_strAppDir = plat::WinPath(f.folder.string());

    std::vector<testpack::Member> members;
    std::string script = "[Course]\n";
    for (int n = 1; n <= FRAMES; ++n) {
        f.jpegs.push_back(FramePicture(n));
        members.push_back(testpack::Member::File(plat::Format("bg%d.jpg", n), f.jpegs.back()));
        script += plat::Format("backG_%d=1001\\bg%d.jpg\nTISHI_%d_LC=1\nTISHI_%d_LINE_1=提示\n", n,
                               n, n, n);
    }
    members.insert(members.begin(), testpack::Member::File("course.ini", script));
    const std::string pack = testpack::BuildPack(members);
    f.packBytes = pack.size();
    std::ofstream(f.folder / "dat" / "tmdb" / "1001.dat", std::ios::binary) << pack;
    f.packPath = g_strAppDir + "\\dat\\tmdb\\1001.dat";
}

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
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration && !medians.count(name))
                times[name] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times[name] = run.GetAdjustedRealTime();
                medians[name] = true;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::map<std::string, bool> medians;
};

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::InitPlatform(argc, argv);
    benchmark::Initialize(&argc, argv);
    SetUp();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto bare = reporter.times.find("BM_DecodePicturesAlone");
    const auto pack = reporter.times.find("BM_ReadAndDecodeQuestionPack");
    if (bare != reporter.times.end() && pack != reporter.times.end() && bare->second > 0) {
        std::printf(
            "pack %.2f ms / bare decoding %.2f ms = %.3f (reader adds %.1f%%; target at most "
            "25%%)\n",
            pack->second, bare->second, pack->second / bare->second,
            (pack->second / bare->second - 1.0) * 100.0);
    }
    benchmark::Shutdown();
    ResetProgramGlobals();
    std::error_code ec;
    fs::remove_all(TheFixture().folder, ec);
    return 0;
}
