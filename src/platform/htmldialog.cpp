// The embedded browser and the HTML dialog over the browser engine. See
// htmldialog.h for the rules kept.

#include "platform/htmldialog.h"

#include <unistd.h>

#include <QBuffer>
#include <QChildEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "platform/files.h"
#include "platform/load_sequence.h"
#include "window_internal.h"

namespace {

// Local files are served through a scheme of our own, so that the page the
// browser gets can differ from the bytes on disk (conditional comments).
constexpr char kLocalScheme[] = "tessaly-file";

constexpr char kBlankUrl[] = "about:blank";

// Name of the bridge script among a page's scripts.
constexpr char kBridgeScriptName[] = "tessaly-bridge";

// Child id of the browser a dialog makes for itself, clear of the ids
// dialog templates use.
constexpr UINT kOwnBrowserId = 0xE900;

// ---------------------------------------------------------------------------
// Conditional comments

// Evaluates a conditional-comment condition for the newer browser: newer
// than any version named, and not the legacy browser itself.
class ConditionParser {
public:
    explicit ConditionParser(std::string_view text) : m_text(text) {}

    // False for text that is not a well-formed condition.
    bool Evaluate(bool* value) {
        bool v = Or();
        SkipSpace();
        if (!m_ok || m_pos != m_text.size()) return false;
        *value = v;
        return true;
    }

private:
    bool Or() {
        bool v = And();
        while (Accept('|')) v = And() || v;
        return v;
    }
    bool And() {
        bool v = Unary();
        while (Accept('&')) v = Unary() && v;
        return v;
    }
    bool Unary() {
        if (Accept('!')) return !Unary();
        if (Accept('(')) {
            bool v = Or();
            if (!Accept(')')) m_ok = false;
            return v;
        }
        return Comparison();
    }
    bool Comparison() {
        std::string word = Word();
        std::string op;
        if (word == "lt" || word == "lte" || word == "gt" || word == "gte") {
            op = word;
            word = Word();
        }
        if (word.empty()) {
            m_ok = false;
            return false;
        }
        bool hasVersion = Version();
        if (word == "true" && op.empty() && !hasVersion) return true;
        if (word == "false" && op.empty() && !hasVersion) return false;
        if (word != "ie") return false;  // other features (office versions and the like)
        if (op.empty()) return false;    // the legacy browser, or exactly one of its versions
        if (!hasVersion) {
            m_ok = false;
            return false;
        }
        return op == "gt" || op == "gte";
    }

    void SkipSpace() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    bool Accept(char c) {
        SkipSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    std::string Word() {
        SkipSpace();
        std::string w;
        while (m_pos < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[m_pos]))) {
            w += static_cast<char>(std::tolower(static_cast<unsigned char>(m_text[m_pos])));
            ++m_pos;
        }
        return w;
    }
    bool Version() {
        SkipSpace();
        std::size_t start = m_pos;
        while (m_pos < m_text.size() &&
               (std::isdigit(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '.')) {
            ++m_pos;
        }
        return m_pos > start;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

bool ConditionHolds(std::string_view condition) {
    bool value = false;
    return ConditionParser(condition).Evaluate(&value) && value;
}

// Case-insensitive search for an ASCII needle; the haystack may be GBK, whose
// trailing bytes never equal '<', '!' or '-', so a match is always real text.
std::size_t FindNoCase(const std::string& hay, std::string_view needle, std::size_t from) {
    if (needle.empty() || hay.size() < needle.size()) return std::string::npos;
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && std::tolower(static_cast<unsigned char>(hay[i + k])) ==
                                        static_cast<unsigned char>(needle[k])) {
            ++k;
        }
        if (k == needle.size()) return i;
    }
    return std::string::npos;
}

bool StartsWithAt(const std::string& s, std::size_t at, std::string_view prefix) {
    return s.compare(at, prefix.size(), prefix) == 0;
}

// ---------------------------------------------------------------------------
// URLs

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

QUrl ServedUrlForPath(const std::string& winOrNativePath) {
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(plat::NativePath(winOrNativePath)));
    url.setScheme(QString::fromLatin1(kLocalScheme));
    return url;
}

// A URL with a scheme of at least two letters (so "C:\x" stays a path).
bool HasScheme(const std::string& s) {
    std::size_t colon = s.find(':');
    if (colon == std::string::npos || colon < 2) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        char c = s[i];
        bool ok = std::isalpha(static_cast<unsigned char>(c)) ||
                  (i > 0 && (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' ||
                             c == '.'));
        if (!ok) return false;
    }
    return true;
}

// What the browser loads for a caller's URL or path. The callers build
// "file://" + a Windows-style path, which is taken as a path, not decoded.
QUrl LoadUrlFor(const std::string& urlOrPath) {
    std::string lower = Lower(urlOrPath.substr(0, 5));
    if (lower == "file:") {
        std::string rest = urlOrPath.substr(5);
        if (rest.size() >= 2 && (rest[0] == '/' || rest[0] == '\\') &&
            (rest[1] == '/' || rest[1] == '\\')) {
            rest = rest.substr(2);
            if (Lower(rest.substr(0, 10)) == "localhost/") rest = rest.substr(9);
        }
        return ServedUrlForPath(rest);
    }
    if (HasScheme(urlOrPath)) return QUrl(QString::fromStdString(urlOrPath));
    return ServedUrlForPath(urlOrPath);
}

// The address callers see: local files as file URLs; HTML text shown as a
// page has none of its own.
std::string ShownUrl(QUrl url) {
    if (url.scheme() == QLatin1String("data")) return kBlankUrl;
    if (url.scheme() == QLatin1String(kLocalScheme)) url.setScheme(QStringLiteral("file"));
    return url.toString().toStdString();
}

QByteArray MimeTypeFor(const QString& path) {
    static const std::map<std::string, const char*> types = {
        {"htm", "text/html"},     {"html", "text/html"},
        {"css", "text/css"},      {"js", "text/javascript"},
        {"png", "image/png"},     {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},   {"gif", "image/gif"},
        {"bmp", "image/bmp"},     {"ico", "image/x-icon"},
        {"svg", "image/svg+xml"}, {"txt", "text/plain"},
        {"xml", "text/xml"},      {"swf", "application/x-shockwave-flash"},
    };
    int dot = path.lastIndexOf('.');
    int slash = path.lastIndexOf('/');
    if (dot > slash && dot >= 0) {
        auto it = types.find(Lower(path.mid(dot + 1).toStdString()));
        if (it != types.end()) return it->second;
    }
    return "application/octet-stream";
}

// Whether a page names its own encoding: a byte-order mark, or a meta
// element with a charset before the body.
bool DeclaresCharset(const std::string& page) {
    if (page.rfind("\xEF\xBB\xBF", 0) == 0 || page.rfind("\xFE\xFF", 0) == 0 ||
        page.rfind("\xFF\xFE", 0) == 0) {
        return true;
    }
    std::size_t end = std::min(FindNoCase(page, "<body", 0), page.size());
    for (std::size_t pos = FindNoCase(page, "<meta", 0); pos < end;
         pos = FindNoCase(page, "<meta", pos)) {
        std::size_t close = std::min(page.find('>', pos), end);
        if (FindNoCase(page.substr(pos, close - pos), "charset", 0) != std::string::npos)
            return true;
        pos = close;
    }
    return false;
}

// The bytes a page file will have, given before they are written, for the
// load of a page kept ready of it: that load carries their key in a header of
// its request, and they serve that request only.
constexpr char kAheadHeader[] = "X-Page-Ahead";

std::map<QByteArray, std::string>& BytesAhead() {
    static std::map<QByteArray, std::string> ahead;
    return ahead;
}

std::optional<std::string> TakeBytesAhead(const QWebEngineUrlRequestJob& job) {
    const QByteArray key = job.requestHeaders().value(kAheadHeader);
    auto it = key.isEmpty() ? BytesAhead().end() : BytesAhead().find(key);
    if (it == BytesAhead().end()) return std::nullopt;
    std::string bytes = std::move(it->second);
    BytesAhead().erase(it);
    return bytes;
}

// Serves local files; pages get their conditional comments resolved. A page
// that names no encoding is served as GBK: the engine's default encoding
// alone does not do, because the engine guesses the encoding of undeclared
// pages from their bytes and takes a short GBK text for Korean. A load that
// carries the key of bytes given ahead is served those instead of the file.
class LocalFileHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        QString path = job->requestUrl().path(QUrl::FullyDecoded);
        std::string native = plat::NativePath(path.toStdString());
        std::optional<std::string> bytes = TakeBytesAhead(*job);
        if (!bytes && !plat::FileExists(native)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        if (!bytes) bytes = plat::ReadFileBytes(native);
        if (!bytes) {
            job->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        QByteArray mime = MimeTypeFor(path);
        if (mime == "text/html") {
            *bytes = plat::ResolveConditionalComments(*bytes);
            if (!DeclaresCharset(*bytes)) mime = "text/html;charset=GBK";
        }
        auto* buffer = new QBuffer(job);
        buffer->setData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
        buffer->open(QIODevice::ReadOnly);
        job->reply(mime, buffer);
    }
};

