// The learner's steps through the real program on the generated sample
// course, each timed from the learner's click (the element clicked is found,
// and its page painted, before the clock starts) to the moment its result is
// painted, next to a bare browser view loading the page file the step shows,
// in the same run: a busy machine slows both alike. A step is painted when
// the windows it changes have stopped changing what they show; its time is
// that of the last paint that changed them. The bare view's time is that of
// its last changing paint after a load of the same file (from a blank page).
//
// Each step runs at least seven times (--runs N); the medians are compared.
// The output ends with one line per step: "<step name> <ratio>x", the
// program's median over the bare view's. Targets: a pane switch, stopping
// practice, handing in and going back to a list at most 1.2x, the next
// question (by its button, by itself at the end of one, by a jump) at most
// 1.0x (the bare load of the practice page), the cold start at most 1.2x,
// the splash gone at about 1.0x of its own fixed time.
// Handing in opens the result window: its line is followed by one against
// the bare view's load of the same file in a view made for it in a new
// window, the engine's own time for a page in a window just made.
//
// The cold start is timed from starting a process to the last paint that
// changed any of its windows before they stayed still for 1.5 s: the program
// to its settled home page, against a bare browser view loading the home
// page file the program wrote, each in a process of its own. The splash
// leaving the screen is no paint: it goes on its own fixed timer, 750 ms
// after it came, whatever the start-up does meanwhile. Its own line, "splash
// gone", is set against that: the splash's first paint plus 750 ms.
//
// Everything draws offscreen (QT_QPA_PLATFORM=offscreen): no X server is
// needed. Build and run with the release preset:
//   cmake --preset release && cmake --build --preset release --target learner_steps
//   build-release/benchmarks/learner_steps [--runs 7] [--steps panes,practice,exam,cold]

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cinttypes>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/korvel_dlg.h"
#include "data/globals.h"
#include "engine/constants.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "folder_app.h"
#include "harness.h"
#include "page_driver.h"
#include "pages/exam.h"
#include "pages/exam_list.h"
#include "pages/exam_panel.h"
#include "pages/exam_result.h"
#include "pages/exam_stage.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/htmldlg.h"
#include "pages/info_panes.h"
#include "pages/home_page.h"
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
// The line beside a step that opens a window: the bare load of its page in a
// new window.
std::string InNewWindow(const std::string& step) {
    return step + " (bare view in a new window)";
}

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

// A learner's click on an element of a page. The learner presses what they
// already see: finding the element and waiting for its page to be painted
// come before a step's clock starts.
struct PageClick {
    CDHtmlDialog& page;
    std::string selector;
};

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

    // The bare view's load of the file, from a blank page, at that size; or,
    // for a step that opens a window, in a view made for it in a new window.
    bool TimeBare(const std::string& name, const std::string& file, int cx, int cy,
                  bool newWindow = false) {
        m_watch.Clear();
        m_bare.Resize(cx, cy);
        if (newWindow) {
            m_bare.CloseWindow();
        } else {
            m_watch.Watch(m_bare);
            m_bare.Load("about:blank");
            if (!plat::WaitForBrowser([&] { return m_bare.Loaded(); }, kStepTimeoutMs)) {
                Fail(name + ": the bare view loads no blank page");
                return false;
            }
        }
        Settle();
        m_watch.Restart();
        const std::int64_t start = plat::SteadyNowNs();
        if (newWindow) {
            m_bare.OpenWindow();
            m_watch.Watch(m_bare);
        }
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

    bool Step(const std::string& name, CDHtmlDialog& shows, const std::vector<const CWnd*>& watched,
              const PageClick& click, const std::function<bool()>& done) {
        CBrowserCtrl* browser = click.page.GetBrowser();
        int x = 0;
        int y = 0;
        if (!testing_support::AimAt(*browser, click.selector, x, y)) {
            Fail(name + ": nothing to click at " + click.selector);
            return false;
        }
        return Step(
            name, shows, watched, [browser, x, y] { testing_support::ClickAt(*browser, x, y); },
            done);
    }

    // A step whose page lies in a window made by the step itself.
    bool StepShowing(const std::string& name, const std::vector<const CWnd*>& watched,
                     const std::function<void()>& act, const std::function<bool()>& done,
                     const std::function<CDHtmlDialog*()>& shows) {
        if (!TimeProgram(name, watched, act, done)) return false;
        CDHtmlDialog* page = shows();
        if (!page) {
            Fail(name + ": no page shows the result");
            return false;
        }
        const CRect rc = page->GetBrowser()->GetWindowRect();
        const std::string file = ShownFile(*page);
        if (!TimeBare(name, file, rc.Width(), rc.Height())) return false;
        // The engine's own floor for a page in a window just made, beside
        // the view already on the screen the goal is set against.
        const std::string inNewWindow = InNewWindow(name);
        m_times[inNewWindow].program.push_back(m_times[name].program.back());
        return TimeBare(inNewWindow, file, rc.Width(), rc.Height(), true);
    }

    // Times noted elsewhere (the cold start, measured in processes of its own).
    void Note(const std::string& name, double program, double bare) {
        Order(name);
        m_times[name].program.push_back(program);
        m_times[name].bare.push_back(bare);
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
    auto toolbar = [&](const char* button) { return PageClick{main, std::string("#") + button}; };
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
                report.name, right, {&right, &left}, PageClick{left, link},
                [&] { return Holds(right, condition); });
        }
    }
}


