// What windows put on the screen, and when. See paint_watch.h.

#include "platform/paint_watch.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPointer>
#include <QQuickWidget>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <chrono>
#include <map>
#include <vector>

#include "window_internal.h"

namespace plat {

std::int64_t SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct BareBrowser::Impl {
    QWebEngineProfile* profile = nullptr;
    QWebEngineView* view = nullptr;    // none while the window is closed
    QRect geometry;                    // of the window closed
    QWebEngineView* closed = nullptr;  // the window closed last
    bool loaded = false;
};

namespace {
QWebEngineView* NewBareView(BareBrowser::Impl& impl, const QRect& geometry) {
    auto* view = new QWebEngineView();
    auto* page = new QWebEnginePage(impl.profile, view);
    view->setPage(page);
    view->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    view->setGeometry(geometry);
    BareBrowser::Impl* owner = &impl;
    QObject::connect(page, &QWebEnginePage::loadFinished, page,
                     [owner](bool) { owner->loaded = true; });
    view->show();
    return view;
}
}  // namespace

BareBrowser::BareBrowser(const CRect& screenRect) : m_impl(std::make_unique<Impl>()) {
    // A profile of its own: nothing of the program's (schemes, scripts)
    // reaches its pages.
    m_impl->profile = new QWebEngineProfile();
    m_impl->profile->settings()->setDefaultTextEncoding(QStringLiteral("GBK"));
    m_impl->geometry =
        QRect(screenRect.left, screenRect.top, screenRect.Width(), screenRect.Height());
    OpenWindow();
}

void BareBrowser::CloseWindow() {
    if (!m_impl->view) return;
    m_impl->geometry = m_impl->view->geometry();
    // Its page stays until the next window closes: with no page left, the
    // engine would end the process that draws them, and the new window
    // would wait for a new one, unlike a window of the program.
    delete m_impl->closed;
    m_impl->closed = m_impl->view;
    m_impl->closed->page()->disconnect();  // its loads are no longer ours
    m_impl->closed->hide();
    m_impl->view = nullptr;
}

void BareBrowser::OpenWindow() {
    if (m_impl->view) return;
    m_impl->loaded = false;
    m_impl->view = NewBareView(*m_impl, m_impl->geometry);
}

BareBrowser::~BareBrowser() {
    delete m_impl->view;
    delete m_impl->closed;
    // The profile goes after its pages.
    delete m_impl->profile;
}

void BareBrowser::Resize(int cx, int cy) {
    m_impl->geometry.setSize(QSize(cx, cy));
    if (m_impl->view) m_impl->view->resize(cx, cy);
}

void BareBrowser::Load(const std::string& pathOrBlank) {
    OpenWindow();
    m_impl->loaded = false;
    const QString text = QString::fromStdString(pathOrBlank);
    m_impl->view->load(text == QLatin1String("about:blank") ? QUrl(text)
                                                            : QUrl::fromLocalFile(text));
}

bool BareBrowser::Loaded() const {
    return m_impl->loaded;
}

// Paints reach the watch before the widget paints; it lets the widget paint
// first and then looks at what it painted.
struct PaintWatch::Impl : QObject {
    std::vector<QPointer<QWidget>> roots;
    // What each widget showed at its last paint.
    std::map<const QWidget*, QImage> shown;
    std::int64_t lastChange = 0;
    std::int64_t firstChange = 0;
    std::int64_t lastPaint = 0;
    int changes = 0;
    bool inside = false;
    bool all = false;

    bool Watched(const QWidget* w) const {
        if (all) return true;
        for (const QWidget* p = w; p; p = p->parentWidget()) {
            for (const QPointer<QWidget>& root : roots) {
                if (root == p) return true;
            }
        }
        return false;
    }

    // Whether a widget above it (a later sibling of the widget or of one of
    // its parents) hides all of it: what it paints then is not on the screen.
    static bool Covered(const QWidget* w) {
        for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
            const QWidget* parent = p->parentWidget();
            if (!parent) break;
            const QObjectList& siblings = parent->children();
            for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(p)) + 1; i < siblings.size();
                 ++i) {
                const auto* above = qobject_cast<const QWidget*>(siblings[i]);
                if (above && above->isVisible() && !above->isWindow() &&
                    above->geometry().contains(p->geometry())) {
                    return true;
                }
            }
        }
        return false;
    }

    // What the widget shows now, or a null picture for widgets whose
    // pictures the watch cannot read.
    static QImage Picture(QWidget* w) {
        if (auto* quick = qobject_cast<QQuickWidget*>(w)) return quick->grabFramebuffer();
        if (auto* own = dynamic_cast<detail::WndWidget*>(w)) {
            return own->impl ? own->impl->surface : QImage();
        }
        return {};
    }

    void Changed(bool painted) {
        lastChange = SteadyNowNs();
        if (painted) lastPaint = lastChange;
        if (changes++ == 0) firstChange = lastChange;
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (!object->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(object);
        if (event->type() == QEvent::Hide && w->isWindow() && Watched(w)) {
            // What lay below shows again.
            shown.erase(w);
            Changed(false);
            return false;
        }
        if (event->type() == QEvent::Show && Watched(w)) {
            // A pane shown again puts its picture where another one was, even
            // when it is the picture it had when it was hidden: its next paint
            // is a change.
            shown.erase(w);
            return false;
        }
        if (event->type() != QEvent::Paint || inside) return false;
        if (!Watched(w)) return false;
        if (Covered(w)) return false;
        inside = true;
        static_cast<QObject*>(w)->event(event);
        inside = false;
        QImage now = Picture(w);
        if (!now.isNull()) {
            QImage& before = shown[w];
            if (before != now) {
                before = now;
                Changed(true);
            }
        }
        return true;
    }
};

PaintWatch::PaintWatch() : m_impl(std::make_unique<Impl>()) {
    qApp->installEventFilter(m_impl.get());
}

PaintWatch::~PaintWatch() {
    if (qApp) qApp->removeEventFilter(m_impl.get());
}

void PaintWatch::Watch(const CWnd& wnd) {
    if (detail::WindowImpl* impl = detail::ImplOf(wnd.m_hWnd))
        m_impl->roots.emplace_back(impl->widget);
}

void PaintWatch::Watch(const BareBrowser& view) {
    if (view.m_impl->view) m_impl->roots.emplace_back(view.m_impl->view);
}

void PaintWatch::WatchAll() {
    m_impl->all = true;
}

void PaintWatch::Clear() {
    m_impl->roots.clear();
    m_impl->all = false;
}

void PaintWatch::Restart() {
    m_impl->lastChange = 0;
    m_impl->firstChange = 0;
    m_impl->lastPaint = 0;
    m_impl->changes = 0;
}

std::int64_t PaintWatch::LastChangeNs() const {
    return m_impl->lastChange;
}

std::int64_t PaintWatch::FirstChangeNs() const {
    return m_impl->firstChange;
}

std::int64_t PaintWatch::LastPaintNs() const {
    return m_impl->lastPaint;
}

int PaintWatch::Changes() const {
    return m_impl->changes;
}

}  // namespace plat
