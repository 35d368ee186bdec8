// The learner's steps through the real program on the generated sample
// course, each timed from the learner's click to the moment its result is
// painted, next to a bare browser view loading the page file the step shows,
// in the same run: a busy machine slows both alike. A step is painted when
// the windows it changes have stopped changing what they show; its time is
// that of the last paint that changed them. The bare view's time is that of
// its last changing paint after a load of the same file (from a blank page).
//
// Each step runs at least seven times (--runs N); the medians are compared.
// The output ends with one line per step: "<step name> <ratio>x", the
// program's median over the bare view's. Targets: a pane switch, stopping
// practice and handing in at most 1.2x, the next question at most 1.0x (the
// bare load of the practice page).
//
// The program draws offscreen (QT_QPA_PLATFORM=offscreen): no X server is
// needed. Build and run with the release preset:
//   cmake --preset release && cmake --build --preset release --target learner_steps
//   build-release/benchmarks/learner_steps [--runs 7] [--steps name,name]

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/korvel_dlg.h"
#include "data/globals.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "folder_app.h"
#include "harness.h"
#include "page_driver.h"
#include "pages/exam_list.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/htmldlg.h"
#include "pages/info_panes.h"
#include "pages/review_page.h"
#include "platform/app.h"
#include "platform/htmldialog.h"
#include "platform/input.h"
#include "platform/msgbox.h"
#include "platform/paint_watch.h"
#include "platform/text.h"
#include "video/lesson_list.h"

namespace fs = std::filesystem;

