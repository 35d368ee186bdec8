// The program's start-up and exit on a program folder: the session log's
// lines, the main window's size and place, the home page, the warnings, the
// panes, the settings written back, the session row and the study state.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>

#include "app/record_watch.h"
#include "app/splash.h"
#include "damaged_pages.h"
#include "data/kept_writes.h"
#include "data/record_writes.h"
#include "engine/frame_mgr.h"
#include "golden.h"
#include "harness.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/htmldlg.h"
#include "pages/info_panes.h"
#include "pages/review_page.h"
#include "platform/database.h"
#include "platform/input.h"
#include "platform/instance.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "shell_fixture.h"
#include "unwritable_tree.h"
#include "video/lesson_list.h"
#include "video/lesson_player.h"

namespace apptest {
namespace {

using Table = std::vector<std::vector<std::string>>;

using pagetest::Golden;

const std::vector<std::string> kStartUpLog = {
    "Globals::OpenConnection()!",
    "isRunning()!",
    "CSplashWnd::EnableSplashScreen(TRUE)!",
    "CKorvelDlg::Refresh()!",
    "Refresh();!",
    "Globals::LoadKMFromXML();!",
    "Globals::loadVideoStatus();!",
    "Globals::loadTMStatus();!",
    "Globals::loadTestStatus();!",
    "Globals::m_pLeftHtmlDlg();!",
    "Globals::m_pRightHtmlDlg();!",
    "Globals::m_pIndexDlg();!",
    "Globals::m_pPlanDlg();!",
    "Globals::m_pVideoDlg();!",
    "Globals::m_pVideoPlayDlg();!",
    "Globals::m_pExerDlg();!",
    "Globals::m_pExamDlg();!",
    "Globals::m_pTestPlayDlg();!",
    "Globals::m_pExerPlayDlg();!",
    "Globals::m_pStatDlg();!",
    "Globals::m_pErrorDlg();!",
    "Globals::loadTestStatus();!",
};

// The question open when the program ends: it notes whether the study state
// had been saved when it was deleted.
class OpenQuestion : public CFrameMgr {
public:
    explicit OpenQuestion(bool* savedFirst) : m_savedFirst(savedFirst) {}
    ~OpenQuestion() override {
        *m_savedFirst = g_pConnection &&
                        !g_pConnection->Query("SELECT * FROM tb_st_tm WHERE f_id = 1001")->empty();
    }

private:
    bool* m_savedFirst;
};

TEST_F(ShellTest, StartUpLogsItsStepsAndExitRecordsTheRunAndTheStudyState) {
    std::string marker;
    CRect window;
    std::optional<std::string> home;
    bool savedFirst = false;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        marker = Rows("SELECT f_data FROM tb_rawdata WHERE f_id = 0").at(0).at(0);
        window = dlg.GetWindowRect();
        home = ReadFile("pf_blue/.home.htm");
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.GetWindowText(), "Tessaly");
        // A question played in this run, and still open at the end.
        g_arrTM.at(0)->m_nStatus = TM_STATUS_MASTERED;
        g_arrTM.at(0)->m_bDirty = 1;
        g_pCurQuestion = new OpenQuestion(&savedFirst);
    }));

    EXPECT_EQ(LogLines(), kStartUpLog);
    EXPECT_EQ(m_sessionId, "vrx20260302-093000");
    EXPECT_EQ(marker.size(), 4u);
    EXPECT_EQ(window, CRect(131, 56, 131 + 1017, 56 + 688));
    EXPECT_EQ(home, Golden("home_full.htm"));
    EXPECT_EQ(
        Rows("SELECT f_sessionid, f_kmid, f_userid, f_start, f_end, f_jifen FROM tb_op_login"),
        (Table{{"vrx20260302-093000", "1", "default", "2026-03-02 09:30:00", "2026-03-02 09:30:00",
                "1"}}));
    EXPECT_EQ(Rows("SELECT f_id, f_status FROM tb_st_tm ORDER BY f_id"),
              (Table{{"1001", "2"}, {"1002", "0"}}));
    EXPECT_TRUE(savedFirst);
    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_TRUE(Rows("SELECT * FROM tb_rawdata").empty());
    // The four flags go back to the settings file, each as a number.
    EXPECT_EQ(ReadFile("cfg.ini"),
              "[ExerPlay]\r\nAutoNext=1\r\nAutoHelp=0\r\nSlideInterval=5\r\n[Test]\r\nNeedLogin=0"
              "\r\nShowHelp=1\r\n[Home]\r\nCustomerID=0\r\n");
    EXPECT_TRUE(Boxes().empty());
}