// Marks the first link, button or cell whose text is `text` and clicks it,
// as a learner picks it by what it says.
bool ClickText(CDHtmlDialog& page, const std::string& text) {
    const std::string mark = testing_support::MarkTextScript(text, "data-steps");
    if (!plat::WaitForBrowser([&] { return Holds(page, mark); }, kStepTimeoutMs)) return false;
    Click(page, "[data-steps]");
    Eval(page, "document.querySelector('[data-steps]').removeAttribute('data-steps'), true");
    return true;
}

int Question() {
    return g_pCurQuestion ? g_pCurQuestion->m_nId : 0;
}

// The player shows question `id` as number `n` of its list, its page loaded.
bool PlayerShows(CExerPlayDlg& player, int id, int n) {
    return Question() == id && g_pCurFrameWnd && player.IsWindowVisible() &&
           Holds(player, plat::Format("document.getElementById('tmno').value == '%d'", n));
}

// The practice player over chapter 5: a jump to its fifth question, the
// next one following by itself when that question is done, the next
// question by its button, and stopping back to the exercise list.
void Practice(Bench& b) {
    CKorvelDlg& main = b.m_main;
    CHtmlDlg& left = *main.GetLeftMenu();
    CExerDlg& exer = *main.GetExerList();
    CExerPlayDlg& player = *main.GetPracticePlayer();
    for (const char* n : {"jump", "automatic next", "next question", "stop practice"}) b.Order(n);
    Click(main, "#ButtonExer");
    if (!ClickText(left, "5.基本绘图命令") ||
        !plat::WaitForBrowser(
            [&] {
                return Holds(exer, "document.querySelectorAll('#tmtable tr').length > 6 && "
                                   "document.querySelector('#tmtable tr:nth-child(6)')"
                                   ".innerText.indexOf('5-5') >= 0");
            },
            kStepTimeoutMs)) {
        b.Fail("practice: no chapter 5 in the exercise list");
        return;
    }
    Click(exer, "#tmtable tr:nth-child(6) td");
    for (int run = 0; run < b.Runs() && !b.Failed(); ++run) {
        Click(exer, "#btnStart");
        if (!plat::WaitForBrowser([&] { return Question() != 0 && !player.GetBrowser()->IsBusy(); },
                                  kStepTimeoutMs)) {
            b.Fail("practice: the player shows no question");
            return;
        }
        if (Eval(player, "document.getElementById('autonext').checked") != "true")
            Click(player, "#autonext");
        // The learner types the number to jump to.
        Eval(player,
             "(function(){var e=document.getElementById('tmgoto');e.value='5';"
             "e.dispatchEvent(new Event('input',{bubbles:true}));return true;})()");
        if (!b.Step("jump", player, {&player}, PageClick{player, "#ButtonGoto"},
                    [&] { return PlayerShows(player, 1062, 5); })) {
            return;
        }
        if (!b.Step(
                "automatic next", player, {&player},
                // The question tells the player it is done, as its last
                // step does.
                [&] { player.PostMessage(WM_QUESTION_DONE, 0, 0); },
                [&] { return PlayerShows(player, 1063, 6); })) {
            return;
        }
        if (!b.Step("next question", player, {&player}, PageClick{player, "#ButtonNext"},
                    [&] { return PlayerShows(player, 1064, 7); })) {
            return;
        }
        Eval(exer, "document.body && document.body.setAttribute('data-old','1'), true");
        b.Step("stop practice", exer, {&player, &exer, &left}, PageClick{player, "#ButtonStop"},
               [&] {
                   return !g_pCurQuestion && exer.IsWindowVisible() &&
                          !left.GetBrowser()->IsBusy() &&
                          Holds(exer,
                                "!!document.body && !document.body.hasAttribute('data-old') && "
                                "document.querySelectorAll('#tmtable tr').length > 6");
               });
    }
}

CTest5Dlg* ResultPage(CKorvelDlg& main) {
    for (CWnd* child : main.GetChildren()) {
        if (auto* result = dynamic_cast<CTest5Dlg*>(child)) return result;
    }
    return nullptr;
}

