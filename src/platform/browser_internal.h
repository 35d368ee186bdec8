#pragma once
// The browser control's parts: the widgets a page shows in, its state, and
// what the control, the pages kept ready and the HTML dialog share of them.

#include <QJsonObject>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/htmldialog.h"
#include "platform/kept_pages.h"
#include "platform/load_hold.h"
#include "platform/load_sequence.h"
#include "platform/page_bridge.h"

namespace plat::detail {

class BrowserPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    // Receives the bridge script's messages.
    std::function<void(const std::string&)> onMessage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override;
};

// A view of one page; the page draws in a child widget of the view.
class BrowserView : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;

    // Whether the view has been on the screen: the engine draws no frame for
    // a view that never was, however long its page has been loaded.
    bool shownOnce = false;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool HiddenAround(const QEvent* e) const;
    bool m_forwarding = false;
};

// The browser's window: it shows the view of the page shown, on top of the
// views of the pages kept ready, which fill it too.
class BrowserBox : public QWidget {
public:
    // Called when the box comes on the screen.
    std::function<void()> onShow;

    explicit BrowserBox(QWidget* parent);

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool m_forwarding = false;
};

// What the browser keeps of a page kept ready.
struct KeptPageViews {
    QPointer<BrowserView> view;
    QPointer<BrowserPage> page;
    QPointer<QObject> watch;  // context of the watch on its load
    bool Live() const { return !page.isNull(); }
};

class PageSettling;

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
    // timers below; a hidden browser's starts held (load_hold.h).
    std::unique_ptr<plat::PageEngine> engine;
    std::unique_ptr<plat::LoadTimers> timers;
    std::unique_ptr<plat::HeldLoadStart> held;
    std::unique_ptr<plat::LoadSequence> loads;
    std::function<void(const std::string&)> onDocumentComplete;
    std::function<bool(UINT)> keyHook;
    // Set by the dialog that hosts the browser.
    std::function<void(const std::string&)> dialogDocumentComplete;
    std::function<void(const plat::PageMessage&)> dialogMessage;
    // The writes the hosting dialog has for the next document (a bridge
    // command, empty for none), asked for as its load starts; and the
    // command the bridge script of the next documents carries, as JSON.
    std::function<QJsonObject()> firstWrites;
    QString firstCommand = QStringLiteral("null");
    // Pages kept ready off screen (kept_pages.h), at most `standbyCount`.
    std::size_t standbyCount = 0;
    plat::KeptPagePool<KeptPageViews> standby;
    // Views that showed a page before, waiting below the others to be used
    // for the next page kept ready.
    std::vector<QPointer<BrowserView>> spare;
    // Context of the connections to the page shown.
    std::unique_ptr<QObject> shownContext;
    // The view that still covers the view of the page shown, until that
    // page has drawn what the dialog wrote into it.
    QPointer<BrowserView> covering;
    // While the page shown, just loaded, settles on the screen: hidden
    // browsers' loads still wait (load_hold.h). Owned by shownContext.
    PageSettling* settling = nullptr;
    // Counts the loads asked for: a standby page is made only while the
    // browser still shows the last one.
    std::uint64_t navigations = 0;
    // The address of the last load given to the engine (or shown from a
    // page kept ready): the page file a standby page is made of.
    QUrl target;
};

// The browser control's parts (browser_ctrl.cpp).
BrowserView* NewBrowserView(const BrowserState& st, BrowserBox* box);
// `page` becomes the page shown: its loads and messages are the browser's.
void AttachPage(BrowserState& st, BrowserPage* page);
// The bridge of the page's later documents carries the dialog's writes for
// `target` (`command`, empty for none).
void CarryFirstWrites(BrowserState& st, const QUrl& target, QJsonObject command);
QJsonObject FirstWrites(const BrowserState& st);
// A load that needs no work of the engine's: the sequence hears its start
// and end from the event loop, as it would from the engine.
void ReportLoadSoon(BrowserState& st);
// A page the learner asked for is loading in some browser.
bool AnyLoadUnderWay();
// The browser is not loading, and the page it shows has drawn and settled.
bool ShownPageDrawn(const BrowserState& st);

// The pages kept ready (browser_kept_pages.cpp).
// A page file's bytes before they are written (KeepPageReadyAhead).
struct PageAhead {
    QUrl url;
    std::string bytes;
};
void MakeStandbySoon(BrowserState& st, const std::optional<PageAhead>& ahead = std::nullopt);
// The ready page kept of the page file `target` as the file is now, if any.
bool HasReadyStandby(BrowserState& st, const QUrl& target);
// Shows a page kept ready for `target` in place of loading it, when its file
// still has the bytes that page was loaded from; the browser then reports the
// load as the engine would.
bool ShowStandby(BrowserState& st, const QUrl& target);
// The view of the page shown comes on top of the one that covered it.
void Uncover(BrowserState& st);
// Drops the pages kept ready beyond `keep`, the oldest first.
void DropStandbyBeyond(BrowserState& st, std::size_t keep);

}  // namespace plat::detail
