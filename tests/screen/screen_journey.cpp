/*
 * Runs the program on an X server in a throwaway folder and lets tests click it, watch its windows
 * and read its pixels. SetUp lays out the folder, Launch starts the process there, and TearDown
 * ends it before deleting the folder. Places are given from a window's corner and turned into
 * screen places by asking the server where that window stands at that moment. Nothing signals that
 * the program has answered, so the waiting methods poll pictures or the window list until a
 * condition holds or a minute has passed.
 */
#include "screen_journey.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace screentest {
namespace {

constexpr char kTitle[] = "Tessaly";
// The main window's quit button, from its corner.
constexpr Spot kQuit{990, 20};
// A learner gives the program this long to answer before calling it stuck.
constexpr auto kPatience = std::chrono::seconds(60);
constexpr int kExitWaitMs = 30'000;
// A picture that has held for this long is what the learner reads.
constexpr auto kStill = std::chrono::milliseconds(500);

// A program folder of its own: the packs and the executable are only read,
// so they are linked; what the program writes is copied.
void LayOutProgram(const fs::path& to) {
    const fs::path from = TESSALY_APPDIR;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        if (name == "dat" || name == "tessaly") {
            // Directories are made anew and only the files in them are linked. Hard links need
            // both folders on one file system, otherwise the copy throws, and a write into a
            // linked file would also change the source folder.
            fs::copy(entry.path(), to / name,
                     fs::copy_options::recursive | fs::copy_options::create_hard_links);
        } else if (name != "oprecord.mdb") {
            // oprecord.mdb matches neither branch, so each test starts without it.
            fs::copy(entry.path(), to / name, fs::copy_options::recursive);
        }
    }
}

}  // namespace

::testing::AssertionResult ShowsPicture(const Shot& shot) {
    const double black = shot.BlackShare();
    const int colours = shot.Colours();
    if (shot.pixels.empty()) return ::testing::AssertionFailure() << "nothing read";
    // Exactly half black with 8 colours still passes; 7 colours fail however little black there
    // is.
    if (black > 0.5 || colours < 8) {
        return ::testing::AssertionFailure()
               << "black share " << black << ", " << colours << " colours";
    }
    return ::testing::AssertionSuccess();
}

