// Journeys on a real X server, read from the screen's pixels: the pop-ups of
// the program show what they hold over the main window, close, and give the
// program back; a message box takes its keys and nothing behind it hears
// them. Run by on_x_server.sh without a window manager, and again with one,
// where the manager's caption and stacking come into play.

#include "screen_journey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace screentest {
namespace {

// Places on the main window, from its corner (the sample course's layout).
namespace toolbar {
constexpr Spot kLessons{65, 67};
constexpr Spot kExercises{168, 67};
constexpr Spot kPapers{272, 67};
constexpr Spot kReview{377, 67};
}  // namespace toolbar

struct ListHelp {
    const char* name;
    Spot button;
    Spot help;  // the list's 使用说明
};

constexpr ListHelp kListHelps[] = {
    {"lessons", toolbar::kLessons, {940, 620}},
    {"exercises", toolbar::kExercises, {940, 624}},
    {"papers", toolbar::kPapers, {760, 620}},
    {"review", toolbar::kReview, {944, 620}},
};

// The exercise list's first question and its 开始.
constexpr Spot kFirstQuestion{347, 171};
constexpr Spot kStartPractice{845, 624};
// The practice player's buttons.
constexpr Spot kPrevious{841, 295};
constexpr Spot kNext{900, 295};
constexpr Spot kHint{834, 394};
constexpr Spot kEndPractice{847, 482};
// The paper list's 开始, and the login page's 登录.
constexpr Spot kStartPaper{665, 620};
constexpr Spot kLogin{324, 347};
// The examination panel's buttons, from the panel's corner.
constexpr Spot kPanelChoose{224, 13};
constexpr Spot kPanelEnd{33, 142};
constexpr Spot kPanelInputMethods{217, 166};
// The question grid's 返回, from the grid's corner.
constexpr Spot kGridBack{158, 142};

constexpr std::uint32_t Red(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
constexpr std::uint32_t Green(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
constexpr std::uint32_t Blue(std::uint32_t p) {
    return p & 0xFF;
}

// A help page: white, with dark text.
::testing::AssertionResult HelpPage(const Shot& shot) {
    if (auto shows = ShowsPicture(shot); !shows) return shows;
    const double white = shot.Share([](std::uint32_t p) { return p == 0xFFFFFF; });
    const double dark =
        shot.Share([](std::uint32_t p) { return Red(p) + Green(p) + Blue(p) < 200; });
    if (white > 0.5 && dark > 0.002) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "white " << white << ", dark " << dark;
}

// The hint panel: white, with the hint line in red.
::testing::AssertionResult HintLine(const Shot& shot) {
    if (auto shows = ShowsPicture(shot); !shows) return shows;
    const double white = shot.Share([](std::uint32_t p) { return p == 0xFFFFFF; });
    const double red =
        shot.Share([](std::uint32_t p) { return Red(p) > 180 && Green(p) < 90 && Blue(p) < 90; });
    if (white > 0.5 && red > 0.005) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "white " << white << ", red " << red;
}

// The caption the program draws where no manager runs: mostly its blue.
::testing::AssertionResult OwnCaption(const Shot& shot) {
    constexpr std::uint32_t kCaptionBlue = 0x0A246A;
    const double blue = shot.Share([](std::uint32_t p) { return p == kCaptionBlue; });
    if (blue > 0.4) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "caption blue " << blue;
}

// The question grid: its first cell, the question shown, is green.
::testing::AssertionResult GridWithCurrentCell(const Shot& shot) {
    if (auto shows = ShowsPicture(shot); !shows) return shows;
    const double green =
        shot.Share([](std::uint32_t p) { return Green(p) > 100 && Red(p) < 60 && Blue(p) < 60; });
    if (green > 0.005) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "green " << green;
}

class ScreenJourneys : public ScreenJourney {
protected:
    // Whether the window `id` lies above the window titled `title`, as the
    // server stacks them.
    bool Above(unsigned long id, const char* title) {
        const std::vector<TopWindow> now = m_screen.Windows();  // topmost first
        for (const TopWindow& w : now) {
            if (w.id == id) return true;
            if (w.title == title) return false;
        }
        return false;
    }

    // Starts practice at the exercise list's first question.
    void StartPractice() {
        ClickMainAndWait(toolbar::kExercises);
        ClickMain(kFirstQuestion);
        ClickMainAndWait(kStartPractice);
    }

    // A message box's only button, from the box's lower right corner.
    static constexpr int kBoxButtonFromRight = 51;
    static constexpr int kBoxButtonFromBottom = 25;
};

TEST_F(ScreenJourneys, EachListsHelpShowsItsPageOverTheListAndClosesWithItsCloseBox) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const ListHelp& list : kListHelps) {
        SCOPED_TRACE(list.name);
        ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(list.button));
        const std::optional<TopWindow> help = ClickMainForWindow(list.help);
        ASSERT_TRUE(help) << "no help pop-up";
        EXPECT_EQ(help->title, "帮助");
        // It lies over the list (the review list's wholly over the main
        // window), and its page shows there.
        EXPECT_TRUE(Shows(help->box, HelpPage));
        ASSERT_NO_FATAL_FAILURE(CloseWithItsCloseBox(*help));
        ASSERT_TRUE(WaitUntilGone(help->id)) << "the close box did not close the help";
    }
    // The program takes clicks again: the exercise list opens.
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(toolbar::kExercises));
    EXPECT_EQ(Quit(), 0);
}

