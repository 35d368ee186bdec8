// Close requests from outside. A signal handler may do next to nothing
// safely, so it only writes a byte into a pipe (write is async-signal-safe,
// and the pipe never blocks it); the toolkit watches the pipe's other end and
// hands the request on from the event loop, on the user-interface thread.
//
// Whatever is modal when a request comes (a message box, a popup menu, a
// dialog other than the main window) ends as if cancelled, and what would
// open later ends at once, so the program's way out waits for nobody.
//
// The session manager ends a session in two steps: it asks every program to
// commit its data (which it also does for a mere checkpoint, when the session
// goes on) and then tells it to die, which the toolkit passes on as a quit
// request to the application. That quit request is the session's end here.

#include "platform/close_requests.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>

#include "window_internal.h"

namespace plat {
namespace {

constexpr std::array<int, 3> kCloseSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe's end the handler writes to; -1 while no object lives.
std::atomic<int> g_requestFd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

void RequestClose(int /*signal*/) {
    const int savedErrno = errno;
    const int fd = g_requestFd.load();
    if (fd >= 0) {
        const char byte = 1;
        // A full pipe already holds a request: nothing is lost.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

void EndWhatIsModal() {
    detail::Closing() = true;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible()) continue;
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            menu->close();
        } else if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isModal()) {
            dialog->reject();
        }
    }
    detail::EndModalDialogs();
}

// Turns the toolkit's quit request into a close request.
class QuitFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            RequestClose(0);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

struct CloseRequests::Impl {
    std::function<void()> onRequest;
    std::array<int, 2> pipe{-1, -1};
    std::array<struct sigaction, kCloseSignals.size()> earlier{};
    std::unique_ptr<QSocketNotifier> notifier;
    QuitFilter quitFilter;

    void Drain() {
        char bytes[64];
        while (::read(pipe[0], bytes, sizeof bytes) > 0) {
        }
        EndWhatIsModal();
        if (onRequest) onRequest();
    }
};

CloseRequests::CloseRequests(std::function<void()> onRequest) : m_impl(std::make_unique<Impl>()) {
    m_impl->onRequest = std::move(onRequest);
    if (::pipe2(m_impl->pipe.data(), O_NONBLOCK | O_CLOEXEC) != 0) return;
    g_requestFd = m_impl->pipe[1];
    m_impl->notifier = std::make_unique<QSocketNotifier>(m_impl->pipe[0], QSocketNotifier::Read);
    QObject::connect(m_impl->notifier.get(), &QSocketNotifier::activated,
                     [impl = m_impl.get()] { impl->Drain(); });

    struct sigaction action {};
    action.sa_handler = &RequestClose;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts go on by themselves.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kCloseSignals.size(); ++i) {
        ::sigaction(kCloseSignals[i], &action, &m_impl->earlier[i]);
    }
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(&m_impl->quitFilter);
    }
}

CloseRequests::~CloseRequests() {
    detail::Closing() = false;
    if (m_impl->pipe[0] < 0) return;
    for (std::size_t i = 0; i < kCloseSignals.size(); ++i) {
        ::sigaction(kCloseSignals[i], &m_impl->earlier[i], nullptr);
    }
    g_requestFd = -1;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeEventFilter(&m_impl->quitFilter);
    }
    m_impl->notifier.reset();
    ::close(m_impl->pipe[0]);
    ::close(m_impl->pipe[1]);
}

namespace detail {
bool& Closing() {
    static bool closing = false;
    return closing;
}
}  // namespace detail

void DeliverSessionEndForTests() {
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

}  // namespace plat
