// Exposed windows over local sockets. The protocol is one request line and
// one answer line:
//   "title\n" -> "ok <title>\n", or "none\n" once the window is gone;
//   "show\n"  -> "ok\n" after the window was shown and activated, or "none\n".
//
// The sockets have names in the kernel's abstract namespace, not files: the
// kernel gives a name to one live socket at a time and frees it when that
// socket's process ends, however it ends. So a name is never taken over from
// a copy that still runs, never removed by another copy, and never left
// behind by a copy that was killed. Those names are open to every user of
// the machine, so both ends check that the other is a process of this user.

#include "platform/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <cerrno>
#include <map>
#include <memory>

#include "platform/files.h"
#include "platform/messages.h"

namespace plat {
namespace {

constexpr char kTitleRequest[] = "title";
constexpr char kShowRequest[] = "show";
constexpr char kOkAnswer[] = "ok";
constexpr char kNoneAnswer[] = "none";
// Hex digits of the program folder's digest in a name.
constexpr int kFolderKeyDigits = 32;

// The same folder however it is written (Windows or native separators, a
// link on the way, a trailing separator).
QByteArray FolderKey(const std::string& folder) {
    const QFileInfo info(QString::fromStdString(NativePath(folder)));
    QString path = info.canonicalFilePath();
    if (path.isEmpty()) path = QDir::cleanPath(info.absoluteFilePath());
    return QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256)
        .toHex()
        .left(kFolderKeyDigits);
}

// The user, the program folder and the handle: copies of two folders never
// share a name, even when their windows have the same handle.
QString SocketName(const std::string& folder, HWND hwnd) {
    return QStringLiteral("tessaly-%1-%2-%3")
        .arg(static_cast<qulonglong>(::getuid()))
        .arg(QString::fromLatin1(FolderKey(folder)))
        .arg(static_cast<qulonglong>(hwnd), 8, 16, QLatin1Char('0'));
}

// Whether the process at the other end of a connected socket runs as this user.
bool PeerIsThisUser(qintptr descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
        return false;
    }
    return peer.uid == ::getuid();
}

// This process's exposed windows by name.
std::map<QString, std::pair<HWND, std::unique_ptr<QLocalServer>>>& Servers() {
    static std::map<QString, std::pair<HWND, std::unique_ptr<QLocalServer>>> servers;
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
    if (!PeerIsThisUser(socket->socketDescriptor())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [hwnd, socket] {
        while (socket->canReadLine()) {
            QByteArray request = socket->readLine().trimmed();
            socket->write(Answer(hwnd, request) + '\n');
            socket->flush();
        }
    });
}

// One request to another process; nullopt when nobody of this user answered in time.
std::optional<QByteArray> Ask(const std::string& folder, HWND hwnd, const char* request,
                              int timeoutMs) {
    const QString name = SocketName(folder, hwnd);
    if (auto own = Servers().find(name); own != Servers().end()) {
        return Answer(own->second.first, request);
    }
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) return std::nullopt;
    if (!PeerIsThisUser(socket.socketDescriptor())) return std::nullopt;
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

ProgramFolderLock::ProgramFolderLock(const std::string& folder) {
    // Not inherited by the programs this one starts (the updater), which
    // would otherwise keep the folder locked after this copy ended.
    m_fd = ::open(NativePath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) return;
    int rc;
    do {
        rc = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        m_state = State::Ours;
        return;
    }
    m_state = errno == EWOULDBLOCK ? State::Another : State::Unavailable;
    ::close(m_fd);
    m_fd = -1;
}

ProgramFolderLock::~ProgramFolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

bool ExposeWindow(const std::string& folder, HWND hwnd) {
    if (!hwnd) return false;
    const QString name = SocketName(folder, hwnd);
    if (Servers().count(name)) return true;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    // Refused while a live process holds the name.
    if (!server->listen(name)) return false;
    QLocalServer* raw = server.get();
    QObject::connect(raw, &QLocalServer::newConnection, raw, [hwnd, raw] {
        while (QLocalSocket* socket = raw->nextPendingConnection()) Serve(hwnd, socket);
    });
    Servers()[name] = {hwnd, std::move(server)};
    return true;
}

void WithdrawWindow(const std::string& folder, HWND hwnd) {
    // Only a name this process holds itself goes.
    Servers().erase(SocketName(folder, hwnd));
}

std::optional<std::string> GetExposedWindowTitle(const std::string& folder, HWND hwnd,
                                                 int timeoutMs) {
    if (!hwnd) return std::nullopt;
    std::optional<QByteArray> answer = Ask(folder, hwnd, kTitleRequest, timeoutMs);
    const QByteArray prefix = QByteArray(kOkAnswer) + ' ';
    if (!answer || !answer->startsWith(prefix)) return std::nullopt;
    return answer->mid(prefix.size()).toStdString();
}

bool ShowExposedWindow(const std::string& folder, HWND hwnd, int timeoutMs) {
    if (!hwnd) return false;
    std::optional<QByteArray> answer = Ask(folder, hwnd, kShowRequest, timeoutMs);
    return answer && *answer == kOkAnswer;
}

}  // namespace plat