// ---------------------------------------------------------------------------
// Start-up

// The scheme must be known before the toolkit starts, hence a static object.
// Dialog templates name the browser control by class.
struct WebRegistration {
    WebRegistration() {
        QWebEngineUrlScheme scheme(kLocalScheme);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed |
                        QWebEngineUrlScheme::SecureScheme);
        QWebEngineUrlScheme::registerScheme(scheme);

        plat::RegisterControlFactory(
            BROWSER_CONTROL_CLASS, [](CWnd* dialog, const DialogControlTemplate& c) -> CWnd* {
                auto* browser = new CBrowserCtrl;
                browser->m_bAutoDelete = true;
                CSize pos = plat::DialogUnitsToPixels(c.x, c.y);
                CSize size = plat::DialogUnitsToPixels(c.cx, c.cy);
                CRect rect(pos.cx, pos.cy, pos.cx + size.cx, pos.cy + size.cy);
                if (!browser->Create(rect, dialog, c.id, c.style | WS_CHILD)) {
                    browser->m_bAutoDelete = false;
                    delete browser;
                    return nullptr;
                }
                return browser;
            });
    }
};
const WebRegistration g_webRegistration;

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

// One profile for every browser of the program: nothing kept on disk. It
// lives as long as the process, because pages must never outlive it.
QWebEngineProfile* Profile() {
    static QWebEngineProfile* profile = nullptr;
    if (!profile) {
        PrepareEngineEnvironment();
        profile = new QWebEngineProfile();
        profile->settings()->setDefaultTextEncoding(QStringLiteral("GBK"));
        profile->installUrlSchemeHandler(kLocalScheme, new LocalFileHandler(profile));
    }
    return profile;
}

// ---------------------------------------------------------------------------
// The bridge script, run in the browser's own script world in every page.
// @FLAGS@ is replaced by the host flags, @KEY@ by the key of its messages.

constexpr char kBridgeScript[] = R"JS(
(function () {
  'use strict';
  if (typeof tessalyPage !== 'undefined') return;
  var bound = [];
  var appliedGen = 0;
  var hostSheet = null;
  var pendingClick = null;
  // This document's own name, so that the program can tell what it has
  // heard from this document from what it heard from the one before.
  var doc = String(Date.now()) + '-' + String(Math.random()).slice(2);
  // The learner's changes to the page's fields, counted; by element id and
  // name, the number of the last change to each.
  var changes = 0;
  var changedAt = {};

  // Messages reach the program through the console of this script world,
  // marked with a key that only this world knows.
  function send(msg) {
    msg.gen = appliedGen;
    msg.doc = doc;
    msg.seq = changes;
    console.log('@KEY@' + JSON.stringify(msg));
  }
  function noteChange(target) {
    if (!target || target.nodeType !== 1) return;
    var id = target.getAttribute('id');
    var name = target.getAttribute('name');
    if (!id && !name) return;
    changes++;
    if (id) changedAt[id] = changes;
    if (name) changedAt[name] = changes;
  }

  function applyHostFlags(flags) {
    // No scroll bars for the document: only its own overflow is hidden, so
    // scrolling areas inside the page keep theirs.
    var css = (flags & 0x08) ? 'html { overflow: hidden !important; }' : '';
    try {
      if (!hostSheet) {
        hostSheet = new CSSStyleSheet();
        document.adoptedStyleSheets = document.adoptedStyleSheets.concat([hostSheet]);
      }
      hostSheet.replaceSync(css);
    } catch (e) {}
  }

  // The legacy browser also found elements by name.
  function element(id) {
    return document.getElementById(id) || document.getElementsByName(id)[0] || null;
  }
  function radios(name) {
    return Array.prototype.filter.call(document.getElementsByName(name),
                                       function (e) { return e.type === 'radio'; });
  }
  function read(field) {
    if (field.kind === 'radio') {
      var group = radios(field.id);
      if (!group.length) return null;
      for (var i = 0; i < group.length; i++) if (group[i].checked) return String(i);
      return '-1';
    }
    var el = element(field.id);
    if (!el) return null;
    if (field.kind === 'checked') return el.checked ? '1' : '0';
    if (field.kind === 'text') return el.innerText;
    if (field.kind === 'html') return el.innerHTML;
    return ('value' in el) ? String(el.value) : (el.getAttribute('value') || '');
  }
  function write(w) {
    if (w.kind === 'radio') {
      var group = radios(w.id);
      var index = parseInt(w.value, 10);
      for (var i = 0; i < group.length; i++) group[i].checked = (i === index);
      return;
    }
    var el = element(w.id);
    if (!el) return;
    if (w.kind === 'checked') el.checked = (parseInt(w.value, 10) || 0) !== 0;
    else if (w.kind === 'text') el.innerText = w.value;
    else if (w.kind === 'html') el.innerHTML = w.value;
    else if ('value' in el) el.value = w.value;
    else el.setAttribute('value', w.value);
  }
  function snapshot() {
    var out = {};
    bound.forEach(function (field) {
      var v = read(field);
      if (v !== null) out[field.kind + ':' + field.id] = v;
    });
    return out;
  }
  function pathOf(node) {
    var path = [];
    for (var el = node; el && el.nodeType === 1; el = el.parentElement) {
      path.push({ id: el.getAttribute('id') || '', cls: el.getAttribute('class') || '' });
    }
    return path;
  }

  // A click is reported after the page's own handlers ran (they may fill
  // fields), also when one of them stopped it from bubbling.
  function reportClick(e) {
    if (pendingClick !== e) return;
    pendingClick = null;
    send({ type: 'click', path: pathOf(e.target), fields: snapshot() });
  }
  document.addEventListener('click', function (e) {
    pendingClick = e;
    setTimeout(function () { reportClick(e); }, 0);
  }, true);
  window.addEventListener('click', reportClick, false);
  // A text field's change event comes when it loses the focus, often on a
  // click in another pane whose handler writes this field: what it commits
  // was counted already when it was typed, and counting it again would make
  // the page keep the typed text against that write.
  var typed = new WeakMap();
  function changedSinceTyped(target) {
    return !typed.has(target) || typed.get(target) !== target.value;
  }
  document.addEventListener('change', function (e) {
    if (changedSinceTyped(e.target)) noteChange(e.target);
    send({ type: 'change', path: pathOf(e.target), fields: snapshot() });
  }, true);
  document.addEventListener('input', function (e) {
    noteChange(e.target);
    var t = e.target;
    if (t && t.nodeType === 1 && t.type !== 'checkbox' && t.type !== 'radio') {
      typed.set(t, t.value);
    }
    send({ type: 'fields', fields: snapshot() });
  }, true);

  // A learner's change the program had not heard of when it wrote is newer
  // than the program's value: the page keeps it and reports it again.
  function newerHere(w, cmd) {
    var at = changedAt[w.id];
    if (!at || w.kind === 'text' || w.kind === 'html') return false;
    return cmd.doc !== doc || at > cmd.seen;
  }

  window.tessalyPage = {
    // The name the program hears this document by (tests make writes as
    // the program would have sent them).
    doc: doc,
    apply: function (cmd) {
      if (cmd.bound) bound = cmd.bound;
      var kept = false;
      (cmd.writes || []).forEach(function (w) {
        if (newerHere(w, cmd)) kept = true; else write(w);
      });
      if (cmd.flags !== undefined) applyHostFlags(cmd.flags);
      if (cmd.gen > appliedGen) appliedGen = cmd.gen;
      if (kept) send({ type: 'fields', fields: snapshot() });
    },
    // Tells the program once what the page shows now has been drawn: the
    // task after the next frame's callbacks runs once that frame is made,
    // one frame sooner than waiting for the frame after it.
    tellDrawn: function () {
      requestAnimationFrame(function () {
        setTimeout(function () { send({ type: 'drawn' }); }, 0);
      });
    }
  };

  applyHostFlags(@FLAGS@);

  // What the program had written for the document it loads goes in before
  // the document is first painted (only into that document: not into one
  // the page goes to by itself); the writes the program makes once the load
  // has ended confirm it.
  var first = @FIRST@;
  if (first && first.url === location.href) {
    var applyFirst = function () { window.tessalyPage.apply(first); };
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', applyFirst, true);
    } else {
      applyFirst();
    }
  }
})();
)JS";

// The key that marks the bridge's messages: made anew in every run, and
// never shown to a page's own scripts.
const QString& MessageKey() {
    static const QString key = [] {
        std::random_device source;
        QString text = QStringLiteral("tessaly:");
        for (int i = 0; i < 4; ++i) text += QString::number(source(), 16) + QLatin1Char('.');
        return text;
    }();
    return key;
}