// Without the database there is no marker, no session row, and the study
// state goes to the status files.
TEST_F(ShellTest, WithoutTheDatabaseTheStudyStateGoesToTheStatusFiles) {
    std::filesystem::remove(m_dir / "dat/tmdb/0001.dat");
    ASSERT_TRUE(RunProgram([&](CKorvelDlg&) { g_arrTM.at(1)->m_nStatus = TM_STATUS_FINISHED; }));
    EXPECT_FALSE(Exists("oprecord.mdb"));
    EXPECT_EQ(ReadFile("pf_blue/.tm.st"), "<tmid:1001><status:0>\r\n<tmid:1002><status:1>\r\n");
    const std::vector<std::string> log = LogLines();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "打开题库oprecord.mdb失败");
    EXPECT_EQ(log[1], "Globals::OpenConnection()!");
    // The home page then has neither the analysis nor the update button.
    const std::string home = ReadFile("pf_blue/.home.htm").value_or("");
    EXPECT_EQ(home.find("ButtonKSDG"), std::string::npos);
    EXPECT_EQ(home.find("ButtonUpdate"), std::string::npos);
}

// A number above every process id the kernel gives: a run of that id is
// gone for sure.
constexpr char kGonePid[] = "99999999";

// Runs killed half-way through writes left temporary files: a start killed
// while it copied the template its temporary copy, or (killed between the
// copy's two renaming steps) a second name of the study records themselves;
// others their pages, the room set aside and the settings half written. The
// next start removes all of them and runs on the records; it keeps what is
// not the program's (a name only like one of its own, a file of its own kind
// beside a file it does not write) and what a live process writes now.
TEST_F(ShellTest, TheNextStartRemovesWhatKilledRunsLeftHalfWritten) {
    const std::string gone = kGonePid;
    const std::string live = std::to_string(::getppid());
    std::filesystem::copy_file(m_dir / "dat/tmdb/0001.dat", m_dir / "oprecord.mdb");
    std::filesystem::create_hard_link(m_dir / "oprecord.mdb",
                                      m_dir / ("oprecord.mdb.tmp" + gone + "-2"));
    WriteFile("oprecord.mdb.tmp" + gone + "-1", ReadFile("dat/tmdb/0001.dat")->substr(0, 1000));
    std::filesystem::create_directories(m_dir / "pf_blue");
    const std::vector<std::string> leftovers = {
        "pf_blue/.home.htm.tmp" + gone + "-1", "pf_blue/.video.htm.tmp" + gone + "-3",
        "pf_blue/.records.reserve.tmp" + gone + "-1", "cfg.ini.tmp" + gone + "-4"};
    for (const std::string& name : leftovers) WriteFile(name, std::string(4096, 'x'));
    const std::vector<std::string> others = {"pf_blue/.home.htm.tmp" + live + "-1",
                                             "pf_blue/.home.htm.tmp", "pf_blue/notes.tmp" + gone,
                                             "readme.txt.tmp" + gone + "-1"};
    for (const std::string& name : others) WriteFile(name, "keep");

    ASSERT_TRUE(RunProgram());
    EXPECT_FALSE(Exists("oprecord.mdb.tmp" + gone + "-1"));
    EXPECT_FALSE(Exists("oprecord.mdb.tmp" + gone + "-2"));
    EXPECT_EQ(std::filesystem::hard_link_count(m_dir / "oprecord.mdb"), 1u);
    for (const std::string& name : leftovers) EXPECT_FALSE(Exists(name)) << name;
    for (const std::string& name : others) EXPECT_EQ(ReadFile(name), "keep") << name;
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_op_login"), (Table{{"1"}}));
}

// A program folder, or only its skin folder (where the pages, the session
// log and the status files go), that cannot be written (made so as a
// read-only mount makes it): said once, then an orderly end before any
// window.
struct UnwritableCase {
    const char* name;
    const char* folder;  // below the program folder; "" for the program folder itself
};

