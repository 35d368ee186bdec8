// Building a question of 30 frames (pack reading, decoding, 30 hidden frame
// windows) against decoding its pictures alone, and stepping from frame to
// frame. Targets: creation within 1.5 times the bare decoding; a frame step
// under 2 ms. Run with the release preset:
//   engine_benchmarks --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_fixture.h"
#include "data/globals.h"
#include "engine/factory.h"
#include "engine/frame.h"
#include "engine/templates.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/gdi.h"

namespace {

using namespace bench;

// A question whose script builds nothing: the engine's own cost.
class BareQuestion : public CFrameMgr {};

CWnd& Host() {
    static CWnd host;
    if (!host.m_hWnd) host.CreateEx(0, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1017, 688), nullptr, 0);
    return host;
}

void DeleteCurrent() {
    delete g_pCurQuestion;
    g_pCurQuestion = nullptr;
    g_pCurFrameWnd = nullptr;
}

void BM_DecodePicturesAlone(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<HBITMAP> bitmaps;
        for (const std::string& jpeg : TheFixture().jpegs) bitmaps.push_back(DecodePicture(jpeg.data(), jpeg.size()));
        benchmark::DoNotOptimize(bitmaps.data());
        for (HBITMAP b : bitmaps) DeleteBitmap(b);
    }
}
BENCHMARK(BM_DecodePicturesAlone)->Unit(benchmark::kMillisecond);

void BM_CreateQuestion(benchmark::State& state) {
    for (auto _ : state) {
        CFrameMgr* q = CreateQuestion(&Host(), 0, 2, TRUE, 1001);
        if (!q || q->m_nFrameCount != FRAMES) {
            state.SkipWithError("the question did not load its frames");
            break;
        }
        state.PauseTiming();
        DeleteCurrent();
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(BM_CreateQuestion)->Unit(benchmark::kMillisecond);

void BM_FrameStep(benchmark::State& state) {
    CFrameMgr* q = CreateQuestion(&Host(), 0, 2, TRUE, 1001);
    q->SetHostWnd(&Host());
    q->Restart();
    // Every frame but the last, so the finish banner's slide stays out of it.
    for (int f = 2; f < FRAMES; ++f) q->GotoFrame(f);
    int frame = 1;
    for (auto _ : state) {
        frame = frame % (FRAMES - 1) + 1;
        q->GotoFrame(frame);
        Host().UpdateWindow();
        q->m_arrFrames[frame - 1]->m_pFrameWnd->UpdateWindow();
    }
    state.counters["peak_MiB"] = PeakMemoryMiB();
    DeleteCurrent();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The real clock: timers and animations as in the program (no animation
    // runs in these steps).
    plat::InitPlatform(argc, argv);
    benchmark::Initialize(&argc, argv);
    SetUpFixture();
    engine::RegisterDialogTemplates();
    plat::RegisterStandardControls();
    engine::RegisterQuestionClass(1001, [] { return new BareQuestion(); });
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = reporter.TimeOf("BM_DecodePicturesAlone");
    const double create = reporter.TimeOf("BM_CreateQuestion");
    if (bare > 0 && create > 0) {
        std::printf("create %.2f ms / bare decoding %.2f ms = %.2f (target at most 1.5); peak %.1f MiB\n", create,
                    bare, create / bare, PeakMemoryMiB());
    }
    benchmark::Shutdown();
    return 0;
}