// `first` is the command for the document's first paint, "null" for none.
QString BridgeScriptFor(DWORD hostFlags, const QString& first = QStringLiteral("null")) {
    QString script = QString::fromUtf8(kBridgeScript);
    script.replace(QStringLiteral("@FLAGS@"), QString::number(hostFlags));
    script.replace(QStringLiteral("@KEY@"), MessageKey());
    // Last: the command's texts are the program's values, left as they are.
    script.replace(QStringLiteral("@FIRST@"), first);
    return script;
}

}  // namespace

namespace plat::detail {

// One element on the way from a clicked element to the root, innermost first.
struct PageElement {
    std::string id;
    std::string cls;
};

struct PageMessage {
    std::string type;       // "click", "change" or "fields"
    std::uint64_t gen = 0;  // the last write of ours the page had applied
    std::string doc;        // the document that sent it
    std::uint64_t seq = 0;  // the learner's changes in that document so far
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<PageElement> path;
};

class BrowserPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    // Receives the bridge script's messages.
    std::function<void(const QString&)> onMessage;

protected:
    // A page leading to a local file by a file URL goes through our scheme too.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame && url.isLocalFile()) {
            QUrl served = ServedUrlForPath(url.toLocalFile().toStdString());
            QPointer<BrowserPage> self(this);
            QTimer::singleShot(0, this, [self, served] {
                if (self) self->load(served);
            });
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    // Of the console output only the bridge's messages are the program's.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override {
        const QString& key = MessageKey();
        if (onMessage && message.startsWith(key)) onMessage(message.mid(key.size()));
    }
};

// Mouse input the layer hands to a widget of the browser goes on to the
// widget the page draws in (`target`), and a press gives the browser the
// focus. True when the event was handed on.
bool HandOnInput(QWidget* self, QWidget* target, QEvent* e, bool& forwarding) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            if (!target || target == self || forwarding) return false;
            auto* me = static_cast<QMouseEvent*>(e);
            if (e->type() == QEvent::MouseButtonPress) {
                CWnd* wnd = WindowOf(self);
                if (wnd && CWnd::GetFocus() != wnd) wnd->SetFocus();
            }
            QMouseEvent copy(me->type(), target->mapFrom(self, me->position()),
                             me->globalPosition(), me->button(), me->buttons(), me->modifiers());
            // A press the page's widget leaves unaccepted comes back to its
            // parent: it is not handed on again.
            forwarding = true;
            QCoreApplication::sendEvent(target, &copy);
            forwarding = false;
            return true;
        }
        default:
            return false;
    }
}

// A view of one page; the page draws in a child widget of the view.
class BrowserView : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ChildAdded) {
            // The widget the page draws in hides on its own.
            if (QObject* child = static_cast<QChildEvent*>(e)->child(); child->isWidgetType())
                child->installEventFilter(this);
        }
        if (HiddenAround(e)) return true;
        return HandOnInput(this, focusProxy(), e, m_forwarding) || QWebEngineView::event(e);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == focusProxy() && HiddenAround(e)) return true;
        return QWebEngineView::eventFilter(watched, e);
    }

private:
    // The engine is not told that the view went from the screen with a
    // window around it (a pane hidden): it would soon let the page's picture
    // go, as it keeps the pictures of only a few hidden views, and showing
    // the pane again would wait for the page to be drawn anew. To the engine
    // the page stays on the screen, as under a window that covers it; none
    // of the program's pages acts on being hidden.
    bool HiddenAround(const QEvent* e) const { return e->type() == QEvent::Hide && !isHidden(); }

    bool m_forwarding = false;
};

// The browser's window: it shows the view of the page shown, on top of the
// views of the pages kept ready, which fill it too.
class BrowserBox : public QWidget {
public:
    // Called when the box comes on the screen.
    std::function<void()> onShow;

    explicit BrowserBox(QWidget* parent) : QWidget(parent) {
        // Until its first page has a view, it shows a blank page as the
        // engine draws one.
        setAutoFillBackground(true);
        QPalette blank = palette();
        blank.setColor(QPalette::Window, Qt::white);
        setPalette(blank);
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Show && onShow) onShow();
        return HandOnInput(this, focusProxy(), e, m_forwarding) || QWidget::event(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        for (QObject* child : children()) {
            if (auto* view = qobject_cast<QWebEngineView*>(child)) view->setGeometry(rect());
        }
        QWidget::resizeEvent(e);
    }

private:
    bool m_forwarding = false;
};

struct BrowserState {
    QPointer<BrowserBox> box;
    QPointer<BrowserView> view;
    QPointer<BrowserPage> page;
    std::string pendingUrl;  // navigated to before the window existed
    // Context of our connections: deleting it cuts them when the window goes.
    std::unique_ptr<QObject> context;
    // Cleared when the window goes; a handler may destroy the window (and
    // this state) while the engine's signal is still being handled.
    std::shared_ptr<bool> alive;
    DWORD hostFlags = DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO;
    std::string url;
    // The page's loads, in order (see load_sequence.h), on the engine and
    // timers below.
    std::unique_ptr<plat::PageEngine> engine;
    std::unique_ptr<plat::LoadTimers> timers;
    std::unique_ptr<plat::LoadSequence> loads;
    std::function<void(const std::string&)> onDocumentComplete;
    std::function<bool(UINT)> keyHook;
    // Set by the dialog that hosts the browser.
    std::function<void(const std::string&)> dialogDocumentComplete;
    std::function<void(const PageMessage&)> dialogMessage;
    // The writes the hosting dialog has for the next document (a bridge
    // command, empty for none), asked for as its load starts; and the
    // command the bridge script of the next documents carries, as JSON.
    std::function<QJsonObject()> firstWrites;
    QString firstCommand = QStringLiteral("null");
    // Pages kept ready off screen (at most `standbyCount`, the newest
    // last): fresh loads of page files this browser showed, each with the
    // bytes its file had, so that asking for that file again while it has
    // them shows it at once.
    struct Standby {
        QPointer<BrowserView> view;
        QPointer<BrowserPage> page;
        QPointer<QObject> watch;  // context of the watch on its load
        QUrl url;
        std::string bytes;
        bool ready = false;
        // For a page made of bytes its file did not hold yet: the key its load
        // is served them by (empty for others).
        QByteArray aheadKey;
    };
    std::size_t standbyCount = 0;
    std::vector<Standby> standby;
    // Views that showed a page before, waiting below the others to be used
    // for the next page kept ready.
    std::vector<QPointer<BrowserView>> spare;
    // Context of the connections to the page shown.
    std::unique_ptr<QObject> shownContext;
    // The view that still covers the view of the page shown, until that
    // page has drawn what the dialog wrote into it.
    QPointer<BrowserView> covering;
    // Counts the loads asked for: a standby page is made only while the
    // browser still shows the last one.
    std::uint64_t navigations = 0;
    // The address of the last load given to the engine (or shown from a
    // page kept ready): the page file a standby page is made of.
    QUrl target;
    // The sequence's next start, while it waits for a shown browser's page
    // (see WaitsForShownPage); counts the waits, so that the limit of an
    // earlier one does not cut a later one short.
    std::function<void()> heldStart;
    std::uint64_t holds = 0;
};

}  // namespace plat::detail

using namespace plat::detail;

namespace {

// The page as the load sequence sees it.
class EnginePage : public plat::PageEngine {
public:
    // The page shown: a page kept ready may take its place.
    explicit EnginePage(const QPointer<BrowserPage>& page) : m_page(page) {}
    bool IsLoading() const override { return m_page && m_page->isLoading(); }
    void Stop() override {
        if (m_page) m_page->triggerAction(QWebEnginePage::Stop);
    }

private:
    const QPointer<BrowserPage>& m_page;
};

bool WaitsForShownPage(const BrowserState& st);
void HoldLoadStart(BrowserState& st, std::function<void()> start);

// The engine works in real time, also while the layer's clock is virtual:
// the load sequence's timers are the toolkit's, and they die with their
// context when the window goes.
class ToolkitTimers : public plat::LoadTimers {
public:
    ToolkitTimers(QObject* context, BrowserState& st) : m_context(context), m_state(st) {}
    // The sequence posts only the start of its next load, which waits while
    // the browser is hidden and a shown one loads.
    void Post(std::function<void()> fn) override {
        if (WaitsForShownPage(m_state)) {
            HoldLoadStart(m_state, std::move(fn));
        } else {
            QTimer::singleShot(0, m_context, std::move(fn));
        }
    }
    void After(int ms, std::function<void()> fn) override {
        QTimer::singleShot(ms, m_context, std::move(fn));
    }

private:
    QObject* m_context;
    BrowserState& m_state;
};

// The bridge script every later document of the page starts with.
void SetBridgeScript(QWebEnginePage& page, const QString& source) {
    QWebEngineScriptCollection& scripts = page.scripts();
    for (const QWebEngineScript& s : scripts.find(QString::fromLatin1(kBridgeScriptName))) {
        QWebEngineScript updated = s;
        scripts.remove(s);
        updated.setSourceCode(source);
        scripts.insert(updated);
    }
}

void UpdateBridgeScript(BrowserState& st) {
    if (st.page) SetBridgeScript(*st.page, BridgeScriptFor(st.hostFlags, st.firstCommand));
}

// Just before the load of `target` starts: the hosting dialog's writes go
// with the document, so that its first paint shows them (and not a moment
// later). The script keeps them for later documents at that address too
// (a page loaded again by itself): the writes after each load are the same.
void CarryFirstWrites(BrowserState& st, const QUrl& target, QJsonObject command) {
    QString first = QStringLiteral("null");
    if (!command.isEmpty()) {
        command.insert(QStringLiteral("url"), target.toString(QUrl::FullyEncoded));
        first = QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact));
    }
    if (first == st.firstCommand) return;
    st.firstCommand = first;
    UpdateBridgeScript(st);
}

