// Pages kept ready off screen on the engine: their views, their loads, and
// showing one in place of a load. The pool's rules are in kept_pages.h.

#include <QTimer>
#include <QWebEngineHttpRequest>
#include <algorithm>
#include <utility>

#include "bridge_internal.h"
#include "browser_internal.h"
#include "page_serving_internal.h"
#include "platform/page_serving.h"

namespace plat::detail {

namespace {

using Kept = KeptPagePool<KeptPageViews>::Page;

// The longest a page kept ready waits to be drawn before it shows.
constexpr int kCoverLimitMs = 150;

// Views that showed a page wait below the others to load the next page kept
// ready (making and deleting views is slow); one is enough for that.
constexpr std::size_t kSpareViews = 1;

std::string AddressOf(const QUrl& url) {
    return url.toString(QUrl::FullyEncoded).toStdString();
}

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

void ForgetBytesAhead(const Kept& kept) {
    if (!kept.aheadKey.empty()) plat::ForgetBytesAhead(kept.aheadKey);
}

void DropStandby(Kept& kept) {
    ForgetBytesAhead(kept);
    delete kept.handle.watch;
    if (kept.handle.page) kept.handle.page->triggerAction(QWebEnginePage::Stop);
    if (kept.handle.view) kept.handle.view->deleteLater();
    kept.handle.view.clear();
    kept.handle.page.clear();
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
    const std::string address = AddressOf(url);
    if (st.standby.Refresh(address, *bytes)) return;
    // The oldest pages kept go; their views serve the new one.
    for (Kept& gone : st.standby.TakeOldest(st.standbyCount == 0 ? 0 : st.standbyCount - 1)) {
        ForgetBytesAhead(gone);
        delete gone.handle.watch;
        Spare(st, gone.handle.view);
    }
    BrowserView* view = nullptr;
    while (!view && !st.spare.empty()) {
        view = st.spare.back();
        st.spare.pop_back();
    }
    if (view) {
        // A fresh bridge for the new document: the spare's carried the
        // writes of its last one.
        SetBridgeScript(*view->page(), BridgeSource(st.hostFlags));
    } else {
        view = NewBrowserView(st, st.box);
    }
    auto* page = static_cast<BrowserPage*>(view->page());
    auto* watch = new QObject(page);
    const std::string aheadKey = ahead ? plat::GiveBytesAhead(*bytes) : std::string();
    st.standby.Add({KeptPageViews{view, page, watch}, address, std::move(*bytes), false, aheadKey});
    BrowserState* s = &st;
    QPointer<BrowserPage> self(page);
    QObject::connect(page, &QWebEnginePage::loadFinished, watch, [s, self, url](bool ok) {
        auto& pool = s->standby.pages();
        auto it = std::find_if(pool.begin(), pool.end(),
                               [&](const Kept& k) { return k.handle.page == self; });
        if (it == pool.end()) return;
        // The file may have changed while it loaded: then the page is not
        // what its bytes say. A page made ahead is if its load took them.
        const bool asBytes = it->aheadKey.empty() ? ServedFileBytes(url) == it->bytes
                                                  : !plat::HasBytesAhead(it->aheadKey);
        ForgetBytesAhead(*it);
        if (ReadyAfterLoad(ok, self->url() == url, asBytes)) {
            it->ready = true;
            return;
        }
        DropStandby(*it);
        pool.erase(it);
    });
    QWebEngineHttpRequest request(url);
    if (ahead) request.setHeader(kAheadHeader, QByteArray::fromStdString(aheadKey));
    page->load(request);
}

// The page kept ready of the page file `target` as the file is now, if any.
KeptPagePool<KeptPageViews>::Pages::iterator ReadyStandby(BrowserState& st, const QUrl& target) {
    auto& pool = st.standby.pages();
    if (pool.empty()) return pool.end();
    std::optional<std::string> bytes = ServedFileBytes(target);
    if (!bytes) return pool.end();
    return st.standby.FindReady(AddressOf(target), *bytes);
}

}  // namespace

void Uncover(BrowserState& st) {
    if (!st.covering || !st.view) return;
    st.view->raise();
    Spare(st, st.covering);
    st.covering.clear();
}

void MakeStandbySoon(BrowserState& st, const std::optional<PageAhead>& ahead) {
    if (st.standbyCount == 0 || !st.context) return;
    BrowserState* s = &st;
    const std::uint64_t asked = st.navigations;
    KeepReadySoon(
        *st.timers, [s, asked] { return s->navigations == asked; }, [] { return AnyLoadUnderWay(); },
        [s, ahead] { MakeStandby(*s, ahead); });
}

bool HasReadyStandby(BrowserState& st, const QUrl& target) {
    return ReadyStandby(st, target) != st.standby.pages().end();
}

bool ShowStandby(BrowserState& st, const QUrl& target) {
    auto& pool = st.standby.pages();
    if (!st.box || !st.view || !st.page) return false;
    auto it = ReadyStandby(st, target);
    if (it == pool.end()) return false;
    const KeptPageViews kept = it->handle;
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
    AskBridgeToTellDrawn(*next);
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

void DropStandbyBeyond(BrowserState& st, std::size_t keep) {
    for (Kept& gone : st.standby.TakeOldest(keep)) DropStandby(gone);
}

}  // namespace plat::detail
