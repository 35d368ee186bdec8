/*
 * Draws the sample frames, encodes them as JPEG and packs them with a course script into a
 * temporary program folder, then offers the timing helpers that work on them. SetUpFixture fills
 * the shared Fixture and sets g_strAppDir, so it has to run before a benchmark reads the pictures
 * or the pack path. DecodeFloor times plain decoding, and RatioReporter keeps the measured times
 * for the ratios printed afterwards.
 */
#include "bench_fixture.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "data/globals.h"
#include "pack_writer.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/picture.h"
#include "platform/text.h"

namespace bench {

namespace fs = std::filesystem;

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
    // The remainders keep both ends inside the black area: x stays within 40 to 739 and y within
    // 90 to 489.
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
    // The bitmap leaves the DC before it is encoded and deleted, and the DC goes while the pens it
    // used still exist.
    dc.SelectObject(static_cast<HBITMAP>(nullptr));
    dc.DeleteDC();
    std::string jpeg = EncodeJpeg(bmp, 85);
    DeleteBitmap(bmp);
    return jpeg;
}

void SetUpFixture() {
    Fixture& f = TheFixture();
    std::string pattern = (fs::temp_directory_path() / "tessaly-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name from here
    // on.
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
        script += plat::Format("backG_%d=bg%d.jpg\nTISHI_%d_LC=1\nTISHI_%d_LINE_1=提示\n", n, n, n, n);
    }
    // The script is complete only after the loop, yet goes in as the first member.
    members.insert(members.begin(), testpack::Member::File("course.ini", plat::Utf8ToGbk(script)));
    const std::string pack = testpack::BuildPack(members);
    f.packBytes = pack.size();
    // The temporary stream closes at the end of this statement, so the pack is flushed before
    // anything opens it.
    std::ofstream(f.folder / "dat" / "tmdb" / "1001.dat", std::ios::binary) << pack;
    f.packPath = g_strAppDir + "\\dat\\tmdb\\1001.dat";
}

void DecodeFloor(benchmark::State& state, const std::vector<std::string>& jpegs) {
    plat::JpegDecodeFloor floor;
    for (auto _ : state) {
        for (const std::string& jpeg : jpegs) {
            if (!floor.Decode(jpeg.data(), jpeg.size())) {
                // A run skipped here carries an error, so ReportRuns keeps no time for it.
                state.SkipWithError("a picture did not decode");
                return;
            }
        }
    }
    state.counters["pictures"] = static_cast<double>(jpegs.size());
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        // Without a median the last repetition stands: 10, 12 and 14 leave 14 until the median,
        // 12, replaces it. Times are in each benchmark's own unit, so a ratio needs two with the
        // same one.
        if (run.run_type == Run::RT_Iteration && !m_medians.count(name)) m_times[name] = run.GetAdjustedRealTime();
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            m_times[name] = run.GetAdjustedRealTime();
            m_medians[name] = true;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::TimeOf(const std::string& name) const {
    auto it = m_times.find(name);
    return it == m_times.end() ? 0.0 : it->second;
}

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB: 204800 becomes 200. The peak never falls, so later readings
    // include earlier benchmarks.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace bench