class UnwritableFolder : public ShellTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableFolder, IsNamedOnceAndTheProgramEnds) {
    std::filesystem::copy_file(m_dir / "dat/tmdb/0001.dat", m_dir / "oprecord.mdb");
    bool ran = false;
    {
        testing_support::UnwritableTree unwritable(m_dir / GetParam().folder);
        if (!unwritable.Holds()) GTEST_SKIP() << "no way to make a folder unwritable here";
        ran = RunProgram();
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(Boxes(), std::vector<std::string>{kFolderReadOnlyText});
    EXPECT_TRUE(Rows("SELECT * FROM tb_op_login").empty());
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableFolder,
                         ::testing::Values(UnwritableCase{"ProgramFolder", ""},
                                           UnwritableCase{"SkinFolder", "pf_blue"}),
                         [](const ::testing::TestParamInfo<UnwritableCase>& info) {
                             return std::string(info.param.name);
                         });

// Study records damaged inside a valid file, emptied, or overwritten with
// what is no database at all: said once; nothing more is written into the
// file, and the study state goes to the status files as without a database.
struct DamagedRecordsCase {
    const char* name;
    void (*damage)(const std::string& path);
};

class DamagedStudyRecords : public ShellTest,
                            public ::testing::WithParamInterface<DamagedRecordsCase> {};

TEST_P(DamagedStudyRecords, AreNamedOnceAndTheStateGoesToTheStatusFiles) {
    std::filesystem::copy_file(m_dir / "dat/tmdb/0001.dat", m_dir / "oprecord.mdb");
    GetParam().damage(Native("oprecord.mdb"));
    const std::optional<std::string> damaged = ReadFile("oprecord.mdb");

    ASSERT_TRUE(RunProgram([&](CKorvelDlg&) { g_arrTM.at(1)->m_nStatus = TM_STATUS_FINISHED; }));
    EXPECT_EQ(Boxes(), std::vector<std::string>{kDatabaseDamagedText});
    EXPECT_EQ(ReadFile("oprecord.mdb"), damaged);
    EXPECT_EQ(ReadFile("pf_blue/.tm.st"), "<tmid:1001><status:0>\r\n<tmid:1002><status:1>\r\n");
}

// Emptied, as a tool that failed half-way through copying it leaves it.
void Empty(const std::string& path) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).close();
}

// 100 KB of noise, as another program's file saved under the name leaves it.
void OverwriteWithNoise(const std::string& path) {
    std::string noise(100 * 1024, '\0');
    std::uint32_t x = 12345;
    for (char& c : noise) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << noise;
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStudyRecords,
                         ::testing::Values(DamagedRecordsCase{"DamagedPages",
                                                              testing_support::DamageDatabasePages},
                                           DamagedRecordsCase{"Empty", Empty},
                                           DamagedRecordsCase{"NoDatabase", OverwriteWithNoise}),
                         [](const ::testing::TestParamInfo<DamagedRecordsCase>& info) {
                             return std::string(info.param.name);
                         });

// Another program holds the study records as the program starts. A write
// lock (IMMEDIATE) keeps no reader out: the window comes up at once, the
// marker row waits with the other writes instead of freezing the start for
// as long as a statement waits and then showing the engine's English, and
// everything is stored once the lock is gone. A lock that keeps readers out
// too (EXCLUSIVE, a backup or sync tool's) is named at once, in Chinese; the
// learner waits it out (retry) or ends before a session, whose work would go
// to status files the next start does not read.
class RecordsHeldAtStart : public ShellTest {
protected:
    void Hold(const char* begin) {
        std::filesystem::copy_file(m_dir / "dat/tmdb/0001.dat", m_dir / "oprecord.mdb");
        ASSERT_TRUE(m_other.Open(Native("oprecord.mdb")));
        ASSERT_TRUE(m_other.ExecuteScript(begin));
        ASSERT_TRUE(m_other.Execute(
            "INSERT INTO tb_localversion (f_filename, f_path, f_version) VALUES (?, '', 1)",
            "tool.exe"));
    }
    static std::int64_t MsSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    }
    bool StatusFilesWritten() const {
        return Exists("pf_blue/.tm.st") || Exists("pf_blue/.test.st") ||
               Exists("pf_blue/.video.st");
    }

    plat::Database m_other;
};

