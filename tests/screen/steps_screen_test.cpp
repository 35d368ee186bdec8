// The learner's screen between a click and its answer, read many times a
// second: a step that enters or leaves play mode or brings up a window never
// shows the screen black (a window put on the screen before it was painted,
// or taken off it to be placed anew), nor the home page once the learner has
// left it (a page the main window shows again before the next one covers it).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "screen_journey.h"

namespace screentest {
namespace {

namespace fs = std::filesystem;

constexpr Spot kPapers{272, 67};
constexpr Spot kExercises{168, 67};
constexpr Spot kStartPaper{665, 620};
constexpr Spot kLogin{324, 347};
constexpr Spot kLessons{65, 67};
constexpr Spot kFirstQuestion{347, 171};
constexpr Spot kStartPractice{845, 624};
constexpr Spot kExercisesHelp{940, 624};
// The practice player's buttons.
constexpr Spot kHint{834, 394};
constexpr Spot kEndPractice{847, 482};
// The examination panel's 选题, and the question grid's 返回 from its corner.
constexpr Spot kPanelChoose{224, 13};
constexpr Spot kGridBack{158, 142};
// The lesson list's first lesson.
constexpr Spot kFirstLesson{417, 138};
// The examination panel's 结束考试, from the panel's client corner.
constexpr Spot kPanelEnd{33, 142};
// On a window 600 high the list panes' buttons move up.
constexpr int kShorter = 83;
constexpr Spot kStartPracticeLow{845, 624 - kShorter};
constexpr Spot kStartLessonLow{846, 533};

// The main window's caption and border above its pages.
constexpr int kMainCaption = 50;
// A reading that shows the screen mostly black.
constexpr double kMostlyBlack = 0.5;
// A reading shows the home page where this share of the page's pixels lie
// as the home page showed them.
constexpr double kHomeShown = 0.25;
// Two readings of a window differ in no more than this share of pixels when
// they show the same (a button lit under the pointer).
constexpr double kSameWindow = 0.02;
// A step that has held still this long has given its answer.
constexpr auto kSettled = std::chrono::milliseconds(800);
constexpr auto kStepLimit = std::chrono::seconds(60);
// A step that shows what it was to show and goes on moving (a hint that
// blinks) has answered after this long.
constexpr auto kAnswered = std::chrono::seconds(2);

// The colour most pixels of `shot` have.
std::uint32_t CommonColour(const Shot& shot) {
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t p : shot.pixels) ++counts[p];
    std::uint32_t common = 0;
    int most = 0;
    for (const auto& [colour, n] : counts) {
        if (n > most) most = n, common = colour;
    }
    return common;
}

// The share of the pixels of the page `home` that the screen reading
// `screen` shows unchanged with the page's corner at `at`; pixels of the
// page's most common colour (`common`) count for nothing, as another page
// may share its background.
double HomeShare(const Shot& screen, const Shot& home, const Box& at, std::uint32_t common) {
    long same = 0, counted = 0;
    for (int y = 0; y < home.height; y += 2) {
        const int sy = at.y + y;
        for (int x = 0; x < home.width; x += 2) {
            const std::uint32_t want = home.pixels[static_cast<std::size_t>(y) * home.width + x];
            if (want == common) continue;
            ++counted;
            const int sx = at.x + x;
            if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
            if (screen.pixels[static_cast<std::size_t>(sy) * screen.width + sx] == want) ++same;
        }
    }
    return counted ? static_cast<double>(same) / static_cast<double>(counted) : 0;
}

// The part of a reading of the whole screen that lies in `box`.
Shot Crop(const Shot& screen, const Box& box) {
    Shot part;
    const int x0 = std::max(box.x, 0), y0 = std::max(box.y, 0);
    const int x1 = std::min(box.Right(), screen.width), y1 = std::min(box.Bottom(), screen.height);
    if (x1 <= x0 || y1 <= y0) return part;
    part.width = x1 - x0;
    part.height = y1 - y0;
    part.pixels.reserve(static_cast<std::size_t>(part.width) * part.height);
    for (int y = y0; y < y1; ++y) {
        const auto row = screen.pixels.begin() + static_cast<std::ptrdiff_t>(y) * screen.width;
        part.pixels.insert(part.pixels.end(), row + x0, row + x1);
    }
    return part;
}

void WritePicture(const Shot& shot, const fs::path& to) {
    std::ofstream out(to, std::ios::binary);
    out << "P6\n" << shot.width << " " << shot.height << "\n255\n";
    for (std::uint32_t p : shot.pixels) {
        const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8),
                             static_cast<char>(p)};
        out.write(rgb, 3);
    }
}