// A quick examination of the first paper handed in at once, and back from
// its result to the paper list.
void Examination(Bench& b) {
    CKorvelDlg& main = b.m_main;
    CHtmlDlg& left = *main.GetLeftMenu();
    CExamDlg& papers = *main.GetPaperList();
    b.Order("hand in");
    b.Order(InNewWindow("hand in"));
    b.Order("back to paper list");
    for (int run = 0; run < b.Runs() && !b.Failed(); ++run) {
        Eval(papers, "document.body && document.body.setAttribute('data-old','1'), true");
        Click(main, "#ButtonTest");
        if (!plat::WaitForBrowser(
                [&] {
                    return papers.IsWindowVisible() &&
                           Holds(papers,
                                 "!!document.body && !document.body.hasAttribute('data-old') && "
                                 "document.querySelectorAll('#examtable tr').length >= 9");
                },
                kStepTimeoutMs)) {
            b.Fail("examination: no paper list");
            return;
        }
        if (Eval(papers, "document.getElementById('login').checked") != "true")
            Click(papers, "#login");
        Click(papers, "#btnStart");
        if (!plat::WaitForBrowser(
                [&] {
                    return g_pExamPanel && g_pCurQuestion &&
                           !main.GetExamStage()->GetBrowser()->IsBusy();
                },
                kStepTimeoutMs)) {
            b.Fail("examination: it does not start");
            return;
        }
        CTest4Dlg* panel = g_pExamPanel;
        if (!b.StepShowing(
                "hand in", {&main},
                [panel] {
                    CWnd* button = panel->GetDlgItem(static_cast<int>(pages::IDC_EXAM_HANDIN));
                    if (!button) return;
                    const CRect rc = button->GetClientRect();
                    testing_support::ClickAt(*button, rc.Width() / 2, rc.Height() / 2);
                },
                [&] {
                    CTest5Dlg* result = ResultPage(main);
                    return result && result->IsWindowVisible() && !main.GetBrowser()->IsBusy() &&
                           !result->GetBrowser()->IsBusy() &&
                           ShownFile(*result).find(pages::kResultFile) != std::string::npos;
                },
                [&]() -> CDHtmlDialog* { return ResultPage(main); })) {
            return;
        }
        CTest5Dlg* result = ResultPage(main);
        Eval(papers, "document.body && document.body.setAttribute('data-old','1'), true");
        b.Step(
            "back to paper list", papers, {&main},
            PageClick{*result, "#ButtonExit"},
            [&] {
                return !ResultPage(main) && papers.IsWindowVisible() &&
                       Holds(left, "!!document.getElementById('btnRandom')") &&
                       Holds(papers,
                             "!!document.body && !document.body.hasAttribute('data-old') && "
                             "document.querySelectorAll('#examtable tr').length >= 9");
            });
    }
}

// ---- the cold start ------------------------------------------------------------------
//
// Each start runs in a process of its own (the browser engine starts once
// per process): this program again, told to start the program or a bare
// browser view of the home page file, with every window watched. It prints
// the time of the last change before the screen stayed still for
// kColdQuietNs; the parent counts from just before it started the process.

constexpr std::int64_t kColdQuietNs = 1'500'000'000;

// The splash's fixed time on the screen.
constexpr double kSplashMs = 750;

// Waits for the screen to stay still, then prints when a paint last changed
// it, when anything last changed it (a window leaving it too) and when it
// first changed.
bool ReportSettled(plat::PaintWatch& watch) {
    const bool ok = plat::WaitForBrowser(
        [&] {
            return watch.Changes() > 0 &&
                   plat::SteadyNowNs() - watch.LastChangeNs() >= kColdQuietNs;
        },
        kStepTimeoutMs);
    if (ok) {
        std::printf("settled %" PRId64 " %" PRId64 " %" PRId64 "\n", watch.LastPaintNs(),
                    watch.LastChangeNs(), watch.FirstChangeNs());
    }
    std::fflush(stdout);
    return ok;
}

int ColdBare(const std::string& file, int cx, int cy, int argc, char** argv) {
    plat::InitPlatform(argc, argv);
    plat::PaintWatch watch;
    watch.WatchAll();
    plat::BareBrowser bare(CRect(0, 0, cx, cy));
    bare.Load(file);
    return ReportSettled(watch) ? 0 : 1;
}

int ColdProgram(const fs::path& dir, int argc, char** argv) {
    plat::InitPlatform(argc, argv);
    plat::SetScreenSizeOverride({1280, 1024});
    plat::SetMessageBoxService(std::make_shared<plat::RecordingMessageBoxes>());
    plat::PaintWatch watch;
    watch.WatchAll();
    bool ok = false;
    plat::SetModalHook([&](CDialog& dialog) {
        auto* main = dynamic_cast<CKorvelDlg*>(&dialog);
        if (!main) return;
        ok = ReportSettled(watch);
        const CRect rc = main->GetBrowser()->GetWindowRect();
        std::printf("home %d %d\n", rc.Width(), rc.Height());
        std::fflush(stdout);
        main->EndDialog(IDCANCEL);
    });
    {
        testing_support::FolderApp app(dir.string());
        app.Run();
    }
    plat::SetModalHook({});
    return ok ? 0 : 1;
}