TEST_F(RecordsHeldAtStart, AWriteLockLetsTheWindowUpAtOnceAndEverythingIsStoredAfterIt) {
    ASSERT_NO_FATAL_FAILURE(Hold("BEGIN IMMEDIATE"));
    const auto start = std::chrono::steady_clock::now();
    std::int64_t tookMs = -1;
    Table marker;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        tookMs = MsSince(start);
        EXPECT_TRUE(dlg.IsWindowVisible());
        ASSERT_TRUE(m_other.ExecuteScript("COMMIT"));
        marker = Rows("SELECT length(f_data) FROM tb_rawdata WHERE f_id = 0");
    }));
    EXPECT_LT(tookMs, plat::kDatabaseLockWaitMs / 4);
    EXPECT_EQ(marker, (Table{{"4"}}));
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_op_login"), (Table{{"1"}}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_st_tm"), (Table{{"2"}}));
    EXPECT_FALSE(StatusFilesWritten());
}

// The lock is still held when the program ends: every write the end could
// not store is kept for the next start, the marker row's with the others,
// and none is logged as a write of no known kind. The next start stores
// them and replaces the marker by its own.
TEST_F(RecordsHeldAtStart, AWriteLockHeldToTheEndKeepsEveryWriteTheMarkersToo) {
    ASSERT_NO_FATAL_FAILURE(Hold("BEGIN IMMEDIATE"));
    ASSERT_TRUE(RunProgram());
    const std::optional<std::string> file = ReadFile("pf_blue/.records.kept");
    ASSERT_TRUE(file);
    const kept_writes::Decoded kept = kept_writes::Decode(*file);
    EXPECT_EQ(kept.refusal, "");
    std::vector<std::string> statements;
    for (const kept_writes::Batch& batch : kept.batches) {
        for (const plat::DbWrite& write : batch) statements.push_back(write.sql);
    }
    EXPECT_NE(std::find(statements.begin(), statements.end(), record_writes::kInsertMarker),
              statements.end());
    EXPECT_NE(std::find(statements.begin(), statements.end(), record_writes::kInsertOpLogin),
              statements.end());
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("unknown"), std::string::npos) << line;
    }

    ASSERT_TRUE(m_other.ExecuteScript("COMMIT"));
    Table markers;
    ASSERT_TRUE(
        RunProgram([&](CKorvelDlg&) { markers = Rows("SELECT length(f_data) FROM tb_rawdata"); }));
    EXPECT_EQ(markers, (Table{{"4"}}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_op_login"), (Table{{"2"}}));
    EXPECT_TRUE(Rows("SELECT * FROM tb_rawdata").empty());
    EXPECT_FALSE(Exists("pf_blue/.records.kept"));
}

TEST_F(RecordsHeldAtStart, ALockThatKeepsReadersOutIsNamedAtOnceAndCancelEndsBeforeASession) {
    ASSERT_NO_FATAL_FAILURE(Hold("BEGIN EXCLUSIVE"));
    (*m_boxes)->QueueAnswer(IDCANCEL);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunProgram());
    EXPECT_LT(MsSince(start), plat::kDatabaseLockWaitMs / 4);
    EXPECT_EQ(Boxes(), std::vector<std::string>{kDatabaseInUseText});
    EXPECT_EQ((*m_boxes)->shown.at(0).type & 0xF, MB_RETRYCANCEL);
    EXPECT_FALSE(StatusFilesWritten());
    ASSERT_TRUE(m_other.ExecuteScript("COMMIT"));
    EXPECT_TRUE(Rows("SELECT * FROM tb_op_login").empty());
}

// The learner waits until the other program is done and tries again: the
// session runs on the study records.
class ReleasingBoxes : public plat::RecordingMessageBoxes {
public:
    std::function<void()> onShow;
    int Show(CWnd* owner, const std::string& text, const std::string& caption, UINT type) override {
        const int answer = RecordingMessageBoxes::Show(owner, text, caption, type);
        if (onShow) onShow();
        return answer;
    }
};

TEST_F(RecordsHeldAtStart, ALockThatKeepsReadersOutIsWaitedOutWithRetry) {
    ASSERT_NO_FATAL_FAILURE(Hold("BEGIN EXCLUSIVE"));
    auto boxes = std::make_shared<ReleasingBoxes>();
    boxes->QueueAnswer(IDRETRY);
    boxes->onShow = [this] { EXPECT_TRUE(m_other.ExecuteScript("COMMIT")); };
    plat::SetMessageBoxService(boxes);
    EXPECT_TRUE(RunProgram([](CKorvelDlg&) { g_arrTM.at(1)->m_nStatus = TM_STATUS_FINISHED; }));
    m_boxes.reset();
    m_boxes = std::make_unique<testing_support::MessageBoxes>();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text, kDatabaseInUseText);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_op_login"), (Table{{"1"}}));
    EXPECT_EQ(Rows("SELECT f_id, f_status FROM tb_st_tm ORDER BY f_id"),
              (Table{{"1001", "0"}, {"1002", "1"}}));
    EXPECT_FALSE(StatusFilesWritten());
}