// What a step is checked for beside black and blank windows.
struct StepChecks {
    // The home page counts as wrong (the learner has left it).
    bool homeLeft = true;
    // Every reading of the main window's place that differs from the one
    // before goes here.
    std::vector<Shot>* mainReadings = nullptr;
};

class StepsOnScreen : public ScreenJourney {
protected:
    // The home page as the learner first sees it.
    void StartAtHome() {
        ASSERT_NO_FATAL_FAILURE(Start());
        // The page, below the caption every page of the main window shares,
        // once it shows more than its background.
        ASSERT_TRUE(WaitUntil([&] {
            m_homeBox = Main();
            m_homeBox.y += kMainCaption;
            m_homeBox.height -= kMainCaption;
            m_home = m_screen.Grab(m_homeBox);
            m_homeCommon = CommonColour(m_home);
            return m_home.Share([&](std::uint32_t p) { return p == m_homeCommon; }) < 0.9;
        })) << "no home page";
        if (const char* keep = std::getenv("TESSALY_SCREEN_READINGS")) {
            WritePicture(m_home, fs::path(keep) / "home.ppm");
        }
    }

    struct Watched {
        int readings = 0;
        int black = 0;
        int blank = 0;
        int home = 0;
        std::string first;  // the first wrong reading, told
    };

    // Reads the whole screen as often as it can from now until `done` holds
    // and the screen has held still for a while, and counts the readings
    // that show the main window's place or a window of the program mostly
    // black, a window blank, or the home page. With
    // TESSALY_SCREEN_READINGS set to a folder, every reading that differs
    // from the one before is written there, to be looked at.
    Watched WatchStep(const std::string& step, const std::function<bool()>& done,
                      const StepChecks& checks = {}) {
        Watched watched;
        const Box screen = m_screen.ScreenBox();
        const Box mainBefore = Main();
        const char* keep = std::getenv("TESSALY_SCREEN_READINGS");
        const auto start = std::chrono::steady_clock::now();
        auto stillSince = start;
        std::optional<std::chrono::steady_clock::time_point> doneAt;
        Shot first, last;
        while (std::chrono::steady_clock::now() - start < kStepLimit) {
            const bool heldBefore = m_screen.PictureHeld();
            Shot now = m_screen.Grab(screen);
            // A reading taken while the program held a picture of the screen
            // shows that picture: the windows listed lie below it.
            const bool pictureShown = heldBefore && m_screen.PictureHeld();
            const auto at = std::chrono::steady_clock::now();
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(at - start).count();
            ++watched.readings;
            if (first.pixels.empty()) first = now;
            if (now == last) {
                if (!doneAt && Done(done)) doneAt = at;
                if (Answered(doneAt, at, stillSince)) break;
                continue;
            }
            // Black where the main window lay as the step began, or where a
            // window of the program lies now.
            double black = Crop(now, mainBefore).BlackShare();
            std::string blackAt = "the main window's place";
            // (A window whose place shows what it showed as the step began
            // is not on the screen yet.)
            // A window on the screen that shows one colour shows nothing yet
            // (a page not drawn; where a manager frames it, the window is
            // what lies inside the frame).
            std::string blank;
            for (const TopWindow& w : m_screen.Windows()) {
                if (pictureShown) break;
                const Shot place = Crop(now, w.box);
                if (place == Crop(first, w.box)) continue;
                if (const double share = place.BlackShare(); share > black) {
                    black = share;
                    blackAt = w.title;
                }
                if (place.Colours(2) < 2) blank = w.title;
            }
            // The home page where it was, or where the main window is now.
            Box main = Main();
            main.y += kMainCaption;
            const double home =
                checks.homeLeft ? std::max(HomeShare(now, m_home, m_homeBox, m_homeCommon),
                                           HomeShare(now, m_home, main, m_homeCommon))
                                : 0;
            if (checks.mainReadings) checks.mainReadings->push_back(Crop(now, mainBefore));
            std::string wrong;
            if (black > kMostlyBlack) {
                ++watched.black;
                wrong = "black " + std::to_string(black) + " at " + blackAt;
            }
            if (!blank.empty()) {
                ++watched.blank;
                wrong += (wrong.empty() ? "" : ", ") + blank + " blank";
            }
            if (home > kHomeShown) {
                ++watched.home;
                wrong +=
                    (wrong.empty() ? "" : ", ") + std::string("home page ") + std::to_string(home);
            }
            if (!wrong.empty() && watched.first.empty()) {
                watched.first = "at " + std::to_string(ms) + " ms: " + wrong;
            }
            if (keep) {
                WritePicture(now, fs::path(keep) / (step + "-" + std::to_string(ms) + "ms-home" +
                                                    std::to_string(home).substr(0, 4) + "-" +
                                                    (wrong.empty() ? "ok" : "WRONG") + ".ppm"));
            }
            last = std::move(now);
            stillSince = at;
            if (!doneAt && Done(done)) doneAt = at;
            if (Answered(doneAt, at, stillSince)) break;
        }
        return watched;
    }

