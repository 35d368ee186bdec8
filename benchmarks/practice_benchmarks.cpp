// Moving from one question to the next in the practice player, on the
// generated sample course: the question left is recorded (its operation-log
// row, session-log line and study state), deleted, and the next one built
// from its pack and shown at frame 1, painted. The list holds the same
// question twice, so every move leaves and builds it: question 1009 (10
// frames) and the course's question with the most pictures. Each is measured
// against the floor of decoding its pack's pictures on one thread. Target: a
// move at most 1.5 times its floor plus 10 ms. Run with the release preset:
//   practice_benchmarks --benchmark_repetitions=5

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "data/app_identity.h"
#include "data/globals.h"
#include "data/pack.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/templates.h"
#include "menus.h"
#include "pages/exer_play.h"
#include "pages/practice.h"
#include "pages/resources.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "questions/catalog.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTenFrameQuestion = 1009;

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

// The JPEG members of a question's pack, in table order.
std::vector<std::string> PackPictures(int id) {
    const std::string pack = plat::Format("%s\\dat\\tmdb\\%d.dat", g_strAppDir.c_str(), id);
    CExtractFiles reader(pack);
    std::vector<FileInfo> table;
    std::vector<std::string> pictures;
    if (!reader.ReadFileList(table)) return pictures;
    std::ifstream in(plat::NativePath(pack), std::ios::binary);
    for (const FileInfo& entry : table) {
        if (plat::AsciiLower(entry.m_strName).find(".jpg") == std::string::npos) continue;
        std::string bytes(static_cast<std::size_t>(entry.m_nSize), '\0');
        in.seekg(entry.m_nOffset);
        in.read(bytes.data(), entry.m_nSize);
        pictures.push_back(std::move(bytes));
    }
    return pictures;
}

int QuestionWithTheMostPictures() {
    int best = kTenFrameQuestion;
    std::size_t most = 0;
    for (const auto& tm : g_arrTM) {
        const std::size_t n = PackPictures(tm->m_nTmId).size();
        if (n > most) {
            most = n;
            best = tm->m_nTmId;
        }
    }
    return best;
}

void MoveToTheNextQuestion(benchmark::State& state, int id) {
    CExerPlayDlg& player = Player();
    player.ClearQuestions();
    player.AddQuestion(Record(id));
    player.AddQuestion(Record(id));
    player.GotoQuestion(1);
    const int frames = g_pCurQuestion ? g_pCurQuestion->m_nFrameCount : 0;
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
        if (!g_pCurQuestion || frames == 0 || g_pCurQuestion->m_nFrameCount != frames ||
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
    state.counters["frames"] = frames;
    if (!ms.empty()) {
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    }
}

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

    const int questions[] = {kTenFrameQuestion, QuestionWithTheMostPictures()};
    for (int id : questions) {
        const std::vector<std::string> pictures = PackPictures(id);
        benchmark::RegisterBenchmark(
            plat::Format("BM_DecodeFloor/%d", id).c_str(),
            [pictures](benchmark::State& state) { bench::DecodeFloor(state, pictures); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            plat::Format("BM_MoveToTheNextQuestion/%d", id).c_str(),
            [id](benchmark::State& state) { MoveToTheNextQuestion(state, id); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int id : questions) {
        const double floor = reporter.TimeOf(plat::Format("BM_DecodeFloor/%d", id));
        const double move = reporter.TimeOf(plat::Format("BM_MoveToTheNextQuestion/%d", id));
        if (floor > 0 && move > 0) {
            std::printf(
                "question %d (%zu pictures): move %.2f ms, floor %.2f ms: 1.5 x floor + 10 ms = "
                "%.2f ms (move must not exceed it)\n",
                id, PackPictures(id).size(), move, floor, 1.5 * floor + 10.0);
        }
    }
    delete g_pCurQuestion;
    g_pCurQuestion = nullptr;
    g_pCurFrameWnd = nullptr;
    Player().DestroyWindow();
    MainWindow().DestroyWindow();
    benchmark::Shutdown();
    ResetProgramGlobals();
    return 0;
}
