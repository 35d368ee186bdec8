// The browser engine's set-up: the scheme our local pages are served by, the
// engine's start-up flags and the one profile of the program.

#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include "page_serving_internal.h"
#include "platform/htmldialog.h"
#include "platform/page_serving.h"
#include "platform/start_trace.h"
#include "web_engine_internal.h"

namespace {

using plat::detail::kAheadHeader;
using plat::detail::kLocalScheme;

// The scheme must be known before the toolkit starts, hence a static object.
struct SchemeRegistration {
    SchemeRegistration() {
        QWebEngineUrlScheme scheme(kLocalScheme);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed |
                        QWebEngineUrlScheme::SecureScheme);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
};
const SchemeRegistration g_schemeRegistration;

// Serves local files (page_serving.h); a load that carries the key of bytes
// given ahead is served those instead of the file.
class LocalFileHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const std::string path = job->requestUrl().path(QUrl::FullyDecoded).toStdString();
        const QByteArray key = job->requestHeaders().value(kAheadHeader);
        std::optional<std::string> given;
        if (!key.isEmpty()) given = plat::TakeBytesAhead(key.toStdString());
        plat::ServedPage page = plat::ServeLocalPage(path, given);
        switch (page.status) {
            case plat::ServedPage::Status::NotFound:
                job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
            case plat::ServedPage::Status::Failed:
                job->fail(QWebEngineUrlRequestJob::RequestFailed);
                return;
            case plat::ServedPage::Status::Served:
                break;
        }
        auto* buffer = new QBuffer(job);
        buffer->setData(QByteArray::fromStdString(page.body));
        buffer->open(QIODevice::ReadOnly);
        job->reply(QByteArray::fromStdString(page.mimeType), buffer);
    }
};

void AddEngineFlag(const char* flag, const char* name) {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains(name)) return;
    if (!flags.isEmpty()) flags += ' ';
    flags += flag;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

// The engine refuses to start as root inside its sandbox, and without a
// display it has no graphics device to use. Every page the program shows
// is one of its own local files, so one renderer process of the engine
// serves them all: the start-up then launches one such process, not one per
// pane.
void PrepareEngineEnvironment() {
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        AddEngineFlag("--disable-gpu", "--disable-gpu");
    }
    AddEngineFlag("--renderer-process-limit=1", "--renderer-process-limit");
}

}  // namespace

namespace plat::detail {

QWebEngineProfile* BrowserProfile() {
    static QWebEngineProfile* profile = nullptr;
    if (!profile) {
        MarkStartPart("browser engine");
        PrepareEngineEnvironment();
        profile = new QWebEngineProfile();
        profile->settings()->setDefaultTextEncoding(QStringLiteral("GBK"));
        profile->installUrlSchemeHandler(kLocalScheme, new LocalFileHandler(profile));
        MarkStartPart("browser engine started");
    }
    return profile;
}

}  // namespace plat::detail

namespace plat {

void StartBrowserEngine() {
    detail::BrowserProfile();
}

}  // namespace plat
