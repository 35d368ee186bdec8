// The study-record database connection and the study state, with and without
// a database.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "data/globals.h"
#include "data/kept_writes.h"
#include "data/record_writes.h"
#include "data_fixture.h"
#include "platform/files.h"
#include "platform/text.h"
#include "study_rows.h"

namespace {

const std::vector<std::string> CATALOGUE = {
    "<type:km><id:1><name:Plotvane>",
    "<type:zj><kmid:1><zjid:1><name:one>",
    "<type:zsd><kmid:1><zjid:1><id:11><require:1><desc:p>",
    "<type:tm><tmid:1001><kmid:1><zjid:1><zsdid:11><diff:1><disabled:1><jifen:1><zsddesc:a><tmdesc:"
    "b>",
    "<type:tm><tmid:1002><kmid:1><zjid:1><zsdid:11><diff:1><disabled:1><jifen:1><zsddesc:a><tmdesc:"
    "c>",
    "<type:video><kmid:1><zjid:1><filename:第一课.avi><length:60><jifen:1><desc:x>",
    "<type:video><kmid:1><zjid:1><filename:it's.avi><length:30><jifen:1><desc:y>",
    "<type:test><kmid:1><testid:1><tmindex:1><tmid:1001>",
    "<type:test><kmid:1><testid:2><tmindex:1><tmid:1002>",
};

class StudyStateTest : public datatest::ProgramFolderTest {
protected:
    // A program folder with its template, opened, and the catalogue read.
    void StartWithDatabase() {
        MakeTemplate();
        Globals::OpenConnection();
        ASSERT_TRUE(Globals::IsConnected());
        LoadCatalogue(CATALOGUE);
    }
    // The exit and the next start-up, as the shell runs them.
    void Restart() {
        Globals::saveTMStatus();
        Globals::saveVideoStatus();
        Globals::saveTestStatus();
        const bool connected = Globals::IsConnected();
        ResetProgramGlobals();
        Globals::SetProgramFolder(m_dir.string());
        if (connected) Globals::OpenConnection();
        LoadCatalogue(CATALOGUE);
    }
    void ReopenDatabase() {
        Globals::CloseConnection();
        g_pConnection.reset();
        Globals::OpenConnection();
    }
    void LoadState() {
        Append(m_reports, Globals::loadVideoStatus());
        Append(m_reports, Globals::loadTMStatus());
        Append(m_reports, Globals::loadTestStatus());
    }
    plat::DbRows Rows(const std::string& sql) {
        auto rows = g_pConnection->Query(sql);
        EXPECT_TRUE(rows) << g_pConnection->LastError();
        return rows ? *rows : plat::DbRows();
    }
    CTM& Tm(std::size_t i) { return *g_arrTM.at(i); }
    CTest& Paper(std::size_t i) { return *g_pCurKM->m_arrTest.at(i); }
    CVideo& Lesson(std::size_t i) { return *g_pCurKM->m_arrVideo.at(i); }
    std::string Log() {
        return plat::GbkToUtf8(ReadFile("pf_blue/vrx20260302-093000.txt").value_or(""));
    }
};

// --- opening -----------------------------------------------------------------------------------

struct OpenCase {
    const char* name;
    bool templatePresent;
    bool databasePresent;
    bool connected;
};

class StudyStateOpen : public StudyStateTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(StudyStateOpen, TemplateIsCopiedOnlyWhenTheDatabaseIsMissing) {
    const OpenCase& c = GetParam();
    if (c.templatePresent) MakeTemplate();
    if (c.databasePresent) {
        MakeTemplate("oprecord.mdb");
        plat::Database db;
        ASSERT_TRUE(db.Open(Native("oprecord.mdb")));
        ASSERT_TRUE(
            db.Execute("INSERT INTO tb_st_tm (f_userid, f_kmid, f_id, f_status) VALUES ('default', "
                       "1, 1001, 2)"));
    }
    Globals::OpenConnection();
    EXPECT_EQ(Globals::IsConnected(), c.connected);
    EXPECT_EQ(Log(), c.connected ? "" : "打开题库oprecord.mdb失败\r\n");
    LoadCatalogue(CATALOGUE);
    LoadState();
    // An existing database keeps its rows; a fresh copy has none.
    EXPECT_EQ(Tm(0).m_nStatus, c.databasePresent ? 2 : 0);
    EXPECT_EQ(Tm(0).m_bLoaded, c.databasePresent ? 1 : 0);
    EXPECT_TRUE(Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Starts, StudyStateOpen,
                         testing::Values(OpenCase{"FirstStart", true, false, true},
                                         OpenCase{"LaterStart", true, true, true},
                                         OpenCase{"TemplateGoneDatabaseThere", false, true, true},
                                         OpenCase{"NeitherThere", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first start dies half-way through copying the template (the file size
// limit ends the process there, as a kill would); the next start still gets
// a whole database.
TEST_F(StudyStateTest, FirstStartKilledWhileCopyingTheTemplateLeavesTheNextStartADatabase) {
    MakeTemplate();
    const auto size = plat::FileSize(Native("dat/tmdb/0001.dat"));
    ASSERT_TRUE(size && *size > 8192);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit cut{static_cast<rlim_t>(*size / 2), static_cast<rlim_t>(*size / 2)};
        ::signal(SIGXFSZ, SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &cut);
        Globals::OpenConnection();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;

    Globals::OpenConnection();
    ASSERT_TRUE(Globals::IsConnected());
    LoadCatalogue(CATALOGUE);
    LoadState();
    EXPECT_TRUE(Shown().empty());
    Globals::saveTMStatus();
    EXPECT_EQ(Rows("SELECT count(*) FROM tb_st_tm")[0].values[0].AsInt64(), 2);
    EXPECT_EQ(Rows("PRAGMA integrity_check")[0].values[0].AsText(), "ok");
}

TEST_F(StudyStateTest, FileThatIsNoDatabaseFailsToOpenAndIsKept) {
    MakeTemplate();
    WriteFile("oprecord.mdb", "Standard Jet DB");
    Globals::OpenConnection();
    EXPECT_FALSE(Globals::IsConnected());
    EXPECT_TRUE(Globals::IsDatabaseDamaged());
    EXPECT_EQ(ReadFile("oprecord.mdb"), "Standard Jet DB");
}

TEST_F(StudyStateTest, WithoutConnectionStatementsDoNothing) {
    Globals::OpenConnection();
    ASSERT_FALSE(Globals::IsConnected());
    Globals::ExecuteSQL("INSERT INTO tb_st_tm (f_id) VALUES (?)", 1);
    Globals::InsertMethodState(1, 1001, 1, 1);
    EXPECT_FALSE(Exists("oprecord.mdb"));
}

TEST_F(StudyStateTest, ClosedConnectionStillCountsAsOpenButWritesNothing) {
    StartWithDatabase();
    Globals::CloseConnection();
    EXPECT_TRUE(Globals::IsConnected());
    Globals::InsertMethodState(1, 1001, 1, 1);  // dropped without a word
    EXPECT_TRUE(Shown().empty());
}

// --- with a database
// ------------------------------------------------------------------------------

TEST_F(StudyStateTest, FirstExitStoresEveryQuestionOnceAndLaterOnlyChanges) {
    StartWithDatabase();
    LoadState();
    Tm(1).m_nStatus = -1;
    Tm(1).m_bDirty = 1;
    Restart();
    auto rows = Rows(
        "SELECT f_userid, f_kmid, f_zjid, f_zsdid, f_id, f_status FROM tb_st_tm ORDER BY f_id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.Get(0, "f_userid").AsText(), "default");
    EXPECT_EQ(rows.Get(0, "f_zsdid").AsInt64(), 11);
    EXPECT_EQ(rows.Get(0, "f_status").AsInt64(), 0);
    EXPECT_EQ(rows.Get(1, "f_status").AsInt64(), -1);

    LoadState();
    EXPECT_EQ(Tm(1).m_nStatus, -1);
    EXPECT_EQ(Tm(1).m_bLoaded, 1);
    Tm(0).m_nStatus = 2;
    Tm(0).m_bDirty = 1;
    Restart();
    rows = Rows("SELECT f_id, f_status FROM tb_st_tm ORDER BY f_id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.Get(0, "f_status").AsInt64(), 2);
}

// --- an end that cannot store everything -------------------------------------------------

// A session as the program writes it, the writes held for an end that cannot
// store them: the state of the records, a practice attempt with its method
// rows, a hand-in's two rows, a lesson row's delete and insert, the session row.
void WriteASession(CTM& practised, CTest& paper, CVideo& lesson) {
    practised.m_nStatus = 2;
    practised.m_bDirty = 1;
    const std::string op = "op2026-03-02 09:31:00";
    Globals::ExecuteTogetherSoon(
        {plat::MakeWrite(record_writes::kInsertOpTm, "default", "vrx20260302-093000", op, 1, 1, 11,
                         1002, "2026-03-02 09:31:00", "2026-03-02 09:32:00", 1, 1)});
    Globals::InsertMethodDetail(op, 1002, 1, 1);
    Globals::InsertMethodState(1, 1002, 1, 1);
    Globals::SaveTMRow(practised);
    paper.m_nLastScore = 85;
    paper.m_nTimeUsed = 600;
    paper.m_tLastChange = 1772443885;
    paper.m_bDirty = 1;
    Globals::ExecuteTogether([&paper] {
        Globals::ExecuteSQL(record_writes::kInsertOpTest, "vrx20260302-093000",
                            "test2026-03-02 09:40:00", 1, "default", paper.m_nTestId,
                            "2026-03-02 09:40:00", "2026-03-02 10:00:00", 85, 1);
        Globals::saveTestStatus();
    });
    lesson.m_nEndPos = 40;
    lesson.m_bDirty = 1;
    Globals::saveVideoStatus();
    Globals::saveTMStatus();
    Globals::InsertSessionRow(1772443800, 1772447400);
}

// Rows per table, as "table=count" in a fixed order.
constexpr const char* kSessionTables[] = {"tb_st_tm",       "tb_op_tm",   "tb_op_tm_detail",
                                          "tb_st_tmmethod", "tb_op_test", "tb_st_test",
                                          "tb_st_video",    "tb_op_login"};
constexpr char kSessionStored[] =
    "tb_st_tm=2 tb_op_tm=1 tb_op_tm_detail=1 tb_st_tmmethod=1 tb_op_test=1 tb_st_test=1 "
    "tb_st_video=1 tb_op_login=1";

struct EndLock {
    const char* name;
    const char* begin;  // how the other program holds the record file
};

class StudyStateEndTest : public StudyStateTest {
protected:
    std::string Counts() {
        std::string out;
        for (const char* table : kSessionTables) {
            if (!out.empty()) out += ' ';
            out += plat::Format(
                "%s=%lld", table,
                static_cast<long long>(Rows(std::string("SELECT count(*) FROM ") + table)[0]
                                           .values[0]
                                           .AsInt64()
                                           .value_or(-1)));
        }
        return out;
    }
    // The next start as the program makes it: the writes kept come first.
    void NextStart() {
        ResetProgramGlobals();
        Globals::SetProgramFolder(m_dir.string());
        Globals::OpenConnection();
        ASSERT_TRUE(Globals::IsConnected());
        Append(m_reports, Globals::TakeInKeptWrites());
        LoadCatalogue(CATALOGUE);
        LoadState();
        ASSERT_TRUE(g_pConnection->FinishWrites());
    }
    // A session ends while `other` holds the record file (`begin`), which it
    // still does afterwards: the end is quick and keeps the session.
    void EndASessionBehind(plat::Database& other, const char* begin) {
        StartWithDatabase();
        EndTheSessionBehind(other, begin);
    }
    // The same for a session that has started already.
    void EndTheSessionBehind(plat::Database& other, const char* begin) {
        LoadState();
        Globals::saveTMStatus();
        ASSERT_TRUE(Globals::FinishStudyRecords(plat::kDatabaseLockWaitMs));
        ASSERT_TRUE(other.Open(Native("oprecord.mdb")));
        ASSERT_TRUE(other.ExecuteScript(begin));
        const auto start = std::chrono::steady_clock::now();
        WriteASession(Tm(1), Paper(0), Lesson(0));
        EXPECT_FALSE(Globals::FinishStudyRecords(plat::kWriteRetryMs));
        ResetProgramGlobals();
        EXPECT_LT(std::chrono::steady_clock::now() - start,
                  std::chrono::milliseconds(plat::kDatabaseLockWaitMs / 4));
        ASSERT_TRUE(Exists("pf_blue/.records.kept"));
    }
};

class StudyStateEndUnderLock : public StudyStateEndTest,
                               public testing::WithParamInterface<EndLock> {};

// Another program keeps the record file locked as the program ends: the end
// does not wait for it, and every write still waiting is kept, each batch
// whole, and stored by the next start once.
TEST_P(StudyStateEndUnderLock, KeepsEveryWriteForTheNextStartToStoreOnce) {
    plat::Database other;
    ASSERT_NO_FATAL_FAILURE(EndASessionBehind(other, GetParam().begin));
    ASSERT_TRUE(other.ExecuteScript("COMMIT"));

    NextStart();
    EXPECT_EQ(Counts(), kSessionStored);
    EXPECT_FALSE(Exists("pf_blue/.records.kept"));
    EXPECT_EQ(Tm(1).m_nStatus, 2);
    EXPECT_EQ(Paper(0).m_nLastScore, 85);
    EXPECT_EQ(Lesson(0).m_nEndPos, 40);
    EXPECT_EQ(Rows("SELECT f_score FROM tb_st_test WHERE f_id = 1").Get(0, "f_score").AsInt64(),
              85);
    EXPECT_EQ(Rows("SELECT f_endpos FROM tb_st_video").Get(0, "f_endpos").AsInt64(), 40);
    EXPECT_TRUE(Shown().empty());

    // Once: the start after that stores nothing again.
    Globals::CloseConnection();
    NextStart();
    EXPECT_EQ(Counts(), kSessionStored);
}

// An end can come just after a start stored the last of what an earlier end
// kept, before that file went: the start after it stores none of it again.
TEST_F(StudyStateEndTest, WritesKeptAreStoredOnceWhenAnEndCameBeforeTheirFileWent) {
    plat::Database other;
    ASSERT_NO_FATAL_FAILURE(EndASessionBehind(other, "BEGIN IMMEDIATE"));
    ASSERT_TRUE(other.ExecuteScript("COMMIT"));
    const std::optional<std::string> keptFile = ReadFile("pf_blue/.records.kept");
    ASSERT_TRUE(keptFile);
    NextStart();
    ASSERT_EQ(Counts(), kSessionStored);

    Globals::CloseConnection();
    WriteFile("pf_blue/.records.kept", *keptFile);
    NextStart();
    EXPECT_EQ(Counts(), kSessionStored);
    EXPECT_FALSE(Exists("pf_blue/.records.kept"));
}

// An end after the first of a file's batches was stored, the rest still
// waiting: the next start stores the rest, and the first not again. (The
// start that stored the first is made here from a file holding only it,
// under the same token.)
TEST_F(StudyStateEndTest, AnEndBetweenTheBatchesOfWritesKeptLeavesTheRestToStoreOnce) {
    StartWithDatabase();
    const auto login = [](const char* session) {
        return kept_writes::Batch{plat::MakeWrite(record_writes::kInsertOpLogin, session, 1,
                                                  "default", "2026-03-01 08:00:00",
                                                  "2026-03-01 09:00:00")};
    };
    const std::uint32_t token = 4242;
    const auto logins = [this] {
        std::vector<std::string> out;
        for (const auto& row : Rows("SELECT f_sessionid FROM tb_op_login ORDER BY f_sessionid")) {
            out.push_back(row.values[0].AsText().value_or("NULL"));
        }
        return out;
    };
    WriteFile("pf_blue/.records.kept",
              kept_writes::Encode(std::vector<kept_writes::Batch>{login("vrx-1")}, token).bytes);
    Globals::CloseConnection();
    NextStart();
    ASSERT_EQ(logins(), std::vector<std::string>{"vrx-1"});

    Globals::CloseConnection();
    WriteFile(
        "pf_blue/.records.kept",
        kept_writes::Encode(std::vector<kept_writes::Batch>{login("vrx-1"), login("vrx-2")}, token)
            .bytes);
    NextStart();
    EXPECT_EQ(logins(), (std::vector<std::string>{"vrx-1", "vrx-2"}));
    EXPECT_FALSE(Exists("pf_blue/.records.kept"));
}

// The next start finds the lock still held: what the earlier end kept waits
// again, and the state read meanwhile counts it, so the learner sees the
// earlier progress and no record is inserted a second time.
TEST_F(StudyStateEndTest, ANextStartStillBehindTheLockCountsWhatWaits) {
    plat::Database other;
    ASSERT_NO_FATAL_FAILURE(EndASessionBehind(other, "BEGIN IMMEDIATE"));
    Globals::SetProgramFolder(m_dir.string());
    Globals::OpenConnection();
    Append(m_reports, Globals::TakeInKeptWrites());
    LoadCatalogue(CATALOGUE);
    LoadState();
    EXPECT_EQ(Tm(0).m_bLoaded, 1);
    EXPECT_EQ(Tm(1).m_nStatus, 2);
    EXPECT_EQ(Paper(0).m_nLastScore, 85);
    EXPECT_EQ(Paper(0).m_bLoaded, 1);
    EXPECT_EQ(Lesson(0).m_nEndPos, 40);
    Globals::saveTMStatus();
    Globals::saveVideoStatus();
    Globals::saveTestStatus();
    ASSERT_TRUE(other.ExecuteScript("COMMIT"));
    ASSERT_TRUE(Globals::FinishStudyRecords(plat::kDatabaseLockWaitMs));
    EXPECT_EQ(Counts(), kSessionStored);
    EXPECT_FALSE(Exists("pf_blue/.records.kept"));
}

INSTANTIATE_TEST_SUITE_P(Locks, StudyStateEndUnderLock,
                         testing::Values(EndLock{"Immediate", "BEGIN IMMEDIATE"},
                                         EndLock{"Exclusive", "BEGIN EXCLUSIVE"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StudyStateTest, PracticePlayerRowIsInsertedOnceThenUpdated) {
    StartWithDatabase();
    CTM& tm = Tm(0);
    tm.m_nStatus = -1;
    tm.m_bDirty = 1;
    Globals::SaveTMRow(tm);
    EXPECT_EQ(tm.m_bLoaded, 1);
    tm.m_nStatus = 1;
    Globals::SaveTMRow(tm);
    EXPECT_EQ(tm.m_bDirty, 0);
    auto rows = Rows("SELECT f_status FROM tb_st_tm WHERE f_id = 1001");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.Get(0, "f_status").AsInt64(), 1);
}

TEST_F(StudyStateTest, PaperFinishedTwiceKeepsOneRowWithTheSecondResult) {
    StartWithDatabase();
    LoadState();
    CTest& paper = Paper(0);
    for (int score : {60, 85}) {
        paper.m_bDirty = 1;
        paper.m_nLastScore = score;
        paper.m_nTimeUsed = score * 10;
        paper.m_tLastChange = 1772443800 + score;
        Globals::saveTestStatus();
    }
    EXPECT_EQ(paper.m_bDirty, 0);
    Restart();
    auto rows = Rows("SELECT f_id, f_lastchange, f_timeused, f_score FROM tb_st_test");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.Get(0, "f_score").AsInt64(), 85);
    LoadState();
    EXPECT_EQ(Paper(0).m_nLastScore, 85);
    EXPECT_EQ(Paper(0).m_nTimeUsed, 850);
    EXPECT_EQ(Paper(0).m_tLastChange, 1772443885);
    EXPECT_EQ(Paper(0).m_bLoaded, 1);
    EXPECT_EQ(Paper(1).m_nLastScore, -1);
}

TEST_F(StudyStateTest, LessonWatchedAgainReplacesItsRow) {
    StartWithDatabase();
    CVideo& lesson = Lesson(1);  // "it's.avi": the quote travels as a value
    for (int end : {20, 28}) {
        lesson.m_bDirty = 1;
        lesson.m_nEndPos = end;
        lesson.m_nStatus = end >= 27 ? 1 : -1;
        lesson.m_tLastChange = 1772443800;
        Globals::saveVideoStatus();
    }
    auto rows = Rows("SELECT f_filename, f_endpos, f_status FROM tb_st_video");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.Get(0, "f_filename").AsText(), "it's.avi");
    EXPECT_EQ(rows.Get(0, "f_endpos").AsInt64(), 28);
    Restart();
    LoadState();
    EXPECT_EQ(Lesson(1).m_nEndPos, 28);
    EXPECT_EQ(Lesson(1).m_nStatus, 1);
    EXPECT_EQ(Lesson(1).m_bLoaded, 1);
    EXPECT_EQ(Lesson(0).m_bLoaded, 0);
}

TEST_F(StudyStateTest, NullColumnsLeaveFieldsAndNullKeysCountAsZero) {
    StartWithDatabase();
    g_pConnection->Execute("INSERT INTO tb_st_tm (f_kmid, f_id, f_status) VALUES (1, 1001, NULL)");
    g_pConnection->Execute("INSERT INTO tb_st_test (f_kmid, f_id, f_score) VALUES (1, 2, 70)");
    Tm(0).m_nStatus = 1;
    LoadState();
    EXPECT_EQ(Tm(0).m_nStatus, 1);
    EXPECT_EQ(Tm(0).m_bLoaded, 1);
    EXPECT_EQ(Paper(1).m_nLastScore, 70);
    EXPECT_EQ(Paper(1).m_nTimeUsed, -1);
}

// The learner reads what failed in Chinese; the database's own English text
// follows for whoever helps them.
TEST_F(StudyStateTest, FailedReadReportsTheDatabaseTextAndKeepsWhatWasApplied) {
    StartWithDatabase();
    g_pConnection->Execute("DROP TABLE tb_st_tm");
    Append(m_reports, Globals::loadTMStatus());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0],
              "读取学习记录文件 oprecord.mdb 时出错（数据库操作失败），暂时无法读出以前的学习记录，"
              "可以继续学习。\n错误信息：no such table: tb_st_tm");
}

TEST_F(StudyStateTest, SessionRowIsWrittenOnlyWithACurrentSubject) {
    StartWithDatabase();
    const std::int64_t start = plat::Clock::FromLocal({2026, 3, 2, 8, 0, 0});
    Globals::InsertSessionRow(start, start + 3600);
    auto rows =
        Rows("SELECT f_sessionid, f_kmid, f_userid, f_start, f_end, f_jifen FROM tb_op_login");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.Get(0, "f_sessionid").AsText(), "vrx20260302-093000");
    EXPECT_EQ(rows.Get(0, "f_kmid").AsInt64(), 1);
    EXPECT_EQ(rows.Get(0, "f_start").AsText(), "2026-03-02 08:00:00");
    EXPECT_EQ(rows.Get(0, "f_end").AsText(), "2026-03-02 09:00:00");
    EXPECT_EQ(rows.Get(0, "f_jifen").AsInt64(), 1);
    auto span =
        Rows("SELECT strftime('%s', f_end) - strftime('%s', f_start) AS s FROM tb_op_login");
    EXPECT_EQ(span.Get(0, "s").AsInt64(), 3600);
    Globals::FreeCatalogue();
    Globals::InsertSessionRow(1, 2);
    EXPECT_EQ(Rows("SELECT * FROM tb_op_login").size(), 1u);
}

// --- method rows
// ------------------------------------------------------------------------------------

class Marks : public CHintLineMarks {
public:
    explicit Marks(std::vector<int> linesPerFrame) : m_lines(std::move(linesPerFrame)) {}
    int GetFrameCount() const override { return static_cast<int>(m_lines.size()); }
    int GetHintLineCount(int frame) const override {
        return m_lines.at(static_cast<std::size_t>(frame - 1));
    }
    void MarkHintLineUsed(int frame, int line) override { marked.push_back({frame, line}); }
    std::vector<std::pair<int, int>> marked;

private:
    std::vector<int> m_lines;
};

TEST_F(StudyStateTest, StoredMethodsOutsideTheQuestionsFramesAndLinesAreSkipped) {
    StartWithDatabase();
    for (auto [id, frame, method] : std::vector<std::tuple<int, int, int>>{{1001, 1, 2},
                                                                           {1001, 0, 1},
                                                                           {1001, 3, 1},
                                                                           {1001, 4, 1},
                                                                           {1001, 2, 3},
                                                                           {1001, 2, 0},
                                                                           {1002, 1, 1},
                                                                           {1001, 2, 2}}) {
        Globals::InsertMethodState(1, id, frame, method);
    }
    Marks question({2, 2, 1});  // three frames: 2, 2 and 1 hint lines
    Append(m_reports, Globals::loadTMMethod(1001, question));
    EXPECT_EQ(question.marked, (std::vector<std::pair<int, int>>{{1, 2}, {3, 1}, {2, 2}}));
}

// A lock that keeps readers out too (a backup or sync tool's): the methods
// used in the question cannot be read now. The learner is told once, in
// Chinese, not in the engine's English nor again at every question while the
// lock lasts, and goes on; the methods are read once the lock is gone, and a
// later lock is news again.
TEST_F(StudyStateTest, MethodsUnderALockThatKeepsReadersOutAreNamedOnceInChinese) {
    StartWithDatabase();
    Globals::InsertMethodState(1, 1001, 1, 2);
    ASSERT_TRUE(g_pConnection->FinishWrites());
    plat::Database other;
    ASSERT_TRUE(other.Open(Native("oprecord.mdb")));
    Marks question({2});
    for (int spell = 0; spell < 2; ++spell) {
        ASSERT_TRUE(other.ExecuteScript("BEGIN EXCLUSIVE"));
        EXPECT_EQ(Globals::loadTMMethod(1001, question), Reports{kRecordsLockedReadText});
        EXPECT_EQ(Globals::loadTMMethod(1001, question), Reports{});
        EXPECT_TRUE(question.marked.empty());
        ASSERT_TRUE(other.ExecuteScript("COMMIT"));
        EXPECT_EQ(Globals::loadTMMethod(1001, question), Reports{});
        EXPECT_EQ(question.marked, (std::vector<std::pair<int, int>>{{1, 2}}));
        question.marked.clear();
    }
}

// The same lock hides the methods already stored, so the question sees them
// unused and the learner's use of one writes it again: once the lock is gone
// it is there once, beside the method that was new.
TEST_F(StudyStateTest, AMethodUsedAgainWhileStoredMethodsCannotBeReadIsStoredOnce) {
    StartWithDatabase();
    Globals::InsertMethodState(1, 1001, 1, 2);
    ASSERT_TRUE(g_pConnection->FinishWrites());
    plat::Database other;
    ASSERT_TRUE(other.Open(Native("oprecord.mdb")));
    ASSERT_TRUE(other.ExecuteScript("BEGIN EXCLUSIVE"));
    Marks question({2});
    EXPECT_EQ(Globals::loadTMMethod(1001, question), Reports{kRecordsLockedReadText});
    EXPECT_TRUE(question.marked.empty());
    Globals::InsertMethodState(1, 1001, 1, 2);
    Globals::InsertMethodState(1, 1001, 1, 1);
    ASSERT_TRUE(other.ExecuteScript("COMMIT"));
    ASSERT_TRUE(g_pConnection->FinishWrites());
    auto rows = Rows(
        "SELECT f_userid, f_kmid, f_id, f_fmindex, f_method FROM tb_st_tmmethod "
        "ORDER BY rowid");
    std::vector<std::string> stored;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        stored.push_back(plat::Format(
            "%s %lld %lld %lld %lld", rows.Get(i, "f_userid").AsText().value_or("").c_str(),
            static_cast<long long>(rows.Get(i, "f_kmid").AsInt64().value_or(0)),
            static_cast<long long>(rows.Get(i, "f_id").AsInt64().value_or(0)),
            static_cast<long long>(rows.Get(i, "f_fmindex").AsInt64().value_or(0)),
            static_cast<long long>(rows.Get(i, "f_method").AsInt64().value_or(0))));
    }
    EXPECT_EQ(stored, (std::vector<std::string>{"default 1 1001 1 2", "default 1 1001 1 1"}));
}

TEST_F(StudyStateTest, MethodRowsCarryTheSessionAndTheAttempt) {
    StartWithDatabase();
    const std::string op = Globals::OperationId(plat::Clock::FromLocal({2012, 3, 2, 9, 5, 7}));
    EXPECT_EQ(op, "op2012-03-02 09:05:07");
    Globals::InsertMethodDetail(op, 1001, 1, 2);
    auto rows = Rows(
        "SELECT f_userid, f_sessionid, f_opid, f_id, f_fmindex, f_method FROM tb_op_tm_detail");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.Get(0, "f_sessionid").AsText(), "vrx20260302-093000");
    EXPECT_EQ(rows.Get(0, "f_opid").AsText(), "op2012-03-02 09:05:07");
    EXPECT_EQ(rows.Get(0, "f_method").AsInt64(), 2);
    EXPECT_EQ(Globals::MethodLogLine(1, 1001, 1, 2), "<kmid:1><tmid:1001><fmindex:1><method:2>");
    EXPECT_EQ(Globals::MethodLogPath(1001), g_strAppDir + "\\pf_blue\\tm1001method.dat");
}

TEST_F(StudyStateTest, WithoutDatabaseNoMethodIsRestored) {
    LoadCatalogue(CATALOGUE);
    Marks question({2});
    Append(m_reports, Globals::loadTMMethod(1001, question));
    EXPECT_TRUE(question.marked.empty());
}

// --- status files
// ---------------------------------------------------------------------------------

TEST_F(StudyStateTest, StatusFilesHoldEveryRecordInCrLfLinesAndReadBack) {
    LoadCatalogue(CATALOGUE);
    Tm(1).m_nStatus = 2;
    Paper(0).m_tLastChange = 4102444800LL;  // beyond 32 bits: stored truncated
    Paper(0).m_nTimeUsed = 1200;
    Paper(0).m_nLastScore = 90;
    Lesson(0).m_nStartPos = 5;
    Lesson(0).m_nEndPos = 42;
    Lesson(0).m_nStatus = -1;
    Restart();
    EXPECT_EQ(ReadFile("pf_blue/.tm.st"), "<tmid:1001><status:0>\r\n<tmid:1002><status:2>\r\n");
    EXPECT_EQ(ReadFile("pf_blue/.test.st"),
              "<id:1><lastchange:-192522496><timeused:1200><score:90>\r\n"
              "<id:2><lastchange:0><timeused:-1><score:-1>\r\n");
    EXPECT_EQ(ReadFile("pf_blue/.video.st"),
              plat::Utf8ToGbk("<filename:第一课.avi><startpos:5><endpos:42><status:-1>\r\n"
                              "<filename:it's.avi><startpos:0><endpos:0><status:0>\r\n"));
    LoadState();
    EXPECT_EQ(Tm(1).m_nStatus, 2);
    EXPECT_EQ(Tm(1).m_bLoaded, 1);
    EXPECT_EQ(Paper(0).m_tLastChange, -192522496);
    EXPECT_EQ(Paper(0).m_nLastScore, 90);
    EXPECT_EQ(Lesson(0).m_nEndPos, 42);
    EXPECT_EQ(Lesson(0).m_nStatus, -1);
}

struct StatusLineCase {
    const char* name;
    const char* file;
    std::string text;
    int tmStatus;             // of question 1001
    std::int64_t lastChange;  // of paper 1
    int timeUsed;
    int score;
    int endPos;  // of lesson 0
};

class StudyStateFile : public StudyStateTest, public testing::WithParamInterface<StatusLineCase> {};

TEST_P(StudyStateFile, LinesAreReadByTheirFields) {
    const StatusLineCase& c = GetParam();
    LoadCatalogue(CATALOGUE);
    WriteFile(std::string("pf_blue/") + c.file, plat::Utf8ToGbk(c.text));
    LoadState();
    EXPECT_EQ(Tm(0).m_nStatus, c.tmStatus);
    EXPECT_EQ(Paper(0).m_tLastChange, c.lastChange);
    EXPECT_EQ(Paper(0).m_nTimeUsed, c.timeUsed);
    EXPECT_EQ(Paper(0).m_nLastScore, c.score);
    EXPECT_EQ(Lesson(0).m_nEndPos, c.endPos);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StudyStateFile,
    testing::Values(
        StatusLineCase{"LaterLineWins", ".tm.st",
                       "<tmid:1001><status:1>\r\n<tmid:1001><status:2>\r\n", 2, 0, -1, -1, 0},
        StatusLineCase{"LineWithoutStatus", ".tm.st", "<tmid:1001>\n", 0, 0, -1, -1, 0},
        StatusLineCase{"UnknownQuestion", ".tm.st", "<tmid:1999><status:2>\n", 0, 0, -1, -1, 0},
        StatusLineCase{"PaperWithoutTimeUsed", ".test.st",
                       "<id:1><lastchange:1772443800><score:70>\n", 0, 1772443800, -1, -1, 0},
        StatusLineCase{"PaperNegativeLastChange", ".test.st",
                       "<id:1><lastchange:-5><timeused:9><score:70>\n", 0, -5, 9, 70, 0},
        StatusLineCase{"PaperWithoutId", ".test.st", "<lastchange:5><timeused:9><score:70>\n", 0, 0,
                       -1, -1, 0},
        StatusLineCase{"LessonNameWithSpaces", ".video.st",
                       "<filename:  第一课.avi \t><startpos:1><endpos:33><status:1>\n", 0, 0, -1,
                       -1, 33},
        StatusLineCase{"LessonOtherName", ".video.st",
                       "<filename:第二课.avi><startpos:1><endpos:33>\n", 0, 0, -1, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StudyStateTest, NoCurrentSubjectLeavesPapersAndLessonsAlone) {
    WriteFile("pf_blue/.test.st", "<id:1><lastchange:5>\n");
    WriteFile("pf_blue/.video.st", "<filename:a><endpos:5>\n");
    LoadState();  // an empty catalogue: nothing to fill, nothing to fail
    EXPECT_EQ(g_pCurKM, nullptr);
}

TEST_F(StudyStateTest, StatusFileThatCannotBeWrittenIsSkipped) {
    LoadCatalogue(CATALOGUE);
    std::filesystem::remove_all(m_dir / "pf_blue");
    Globals::saveTMStatus();
    EXPECT_FALSE(Exists("pf_blue"));
    EXPECT_TRUE(Shown().empty());
}

}  // namespace

namespace {

// Files of the process grow no longer than `bytes` while it lives, as on a
// full disk: a write beyond fails (the signal that would end the process is
// ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit cut{bytes, m_before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &cut);
    }
    ~FileSizeLimit() { Lift(); }
    void Lift() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        ::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    sighandler_t m_signal = SIG_DFL;
};

struct FullDiskEnd {
    const char* name;
    bool tryAgain;     // the learner's answer
    int asked;         // how often the learner is asked
    bool stored;       // what FinishStudyRecords gives
    const char* next;  // the rows the next start finds
};

class StudyStateEndOnFullDisk : public StudyStateEndTest,
                                public testing::WithParamInterface<FullDiskEnd> {};

// The disk is full as the program ends: neither the database nor the file of
// writes kept can take the session. The file an earlier end kept stays whole
// (never emptied or cut), and the learner decides: try again once there is
// space (everything is stored), or leave (this session is lost; the earlier
// file is still stored by the next start).
TEST_P(StudyStateEndOnFullDisk, KeepsTheLastWholeFileAndAsksTheLearner) {
    StartWithDatabase();
    LoadState();
    Globals::saveTMStatus();
    ASSERT_TRUE(Globals::FinishStudyRecords(plat::kDatabaseLockWaitMs));
    const std::vector<kept_writes::Batch> earlier = {
        {plat::MakeWrite(record_writes::kInsertOpLogin, "vrx20260301-080000", 1, "default",
                         "2026-03-01 08:00:00", "2026-03-01 09:00:00")}};
    const std::string earlierFile = kept_writes::Encode(earlier, 77).bytes;
    WriteFile("pf_blue/.records.kept", earlierFile);
    plat::SimulateFullDisk(true);
    Append(m_reports, Globals::TakeInKeptWrites());
    WriteASession(Tm(1), Paper(0), Lesson(0));

    int asked = 0;
    bool stored = false;
    {
        FileSizeLimit full(16);
        stored = Globals::FinishStudyRecords(plat::kWriteRetryMs, [&] {
            ++asked;
            EXPECT_EQ(ReadFile("pf_blue/.records.kept"), earlierFile);
            if (GetParam().tryAgain && asked == 2) {
                full.Lift();
                plat::SimulateFullDisk(false);
                // The learner answers once there is space; on a loaded machine
                // the writer's round may outlast the short wait of the end, so
                // the answer comes only when it could have been stored.
                EXPECT_TRUE(g_pConnection->FinishWrites(plat::kDatabaseLockWaitMs));
            }
            return GetParam().tryAgain;
        });
    }
    plat::SimulateFullDisk(false);
    EXPECT_EQ(asked, GetParam().asked);
    EXPECT_EQ(stored, GetParam().stored);
    if (!GetParam().tryAgain) {
        EXPECT_EQ(ReadFile("pf_blue/.records.kept"), earlierFile);
    }

    Globals::CloseConnection();
    NextStart();
    EXPECT_EQ(Counts(), GetParam().next);
    EXPECT_FALSE(Exists("pf_blue/.records.kept"));
    EXPECT_TRUE(Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, StudyStateEndOnFullDisk,
    testing::Values(FullDiskEnd{"TryAgainOnceThereIsSpace", true, 2, true,
                                "tb_st_tm=2 tb_op_tm=1 tb_op_tm_detail=1 tb_st_tmmethod=1 "
                                "tb_op_test=1 tb_st_test=1 tb_st_video=1 tb_op_login=2"},
                    FullDiskEnd{"Leave", false, 1, false,
                                "tb_st_tm=2 tb_op_tm=0 tb_op_tm_detail=0 tb_st_tmmethod=0 "
                                "tb_op_test=0 tb_st_test=0 tb_st_video=0 tb_op_login=1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A small file system of its own over a folder (root only), which a filler
// fills to the last byte; what lay in the folder is laid on it first.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, const char* size) : m_folder(folder) {
        std::vector<std::pair<std::filesystem::path, std::string>> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files.emplace_back(entry.path().filename(),
                               std::string(std::istreambuf_iterator<char>(in), {}));
        }
        const std::string options = std::string("size=") + size;
        m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
        for (const auto& [name, bytes] : files) {
            std::ofstream(folder / name, std::ios::binary) << bytes;
        }
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Holds() const { return m_mounted; }
    void Fill() {
        std::ofstream out(m_folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), block.size()) && out.flush()) {
        }
    }
    void Empty() { std::filesystem::remove(m_folder / "filler"); }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

// A disk that fills during the session has no room left for the file of
// writes kept at its end. The room the start set aside is given up for it:
// the session is kept without asking the learner (an end from outside could
// not ask), and the next start stores it and sets the room aside again.
TEST_F(StudyStateEndTest, TheRoomSetAsideAtTheStartTakesTheWritesAnEndOnAFullDiskKeeps) {
    StartWithDatabase();
    LoadState();
    Globals::saveTMStatus();
    ASSERT_TRUE(Globals::FinishStudyRecords(plat::kDatabaseLockWaitMs));
    SmallDisk disk(m_dir / "pf_blue", "1m");
    if (!disk.Holds()) GTEST_SKIP() << "mounting a small file system needs root";
    Append(m_reports, Globals::TakeInKeptWrites());
    EXPECT_EQ(std::filesystem::file_size(m_dir / "pf_blue/.records.reserve"), 512u * 1024u);
    disk.Fill();
    plat::SimulateFullDisk(true);
    WriteASession(Tm(1), Paper(0), Lesson(0));

    int asked = 0;
    EXPECT_FALSE(Globals::FinishStudyRecords(plat::kWriteRetryMs, [&] {
        ++asked;
        return false;
    }));
    plat::SimulateFullDisk(false);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(Exists("pf_blue/.records.kept"));
    EXPECT_FALSE(Exists("pf_blue/.records.reserve"));

    disk.Empty();
    Globals::CloseConnection();
    NextStart();
    EXPECT_EQ(Counts(),
              "tb_st_tm=2 tb_op_tm=1 tb_op_tm_detail=1 tb_st_tmmethod=1 "
              "tb_op_test=1 tb_st_test=1 tb_st_video=1 tb_op_login=1");
    EXPECT_FALSE(Exists("pf_blue/.records.kept"));
    EXPECT_TRUE(Exists("pf_blue/.records.reserve"));
    EXPECT_TRUE(Shown().empty());
}

// A file of writes kept that is damaged is refused whole at the start: set
// aside, nothing of it stored, and the learner told.
TEST_F(StudyStateEndTest, ADamagedFileOfWritesKeptIsSetAsideAndTold) {
    StartWithDatabase();
    const std::vector<kept_writes::Batch> kept = {
        {plat::MakeWrite(record_writes::kInsertOpLogin, "vrx", 1, "default", "2026-03-01 08:00:00",
                         "2026-03-01 09:00:00")}};
    std::string damaged = kept_writes::Encode(kept, 77).bytes;
    damaged[10] ^= 1;
    WriteFile("pf_blue/.records.kept", damaged);
    Globals::CloseConnection();
    NextStart();
    EXPECT_EQ(Shown(), (Reports{"上次退出时未能保存的学习记录文件已损坏，其中的记录无法补存。"}));
    EXPECT_FALSE(Exists("pf_blue/.records.kept"));
    EXPECT_EQ(ReadFile("pf_blue/.records.kept.damaged"), damaged);
    EXPECT_EQ(Rows("SELECT count(*) FROM tb_op_login")[0].values[0].AsInt64(), 0);
}

// Something under the name of the file of writes kept that is no regular
// file: refused at the start as a damaged file is, without waiting for it
// (a FIFO would keep an open waiting for a writer), set aside and told once.
// The end after it keeps its writes under that name as ever, without giving
// up the room set aside, and the start after that stores them.
struct NotAFile {
    const char* name;
    std::filesystem::file_type aside;  // what is set aside
    int (*make)(const std::filesystem::path& folder, const std::filesystem::path& kept);
};

class KeptWritesNotAFile : public StudyStateEndTest,
                           public testing::WithParamInterface<NotAFile> {};

TEST_P(KeptWritesNotAFile, IsSetAsideAndToldOnceAndTheEndStillKeepsItsWrites) {
    const std::filesystem::path kept = m_dir / "pf_blue/.records.kept";
    std::filesystem::create_directories(kept.parent_path());
    ASSERT_EQ(GetParam().make(m_dir, kept), 0);
    StartWithDatabase();
    Append(m_reports, Globals::TakeInKeptWrites());
    EXPECT_EQ(Shown(), (Reports{"上次退出时未能保存的学习记录文件已损坏，其中的记录无法补存。"}));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(kept)));
    EXPECT_EQ(std::filesystem::symlink_status(m_dir / "pf_blue/.records.kept.damaged").type(),
              GetParam().aside);

