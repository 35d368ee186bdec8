// The mock examination on the sample course: the paper list and its start,
// the login's rules and ticks, the control panel's clock and its hand-in in
// every order the nested message loops allow, the stage's records, items
// whose record or class is missing, the result page's records (also when
// its page cannot be written), the input-method menu and the geometry of
// the examination windows on two screens.

#include "pages/exam.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "broken_pack.h"
#include "data/globals.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "harness.h"
#include "pages/exam_list.h"
#include "pages/exam_panel.h"
#include "pages/exam_result.h"
#include "pages/exam_stage.h"
#include "pages/exer_play.h"
#include "pages/htmldlg.h"
#include "pages/resources.h"
#include "platform/controls.h"
#include "platform/keyboard_layouts.h"
#include "platform/menus.h"
#include "platform/text.h"
#include "practice_fixture.h"

namespace {

namespace fs = std::filesystem;
using practicetest::CurrentFrame;
using practicetest::CurrentId;
using testing_support::AdvanceMs;
using testing_support::ClickAt;
using testing_support::DoubleClickAt;
using testing_support::Pump;
using Row = std::vector<std::string>;

// Message boxes that answer as the recording ones do and, the first time a
// text shows, run what the test scripted for it inside the box's loop.
class ScriptedBoxes : public plat::RecordingMessageBoxes {
public:
    int Show(CWnd* owner, const std::string& text, const std::string& caption, UINT type) override {
        const int answer = plat::RecordingMessageBoxes::Show(owner, text, caption, type);
        auto it = during.find(text);
        if (it != during.end()) {
            auto action = std::move(it->second);
            during.erase(it);
            action();
        }
        return answer;
    }
    std::map<std::string, std::function<void()>> during;
};

class ExamTest : public practicetest::PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        AfxMessageBoxes(Globals::loadTestStatus());
        m_boxes.reset();
        m_scripted = std::make_shared<ScriptedBoxes>();
        plat::SetMessageBoxService(m_scripted);
        m_shell.subject = g_pCurKM;
        m_papers = std::make_unique<CExamDlg>(Hosts());
        ASSERT_TRUE(m_papers->Create(pages::IDD_EXAM_LIST, &m_main));
        m_exam.papers = m_papers.get();
        m_stage = std::make_unique<CTestPlayDlg>();
        ASSERT_TRUE(m_stage->Create(pages::IDD_EXAM_STAGE, &m_main));
        m_exam.stage = m_stage.get();
        // The main window shows one pane at a time; the examination's comes later.
        m_player->ShowWindow(SW_HIDE);
    }

    void TearDown() override {
        if (g_pExamPanel) g_pExamPanel->DestroyWindow();
        for (CWnd* child : m_main.GetChildren()) {
            if (dynamic_cast<CTest5Dlg*>(child) || dynamic_cast<CHtmlDlg*>(child)) {
                child->DestroyWindow();
            }
        }
        delete g_pCurQuestion;
        g_pCurQuestion = nullptr;
        g_pCurFrameWnd = nullptr;
        m_stage->DestroyWindow();
        m_papers->DestroyWindow();
        plat::SetMessageBoxService(nullptr);
        plat::SetPopupMenuService(nullptr);
        plat::SetKeyboardLayoutService(nullptr);
        PracticeTest::TearDown();
    }

    CTest* Paper(int n) { return g_pCurKM->m_arrTest[static_cast<std::size_t>(n - 1)].get(); }

    // The paper list's Start on paper n, quick or through the login page.
    void Start(int n, bool quick = true) {
        m_papers->m_nSeq = n;
        m_papers->m_bQuickExam = quick ? 1 : 0;
        m_papers->OnBtnStart();
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& box : m_scripted->shown) texts.push_back(box.text);
        return texts;
    }

    template <class T>
    std::vector<T*> Children() {
        std::vector<T*> out;
        for (CWnd* child : m_main.GetChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) out.push_back(t);
        }
        return out;
    }

    void ClickPanel(UINT id) {
        ASSERT_NE(g_pExamPanel, nullptr);
        CWnd* button = g_pExamPanel->GetDlgItem(static_cast<int>(id));
        ASSERT_NE(button, nullptr);
        const CRect rc = button->GetClientRect();
        ClickAt(*button, rc.Width() / 2, rc.Height() / 2);
        Pump();
    }

    std::string PanelText(UINT id) {
        CWnd* control = g_pExamPanel ? g_pExamPanel->GetDlgItem(static_cast<int>(id)) : nullptr;
        return control ? control->GetWindowText() : "";
    }

    int ResultRows() { return static_cast<int>(Rows("SELECT * FROM tb_op_test").size()); }

    std::shared_ptr<ScriptedBoxes> m_scripted;
    std::unique_ptr<CExamDlg> m_papers;
    std::unique_ptr<CTestPlayDlg> m_stage;
};