void ScreenJourney::SetUp() {
    ASSERT_TRUE(m_screen.Connected()) << "no X server at DISPLAY (tests/screen/on_x_server.sh)";
    m_manager = m_screen.ManagerRunning();
    std::string pattern = (fs::temp_directory_path() / "tessaly-screen-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // Set only once mkdtemp has filled in the name. TearDown also runs after a failed SetUp, and
    // then finds an empty path and removes nothing.
    m_root = pattern;
    m_dir = m_root / "program";
    LayOutProgram(m_dir);
    fs::create_directories(m_root / "run");
    // A runtime directory is expected to be open to its owner alone.
    fs::permissions(m_root / "run", fs::perms::owner_all);
}

void ScreenJourney::TearDown() {
    m_program.reset();  // one still running is killed
    std::error_code ec;
    fs::remove_all(m_root, ec);
}

// The path travels as $0, so the shell needs no quoting for it, and exec puts the program in the
// shell's place, so the exit code Quit reads is the program's own.
void ScreenJourney::Launch() {
    // What it prints goes with the test's own output: a pipe nobody reads
    // would stop it once full.
    m_program = std::make_unique<apptest::ChildProcess>(
        "/bin/sh", std::vector<std::string>{"-c", "exec \"$0\" 1>&2", (m_dir / "tessaly").string()},
        std::vector<std::string>{"QT_QPA_PLATFORM=xcb", "LC_ALL=zh_CN.UTF-8",
                                 "XDG_RUNTIME_DIR=" + (m_root / "run").string(),
                                 "QTWEBENGINE_DISABLE_SANDBOX=1",
                                 "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu"});
}

void ScreenJourney::Start() {
    Launch();
    WaitForHomePage();
}

void ScreenJourney::WaitForHomePage() {
    ASSERT_TRUE(m_screen.WaitFor(
        [&] {
            const Box main = Main();
            return main.width > 0 && ShowsPicture(m_screen.Grab(main));
        },
        kPatience))
        << "the main window never showed";
    // The home page is written and shown after the window first paints.
    const Box main = Main();
    // An empty shot differs from whatever is really read, so this waits for stillness alone.
    ASSERT_TRUE(WaitForNewPicture(main, Shot{}));
}

// Gives a box of zero width and height while no such window exists, which callers test for.
Box ScreenJourney::Main() {
    Box main;
    for (const TopWindow& w : m_screen.Windows()) {
        if (w.title == kTitle && w.box.width * w.box.height > main.width * main.height) {
            main = w.box;
        }
    }
    return main;
}

void ScreenJourney::ClickMain(Spot spot) {
    const Box main = Main();
    m_screen.Click(main.x + spot.x, main.y + spot.y);
}

// The clock restarts whenever the picture changes or equals `before`. If a new picture appears at
// 100 ms and changes again at 300 ms, the wait ends at 800 ms at the earliest.
bool ScreenJourney::WaitForNewPicture(const Box& box, const Shot& before) {
    Shot last;
    auto since = std::chrono::steady_clock::now();
    return m_screen.WaitFor(
        [&] {
            Shot now = m_screen.Grab(box);
            const auto at = std::chrono::steady_clock::now();
            if (now == before || now != last) {
                last = std::move(now);
                since = at;
                return false;
            }
            return at - since >= kStill;
        },
        kPatience);
}

// The same screen area is watched throughout, even if the click moves or resizes the window. A
// click that changes nothing there fails the test.
void ScreenJourney::ClickMainAndWait(Spot spot) {
    const Box main = Main();
    const Shot before = m_screen.Grab(main);
    ClickMain(spot);
    ASSERT_TRUE(WaitForNewPicture(main, before))
        << "no answer to a click at " << spot.x << "," << spot.y;
}

// `before` must be listed ahead of the input that opens the window, or a quick window would count
// as old. The three waits each have their own limit, so a failure can take about three minutes.
std::optional<TopWindow> ScreenJourney::WaitForWindow(const std::vector<TopWindow>& before) {
    std::optional<TopWindow> found;
    m_screen.WaitFor(
        [&] {
            const std::vector<TopWindow> now = m_screen.Windows();
            const TopWindow* added = NewWindow(before, now);
            if (!added) return false;
            found = *added;
            return true;
        },
        kPatience);
    // A window shown while the program holds the screen's picture is on the
    // screen once that picture goes.
    if (found && !m_screen.WaitFor([&] { return !m_screen.PictureHeld(); }, kPatience)) {
        return std::nullopt;
    }
    if (!found) return std::nullopt;
    // Where it stands now: the program or the manager may have placed it
    // anew meanwhile.
    found = Now(found->id).value_or(*found);
    if (!WaitForNewPicture(found->box, Shot{})) return std::nullopt;
    return Now(found->id).value_or(*found);
}

std::optional<TopWindow> ScreenJourney::ClickForWindow(int x, int y) {
    const std::vector<TopWindow> before = m_screen.Windows();
    m_screen.Click(x, y);
    return WaitForWindow(before);
}

std::optional<TopWindow> ScreenJourney::ClickMainForWindow(Spot spot) {
    const Box main = Main();
    return ClickForWindow(main.x + spot.x, main.y + spot.y);
}

// Goes by id, because titles are shared between windows.
bool ScreenJourney::WaitUntilGone(unsigned long id) {
    return m_screen.WaitFor(
        [&] {
            const std::vector<TopWindow> now = m_screen.Windows();
            return std::none_of(now.begin(), now.end(),
                                [&](const TopWindow& w) { return w.id == id; });
        },
        kPatience);
}

bool ScreenJourney::WaitUntil(const std::function<bool()>& done) {
    return m_screen.WaitFor(done, kPatience);
}

std::optional<TopWindow> ScreenJourney::Now(unsigned long id) {
    for (const TopWindow& w : m_screen.Windows()) {
        if (w.id == id) return w;
    }
    return std::nullopt;
}

::testing::AssertionResult ScreenJourney::Shows(const Box& box, const Check& check) {
    ::testing::AssertionResult last = ::testing::AssertionFailure() << "nothing read";
    // `last` outlives the polling, so a timeout reports what the final picture lacked.
    m_screen.WaitFor(
        [&] {
            last = check(m_screen.Grab(box));
            return static_cast<bool>(last);
        },
        kPatience);
    return last;
}

// Needs a Launch first, as m_program is null until then.
std::optional<int> ScreenJourney::Quit() {
    ClickMain(kQuit);
    return m_program->Wait(kExitWaitMs);
}

void ScreenJourney::CloseWithItsCloseBox(const TopWindow& shown) {
    const TopWindow window = Now(shown.id).value_or(shown);
    if (m_manager) {
        // The close box is taken as a square at the caption's right end: with a caption 24 high,
        // the click lands 12 left of the frame's right edge and 12 below its top.
        const int caption = window.box.y - window.frameBox.y;
        ASSERT_GT(caption, 0) << "the manager gave " << window.title << " no caption";
        m_screen.Click(window.frameBox.Right() - caption / 2, window.frameBox.y + caption / 2);
    } else {
        m_screen.Click(window.box.Right() - kOwnCloseBoxFromRight,
                       window.box.y + kOwnCloseBoxFromTop);
    }
}

// Without a manager, a 300x200 window at 100,100 has its client area at 103,126, sized 294x171.
Box ScreenJourney::ClientOf(const TopWindow& window) const {
    if (m_manager) return window.box;
    return {window.box.x + kOwnBorder, window.box.y + kOwnBorder + kOwnCaption,
            window.box.width - 2 * kOwnBorder, window.box.height - 2 * kOwnBorder - kOwnCaption};
}

}  // namespace screentest