TEST_F(ScreenJourneys, TheHintPanelShowsItsTextOverTheQuestion) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StartPractice());
    const std::optional<TopWindow> hint = ClickMainForWindow(kHint);
    ASSERT_TRUE(hint) << "no hint panel";
    EXPECT_TRUE(Shows(hint->box, HintLine));
    // A browser that comes into the main window after the hint panel's
    // (the login page's) still reaches the screen.
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kEndPractice));
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(toolbar::kPapers));
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kStartPaper));
    EXPECT_EQ(Quit(), 0);
}

TEST_F(ScreenJourneys, AMessageBoxTakesEnterEscAndSpaceAndNothingBehindItHearsThem) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StartPractice());
    for (const char* key : {"Return", "Escape", "space"}) {
        SCOPED_TRACE(key);
        // 上一题 on the first question: 已到第一题!
        const std::optional<TopWindow> box = ClickMainForWindow(kPrevious);
        ASSERT_TRUE(box) << "no message box";
        EXPECT_EQ(box->title, "重要提示");
        EXPECT_TRUE(Shows(box->box, ShowsPicture));
        // Without a manager the box draws its caption itself.
        if (!m_manager) {
            EXPECT_TRUE(Shows({box->box.x, box->box.y, box->box.width, kOwnBorder + kOwnCaption},
                              OwnCaption));
        }
        m_screen.Key(key);
        ASSERT_TRUE(WaitUntilGone(box->id)) << "the box did not take the key";
    }
    // Had a key reached the page's button behind the box, another box would
    // stand over the player now and take the click on 下一题.
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kNext));
    EXPECT_EQ(Titled(m_screen.Windows(), "重要提示"), nullptr);
    EXPECT_EQ(Quit(), 0);
}

TEST_F(ScreenJourneys, TheExaminationPanelItsQuestionGridAndItsBoxesShowAndStayOnTop) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(toolbar::kPapers));
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kStartPaper));
    const std::optional<TopWindow> shown = ClickMainForWindow(kLogin);
    ASSERT_TRUE(shown) << "no examination panel";
    const Box panel = ClientOf(*shown);
    EXPECT_TRUE(Shows(panel, ShowsPicture));
    // A click on the question leaves the panel above it: its 选题 still
    // answers where the learner sees it. The manager is asked to keep it
    // there; without one the server stacks it above.
    const Box stage = Main();
    m_screen.Click(stage.x + stage.width / 3, stage.y + stage.height / 2);
    if (m_manager) {
        const std::vector<std::string> state = m_screen.Atoms(shown->id, "_NET_WM_STATE");
        EXPECT_NE(std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE"), state.end())
            << "the manager is not asked to keep the panel on top";
    }
    EXPECT_TRUE(m_screen.WaitFor([&] { return Above(shown->id, "Tessaly"); }))
        << "the panel went below the question";
    const std::optional<TopWindow> grid =
        ClickForWindow(panel.x + kPanelChoose.x, panel.y + kPanelChoose.y);
    ASSERT_TRUE(grid) << "no question grid";
    EXPECT_TRUE(Shows(grid->box, GridWithCurrentCell));
    // 返回: the grid goes, and the learner sees what it covered again.
    const Shot covered = m_screen.Grab(grid->box);
    m_screen.Click(grid->box.x + kGridBack.x, grid->box.y + kGridBack.y);
    ASSERT_TRUE(WaitUntilGone(grid->id));
    ASSERT_TRUE(WaitForNewPicture(grid->box, covered));
    // The 输入法 menu shows its layouts and goes with Esc.
    const std::optional<TopWindow> layouts =
        ClickForWindow(panel.x + kPanelInputMethods.x, panel.y + kPanelInputMethods.y);
    ASSERT_TRUE(layouts) << "no 输入法 menu";
    EXPECT_TRUE(Shows(layouts->box, ShowsPicture));
    const Shot menu = m_screen.Grab(layouts->box);
    m_screen.Key("Escape");
    ASSERT_TRUE(WaitUntilGone(layouts->id));
    ASSERT_TRUE(WaitForNewPicture(layouts->box, menu));
    // 结束考试's first confirmation lies inside the panel and shows.
    const std::optional<TopWindow> confirm =
        ClickForWindow(panel.x + kPanelEnd.x, panel.y + kPanelEnd.y);
    ASSERT_TRUE(confirm) << "no confirmation";
    EXPECT_TRUE(Shows(confirm->box, ShowsPicture));
}