// ---------------------------------------------------------------------------
// The start

TEST_F(ExamTest, QuickStartOpensPanelAndShowsItemOneOnTheStage) {
    Start(1);
    ASSERT_NE(g_pExamPanel, nullptr);
    EXPECT_EQ(g_pExamPanel->m_pTest, Paper(1));
    EXPECT_EQ(m_stage->m_pTest, Paper(1));
    EXPECT_EQ(CurrentId(), 1001);
    EXPECT_EQ(CurrentFrame(), 1);
    EXPECT_TRUE(g_pCurQuestion->m_bExam);
    EXPECT_FALSE(g_pCurQuestion->GetShowHelpButton());
    EXPECT_EQ(Paper(1)->m_arrItems[0]->m_nStatus, 1);
    EXPECT_EQ(PanelText(pages::IDC_EXAM_REMAIN), "剩余50分钟");
    // Its caption names the item shown from the start (an empty one would
    // show the program's name in the window manager's caption).
    EXPECT_EQ(g_pExamPanel->GetWindowText(), "第1题");
    // Item 1's code and requirement with nothing between them.
    const CTM* first = Paper(1)->m_arrItems[0]->m_pTM;
    EXPECT_EQ(PanelText(pages::IDC_EXAM_QUESTION), first->m_strCode + first->m_strTmDesc);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"EnterPlayMode", "ShowPane stage"}));
    EXPECT_FALSE(m_left.IsWindowVisible());
    EXPECT_FALSE(m_papers->IsWindowVisible());
}

TEST_F(ExamTest, PaperNumbersOutsideTheListStartNothing) {
    for (int n : {0, 9}) Start(n);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{pages::kNoSuchPaperText, pages::kNoSuchPaperText}));
    EXPECT_EQ(g_pExamPanel, nullptr);
    EXPECT_EQ(g_pCurQuestion, nullptr);
}

// Without a current subject the list is empty and every number is wrong.
TEST_F(ExamTest, WithoutASubjectThereAreNoPapers) {
    m_shell.subject = nullptr;
    m_papers->Refresh();
    const std::string page = plat::GbkToUtf8(ReadSkinFile(pages::kExamListFile));
    EXPECT_EQ(page.find("试卷1"), std::string::npos);
    Start(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{pages::kNoSuchPaperText}));
    EXPECT_EQ(g_pExamPanel, nullptr);
}

TEST_F(ExamTest, ListShowsEachPapersLastResult) {
    Paper(2)->m_tLastChange = plat::Clock::NowSeconds() - 3600;
    Paper(2)->m_nLastScore = 85;
    Paper(2)->m_nTimeUsed = 1500;
    m_papers->Refresh();
    const std::string page = plat::GbkToUtf8(ReadSkinFile(pages::kExamListFile));
    EXPECT_NE(page.find(">试卷2</td><td  align=\"center\" width=\"100\">85分</td><td  "
                        "align=\"center\"  width=\"200\">2026-03-02 08:30:00</td><td  "
                        "align=\"center\"  width=\"100\">25分钟</td>"),
              std::string::npos);
    EXPECT_NE(page.find(">试卷8</td><td  align=\"center\" width=\"100\">&nbsp;</td>"),
              std::string::npos);
}

// ---------------------------------------------------------------------------
// The login page

struct LoginCase {
    const char* name;
    const char* seat;
    const char* idNo;
    const char* refused;  // the message, nullptr when accepted
};

void PrintTo(const LoginCase& c, std::ostream* os) {
    *os << c.name;
}

class Login : public ExamTest, public ::testing::WithParamInterface<LoginCase> {};

