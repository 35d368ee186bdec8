// The toolkit's media graph on a real lesson clip of the sample course,
// headless: it loads with its duration, plays, pauses, seeks, stops keeping
// its position, reaches its end with the completion posted and the position
// left at the end; a clip cut short while it plays breaks off; a missing file
// and files that are not clips fail at once.
// The media engine works in real time: these tests wait for it, bounded.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "harness.h"
#include "platform/app.h"
#include "platform/htmldialog.h"
#include "platform/media.h"

namespace {

namespace fs = std::filesystem;

constexpr UINT kNotify = WM_APP + 2001;
constexpr std::int64_t kSecond = plat::kMediaUnitsPerSecond;

// Counts the completion messages posted to it.
class Owner : public CWnd {
public:
    int notified = 0;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kNotify) {
            ++notified;
            return 0;
        }
        return CWnd::OnMessage(message, wParam, lParam);
    }
};

class MediaGraphTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tessaly-media-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        ASSERT_TRUE(
            m_owner.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    void TearDown() override {
        m_owner.DestroyWindow();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // The sample course's first lesson: 3 seconds of Ogg Theora.
    static std::string Clip() { return std::string(TESSALY_APPDIR) + "/dat/video/01.1.1.ogv"; }
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    static std::int64_t Position(plat::MediaGraph& graph) {
        std::int64_t p = -1;
        EXPECT_TRUE(graph.GetCurrentPosition(&p));
        return p;
    }
    // Real time passes for the media engine; the layer's messages are handled.
    static bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
        return plat::WaitForBrowser(
            [&] {
                plat::ProcessPendingMessages();
                return done();
            },
            ms);
    }

    fs::path m_dir;
    Owner m_owner;
};

TEST_F(MediaGraphTest, PlaysARealClipToItsEndKeepingTheGraphRules) {
    std::unique_ptr<plat::MediaGraph> graph = plat::CreateMediaGraph();
    ASSERT_TRUE(graph->RenderFile(Clip()));
    std::int64_t duration = 0;
    ASSERT_TRUE(graph->GetDuration(&duration));
    EXPECT_EQ(duration, 3 * kSecond);
    long volume = 1;
    EXPECT_TRUE(graph->GetVolume(&volume));
    EXPECT_EQ(volume, plat::kVolumeFull);
    ASSERT_TRUE(graph->SetNotifyWindow(m_owner.m_hWnd, kNotify));
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 240), &m_owner, 1));
    ASSERT_TRUE(graph->SetOwner(&host));
    ASSERT_TRUE(graph->SetVisible(true));
    ASSERT_TRUE(graph->SetWindowPosition(CRect(0, 0, 320, 240)));

    ASSERT_TRUE(graph->Run());
    ASSERT_TRUE(WaitFor([&] { return Position(*graph) >= kSecond / 2; }));
    ASSERT_TRUE(graph->Pause());
    int state = -1;
    EXPECT_TRUE(graph->GetState(10, &state));
    EXPECT_EQ(state, plat::kGraphPaused);

    ASSERT_TRUE(graph->SetPosition(2 * kSecond));
    EXPECT_TRUE(WaitFor([&] { return Position(*graph) == 2 * kSecond; }));
    // Stop keeps the position.
    ASSERT_TRUE(graph->Stop());
    EXPECT_TRUE(graph->GetState(10, &state));
    EXPECT_EQ(state, plat::kGraphStopped);
    EXPECT_EQ(Position(*graph), 2 * kSecond);

    ASSERT_TRUE(graph->PutVolume(-1420));
    EXPECT_TRUE(graph->GetVolume(&volume));
    EXPECT_EQ(volume, -1420);

    ASSERT_TRUE(graph->Run());
    ASSERT_TRUE(WaitFor([&] { return m_owner.notified > 0; }));
    long code = 0;
    ASSERT_TRUE(graph->GetEvent(&code));
    EXPECT_EQ(code, plat::kEventComplete);
    EXPECT_FALSE(graph->GetEvent(&code));
    EXPECT_EQ(Position(*graph), duration);
    ASSERT_TRUE(graph->Stop());
    EXPECT_EQ(Position(*graph), duration);

    // Cued again at the start, as the player's stop does.
    ASSERT_TRUE(graph->SetPosition(0));
    EXPECT_TRUE(WaitFor([&] { return Position(*graph) == 0; }));
    graph->SetOwner(nullptr);
    host.DestroyWindow();
}

// A clip cut short on disk while it plays ends where the cut is: the graph
// reports that the stream broke off, not that the clip was played to its end,
// and plays no more.
TEST_F(MediaGraphTest, AClipCutShortWhilePlayingBreaksOffInsteadOfEnding) {
    // Ten seconds of noise: too much for the engine to have read it all
    // ahead when the cut comes.
    const fs::path path = m_dir / "cut.ogv";
    const std::string encode = std::string(TESSALY_GST_LAUNCH) +
                               " -q videotestsrc num-buffers=100 pattern=snow ! "
                               "video/x-raw,width=160,height=120,framerate=10/1 ! theoraenc ! "
                               "oggmux ! filesink location='" +
                               path.string() + "'";
    ASSERT_EQ(std::system(encode.c_str()), 0);
    std::unique_ptr<plat::MediaGraph> graph = plat::CreateMediaGraph();
    ASSERT_TRUE(graph->RenderFile(path.string()));
    ASSERT_TRUE(graph->SetNotifyWindow(m_owner.m_hWnd, kNotify));
    ASSERT_TRUE(graph->Run());
    ASSERT_TRUE(WaitFor([&] { return Position(*graph) >= kSecond / 4; }));
    fs::resize_file(path, fs::file_size(path) / 4);
    ASSERT_TRUE(WaitFor([&] { return m_owner.notified > 0; }));
    long code = 0;
    ASSERT_TRUE(graph->GetEvent(&code));
    EXPECT_EQ(code, plat::kEventFailed);
    EXPECT_FALSE(graph->GetEvent(&code));
    // It stays where the cut ended it, well before the end.
    const std::int64_t position = Position(*graph);
    EXPECT_GE(position, kSecond / 4);
    EXPECT_LT(position, 9 * kSecond);
    EXPECT_FALSE(graph->Run());
    EXPECT_EQ(Position(*graph), position);
}

struct BadFile {
    const char* name;
    int bytes;  // of the real clip kept; -1: random bytes; 0: no file at all
};

void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

class MediaGraphBadFile : public MediaGraphTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MediaGraphBadFile, FailsToRenderAndNothingElseWorks) {
    const BadFile& c = GetParam();
    std::string path = (m_dir / "missing.ogv").string();
    if (c.bytes < 0) {
        std::mt19937 random(7);
        std::string noise(4000, '\0');
        for (char& ch : noise) ch = static_cast<char>(random());
        path = Write("noise.ogv", noise);
    } else if (c.bytes > 0) {
        std::ifstream in(Clip(), std::ios::binary);
        std::string head(static_cast<std::size_t>(c.bytes), '\0');
        in.read(head.data(), c.bytes);
        path = Write("cut.ogv", head);
    }
    std::unique_ptr<plat::MediaGraph> graph = plat::CreateMediaGraph();
    EXPECT_FALSE(graph->RenderFile(path));
    EXPECT_FALSE(graph->Run());
    std::int64_t duration = -1;
    EXPECT_FALSE(graph->GetDuration(&duration));
}

INSTANTIATE_TEST_SUITE_P(MediaGraph, MediaGraphBadFile,
                         ::testing::Values(BadFile{"Missing", 0}, BadFile{"Noise", -1},
                                           BadFile{"HeadersOnly", 5000}));

}  // namespace