// A study-record file that cannot be written in a folder that can: SQLite
// would open it for reading and drop every write after one English message.
// Said once, in Chinese, and the program ends as for a read-only folder.
TEST_F(ShellTest, StudyRecordsThatCannotBeWrittenAreNamedOnceAndTheProgramEnds) {
    std::filesystem::copy_file(m_dir / "dat/tmdb/0001.dat", m_dir / "oprecord.mdb");
    const std::optional<std::string> before = ReadFile("oprecord.mdb");
    bool ran = false;
    {
        testing_support::UnwritableTree unwritable(m_dir / "oprecord.mdb");
        if (!unwritable.Holds()) GTEST_SKIP() << "no way to make a file unwritable here";
        ran = RunProgram();
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(Boxes(), std::vector<std::string>{kDatabaseReadOnlyText});
    EXPECT_EQ(ReadFile("oprecord.mdb"), before);
    EXPECT_FALSE(Exists("pf_blue/.tm.st"));
}

struct WarningCase {
    const char* name;
    CSize screen;
    const char* locale;
    std::vector<std::string> boxes;
    int height;
};

void PrintTo(const WarningCase& c, std::ostream* os) {
    *os << c.name;
}

class StartUpWarning : public ShellTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(StartUpWarning, IsShownAndTheWindowStillBuilt) {
    plat::SetScreenSizeOverride(GetParam().screen);
    setenv("LC_ALL", GetParam().locale, 1);
    CRect window;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) { window = dlg.GetWindowRect(); }));
    EXPECT_EQ(Boxes(), GetParam().boxes);
    const CSize screen = GetParam().screen;
    EXPECT_EQ(window, CRect(CPoint((screen.cx - 1017) / 2, (screen.cy - GetParam().height) / 2),
                            CSize(1017, GetParam().height)));
    // The home page's spacer follows the window's height.
    const std::string spacer = plat::Format("HEIGHT=%dpx", GetParam().height == 688 ? 556 : 468);
    EXPECT_NE(ReadFile("pf_blue/.home.htm").value_or("").find(spacer), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StartUpWarning,
    ::testing::Values(
        WarningCase{"LargeChineseScreen", {1280, 1024}, "zh_CN.UTF-8", {}, 688},
        WarningCase{"NarrowScreen", {1000, 800}, "zh_CN.UTF-8", {kLowResolutionText}, 688},
        WarningCase{"LowButWideEnough", {1024, 600}, "zh_CN.GBK", {}, 600},
        WarningCase{"TooLow", {1280, 560}, "zh_CN.UTF-8", {kLowResolutionText}, 600},
        WarningCase{"EnglishLocale", {1280, 800}, "en_US.UTF-8", {kNotChineseText}, 688},
        WarningCase{"NarrowAndTaiwanese",
                    {800, 600},
                    "zh_TW.UTF-8",
                    {kLowResolutionText, kNotChineseText},
                    600}),
    [](const ::testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

// Answers the toolkit's own message box with its first button, once one is
// open: the learner reads the warning, then clicks.
class BoxAnswerer : public CWnd {
public:
    static constexpr UINT kLook = WM_USER + 1;
    int answered = 0;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kLook) return CWnd::OnMessage(message, wParam, lParam);
        std::optional<plat::OpenBox> box = plat::OpenMessageBox();
        if (!box || box->buttons.empty()) {
            PostMessage(kLook);
            return 0;
        }
        ++answered;
        plat::input::SystemClick(plat::input::Button::Left,
                                 box->buttons.front().rect.CenterPoint());
        return 0;
    }
};

