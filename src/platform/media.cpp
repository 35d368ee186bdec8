// The media graph over the toolkit's player. The toolkit's player differs from
// the graph the lesson player expects in five ways, each mended here: its
// stop rewinds (ours pauses and keeps the position), its end of stream is a
// status (ours queues an event and posts a message), an error while playing
// only changes its state (ours queues an event and posts a message too), its
// loading is asynchronous (ours waits for the verdict) and its volume is
// linear (ours is in hundredths of a decibel). Pictures arrive in a video sink and are drawn
// by a child window of our own, so they show in window snapshots too.

#include "platform/media.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QImage>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/files.h"
#include "window_internal.h"

namespace plat {
namespace {

constexpr double kDbPerHundredth = 0.01;
constexpr std::int64_t kUnitsPerMs = kMediaUnitsPerSecond / 1000;
// An end of stream further than this before the duration is a stream that
// broke off (the file was cut short), not the end of the clip.
constexpr qint64 kShortEndMs = 1000;

std::function<std::unique_ptr<MediaGraph>()>& Factory() {
    static std::function<std::unique_ptr<MediaGraph>()> factory;
    return factory;
}

// The program plays through GStreamer whatever the environment says; the
// toolkit reads the choice when its first player is made.
void SelectGStreamerBackend() {
    static const bool selected = [] {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
        return true;
    }();
    (void)selected;
}

// Draws the last picture stretched over the whole window, black before the first.
class FrameWidget : public QWidget {
public:
    explicit FrameWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QImage frame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (frame.isNull()) {
            painter.fillRect(rect(), Qt::black);
        } else {
            painter.drawImage(rect(), frame);
        }
    }
};

class VideoWindow : public CWnd {
public:
    BOOL Make(CWnd* owner) {
        Impl()->nativeFactory = [](QWidget* parent) -> QWidget* { return new FrameWidget(parent); };
        SetHitTransparent(true);
        return CreateEx(0, "", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 0, 0),
                        owner, 0);
    }
    void Show(const QImage& image) {
        auto* widget = static_cast<FrameWidget*>(Impl()->widget.data());
        if (!widget) return;
        widget->frame = image;
        widget->update();
    }
};