std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Milliseconds from a cold start's launch: to the last paint that changed
// the screen, to its last change of any kind, and to its first change.
struct ColdTimes {
    double painted = -1;
    double changed = -1;
    double first = -1;
};

// Runs this program in a mode of its own; painted is negative when the
// screen did not settle.
ColdTimes ColdRun(const std::string& args, int* cx = nullptr, int* cy = nullptr) {
    ColdTimes times;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return times;
    const std::string command = Quote(self.string()) + " " + args + " 2>/dev/null";
    const std::int64_t start = plat::SteadyNowNs();
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return times;
    std::int64_t painted = 0;
    std::int64_t changed = 0;
    std::int64_t first = 0;
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
        std::sscanf(line, "settled %" SCNd64 " %" SCNd64 " %" SCNd64, &painted, &changed, &first);
        if (cx && cy) std::sscanf(line, "home %d %d", cx, cy);
    }
    const int status = ::pclose(out);
    if (status != 0 || painted == 0) return times;
    return {Ms(painted - start), Ms(changed - start), Ms(first - start)};
}

// Starts alternate: the program, then the bare view of the home page file
// the program wrote. The first start of the program only warms the caches.
// A line of the report noted from the cold starts: its name, the program's
// time and the time it is set against.
struct ColdNote {
    const char* name;
    double program;
    double floor;
};

bool ColdStart(const fs::path& dir, int runs, std::vector<ColdNote>* notes) {
    int cx = 0;
    int cy = 0;
    const std::string program = "--cold-program " + Quote(dir.string());
    if (ColdRun(program, &cx, &cy).painted < 0 || cx <= 0) return false;
    const fs::path home = dir / "pf_blue" / pages::kHomePageFile;
    const std::string bare =
        plat::Format("--cold-bare %s %d %d", Quote(home.string()).c_str(), cx, cy);
    for (int run = 0; run < runs; ++run) {
        const ColdTimes p = ColdRun(program);
        const ColdTimes b = ColdRun(bare);
        if (p.painted < 0 || b.painted < 0) return false;
        notes->push_back({"cold start", p.painted, b.painted});
        notes->push_back({"splash gone", p.changed, p.first + kSplashMs});
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 0);
    ::setenv("QT_MEDIA_BACKEND", "gstreamer", 0);
    ::setenv("LC_ALL", "zh_CN.UTF-8", 1);
    if (argc >= 3 && std::strcmp(argv[1], "--cold-program") == 0)
        return ColdProgram(argv[2], argc, argv);
    if (argc >= 5 && std::strcmp(argv[1], "--cold-bare") == 0)
        return ColdBare(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argc, argv);

    int runs = kDefaultRuns;
    std::string groups = "panes,practice,exam,cold";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--steps") == 0) groups = argv[i + 1];
    }
    auto wanted = [&groups](const char* group) {
        return ("," + groups + ",").find(std::string(",") + group + ",") != std::string::npos;
    };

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

    std::printf("learner_steps: drawing offscreen (no X server), %d runs per step (groups %s)\n",
                runs, groups.c_str());
    std::fflush(stdout);
    // The cold starts first, each in a process of its own.
    std::vector<ColdNote> cold;
    if (wanted("cold") && !ColdStart(dir, runs, &cold)) {
        std::fprintf(stderr, "learner_steps: cold start: a start did not settle\n");
        return 1;
    }

    plat::InitPlatform(argc, argv);
    plat::SetScreenSizeOverride({1280, 1024});
    plat::SetMessageBoxService(std::make_shared<plat::RecordingMessageBoxes>());

    bool ok = false;
    plat::SetModalHook([&](CDialog& dialog) {
        auto* main = dynamic_cast<CKorvelDlg*>(&dialog);
        if (!main) return;
        Bench bench(*main, runs);
        // The start-up settles: the home page shown, the splash gone.
        plat::WaitForBrowser([&] { return !main->GetBrowser()->IsBusy(); }, kStepTimeoutMs);
        plat::WaitForBrowser([] { return false; }, 1500);
        if (wanted("panes")) PaneSwitches(bench);
        if (wanted("practice") && !bench.Failed()) Practice(bench);
        if (wanted("exam") && !bench.Failed()) Examination(bench);
        for (const ColdNote& n : cold) bench.Note(n.name, n.program, n.floor);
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