// The warning is the toolkit's own box, laid over the main window: the window
// is still low on a low screen. (On an X server the window system's own
// window of the main window takes the size it had when the box opened.)
TEST_F(ShellTest, OnALowScreenTheWindowIsLowAfterTheWarningBox) {
    plat::SetScreenSizeOverride({800, 600});
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    plat::SetMessageBoxService(nullptr);
    BoxAnswerer answerer;
    answerer.CreateEx(0, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    answerer.PostMessage(BoxAnswerer::kLook);
    CRect window;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        testing_support::Pump();
        window = dlg.GetWindowRect();
    }));
    EXPECT_EQ(answerer.answered, 1);
    EXPECT_EQ(window, CRect(CPoint((800 - 1017) / 2, 0), CSize(1017, 600)));
}

struct SubjectCase {
    const char* name;
    std::vector<std::string> catalogue;
    Table sessionRows;  // f_kmid of the session row
};

void PrintTo(const SubjectCase& c, std::ostream* os) {
    *os << c.name;
}

class NoCurrentSubject : public ShellTest, public ::testing::WithParamInterface<SubjectCase> {};

// The program says so and keeps running; the chapter menus then hold only
// their first entry.
TEST_P(NoCurrentSubject, IsReportedAndTheMenusHoldOnlyAllChapters) {
    WriteCatalogue(GetParam().catalogue);
    std::optional<std::string> exerciseMenu;
    std::optional<std::string> lessonMenu;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        EXPECT_EQ(dlg.GetCurrentSubject(), nullptr);
        dlg.OnButtonExer();
        exerciseMenu = ReadFile("pf_blue/.left.htm");
        dlg.OnButtonVideo();
        lessonMenu = ReadFile("pf_blue/.left.htm");
        EXPECT_TRUE(dlg.GetLeftMenu()->IsWindowVisible());
    }));
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNoSubjectText});
    EXPECT_EQ(exerciseMenu, Golden("left_exercise_chapters_no_subject.htm"));
    EXPECT_EQ(lessonMenu, Golden("left_lesson_chapters_no_subject.htm"));
    EXPECT_EQ(Rows("SELECT f_kmid FROM tb_op_login"), GetParam().sessionRows);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, NoCurrentSubject,
    ::testing::Values(SubjectCase{"EmptyCatalogue", {}, {}},
                      // The session row names the first subject read, current or not.
                      SubjectCase{"TwoSubjectsNoneWithIdOne",
                                  {"<type:km><id:2><name:二><version:1>",
                                   "<type:zj><kmid:2><zjid:1><name:甲>",
                                   "<type:km><id:3><name:三><version:1>"},
                                  {{"2"}}}),
    [](const ::testing::TestParamInfo<SubjectCase>& info) { return std::string(info.param.name); });

TEST_F(ShellTest, PanesLieInTheClientAreaAndOneShowsAtATime) {
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        const CRect client = dlg.ClientArea();
        auto placeOf = [&](CWnd* pane) {
            CRect rc = pane->GetWindowRect();
            dlg.ScreenToClient(&rc);
            rc.OffsetRect(-client.left, -client.top);
            return rc;
        };
        EXPECT_EQ(placeOf(dlg.GetLeftMenu()), CRect(4, 42, 4 + 248, 42 + 562));
        // Cut at the client area's right edge (1009 wide): the frame beside
        // it shows.
        EXPECT_EQ(placeOf(dlg.GetRightPane()), CRect(250, 42, 1009, 42 + 562));
        EXPECT_EQ(placeOf(static_cast<CWnd*>(dlg.GetPracticePlayer())), CRect(4, 0, 4 + 1013, 600));
        for (CWnd* pane :
             {static_cast<CWnd*>(dlg.GetLeftMenu()), static_cast<CWnd*>(dlg.GetRightPane()),
              static_cast<CWnd*>(dlg.GetExerList())}) {
            EXPECT_FALSE(pane->IsWindowVisible());
        }
        dlg.OnButtonHelp();
        EXPECT_TRUE(dlg.GetLeftMenu()->IsWindowVisible());
        EXPECT_TRUE(dlg.GetRightPane()->IsWindowVisible());
        dlg.OnButtonStat();
        EXPECT_TRUE(dlg.Reports().Statistics()->IsWindowVisible());
        EXPECT_FALSE(dlg.GetRightPane()->IsWindowVisible());
        // The left pane stays whatever pane is shown.
        EXPECT_TRUE(dlg.GetLeftMenu()->IsWindowVisible());
        // The review pane writes its page when its button shows it.
        dlg.OnButtonErrors();
        EXPECT_TRUE(dlg.Review().Pane()->IsWindowVisible());
        EXPECT_FALSE(dlg.Review().Pane()->m_arrShown.empty());
        EXPECT_FALSE(dlg.Reports().Statistics()->IsWindowVisible());
    }));
}

