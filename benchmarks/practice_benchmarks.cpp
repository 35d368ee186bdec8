// Moving from one question to the next in the practice player, on the
// generated sample course: the question left is recorded (its operation-log
// row, session-log line and study state), deleted, and the next one built
// from its pack and shown at frame 1, painted. The list holds question 1009
// (10 frames) twice, so every move leaves and builds a 10-frame question.
// Target: a median move under 100 ms. Run with the release preset:
//   practice_benchmarks --benchmark_repetitions=5

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "data/app_identity.h"
#include "data/globals.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/templates.h"
#include "menus.h"
#include "pages/exer_play.h"
#include "pages/practice.h"
#include "pages/resources.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "questions/catalog.h"

namespace fs = std::filesystem;

namespace {

constexpr int kQuestion = 1009;
constexpr int kQuestionFrames = 10;

// The sample course as a program folder of its own (the program writes its
// records, pages and working files there).
// Named after the process, so the exit handler finds it without statics.
fs::path CopyFolder() {
    return fs::temp_directory_path() /
           plat::Format("tessaly-bench-practice-%d", static_cast<int>(::getpid()));
}

fs::path ProgramFolder() {
    static const fs::path dir = [] {
        const fs::path to = CopyFolder();
        const fs::path from = TESSALY_APPDIR;
        fs::remove_all(to);
        fs::create_directories(to);
        fs::copy(from / "dat", to / "dat", fs::copy_options::recursive);
        fs::remove_all(to / "dat" / "video");
        fs::copy(from / "pf_blue", to / "pf_blue", fs::copy_options::recursive);
        fs::copy_file(from / "cfg.ini", to / "cfg.ini");
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(CopyFolder(), ec);
        });
        return to;
    }();
    return dir;
}

CTM* Record(int id) {
    for (const auto& tm : g_arrTM) {
        if (tm->m_nTmId == id) return tm.get();
    }
    return nullptr;
}

CWnd& MainWindow() {
    static CWnd main;
    if (!main.m_hWnd) {
        main.CreateEx(0, "Tessaly", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1017, 688), nullptr, 0);
    }
    return main;
}

CExerPlayDlg& Player() {
    static CExerPlayDlg player;
    if (!player.m_hWnd) {
        player.Create(pages::IDD_EXER_PLAY, &MainWindow());
        player.SetWindowPos(&CWnd::wndTop, 4, 0, 1013, 600, SWP_SHOWWINDOW);
    }
    return player;
}

void BM_MoveToTheNextQuestion(benchmark::State& state) {
    CExerPlayDlg& player = Player();
    player.ClearQuestions();
    player.AddQuestion(Record(kQuestion));
    player.AddQuestion(Record(kQuestion));
    player.GotoQuestion(1);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (player.m_nCurrent == 1) {
            player.OnButtonNext();
        } else {
            player.OnButtonPrev();
        }
        g_pCurFrameWnd->UpdateWindow();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                               start)
                         .count());
        if (!g_pCurQuestion || g_pCurQuestion->m_nFrameCount != kQuestionFrames ||
            g_pCurQuestion->m_nCurFrame != 1) {
            state.SkipWithError("the question did not show its first frame");
            break;
        }
        // The page the player navigates to loads between two moves, as it
        // does while the learner reads it.
        state.PauseTiming();
        plat::ProcessPendingMessages();
        state.ResumeTiming();
    }
    if (!ms.empty()) {
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    }
}
BENCHMARK(BM_MoveToTheNextQuestion)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 0);
    plat::InitPlatform(argc, argv);
    benchmark::Initialize(&argc, argv);

    plat::RegisterStandardControls();
    engine::RegisterDialogTemplates();
    res::RegisterMenus();
    pages::RegisterPageResources();
    questions::RegisterQuestionClasses();
    plat::SetMessageBoxService(std::make_shared<plat::RecordingMessageBoxes>());
    Globals::SetProgramFolder(ProgramFolder().string());
    AppIdentity identity;
    Globals::OpenConnection();
    AfxMessageBoxes(Globals::LoadKMFromXML());
    AfxMessageBoxes(Globals::loadTMStatus());

    benchmark::RunSpecifiedBenchmarks();
    delete g_pCurQuestion;
    g_pCurQuestion = nullptr;
    g_pCurFrameWnd = nullptr;
    Player().DestroyWindow();
    MainWindow().DestroyWindow();
    benchmark::Shutdown();
    ResetProgramGlobals();
    return 0;
}