// Run under a window manager on the smallest screen the program supports,
// 1024x600 (on_x_server.sh --manager --size): each top-level window the
// learner meets carries its own title from the moment it shows, lies inside
// the screen, is offered by the manager only what its style gives it, and
// takes back a minimise its style does not give it.
class SmallScreenJourneys : public ScreenJourneys {
protected:
    // The places that move up with the list panes on a window 600 high.
    static constexpr int kShorter = 83;
    static constexpr Spot kExercisesHelp{940, 624 - kShorter};
    static constexpr Spot kStartPracticeLow{845, 624 - kShorter};
    static constexpr Spot kStartPaperLow{665, 620 - kShorter};
    // The lesson list's first lesson and its 开始.
    static constexpr Spot kFirstLesson{417, 138};
    static constexpr Spot kStartLessonLow{846, 533};

    // What the manager offers a window, of what a style can give or withhold.
    std::vector<std::string> Offered(const TopWindow& window) {
        static const std::set<std::string> kStyleGives = {
            "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
            "_NET_WM_ACTION_MINIMIZE"};
        std::vector<std::string> offered;
        for (const std::string& action : m_screen.Atoms(window.id, "_NET_WM_ALLOWED_ACTIONS")) {
            if (kStyleGives.count(action)) offered.push_back(action);
        }
        std::sort(offered.begin(), offered.end());
        return offered;
    }

    // The window, its frame included, lies inside the screen.
    ::testing::AssertionResult InsideTheScreen(const TopWindow& window) {
        const Box screen = m_screen.ScreenBox();
        const Box& f = window.frameBox;
        if (f.x >= 0 && f.y >= 0 && f.Right() <= screen.width && f.Bottom() <= screen.height) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << window.title << " at " << f << " on " << screen;
    }

    TopWindow MainWindow() {
        const Box main = Main();
        for (const TopWindow& w : m_screen.Windows()) {
            if (w.box == main) return w;
        }
        return {};
    }

    // A window without a minimise box that the manager minimises all the
    // same (with the window `along` that owns it) is back on the screen at
    // once, and holds still there: the learner can read and answer it.
    ::testing::AssertionResult ComesBackWhenMinimised(const TopWindow& window,
                                                      unsigned long along = 0) {
        if (!m_screen.Minimise(window.id)) {
            return ::testing::AssertionFailure() << "the manager did not minimise " << window.title;
        }
        if (!WaitUntil([&] { return Now(window.id) && (along == 0 || Now(along)); })) {
            return ::testing::AssertionFailure()
                   << window.title << " shown " << Now(window.id).has_value() << ", its owner "
                   << (along == 0 || Now(along).has_value());
        }
        if (!WaitForNewPicture(Now(window.id).value_or(window).box, Shot{})) {
            return ::testing::AssertionFailure() << window.title << " never held still";
        }
        return ::testing::AssertionSuccess();
    }

    // The program's icon on the first question's desktop (from the frame's
    // corner), and how far above the screen's foot the 600 rows high frame
    // begins in play mode (its lowest 2 rows lie below the edge).
    static constexpr Box kDesktopIcon{2, 405, 78, 67};
    static constexpr int kFrameTopAboveFoot = 598;

    // Every window the learner meets keeps its size: the manager offers it
    // neither resizing nor maximising (openbox offers minimising to every
    // window, whatever its hints say; the program takes it back where the
    // style has no minimise box).
    static inline const std::vector<std::string> kFixed = {"_NET_WM_ACTION_MINIMIZE"};
};