    plat::Database other;
    ASSERT_NO_FATAL_FAILURE(EndTheSessionBehind(other, "BEGIN IMMEDIATE"));
    EXPECT_EQ(std::filesystem::file_size(m_dir / "pf_blue/.records.reserve"), 512u * 1024u);
    ASSERT_TRUE(other.ExecuteScript("COMMIT"));
    NextStart();
    EXPECT_EQ(Counts(), kSessionStored);
    EXPECT_FALSE(Exists("pf_blue/.records.kept"));
    EXPECT_EQ(Shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KeptWritesNotAFile,
    testing::Values(NotAFile{"Folder", std::filesystem::file_type::directory,
                             [](const std::filesystem::path&, const std::filesystem::path& kept) {
                                 return ::mkdir(kept.c_str(), 0777);
                             }},
                    NotAFile{"Fifo", std::filesystem::file_type::fifo,
                             [](const std::filesystem::path&, const std::filesystem::path& kept) {
                                 return ::mkfifo(kept.c_str(), 0666);
                             }},
                    NotAFile{
                        "LinkToAFifo", std::filesystem::file_type::symlink,
                        [](const std::filesystem::path& folder, const std::filesystem::path& kept) {
                            const std::filesystem::path fifo = folder / "fifo";
                            if (::mkfifo(fifo.c_str(), 0666) != 0) return -1;
                            return ::symlink(fifo.c_str(), kept.c_str());
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

// A lesson row's delete and its insert wait as one batch behind a lock:
// stored together or not at all, never the old row gone without the new.
TEST_F(StudyStateEndTest, ALessonRowsDeleteAndInsertWaitAsOneBatch) {
    StartWithDatabase();
    plat::Database other;
    ASSERT_TRUE(other.Open(Native("oprecord.mdb")));
    ASSERT_TRUE(other.ExecuteScript("BEGIN IMMEDIATE"));
    Lesson(0).m_nEndPos = 40;
    Lesson(0).m_bDirty = 1;
    Lesson(1).m_nEndPos = 20;
    Lesson(1).m_bDirty = 1;
    Globals::saveVideoStatus();
    EXPECT_FALSE(g_pConnection->FinishWrites(plat::kWriteRetryMs));
    EXPECT_EQ(
        testing_support::WaitingBatchKinds(),
        (std::vector<std::vector<std::string>>{{"tb_st_video delete", "tb_st_video insert"},
                                               {"tb_st_video delete", "tb_st_video insert"}}));
    ASSERT_TRUE(other.ExecuteScript("COMMIT"));
}

// Method rows waiting behind another program's lock count when the question
// is opened again: a method used then is not marked unused, so it is not
// stored a second time.
TEST_F(StudyStateEndTest, MethodRowsWaitingBehindALockAreSeenWhenTheQuestionOpensAgain) {
    StartWithDatabase();
    Globals::InsertMethodState(1, 1001, 1, 2);
    ASSERT_TRUE(g_pConnection->FinishWrites());
    plat::Database other;
    ASSERT_TRUE(other.Open(Native("oprecord.mdb")));
    ASSERT_TRUE(other.ExecuteScript("BEGIN IMMEDIATE"));
    Globals::InsertMethodState(1, 1001, 2, 1);
    Globals::InsertMethodState(1, 1002, 1, 1);
    EXPECT_FALSE(g_pConnection->FinishWrites(plat::kWriteRetryMs));
    Marks question({2, 2, 1});
    Append(m_reports, Globals::loadTMMethod(1001, question));
    EXPECT_EQ(question.marked, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}}));
    ASSERT_TRUE(other.ExecuteScript("COMMIT"));
}

}  // namespace
