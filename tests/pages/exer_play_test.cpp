// The practice player on the sample course: the records of every question
// left, moving through the list, completion and automatic moving on, the
// demonstration on the virtual clock, the hint panel, and questions whose
// pack or class is missing.

#include "pages/exer_play.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/globals.h"
#include "engine/constants.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/helpdlg.h"
#include "harness.h"
#include "page_driver.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/picture.h"
#include "platform/text.h"
#include "practice_fixture.h"

namespace {

using practicetest::CurrentFrame;
using practicetest::CurrentId;
using practicetest::PlayQuestion1001ToItsEnd;
using practicetest::PracticeTest;
using testing_support::AdvanceMs;
using testing_support::ClickAt;
using testing_support::DoubleClickAt;
using testing_support::Pump;

using Row = std::vector<std::string>;

// One row per attempt at a question. Ordering by rowid returns the rows as they were inserted, so
// whole results can be compared with a list.
constexpr char kOpTmColumns[] =
    "SELECT f_userid, f_sessionid, f_opid, f_kmid, f_zjid, f_zsdid, f_id, f_start, f_end, "
    "f_jifen, f_result FROM tb_op_tm ORDER BY rowid";
// One row per question and user with the status reached, in contrast to the attempts above, where
// a question may appear many times.
constexpr char kStTmColumns[] =
    "SELECT f_userid, f_kmid, f_zjid, f_zsdid, f_id, f_status FROM tb_st_tm ORDER BY rowid";

class PlayerTest : public PracticeTest {
protected:
    std::string SessionId() const { return m_identity->m_strSessionId; }
};

// ---------------------------------------------------------------------------
// What is recorded when a question is left

TEST_F(PlayerTest, ChangingQuestionRecordsTheQuestionLeftFromItsOwnRecord) {
    // The two questions differ in chapter and knowledge point, so a row filled from the question
    // being entered would be noticed.
    Play({1001, 1015});  // chapter 1, point 1; chapter 2, point 4
    m_player->GotoQuestion(1);
    // The clock is virtual: 65,000 ms after 09:30:00 is 09:31:05, the end time expected below, and
    // the test does not really wait.
    AdvanceMs(65'000);
    m_player->OnButtonNext();
    ASSERT_EQ(CurrentId(), 1015);

    // Chapter 1 and point 1 belong to 1001, the question left. The operation id is "op" followed
    // by the start time, and -1 is the status of a question started but not finished.
    EXPECT_EQ(
        Rows(kOpTmColumns),
        (std::vector<Row>{{"default", SessionId(), "op2026-03-02 09:30:00", "1", "1", "1", "1001",
                           "2026-03-02 09:30:00", "2026-03-02 09:31:05", "1", "-1"}}));
    EXPECT_EQ(Rows(kStTmColumns), (std::vector<Row>{{"default", "1", "1", "1", "1001", "-1"}}));
    ASSERT_FALSE(LogLines().empty());
    EXPECT_EQ(LogLines().back(),
              "insert into tb_op_tm "
              "(f_userid,f_sessionid,f_opid,f_kmid,f_zjid,f_zsdid,f_id,f_start,f_end,f_jifen,"
              "f_result) values('default','" +
                  SessionId() +
                  "','op2026-03-02 09:30:00',1,1,1,1001,'2026-03-02 09:30:00','2026-03-02 "
                  "09:31:05',1,-1)");
    // The record is stored now: leaving it again updates its row.
    m_player->OnButtonPrev();
    // Prev leaves 1015, which gets a row of its own with chapter 2 and point 4. The row of 1001
    // stays single and unchanged.
    EXPECT_EQ(Rows(kStTmColumns), (std::vector<Row>{{"default", "1", "1", "1", "1001", "-1"},
                                                    {"default", "1", "2", "4", "1015", "-1"}}));
}

TEST_F(PlayerTest, AQuestionWithoutItsKnowledgePointIsRecordedWithItsOwnPointId) {
    CTM* tm = Record(1001);
    tm->m_pZSD = nullptr;
    // 77 differs from the question's usual point id, 1, so the value in both tables can only come
    // from this field.
    tm->m_nZsdId = 77;
    Play({1001, 1002});
    m_player->GotoQuestion(1);
    m_player->OnButtonNext();
    EXPECT_EQ(Rows("SELECT f_id, f_zsdid FROM tb_op_tm"), (std::vector<Row>{{"1001", "77"}}));
    EXPECT_EQ(Rows("SELECT f_id, f_zsdid FROM tb_st_tm"), (std::vector<Row>{{"1001", "77"}}));
}

// Redo closes one attempt and opens the next at the same moment: the first runs from 09:30:00 to
// 09:30:10, the second from there to 09:30:17.
TEST_F(PlayerTest, RedoRecordsTheAbandonedAttemptAndStartsAfresh) {
    Play({1001});
    m_player->GotoQuestion(1);
    // This click is the right answer to the first frame of question 1001, which takes it to frame
    // 2.
    ClickAt(*g_pCurFrameWnd, 40, 440);
    ASSERT_EQ(CurrentFrame(), 2);
    AdvanceMs(10'000);
    m_player->OnButtonRedo();
    EXPECT_EQ(CurrentFrame(), 1);
    AdvanceMs(7'000);
    m_player->OnButtonRedo();
    // Each attempt has its own start, and with it its own operation id.
    EXPECT_EQ(Rows("SELECT f_opid, f_start, f_end, f_result FROM tb_op_tm ORDER BY rowid"),
              (std::vector<Row>{
                  {"op2026-03-02 09:30:00", "2026-03-02 09:30:00", "2026-03-02 09:30:10", "-1"},
                  {"op2026-03-02 09:30:10", "2026-03-02 09:30:10", "2026-03-02 09:30:17", "-1"}}));
    // Only the first attempt contains a step, the click on frame 1. The second was abandoned
    // without one and adds no detail row.
    EXPECT_EQ(Rows("SELECT f_opid, f_fmindex, f_method FROM tb_op_tm_detail"),
              (std::vector<Row>{{"op2026-03-02 09:30:00", "1", "1"}}));
}

// A stored row that nothing changed is left alone: here the row says 1 and
// the record 2, so an update would show.
TEST_F(PlayerTest, AStoredUnchangedRecordWritesNoStudyState) {
    std::filesystem::remove(m_dir / "dat/tmdb/1001.dat");
    {
        // The inner block closes this connection before the player works with the same database
        // file.
        plat::Database db;
        ASSERT_TRUE(db.Open((m_dir / "oprecord.mdb").string()));
        ASSERT_TRUE(
            db.Execute("INSERT INTO tb_st_tm (f_userid, f_kmid, f_zjid, f_zsdid, f_id, f_status) "
                       "VALUES ('default', 1, 1, 1, 1001, 1)"));
    }
    CTM* tm = Record(1001);
    // The record has to look like one read from the store and not touched since: loaded, and not
    // dirty. The row was inserted separately, so the flags are set by hand.
    tm->m_bLoaded = 1;
    tm->m_nStatus = TM_STATUS_MASTERED;
    tm->m_bDirty = 0;
    Play({1001, 1002});
    m_player->GotoQuestion(1);
    m_player->OnButtonNext();
    EXPECT_EQ(Rows("SELECT f_id, f_status FROM tb_st_tm"), (std::vector<Row>{{"1001", "1"}}));
    // Without its pack the question was refused: no attempt claims the
    // record's mastery either.
    EXPECT_TRUE(Rows("SELECT f_id, f_result FROM tb_op_tm").empty());
}

// ---------------------------------------------------------------------------
// Moving through the list

struct CommandCase {
    const char* name;
    int start;  // position shown first, list 1001, 1002, 1003
    // A plain function pointer: the lambdas in the table convert to it because they capture
    // nothing, and the player arrives as the argument.
    void (*command)(CExerPlayDlg&);
    int position;         // position afterwards
    std::string text;     // message shown, "" for none
    std::string caption;  // its caption
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

// Fills in the go-to field as typing would: UpdateData(FALSE) copies the member into the control
// before the handler runs.
void Goto(CExerPlayDlg& p, const char* field) {
    p.m_strTmGoto = field;
    p.UpdateData(FALSE);
    p.OnButtonGoto();
}

class PlayerCommand : public PlayerTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(PlayerCommand, MovesOrSaysWhyNot) {
    const CommandCase& c = GetParam();
    Play({1001, 1002, 1003});
    m_player->GotoQuestion(c.start);
    c.command(*m_player);
    EXPECT_EQ(m_player->m_nCurrent, c.position);
    // The list is 1001, 1002, 1003, so position 2 means id 1002. Checking both shows that the
    // number and the question moved together.
    EXPECT_EQ(CurrentId(), 1000 + c.position);
    const auto& shown = (*m_boxes)->shown;
    if (c.text.empty()) {
        // GoogleTest evaluates the streamed text only if the expectation fails, and then there is
        // a message, so front() is not called on an empty list.
        EXPECT_TRUE(shown.empty()) << shown.front().text;
    } else {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].caption, c.caption);
    }
}

// With three questions the go-to field accepts 1 to 3. Empty, 0 and 4 give the same message and
// leave the position alone, and "2题" counts as 2. Back has a message without a caption. A message
// posted with position 3 opens that question, while one with 4 is ignored silently.
INSTANTIATE_TEST_SUITE_P(
    Player, PlayerCommand,
    ::testing::Values(
        CommandCase{"PrevOnTheFirst", 1, [](CExerPlayDlg& p) { p.OnButtonPrev(); }, 1,
                    "已到第一题!", "重要提示"},
        CommandCase{"PrevGoesBack", 2, [](CExerPlayDlg& p) { p.OnButtonPrev(); }, 1, "", ""},
        CommandCase{"NextOnTheLast", 3, [](CExerPlayDlg& p) { p.OnButtonNext(); }, 3,
                    "已到最后一题!", "重要提示"},
        CommandCase{"NextGoesOn", 1, [](CExerPlayDlg& p) { p.OnButtonNext(); }, 2, "", ""},
        CommandCase{"GotoEmpty", 2, [](CExerPlayDlg& p) { Goto(p, ""); }, 2,
                    "您要跳转到的题目超出范围!", "重要提示"},
        CommandCase{"GotoZero", 2, [](CExerPlayDlg& p) { Goto(p, "0"); }, 2,
                    "您要跳转到的题目超出范围!", "重要提示"},
        CommandCase{"GotoBeyondTheList", 2, [](CExerPlayDlg& p) { Goto(p, "4"); }, 2,
                    "您要跳转到的题目超出范围!", "重要提示"},
        CommandCase{"GotoInRange", 1, [](CExerPlayDlg& p) { Goto(p, "3"); }, 3, "", ""},
        CommandCase{"GotoReadsTheLeadingNumber", 1, [](CExerPlayDlg& p) { Goto(p, "2题"); }, 2, "",
                    ""},
        CommandCase{"BackOnTheFirstStep", 2, [](CExerPlayDlg& p) { p.OnButtonBack(); }, 2,
                    "当前是第一步，不能后退!", ""},
        CommandCase{"OpenItemOfTheList", 1,
                    [](CExerPlayDlg& p) {
                        // A posted message waits in the queue, so without Pump the checks would
                        // run before the player has seen it.
                        p.PostMessage(WM_QUESTION_DONE, 3);
                        Pump();
                    },
                    3, "", ""},
        CommandCase{"OpenItemBeyondTheListIsIgnored", 1,
                    [](CExerPlayDlg& p) {
                        p.PostMessage(WM_QUESTION_DONE, 4);
                        Pump();
                    },
                    1, "", ""}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, BackStepsToThePreviousFrame) {
    Play({1001});
    m_player->GotoQuestion(1);
    ClickAt(*g_pCurFrameWnd, 40, 440);
    ASSERT_EQ(CurrentFrame(), 2);
    m_player->OnButtonBack();
    EXPECT_EQ(CurrentFrame(), 1);
    EXPECT_TRUE(Shown().empty());
}

// The page beside the frames shows the requirement with its line breaks, the
// place in the list and an empty go-to field.
TEST_F(PlayerTest, ThePageShowsTheQuestionAndItsPlace) {
    // Both spellings of the tag are used, since each has to become a line break.
    Record(1002)->m_strTmDesc = "第一行<BR>第二行<br>第三行";
    Play({1001, 1002, 1003});
    m_player->GotoQuestion(2);
    // The chapter and number, "1-2.", are put in front of the text. The edit text breaks lines
    // with \r\n, while the browser reports the same breaks as \n in the wait below.
    EXPECT_EQ(m_player->m_strTmDesc, "1-2.第一行\r\n第二行\r\n第三行");
    EXPECT_EQ(m_player->m_strTmNo, "2");
    EXPECT_EQ(m_player->m_strTmTotal, "3");
    EXPECT_EQ(m_player->m_strTmGoto, "");

    // Shown as three lines. Asked while the page loads, a question may get no
    // answer at all: the wait asks again instead of waiting for it.
    ASSERT_TRUE(testing_support::WaitForPageIn(
        *m_player->GetBrowser(),
        "!!document.getElementById('tmno') && document.getElementById('tmno').value + '|' + "
        "document.getElementById('tmtotal').value + '|' + "
        "document.getElementById('tmdesc').innerText === '2|3|1-2.第一行\\n第二行\\n第三行'"))
        << m_player->GetBrowser()->GetLocationURL();
}

// ---------------------------------------------------------------------------
// Completion and automatic moving on

TEST_F(PlayerTest, CompletionMovesOnOnlyWithAutomaticNext) {
    Play({1001, 1002});
    m_player->m_bAutoNext = 0;
    m_player->GotoQuestion(1);
    PlayQuestion1001ToItsEnd();
    // Completion is posted, not handled on the spot. Pumping gives it the chance to move on, so
    // staying on 1001 is due to the setting and not to an undelivered message.
    Pump();
    EXPECT_EQ(CurrentId(), 1001);

    m_player->m_bAutoNext = 1;
    m_player->OnButtonRedo();
    PlayQuestion1001ToItsEnd();
    Pump();
    EXPECT_EQ(CurrentId(), 1002);
    EXPECT_EQ(m_player->m_nCurrent, 2);
    // Redo records the first finished attempt and moving on records the second. 1002 has only been
    // entered, so it has no row yet.
    EXPECT_EQ(Rows("SELECT f_id, f_result FROM tb_op_tm ORDER BY rowid"),
              (std::vector<Row>{{"1001", "1"}, {"1001", "1"}}));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PlayerTest, CompletingTheLastQuestionWithAutomaticNextSaysSo) {
    // 1001 is put last, so its completion has nowhere to go: the player stays on its final frame,
    // 3, and says so.
    Play({1002, 1001});
    m_player->m_bAutoNext = 1;
    m_player->GotoQuestion(2);
    PlayQuestion1001ToItsEnd();
    Pump();
    EXPECT_EQ(CurrentId(), 1001);
    EXPECT_EQ(CurrentFrame(), 3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"已到最后一题!"});
}

// The completion of question 1 is posted; Next is pressed before it
// arrives, and it must not move question 2 on.
TEST_F(PlayerTest, ACompletionFromAQuestionLeftDoesNotMoveOn) {
    Play({1001, 1002, 1003});
    m_player->m_bAutoNext = 1;
    m_player->GotoQuestion(1);
    PlayQuestion1001ToItsEnd();
    // No Pump comes before this, so the completion of 1001 is still queued when 1002 becomes
    // current. If it counted for 1002, the player would end on 1003.
    m_player->OnButtonNext();
    Pump();
    EXPECT_EQ(CurrentId(), 1002);
    EXPECT_EQ(m_player->m_nCurrent, 2);
    // The current question's own completion still moves on.
    m_player->OnButtonPrev();
    PlayQuestion1001ToItsEnd();
    Pump();
    EXPECT_EQ(CurrentId(), 1002);
    EXPECT_TRUE(Shown().empty());
}

// The completion is posted; the learner stops before it arrives.
TEST_F(PlayerTest, ACompletionArrivingAfterTheStopIsIgnored) {
    Play({1001, 1002});
    m_player->m_bAutoNext = 1;
    m_player->GotoQuestion(1);
    // Jumping to the last frame completes the question and posts the message without playing the
    // steps.
    g_pCurQuestion->GotoFrame(3);
    m_player->OnButtonStop();
    // The message now arrives when no question exists any more. Position 1 and the single attempt
    // show that it neither moved on nor recorded a second time.
    Pump();
    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_EQ(m_player->m_nCurrent, 1);
    EXPECT_EQ(Rows("SELECT f_id FROM tb_op_tm"), (std::vector<Row>{{"1001"}}));
}

TEST_F(PlayerTest, TheNextQuestionStartsWithPicturesDecodedWhileTheLearnerWorked) {
    // Both questions start with the same menu bar.
    Play({1002, 1003});
    m_player->GotoQuestion(1);
    // Decoding runs in the background. Waiting for it to finish makes the count below independent
    // of timing.
    plat::WaitForDecodeAhead();
    // The counter keeps running across questions, so only its increase over the change to 1003 is
    // compared.
    const std::size_t takenBefore = plat::PicturesTakenAhead();
    m_player->OnButtonNext();
    ASSERT_EQ(CurrentId(), 1003);
    // The menu bar's pictures and the finish banner, each asked for once.
    const std::size_t shared = g_pCurKM->m_arrDecodedImage.size();
    // Makes sure there are shared pictures at all. Otherwise the sum below could match on the
    // question's own pictures alone.
    EXPECT_GT(shared, 1u);
    // Its own pictures and every shared one it asked for came ready-made.
    EXPECT_EQ(plat::PicturesTakenAhead() - takenBefore,
              g_pCurQuestion->m_arrImages.size() + shared);
}

// ---------------------------------------------------------------------------
// Stop

struct StopCase {
    const char* name;
    int returnPage;
    int windowHeight;
    std::vector<std::string> calls;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerStop : public PlayerTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(PlayerStop, RecordsTheAttemptAndReturnsToItsPage) {
    Play({1001, 1002});
    // The height and the return page are set directly, and so is the running flag, because this
    // test begins at the player and does not pass through the list's start button.
    m_shell.height = GetParam().windowHeight;
    m_player->m_nReturnPage = GetParam().returnPage;
    pages::g_bPracticeRunning = TRUE;
    m_player->GotoQuestion(1);
    // Counted after the question has been shown, so that only lines written by the stop could
    // change it.
    const std::size_t logLines = LogLines().size();
    AdvanceMs(3'000);
    m_player->OnButtonStop();

    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_EQ(g_pCurFrameWnd, nullptr);
    EXPECT_EQ(m_calls, GetParam().calls);
    EXPECT_FALSE(pages::g_bPracticeRunning);
    // Three seconds on the virtual clock put the end at 09:30:03. The attempt was not finished, so
    // its result is -1.
    EXPECT_EQ(Rows("SELECT f_id, f_end, f_result FROM tb_op_tm"),
              (std::vector<Row>{{"1001", "2026-03-02 09:30:03", "-1"}}));
    // The study state waits for the exit; the log gets no line.
    EXPECT_TRUE(Rows("SELECT f_id FROM tb_st_tm").empty());
    EXPECT_EQ(LogLines().size(), logLines);
}

// Return pages 0, 1 and 2 lead to the exercise list, the paper list and the review. At height 600
// the shell leaves play mode first, and that has to come before the page is opened; at 688 there
// is no such call.
INSTANTIATE_TEST_SUITE_P(
    Player, PlayerStop,
    ::testing::Values(
        StopCase{"ToTheExerciseList", 0, 688, {"OnButtonExer"}},
        StopCase{"ToThePaperList", 1, 688, {"OnButtonTest"}},
        StopCase{"ToTheReview", 2, 688, {"OnButtonErrors"}},
        StopCase{"LowWindowLeavesPlayModeFirst", 0, 600, {"LeavePlayMode", "OnButtonExer"}}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Demonstration

TEST_F(PlayerTest, DemonstrationShowsAFrameEachIntervalThenStartsPracticeOver) {
    Play({1001});
    m_player->m_nSlideInterval = 5;
    // With automatic help off in the player, the question's own flag can only have been switched
    // on by the demonstration. It has to be off again once the demonstration ends.
    m_player->m_bAutoHelp = 0;
    m_player->GotoQuestion(1);
    m_player->OnButtonSlide();
    EXPECT_EQ(CurrentFrame(), 1);
    EXPECT_TRUE(g_pCurQuestion->m_bAutoHelp);
    // The interval is in seconds: one millisecond short of 5,000 nothing may move, and the next
    // one brings frame 2. Frame 3 follows at 10,000, the closing message at 15,000.
    AdvanceMs(4'999);
    EXPECT_EQ(CurrentFrame(), 1);
    AdvanceMs(1);
    EXPECT_EQ(CurrentFrame(), 2);
    // Each frame shows its hint panel on the way.
    ASSERT_NE(g_pCurFrameWnd->m_pHelpDlg, nullptr);
    EXPECT_TRUE(g_pCurFrameWnd->m_pHelpDlg->IsWindowVisible());
    AdvanceMs(5'000);
    EXPECT_EQ(CurrentFrame(), 3);
    EXPECT_TRUE(Shown().empty());
    AdvanceMs(5'000);
    EXPECT_EQ(Shown(), std::vector<std::string>{"全程演示结束!下面程序将从第一步开始练习！"});
    EXPECT_EQ(CurrentFrame(), 1);
    EXPECT_FALSE(g_pCurQuestion->m_bAutoHelp);
    // Four more intervals pass without a step or a second message, which shows that the timer was
    // stopped.
    AdvanceMs(20'000);
    EXPECT_EQ(CurrentFrame(), 1);
    EXPECT_EQ(Shown().size(), 1u);
}

// The step number goes on with the question that is current at the tick.
TEST_F(PlayerTest, DemonstrationGoesOnWithTheNextQuestion) {
    Play({1002, 1003});  // 2 and 4 frames
    m_player->m_nSlideInterval = 2;
    m_player->GotoQuestion(1);
    m_player->OnButtonSlide();
    m_player->OnButtonNext();
    ASSERT_EQ(CurrentId(), 1003);
    std::vector<int> frames;
    for (int tick = 0; tick < 4; ++tick) {
        AdvanceMs(2'000);
        frames.push_back(CurrentFrame());
    }
    // The demonstration began on a question of two frames. On 1003 it goes through frames 2, 3 and
    // 4, so the end is judged by the current question; the fourth tick shows the message and
    // returns to frame 1.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(Shown(), std::vector<std::string>{"全程演示结束!下面程序将从第一步开始练习！"});
}

// Message boxes that act while they show, as a learner could between the
// message's appearance and its OK.
class ActingBoxes : public plat::MessageBoxService {
public:
    explicit ActingBoxes(std::function<void()> act) : m_act(std::move(act)) {}
    int Show(CWnd*, const std::string& text, const std::string&, UINT) override {
        texts.push_back(text);
        // The action is taken out of the member before it is called, so it runs once. If it brings
        // up another message, the nested call finds m_act empty and does not start it again.
        if (m_act) std::exchange(m_act, nullptr)();
        return IDOK;
    }
    std::vector<std::string> texts;

private:
    std::function<void()> m_act;
};

TEST_F(PlayerTest, DemonstrationEndLeavesAStoppedPracticeAlone) {
    Play({1002});
    m_player->m_nSlideInterval = 1;
    m_player->GotoQuestion(1);
    // Stops the practice from inside the message, while the end of the demonstration is still
    // being handled. When Show returns, the question is gone.
    auto boxes = std::make_shared<ActingBoxes>([&] { m_player->OnButtonStop(); });
    // Takes the place of the fixture's own recorder, so the messages are read from boxes and not
    // through Shown().
    plat::SetMessageBoxService(boxes);
    m_player->OnButtonSlide();
    // Two ticks of one second: the first shows frame 2, the last of 1002, and the second brings up
    // the message.
    AdvanceMs(2'000);
    EXPECT_EQ(boxes->texts, std::vector<std::string>{"全程演示结束!下面程序将从第一步开始练习！"});
    EXPECT_EQ(g_pCurQuestion, nullptr);
    AdvanceMs(5'000);
    EXPECT_EQ(boxes->texts.size(), 1u);
}

TEST_F(PlayerTest, DemonstrationEndLeavesTheNextQuestionAsItStarted) {
    Play({1002, 1001});
    m_player->m_nSlideInterval = 1;
    m_player->m_bAutoHelp = 0;
    m_player->GotoQuestion(1);
    // While the message shows, the learner goes on to 1001 and solves its first frame. Restarting
    // whatever question is current afterwards would throw that step away.
    auto boxes = std::make_shared<ActingBoxes>([&] {
        m_player->OnButtonNext();
        ClickAt(*g_pCurFrameWnd, 40, 440);
    });
    plat::SetMessageBoxService(boxes);
    m_player->OnButtonSlide();
    AdvanceMs(2'000);
    ASSERT_EQ(CurrentId(), 1001);
    // The learner's step on the new question stands.
    EXPECT_EQ(CurrentFrame(), 2);
    EXPECT_FALSE(g_pCurQuestion->m_bAutoHelp);
}

// ---------------------------------------------------------------------------
// Hints

TEST_F(PlayerTest, HintPanelTogglesOnAndOff) {
    Play({1001});
    m_player->GotoQuestion(1);
    // No step is taken in this test, so the same frame stays current and its panel can be followed
    // through three presses.
    CFrame* frame = g_pCurFrameWnd;
    m_player->OnButtonHelp();
    ASSERT_NE(frame->m_pHelpDlg, nullptr);
    EXPECT_TRUE(frame->m_bHintOpen);
    EXPECT_TRUE(frame->m_pHelpDlg->IsWindowVisible());
    EXPECT_TRUE(Exists(".help1.htm"));
    // The hint blinks: the figures show and hide every 800 ms.
    const BOOL blink = frame->m_bBlink;
    AdvanceMs(800);
    EXPECT_NE(frame->m_bBlink, blink);

    m_player->OnButtonHelp();
    EXPECT_FALSE(frame->m_bHintOpen);
    EXPECT_FALSE(frame->m_pHelpDlg->IsWindowVisible());
    const BOOL stopped = frame->m_bBlink;
    // Three blink intervals, an odd number: a timer still running would leave the flag reversed.
    // After an even number, such as 1,600 ms, it would be back at its old value and go unnoticed.
    AdvanceMs(2'400);
    EXPECT_EQ(frame->m_bBlink, stopped);

    m_player->OnButtonHelp();
    EXPECT_TRUE(frame->m_pHelpDlg->IsWindowVisible());
}

TEST_F(PlayerTest, HelpOnTheLastFrameDoesNothing) {
    Play({1001});
    m_player->GotoQuestion(1);
    // Frame 3 is the last of question 1001. Help there creates no panel at all, so the pointer
    // stays null.
    g_pCurQuestion->GotoFrame(3);
    m_player->OnButtonHelp();
    EXPECT_FALSE(g_pCurFrameWnd->m_bHintOpen);
    EXPECT_EQ(g_pCurFrameWnd->m_pHelpDlg, nullptr);
}

TEST_F(PlayerTest, AutomaticHelpFollowsTheCheckBoxAtOnce) {
    Play({1001});
    m_player->GotoQuestion(1);
    m_player->m_bAutoHelp = 1;
    // Puts the tick into the check box before the handler runs, as a click would have done.
    m_player->UpdateData(FALSE);
    m_player->OnAutoHelp();
    // The setting reaches the question already on screen, not just the next one, so the frame
    // entered by the click below opens with its panel.
    EXPECT_TRUE(g_pCurQuestion->m_bAutoHelp);
    ClickAt(*g_pCurFrameWnd, 40, 440);
    ASSERT_EQ(CurrentFrame(), 2);
    ASSERT_NE(g_pCurFrameWnd->m_pHelpDlg, nullptr);
    EXPECT_TRUE(g_pCurFrameWnd->m_pHelpDlg->IsWindowVisible());
}

// ---------------------------------------------------------------------------
// A question whose pack or class is missing

TEST_F(PlayerTest, AQuestionWithoutItsPackShowsTheEngineMessageAndPracticeGoesOn) {
    std::filesystem::remove(m_dir / "dat/tmdb/1002.dat");
    Play({1001, 1002, 1003});
    m_player->GotoQuestion(2);
    ASSERT_EQ(Shown().size(), 1u);
    // The path in front depends on the directory of the test run, so only the end of the message
    // is compared.
    EXPECT_TRUE(Shown()[0].ends_with("\\dat\\tmdb\\1002.dat 不存在，请与技术支持联系！"))
        << Shown()[0];
    // The question object exists but has no frames, so each command has to cope with a count of 0:
    // help says nothing, back reports the first step, and the demonstration ends at once, without
    // the clock moving.
    ASSERT_NE(g_pCurQuestion, nullptr);
    EXPECT_EQ(g_pCurQuestion->m_nFrameCount, 0);
    m_player->OnButtonHelp();
    m_player->OnButtonBack();
    m_player->OnButtonSlide();
    EXPECT_EQ(Shown(), (std::vector<std::string>{Shown()[0], "当前是第一步，不能后退!",
                                                 "全程演示结束!下面程序将从第一步开始练习！"}));
    m_player->OnButtonNext();
    EXPECT_EQ(CurrentId(), 1003);
    EXPECT_EQ(CurrentFrame(), 1);
    // A question that could not be loaded was never practised: no attempt.
    EXPECT_TRUE(Rows("SELECT f_id, f_result FROM tb_op_tm ORDER BY rowid").empty());
}

// A catalogue question whose id no question class answers: nothing shows.
TEST_F(PlayerTest, AQuestionWithoutItsClassShowsNothingAndPracticeGoesOn) {
    // The record keeps its chapter, number and text and only changes its id, so the catalogue
    // still finds a question that no class can build.
    Record(1100)->m_nTmId = 1999;
    Play({1999, 1001});
    m_player->GotoQuestion(1);
    // Unlike a question without its pack, here there is no question object, so help, slide and
    // next all run with a null pointer. The text still appears because it comes from the record.
    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_EQ(m_player->m_strTmDesc, "5-43.请用渐变色填充指定区域：颜色设为48,8,247，角度选135。");
    m_player->OnButtonHelp();
    m_player->OnButtonSlide();
    m_player->OnButtonNext();
    EXPECT_EQ(CurrentId(), 1001);
    EXPECT_EQ(CurrentFrame(), 1);
    EXPECT_TRUE(Rows("SELECT f_id FROM tb_op_tm").empty());
}

// ---------------------------------------------------------------------------
// Keys

std::vector<int>* g_keys = nullptr;
// The question's key hook is a plain function pointer and cannot capture anything, so the keys go
// through the global. It has to be set before the hook can be called.
void RecordKey(int vk, int, int) {
    g_keys->push_back(vk);
}

// Keys typed into the player's page reach the question once; Enter goes no
// further.
TEST_F(PlayerTest, KeysInThePageReachTheQuestionOnce) {
    Play({1001});
    m_player->ShowWindow(SW_SHOW);
    m_player->GotoQuestion(1);
    std::vector<int> keys;
    g_keys = &keys;
    g_pCurQuestion->m_pfnKey = RecordKey;
    // With the focus in the browser the keys take the way through the page, which could deliver
    // them twice or swallow them.
    m_player->GetBrowser()->SetFocus();
    plat::input::KeyPress('A', "a");
    // VK_F1 + 4 is F5, a key that browsers commonly act on themselves; here it must reach the
    // question like the others.
    plat::input::KeyPress(VK_F1 + 4);
    plat::input::KeyPress(VK_RETURN, "\r");
    Pump();
    EXPECT_EQ(keys, (std::vector<int>{'A', VK_F1 + 4, VK_RETURN}));
    // The vector ends with this test, so the global must not go on pointing at it.
    g_keys = nullptr;
}

}  // namespace