// Lengths count GBK bytes as typed, whatever the characters are.
TEST_P(Login, FieldsAreJudgedByTheirByteLengthsOnly) {
    Start(1, false);
    std::vector<CHtmlDlg*> hosts = Children<CHtmlDlg>();
    ASSERT_EQ(hosts.size(), 1u);
    CHtmlDlg* host = hosts[0];
    EXPECT_EQ(host->m_pTest, Paper(1));
    EXPECT_EQ(g_pExamPanel, nullptr);
    EXPECT_EQ(host->GetWindowRect().Size(), CSize(1017, 738));
    host->m_strSeat = GetParam().seat;
    host->m_strIdNo = GetParam().idNo;
    host->OnLogin();
    if (GetParam().refused) {
        EXPECT_EQ(Shown(), (std::vector<std::string>{GetParam().refused}));
        AdvanceMs(5'000);
        EXPECT_EQ(g_pExamPanel, nullptr);
        return;
    }
    EXPECT_TRUE(Shown().empty());
    // The progress page shows for two seconds, then the examination starts
    // and the host goes.
    AdvanceMs(1'000);
    EXPECT_EQ(g_pExamPanel, nullptr);
    AdvanceMs(1'000);
    ASSERT_NE(g_pExamPanel, nullptr);
    EXPECT_EQ(CurrentId(), 1001);
    EXPECT_TRUE(Children<CHtmlDlg>().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Login,
    ::testing::Values(LoginCase{"SeatOfOne", "1", "123456789012345678", "座位号为两位数字"},
                      LoginCase{"SeatOfThree", "123", "123456789012345678", "座位号为两位数字"},
                      LoginCase{"IdOfSeventeen", "12", "12345678901234567",
                                "身份证应为18位或15位数字"},
                      LoginCase{"IdOfEighteen", "12", "123456789012345678", nullptr},
                      LoginCase{"IdOfFifteenLetters", "12", "abcdefghijklmno", nullptr},
                      // One Chinese character is two bytes: a seat; nine are an ID.
                      LoginCase{"ChineseCharacters", "座", "一二三四五六七八九", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExamTest, LoginCancelReturnsToThePaperList) {
    Start(1, false);
    ASSERT_EQ(Children<CHtmlDlg>().size(), 1u);
    Children<CHtmlDlg>()[0]->OnLoginCancel();
    EXPECT_TRUE(Children<CHtmlDlg>().empty());
    EXPECT_EQ(m_calls.back(), "OnButtonTest");
    EXPECT_EQ(g_pExamPanel, nullptr);
}

// ---------------------------------------------------------------------------
// The clock

struct ClockCase {
    const char* name;
    int elapsedSeconds;
    const char* label;
    int progress;
    bool timeUp;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class Clock : public ExamTest, public ::testing::WithParamInterface<ClockCase> {};

// The clock ticks every five seconds; the case's moment gets one more tick.
TEST_P(Clock, ShowsTheMinutesLeftRoundedUpAndEndsAfterTheEndTime) {
    Start(1);
    AdvanceMs(GetParam().elapsedSeconds * 1000LL);
    if (g_pExamPanel) g_pExamPanel->SendMessage(WM_TIMER, IDT_EXAM_CLOCK);
    Pump();
    if (!GetParam().timeUp) {
        ASSERT_NE(g_pExamPanel, nullptr);
        EXPECT_EQ(PanelText(pages::IDC_EXAM_REMAIN), GetParam().label);
        auto* bar =
            dynamic_cast<CProgressCtrl*>(g_pExamPanel->GetDlgItem(pages::IDC_EXAM_PROGRESS));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetPos(), GetParam().progress);
        EXPECT_TRUE(Shown().empty());
        return;
    }
    // The notice once, then the hand-in without any confirmation.
    EXPECT_EQ(Shown(), (std::vector<std::string>{pages::kTimeUpText}));
    EXPECT_EQ(g_pExamPanel, nullptr);
    EXPECT_EQ(Children<CTest5Dlg>().size(), 1u);
    EXPECT_EQ(ResultRows(), 1);
    EXPECT_EQ(g_pCurQuestion, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, Clock,
    ::testing::Values(ClockCase{"FortyNineMinutesOneSecondLeft", 59, "剩余50分钟", 0, false},
                      ClockCase{"FiftyNineSecondsLeft", 2941, "剩余1分钟", 49, false},
                      ClockCase{"ExactlyTheEnd", 3000, "剩余0分钟", 50, false},
                      ClockCase{"FirstTickAfterTheEnd", 3005, "", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The hand-in happens once, whatever arrives during the boxes

struct HandInCase {
    const char* name;
    // Sets the scene on the fixture and returns what starts the boxes.
    void (*script)(ExamTest& test, ScriptedBoxes& boxes);
    bool handedIn;
};

void PrintTo(const HandInCase& c, std::ostream* os) {
    *os << c.name;
}

class HandInOrder : public ExamTest, public ::testing::WithParamInterface<HandInCase> {
public:
    void Click(UINT id) { ClickPanel(id); }
};

TEST_P(HandInOrder, HandsInAtMostOnce) {
    Start(1);
    GetParam().script(*this, *m_scripted);
    AdvanceMs(60'000);  // later ticks find nothing to do
    Pump();
    EXPECT_EQ(ResultRows(), GetParam().handedIn ? 1 : 0);
    EXPECT_EQ(Children<CTest5Dlg>().size(), GetParam().handedIn ? 1u : 0u);
    EXPECT_EQ(g_pExamPanel == nullptr, GetParam().handedIn);
    int timeUpNotices = 0;
    for (const std::string& text : Shown()) timeUpNotices += text == pages::kTimeUpText;
    EXPECT_LE(timeUpNotices, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, HandInOrder,
    ::testing::Values(
        // Ticks that arrive while the time-up notice is open do nothing.
        HandInCase{"TicksDuringTheTimeUpNotice",
                   [](ExamTest&, ScriptedBoxes& boxes) {
                       boxes.during[pages::kTimeUpText] = [] { AdvanceMs(20'000); };
                       AdvanceMs(3'005'000);
                   },
                   true},
        // The learner hands in while the notice is open; closing it then
        // hands in nothing more.
        HandInCase{"HandInDuringTheTimeUpNotice",
                   [](ExamTest& test, ScriptedBoxes& boxes) {
                       auto* self = static_cast<HandInOrder*>(&test);
                       boxes.during[pages::kTimeUpText] = [self] {
                           self->Click(pages::IDC_EXAM_HANDIN);
                       };
                       AdvanceMs(3'005'000);
                   },
                   true},
        // The end passes while the first confirmation is open: its ticks do
        // nothing, the answers hand in once.
        HandInCase{"TimeUpDuringTheConfirmation",
                   [](ExamTest& test, ScriptedBoxes& boxes) {
                       boxes.during[pages::kEarlyHandInText] = [] { AdvanceMs(3'010'000); };
                       static_cast<HandInOrder*>(&test)->Click(pages::IDC_EXAM_HANDIN);
                   },
                   true},
        // A second hand-in inside the first one's confirmation goes through;
        // the first confirmation, answered afterwards, has no effect.
        HandInCase{"ConfirmationAnsweredAfterTheHandIn",
                   [](ExamTest& test, ScriptedBoxes& boxes) {
                       auto* self = static_cast<HandInOrder*>(&test);
                       boxes.during[pages::kUnfinishedText] = [self, &boxes] {
                           boxes.during[pages::kEarlyHandInText] = [] {};
                           boxes.during[pages::kUnfinishedText] = [] {};
                           self->Click(pages::IDC_EXAM_HANDIN);
                       };
                       self->Click(pages::IDC_EXAM_HANDIN);
                   },
                   true},
        // Time-up while the candidate box is open: the notice waits for the
        // next tick after it closed.
        HandInCase{"TimeUpDuringAnotherBox",
                   [](ExamTest& test, ScriptedBoxes& boxes) {
                       boxes.during[pages::kCandidateInfoText] = [] { AdvanceMs(3'010'000); };
                       static_cast<HandInOrder*>(&test)->Click(pages::IDC_EXAM_CANDIDATE);
                   },
                   true},
        HandInCase{"NoToTheFirstConfirmation",
                   [](ExamTest& test, ScriptedBoxes& boxes) {
                       boxes.QueueAnswer(IDNO);
                       static_cast<HandInOrder*>(&test)->Click(pages::IDC_EXAM_HANDIN);
                   },
                   false},
        HandInCase{"NoToTheSecondConfirmation",
                   [](ExamTest& test, ScriptedBoxes& boxes) {
                       boxes.QueueAnswer(IDYES);
                       boxes.QueueAnswer(IDNO);
                       static_cast<HandInOrder*>(&test)->Click(pages::IDC_EXAM_HANDIN);
                   },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// All items visited and none marked, before the end: only the first question.
TEST_F(ExamTest, AllVisitedAndNoneMarkedAsksOnlyWhetherToHandInEarly) {
    Start(1);
    for (int i = 0; i < 39; ++i) ClickPanel(pages::IDC_EXAM_NEXT);
    EXPECT_EQ(g_pExamPanel->m_nCurrent, 40);
    ClickPanel(pages::IDC_EXAM_NEXT);
    ClickPanel(pages::IDC_EXAM_HANDIN);
    EXPECT_EQ(Shown(), (std::vector<std::string>{pages::kLastItemText, pages::kEarlyHandInText}));
    EXPECT_EQ(g_pExamPanel, nullptr);
}

// Every item visited, then one marked: the hand-in warns of unfinished items
// until the marked one is visited again; no to the warning keeps the paper.
struct MarkCase {
    const char* name;
    std::vector<UINT> clicks;  // on the panel, after the last item came up
    bool warned;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

class HandInAfterMarking : public ExamTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(HandInAfterMarking, WarnsOfUnfinishedItemsWhileOneIsMarked) {
    Start(1);
    for (int i = 0; i < 39; ++i) ClickPanel(pages::IDC_EXAM_NEXT);
    ASSERT_EQ(g_pExamPanel->m_nCurrent, 40);
    for (UINT id : GetParam().clicks) ClickPanel(id);
    m_scripted->QueueAnswer(IDYES);
    m_scripted->QueueAnswer(IDNO);
    ClickPanel(pages::IDC_EXAM_HANDIN);
    if (GetParam().warned) {
        EXPECT_EQ(Shown(),
                  (std::vector<std::string>{pages::kEarlyHandInText, pages::kUnfinishedText}));
        EXPECT_EQ(m_scripted->shown.back().caption, pages::kImportantNoticeCaption);
        EXPECT_EQ(m_scripted->shown.back().type, UINT(MB_YESNO | MB_ICONINFORMATION));
        EXPECT_NE(g_pExamPanel, nullptr);
        EXPECT_EQ(ResultRows(), 0);
    } else {
        EXPECT_EQ(Shown(), (std::vector<std::string>{pages::kEarlyHandInText}));
        EXPECT_EQ(g_pExamPanel, nullptr);
        EXPECT_EQ(ResultRows(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, HandInAfterMarking,
                         ::testing::Values(MarkCase{"TheLastItem", {pages::IDC_EXAM_MARK}, true},
                                           MarkCase{"AnEarlierItem",
                                                    {pages::IDC_EXAM_PREV, pages::IDC_EXAM_MARK,
                                                     pages::IDC_EXAM_NEXT},
                                                    true},
                                           MarkCase{"AnItemRedoneAfterItsMark",
                                                    {pages::IDC_EXAM_MARK, pages::IDC_EXAM_REDO},
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Moving among the items; what the stage records

TEST_F(ExamTest, StageRecordsEveryQuestionLeftUnderTheExaminationsId) {
    Start(1);
    AdvanceMs(30'000);
    ClickAt(*g_pCurFrameWnd, 40, 440);
    DoubleClickAt(*g_pCurFrameWnd, 40, 440);
    Pump();
    // Finished in the examination: solved, and the stage stays on it.
    EXPECT_EQ(CurrentId(), 1001);
    EXPECT_TRUE(Record(1001)->m_bExamDone);
    ClickPanel(pages::IDC_EXAM_PREV);
    EXPECT_EQ(Shown(), (std::vector<std::string>{pages::kFirstItemText}));
    EXPECT_EQ(m_scripted->shown[0].caption, pages::kFirstItemCaption);
    ClickPanel(pages::IDC_EXAM_NEXT);
    EXPECT_EQ(CurrentId(), 1009);
    EXPECT_EQ(g_pExamPanel->GetWindowText(), "第2题");
    AdvanceMs(10'000);
    ClickPanel(pages::IDC_EXAM_REDO);
    EXPECT_EQ(CurrentId(), 1009);
    AdvanceMs(5'000);
    m_stage->SendMessage(WM_SHOW_QUESTION, 41);
    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_EQ(
        Rows("SELECT f_userid, f_opid, f_kmid, f_zjid, f_zsdid, f_id, f_start, f_end, f_jifen, "
             "f_result FROM tb_op_tm ORDER BY rowid"),
        (std::vector<Row>{{"default", "test_1_2026-03-02 09:30:00_1001", "1", "1", "1", "1001",
                           "2026-03-02 09:30:00", "2026-03-02 09:30:30", "1", "1"},
                          {"default", "test_1_2026-03-02 09:30:00_1009", "1", "1", "2", "1009",
                           "2026-03-02 09:30:30", "2026-03-02 09:30:40", "1", "0"},
                          {"default", "test_1_2026-03-02 09:30:00_1009", "1", "1", "2", "1009",
                           "2026-03-02 09:30:40", "2026-03-02 09:30:45", "1", "0"}}));
    // The practice status moved as in practice; no practice was counted.
    EXPECT_EQ(Record(1001)->m_nStatus, 1);
    EXPECT_EQ(Record(1001)->m_nPracticeCount, 0);
}

// An item without a record, or whose id has no question class, says so and
// leaves the stage empty, also as the first item.
TEST_F(ExamTest, MissingRecordOrClassShowsTheItemMissingAndNothingElse) {
    Paper(1)->m_arrItems[0]->m_pTM = nullptr;
    Paper(1)->m_arrItems[1]->m_nTmId = 999;
    Start(1);
    EXPECT_EQ(g_pCurQuestion, nullptr);
    ClickPanel(pages::IDC_EXAM_NEXT);
    EXPECT_EQ(g_pCurQuestion, nullptr);
    ClickPanel(pages::IDC_EXAM_PREV);
    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"题目1001不存在，请与技术支持联系！",
                                                 "题目999不存在，请与技术支持联系！",
                                                 "题目1001不存在，请与技术支持联系！"}));
    // The result page leaves it out and counts it unsolved; the result is
    // stored before the message shows, so a program that dies while the
    // message waits has kept it.
    std::vector<Row> storedWhileShown;
    m_scripted->during["题目1001不存在"] = [&] {
        storedWhileShown = Rows(
            "SELECT r.f_id, r.f_score, s.f_score, s.f_timeused FROM tb_op_test r JOIN tb_st_test s "
            "ON s.f_id = r.f_id");
    };
    AdvanceMs(90'000);
    ClickPanel(pages::IDC_EXAM_HANDIN);
    EXPECT_EQ(Shown().back(), "题目1001不存在");
    EXPECT_EQ(Paper(1)->m_nLastScore, 0);
    EXPECT_EQ(storedWhileShown, (std::vector<Row>{{"1", "0", "0", "90"}}));
}

// Moving from a question to an item without a record ends that question and
// leaves the stage empty while the panel names the new item.
TEST_F(ExamTest, AMissingItemAfterAQuestionLeavesTheStageEmpty) {
    Paper(1)->m_arrItems[1]->m_pTM = nullptr;
    Start(1);
    ASSERT_EQ(CurrentId(), 1001);
    AdvanceMs(10'000);
    ClickPanel(pages::IDC_EXAM_NEXT);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"题目1009不存在，请与技术支持联系！"}));
    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_EQ(g_pCurFrameWnd, nullptr);
    EXPECT_EQ(g_pExamPanel->GetWindowText(), "第2题");
    EXPECT_EQ(PanelText(pages::IDC_EXAM_QUESTION), "");
    EXPECT_EQ(Rows("SELECT f_id, f_start, f_end FROM tb_op_tm"),
              (std::vector<Row>{{"1001", "2026-03-02 09:30:00", "2026-03-02 09:30:10"}}));
    // The next item with a question shows it again.
    ClickPanel(pages::IDC_EXAM_NEXT);
    EXPECT_EQ(CurrentId(), 1017);
}

// In an examination a broken pack refuses its item as in practice: the
// learner is told each time the item comes up, the stage stays empty while
// the panel names the item, nothing is recorded of it, and it stays unsolved.
TEST_F(ExamTest, ABrokenPackRefusesItsItemAndNothingIsRecordedOfIt) {
    practicetest::DamagePack(m_dir, 1009, practicetest::PackDamage::FramePictureRenamed);
    const std::string told = "\\dat\\tmdb\\1009.dat 缺少第2步的画面bg2.jpg，请与技术支持联系！";
    Start(1);
    ASSERT_EQ(CurrentId(), 1001);
    AdvanceMs(10'000);
    ClickPanel(pages::IDC_EXAM_NEXT);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Shown()[0].ends_with(told)) << Shown()[0];
    EXPECT_EQ(g_pCurFrameWnd, nullptr);
    EXPECT_EQ(g_pExamPanel->GetWindowText(), "第2题");
    AdvanceMs(10'000);
    ClickPanel(pages::IDC_EXAM_NEXT);
    EXPECT_EQ(CurrentId(), 1017);
    AdvanceMs(5'000);
    ClickPanel(pages::IDC_EXAM_PREV);
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_TRUE(Shown()[1].ends_with(told)) << Shown()[1];
    EXPECT_EQ(Rows("SELECT f_id, f_start, f_end, f_result FROM tb_op_tm ORDER BY rowid"),
              (std::vector<Row>{{"1001", "2026-03-02 09:30:00", "2026-03-02 09:30:10", "0"},
                                {"1017", "2026-03-02 09:30:20", "2026-03-02 09:30:25", "0"}}));
    EXPECT_FALSE(Record(1009)->m_bExamDone);
    EXPECT_EQ(Record(1009)->m_nStatus, 0);
}

TEST_F(ExamTest, GridColoursItemsByStatusAndSelectsThroughThePanel) {
    Start(1);
    g_pExamPanel->GotoItem(7);
    Pump();
    ClickPanel(pages::IDC_EXAM_MARK);
    ClickPanel(pages::IDC_EXAM_SELECT);
    std::string grid = ReadSkinFile(pages::kSelectFile);
    EXPECT_NE(grid.find("background:red\" ID=\"7\""), std::string::npos);
    EXPECT_NE(grid.find("background:green\" ID=\"1\""), std::string::npos);
    EXPECT_NE(grid.find("background:lightgray\" ID=\"2\""), std::string::npos);
    // Visiting 7 again removes its mark.
    CHtmlDlg chooser(Hosts(), TRUE);
    ASSERT_TRUE(chooser.Create(pages::IDD_HTML_POPUP, g_pExamPanel));
    chooser.OnBtnSelTM(0);  // an id that is not a number
    EXPECT_EQ(g_pExamPanel->m_nCurrent, 7);
    chooser.OnBtnSelTM(7);
    Pump();
    EXPECT_EQ(Paper(1)->m_arrItems[6]->m_nStatus, 1);
    ClickPanel(pages::IDC_EXAM_SELECT);
    grid = ReadSkinFile(pages::kSelectFile);
    EXPECT_NE(grid.find("background:green\" ID=\"7\""), std::string::npos);
    chooser.DestroyWindow();
}

// The second examination of a paper in a run starts from the statuses the
// first left; only the solved flags start afresh.
TEST_F(ExamTest, SecondExaminationKeepsItemStatusesButNotSolvedFlags) {
    Start(1);
    ClickAt(*g_pCurFrameWnd, 40, 440);
    DoubleClickAt(*g_pCurFrameWnd, 40, 440);
    ClickPanel(pages::IDC_EXAM_NEXT);
    ClickPanel(pages::IDC_EXAM_MARK);
    ClickPanel(pages::IDC_EXAM_HANDIN);
    ASSERT_EQ(g_pExamPanel, nullptr);
    EXPECT_EQ(Paper(1)->m_nLastScore, 2);
    for (CTest5Dlg* page : Children<CTest5Dlg>()) page->DestroyWindow();
    Start(1);
    EXPECT_FALSE(Record(1001)->m_bExamDone);
    EXPECT_EQ(Paper(1)->m_arrItems[1]->m_nStatus, 2);
    EXPECT_EQ(Paper(1)->m_arrItems[2]->m_nStatus, 0);
}

// ---------------------------------------------------------------------------
// Hints, candidate information, input methods

TEST_F(ExamTest, HintShowsTheTipsPageOrTogglesTheFramesHints) {
    Start(1);
    ClickPanel(pages::IDC_EXAM_HINT);
    EXPECT_EQ(g_pCurFrameWnd->m_bHintOpen, FALSE);
    // The tips page in the screen's bottom-right corner, over the panel,
    // until its close button ends it.
    CWnd* hit = WindowFromPoint(CPoint(1280 - 350 + 10, 800 - 420 + 10));
    auto* tips = hit ? dynamic_cast<CHtmlDlg*>(hit->GetTopLevelParent()) : nullptr;
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->GetWindowRect(), CRect(930, 380, 1280, 800));
    const HWND tipsWindow = tips->m_hWnd;
    tips->OnCZTSCancel();
    EXPECT_FALSE(::IsWindow(tipsWindow));
    m_papers->m_bShowHelp = 1;
    ClickPanel(pages::IDC_EXAM_HINT);
    EXPECT_EQ(g_pCurFrameWnd->m_bHintOpen, TRUE);
    ClickPanel(pages::IDC_EXAM_HINT);
    EXPECT_EQ(g_pCurFrameWnd->m_bHintOpen, FALSE);
    ClickPanel(pages::IDC_EXAM_CANDIDATE);
    EXPECT_EQ(Shown(), (std::vector<std::string>{pages::kCandidateInfoText}));
}

TEST_F(ExamTest, InputMethodMenuListsTheLayoutsAndSwitches) {
    auto layouts = std::make_shared<plat::FakeKeyboardLayouts>();
    layouts->layouts = {{"0", "English (US)"}, {"1", "Chinese"}};
    plat::SetKeyboardLayoutService(layouts);
    auto popups = std::make_shared<plat::QueuedPopupChoices>();
    plat::SetPopupMenuService(popups);
    Start(1);
    popups->QueueChoice(2);
    ClickPanel(pages::IDC_EXAM_INPUT_METHOD);
    ASSERT_EQ(popups->opened.size(), 1u);
    EXPECT_EQ(popups->opened[0].request.items,
              (std::vector<plat::MenuEntry>{plat::MenuCommand(1, "English (US)"),
                                            plat::MenuCommand(2, "Chinese")}));
    EXPECT_EQ(layouts->activated, (std::vector<std::string>{"1"}));
    EXPECT_TRUE(Shown().empty());
    // A failed switch says so; no choice switches nothing.
    layouts->failActivation = true;
    popups->QueueChoice(1);
    ClickPanel(pages::IDC_EXAM_INPUT_METHOD);
    popups->QueueChoice(0);
    ClickPanel(pages::IDC_EXAM_INPUT_METHOD);
    EXPECT_EQ(layouts->activated, (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{pages::kInputMethodFailedText}));
}

// Offscreen there is no X display: no layouts to offer.
TEST_F(ExamTest, SystemLayoutsAreEmptyWithoutADisplay) {
    EXPECT_TRUE(plat::KeyboardLayouts().List().empty());
    EXPECT_FALSE(plat::KeyboardLayouts().Activate("0"));
}

// ---------------------------------------------------------------------------
// The result page

TEST_F(ExamTest, ResultIsRecordedEvenWhenItsPageCannotBeWritten) {
    fs::create_directories(m_dir / "pf_blue" / pages::kResultFile);
    Start(2);
    AdvanceMs(125'000);
    ClickPanel(pages::IDC_EXAM_HANDIN);
    EXPECT_EQ(Shown().back(), pages::kPageFailedText);
    EXPECT_EQ(Paper(2)->m_nLastScore, 0);
    EXPECT_EQ(Paper(2)->m_nTimeUsed, 125);
    EXPECT_EQ(Rows("SELECT f_opid, f_kmid, f_userid, f_id, f_start, f_end, f_score, f_jifen "
                   "FROM tb_op_test"),
              (std::vector<Row>{{"test2026-03-02 09:30:00", "1000", "default", "2",
                                 "2026-03-02 09:30:00", "2026-03-02 09:32:05", "0", "1"}}));
    EXPECT_EQ(Rows("SELECT f_id, f_timeused, f_score FROM tb_st_test"),
              (std::vector<Row>{{"2", "125", "0"}}));
}

TEST_F(ExamTest, ReviewPractisesTheUnsolvedItemsAndReturnsToThePaperList) {
    Start(1);
    ClickAt(*g_pCurFrameWnd, 40, 440);
    DoubleClickAt(*g_pCurFrameWnd, 40, 440);
    ClickPanel(pages::IDC_EXAM_HANDIN);
    std::vector<CTest5Dlg*> pages = Children<CTest5Dlg>();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(m_calls.back(), "LeavePlayMode");
    pages[0]->OnButtonReview();
    Pump();
    EXPECT_TRUE(Children<CTest5Dlg>().empty());
    ASSERT_EQ(m_player->m_arrTM.size(), 39u);
    EXPECT_EQ(m_player->m_arrTM[0], Record(1009));
    EXPECT_EQ(CurrentId(), 1009);
    EXPECT_FALSE(g_pCurQuestion->m_bExam);
    EXPECT_EQ(m_player->m_nReturnPage, pages::kReturnToPaperList);
    m_player->OnButtonStop();
    EXPECT_EQ(m_calls.back(), "OnButtonTest");
}

// ---------------------------------------------------------------------------
// Geometry

// The panel measures 259 x 187 pixels with its frame; the grid opens over
// it and is 300 x 167 pixels.
struct ScreenCase {
    const char* name;
    CSize screen;
    CPoint panel;
    CPoint stage;
    CPoint grid;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class ExamScreen : public ExamTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ExamScreen, PanelStageAndGridGoWhereTheScreenLeavesRoom) {
    plat::SetScreenSizeOverride(GetParam().screen);
    Start(1);
    ASSERT_NE(g_pExamPanel, nullptr);
    const CRect panel = g_pExamPanel->GetWindowRect();
    EXPECT_EQ(panel.Size(), CSize(259, 187));
    EXPECT_EQ(panel.TopLeft(), GetParam().panel);
    EXPECT_EQ(m_stage->GetWindowRect(), CRect(GetParam().stage, CSize(800, 600)));
    EXPECT_NE(g_pExamPanel->GetExStyle() & WS_EX_TOPMOST, 0u);
    EXPECT_TRUE(plat::StaysOnTopOnScreen(*g_pExamPanel));
    // The grid of all 40 items, over the panel and wholly on the screen.
    ClickPanel(pages::IDC_EXAM_SELECT);
    CWnd* hit = WindowFromPoint(panel.CenterPoint());
    auto* grid = hit ? dynamic_cast<CHtmlDlg*>(hit->GetTopLevelParent()) : nullptr;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetWindowRect(), CRect(GetParam().grid, CSize(300, 167)));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ExamScreen,
    ::testing::Values(
        // No room beside the stage either way: the panel in the screen's
        // bottom-right corner, over the stage.
        // The grid, centred on the panel, would reach past the screen's
        // right edge (and on 1024 x 768 its bottom edge): it stays inside.
        ScreenCase{"Screen1024x600", {1024, 600}, {765, 413}, {0, 0}, {724, 433}},
        ScreenCase{"Screen1024x768", {1024, 768}, {765, 581}, {0, 0}, {724, 601}},
        // Room across for the panel only, down for two: the stage centred
        // down, the panel right of it at the screen's edge.
        ScreenCase{"Screen1280x1024", {1280, 1024}, {1021, 812}, {221, 212}, {980, 835}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