    // The step shows what it was to show, on the screen itself: while the
    // program holds the screen's picture the windows below it change unseen,
    // and the picture neither changes nor takes a click, so a step answered
    // below it has not answered yet.
    bool Done(const std::function<bool()>& done) {
        if (m_screen.PictureHeld()) return false;
        return done();
    }

    // The share of pixels in which two readings of one place differ.
    static double Differ(const Shot& a, const Shot& b) {
        if (a.width != b.width || a.height != b.height) return 1;
        long differ = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) differ += a.pixels[i] != b.pixels[i];
        return a.pixels.empty() ? 0 : static_cast<double>(differ) / static_cast<double>(a.pixels.size());
    }

    // Whether the screen shows in `box` what it did not show in `before`
    // (a reading of the whole screen).
    bool Changed(const Shot& before, const Box& box) {
        const Shot now = m_screen.Grab(box);
        int differ = 0;
        for (int y = 0; y < now.height; ++y) {
            for (int x = 0; x < now.width; ++x) {
                const int bx = box.x + x, by = box.y + y;
                if (bx < 0 || by < 0 || bx >= before.width || by >= before.height) continue;
                if (now.pixels[static_cast<std::size_t>(y) * now.width + x] !=
                    before.pixels[static_cast<std::size_t>(by) * before.width + bx]) {
                    ++differ;
                }
            }
        }
        return differ > now.width * now.height / 4;
    }

    // The step has given its answer: it shows what it was to show and has
    // held still since, or has gone on (a hint that blinks) for a while.
    static bool Answered(const std::optional<std::chrono::steady_clock::time_point>& doneAt,
                         std::chrono::steady_clock::time_point at,
                         std::chrono::steady_clock::time_point stillSince) {
        return doneAt && (at - stillSince >= kSettled || at - *doneAt >= kAnswered);
    }

    ::testing::AssertionResult Painted(const Watched& w) {
        if (w.black == 0 && w.blank == 0 && w.home == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << w.black << " readings mostly black, " << w.blank << " with a window blank and "
               << w.home << " showing the home page, of " << w.readings << "; the first "
               << w.first;
    }

    // From a list of the toolbar's `button`, its first item and its `start`:
    // on a screen 600 high the player plays in play mode, shown whole.
    void StartInPlayMode(const std::string& step, Spot button, Spot first, Spot start) {
        ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(button));
        ASSERT_NO_FATAL_FAILURE(ClickMain(first));
        const Box list = Main();
        const Shot before = m_screen.Grab(m_screen.ScreenBox());
        m_screen.Click(list.x + start.x, list.y + start.y);
        // Until play mode shows the player where the list was.
        const auto playing = [&] {
            return Main().height > m_screen.ScreenBox().height && Changed(before, list);
        };
        EXPECT_TRUE(Painted(WatchStep(step, playing)));
    }

    Box m_homeBox;
    Shot m_home;
    std::uint32_t m_homeCommon = 0;
};