QJsonObject FirstWrites(const BrowserState& st) {
    return st.firstWrites ? st.firstWrites() : QJsonObject();
}

// A page file's bytes before they are written (see KeepPageReadyAhead).
struct PageAhead {
    QUrl url;
    std::string bytes;
};

void MakeStandbySoon(BrowserState& st, const std::optional<PageAhead>& ahead = std::nullopt);
void ReleaseHeldStarts();

// The end of the last load asked for: the callers hear that the document is
// complete.
void DocumentComplete(BrowserState& st) {
    // The engine does not run a page's document-creation scripts for every
    // document (a page loaded again at its own address may go without): the
    // bridge is made sure of before anything is written into the page.
    if (st.page) {
        st.page->runJavaScript(BridgeScriptFor(st.hostFlags), QWebEngineScript::ApplicationWorld);
    }
    MakeStandbySoon(st);
    ReleaseHeldStarts();
    std::string url = st.url;
    std::shared_ptr<bool> alive = st.alive;
    // Heard inside the engine's report of the load's end: what is asked for
    // here waits for the event loop.
    plat::detail::EventLoopHandler::Suspend inReport;
    auto forDialog = st.dialogDocumentComplete;
    if (forDialog) forDialog(url);
    if (!*alive) return;
    auto forCaller = st.onDocumentComplete;
    if (forCaller) forCaller(url);
}

PageMessage ParsePageMessage(const QString& json) {
    PageMessage msg;
    QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    msg.type = o.value(QStringLiteral("type")).toString().toStdString();
    double gen = o.value(QStringLiteral("gen")).toDouble();
    msg.gen = gen > 0 ? static_cast<std::uint64_t>(gen) : 0;
    msg.doc = o.value(QStringLiteral("doc")).toString().toStdString();
    double seq = o.value(QStringLiteral("seq")).toDouble();
    msg.seq = seq > 0 ? static_cast<std::uint64_t>(seq) : 0;
    QJsonObject fields = o.value(QStringLiteral("fields")).toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        msg.fields.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
    }
    for (const QJsonValue& v : o.value(QStringLiteral("path")).toArray()) {
        QJsonObject e = v.toObject();
        msg.path.push_back({e.value(QStringLiteral("id")).toString().toStdString(),
                            e.value(QStringLiteral("cls")).toString().toStdString()});
    }
    return msg;
}

std::string ScriptResultText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::Bool:
            return v.toBool() ? "true" : "false";
        case QMetaType::Double: {
            double d = v.toDouble();
            if (d == static_cast<double>(static_cast<long long>(d)))
                return std::to_string(static_cast<long long>(d));
            return v.toString().toStdString();
        }
        // The engine hands whole numbers over as integers of either width.
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::QString:
            return v.toString().toStdString();
        default:
            break;
    }
    return QJsonDocument::fromVariant(v).toJson(QJsonDocument::Compact).toStdString();
}

const char* FieldKindName(PageField kind) {
    switch (kind) {
        case PageField::Value:
            return "value";
        case PageField::Checked:
            return "checked";
        case PageField::RadioIndex:
            return "radio";
        case PageField::Text:
            return "text";
    }
    return "value";
}

void RunInBridgeWorld(QWebEnginePage* page, const QJsonObject& command) {
    if (!page) return;
    QString json = QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact));
    page->runJavaScript(
        QStringLiteral("typeof tessalyPage !== 'undefined' && tessalyPage.apply(%1);").arg(json),
        QWebEngineScript::ApplicationWorld);
}

// A page of the browser's, its bridge script in place; `parent` owns it.
BrowserPage* NewBrowserPage(const BrowserState& st, QObject* parent) {
    auto* page = new BrowserPage(Profile(), parent);
    QWebEngineScript script;
    script.setName(QString::fromLatin1(kBridgeScriptName));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(BridgeScriptFor(st.hostFlags));
    page->scripts().insert(script);
    return page;
}

// A view in the browser's window with a page of its own, below the views
// there.
BrowserView* NewBrowserView(const BrowserState& st, BrowserBox* box) {
    auto* view = new BrowserView(box);
    view->setPage(NewBrowserPage(st, view));
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setGeometry(box->rect());
    view->lower();
    view->show();
    return view;
}

// The longest a page kept ready waits to be drawn before it shows.
constexpr int kCoverLimitMs = 150;

// Views that showed a page wait below the others to load the next page kept
// ready (making and deleting views is slow); one is enough for that.
constexpr std::size_t kSpareViews = 1;

void Spare(BrowserState& st, BrowserView* view) {
    if (!view) return;
    static_cast<BrowserPage*>(view->page())->onMessage = nullptr;
    view->page()->triggerAction(QWebEnginePage::Stop);
    view->lower();
    st.spare.erase(std::remove(st.spare.begin(), st.spare.end(), nullptr), st.spare.end());
    if (st.spare.size() < kSpareViews) {
        st.spare.emplace_back(view);
    } else {
        view->deleteLater();
    }
}

// The view of the page shown comes on top; the one it replaced waits below
// to be used again.
void Uncover(BrowserState& st) {
    if (!st.covering || !st.view) return;
    st.view->raise();
    Spare(st, st.covering);
    st.covering.clear();
}

// `page` becomes the page shown: its loads and messages are the browser's.
void AttachPage(BrowserState& st, BrowserPage* page) {
    st.page = page;
    BrowserState* s = &st;
    QObject* ctx = st.context.get();
    st.shownContext = std::make_unique<QObject>();
    QObject* shownCtx = st.shownContext.get();
    QPointer<BrowserPage> self(page);
    auto shown = [s, self] { return self && s->page == self; };
    QObject::connect(page, &QWebEnginePage::loadStarted, shownCtx, [s, shown] {
        if (shown()) s->loads->Started();
    });
    QObject::connect(page, &QWebEnginePage::urlChanged, shownCtx, [s, shown](const QUrl& url) {
        if (shown() && !url.isEmpty()) s->url = ShownUrl(url);
    });
    QObject::connect(page, &QWebEnginePage::loadFinished, shownCtx, [s, shown](bool) {
        if (shown()) s->loads->Ended();
    });
    // Page events are handled outside the engine's report, so that a
    // handler may run a modal loop or navigate.
    page->onMessage = [s, ctx](const QString& json) {
        QMetaObject::invokeMethod(
            ctx,
            [s, json] {
                PageMessage msg = ParsePageMessage(json);
                if (msg.type == "drawn") {
                    Uncover(*s);
                    return;
                }
                auto forDialog = s->dialogMessage;
                plat::detail::EventLoopHandler handler;
                if (forDialog) forDialog(msg);
            },
            Qt::QueuedConnection);
    };
}

// The page shown, made with its view for the first page the browser loads:
// the first page made in the program starts the engine, which takes a while,
// and windows shown before that (a splash) need not wait for it.
BrowserPage* PageFor(BrowserState& st) {
    if (st.page || !st.box) return st.page;
    BrowserView* view = NewBrowserView(st, st.box);
    const bool focused = st.box->hasFocus();
    st.view = view;
    st.box->setFocusProxy(view);
    if (focused) view->setFocus();
    AttachPage(st, static_cast<BrowserPage*>(view->page()));
    return st.page;
}

// The bytes of the local page file a URL of ours serves, if it is one.
std::optional<std::string> ServedFileBytes(const QUrl& url) {
    if (url.scheme() != QLatin1String(kLocalScheme)) return std::nullopt;
    return plat::ReadFileBytes(plat::NativePath(url.path(QUrl::FullyDecoded).toStdString()));
}

void ForgetBytesAhead(const BrowserState::Standby& kept) {
    if (!kept.aheadKey.isEmpty()) BytesAhead().erase(kept.aheadKey);
}

void DropStandby(BrowserState::Standby& kept) {
    ForgetBytesAhead(kept);
    delete kept.watch;
    if (kept.page) kept.page->triggerAction(QWebEnginePage::Stop);
    if (kept.view) kept.view->deleteLater();
    kept.view.clear();
    kept.page.clear();
}