class ToolkitGraph : public MediaGraph {
public:
    ToolkitGraph() {
        m_player.setAudioOutput(&m_audio);
        m_player.setVideoSink(&m_sink);
        m_audio.setVolume(1.0F);
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_context,
                         [this](const QVideoFrame& frame) {
                             m_frame = frame.toImage();
                             if (m_window) m_window->Show(m_frame);
                         });
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_context,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::InvalidMedia) {
                                 OnBrokenOff();
                             } else if (status == QMediaPlayer::EndOfMedia) {
                                 if (m_player.position() < m_player.duration() - kShortEndMs) {
                                     OnBrokenOff();
                                 } else {
                                     OnEndOfStream();
                                 }
                             }
                         });
        // Errors while loading are RenderFile's verdict; one that comes later
        // leaves the toolkit's player doing nothing, without a word.
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_context,
                         [this] { OnBrokenOff(); });
    }
    ~ToolkitGraph() override {
        QObject::disconnect(&m_sink, nullptr, &m_context, nullptr);
        QObject::disconnect(&m_player, nullptr, &m_context, nullptr);
        m_player.stop();
    }

    bool RenderFile(const std::string& winPath) override {
        if (!FileExists(winPath)) return false;
        m_player.setSource(QUrl::fromLocalFile(QString::fromStdString(NativePath(winPath))));
        if (!Settled()) {
            QEventLoop loop;
            QTimer timeout;
            timeout.setSingleShot(true);
            QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
            QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &loop, [this, &loop] {
                if (Settled()) loop.quit();
            });
            QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
            timeout.start(kMediaLoadTimeoutMs);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        // A clip must say how long it lasts: a file cut after its headers
        // loads as a clip of no length and plays nothing.
        const QMediaPlayer::MediaStatus status = m_player.mediaStatus();
        m_rendered =
            m_player.error() == QMediaPlayer::NoError &&
            (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
             status == QMediaPlayer::BufferingMedia) &&
            m_player.duration() > 0;
        return m_rendered;
    }

    bool SetNotifyWindow(HWND hwnd, UINT message) override {
        m_notify = hwnd;
        m_message = message;
        return true;
    }
    bool GetEvent(long* code) override {
        if (m_events.empty()) return false;
        *code = m_events.front();
        m_events.pop_front();
        return true;
    }

    bool Run() override {
        if (!Loaded()) return false;
        if (m_atEnd) {
            // A graph run at its end ends again at once.
            m_state = kGraphRunning;
            OnEndOfStream();
            return true;
        }
        m_player.play();
        m_state = kGraphRunning;
        return true;
    }
    bool Pause() override {
        if (!Loaded()) return false;
        if (!m_atEnd) m_player.pause();
        m_state = kGraphPaused;
        return true;
    }
    bool Stop() override {
        if (!Loaded()) return false;
        if (!m_atEnd) m_player.pause();
        m_state = kGraphStopped;
        return true;
    }
    bool GetState(int, int* state) override {
        *state = m_state;
        return true;
    }

    bool GetDuration(std::int64_t* duration) override {
        if (!Loaded()) return false;
        *duration = m_player.duration() * kUnitsPerMs;
        return true;
    }
    bool GetCurrentPosition(std::int64_t* position) override {
        if (!Loaded() && !m_brokenOff) return false;
        *position = (m_atEnd ? m_player.duration() : m_player.position()) * kUnitsPerMs;
        return true;
    }
    bool SetPosition(std::int64_t position) override {
        if (!Loaded()) return false;
        const qint64 ms = std::clamp<qint64>(position / kUnitsPerMs, 0, m_player.duration());
        if (m_atEnd) {
            // The toolkit's player stopped itself at the end: it is cued again
            // where asked, in the state the graph claims.
            m_atEnd = false;
            m_player.setPosition(ms);
            if (m_state == kGraphRunning) {
                m_player.play();
            } else {
                m_player.pause();
            }
            m_player.setPosition(ms);
            return true;
        }
        m_player.setPosition(ms);
        return true;
    }

    bool GetVolume(long* volume) override {
        *volume = HundredthsDbVolume(m_audio.volume());
        return true;
    }
    bool PutVolume(long volume) override {
        if (volume < kVolumeSilence || volume > kVolumeFull) return false;
        m_audio.setVolume(static_cast<float>(LinearVolume(volume)));
        return true;
    }

    bool SetOwner(CWnd* owner) override {
        m_window.reset();
        if (!owner || !owner->m_hWnd) return owner == nullptr;
        auto window = std::make_unique<VideoWindow>();
        if (!window->Make(owner)) return false;
        m_window = std::move(window);
        if (!m_frame.isNull()) m_window->Show(m_frame);
        return true;
    }
    bool SetVisible(bool visible) override {
        if (!m_window) return false;
        m_window->ShowWindow(visible ? SW_SHOW : SW_HIDE);
        return true;
    }
    bool SetWindowPosition(const CRect& rect) override {
        if (!m_window) return false;
        return m_window->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                      SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    bool Settled() const {
        const QMediaPlayer::MediaStatus status = m_player.mediaStatus();
        return status != QMediaPlayer::NoMedia && status != QMediaPlayer::LoadingMedia;
    }
    bool Loaded() const {
        return m_rendered && !m_brokenOff && m_player.error() == QMediaPlayer::NoError &&
               m_player.mediaStatus() != QMediaPlayer::NoMedia &&
               m_player.mediaStatus() != QMediaPlayer::InvalidMedia;
    }
    void OnEndOfStream() {
        m_atEnd = true;
        Notify(kEventComplete);
    }
    void OnBrokenOff() {
        if (!m_rendered || m_brokenOff) return;
        m_brokenOff = true;
        Notify(kEventFailed);
    }
    void Notify(long event) {
        m_events.push_back(event);
        if (m_notify) ::PostMessage(m_notify, m_message, 0, 0);
    }

    QObject m_context;  // owns the connections; declared first, so it goes last
    QAudioOutput m_audio;
    QVideoSink m_sink;
    QMediaPlayer m_player;  // goes before its outputs
    QImage m_frame;
    std::unique_ptr<VideoWindow> m_window;
    std::deque<long> m_events;
    HWND m_notify = 0;
    UINT m_message = 0;
    int m_state = kGraphStopped;
    bool m_atEnd = false;
    bool m_rendered = false;
    bool m_brokenOff = false;
};

}  // namespace

std::unique_ptr<MediaGraph> CreateMediaGraph() {
    if (Factory()) return Factory()();
    SelectGStreamerBackend();
    return std::make_unique<ToolkitGraph>();
}

void SetMediaGraphFactory(std::function<std::unique_ptr<MediaGraph>()> factory) {
    Factory() = std::move(factory);
}

double LinearVolume(long hundredthsDb) {
    if (hundredthsDb <= kVolumeSilence) return 0.0;
    if (hundredthsDb >= kVolumeFull) return 1.0;
    return std::pow(10.0, static_cast<double>(hundredthsDb) * kDbPerHundredth / 20.0);
}

long HundredthsDbVolume(double linear) {
    if (linear <= 0.0) return kVolumeSilence;
    if (linear >= 1.0) return kVolumeFull;
    const long level = std::lround(20.0 * std::log10(linear) / kDbPerHundredth);
    return std::max(level, kVolumeSilence);
}

}  // namespace plat