// The splash shows while the main window starts; the first press only
// closes it, and its timer closes it otherwise.
TEST_F(ShellTest, SplashClosesAtTheFirstPressWhichDoesNothingElse) {
    std::vector<int> keys;
    static std::vector<int>* s_keys = nullptr;
    s_keys = &keys;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        g_pCurQuestion = new CFrameMgr;
        g_pCurQuestion->m_pfnKey = [](int vk, int, int) { s_keys->push_back(vk); };
        dlg.SetFocus();
        plat::input::KeyPress('A');
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        EXPECT_TRUE(keys.empty());
        plat::input::KeyPress('B');
        EXPECT_EQ(keys, std::vector<int>{'B'});
    }));
}

TEST_F(ShellTest, SplashClosesOnItsTimer) {
    ASSERT_TRUE(RunProgram([&](CKorvelDlg&) {
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        testing_support::AdvanceMs(749);
        EXPECT_NE(CSplashWnd::Current(), nullptr);
        testing_support::AdvanceMs(1);
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
    }));
}

TEST_F(ShellTest, WithoutTheSplashPictureTheProgramStartsWithoutASplash) {
    std::filesystem::remove(m_dir / "pf_blue/img/prepare.bmp");
    ASSERT_TRUE(RunProgram([&](CKorvelDlg&) { EXPECT_EQ(CSplashWnd::Current(), nullptr); }));
    EXPECT_EQ(LogLines(), kStartUpLog);
}

// The minimise button minimises; the quit button closes through the
// window's close, which writes the settings back and ends the main loop.
TEST_F(ShellTest, CaptionButtonsMinimiseAndQuit) {
    std::filesystem::remove(m_dir / "pf_blue/img/prepare.bmp");
    WriteFile("cfg.ini", "[Home]\r\nCustomerID=0\r\n");
    std::optional<std::string> settingsAfterQuit;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        const CRect min = dlg.MinButtonRect();
        testing_support::ClickAt(dlg, min.CenterPoint().x, min.CenterPoint().y);
        EXPECT_TRUE(dlg.IsIconic());
        dlg.ShowWindow(SW_RESTORE);
        const CRect quit = dlg.QuitButtonRect();
        testing_support::ClickAt(dlg, quit.CenterPoint().x, quit.CenterPoint().y);
        settingsAfterQuit = ReadFile("cfg.ini");
    }));
    EXPECT_EQ(settingsAfterQuit,
              "[Home]\r\nCustomerID=0\r\n[ExerPlay]\r\nAutoNext=0\r\nAutoHelp=0\r\n[Test]\r\n"
              "NeedLogin=0\r\nShowHelp=0\r\n");
}

// The disk is full as the learner quits: the study records can be neither
// stored nor kept for the next start. The learner is asked before the
// program goes, may try again (here the disk is still full, so the question
// comes back), and leaves knowing what is lost.
TEST_F(ShellTest, QuittingOnAFullDiskAsksTheLearnerBeforeTheRecordsAreLost) {
    std::optional<testing_support::UnwritableTree> unwritable;
    (*m_boxes)->QueueAnswer(IDRETRY);
    (*m_boxes)->QueueAnswer(IDCANCEL);
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        g_arrTM.at(0)->m_nStatus = TM_STATUS_MASTERED;
        g_arrTM.at(0)->m_bDirty = 1;
        plat::SimulateFullDisk(true);
        unwritable.emplace(m_dir / "pf_blue");
        const CRect quit = dlg.QuitButtonRect();
        testing_support::ClickAt(dlg, quit.CenterPoint().x, quit.CenterPoint().y);
    }));
    plat::SimulateFullDisk(false);
    const bool held = unwritable->Holds();
    unwritable.reset();
    if (!held) GTEST_SKIP() << "this machine cannot make a folder unwritable";
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{app::kRecordsLostAtEndText, app::kRecordsLostAtEndText}));
    EXPECT_TRUE(Rows("SELECT * FROM tb_op_login").empty());
    EXPECT_FALSE(std::filesystem::exists(m_dir / "pf_blue/.records.kept"));
}