// A load of the page file shown, as its file is now, kept ready off screen.
// Made once the browser has shown the page a while, so that it does not
// slow the page the learner is looking at.
constexpr int kStandbyDelayMs = 300;

// Every browser's state while its window exists.
std::set<BrowserState*>& Browsers() {
    static std::set<BrowserState*> browsers;
    return browsers;
}

// A page the learner asked for is loading somewhere: pages kept ready wait
// for it, the engine's one renderer does one thing at a time.
bool AnyLoadUnderWay() {
    return std::any_of(Browsers().begin(), Browsers().end(),
                       [](const BrowserState* b) { return b->loads && b->loads->Busy(); });
}

// Whether the browser's window shows within its top-level window (a pane
// not hidden; a dialog about to be shown counts).
bool Shown(const BrowserState& st) {
    return st.box && st.box->isVisibleTo(st.box->window());
}

// The engine's one renderer works on one page at a time: a hidden browser's
// loads (a pane's page made before it is first shown) wait while a page
// loads in a shown browser, and go as soon as their browser shows. A shown
// page's load ends, or counts as ended, within the sequence's watch (see
// load_sequence.h), unless the page keeps loading for good: for that, a
// hidden load waits kHiddenLoadWaitMs at most. On a busy machine the
// engine's start alone can take a second.
constexpr int kHiddenLoadWaitMs = 10'000;

bool WaitsForShownPage(const BrowserState& st) {
    if (!st.box || Shown(st)) return false;
    return std::any_of(Browsers().begin(), Browsers().end(), [&](const BrowserState* b) {
        return b != &st && b->loads && b->loads->Busy() && Shown(*b);
    });
}

// Posts the held start, when it need not wait any more or `anyway`.
void ReleaseHeldStart(BrowserState& st, bool anyway) {
    if (!st.heldStart || !st.context) return;
    if (!anyway && WaitsForShownPage(st)) return;
    QTimer::singleShot(0, st.context.get(), std::exchange(st.heldStart, nullptr));
}

void HoldLoadStart(BrowserState& st, std::function<void()> start) {
    const bool waiting = static_cast<bool>(st.heldStart);
    st.heldStart = std::move(start);
    if (waiting || !st.context) return;
    BrowserState* s = &st;
    const std::uint64_t hold = ++st.holds;
    QTimer::singleShot(kHiddenLoadWaitMs, st.context.get(), [s, hold] {
        if (s->holds == hold) ReleaseHeldStart(*s, true);
    });
}

void ReleaseHeldStarts() {
    for (BrowserState* b : Browsers()) ReleaseHeldStart(*b, false);
}

// A page kept ready of the page shown, as its file is now, or of the page
// file `ahead` names, as it will be.
void MakeStandby(BrowserState& st, const std::optional<PageAhead>& ahead) {
    if (!st.page || !st.box) return;
    // Otherwise only a page the learner has seen: panes load their pages
    // before they are first shown.
    if (!ahead && !st.box->isVisible()) return;
    const QUrl url = ahead ? ahead->url : st.target;
    std::optional<std::string> bytes = ahead ? ahead->bytes : ServedFileBytes(url);
    if (!bytes) return;
    auto& pool = st.standby;
    auto same = std::find_if(pool.begin(), pool.end(), [&](const BrowserState::Standby& k) {
        return k.page && k.url == url && k.bytes == *bytes;
    });
    if (same != pool.end()) {
        // Kept already: it becomes the newest.
        std::rotate(same, same + 1, pool.end());
        return;
    }
    while (!pool.empty() && pool.size() >= st.standbyCount) {
        // The oldest page kept goes; its view serves the new one.
        ForgetBytesAhead(pool.front());
        delete pool.front().watch;
        Spare(st, pool.front().view);
        pool.erase(pool.begin());
    }
    BrowserView* view = nullptr;
    while (!view && !st.spare.empty()) {
        view = st.spare.back();
        st.spare.pop_back();
    }
    if (view) {
        // A fresh bridge for the new document: the spare's carried the
        // writes of its last one.
        SetBridgeScript(*view->page(), BridgeScriptFor(st.hostFlags));
    } else {
        view = NewBrowserView(st, st.box);
    }
    auto* page = static_cast<BrowserPage*>(view->page());
    auto* watch = new QObject(page);
    static std::uint64_t aheadKeys = 0;
    const QByteArray aheadKey = ahead ? QByteArray::number(++aheadKeys) : QByteArray();
    if (ahead) BytesAhead()[aheadKey] = *bytes;
    pool.push_back({view, page, watch, url, std::move(*bytes), false, aheadKey});
    BrowserState* s = &st;
    QPointer<BrowserPage> self(page);
    QObject::connect(page, &QWebEnginePage::loadFinished, watch, [s, self](bool ok) {
        auto& pool = s->standby;
        auto it = std::find_if(pool.begin(), pool.end(),
                               [&](const BrowserState::Standby& k) { return k.page == self; });
        if (it == pool.end()) return;
        // The file may have changed while it loaded: then the page is not
        // what its bytes say. A page made ahead is if its load took them.
        const bool asBytes = it->aheadKey.isEmpty() ? ServedFileBytes(it->url) == it->bytes
                                                    : !BytesAhead().count(it->aheadKey);
        ForgetBytesAhead(*it);
        if (ok && self->url() == it->url && asBytes) {
            it->ready = true;
            return;
        }
        DropStandby(*it);
        pool.erase(it);
    });
    QWebEngineHttpRequest request(url);
    if (ahead) request.setHeader(kAheadHeader, aheadKey);
    page->load(request);
}

void MakeStandbySoon(BrowserState& st, const std::optional<PageAhead>& ahead) {
    if (st.standbyCount == 0 || !st.context) return;
    BrowserState* s = &st;
    const std::uint64_t asked = st.navigations;
    QTimer::singleShot(kStandbyDelayMs, st.context.get(), [s, asked, ahead] {
        if (s->navigations != asked) return;
        if (AnyLoadUnderWay()) {
            MakeStandbySoon(*s, ahead);
        } else {
            MakeStandby(*s, ahead);
        }
    });
}

// The page kept ready of the page file `target` as the file is now, if any.
std::vector<BrowserState::Standby>::iterator ReadyStandby(BrowserState& st, const QUrl& target) {
    auto& pool = st.standby;
    if (pool.empty()) return pool.end();
    std::optional<std::string> bytes = ServedFileBytes(target);
    if (!bytes) return pool.end();
    return std::find_if(pool.begin(), pool.end(), [&](const BrowserState::Standby& k) {
        return k.ready && k.page && k.url == target && k.bytes == *bytes;
    });
}

// A load that needs no work of the engine's: the sequence hears its start
// and end from the event loop, as it would from the engine.
void ReportLoadSoon(BrowserState& st) {
    BrowserState* s = &st;
    QTimer::singleShot(0, st.context.get(), [s] {
        s->loads->Started();
        s->loads->Ended();
    });
}

