// The browser control: the widgets a page shows in, its loads in order, the
// page shown and its messages. The pages kept ready are in
// browser_kept_pages.cpp, the engine's set-up in web_engine.cpp.

#include <QChildEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QTimer>
#include <QWebEngineHttpRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <algorithm>
#include <set>
#include <utility>

#include "bridge_internal.h"
#include "browser_internal.h"
#include "page_serving_internal.h"
#include "platform/page_serving.h"
#include "platform/screen_hold.h"
#include "platform/start_trace.h"
#include "web_engine_internal.h"
#include "window_internal.h"

namespace plat::detail {

namespace {

// Dialog templates name the browser control by class.
struct ControlRegistration {
    ControlRegistration() {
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
const ControlRegistration g_controlRegistration;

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

// Every browser's state while its window exists.
std::set<BrowserState*>& Browsers() {
    static std::set<BrowserState*> browsers;
    return browsers;
}

// Whether the browser's window shows within its top-level window (a pane
// not hidden; a dialog about to be shown counts).
bool Shown(const BrowserState& st) {
    return st.box && st.box->isVisibleTo(st.box->window());
}

// A hidden browser's loads wait while a page loads in a shown browser
// (load_hold.h).
bool WaitsForShownPage(const BrowserState& st) {
    if (!st.box || Shown(st)) return false;
    return std::any_of(Browsers().begin(), Browsers().end(), [&](const BrowserState* b) {
        return b != &st && b->loads && (b->loads->Busy() || b->settling) && Shown(*b);
    });
}

void ReleaseHeldStarts() {
    for (BrowserState* b : Browsers()) {
        if (b->held) b->held->Release();
    }
}

}  // namespace

void SettlingDone(BrowserState& st);

// A page shown that has just loaded, until it has settled on the screen: it
// has drawn, and its view has then taken no new frame for a moment (its
// pictures and styles are in).
class PageSettling : public QObject {
public:
    PageSettling(BrowserState& st, QWidget* frames) : QObject(st.shownContext.get()), m_st(st) {
        if (frames) frames->installEventFilter(this);
        m_quiet.setSingleShot(true);
        connect(&m_quiet, &QTimer::timeout, this, [this] { Done(); });
        QTimer::singleShot(kSettleLimitMs, this, [this] { Done(); });
    }
    void Drawn() {
        m_drawn = true;
        m_quiet.start(kSettleQuietMs);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (m_drawn && e->type() == QEvent::Paint) m_quiet.start(kSettleQuietMs);
        return false;
    }

private:
    // Only the page's latest settling ends it (one replaced goes later).
    void Done() {
        if (m_st.settling == this) SettlingDone(m_st);
    }
    // No new frame for this long after the first: the page has settled.
    static constexpr int kSettleQuietMs = 50;
    // The longest the loads of hidden browsers wait for it.
    static constexpr int kSettleLimitMs = 300;
    BrowserState& m_st;
    QTimer m_quiet;
    bool m_drawn = false;
};

// The page shown has settled (or has been given its moment to): the loads
// held behind it may start.
void SettlingDone(BrowserState& st) {
    if (!st.settling) return;
    st.settling->deleteLater();
    st.settling = nullptr;
    ReleaseHeldStarts();
}

// A page shown in a window on the screen settles once it has loaded before
// hidden browsers load theirs: on a machine of few cores their loads, in the
// same renderer, would otherwise slow the frames the learner is waiting for.
void AwaitSettling(BrowserState& st) {
    if (!st.page || !st.view || !Shown(st) || !st.box->window()->isVisible()) return;
    if (st.settling) st.settling->deleteLater();
    st.settling = new PageSettling(st, st.view->focusProxy());
    AskBridgeToTellDrawn(*st.page);
}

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

// The engine works in real time, also while the layer's clock is virtual:
// the load sequence's timers are the toolkit's, and they die with their
// context when the window goes.
class ToolkitTimers : public plat::LoadTimers {
public:
    ToolkitTimers(QObject* context, BrowserState& st) : m_context(context), m_state(st) {}
    // The sequence posts only the start of its next load, which waits while
    // the browser is hidden and a shown one loads.
    void Post(std::function<void()> fn) override {
        if (m_state.held) m_state.held->Start(std::move(fn));
    }
    void After(int ms, std::function<void()> fn) override {
        QTimer::singleShot(ms, m_context, std::move(fn));
    }

private:
    QObject* m_context;
    BrowserState& m_state;
};

void UpdateBridgeScript(BrowserState& st) {
    if (st.page) SetBridgeScript(*st.page, BridgeSource(st.hostFlags, st.firstCommand));
}

// The end of the last load asked for: the callers hear that the document is
// complete.
void DocumentComplete(BrowserState& st) {
    MarkStartPart("page loaded");
    // The engine does not run a page's document-creation scripts for every
    // document (a page loaded again at its own address may go without): the
    // bridge is made sure of before anything is written into the page.
    if (st.page) {
        RunBridgeScript(*st.page, st.hostFlags);
    }
    MakeStandbySoon(st);
    AwaitSettling(st);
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

// A page of the browser's, its bridge script in place; `parent` owns it.
BrowserPage* NewBrowserPage(const BrowserState& st, QObject* parent) {
    auto* page = new BrowserPage(BrowserProfile(), parent);
    InsertBridgeScript(*page, BridgeSource(st.hostFlags));
    MarkStartPart("browser page made");
    return page;
}

}  // namespace

// A view in the browser's window with a page of its own, below the views
// there.
BrowserView* NewBrowserView(const BrowserState& st, BrowserBox* box) {
    auto* view = new BrowserView(box);
    view->setPage(NewBrowserPage(st, view));
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setGeometry(box->rect());
    view->lower();
    view->show();
    view->shownOnce = view->isVisible();
    return view;
}

// `page` becomes the page shown: its loads and messages are the browser's.
void AttachPage(BrowserState& st, BrowserPage* page) {
    st.page = page;
    BrowserState* s = &st;
    QObject* ctx = st.context.get();
    st.settling = nullptr;  // goes with the context of the page shown before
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
    page->onMessage = [s, ctx](const std::string& json) {
        QMetaObject::invokeMethod(
            ctx,
            [s, json] {
                PageMessage msg = ParsePageMessage(json);
                if (msg.type == "drawn") {
                    Uncover(*s);
                    if (s->settling) s->settling->Drawn();
                    return;
                }
                auto forDialog = s->dialogMessage;
                plat::detail::EventLoopHandler handler;
                if (forDialog) forDialog(msg);
            },
            Qt::QueuedConnection);
    };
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

bool ShownPageDrawn(const BrowserState& st) {
    return !st.loads || !(st.loads->Busy() || st.settling || st.covering);
}

bool AnyLoadUnderWay() {
    return std::any_of(Browsers().begin(), Browsers().end(),
                       [](const BrowserState* b) { return b->loads && b->loads->Busy(); });
}

void ReportLoadSoon(BrowserState& st) {
    BrowserState* s = &st;
    QTimer::singleShot(0, st.context.get(), [s] {
        s->loads->Started();
        s->loads->Ended();
    });
}

namespace {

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

}  // namespace

// ---------------------------------------------------------------------------
// The widgets

// A page leading to a local file by a file URL goes through our scheme too.
bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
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
void BrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message,
                                           int, const QString&) {
    if (!onMessage) return;
    if (std::optional<std::string> json = BridgeMessageIn(message.toStdString())) onMessage(*json);
}

bool BrowserView::event(QEvent* e) {
    if (e->type() == QEvent::ChildAdded) {
        // The widget the page draws in hides on its own.
        if (QObject* child = static_cast<QChildEvent*>(e)->child(); child->isWidgetType())
            child->installEventFilter(this);
    }
    if (HiddenAround(e)) return true;
    return HandOnInput(this, focusProxy(), e, m_forwarding) || QWebEngineView::event(e);
}

bool BrowserView::eventFilter(QObject* watched, QEvent* e) {
    if (watched == focusProxy() && HiddenAround(e)) return true;
    return QWebEngineView::eventFilter(watched, e);
}

// The engine is not told that the view went from the screen with a window
// around it (a pane hidden): it would soon let the page's picture go, as it
// keeps the pictures of only a few hidden views, and showing the pane again
// would wait for the page to be drawn anew. To the engine the page stays on
// the screen, as under a window that covers it; none of the program's pages
// acts on being hidden.
bool BrowserView::HiddenAround(const QEvent* e) const {
    return e->type() == QEvent::Hide && !isHidden();
}

BrowserBox::BrowserBox(QWidget* parent) : QWidget(parent) {
    // Until its first page has a view, it shows a blank page as the engine
    // draws one.
    setAutoFillBackground(true);
    QPalette blank = palette();
    blank.setColor(QPalette::Window, Qt::white);
    setPalette(blank);
}

bool BrowserBox::event(QEvent* e) {
    if (e->type() == QEvent::Show && onShow) onShow();
    return HandOnInput(this, focusProxy(), e, m_forwarding) || QWidget::event(e);
}

void BrowserBox::resizeEvent(QResizeEvent* e) {
    for (QObject* child : children()) {
        if (auto* view = qobject_cast<QWebEngineView*>(child)) view->setGeometry(rect());
    }
    QWidget::resizeEvent(e);
}

}  // namespace plat::detail

using namespace plat::detail;

namespace plat {

bool ShownPagesDrawn() {
    return std::all_of(Browsers().begin(), Browsers().end(), [](const BrowserState* b) {
        return ShownPageDrawn(*b) || !Shown(*b) || !b->box->window()->isVisible();
    });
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
        box->onShow = [st] {
            if (st->held) st->held->Release();
            // A pane shown in a window already on the screen shows its page
            // at once only if the engine has drawn it there before: a page
            // loaded while its pane was never shown, or still loading, would
            // show white, then half laid out, and a click on what shows could
            // fall on a document not there yet. The screen holds until the
            // page has drawn. (A window coming on the screen is held by
            // whoever shows it.)
            const bool firstShow = st->view && !st->view->shownOnce;
            if (st->view) st->view->shownOnce = true;
            if (!st->box->window()->testAttribute(Qt::WA_Mapped)) return;
            if (firstShow && !st->loads->Busy()) AwaitSettling(*st);
            if (!ShownPageDrawn(*st)) plat::HoldScreenUntil(plat::ShownPagesDrawn);
        };
        st->box = box;
        st->context = std::make_unique<QObject>();
        st->alive = std::make_shared<bool>(true);
        QObject* ctx = st->context.get();
        st->engine = std::make_unique<EnginePage>(st->page);
        st->timers = std::make_unique<ToolkitTimers>(ctx, *st);
        st->held = std::make_unique<plat::HeldLoadStart>(*st->timers,
                                                         [st] { return WaitsForShownPage(*st); });
        st->loads = std::make_unique<plat::LoadSequence>(*st->engine, *st->timers,
                                                         [st] { DocumentComplete(*st); });
        Browsers().insert(st);
        // A pop-up comes on the screen with its page drawn: shown before,
        // it would show the browser's empty white until the page had drawn.
        plat::SetPopUpShowHook([](CWnd& popUp) {
            QWidget* top = popUp.Impl() ? popUp.Impl()->TopWidget() : nullptr;
            for (const BrowserState* b : Browsers()) {
                if (b->box && b->box->window() == top && !ShownPageDrawn(*b)) {
                    plat::HoldScreenUntil(plat::ShownPagesDrawn);
                    return;
                }
            }
        });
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
    st.settling = nullptr;
    st.shownContext.reset();
    st.dialogDocumentComplete = nullptr;
    st.dialogMessage = nullptr;
    if (st.loads) st.loads->Cancel();
    if (st.held) st.held->Drop();
    ReleaseHeldStarts();
    if (st.page) st.page->triggerAction(QWebEnginePage::Stop);
    DropStandbyBeyond(st, 0);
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
            request.setHeader(kAheadHeader, QByteArray::fromStdString(plat::GiveBytesAhead(*bytes)));
        }
        page->load(request);
    };
    // A page kept ready asked for by a handler the event loop runs shows
    // within it, so that the engine draws it while the handler goes on with
    // its work (a question built, a row stored, a window closed).
    // A window still being set up, before any handler runs, has no handler
    // to let finish first: its page starts loading at once, so that the
    // engine starts it while the window's own set-up goes on.
    const bool settingUp = !plat::detail::EventLoopHandler::Running() && st->box &&
                           !st->box->window()->isVisible();
    if (settingUp ||
        (plat::detail::EventLoopHandler::Running() && HasReadyStandby(*st, target))) {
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
    DropStandbyBeyond(st, st.standbyCount);
}

void CBrowserCtrl::KeepPageReadyAhead(const std::string& urlOrPath, const std::string& bytes) {
    const QUrl url = LoadUrlFor(urlOrPath);
    if (url.scheme() != QLatin1String(kLocalScheme)) return;
    MakeStandbySoon(*m_state, PageAhead{url, bytes});
}

bool CBrowserCtrl::HasPageReady(const std::string& urlOrPath) const {
    return HasReadyStandby(*m_state, LoadUrlFor(urlOrPath));
}

bool CBrowserCtrl::HasPageReadyAhead(const std::string& urlOrPath) const {
    return m_state->standby.HasReadyAhead(plat::PageAddressFor(urlOrPath));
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