TEST_F(StepsOnScreen, EnteringAndHandingInAnExaminationShowNoBlackAndNoHomePage) {
    ASSERT_NO_FATAL_FAILURE(StartAtHome());
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kPapers));
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kStartPaper));
    const Box login = Main();
    const Shot before = m_screen.Grab(m_screen.ScreenBox());
    m_screen.Click(login.x + kLogin.x, login.y + kLogin.y);
    // Until the panel shows itself at its place, where the screen showed
    // something else.
    const auto panelShown = [&] {
        const std::vector<TopWindow> now = m_screen.Windows();
        const TopWindow* panel = Titled(now, "第1题");
        return panel && Changed(before, panel->box) &&
               ShowsPicture(m_screen.Grab(ClientOf(*panel)));
    };
    EXPECT_TRUE(Painted(WatchStep("login", panelShown)));
    const std::vector<TopWindow> withPanel = m_screen.Windows();
    const TopWindow* panel = Titled(withPanel, "第1题");
    ASSERT_TRUE(panel) << "no examination panel";
    const Box client = ClientOf(*panel);

    // 选题: the question grid comes over the question painted, and goes.
    m_screen.Click(client.x + kPanelChoose.x, client.y + kPanelChoose.y);
    EXPECT_TRUE(Painted(
        WatchStep("grid", [&] { return NewWindow(withPanel, m_screen.Windows()) != nullptr; })));
    const std::vector<TopWindow> withGrid = m_screen.Windows();
    const TopWindow* grid = NewWindow(withPanel, withGrid);
    ASSERT_TRUE(grid) << "no question grid";
    const TopWindow shownGrid = *grid;
    m_screen.Click(shownGrid.box.x + kGridBack.x, shownGrid.box.y + kGridBack.y);
    ASSERT_TRUE(WaitUntilGone(shownGrid.id));

    // 结束考试, and yes to both of its questions (time left, items not done).
    const std::optional<TopWindow> early =
        ClickForWindow(client.x + kPanelEnd.x, client.y + kPanelEnd.y);
    ASSERT_TRUE(early) << "no question whether to end before the time";
    const std::vector<TopWindow> withEarly = m_screen.Windows();
    m_screen.Key("Return");
    const std::optional<TopWindow> undone = WaitForWindow(withEarly);
    ASSERT_TRUE(undone) << "no question whether to end with items not done";
    const Shot examination = m_screen.Grab(m_screen.ScreenBox());
    m_screen.Key("Return");
    // Until the result page shows where the stage was.
    const auto resultShown = [&] {
        const Box main = Main();
        return Titled(m_screen.Windows(), "第1题") == nullptr &&
               main.width < m_screen.ScreenBox().width && Changed(examination, main);
    };
    EXPECT_TRUE(Painted(WatchStep("hand-in", resultShown)));
}

