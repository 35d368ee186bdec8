// The application object and the layer's start-up.

#include "platform/app.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "clock_driver.h"
#include "platform/clock.h"
#include "platform/start_trace.h"
#include "window_internal.h"

namespace plat::detail {
bool WalkPreTranslateTree(MSG& msg);
void EnsureRouter();
}  // namespace plat::detail

using namespace plat::detail;

namespace {
CWinApp* g_app = nullptr;
QApplication* g_qapp = nullptr;

struct NestedLoop {
    const bool* done;
    QEventLoop* loop;
};
std::vector<NestedLoop>& Loops() {
    static std::vector<NestedLoop> loops;
    return loops;
}

// The clock's real-time wake-up: one precise single-shot timer of the
// toolkit's event loop, rearmed for the next deadline.
QTimer* g_clockWake = nullptr;

const ClockDriver kEventLoopClock{
    [](std::int64_t waitMs) {
        if (!QCoreApplication::instance()) return;
        if (!g_clockWake) {
            g_clockWake = new QTimer();
            g_clockWake->setSingleShot(true);
            g_clockWake->setTimerType(Qt::PreciseTimer);
            QObject::connect(g_clockWake, &QTimer::timeout, [] { RunDueTimers(); });
        }
        g_clockWake->start(static_cast<int>(waitMs));
    },
    [] {
        if (g_clockWake) g_clockWake->stop();
    },
    [] {
        if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents();
    },
    [] {
        const QCoreApplication* app = QCoreApplication::instance();
        return app != nullptr && QThread::currentThread() == app->thread();
    },
};
}  // namespace

CWinApp::CWinApp(const std::string& appName) : m_pszAppName(appName) { g_app = this; }

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }
BOOL CWinApp::PreTranslateMessage(MSG* pMsg) { return WalkPreTranslateTree(*pMsg) ? TRUE : FALSE; }

namespace {

// The application from the start of its run to the start of its end, and
// the thread it runs on.
std::atomic<CWinApp*> g_pRunning{nullptr};
std::thread::id g_runThread;

// Messages come from every thread.
std::atomic<QtMessageHandler> g_previousHandler{nullptr};

// When its connection to the window system breaks, the toolkit says so and
// then calls exit() at once: the globals would be torn down under the
// engine's threads, and the learner's work never stored. The saying comes
// first, on the running thread, with everything still alive: the
// application stores its work then, and the process ends here.
void WatchToolkitMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (const QtMessageHandler previous = g_previousHandler.load()) {
        previous(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
    if (type != QtWarningMsg || !text.startsWith(QLatin1String("The X11 connection broke"))) {
        return;
    }
    if (std::this_thread::get_id() != g_runThread) return;
    CWinApp* app = g_pRunning.exchange(nullptr);
    if (!app) return;
    app->OnWindowSystemLost();
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace

int CWinApp::Run() {
    static const QtMessageHandler previous = qInstallMessageHandler(WatchToolkitMessages);
    g_previousHandler = previous;
    g_runThread = std::this_thread::get_id();
    g_pRunning = this;
    if (InitInstance() && m_pMainWnd && m_pMainWnd->m_hWnd) {
        bool done = false;
        HWND main = m_pMainWnd->m_hWnd;
        // The loop lives as long as the main window.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!IsWindow(main)) {
                done = true;
                SignalLoops();
            }
        });
        watch.start(100);
        plat::RunLoopUntil(&done);
    }
    g_pRunning = nullptr;
    return ExitInstance();
}

namespace plat {

void InitPlatform(int argc, char** argv, const PlatformOptions& options) {
    MarkStartPart("window layer");
    if (!QApplication::instance()) {
        static int s_argc = 1;
        static char s_name[] = "tessaly";
        static char* s_argv[] = {s_name, nullptr};
        if (argc > 0 && argv) {
            s_argc = argc;
        }
        g_qapp = new QApplication(s_argc, (argc > 0 && argv) ? argv : s_argv);
        QApplication::setQuitOnLastWindowClosed(false);
        // Dialog text of the framework's default size.
        QFont f("Noto Sans CJK SC");
        f.setPixelSize(12);
        QApplication::setFont(f);
    }
    if (options.virtualClock) Clock::UseVirtual(options.virtualEpoch);
    SetClockDriver(&kEventLoopClock);
    InstallInputFilter();
    InstallWindowStateRule();
    MarkStartPart("window layer started");
}

bool IsPlatformStarted() { return QApplication::instance() != nullptr; }

void ProcessPendingMessages() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
}

void DeleteDestroyedWindows() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RunLoopUntil(const bool* done) {
    if (*done) return;
    QEventLoop loop;
    Loops().push_back({done, &loop});
    while (!*done) loop.exec();
    std::erase_if(Loops(), [&](const NestedLoop& l) { return l.loop == &loop; });
}

void QuitApplication(int code) {
    for (auto& l : Loops()) l.loop->quit();
    QCoreApplication::exit(code);
}

void SetScreenSizeOverride(CSize size) { State().screenOverride = size; }

}  // namespace plat

namespace plat::detail {
void SignalLoops() {
    for (auto& l : Loops()) {
        if (*l.done) l.loop->quit();
    }
}
}  // namespace plat::detail
