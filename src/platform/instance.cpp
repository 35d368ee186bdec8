// Exposed windows over per-user local sockets. The protocol is one request
// line and one answer line:
//   "title\n" -> "ok <title>\n", or "none\n" once the window is gone;
//   "show\n"  -> "ok\n" after the window was shown and activated, or "none\n".

#include "platform/instance.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <map>
#include <memory>

#include "platform/messages.h"

namespace plat {
namespace {

constexpr char kTitleRequest[] = "title";
constexpr char kShowRequest[] = "show";
constexpr char kOkAnswer[] = "ok";
constexpr char kNoneAnswer[] = "none";
// A name taken over from a dead process is probed this long before it counts as free.
constexpr int kProbeTimeoutMs = 300;

// The socket's file lives in the user's runtime folder when there is one
// (private to the user), else in the temporary folder; the user id in the
// name keeps two users of one machine apart there.
QString SocketNameFor(HWND hwnd) {
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) dir = QDir::tempPath();
    return QStringLiteral("%1/tessaly-%2-window-%3")
        .arg(dir)
        .arg(static_cast<qulonglong>(::getuid()))
        .arg(static_cast<qulonglong>(hwnd), 8, 16, QLatin1Char('0'));
}

std::map<HWND, std::unique_ptr<QLocalServer>>& Servers() {
    static std::map<HWND, std::unique_ptr<QLocalServer>> servers;
    return servers;
}

// What this process answers for one of its own windows.
QByteArray Answer(HWND hwnd, const QByteArray& request) {
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (!wnd) return kNoneAnswer;
    if (request == kTitleRequest) {
        return QByteArray(kOkAnswer) + ' ' + QByteArray::fromStdString(wnd->GetWindowText());
    }
    if (request == kShowRequest) {
        wnd->ShowWindow(SW_SHOWNORMAL);
        if (CWnd::FromHandle(hwnd)) wnd->SetForegroundWindow();
        return kOkAnswer;
    }
    return kNoneAnswer;
}

void Serve(HWND hwnd, QLocalSocket* socket) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [hwnd, socket] {
        while (socket->canReadLine()) {
            QByteArray request = socket->readLine().trimmed();
            socket->write(Answer(hwnd, request) + '\n');
            socket->flush();
        }
    });
}

bool SomebodyAnswers(const QString& name) {
    QLocalSocket probe;
    probe.connectToServer(name);
    bool live = probe.waitForConnected(kProbeTimeoutMs);
    probe.abort();
    return live;
}

// One request to another process; nullopt when nobody answered in time.
std::optional<QByteArray> Ask(HWND hwnd, const char* request, int timeoutMs) {
    if (Servers().count(hwnd)) return Answer(hwnd, request);
    QLocalSocket socket;
    socket.connectToServer(SocketNameFor(hwnd));
    if (!socket.waitForConnected(timeoutMs)) return std::nullopt;
    socket.write(QByteArray(request) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) return std::nullopt;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) return std::nullopt;
    }
    QByteArray line = socket.readLine();
    socket.abort();
    if (line.endsWith('\n')) line.chop(1);
    return line;
}

}  // namespace

bool ExposeWindow(HWND hwnd) {
    if (!hwnd) return false;
    if (Servers().count(hwnd)) return true;
    const QString name = SocketNameFor(hwnd);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        if (server->serverError() != QAbstractSocket::AddressInUseError || SomebodyAnswers(name)) {
            return false;
        }
        // The name of a copy that was killed: nobody answers there any more.
        QLocalServer::removeServer(name);
        if (!server->listen(name)) return false;
    }
    QLocalServer* raw = server.get();
    QObject::connect(raw, &QLocalServer::newConnection, raw, [hwnd, raw] {
        while (QLocalSocket* socket = raw->nextPendingConnection()) Serve(hwnd, socket);
    });
    Servers()[hwnd] = std::move(server);
    return true;
}

void WithdrawWindow(HWND hwnd) {
    auto it = Servers().find(hwnd);
    if (it == Servers().end()) return;
    it->second->close();
    Servers().erase(it);
}

std::optional<std::string> GetExposedWindowTitle(HWND hwnd, int timeoutMs) {
    if (!hwnd) return std::nullopt;
    std::optional<QByteArray> answer = Ask(hwnd, kTitleRequest, timeoutMs);
    const QByteArray prefix = QByteArray(kOkAnswer) + ' ';
    if (!answer || !answer->startsWith(prefix)) return std::nullopt;
    return answer->mid(prefix.size()).toStdString();
}

bool ShowExposedWindow(HWND hwnd, int timeoutMs) {
    if (!hwnd) return false;
    std::optional<QByteArray> answer = Ask(hwnd, kShowRequest, timeoutMs);
    return answer && *answer == kOkAnswer;
}

}  // namespace plat