namespace {

// A step is painted once its windows have shown no change for this long.
constexpr std::int64_t kQuietNs = 400'000'000;
constexpr int kStepTimeoutMs = 30'000;
constexpr int kDefaultRuns = 7;

double Ms(std::int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Eval(CDHtmlDialog& page, const std::string& script) {
    return testing_support::EvalIn(*page.GetBrowser(), script);
}

bool Holds(CDHtmlDialog& page, const std::string& condition) {
    return !page.GetBrowser()->IsBusy() && Eval(page, condition) == "true";
}

void Click(CDHtmlDialog& page, const std::string& selector) {
    testing_support::ClickIn(*page.GetBrowser(), selector);
}

// The native path of the local file a page shows.
std::string ShownFile(CDHtmlDialog& page) {
    const std::string url = page.GetBrowser()->GetLocationURL();
    const std::string prefix = "file://";
    return url.rfind(prefix, 0) == 0 ? url.substr(prefix.size()) : url;
}

struct Times {
    std::vector<double> program;
    std::vector<double> bare;
};

class Bench {
public:
    Bench(CKorvelDlg& main, int runs) : m_main(main), m_runs(runs), m_bare(CRect(0, 0, 763, 562)) {}

    void Fail(const std::string& what) {
        std::fprintf(stderr, "learner_steps: %s\n", what.c_str());
        m_failed = true;
    }
    bool Failed() const { return m_failed; }
    int Runs() const { return m_runs; }

    // Runs until the watched windows have not changed for the quiet time.
    bool Settle() {
        const std::int64_t from = plat::SteadyNowNs();
        return plat::WaitForBrowser(
            [&] {
                return plat::SteadyNowNs() - std::max(from, m_watch.LastChangeNs()) >= kQuietNs;
            },
            kStepTimeoutMs);
    }

    // Times one step of the program: act is the learner's click, done tells
    // that what the step shows is there (the time is that of the last change
    // before the windows went quiet).
    bool TimeProgram(const std::string& name, const std::vector<const CWnd*>& watched,
                     const std::function<void()>& act, const std::function<bool()>& done) {
        m_watch.Clear();
        for (const CWnd* w : watched) m_watch.Watch(*w);
        Settle();
        m_watch.Restart();
        const std::int64_t start = plat::SteadyNowNs();
        act();
        const std::int64_t acted = plat::SteadyNowNs();
        bool shown = false;
        const bool ok = plat::WaitForBrowser(
            [&] {
                if (!shown) shown = done();
                if (!shown || m_watch.Changes() == 0) return false;
                return plat::SteadyNowNs() - std::max(acted, m_watch.LastChangeNs()) >= kQuietNs;
            },
            kStepTimeoutMs);
        if (!ok || m_watch.Changes() == 0) {
            Fail(name + ": the step showed nothing" + (ok ? "" : " in time"));
            return false;
        }
        m_times[name].program.push_back(Ms(m_watch.LastChangeNs() - start));
        return true;
    }

    // The bare view's load of the file, from a blank page, at that size.
    bool TimeBare(const std::string& name, const std::string& file, int cx, int cy) {
        m_watch.Clear();
        m_watch.Watch(m_bare);
        m_bare.Resize(cx, cy);
        m_bare.Load("about:blank");
        if (!plat::WaitForBrowser([&] { return m_bare.Loaded(); }, kStepTimeoutMs)) {
            Fail(name + ": the bare view loads no blank page");
            return false;
        }
        Settle();
        m_watch.Restart();
        const std::int64_t start = plat::SteadyNowNs();
        m_bare.Load(file);
        const bool ok = plat::WaitForBrowser(
            [&] {
                return m_bare.Loaded() && m_watch.Changes() > 0 &&
                       plat::SteadyNowNs() - std::max(start, m_watch.LastChangeNs()) >= kQuietNs;
            },
            kStepTimeoutMs);
        if (!ok || m_watch.Changes() == 0) {
            Fail(name + ": the bare view showed nothing of " + file +
                 plat::Format(" (loaded %d, changes %d)", m_bare.Loaded() ? 1 : 0,
                              m_watch.Changes()));
            return false;
        }
        m_times[name].bare.push_back(Ms(m_watch.LastChangeNs() - start));
        return true;
    }

    // A step and then the bare load of the page it shows, in the size of the
    // pane that shows it.
    bool Step(const std::string& name, CDHtmlDialog& shows, const std::vector<const CWnd*>& watched,
              const std::function<void()>& act, const std::function<bool()>& done) {
        if (!TimeProgram(name, watched, act, done)) return false;
        const CRect rc = shows.GetBrowser()->GetWindowRect();
        return TimeBare(name, ShownFile(shows), rc.Width(), rc.Height());
    }

    void Report() const {
        std::printf("\n%-28s %10s %10s %8s   (median of runs, ms)\n", "step", "program", "bare",
                    "ratio");
        for (const std::string& name : m_order) {
            auto it = m_times.find(name);
            if (it == m_times.end()) continue;
            const double p = Median(it->second.program);
            const double b = Median(it->second.bare);
            std::printf("%-28s %10.1f %10.1f %8.2f   (%zu runs)\n", name.c_str(), p, b,
                        b > 0 ? p / b : 0.0, it->second.program.size());
        }
        std::printf("\n");
        for (const std::string& name : m_order) {
            auto it = m_times.find(name);
            if (it == m_times.end()) continue;
            const double b = Median(it->second.bare);
            std::printf("%s %.2fx\n", name.c_str(), b > 0 ? Median(it->second.program) / b : 0.0);
        }
    }

    void Order(const std::string& name) {
        if (std::find(m_order.begin(), m_order.end(), name) == m_order.end())
            m_order.push_back(name);
    }

    CKorvelDlg& m_main;

private:
    int m_runs;
    plat::PaintWatch m_watch;
    plat::BareBrowser m_bare;
    std::map<std::string, Times> m_times;
    std::vector<std::string> m_order;
    bool m_failed = false;
};

// ---- the steps ------------------------------------------------------------------

void PaneSwitches(Bench& b) {
    CKorvelDlg& main = b.m_main;
    CHtmlDlg& left = *main.GetLeftMenu();
    CHtmlDlg& right = *main.GetRightPane();
    CExerDlg& exer = *main.GetExerList();
    CExamDlg& papers = *main.GetPaperList();
    CVideoDlg& lessons = *main.GetLessonList();
    auto& review = *dynamic_cast<CDHtmlDialog*>(main.Review().Pane());
    auto toolbar = [&](const char* button) {
        return [&main, button] { Click(main, std::string("#") + button); };
    };
    const std::vector<std::string> names = {"exercise list",   "review list",    "paper list",
                                            "lesson list",     "reports",        "time report",
                                            "activity report", "progress report"};
    for (const std::string& n : names) b.Order(n);
    for (int run = 0; run < b.Runs() && !b.Failed(); ++run) {
        b.Step("exercise list", exer, {&exer, &left}, toolbar("ButtonExer"), [&] {
            return exer.IsWindowVisible() && !left.GetBrowser()->IsBusy() &&
                   Holds(exer, "document.querySelectorAll('#tmtable tr').length == 321");
        });
        b.Step("review list", review, {&review}, toolbar("ButtonErrors"), [&] {
            return review.IsWindowVisible() &&
                   Holds(review, "!!document.getElementById('errortable')");
        });
        b.Step("paper list", papers, {&papers, &left}, toolbar("ButtonTest"), [&] {
            return papers.IsWindowVisible() &&
                   Holds(left, "!!document.getElementById('btnRandom')") &&
                   Holds(papers, "document.querySelectorAll('#examtable tr').length >= 9");
        });
        b.Step("lesson list", lessons, {&lessons, &left}, toolbar("ButtonVideo"), [&] {
            return lessons.IsWindowVisible() && !lessons.GetBrowser()->IsBusy() &&
                   Holds(left, "document.body.innerText.indexOf('3.图形文件管理') >= 0");
        });
        b.Step("reports", right, {&right, &left}, toolbar("ButtonKSDG"), [&] {
            return right.IsWindowVisible() && !right.GetBrowser()->IsBusy() &&
                   right.GetBrowser()->GetLocationURL().find("help_ana.htm") != std::string::npos &&
                   Holds(left, "document.body.innerText.indexOf('用时统计') >= 0");
        });
        // Each report from the left menu: its link's id names it.
        const struct {
            const char* name;
            const char* link;
            const char* marks;
        } reports[] = {
            {"time report", "1",
             "!!document.getElementById('table') && !document.getElementById('examtable')"},
            {"activity report", "2", "document.body.innerText.indexOf('活动') >= 0"},
            {"progress report", "3", "!!document.getElementById('examtable')"},
        };
        for (const auto& report : reports) {
            // The page shown is marked, so that the report is told apart
            // from the page before it at the same address.
            Eval(right, "document.body && document.body.setAttribute('data-old','1'), true");
            const std::string condition =
                std::string("!!document.body && !document.body.hasAttribute('data-old') && ") +
                report.marks;
            const std::string link = std::string("a.btnAna[id='") + report.link + "']";
            b.Step(
                report.name, right, {&right, &left}, [&left, link] { Click(left, link); },
                [&] { return Holds(right, condition); });
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 0);
    ::setenv("QT_MEDIA_BACKEND", "gstreamer", 0);
    ::setenv("LC_ALL", "zh_CN.UTF-8", 1);
    int runs = kDefaultRuns;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    }

    std::string pattern = (fs::temp_directory_path() / "tessaly-steps-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    const fs::path root = pattern;
    const fs::path dir = root / "program";
    const fs::path from = TESSALY_APPDIR;
    fs::create_directories(dir);
    fs::copy(from / "dat", dir / "dat",
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
    fs::copy(from / "pf_blue", dir / "pf_blue", fs::copy_options::recursive);
    fs::copy_file(from / "cfg.ini", dir / "cfg.ini");
    ::setenv("XDG_RUNTIME_DIR", root.c_str(), 1);

    plat::InitPlatform(argc, argv);
    plat::SetScreenSizeOverride({1280, 1024});
    plat::SetMessageBoxService(std::make_shared<plat::RecordingMessageBoxes>());
    std::printf("learner_steps: drawing offscreen (no X server), %d runs per step\n", runs);
    std::fflush(stdout);

    bool ok = false;
    plat::SetModalHook([&](CDialog& dialog) {
        auto* main = dynamic_cast<CKorvelDlg*>(&dialog);
        if (!main) return;
        Bench bench(*main, runs);
        // The start-up settles: the home page shown, the splash gone.
        plat::WaitForBrowser([&] { return !main->GetBrowser()->IsBusy(); }, kStepTimeoutMs);
        plat::WaitForBrowser([] { return false; }, 1500);
        PaneSwitches(bench);
        if (!bench.Failed()) {
            bench.Report();
            ok = true;
        }
        main->EndDialog(IDCANCEL);
    });
    {
        testing_support::FolderApp app(dir.string());
        app.Run();
    }
    plat::SetModalHook({});
    std::error_code ec;
    fs::remove_all(root, ec);
    return ok ? 0 : 1;
}