// A list's help, practice started, its hint panel and its end, on a
// screen as high as the window.
TEST_F(StepsOnScreen, PracticeItsHintAndAListsHelpShowNoBlackAndNoHomePage) {
    ASSERT_NO_FATAL_FAILURE(StartAtHome());
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kExercises));
    const Box list = Main();
    const std::vector<TopWindow> alone = m_screen.Windows();
    m_screen.Click(list.x + kExercisesHelp.x, list.y + kExercisesHelp.y);
    EXPECT_TRUE(Painted(
        WatchStep("help", [&] { return NewWindow(alone, m_screen.Windows()) != nullptr; })));
    const std::vector<TopWindow> withHelp = m_screen.Windows();
    const TopWindow* help = NewWindow(alone, withHelp);
    ASSERT_TRUE(help) << "no help pop-up";
    const TopWindow shownHelp = *help;
    ASSERT_NO_FATAL_FAILURE(CloseWithItsCloseBox(shownHelp));
    ASSERT_TRUE(WaitUntilGone(shownHelp.id));

    ASSERT_NO_FATAL_FAILURE(ClickMain(kFirstQuestion));
    const Shot listShown = m_screen.Grab(m_screen.ScreenBox());
    m_screen.Click(list.x + kStartPractice.x, list.y + kStartPractice.y);
    EXPECT_TRUE(Painted(WatchStep("practice", [&] { return Changed(listShown, list); })));

    const std::vector<TopWindow> playing = m_screen.Windows();
    m_screen.Click(list.x + kHint.x, list.y + kHint.y);
    EXPECT_TRUE(Painted(
        WatchStep("hint", [&] { return NewWindow(playing, m_screen.Windows()) != nullptr; })));

    const Shot practice = m_screen.Grab(m_screen.ScreenBox());
    m_screen.Click(list.x + kEndPractice.x, list.y + kEndPractice.y);
    EXPECT_TRUE(Painted(WatchStep("end", [&] { return Changed(practice, list); })));
}

// A list asked for as soon as the home page shows, while the pages of the
// other panes may still be loading.
TEST_F(StepsOnScreen, AListAskedForAtTheStartShowsNoHalfLoadedPage) {
    ASSERT_NO_FATAL_FAILURE(StartAtHome());
    const Box main = Main();
    const Shot home = m_screen.Grab(m_screen.ScreenBox());
    m_screen.Click(main.x + kLessons.x, main.y + kLessons.y);
    StepChecks checks;
    checks.homeLeft = false;  // the step starts on it
    std::vector<Shot> readings;
    checks.mainReadings = &readings;
    EXPECT_TRUE(
        Painted(WatchStep("lessons", [&] { return Changed(home, m_homeBox); }, checks)));
    // The window goes from the home page to the list in one change: no
    // reading shows the list's place white, or the list without the menu
    // beside it, or laid out anew. (A button under the pointer may light.)
    ASSERT_FALSE(readings.empty());
    const Shot before = Crop(home, main);
    const Shot& shown = readings.back();
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const double fromBefore = Differ(readings[i], before);
        const double fromShown = Differ(readings[i], shown);
        EXPECT_TRUE(fromBefore < kSameWindow || fromShown < kSameWindow)
            << "reading " << i << " of " << readings.size() << " is neither the home page ("
            << fromBefore << " of it differs) nor the list (" << fromShown << ")";
    }
}

// Practice on a screen 600 high starts in play mode.
TEST_F(StepsOnScreen, SmallScreenStartingPracticeShowsNoBlackAndNoHomePage) {
    ASSERT_NO_FATAL_FAILURE(StartAtHome());
    ASSERT_NO_FATAL_FAILURE(
        StartInPlayMode("practice", kExercises, kFirstQuestion, kStartPracticeLow));

    // Its end leaves play mode for the list again.
    const Shot practice = m_screen.Grab(m_screen.ScreenBox());
    const Box player = Main();
    m_screen.Click(player.x + kEndPractice.x, player.y + kEndPractice.y);
    const auto listAgain = [&] {
        const Box main = Main();
        return main.height <= m_screen.ScreenBox().height && Changed(practice, main);
    };
    EXPECT_TRUE(Painted(WatchStep("end", listAgain)));
}

// A lesson on a screen 600 high plays in play mode.
TEST_F(StepsOnScreen, SmallScreenStartingALessonShowsNoBlackAndNoHomePage) {
    ASSERT_NO_FATAL_FAILURE(StartAtHome());
    ASSERT_NO_FATAL_FAILURE(StartInPlayMode("lesson", kLessons, kFirstLesson, kStartLessonLow));
}

}  // namespace
}  // namespace screentest