// Shows a page kept ready for `target` in place of loading it, when its file
// still has the bytes that page was loaded from. The browser then reports
// the load as the engine would.
bool ShowStandby(BrowserState& st, const QUrl& target) {
    auto& pool = st.standby;
    if (!st.box || !st.view || !st.page) return false;
    auto it = ReadyStandby(st, target);
    if (it == pool.end()) return false;
    const BrowserState::Standby kept = *it;
    BrowserPage* next = kept.page;
    delete kept.watch;
    pool.erase(it);

    Uncover(st);
    BrowserView* shown = st.view;
    QWidget* had = shown->focusProxy();
    const bool focused = shown->hasFocus() || (had && had->hasFocus());
    // Nothing the page shown before still says reaches the program.
    st.page->onMessage = nullptr;
    st.page->triggerAction(QWebEnginePage::Stop);
    AttachPage(st, next);
    st.view = kept.view;
    st.covering = shown;
    st.box->setFocusProxy(st.view);
    if (focused) st.view->setFocus();
    // What the hosting dialog has for the new document goes in before the
    // page shows, as it would with the document's first paint: the page
    // shown before stays on top until the new one has drawn it (or a moment
    // has passed).
    const QJsonObject first = FirstWrites(st);
    QJsonObject command = first;
    command.insert(QStringLiteral("flags"), static_cast<double>(st.hostFlags));
    RunInBridgeWorld(next, command);
    next->runJavaScript(
        QStringLiteral("typeof tessalyPage !== 'undefined' && tessalyPage.tellDrawn();"),
        QWebEngineScript::ApplicationWorld);
    BrowserState* s = &st;
    QPointer<BrowserView> waiting = st.view;
    QTimer::singleShot(kCoverLimitMs, st.shownContext.get(), [s, waiting] {
        if (s->view == waiting) Uncover(*s);
    });
    // Later documents of the page (loaded again by itself) carry the
    // dialog's writes too: its script was made without them.
    st.firstCommand = QStringLiteral("null");
    CarryFirstWrites(st, target, first);

    ReportLoadSoon(st);
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Free functions

namespace plat {

void StartBrowserEngine() {
    Profile();
}

std::string ResolveConditionalComments(const std::string& html) {
    static constexpr std::string_view kOpen = "<!--[if";
    static constexpr std::string_view kEndif = "<![endif]";
    std::string out;
    out.reserve(html.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t open = FindNoCase(html, kOpen, pos);
        if (open == std::string::npos) break;
        std::size_t condStart = open + kOpen.size();
        std::size_t close = html.find(']', condStart);
        bool spaced =
            condStart < html.size() && std::isspace(static_cast<unsigned char>(html[condStart]));
        if (!spaced || close == std::string::npos || close + 1 >= html.size() ||
            html[close + 1] != '>') {
            out.append(html, pos, condStart - pos);
            pos = condStart;
            continue;
        }
        std::string_view condition(html.data() + condStart, close - condStart);
        std::size_t after = close + 2;
        // The revealed form shows its content to browsers that know nothing of
        // conditions: "<!--[if c]><!-->" or "<!--[if c]>-->", closed by
        // "<!--<![endif]-->". The hidden form is one comment up to "<![endif]-->".
        std::size_t contentStart = after;
        bool revealed = false;
        if (StartsWithAt(html, after, "<!-->")) {
            contentStart = after + 5;
            revealed = true;
        } else if (StartsWithAt(html, after, "-->")) {
            contentStart = after + 3;
            revealed = true;
        }
        // The hidden form ends only where its comment ends.
        std::size_t endif = contentStart;
        std::size_t blockEnd = std::string::npos;
        while ((endif = FindNoCase(html, kEndif, endif)) != std::string::npos) {
            std::size_t endifEnd = endif + kEndif.size();
            if (StartsWithAt(html, endifEnd, "-->")) {
                blockEnd = endifEnd + 3;
                break;
            }
            if (revealed && StartsWithAt(html, endifEnd, ">")) {
                blockEnd = endifEnd + 1;
                break;
            }
            endif = endifEnd;
        }
        if (blockEnd == std::string::npos) break;  // the rest is one open comment: leave it
        std::size_t contentEnd = endif;
        if (revealed && endif >= contentStart + 4 && html.compare(endif - 4, 4, "<!--") == 0)
            contentEnd = endif - 4;
        out.append(html, pos, open - pos);
        if (ConditionHolds(condition)) out.append(html, contentStart, contentEnd - contentStart);
        pos = blockEnd;
    }
    out.append(html, pos, std::string::npos);
    return out;
}

namespace {
std::map<UINT, std::string>& HtmlResources() {
    static std::map<UINT, std::string> resources;
    return resources;
}
}  // namespace

void RegisterHtmlResource(UINT id, std::string html) {
    HtmlResources()[id] = std::move(html);
}

bool WaitForBrowser(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= timeoutMs) return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

}  // namespace plat

// ---------------------------------------------------------------------------
// CBrowserCtrl

CBrowserCtrl::CBrowserCtrl() : m_state(std::make_unique<BrowserState>()) {}

CBrowserCtrl::~CBrowserCtrl() {
    m_bAutoDelete = false;
    if (m_hWnd) DestroyWindow();
    Browsers().erase(m_state.get());
}

BOOL CBrowserCtrl::Create(const CRect& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle) {
    BrowserState* st = m_state.get();
    m_impl->nativeFactory = [st](QWidget* parent) -> QWidget* {
        // The view and its page come with the first page to load (PageFor).
        auto* box = new BrowserBox(parent);
        box->onShow = [st] { ReleaseHeldStart(*st, false); };
        st->box = box;
        st->context = std::make_unique<QObject>();
        st->alive = std::make_shared<bool>(true);
        QObject* ctx = st->context.get();
        st->engine = std::make_unique<EnginePage>(st->page);
        st->timers = std::make_unique<ToolkitTimers>(ctx, *st);
        st->loads = std::make_unique<plat::LoadSequence>(*st->engine, *st->timers,
                                                         [st] { DocumentComplete(*st); });
        Browsers().insert(st);
        return box;
    };
    // A key the learner did not aim at a page must not press its buttons.
    m_impl->focusByPressOnly = true;
    BOOL ok = CreateEx(0, "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
    m_impl->nativeFactory = nullptr;
    if (ok && !st->pendingUrl.empty()) {
        std::string url;
        url.swap(st->pendingUrl);
        Navigate(url);
    }
    return ok;
}

void CBrowserCtrl::OnDestroy() {
    BrowserState& st = *m_state;
    // The view goes later (the toolkit deletes it): nothing it still reports
    // may reach this object.
    if (st.page) st.page->onMessage = nullptr;
    if (st.alive) *st.alive = false;
    Browsers().erase(&st);
    st.context.reset();
    st.shownContext.reset();
    st.dialogDocumentComplete = nullptr;
    st.dialogMessage = nullptr;
    if (st.loads) st.loads->Cancel();
    st.heldStart = nullptr;
    ReleaseHeldStarts();
    if (st.page) st.page->triggerAction(QWebEnginePage::Stop);
    for (BrowserState::Standby& kept : st.standby) DropStandby(kept);
    st.standby.clear();
    st.spare.clear();
    st.covering.clear();
    CWnd::OnDestroy();
}

void CBrowserCtrl::PostNcDestroy() {
    if (m_bAutoDelete) delete this;
}

void CBrowserCtrl::Navigate(const std::string& urlOrPath) {
    NavigateAs(urlOrPath, std::nullopt);
}

void CBrowserCtrl::Navigate(const std::string& path, const std::string& bytes) {
    NavigateAs(path, bytes);
}

void CBrowserCtrl::NavigateAs(const std::string& urlOrPath,
                              const std::optional<std::string>& bytes) {
    QUrl target = LoadUrlFor(urlOrPath);
    m_state->url = ShownUrl(target);
    if (!m_state->loads) {
        m_state->pendingUrl = urlOrPath;
        return;
    }
    BrowserState* st = m_state.get();
    // The sequence runs no load once the window has gone.
    ++st->navigations;
    plat::LoadSequence::Load load = [st, target, bytes] {
        st->target = target;
        // A view not made yet shows a blank page already.
        if (!st->page && target == QUrl(QString::fromLatin1(kBlankUrl))) {
            ReportLoadSoon(*st);
            return;
        }
        if (!bytes && ShowStandby(*st, target)) return;
        BrowserPage* page = PageFor(*st);
        if (!page) return;
        Uncover(*st);
        CarryFirstWrites(*st, target, FirstWrites(*st));
        QWebEngineHttpRequest request(target);
        if (bytes && target.scheme() == QLatin1String(kLocalScheme)) {
            static std::uint64_t givenKeys = 0;
            const QByteArray key = "given" + QByteArray::number(++givenKeys);
            BytesAhead()[key] = *bytes;
            request.setHeader(kAheadHeader, key);
        }
        page->load(request);
    };
    // A page kept ready asked for by a handler the event loop runs shows
    // within it, so that the engine draws it while the handler goes on with
    // its work (a question built, a row stored, a window closed).
    if (plat::detail::EventLoopHandler::Running() &&
        ReadyStandby(*st, target) != st->standby.end()) {
        st->loads->AskNow(std::move(load));
    } else {
        st->loads->Ask(std::move(load));
    }
}

void CBrowserCtrl::LoadHtml(const std::string& html) {
    m_state->url = kBlankUrl;
    if (!m_state->loads) return;
    QString text = QString::fromStdString(html);
    BrowserState* st = m_state.get();
    ++st->navigations;
    m_state->loads->Ask([st, text] {
        st->target = QUrl();
        Uncover(*st);
        if (BrowserPage* page = PageFor(*st)) page->setHtml(text, QUrl());
    });
}

void CBrowserCtrl::KeepPagesReady(int count) {
    BrowserState& st = *m_state;
    st.standbyCount = static_cast<std::size_t>(std::max(count, 0));
    while (st.standby.size() > st.standbyCount) {
        DropStandby(st.standby.front());
        st.standby.erase(st.standby.begin());
    }
}

void CBrowserCtrl::KeepPageReadyAhead(const std::string& urlOrPath, const std::string& bytes) {
    const QUrl url = LoadUrlFor(urlOrPath);
    if (url.scheme() != QLatin1String(kLocalScheme)) return;
    MakeStandbySoon(*m_state, PageAhead{url, bytes});
}

bool CBrowserCtrl::HasPageReady(const std::string& urlOrPath) const {
    return ReadyStandby(*m_state, LoadUrlFor(urlOrPath)) != m_state->standby.end();
}

bool CBrowserCtrl::HasPageReadyAhead(const std::string& urlOrPath) const {
    const QUrl url = LoadUrlFor(urlOrPath);
    return std::any_of(m_state->standby.begin(), m_state->standby.end(),
                       [&](const BrowserState::Standby& k) {
                           return k.ready && k.page && k.url == url && !k.aheadKey.isEmpty();
                       });
}

std::string CBrowserCtrl::GetLocationURL() const {
    return m_state->url;
}

BOOL CBrowserCtrl::IsBusy() const {
    return m_state->loads && m_state->loads->Busy() ? TRUE : FALSE;
}

void CBrowserCtrl::SetHostFlags(DWORD flags) {
    BrowserState& st = *m_state;
    st.hostFlags = flags;
    if (!st.page) return;
    // Later documents get the flags from the start; the shown one at once.
    UpdateBridgeScript(st);
    QJsonObject command;
    command.insert(QStringLiteral("flags"), static_cast<double>(flags));
    RunInBridgeWorld(st.page, command);
}

DWORD CBrowserCtrl::GetHostFlags() const {
    return m_state->hostFlags;
}

void CBrowserCtrl::SetDocumentCompleteHandler(std::function<void(const std::string&)> handler) {
    m_state->onDocumentComplete = std::move(handler);
}

void CBrowserCtrl::SetKeyHook(std::function<bool(UINT)> hook) {
    m_state->keyHook = std::move(hook);
}

void CBrowserCtrl::EvaluateScript(const std::string& script,
                                  std::function<void(const std::string&)> done) {
    if (!m_state->page) {
        QTimer::singleShot(0, [done] {
            if (done) done({});
        });
        return;
    }
    m_state->page->runJavaScript(QString::fromStdString(script), QWebEngineScript::ApplicationWorld,
                                 [done](const QVariant& v) {
                                     if (done) done(ScriptResultText(v));
                                 });
}

BOOL CBrowserCtrl::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd && m_state->keyHook) {
        UINT vk = static_cast<UINT>(pMsg->wParam);
        bool functionKey = vk >= VK_F1 && vk <= VK_F12;
        if (functionKey || GetKeyState(VK_CONTROL) < 0) {
            std::function<bool(UINT)> hook = m_state->keyHook;
            if (hook(vk)) return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

UINT CBrowserCtrl::OnGetDlgCode() {
    return DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTARROWS | DLGC_WANTCHARS;
}

// ---------------------------------------------------------------------------
// CDHtmlDialog

struct CDHtmlDialog::Impl {
    struct EventEntry {
        bool click = true;
        bool byClass = false;
        std::string name;
        ElementHandler handler;
    };
    struct Binding {
        std::string id;
        PageField kind = PageField::Value;
        std::string* text = nullptr;
        int* number = nullptr;
        std::string Key() const { return std::string(FieldKindName(kind)) + ":" + id; }
    };
    struct ElementWrite {
        std::string id;
        std::string kind;  // "text" or "html"
        std::string value;
    };

    std::vector<EventEntry> events;
    std::vector<Binding> bindings;
    // The page's bound fields as last written by us or reported by the page,
    // by "kind:id".
    std::map<std::string, std::string> mirror;
    // Our last write of each field: a page report made before the page had
    // applied it is older than that write and is not taken.
    std::map<std::string, std::uint64_t> writeGen;
    std::uint64_t lastGen = 0;
    // The document we heard from last and the learner's changes in it we
    // have heard of: the page keeps a change we had not heard of when we wrote.
    std::string heardDoc;
    std::uint64_t heardChanges = 0;
    // Fields the learner changed that the members have not taken in yet: a
    // write of the members carries the learner's value for them instead.
    std::set<std::string> unread;
    // Element writes made while a navigation of ours is loading, for the page
    // that loads.
    bool navigating = false;
    std::vector<ElementWrite> pendingWrites;
    // Since the last load asked for has completed, something of the
    // learner's came from the page (or it has not completed yet).
    bool touched = true;
    std::map<std::string, std::string> elementText;

    QJsonArray BoundList() const {
        QJsonArray list;
        for (const Binding& b : bindings) {
            QJsonObject f;
            f.insert(QStringLiteral("id"), QString::fromStdString(b.id));
            f.insert(QStringLiteral("kind"), QString::fromLatin1(FieldKindName(b.kind)));
            list.append(f);
        }
        return list;
    }

    static std::string ValueOf(const Binding& b) {
        if (b.text) return *b.text;
        return b.number ? std::to_string(*b.number) : std::string();
    }

    void Store(const std::string& key, const std::string& value, std::uint64_t gen) {
        mirror[key] = value;
        writeGen[key] = gen;
        if (key.rfind("text:", 0) == 0) elementText[key.substr(5)] = value;
    }

    // Sends writes (with the bound-field list) to the page shown.
    void Send(CBrowserCtrl* browser, std::uint64_t gen, const QJsonArray& writes) const {
        if (!browser) return;
        QJsonObject command;
        command.insert(QStringLiteral("gen"), static_cast<double>(gen));
        command.insert(QStringLiteral("doc"), QString::fromStdString(heardDoc));
        command.insert(QStringLiteral("seen"), static_cast<double>(heardChanges));
        command.insert(QStringLiteral("bound"), BoundList());
        command.insert(QStringLiteral("writes"), writes);
        RunInBridgeWorld(browser->m_state->page, command);
    }

    static QJsonObject WriteObject(const std::string& id, const std::string& kind,
                                   const std::string& value) {
        QJsonObject w;
        w.insert(QStringLiteral("id"), QString::fromStdString(id));
        w.insert(QStringLiteral("kind"), QString::fromStdString(kind));
        w.insert(QStringLiteral("value"), QString::fromStdString(value));
        return w;
    }

    // What a write of the members puts into a bound field: the member's
    // value, or the learner's for a field the members have not taken in yet.
    std::string ValueToWrite(const Binding& b) const {
        const std::string key = b.Key();
        const auto kept = mirror.find(key);
        return unread.count(key) && kept != mirror.end() ? kept->second : ValueOf(b);
    }

    // What a document about to load should show from its start: the
    // members and the element writes made for it, as the write after its
    // load will have them (nothing is stored: that write does it).
    QJsonObject FirstCommand() const {
        if (bindings.empty() && pendingWrites.empty()) return {};
        QJsonArray writes;
        for (const Binding& b : bindings) {
            writes.append(WriteObject(b.id, FieldKindName(b.kind), ValueToWrite(b)));
        }
        for (const ElementWrite& w : pendingWrites) writes.append(WriteObject(w.id, w.kind, w.value));
        QJsonObject command;
        command.insert(QStringLiteral("gen"), static_cast<double>(lastGen));
        command.insert(QStringLiteral("bound"), BoundList());
        command.insert(QStringLiteral("writes"), writes);
        return command;
    }

    // The members into the mirror and the page; element writes go along.
    void WriteMembers(CBrowserCtrl* browser, const std::vector<ElementWrite>& extra) {
        std::uint64_t gen = ++lastGen;
        QJsonArray writes;
        for (const Binding& b : bindings) {
            const std::string value = ValueToWrite(b);
            Store(b.Key(), value, gen);
            writes.append(WriteObject(b.id, FieldKindName(b.kind), value));
        }
        for (const ElementWrite& w : extra) {
            Store(w.kind + ":" + w.id, w.value, gen);
            writes.append(WriteObject(w.id, w.kind, w.value));
        }
        Send(browser, gen, writes);
    }

    static bool HasClass(const std::string& classes, const std::string& name) {
        std::size_t i = 0;
        while (i < classes.size()) {
            while (i < classes.size() && std::isspace(static_cast<unsigned char>(classes[i]))) ++i;
            std::size_t start = i;
            while (i < classes.size() && !std::isspace(static_cast<unsigned char>(classes[i]))) ++i;
            if (i > start && classes.compare(start, i - start, name) == 0 &&
                i - start == name.size())
                return true;
        }
        return false;
    }
};

CDHtmlDialog::CDHtmlDialog() : m_impl(std::make_unique<Impl>()) {}

CDHtmlDialog::CDHtmlDialog(UINT nIDTemplate, UINT nHtmlResID, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd),
      m_nHtmlResID(nHtmlResID),
      m_impl(std::make_unique<Impl>()) {}

CDHtmlDialog::~CDHtmlDialog() {
    if (m_hWnd) DestroyWindow();
}

BOOL CDHtmlDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_pBrowser = nullptr;
    for (CWnd* child : GetChildren()) {
        if (auto* b = dynamic_cast<CBrowserCtrl*>(child)) {
            m_pBrowser = b;
            break;
        }
    }
    if (!m_pBrowser) {
        m_ownBrowser = std::make_unique<CBrowserCtrl>();
        if (!m_ownBrowser->Create(GetClientRect(), this, kOwnBrowserId, WS_CHILD | WS_VISIBLE)) {
            m_ownBrowser.reset();
            return TRUE;
        }
        m_pBrowser = m_ownBrowser.get();
    }
    m_pBrowser->SetHostFlags(m_dwHostFlags);
    if (m_keyHook) m_pBrowser->SetKeyHook(m_keyHook);

    BrowserState& st = *m_pBrowser->m_state;
    HWND self = m_hWnd;
    st.dialogDocumentComplete = [self](const std::string& url) {
        auto* dlg = dynamic_cast<CDHtmlDialog*>(CWnd::FromHandle(self));
        if (!dlg) return;
        // The members go into every page that finishes loading, with the
        // element writes made while it loaded.
        std::vector<Impl::ElementWrite> pending;
        pending.swap(dlg->m_impl->pendingWrites);
        dlg->m_impl->navigating = false;
        dlg->m_impl->touched = false;
        dlg->m_impl->WriteMembers(dlg->m_pBrowser, pending);
        dlg->OnDocumentComplete(url);
    };
    st.firstWrites = [self]() -> QJsonObject {
        auto* dlg = dynamic_cast<CDHtmlDialog*>(CWnd::FromHandle(self));
        return dlg ? dlg->m_impl->FirstCommand() : QJsonObject();
    };
    st.dialogMessage = [self](const plat::detail::PageMessage& msg) {
        auto* dlg = dynamic_cast<CDHtmlDialog*>(CWnd::FromHandle(self));
        if (!dlg) return;
        Impl& impl = *dlg->m_impl;
        impl.touched = true;
        if (msg.doc != impl.heardDoc) {
            impl.heardDoc = msg.doc;
            impl.heardChanges = 0;
        }
        impl.heardChanges = std::max(impl.heardChanges, msg.seq);
        for (const auto& [key, value] : msg.fields) {
            auto it = impl.writeGen.find(key);
            if (it != impl.writeGen.end() && it->second > msg.gen) continue;
            auto old = impl.mirror.find(key);
            if (key.rfind("text:", 0) != 0 && (old == impl.mirror.end() || old->second != value))
                impl.unread.insert(key);
            impl.mirror[key] = value;
            if (key.rfind("text:", 0) == 0) impl.elementText[key.substr(5)] = value;
        }
        bool click = msg.type == "click";
        if (!click && msg.type != "change") return;
        // Handlers may add entries or close the dialog: go by index over the
        // entries there were, and stop when the window is gone.
        std::size_t count = impl.events.size();
        std::vector<bool> fired(count, false);
        for (const plat::detail::PageElement& el : msg.path) {
            for (std::size_t i = 0; i < count; ++i) {
                CDHtmlDialog* live = dynamic_cast<CDHtmlDialog*>(CWnd::FromHandle(self));
                if (!live) return;
                const Impl::EventEntry& entry = live->m_impl->events[i];
                if (fired[i] || entry.click != click) continue;
                bool match = entry.byClass ? Impl::HasClass(el.cls, entry.name)
                                           : (!el.id.empty() && el.id == entry.name);
                if (!match) continue;
                fired[i] = true;
                ElementHandler handler = entry.handler;
                if (handler) handler(el.id);
            }
        }
    };

    if (!m_strCurrentUrl.empty()) {
        Navigate(m_strCurrentUrl);
    } else {
        auto it =
            m_nHtmlResID ? plat::HtmlResources().find(m_nHtmlResID) : plat::HtmlResources().end();
        if (it != plat::HtmlResources().end()) {
            m_impl->navigating = true;
            m_pBrowser->LoadHtml(it->second);
        } else {
            Navigate(kBlankUrl);
        }
    }
    return TRUE;
}

void CDHtmlDialog::OnDestroy() {
    if (m_pBrowser && m_pBrowser->m_hWnd) {
        m_pBrowser->m_state->dialogDocumentComplete = nullptr;
        m_pBrowser->m_state->dialogMessage = nullptr;
        m_pBrowser->m_state->firstWrites = nullptr;
        m_pBrowser->m_state->keyHook = nullptr;
    }
    m_pBrowser = nullptr;
    CDialog::OnDestroy();
}

void CDHtmlDialog::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    if (m_ownBrowser && m_ownBrowser->m_hWnd) m_ownBrowser->MoveWindow(0, 0, cx, cy);
}

void CDHtmlDialog::Navigate(const std::string& urlOrPath) {
    m_strCurrentUrl = urlOrPath;
    if (!m_pBrowser) return;
    m_impl->navigating = true;
    m_impl->touched = true;
    m_impl->pendingWrites.clear();
    m_pBrowser->Navigate(urlOrPath);
}

void CDHtmlDialog::Navigate(const std::string& path, const std::string& bytes) {
    m_strCurrentUrl = path;
    if (!m_pBrowser) return;
    m_impl->navigating = true;
    m_impl->touched = true;
    m_impl->pendingWrites.clear();
    m_pBrowser->Navigate(path, bytes);
}

bool CDHtmlDialog::ShowsUntouched(const std::string& urlOrPath) const {
    // The last load asked for has completed when nothing is touched, so the
    // address shown tells whether it was this page and is still there.
    if (!m_pBrowser || m_impl->touched || m_pBrowser->IsBusy()) return false;
    return m_pBrowser->GetLocationURL() == ShownUrl(LoadUrlFor(urlOrPath));
}

void CDHtmlDialog::OnDocumentComplete(const std::string&) {}

void CDHtmlDialog::OnClickId(const std::string& id, ElementHandler handler) {
    m_impl->events.push_back({true, false, id, std::move(handler)});
}
void CDHtmlDialog::OnClickClass(const std::string& cls, ElementHandler handler) {
    m_impl->events.push_back({true, true, cls, std::move(handler)});
}
void CDHtmlDialog::OnChangeId(const std::string& id, ElementHandler handler) {
    m_impl->events.push_back({false, false, id, std::move(handler)});
}
void CDHtmlDialog::OnChangeClass(const std::string& cls, ElementHandler handler) {
    m_impl->events.push_back({false, true, cls, std::move(handler)});
}

void CDHtmlDialog::BindField(const std::string& elementId, std::string* member, PageField kind) {
    for (auto& b : m_impl->bindings) {
        if (b.id == elementId && b.kind == kind) {
            b.text = member;
            b.number = nullptr;
            return;
        }
    }
    m_impl->bindings.push_back({elementId, kind, member, nullptr});
}

void CDHtmlDialog::BindField(const std::string& elementId, int* member, PageField kind) {
    for (auto& b : m_impl->bindings) {
        if (b.id == elementId && b.kind == kind) {
            b.text = nullptr;
            b.number = member;
            return;
        }
    }
    m_impl->bindings.push_back({elementId, kind, nullptr, member});
}

BOOL CDHtmlDialog::UpdateData(BOOL bSaveAndValidate) {
    if (!CDialog::UpdateData(bSaveAndValidate)) return FALSE;
    Impl& impl = *m_impl;
    if (!bSaveAndValidate) {
        impl.WriteMembers(m_pBrowser, {});
        return TRUE;
    }
    impl.unread.clear();
    for (const Impl::Binding& b : impl.bindings) {
        auto it = impl.mirror.find(b.Key());
        if (it == impl.mirror.end()) continue;
        if (b.text) *b.text = it->second;
        if (b.number) *b.number = std::atoi(it->second.c_str());
    }
    return TRUE;
}

void CDHtmlDialog::SetElementText(const std::string& id, const std::string& text) {
    Impl& impl = *m_impl;
    std::uint64_t gen = ++impl.lastGen;
    impl.Store("text:" + id, text, gen);
    if (impl.navigating) impl.pendingWrites.push_back({id, "text", text});
    QJsonArray writes;
    writes.append(Impl::WriteObject(id, "text", text));
    impl.Send(m_pBrowser, gen, writes);
}

void CDHtmlDialog::SetElementHtml(const std::string& id, const std::string& html) {
    Impl& impl = *m_impl;
    std::uint64_t gen = ++impl.lastGen;
    // The text the element then shows is only known to the page.
    impl.elementText.erase(id);
    if (impl.navigating) impl.pendingWrites.push_back({id, "html", html});
    QJsonArray writes;
    writes.append(Impl::WriteObject(id, "html", html));
    impl.Send(m_pBrowser, gen, writes);
}

std::string CDHtmlDialog::GetElementText(const std::string& id) const {
    auto it = m_impl->elementText.find(id);
    return it == m_impl->elementText.end() ? std::string() : it->second;
}

std::string CDHtmlDialog::GetFieldValue(const std::string& id, PageField kind) const {
    auto it = m_impl->mirror.find(std::string(FieldKindName(kind)) + ":" + id);
    return it == m_impl->mirror.end() ? std::string() : it->second;
}

void CDHtmlDialog::SetKeyHook(std::function<bool(UINT)> hook) {
    if (m_pBrowser) m_pBrowser->SetKeyHook(hook);
    m_keyHook = std::move(hook);
}

void CDHtmlDialog::SetHostFlags(DWORD flags) {
    m_dwHostFlags = flags;
    if (m_pBrowser) m_pBrowser->SetHostFlags(flags);
}

BOOL CDHtmlDialog::PreTranslateMessage(MSG* pMsg) {
    bool key = pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP || pMsg->message == WM_CHAR;
    if (key && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return CWnd::PreTranslateMessage(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