TEST_F(SmallScreenJourneys, EachWindowCarriesItsTitleLiesInsideTheScreenAndKeepsItsSize) {
    ASSERT_TRUE(m_manager) << "run with on_x_server.sh --manager";
    ASSERT_NO_FATAL_FAILURE(Start());
    const TopWindow home = MainWindow();
    EXPECT_EQ(home.title, "Tessaly");
    EXPECT_TRUE(InsideTheScreen(home));
    EXPECT_EQ(Offered(home), kFixed);

    // The exercise list's help: wholly on the screen, its page shown to its foot.
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(toolbar::kExercises));
    const std::optional<TopWindow> help = ClickMainForWindow(kExercisesHelp);
    ASSERT_TRUE(help) << "no help pop-up";
    EXPECT_EQ(help->title, "帮助");
    EXPECT_TRUE(InsideTheScreen(Now(help->id).value_or(*help)));
    EXPECT_EQ(Offered(*help), kFixed);
    EXPECT_TRUE(ComesBackWhenMinimised(*help));
    EXPECT_TRUE(Shows(help->box, HelpPage));
    ASSERT_NO_FATAL_FAILURE(CloseWithItsCloseBox(*help));
    ASSERT_TRUE(WaitUntilGone(help->id));

    // A message box of the practice player (play mode on this screen).
    ASSERT_NO_FATAL_FAILURE(ClickMain(kFirstQuestion));
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kStartPracticeLow));
    // Play mode: the main window covers the screen, its frame beyond the edges.
    ASSERT_TRUE(m_screen.WaitFor([&] { return Main().height > m_screen.ScreenBox().height; }))
        << "no play mode";
    ASSERT_TRUE(WaitForNewPicture(m_screen.ScreenBox(), Shot{}));
    // The question's frame lies on the screen down to its taskbar's foot,
    // the frame's lowest 30 rows (all but the 2 of them below the edge that
    // the player's border takes at the top).
    const Box taskbar{100, m_screen.ScreenBox().height - 28, 600, 28};
    const auto taskbarBlue = [](std::uint32_t p) {
        const int r = static_cast<int>(p >> 16), g = static_cast<int>((p >> 8) & 0xFF),
                  b = static_cast<int>(p & 0xFF);
        return std::abs(r - 36) < 16 && std::abs(g - 84) < 16 && std::abs(b - 190) < 20;
    };
    EXPECT_TRUE(m_screen.WaitFor([&] { return m_screen.Grab(taskbar).Share(taskbarBlue) > 0.95; }))
        << "taskbar rows shown: " << m_screen.Grab(taskbar).Share(taskbarBlue);
    const std::optional<TopWindow> box = ClickMainForWindow(kPrevious);
    ASSERT_TRUE(box) << "no message box";
    EXPECT_EQ(box->title, "重要提示");
    EXPECT_TRUE(InsideTheScreen(*box));
    EXPECT_EQ(Offered(*box), kFixed);
    EXPECT_TRUE(ComesBackWhenMinimised(*box));
    m_screen.Key("Return");
    ASSERT_TRUE(WaitUntilGone(box->id));
}

// The lesson player plays the sample course's short lesson to its end, in
// play mode on this screen (its foot would lie below the window's edge), and
// its box says so over it.
TEST_F(SmallScreenJourneys, TheLessonPlayerAndItsBoxLieInsideTheScreenAndKeepTheirSize) {
    ASSERT_TRUE(m_manager) << "run with on_x_server.sh --manager";
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(toolbar::kLessons));
    ASSERT_NO_FATAL_FAILURE(ClickMain(kFirstLesson));
    const std::optional<TopWindow> played = ClickMainForWindow(kStartLessonLow);
    ASSERT_TRUE(played) << "no box at the lesson's end";
    const TopWindow player = MainWindow();
    EXPECT_EQ(player.title, "Tessaly");
    EXPECT_GT(player.box.height, m_screen.ScreenBox().height) << "no play mode";
    EXPECT_EQ(Offered(player), kFixed);
    EXPECT_EQ(played->title, "Tessaly");
    EXPECT_TRUE(InsideTheScreen(Now(played->id).value_or(*played)));
    EXPECT_EQ(Offered(*played), kFixed);
    EXPECT_TRUE(ComesBackWhenMinimised(*played));
    m_screen.Key("Return");
    ASSERT_TRUE(WaitUntilGone(played->id));
}