// A page that cannot be written is reported; the main window keeps its
// page, and a menu handler stops after the pane switch.
TEST_F(ShellTest, PagesThatCannotBeWrittenAreReported) {
    std::filesystem::remove_all(m_dir / "pf_blue");
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        // The home page, then the lesson list, the exercise list and the
        // paper list, which write their pages when their panes are made.
        const std::vector<std::string> atStart = {kHomePageFailedText, video::kPageFailedText,
                                                  pages::kPageFailedText, pages::kPageFailedText};
        EXPECT_EQ(Boxes(), atStart);
        EXPECT_EQ(dlg.m_strCurrentUrl, "about:blank");
        dlg.OnButtonHelp();
        std::vector<std::string> afterHelp = atStart;
        afterHelp.push_back(kLeftPageFailedText);
        EXPECT_EQ(Boxes(), afterHelp);
        EXPECT_TRUE(dlg.GetRightPane()->IsWindowVisible());
        EXPECT_EQ(dlg.GetRightPane()->m_strCurrentUrl, "");
    }));
}

// The lesson button shows the lesson list; a chapter of the left pane's lesson
// menu rewrites the list for that chapter, to start from its first lesson.
TEST_F(ShellTest, TheLessonMenuOpensAChapterOfTheLessonList) {
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        dlg.OnButtonVideo();
        EXPECT_TRUE(dlg.GetLessonList()->IsWindowVisible());
        EXPECT_FALSE(dlg.GetLessonPlayer()->IsWindowVisible());
        dlg.GetLessonList()->m_strSeq = "7";
        dlg.GetLeftMenu()->OnBtnVideo(2);
        EXPECT_EQ(dlg.GetLessonList()->m_nChapter, 2);
        EXPECT_EQ(dlg.GetLessonList()->m_strSeq, "1");
    }));
}

// Dragging the window's own surface (its caption) moves the window.
TEST_F(ShellTest, DraggingTheCaptionMovesTheWindow) {
    std::filesystem::remove(m_dir / "pf_blue/img/prepare.bmp");
    CRect before;
    CRect after;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        before = dlg.GetWindowRect();
        const CPoint grab = testing_support::ScreenPoint(dlg, 300, 20);
        const CPoint drop = grab + CPoint(50, 30);
        plat::input::MouseDown(plat::input::Button::Left, grab);
        plat::input::MouseMove(drop);
        plat::input::MouseUp(plat::input::Button::Left, drop);
        after = dlg.GetWindowRect();
    }));
    before.OffsetRect(50, 30);
    EXPECT_EQ(after, before);
}

struct PlayModeCase {
    const char* name;
    CSize screen;
    CRect played;
};

void PrintTo(const PlayModeCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayMode : public ShellTest, public ::testing::WithParamInterface<PlayModeCase> {};

// Play mode covers the screen with the client area, a strip of the caption
// band above it where the screen has room for the strip and a question's 600
// rows (on a screen only 600 high the band lies wholly above it); leaving it
// puts the window back and shows the home page.
TEST_P(PlayMode, CoversTheScreenAndLeavingItRestoresTheWindow) {
    plat::SetScreenSizeOverride(GetParam().screen);
    CRect played;
    CRect restored;
    CRect original;
    std::string playUrl;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        original = dlg.GetWindowRect();
        dlg.EnterPlayMode();
        played = dlg.GetWindowRect();
        playUrl = dlg.m_strCurrentUrl;
        std::filesystem::remove(m_dir / "pf_blue/.home.htm");
        dlg.LeavePlayMode();
        restored = dlg.GetWindowRect();
    }));
    EXPECT_EQ(played, GetParam().played);
    EXPECT_EQ(playUrl, Globals::SkinPath("TestPlay.htm"));
    EXPECT_EQ(restored, original);
    EXPECT_TRUE(Exists("pf_blue/.home.htm"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlayMode,
    ::testing::Values(PlayModeCase{"RoomForTheStrip", {1280, 800}, CRect(-4, -46, 1284, 804)},
                      PlayModeCase{"JustRoomForTheStrip", {1024, 605}, CRect(-4, -46, 1028, 609)},
                      PlayModeCase{"AsHighAsAQuestion", {1024, 600}, CRect(-4, -51, 1028, 604)}),
    [](const ::testing::TestParamInfo<PlayModeCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace apptest
