// The lesson player's logic against the fake graph on the virtual clock: a
// lesson played to its end, stop, pause, the section buttons, automatic
// moving on, seeking with the position slider, the volume, missing and
// unplayable files, and what reaches the study records.

#include "video/lesson_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/globals.h"
#include "data/records.h"
#include "engine/buttonst.h"
#include "harness.h"
#include "lesson_fixture.h"
#include "pages/study_reports.h"
#include "platform/database.h"
#include "platform/input.h"
#include "platform/text.h"

namespace {

using videotest::LessonTest;
using Table = std::vector<std::vector<std::string>>;

// The watching-span rows, oldest first.
constexpr char kSpans[] =
    "SELECT f_opid, f_filename, f_startpos, f_endpos, f_start, f_end, f_jifen, f_result, f_desc "
    "FROM tb_op_video ORDER BY rowid";

// Message boxes during which the player's progress timer fires, as it does
// while a real message box runs its own loop.
class BoxesWithTicks : public plat::RecordingMessageBoxes {
public:
    explicit BoxesWithTicks(CVideoPlayDlg& player) : m_player(player) {}
    // SendMessage returns after the handler has run, so all five ticks are handled before the box
    // is recorded. A tick that reported the same end once more would show as a further box.
    int Show(CWnd* owner, const std::string& text, const std::string& caption, UINT type) override {
        for (int i = 0; i < 5; ++i) m_player.SendMessage(WM_TIMER, IDT_VIDEO_PROGRESS, 0);
        return RecordingMessageBoxes::Show(owner, text, caption, type);
    }

private:
    CVideoPlayDlg& m_player;
};

class LessonPlayerTest : public LessonTest {
protected:
    // Precondition: a graph is live. After a failed start or a graph that broke off there may be
    // none, so such tests look at m_pGraph or m_graphs instead.
    videotest::FakeGraph& Graph() { return *m_graphs.live; }
    std::string Field(CEdit& edit) { return edit.GetWindowText(); }
    // Clicks the middle of the button, at least one pixel in, so that the press goes the way of a
    // real mouse click and not straight to the handler.
    static void Click(CButtonST* button) {
        const CRect rc = button->GetClientRect();
        testing_support::ClickAt(*button, std::max(rc.Width() / 2, 1),
                                 std::max(rc.Height() / 2, 1));
    }
};

TEST_F(LessonPlayerTest, ALessonPlayedToItsEndIsRecordedAsHeardToTheEnd) {
    auto boxes = std::make_shared<BoxesWithTicks>(*m_player);
    // The boxes have to be in place before the lesson ends, since the end is announced from within
    // AdvanceMs.
    plat::SetMessageBoxService(boxes);
    Play({"01.1.1.ogv"});
    m_player->PlaySection(1);
    ASSERT_NE(m_graphs.live, nullptr);
    EXPECT_EQ(Graph().owner, m_player->m_pPlayer);
    EXPECT_EQ(m_player->m_stcTitle.GetWindowText(), "软件基本操作");
    EXPECT_EQ(Field(m_player->m_edCurSection), "1");
    EXPECT_EQ(Field(m_player->m_edSectionCount), "1");

    // Three seconds before the end the lesson already counts as heard to the end, so status 1 does
    // not wait for the last second. The slider shows whole hundredths: 597 * 100 / 600 is 99.5,
    // cut to 99. 597 s is 9 min 57 s.
    testing_support::AdvanceMs(597'000);
    CVideo& lesson = *Lesson("01.1.1.ogv");
    EXPECT_EQ(lesson.m_nEndPos, 597);
    EXPECT_EQ(lesson.m_nStatus, 1);
    EXPECT_EQ(m_player->m_sliderSeek.GetPos(), 99);
    EXPECT_EQ(m_player->m_stcPosition.GetWindowText(), "正在播放 09:57/10:00");
    testing_support::AdvanceMs(3'000);

    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text, "文件01.1.1.ogv播放完毕！");
    // The ticks during the message left the finished lesson finished.
    EXPECT_EQ(lesson.m_nStatus, 1);
    EXPECT_EQ(lesson.m_nEndPos, 600);
    EXPECT_EQ(lesson.m_nTimeUsed, 600);
    // The graph is rewound and stopped while the lesson keeps 600. A tick that still copied the
    // graph's position would set the lesson back to 0.
    EXPECT_EQ(Graph().PositionSeconds(), 0);
    EXPECT_EQ(Graph().state, plat::kGraphStopped);
    // The span's id is "video" and its start time. It runs from 0 to 600, so the clock goes from
    // 09:30:00 to 09:40:00, and f_result is 1 for a lesson heard to its end.
    EXPECT_EQ(Rows(kSpans),
              (Table{{"video2026-03-02 09:30:00", "01.1.1.ogv", "0", "600", "2026-03-02 09:30:00",
                      "2026-03-02 09:40:00", "1", "1", "play video"}}));

    // What was heard is found again by the next run of the program.
    Globals::saveVideoStatus();
    Restart();
    // The lesson is looked up again because Restart reads the catalogue anew; the reference taken
    // before it must not be used from here on.
    EXPECT_EQ(Lesson("01.1.1.ogv")->m_nStatus, 1);
    EXPECT_EQ(Lesson("01.1.1.ogv")->m_nEndPos, 600);
    // The boxes hold a reference to the player, so they are taken out before the fixture destroys
    // it.
    plat::SetMessageBoxService(nullptr);
}

TEST_F(LessonPlayerTest, StopRecordsOneSpanAndPlayRunsAgainFromTheStart) {
    Play({"01.1.1.ogv"});
    m_player->PlaySection(1);
    testing_support::AdvanceMs(100'000);
    m_player->StopLesson();
    CVideo& lesson = *Lesson("01.1.1.ogv");
    EXPECT_EQ(lesson.m_nTimeUsed, 100);
    EXPECT_EQ(Graph().state, plat::kGraphStopped);
    EXPECT_EQ(Graph().PositionSeconds(), 0);
    EXPECT_EQ(Rows(kSpans).size(), 1u);
    // Column 3 is f_endpos and column 7 f_result: stopped at 100 of 600 seconds, the span is
    // recorded with -1, not 1.
    EXPECT_EQ(Rows(kSpans)[0][3], "100");
    EXPECT_EQ(Rows(kSpans)[0][7], "-1");

    // A second stop adds no time and no row; stopped, nothing is tracked.
    testing_support::AdvanceMs(20'000);
    m_player->StopLesson();
    EXPECT_EQ(lesson.m_nTimeUsed, 100);
    EXPECT_EQ(Rows(kSpans).size(), 1u);
    // The stop rewound the graph to 0, but the lesson keeps the 100 it reached, because a stopped
    // graph's position is not copied.
    EXPECT_EQ(lesson.m_nEndPos, 100);

    m_player->OnPlay();
    testing_support::AdvanceMs(30'000);
    EXPECT_EQ(Graph().PositionSeconds(), 30);
    // The lesson's position is where the learner is now, not the furthest point reached: playing
    // again from the start takes it from 100 down to 30.
    EXPECT_EQ(lesson.m_nEndPos, 30);
    EXPECT_EQ(lesson.m_nStatus, -1);
    // Playing after a stop runs the graph already there; a new one is made for a section, not for
    // a press of the play button.
    EXPECT_EQ(m_graphs.made, 1);
}

TEST_F(LessonPlayerTest, PauseHoldsThePositionAndTheNextSpanStartsAtPlay) {
    Play({"01.1.1.ogv"});
    m_player->PlaySection(1);
    testing_support::AdvanceMs(50'000);
    m_player->OnPause();
    EXPECT_EQ(Graph().state, plat::kGraphPaused);
    testing_support::AdvanceMs(30'000);
    CVideo& lesson = *Lesson("01.1.1.ogv");
    EXPECT_EQ(Graph().PositionSeconds(), 50);
    EXPECT_EQ(lesson.m_nEndPos, 50);
    // The end time stands at the moment of the pause. Ticks in the 30 paused seconds must not
    // carry it along, or paused time would count as watched.
    EXPECT_EQ(lesson.m_tEnd, plat::Clock::NowSeconds() - 30);

    m_player->OnPlay();
    testing_support::AdvanceMs(20'000);
    m_player->StopLesson();
    // Playing began at 09:30:00, paused at 09:30:50 and went on at 09:31:20, so the one span
    // carries 09:31:20 in its id and start and ends 20 seconds later. Its end position is 50 + 20
    // = 70, as the pause kept the place.
    const Table spans = Rows(kSpans);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0][0], "video2026-03-02 09:31:20");
    EXPECT_EQ(spans[0][3], "70");
    EXPECT_EQ(spans[0][4], "2026-03-02 09:31:20");
    EXPECT_EQ(spans[0][5], "2026-03-02 09:31:40");
    EXPECT_EQ(lesson.m_nTimeUsed, 20);
}

TEST_F(LessonPlayerTest, NoSectionBeforeTheFirstOrAfterTheLast) {
    Play({"01.2.1.ogv", "01.2.2.ogv"});
    m_player->PlaySection(1);
    m_player->OnPrevSection();
    m_player->PlaySection(2);
    m_player->OnNextSection();
    ASSERT_EQ((*m_boxes)->shown.size(), 2u);
    EXPECT_EQ((*m_boxes)->shown[0].text, "已到第一节!");
    EXPECT_EQ((*m_boxes)->shown[1].text, "已到最后一节!");
    for (const auto& box : (*m_boxes)->shown) {
        EXPECT_EQ(box.caption, "重要提示");
        EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONINFORMATION));
    }
    // The two graphs are those of the two PlaySection calls. A button pressed at either end of the
    // list reports and leaves the section, its lesson and its graph alone.
    EXPECT_EQ(m_graphs.made, 2);
    EXPECT_EQ(m_player->m_nCurSection, 2);
    EXPECT_EQ(m_player->m_pCurLesson, Lesson("01.2.2.ogv"));
}

TEST_F(LessonPlayerTest, NextAndPreviousRecordTheLessonLeft) {
    Play({"01.2.1.ogv", "01.2.2.ogv"});
    m_player->PlaySection(1);
    testing_support::AdvanceMs(40'000);
    m_player->OnNextSection();
    testing_support::AdvanceMs(10'000);
    m_player->OnPrevSection();
    // Leaving a section writes its span: 40 seconds of the first lesson, then 10 of the second.
    // The first lesson, now playing again, has no new row until it is left or stopped.
    const Table spans = Rows(kSpans);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0][1], "01.2.1.ogv");
    EXPECT_EQ(spans[0][3], "40");
    EXPECT_EQ(spans[1][1], "01.2.2.ogv");
    EXPECT_EQ(spans[1][3], "10");
    // The section change saved the study state of the lesson left.
    EXPECT_EQ(Rows("SELECT f_filename, f_endpos, f_status FROM tb_st_video ORDER BY f_filename"),
              (Table{{"01.2.1.ogv", "40", "-1"}, {"01.2.2.ogv", "10", "-1"}}));
    // Coming back to a lesson starts it at 0, not at the 40 seconds saved for it.
    EXPECT_EQ(Graph().PositionSeconds(), 0);
}

// The first section always makes one graph, so a count of 2 means the jump was made and 1 that the
// lesson was left playing.
struct GotoCase {
    const char* name;
    const char* field;
    int section;  // the section current afterwards
    int graphs;   // made in all
    const char* message;
};

void PrintTo(const GotoCase& c, std::ostream* os) {
    *os << c.name;
}

class LessonGoto : public LessonPlayerTest, public ::testing::WithParamInterface<GotoCase> {};

TEST_P(LessonGoto, PlaysOnlyASectionOfTheList) {
    Play({"01.2.1.ogv", "01.2.2.ogv", "01.2.3.ogv"});
    m_player->PlaySection(1);
    m_player->m_edGotoSection.SetWindowText(GetParam().field);
    m_player->OnGotoSection();
    EXPECT_EQ(m_player->m_nCurSection, GetParam().section);
    EXPECT_EQ(m_graphs.made, GetParam().graphs);
    // An empty message stands for no box at all. A number outside 1 to 3 is passed over in
    // silence; text that is no number is answered with a message.
    EXPECT_EQ(Shown(), GetParam().message[0] ? std::vector<std::string>{GetParam().message}
                                             : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(LessonPlayer, LessonGoto,
                         ::testing::Values(GotoCase{"InRange", "3", 3, 2, ""},
                                           GotoCase{"Zero", "0", 1, 1, ""},
                                           GotoCase{"AboveTheCount", "4", 1, 1, ""},
                                           GotoCase{"NotANumber", "三", 1, 1, "请输入一个整数。"}));

TEST_F(LessonPlayerTest, WithAutoNextTheEndOfASectionStartsTheNextFromItsBeginning) {
    Play({"01.1.1.ogv", "01.2.1.ogv", "01.2.2.ogv", "01.2.3.ogv", "01.2.4.ogv"});
    // The check box is read when the section ends. Set, it takes the place of the message about
    // the end, which is why no box is expected below.
    m_player->m_chkAutoNext.SetCheck(BST_CHECKED);
    m_player->PlaySection(3);
    // Section 3 is 01.2.2.ogv, 300 seconds long, so the clock stops exactly at its end. The next
    // section has then been started but has not yet played, hence position 0 with the graph
    // running.
    testing_support::AdvanceMs(300'000);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(m_player->m_nCurSection, 4);
    EXPECT_EQ(m_player->m_edCurSection.GetWindowText(), "4");
    EXPECT_EQ(Graph().file, "01.2.3.ogv");
    EXPECT_EQ(Graph().PositionSeconds(), 0);
    EXPECT_EQ(Graph().state, plat::kGraphRunning);
    EXPECT_EQ(Lesson("01.2.2.ogv")->m_nStatus, 1);
    EXPECT_EQ(Lesson("01.2.2.ogv")->m_nEndPos, 300);
    // The lesson that ended has its span with result 1. The one just started adds none, which also
    // shows that the change of section did not record the finished lesson twice.
    const Table spans = Rows(kSpans);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0][1], "01.2.2.ogv");
    EXPECT_EQ(spans[0][3], "300");
    EXPECT_EQ(spans[0][7], "1");
    testing_support::AdvanceMs(15'000);
    EXPECT_EQ(Lesson("01.2.3.ogv")->m_nEndPos, 15);
}

// The progress report counts what is left of a partly heard lesson from the
// position the player reached, as the player stores it: a lesson of 1800 s
// heard to 600 s leaves 1200 s, 20 minutes, also in the next run.
TEST_F(LessonPlayerTest, ProgressReportLeavesWhatWasHeardOfAPartlyHeardLesson) {
    // The length is changed in two places, the graph's and the catalogue's, so that player and
    // report reckon with the same 1800 seconds.
    m_graphs.seconds["01.1.1.ogv"] = 1800;
    std::vector<std::string> catalogue = videotest::CatalogueLines();
    for (std::string& line : catalogue) {
        if (line.find("01.1.1.ogv") != std::string::npos) {
            // The 12 is the length of "<length:600>", so exactly that tag is replaced and the rest
            // of the line stays.
            line.replace(line.find("<length:600>"), 12, "<length:1800>");
        }
    }
    // SetUp has already read the catalogue with 600 seconds; it must be read again before the
    // lesson is played.
    Restart(catalogue);
    Play({"01.1.1.ogv"});
    m_player->PlaySection(1);
    testing_support::AdvanceMs(600'000);
    // Stop ends the span and return leaves the player, as a learner would. The test makes no save
    // call of its own before the next Restart.
    Click(m_player->m_pBtnStop);
    Click(m_player->m_pBtnReturn);
    Restart(catalogue);
    // The report is GBK and the expected text UTF-8, so the page is converted for the search. It
    // shows one lesson of 30 minutes with 1800 / 60, and 20 minutes left with (1800 - 600) / 60.
    const std::string page =
        plat::GbkToUtf8(pages::ProgressReportBytes(g_arrKM.front().get(), g_arrTM, true, false));
    EXPECT_NE(page.find("<td  width=\"200\">1.基本操作</td><td width=\"150\">1/30分钟</td><td "
                        "width=\"150\">0/&nbsp;</td><td width=\"150\">1/20分钟</td>"),
              std::string::npos);
}

// ---------------------------------------------------------------------------
// The position slider, as a learner moves it

enum class Before { Running, Paused, Stopped };
enum class Move { Drag, ArrowKey };

// A move pauses the graph first. Found running or stopped, it is put back with "Run" or "Stop";
// found paused, it is already in the right state and no call follows.
struct SeekCase {
    const char* name;
    Before before;
    Move move;
    const char* restore;  // the graph call that ends the move, "" for none
    int state;            // the graph's state afterwards
};

void PrintTo(const SeekCase& c, std::ostream* os) {
    *os << c.name;
}

class LessonSeek : public LessonPlayerTest, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(LessonSeek, PausesForTheMoveAndRestoresTheStateFoundAtItsStart) {
    const SeekCase& c = GetParam();
    Play({"01.1.1.ogv"});
    m_player->PlaySection(1);
    testing_support::AdvanceMs(60'000);
    if (c.before == Before::Paused) m_player->OnPause();
    if (c.before == Before::Stopped) m_player->StopLesson();
    // The player's own state is kept to compare later: the pause made for the move is passing and
    // must not show up in it.
    const int playerState = m_player->m_nGraphState;
    // Clearing the calls here leaves those of the move alone, so that their order and number can
    // be checked exactly.
    Graph().calls.clear();

    CSliderCtrl& slider = m_player->m_sliderSeek;
    if (c.move == Move::Drag) {
        CRect thumb;
        slider.GetThumbRect(&thumb);
        CRect channel;
        slider.GetChannelRect(&channel);
        const CPoint from = thumb.CenterPoint();
        testing_support::PressAt(slider, from.x, from.y);
        // Two moves before the release give several seeks within one drag, which is what the check
        // for a single "Pause" needs.
        testing_support::MoveTo(slider, channel.left + channel.Width() / 4, from.y);
        testing_support::MoveTo(slider, channel.left + channel.Width() / 2, from.y);
        testing_support::ReleaseAt(slider, channel.left + channel.Width() / 2, from.y);
    } else {
        // The key goes to the window with the focus, so the slider needs it before the arrow is
        // pressed.
        slider.SetFocus();
        plat::input::KeyPress(VK_RIGHT);
    }
    // The position is read back, because where the thumb lands depends on pixels. One step is 6
    // seconds of the 600: position 50 gives "Seek 300".
    const int pos = slider.GetPos();
    const std::string seek = plat::Format("Seek %d", 600 * pos / 100);

    const std::vector<std::string>& calls = Graph().calls;
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front(), "Pause");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Pause"), 1);
    const std::size_t seeks = std::count_if(
        calls.begin(), calls.end(), [](const std::string& s) { return s.rfind("Seek ", 0) == 0; });
    // Pause, seeks and the restoring call must add up to the whole record, so any other call to
    // the graph during the move fails here.
    EXPECT_EQ(seeks + 1 + (c.restore[0] ? 1 : 0), calls.size());
    // The last seek must match where the slider came to rest. It is the last call but one when a
    // restoring call follows it.
    const std::string last = c.restore[0] ? calls[calls.size() - 2] : calls.back();
    EXPECT_EQ(last, seek);
    if (c.restore[0]) {
        EXPECT_EQ(calls.back(), c.restore);
    }
    EXPECT_EQ(Graph().state, c.state);
    EXPECT_EQ(Graph().PositionSeconds(), 600 * pos / 100);
    EXPECT_EQ(m_player->m_nGraphState, playerState);
    EXPECT_TRUE(g_bSeekArmed);

    // Played again, the lesson goes on from where the slider put it.
    m_player->OnPlay();
    testing_support::AdvanceMs(10'000);
    EXPECT_EQ(Graph().PositionSeconds(), 600 * pos / 100 + 10);
}

INSTANTIATE_TEST_SUITE_P(LessonPlayer, LessonSeek,
                         ::testing::Values(SeekCase{"DragWhilePlaying", Before::Running, Move::Drag,
                                                    "Run", plat::kGraphRunning},
                                           SeekCase{"DragWhilePaused", Before::Paused, Move::Drag,
                                                    "", plat::kGraphPaused},
                                           SeekCase{"DragWhileStopped", Before::Stopped, Move::Drag,
                                                    "Stop", plat::kGraphStopped},
                                           SeekCase{"ArrowKeyWhilePlaying", Before::Running,
                                                    Move::ArrowKey, "Run", plat::kGraphRunning},
                                           SeekCase{"ArrowKeyWhileStopped", Before::Stopped,
                                                    Move::ArrowKey, "Stop", plat::kGraphStopped}));

TEST_F(LessonPlayerTest, SeekingBackBeforeTheEndMakesTheLessonPartlyHeardAgain) {
    Play({"01.1.1.ogv"});
    m_player->PlaySection(1);
    testing_support::AdvanceMs(598'000);
    EXPECT_EQ(Lesson("01.1.1.ogv")->m_nStatus, 1);
    m_player->m_sliderSeek.SetFocus();
    plat::input::KeyPress(VK_HOME);
    // The lesson is brought up to date by the progress timer, not by the key, so a little time has
    // to pass. The status then falls from 1 to -1 even at position 0; it does not return to 0, the
    // value of a lesson not yet heard.
    testing_support::AdvanceMs(100);
    EXPECT_EQ(Lesson("01.1.1.ogv")->m_nStatus, -1);
    EXPECT_EQ(Lesson("01.1.1.ogv")->m_nEndPos, 0);
}

// ---------------------------------------------------------------------------
// Volume

struct VolumeCase {
    const char* name;
    int pos;
    long level;  // hundredths of a decibel
    int shows;   // where a graph at that level puts the slider
};

void PrintTo(const VolumeCase& c, std::ostream* os) {
    *os << c.name;
}

class LessonVolume : public LessonPlayerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(LessonVolume, SliderPositionSetsItsLevelAndTheLevelShowsAtThatPosition) {
    const VolumeCase& c = GetParam();
    // The level must be set before PlaySection, because the graph is made there and the slider is
    // placed from its volume.
    m_graphs.initialVolume = c.level;
    Play({"01.1.1.ogv"});
    // Positions 16 and 17 hold -3150 and -3153, so a graph at -3153 already finds a level at or
    // above it at 16. In the same way 99 and 100 both hold 0, and 99 is shown.
    m_player->PlaySection(1);
    // A new graph's volume moves the slider to the first level at or above it.
    EXPECT_EQ(m_player->m_sliderVolume.GetPos(), c.shows);

    Graph().volume = 1;  // nothing the table holds
    m_player->m_sliderVolume.SetPos(c.pos);
    // Setting a trackbar's position in code sends no message to its parent, so the scroll message
    // is sent by hand. Its LPARAM carries the slider's handle, which tells it from the position
    // slider.
    m_player->SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, c.pos),
                          static_cast<LPARAM>(m_player->m_sliderVolume.m_hWnd));
    EXPECT_EQ(Graph().volume, c.level);
    // The level survives the toolkit's linear volume both ways.
    EXPECT_EQ(plat::HundredthsDbVolume(plat::LinearVolume(c.level)), c.level);
}

INSTANTIATE_TEST_SUITE_P(
    LessonPlayer, LessonVolume,
    ::testing::Values(VolumeCase{"Silent", 0, -10000, 0}, VolumeCase{"First", 1, -6418, 1},
                      VolumeCase{"BelowItsLeftNeighbour", 17, -3153, 16},
                      VolumeCase{"Middle", 50, -1420, 50}, VolumeCase{"Dip", 67, -784, 66},
                      VolumeCase{"Full", 99, 0, 99}, VolumeCase{"FullAtTheEnd", 100, 0, 99}));

TEST(LessonVolumeTable, AGraphVolumeShowsAtTheFirstLevelAtOrAboveIt) {
    // The level -1430 is not in the table; the first one not below it is -1420 at 50.
    EXPECT_EQ(video::VolumeSliderPos(-1430), 50);
    EXPECT_EQ(video::VolumeSliderPos(-10000), 0);
    EXPECT_EQ(video::VolumeSliderPos(-3150), 16);
    EXPECT_EQ(video::VolumeSliderPos(0), 99);
    // No level reaches 5, so the search runs past the last position, 100, and gives 101.
    EXPECT_EQ(video::VolumeSliderPos(5), 101);
    // A linear volume of 0 has no finite logarithm, so it is given the lowest level, -10000. A
    // level of -2000 is -20 dB, a tenth of the amplitude.
    EXPECT_EQ(plat::HundredthsDbVolume(0.0), -10000);
    EXPECT_EQ(plat::HundredthsDbVolume(1.0), 0);
    EXPECT_DOUBLE_EQ(plat::LinearVolume(-2000), 0.1);
}

// ---------------------------------------------------------------------------
// Files that do not play, and records that cannot be written

TEST_F(LessonPlayerTest, AMissingFileIsReportedAndLosesNothingRecorded) {
    CVideo& missing = *Lesson("01.2.2.ogv");
    // The lesson is set up as heard to the end in an earlier run, so that a failed start which
    // cleared or overwrote its state would be noticed.
    missing.m_nStatus = 1;
    missing.m_nEndPos = 300;
    missing.m_nTimeUsed = 310;
    std::filesystem::remove(Native("dat/video/01.2.2.ogv"));
    Play({"01.2.1.ogv", "01.2.2.ogv", "01.2.3.ogv"});
    m_player->PlaySection(1);
    testing_support::AdvanceMs(10'000);
    m_player->OnNextSection();

    EXPECT_EQ(Shown(),
              (std::vector<std::string>{g_strAppDir + "\\dat\\video\\01.2.2.ogv 不存在，无法播放！",
                                        "播放失败，请与技术支持人员联系"}));
    EXPECT_EQ(missing.m_nStatus, 1);
    EXPECT_EQ(missing.m_nEndPos, 300);
    EXPECT_EQ(missing.m_nTimeUsed, 310);
    // The one span belongs to the 10 seconds of the first section. The section that could not
    // start adds none.
    EXPECT_EQ(Rows(kSpans).size(), 1u);
    // The current section moves on although its file is missing. Were it to stay at 1, the next
    // button would lead to the same missing file again and never to section 3.
    EXPECT_EQ(m_player->m_nCurSection, 2);

    // The player goes on with the next section.
    m_player->OnNextSection();
    EXPECT_EQ(m_player->m_nCurSection, 3);
    EXPECT_EQ(Graph().file, "01.2.3.ogv");
    EXPECT_EQ(Graph().state, plat::kGraphRunning);
}

TEST_F(LessonPlayerTest, AFileTheGraphCannotPlayIsReportedAndLeavesNoSpan) {
    m_graphs.failRender = true;
    Play({"01.2.1.ogv", "01.2.2.ogv"});
    m_player->PlaySection(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"播放失败，请与技术支持人员联系"});
    EXPECT_EQ(m_player->m_pGraph, nullptr);
    // A start time of 0 means that no span is open. That is why the 5 seconds that pass and the
    // change of section afterwards write no row.
    EXPECT_EQ(Lesson("01.2.1.ogv")->m_tStart, 0);
    testing_support::AdvanceMs(5'000);
    m_graphs.failRender = false;
    m_player->OnNextSection();
    EXPECT_EQ(Rows(kSpans).size(), 0u);
    EXPECT_EQ(Graph().file, "01.2.2.ogv");
    EXPECT_EQ(Lesson("01.2.1.ogv")->m_nStatus, 0);
}

// A graph that breaks off part-way through a lesson ends what can be played:
// the lesson stops where it got to, its span recorded as at a stop, the
// learner is told as for a file that cannot be played, and the next section
// plays on a graph of its own.
TEST_F(LessonPlayerTest, AGraphBreakingOffWhilePlayingStopsTheLessonWhereItGotTo) {
    auto boxes = std::make_shared<BoxesWithTicks>(*m_player);
    plat::SetMessageBoxService(boxes);
    // The graph breaks off at 250 of 300 seconds while the clock runs on to 260. The 10 seconds in
    // between must appear neither in the position nor in the time used.
    m_graphs.breaksAt["01.2.1.ogv"] = 250;
    Play({"01.2.1.ogv", "01.2.2.ogv"});
    m_player->PlaySection(1);
    testing_support::AdvanceMs(260'000);

    std::vector<std::string> texts;
    for (const auto& box : boxes->shown) texts.push_back(box.text);
    // One message in spite of the ticks during the box: the broken graph has to be let go before
    // the learner is told, or a tick would report it again.
    EXPECT_EQ(texts, std::vector<std::string>{"播放失败，请与技术支持人员联系"});
    CVideo& lesson = *Lesson("01.2.1.ogv");
    EXPECT_EQ(lesson.m_nEndPos, 250);
    EXPECT_EQ(lesson.m_nStatus, -1);
    EXPECT_EQ(lesson.m_nTimeUsed, 250);
    // 250 seconds are 4 min 10 s, so the span ends at 09:34:10. Its result is -1, because the
    // lesson did not reach its end.
    EXPECT_EQ(Rows(kSpans),
              (Table{{"video2026-03-02 09:30:00", "01.2.1.ogv", "0", "250", "2026-03-02 09:30:00",
                      "2026-03-02 09:34:10", "1", "-1", "play video"}}));
    EXPECT_EQ(m_player->m_pGraph, nullptr);
    EXPECT_EQ(m_player->m_stcPosition.GetWindowText(), "正在播放 04:10/05:00");

    Click(m_player->m_pBtnNextSec);
    EXPECT_EQ(m_graphs.made, 2);
    EXPECT_EQ(Graph().file, "01.2.2.ogv");
    EXPECT_EQ(Graph().state, plat::kGraphRunning);
    testing_support::AdvanceMs(15'000);
    EXPECT_EQ(Lesson("01.2.2.ogv")->m_nEndPos, 15);
    // Still one row: the next button finds no open span on the broken lesson, and the second
    // lesson has not been left yet.
    EXPECT_EQ(Rows(kSpans).size(), 1u);
    // The study state of the first lesson was saved at the change of section. The second has none,
    // since a playing lesson is not yet saved.
    EXPECT_EQ(Rows("SELECT f_filename, f_endpos, f_status FROM tb_st_video"),
              (Table{{"01.2.1.ogv", "250", "-1"}}));
    plat::SetMessageBoxService(nullptr);
}

// A full disk: the old row stays until its replacement can be stored with
// it, which happens once space is back, without another save.
TEST_F(LessonPlayerTest, AFailedStudyStateWriteKeepsTheOldRowAndTriesAgainLater) {
    CVideo& lesson = *Lesson("01.1.1.ogv");
    lesson.m_nEndPos = 100;
    lesson.m_nStatus = -1;
    // The player has not run here, so the test marks the record as changed itself before it saves.
    lesson.m_bDirty = 1;
    Globals::saveVideoStatus();
    const std::string state = "SELECT f_endpos, f_status FROM tb_st_video";
    ASSERT_EQ(Rows(state), (Table{{"100", "-1"}}));

    // The destructor gives the space back even when an assertion ends the test early; otherwise
    // the full disk would carry over into later tests. Held by a pointer, it can also be ended in
    // the middle of the test.
    struct FullDisk {
        FullDisk() { plat::SimulateFullDisk(true); }
        ~FullDisk() { plat::SimulateFullDisk(false); }
    };
    auto full = std::make_unique<FullDisk>();
    lesson.m_nEndPos = 600;
    lesson.m_nStatus = 1;
    lesson.m_bDirty = 1;
    Globals::saveVideoStatus();
    // False means that writes are still waiting when the time given is over. The row is held back,
    // not dropped.
    EXPECT_FALSE(g_pConnection->FinishWrites(plat::kWriteRetryMs));
    // A second connection reads what is really in the file, where the row of 100 seconds must
    // still stand: deleting it without storing the new one would lose the lesson's state.
    plat::Database db;
    ASSERT_TRUE(db.Open(Native("oprecord.mdb")));
    auto rows = db.Query(state);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->Get(0, "f_endpos").AsInt64(), 100);

    full.reset();
    EXPECT_EQ(Rows(state), (Table{{"600", "1"}}));
}

// Enter and Esc in the pane neither close it nor press a button.
TEST_F(LessonPlayerTest, EnterAndEscapeLeaveThePaneAsItIs) {
    Play({"01.1.1.ogv"});
    m_player->PlaySection(1);
    // With the focus in a field of the pane, a dialog would by default take Enter for its default
    // button and Esc for closing. One graph made and still running shows that Enter did not start
    // a section either.
    m_player->m_edGotoSection.SetFocus();
    plat::input::KeyPress(VK_RETURN);
    plat::input::KeyPress(VK_ESCAPE);
    EXPECT_TRUE(m_player->IsWindowVisible());
    EXPECT_TRUE(m_player->m_hWnd != 0);
    EXPECT_EQ(Graph().state, plat::kGraphRunning);
    EXPECT_EQ(m_graphs.made, 1);
}

}  // namespace

namespace {

// The window: the video host over the left 800 x 600, the picture buttons to
// its right, each acting on the main window's lesson player.
TEST_F(LessonPlayerTest, ThePictureButtonsLieRightOfTheVideoAndActOnThePlayer) {
    EXPECT_EQ(m_player->m_pPlayer->GetWindowRect(),
              CRect(m_player->GetWindowRect().TopLeft(), CSize(800, 600)));
    // The places are relative to the pane's client area, while GetWindowRect gives screen
    // coordinates; each rectangle is converted before the comparison.
    const struct {
        CButtonST* button;
        CPoint at;
    } buttons[] = {{m_player->m_pBtnPrevSec, {825, 265}}, {m_player->m_pBtnNextSec, {915, 265}},
                   {m_player->m_pBtnTurn, {825, 305}},    {m_player->m_pBtnPlay, {825, 470}},
                   {m_player->m_pBtnPause, {915, 470}},   {m_player->m_pBtnStop, {825, 510}},
                   {m_player->m_pBtnReturn, {915, 510}}};
    for (const auto& b : buttons) {
        ASSERT_NE(b.button, nullptr);
        CRect rc = b.button->GetWindowRect();
        m_player->ScreenToClient(&rc);
        EXPECT_EQ(rc.TopLeft(), b.at);
    }

    Play({"01.2.1.ogv", "01.2.2.ogv"});
    m_player->PlaySection(1);
    const auto click = [](CButtonST* button) { Click(button); };
    // The pointer is moved onto the button without a press first, so the hover is seen apart from
    // the click that follows.
    testing_support::MoveTo(*m_player->m_pBtnPause, 40, 15);
    EXPECT_TRUE(m_player->m_pBtnPause->IsHovered());
    click(m_player->m_pBtnPause);
    EXPECT_EQ(Graph().state, plat::kGraphPaused);
    click(m_player->m_pBtnPlay);
    EXPECT_EQ(Graph().state, plat::kGraphRunning);
    click(m_player->m_pBtnNextSec);
    EXPECT_EQ(m_player->m_nCurSection, 2);
    click(m_player->m_pBtnStop);
    EXPECT_EQ(Graph().state, plat::kGraphStopped);
    click(m_player->m_pBtnReturn);
    // Return asks the host for the lesson list and nothing else; the other buttons clicked here
    // act on the player alone and leave no call.
    EXPECT_EQ(m_calls, std::vector<std::string>{"OnButtonVideo"});
}

}  // namespace