TEST_F(SmallScreenJourneys, TheMinimisedExaminationPanelComesBackWithAClickOnTheQuestion) {
    ASSERT_TRUE(m_manager) << "run with on_x_server.sh --manager";
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(toolbar::kPapers));
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kStartPaperLow));
    // The login page, in the main window.
    const TopWindow login = MainWindow();
    EXPECT_EQ(login.title, "Tessaly");
    EXPECT_TRUE(InsideTheScreen(login));
    EXPECT_EQ(Offered(login), kFixed);

    const std::optional<TopWindow> panel = ClickMainForWindow(kLogin);
    ASSERT_TRUE(panel) << "no examination panel";
    // Its own title from the moment it shows, not the program's name.
    EXPECT_EQ(panel->title, "第1题");
    EXPECT_TRUE(InsideTheScreen(Now(panel->id).value_or(*panel)));
    EXPECT_EQ(Offered(*panel), kFixed);
    const std::vector<std::string> state = m_screen.Atoms(panel->id, "_NET_WM_STATE");
    EXPECT_NE(std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE"), state.end())
        << "the panel is not kept above the question";

    // Minimised with the manager's button: the question stays on the screen,
    // and a click on it brings the panel back above it.
    m_screen.Minimise(panel->id);
    ASSERT_TRUE(WaitUntilGone(panel->id)) << "the panel was not minimised";
    const Box stage = Main();
    ASSERT_GT(stage.width, 0) << "the question went with the panel";
    EXPECT_TRUE(Shows(stage, ShowsPicture));
    m_screen.Click(stage.x + stage.width / 3, stage.y + stage.height / 2);
    ASSERT_TRUE(m_screen.WaitFor([&] { return Titled(m_screen.Windows(), "第1题") != nullptr; }))
        << "the click did not bring the panel back";
    // Topmost first: the panel above the main window.
    const std::vector<TopWindow> now = m_screen.Windows();
    const auto titled = [&](const char* title) {
        return std::find_if(now.begin(), now.end(),
                            [&](const TopWindow& w) { return w.title == title; });
    };
    EXPECT_LT(titled("第1题"), titled("Tessaly")) << "the panel came back below the question";
}

// Openbox minimises a message box whatever its hints say, and the examination
// panel that owns it with it: both come back at once, and the question, which
// the open box holds still, takes the learner's click once the box is answered.
TEST_F(SmallScreenJourneys, AMinimisedBoxComesBackWithThePanelAndTheQuestionAnswersOnceItCloses) {
    ASSERT_TRUE(m_manager) << "run with on_x_server.sh --manager";
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(toolbar::kPapers));
    ASSERT_NO_FATAL_FAILURE(ClickMainAndWait(kStartPaperLow));
    const std::optional<TopWindow> panel = ClickMainForWindow(kLogin);
    ASSERT_TRUE(panel) << "no examination panel";
    const Box panelBox = ClientOf(*panel);
    const std::optional<TopWindow> box =
        ClickForWindow(panelBox.x + kPanelEnd.x, panelBox.y + kPanelEnd.y);
    ASSERT_TRUE(box) << "no box";
    EXPECT_EQ(box->title, "考试时间询问");
    ASSERT_TRUE(ComesBackWhenMinimised(*box, panel->id));
    EXPECT_TRUE(Above(box->id, "第1题")) << "the box came back below the panel";
    // 否, its right button: the examination goes on.
    const TopWindow shown = Now(box->id).value_or(*box);
    m_screen.Click(shown.box.Right() - kBoxButtonFromRight,
                   shown.box.Bottom() - kBoxButtonFromBottom);
    ASSERT_TRUE(WaitUntilGone(box->id)) << "the box did not close";
    // The paper's first question: a click selects the program's icon on the
    // desktop, whose frame lies on the screen down to its foot.
    const Box icon{kDesktopIcon.x, m_screen.ScreenBox().height - kFrameTopAboveFoot + kDesktopIcon.y,
                   kDesktopIcon.width, kDesktopIcon.height};
    const Shot unselected = m_screen.Grab(icon);
    m_screen.Click(icon.x + icon.width / 2, icon.y + icon.height / 2);
    EXPECT_TRUE(WaitForNewPicture(icon, unselected)) << "the question took no click";
    EXPECT_TRUE(Titled(m_screen.Windows(), "考试时间询问") == nullptr);
}

// Run on a screen 800x600 (on_x_server.sh --size): the program warns that the
// screen is too small, and then fits its window to the screen's height (its
// width stays, the quit button beyond the screen's edge).
TEST_F(ScreenJourneys, LowScreenTheWindowFitsTheScreenAfterTheWarning) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    const std::optional<TopWindow> warning = WaitForWindow({});
    ASSERT_TRUE(warning) << "no warning";
    // Its one button, 确定, in its lower right corner.
    m_screen.Click(warning->box.Right() - kBoxButtonFromRight,
                   warning->box.Bottom() - kBoxButtonFromBottom);
    ASSERT_TRUE(WaitUntilGone(warning->id));
    ASSERT_NO_FATAL_FAILURE(WaitForHomePage());
    const Box main = Main();
    EXPECT_EQ(main.width, 1017);
    EXPECT_EQ(main.height, 600);
    EXPECT_EQ(main.y, 0);
}

}  // namespace
}  // namespace screentest
