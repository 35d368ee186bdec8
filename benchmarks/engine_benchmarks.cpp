// Building a question of 30 frames (pack reading, decoding, 30 hidden frame
// windows) against the floor of decoding its pictures on one thread, building
// it when its pictures were read ahead, and stepping from frame to frame.
// Targets: creation at most 1.25 times the floor with one decoding thread and
// at most 0.75 times it with one per core (two or more); creation from
// pictures read ahead under 2 ms; a frame step under 2 ms; the peak memory no
// higher than before the pictures were decoded on worker threads. Run with
// the release preset:
//   engine_benchmarks --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_fixture.h"
#include "data/globals.h"
#include "engine/factory.h"
#include "engine/frame.h"
#include "engine/templates.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/picture.h"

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

void BM_DecodeFloor(benchmark::State& state) {
    DecodeFloor(state, TheFixture().jpegs);
}
BENCHMARK(BM_DecodeFloor)->Unit(benchmark::kMillisecond);

// The argument is the number of decoding threads; 0: one per core.
void BM_CreateQuestion(benchmark::State& state) {
    plat::SetPictureDecodeThreads(static_cast<int>(state.range(0)));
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
    state.counters["threads"] = plat::PictureDecodeThreads();
    state.counters["peak_MiB"] = PeakMemoryMiB();
    plat::SetPictureDecodeThreads(0);
}
BENCHMARK(BM_CreateQuestion)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same question when its pictures were read ahead while the learner was
// on the one before: what is left of creating it.
void BM_CreateQuestionReadAhead(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ReadQuestionAhead(1001);
        plat::WaitForDecodeAhead();
        const std::size_t taken = plat::PicturesTakenAhead();
        state.ResumeTiming();
        CFrameMgr* q = CreateQuestion(&Host(), 0, 2, TRUE, 1001);
        state.PauseTiming();
        if (!q || q->m_nFrameCount != FRAMES || plat::PicturesTakenAhead() - taken != FRAMES) {
            state.SkipWithError("the question did not take its frames ready-made");
            break;
        }
        DeleteCurrent();
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(BM_CreateQuestionReadAhead)->Unit(benchmark::kMillisecond);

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
    // The first question of a process also loads fonts and styles: that is
    // not what is measured.
    CreateQuestion(&Host(), 0, 2, TRUE, 1001);
    DeleteCurrent();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.TimeOf("BM_DecodeFloor");
    const double one = reporter.TimeOf("BM_CreateQuestion/1");
    const double all = reporter.TimeOf("BM_CreateQuestion/0");
    const double step = reporter.TimeOf("BM_FrameStep");
    if (floor > 0 && one > 0) {
        std::printf("create, 1 thread: %.2f ms / floor %.2f ms = %.2f (target at most 1.25)\n", one,
                    floor, one / floor);
    }
    if (floor > 0 && all > 0) {
        std::printf("create, %d threads: %.2f ms / floor %.2f ms = %.2f (target at most 0.75)\n",
                    plat::PictureDecodeThreads(), all, floor, all / floor);
    }
    if (step > 0) std::printf("frame step %.3f ms (target under 2 ms)\n", step / 1000.0);
    std::printf("peak %.1f MiB\n", PeakMemoryMiB());
    benchmark::Shutdown();
    return 0;
}
