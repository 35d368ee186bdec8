#include "platform/database.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "damaged_pages.h"
#include "platform/files.h"
#include "unwritable_tree.h"

namespace {

namespace fs = std::filesystem;
using plat::Database;
using plat::DbBlob;
using plat::DbValue;
using plat::Statement;

class DatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tessaly-db-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string Path(const std::string& name) const { return m_dir + "/" + name; }

    std::string m_dir;
};

// Values travel as parameters: whatever a value holds comes back unchanged.
struct RoundTrip {
    const char* name;
    DbValue value;
};

class DatabaseRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(DatabaseRoundTrip, ValueComesBackUnchanged) {
    Database db;
    ASSERT_TRUE(db.Open(":memory:", Database::OpenMode::Create));
    ASSERT_TRUE(db.Execute("create table t (v)"));
    ASSERT_TRUE(db.Execute("insert into t (v) values (?)", GetParam().value)) << db.LastError();
    auto rows = db.Query("select v from t");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->Get(0, "v").Raw(), GetParam().value.Raw());
}

INSTANTIATE_TEST_SUITE_P(
    Values, DatabaseRoundTrip,
    testing::Values(RoundTrip{"Quotes", DbValue("it's a \"file\"; drop table t; --")},
                    RoundTrip{"Gbk", DbValue("第一章 直线.avi")}, RoundTrip{"Empty", DbValue("")},
                    RoundTrip{"Null", DbValue()}, RoundTrip{"Int", DbValue(-7)},
                    RoundTrip{"Int64", DbValue(4102444800LL)}, RoundTrip{"Double", DbValue(2.5)},
                    RoundTrip{"BlobWithZeros",
                              DbValue(DbBlob{std::string("\x01\x00\xff\x7f", 4)})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseTest, OpenExistingNeverCreatesAndRefusesWhatIsNotADatabase) {
    Database db;
    EXPECT_FALSE(db.Open(Path("missing.mdb")));
    EXPECT_FALSE(fs::exists(Path("missing.mdb")));
    EXPECT_FALSE(db.LastError().empty());

    EXPECT_FALSE(db.IsDamaged());

    // An existing file that holds no database is a damaged one.
    std::ofstream(Path("empty.mdb")).close();
    EXPECT_FALSE(db.Open(Path("empty.mdb")));
    EXPECT_TRUE(db.IsDamaged());
    EXPECT_EQ(db.LastFault(), plat::DbFault::Damaged);

    std::ofstream(Path("text.mdb")) << "Standard Jet DB, or anything else that is not SQLite";
    EXPECT_FALSE(db.Open(Path("text.mdb")));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(db.IsDamaged());
    EXPECT_EQ(db.LastFault(), plat::DbFault::Damaged);
    EXPECT_EQ(db.LastError(), "file is not a database");

    ASSERT_TRUE(db.Open(Path("new.mdb"), Database::OpenMode::Create));
    ASSERT_TRUE(db.Execute("create table t (a integer)"));
    db.Close();
    EXPECT_TRUE(db.Open(Path("new.mdb")));
}

// Study records of a few pages.
void MakeRecords(const std::string& path) {
    Database db;
    EXPECT_TRUE(db.Open(path, Database::OpenMode::Create));
    EXPECT_TRUE(db.ExecuteScript(
        "create table t (v text); create table u (v text);"
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
        "insert into t select printf('%0100d', i) from n;"));
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DatabaseTest, AFileWithDamagedPagesIsRefusedAtTheOpenAndLeftAsItIs) {
    MakeRecords(Path("records.mdb"));
    Database db;
    ASSERT_TRUE(db.Open(Path("records.mdb")));
    EXPECT_FALSE(db.IsDamaged());
    db.Close();

    testing_support::DamageDatabasePages(Path("records.mdb"));
    const std::string damaged = Bytes(Path("records.mdb"));
    EXPECT_FALSE(db.Open(Path("records.mdb")));
    EXPECT_TRUE(db.IsDamaged());
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.LastError(), "database disk image is malformed");
    EXPECT_EQ(Bytes(Path("records.mdb")), damaged);

    // Another file on the same connection object starts undamaged.
    MakeRecords(Path("other.mdb"));
    EXPECT_TRUE(db.Open(Path("other.mdb")));
    EXPECT_FALSE(db.IsDamaged());
}

// Damage that appears while the file is open is met by the statement that
// reads the damaged page; from then on nothing is written into the file.
TEST_F(DatabaseTest, DamageMetByAStatementStopsEveryWriteAfterIt) {
    MakeRecords(Path("records.mdb"));
    Database db;
    ASSERT_TRUE(db.Open(Path("records.mdb")));
    testing_support::DamageDatabasePages(Path("records.mdb"));
    const std::string damaged = Bytes(Path("records.mdb"));

    EXPECT_FALSE(db.Query("select count(*) from t").has_value());
    EXPECT_TRUE(db.IsDamaged());
    EXPECT_FALSE(db.Execute("insert into u (v) values (?)", "after"));
    EXPECT_FALSE(db.Execute("create table w (v text)"));
    EXPECT_FALSE(db.Transaction([&] { db.Execute("insert into u (v) values ('x')"); }));
    db.WriteSoon({plat::MakeWrite("insert into u (v) values (?)", "queued")});
    db.Close();
    EXPECT_EQ(db.LastError(), "database disk image is malformed");
    EXPECT_EQ(db.LastFault(), plat::DbFault::Damaged);
    EXPECT_EQ(Bytes(Path("records.mdb")), damaged);
    EXPECT_FALSE(fs::exists(Path("records.mdb-journal")));
}

TEST_F(DatabaseTest, WindowsStylePathsReachTheFile) {
    Database db;
    ASSERT_TRUE(db.Open(plat::WinPath(Path("win.mdb")), Database::OpenMode::Create));
    EXPECT_TRUE(fs::exists(Path("win.mdb")));
}

TEST(Database, QueryReadsColumnsByNameIgnoringCaseAndNullAsNoValue) {
    Database db;
    ASSERT_TRUE(db.Open(":memory:", Database::OpenMode::Create));
    ASSERT_TRUE(
        db.ExecuteScript("create table t (f_id integer, f_name text);"
                         "insert into t values (1, 'a');"
                         "insert into t values (2, null);"));
    auto rows = db.Query("select f_id, f_name from t where f_id >= ? order by f_id", 1);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(rows->Get(0, "F_ID").AsInt64(), 1);
    EXPECT_EQ(rows->Get(0, "f_Name").AsText(), "a");
    EXPECT_EQ(rows->Get(1, "f_name").AsText(), std::nullopt);
    EXPECT_TRUE(rows->Get(1, "no_such_column").IsNull());

    Statement st = db.Prepare("select f_id, f_name from t order by f_id");
    ASSERT_TRUE(st.IsValid());
    ASSERT_EQ(st.Step(), Statement::StepResult::Row);
    ASSERT_EQ(st.Step(), Statement::StepResult::Row);
    EXPECT_EQ(st.GetInt("f_id"), 2);
    EXPECT_EQ(st.GetText("f_name"), std::nullopt);
    EXPECT_EQ(st.Step(), Statement::StepResult::Done);
}

TEST(Database, StatementRunsAgainAfterResetWithNewBindings) {
    Database db;
    ASSERT_TRUE(db.Open(":memory:", Database::OpenMode::Create));
    ASSERT_TRUE(db.Execute("create table t (a integer, b text)"));
    Statement ins = db.Prepare("insert into t (a, b) values (?, ?)");
    ASSERT_TRUE(ins.IsValid());
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(ins.Bind(1, i));
        ASSERT_TRUE(ins.Bind(2, std::string(static_cast<std::size_t>(i), 'x')));
        ASSERT_EQ(ins.Step(), Statement::StepResult::Done);
        ins.Reset();
    }
    auto rows = db.Query("select sum(a) as s, group_concat(b, ',') as g from t");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Get(0, "s").AsInt64(), 6);
    EXPECT_EQ(rows->Get(0, "g").AsText(), "x,xx,xxx");
}

// The connection hands a statement finished with out again for the same
// text: it must act as a new one, with no value left bound and no row left
// half read, and hold no lock while it waits.
TEST_F(DatabaseTest, AStatementHandedOutAgainActsAsANewOne) {
    Database db;
    ASSERT_TRUE(db.Open(Path("a.db"), Database::OpenMode::Create));
    ASSERT_TRUE(db.Execute("create table t (a integer)"));
    ASSERT_TRUE(db.Execute("insert into t values (1), (2)"));
    const std::string query = "select a, ? from t order by a";
    {
        Statement st = db.Prepare(query);
        ASSERT_TRUE(st.Bind(1, "bound"));
        ASSERT_EQ(st.Step(), Statement::StepResult::Row);
        EXPECT_EQ(st.GetText(1), "bound");
    }
    {
        // A statement left between two rows would keep this write waiting.
        Database other;
        ASSERT_TRUE(other.Open(Path("a.db")));
        EXPECT_TRUE(other.Execute("insert into t values (3)")) << other.LastError();
    }
    Statement st = db.Prepare(query);
    ASSERT_EQ(st.Step(), Statement::StepResult::Row);
    EXPECT_EQ(st.GetInt(0), 1);
    EXPECT_FALSE(st.GetText(1));
}

// Statements of a connection closed since, whether finished with before the
// close or after it, never run on the connection opened next.
TEST_F(DatabaseTest, StatementsOfAClosedConnectionNeverRunOnTheNextOne) {
    for (const char* name : {"a.db", "b.db"}) {
        Database db;
        ASSERT_TRUE(db.Open(Path(name), Database::OpenMode::Create));
        ASSERT_TRUE(db.Execute("create table t (a text)"));
        ASSERT_TRUE(db.Execute("insert into t values (?)", name));
    }
    Database db;
    ASSERT_TRUE(db.Open(Path("a.db")));
    const std::string query = "select a from t";
    Statement alive = db.Prepare(query);
    ASSERT_TRUE(alive.IsValid());
    db.Prepare(query);  // finished with at once: the connection keeps it
    ASSERT_TRUE(db.Open(Path("b.db")));
    alive = Statement();
    Statement st = db.Prepare(query);
    ASSERT_EQ(st.Step(), Statement::StepResult::Row);
    EXPECT_EQ(st.GetText(0), "b.db");
    Statement second = db.Prepare(query);
    ASSERT_EQ(second.Step(), Statement::StepResult::Row);
    EXPECT_EQ(second.GetText(0), "b.db");
}

TEST(Database, RefusesWhatWouldRunOnlyHalfOfTheCall) {
    Database db;
    ASSERT_TRUE(db.Open(":memory:", Database::OpenMode::Create));
    ASSERT_TRUE(db.Execute("create table t (a integer)"));
    // A second statement in the text would be dropped silently by SQLite.
    EXPECT_FALSE(db.Execute("insert into t values (1); insert into t values (2)"));
    // A value without its "?" (or a "?" without its value) is a caller's slip.
    EXPECT_FALSE(db.Execute("insert into t values (?)"));
    EXPECT_FALSE(db.Execute("insert into t values (1)", 2));
    EXPECT_FALSE(db.Execute("insert into no_such_table values (1)"));
    EXPECT_NE(db.LastError().find("no_such_table"), std::string::npos);
    auto rows = db.Query("select count(*) as n from t");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Get(0, "n").AsInt64(), 0);
}

TEST(Database, ClosedConnectionFailsEveryCallWithAReason) {
    Database db;
    ASSERT_TRUE(db.Open(":memory:", Database::OpenMode::Create));
    db.Close();
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.Execute("select 1"));
    EXPECT_FALSE(db.Query("select 1"));
    EXPECT_FALSE(db.Prepare("select 1").IsValid());
    EXPECT_FALSE(db.LastError().empty());
}

// The pitfalls written next to the API, pinned down: reports subtract text
// dates with strftime, and LIKE folds ASCII letters only.
TEST(Database, TextDatesSubtractWithStrftimeAndLikeFoldsAsciiOnly) {
    Database db;
    ASSERT_TRUE(db.Open(":memory:", Database::OpenMode::Create));
    auto rows = db.Query(
        "select strftime('%s', ?) - strftime('%s', ?) as span, ? like ? as ascii, ? like ? as "
        "other",
        "2026-03-02 10:00:05", "2026-03-02 09:58:00", "OP2026", "op%", "É", "é");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Get(0, "span").AsInt64(), 125);
    EXPECT_EQ(rows->Get(0, "ascii").AsInt64(), 1);
    EXPECT_EQ(rows->Get(0, "other").AsInt64(), 0);
}

// The update worker and the user-interface thread share the one connection.
// A process that dies inside a transaction has stored none of its writes;
// one that got through it has stored them all.
TEST_F(DatabaseTest, TransactionKeepsAllItsWritesOrNone) {
    {
        Database db;
        ASSERT_TRUE(db.Open(Path("t.db"), Database::OpenMode::Create));
        ASSERT_TRUE(db.Execute("create table t (v)"));
    }
    for (bool dies : {true, false}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Database db;
            if (!db.Open(Path("t.db"))) ::_exit(2);
            const bool stored = db.Transaction([&] {
                db.Execute("insert into t (v) values (?)", dies ? "first" : "one");
                if (dies) ::_exit(0);
                db.Execute("insert into t (v) values (?)", "two");
            });
            ::_exit(stored ? 0 : 1);
        }
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_EQ(status, 0);
    }
    Database db;
    ASSERT_TRUE(db.Open(Path("t.db")));
    auto rows = db.Query("select v from t order by rowid");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(rows->Get(0, "v").AsText(), "one");
    EXPECT_EQ(rows->Get(1, "v").AsText(), "two");
    EXPECT_EQ(db.Query("pragma integrity_check")->Get(0, "integrity_check").AsText(), "ok");
}

TEST_F(DatabaseTest, TwoThreadsShareTheConnection) {
    Database db;
    ASSERT_TRUE(db.Open(Path("shared.mdb"), Database::OpenMode::Create));
    ASSERT_TRUE(db.Execute("create table t (who integer, n integer)"));
    auto writer = [&db](int who) {
        for (int i = 0; i < 200; ++i) db.Execute("insert into t values (?, ?)", who, i);
    };
    std::thread a(writer, 1);
    std::thread b(writer, 2);
    a.join();
    b.join();
    auto rows = db.Query("select who, count(*) as n from t group by who order by who");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(rows->Get(0, "n").AsInt64(), 200);
    EXPECT_EQ(rows->Get(1, "n").AsInt64(), 200);
}

std::vector<std::string> Texts(Database& db, const char* sql) {
    std::vector<std::string> out;
    auto rows = db.Query(sql);
    if (!rows) return {"query failed: " + db.LastError()};
    for (const auto& row : *rows) out.push_back(row.values.at(0).AsText().value_or("NULL"));
    return out;
}

// Writes handed to the connection's writer: the caller goes on at once, even
// while another program holds the file's write lock; once it is free they are
// stored in the order queued, each batch whole, and found by the next reader
// of the connection, and by another connection after FinishWrites.
TEST_F(DatabaseTest, QueuedWritesReturnAtOnceAndTheNextReaderFindsThem) {
    Database db;
    ASSERT_TRUE(db.Open(Path("queued.mdb"), Database::OpenMode::Create));
    ASSERT_TRUE(db.Execute("create table t (v)"));
    Database other;
    ASSERT_TRUE(other.Open(Path("queued.mdb")));
    ASSERT_TRUE(other.ExecuteScript("BEGIN IMMEDIATE"));

    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "one"),
                  plat::MakeWrite("insert into t (v) values (?)", "two")});
    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "three")});
    EXPECT_EQ(Texts(other, "select count(*) from t"), std::vector<std::string>{"0"});
    ASSERT_TRUE(other.ExecuteScript("COMMIT"));

    db.FinishWrites();
    EXPECT_EQ(Texts(other, "select v from t order by rowid"),
              (std::vector<std::string>{"one", "two", "three"}));
    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "four")});
    EXPECT_EQ(Texts(db, "select count(*) from t"), std::vector<std::string>{"4"});
}

// A batch's file mark is part of its transaction: in the file once the batch
// is, and not when the batch fails and nothing of it is stored.
TEST_F(DatabaseTest, ABatchsFileMarkIsStoredWithTheBatchAndOnlyWithIt) {
    Database db;
    ASSERT_TRUE(db.Open(Path("marked.mdb"), Database::OpenMode::Create));
    ASSERT_TRUE(db.Execute("create table t (v not null)"));
    EXPECT_EQ(db.FileMark(), 0);

    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "one")}, {}, -7);
    ASSERT_TRUE(db.FinishWrites());
    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "two"),
                  plat::MakeWrite("insert into t (v) values (?)", plat::DbValue())},
                 {}, 8);
    ASSERT_TRUE(db.FinishWrites());

    Database other;
    ASSERT_TRUE(other.Open(Path("marked.mdb")));
    EXPECT_EQ(other.FileMark(), -7);
    EXPECT_EQ(Texts(other, "select v from t"), std::vector<std::string>{"one"});
}

TEST_F(DatabaseTest, QueuedWritesAreStoredBeforeTheConnectionGoes) {
    {
        Database db;
        ASSERT_TRUE(db.Open(Path("closing.mdb"), Database::OpenMode::Create));
        ASSERT_TRUE(db.Execute("create table t (v)"));
        db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "kept")});
    }
    Database db;
    ASSERT_TRUE(db.Open(Path("closing.mdb")));
    EXPECT_EQ(Texts(db, "select v from t"), std::vector<std::string>{"kept"});
}

// The program's connection goes as the program ends, after the ending
// thread's own thread-locals are gone: closed then, it still stores what was
// queued and touches nothing of that thread's that is freed (the address
// sanitizer's run of this test watches the second).
TEST_F(DatabaseTest, AConnectionThatGoesAfterItsThreadsLocalsStillStoresWhatWasQueued) {
    const std::string path = Path("ending.mdb");
    std::thread([path] {
        // Made before the connection's first call, so it goes after
        // anything that call makes for this thread.
        thread_local std::unique_ptr<Database> ending;
        ending = std::make_unique<Database>();
        ASSERT_TRUE(ending->Open(path, Database::OpenMode::Create));
        ASSERT_TRUE(ending->Execute("create table t (v)"));
        ending->WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "kept")});
    }).join();
    Database db;
    ASSERT_TRUE(db.Open(path));
    EXPECT_EQ(Texts(db, "select v from t"), std::vector<std::string>{"kept"});
}

// What the writer told about kept writes, in order.
struct HoldLog {
    std::mutex lock;
    std::vector<plat::WriteHold> seen;
    void Listen(Database& db) {
        db.OnWriteHold([this](plat::WriteHold why) {
            std::lock_guard<std::mutex> guard(lock);
            seen.push_back(why);
        });
    }
    std::vector<plat::WriteHold> Seen() {
        std::lock_guard<std::mutex> guard(lock);
        return seen;
    }
};

std::int64_t MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

// Another program keeps the write lock far longer than a statement waits:
// the queued batches are kept, in order, while the connection's own reads go
// on at once, and are stored once each as soon as the lock is free.
TEST_F(DatabaseTest, WritesKeptBehindAnotherProgramsLockDoNotHoldUpReadersAndAreStoredLater) {
    HoldLog log;  // outlives the connection, which tells it
    Database db;
    ASSERT_TRUE(db.Open(Path("locked.mdb"), Database::OpenMode::Create));
    ASSERT_TRUE(db.Execute("create table t (v)"));
    log.Listen(db);
    Database other;
    ASSERT_TRUE(other.Open(Path("locked.mdb")));
    ASSERT_TRUE(other.ExecuteScript("BEGIN IMMEDIATE"));

    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "one"),
                  plat::MakeWrite("insert into t (v) values (?)", "two")});
    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "three")});
    EXPECT_FALSE(db.FinishWrites(plat::kWriterLockWaitMs * 3));
    EXPECT_TRUE(db.WritesHeld());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Texts(db, "select count(*) from t"), std::vector<std::string>{"0"});
    EXPECT_LT(MsSince(start), plat::kDatabaseLockWaitMs / 4);

    ASSERT_TRUE(other.ExecuteScript("COMMIT"));
    EXPECT_TRUE(db.FinishWrites());
    EXPECT_FALSE(db.WritesHeld());
    EXPECT_EQ(Texts(other, "select v from t order by rowid"),
              (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(log.Seen(),
              (std::vector<plat::WriteHold>{plat::WriteHold::Locked, plat::WriteHold::Stored}));
}

// A full disk: a batch whose second row finds no space stores neither row
// then, and both once space is back; what was queued after it follows.
TEST_F(DatabaseTest, WritesKeptOnAFullDiskAreStoredWholeWhenSpaceReturns) {
    HoldLog log;  // outlives the connection, which tells it
    Database db;
    ASSERT_TRUE(db.Open(Path("full.mdb"), Database::OpenMode::Create));
    ASSERT_TRUE(db.Execute("create table t (v)"));
    log.Listen(db);
    const std::string pages = Texts(db, "pragma page_count").at(0);
    ASSERT_TRUE(db.Execute("pragma max_page_count = " + pages));

    const DbBlob big{std::string(20000, 'x')};
    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "small"),
                  plat::MakeWrite("insert into t (v) values (?)", big)});
    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "after")});
    EXPECT_FALSE(db.FinishWrites(plat::kWriteRetryMs * 2));
    EXPECT_EQ(Texts(db, "select count(*) from t"), std::vector<std::string>{"0"});

    ASSERT_TRUE(db.Execute("pragma max_page_count = 1000000"));
    EXPECT_TRUE(db.FinishWrites());
    EXPECT_EQ(Texts(db, "select length(v) from t order by rowid"),
              (std::vector<std::string>{"5", "20000", "5"}));
    EXPECT_EQ(log.Seen(),
              (std::vector<plat::WriteHold>{plat::WriteHold::NoSpace, plat::WriteHold::Stored}));
}

// An end takes the batches still waiting behind a lock out of the queue, to
// keep them elsewhere: in order and whole, with what each waits for seen by
// a reader meanwhile, and none of them stored after that, not even when the
// lock goes; what is queued again waits as before. A batch's follow-up runs
// once it is stored, never for a batch taken back.
TEST_F(DatabaseTest, BatchesTakenBackFromBehindALockAreNeverStoredBehindTheTakersBack) {
    Database db;
    ASSERT_TRUE(db.Open(Path("taken.mdb"), Database::OpenMode::Create));
    ASSERT_TRUE(db.Execute("create table t (v)"));
    std::mutex followed;
    std::vector<std::string> followUps;
    const auto note = [&](const char* what) {
        return [&followed, &followUps, what] {
            std::lock_guard<std::mutex> guard(followed);
            followUps.push_back(what);
        };
    };
    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "first")}, note("first"));
    ASSERT_TRUE(db.FinishWrites());
    Database other;
    ASSERT_TRUE(other.Open(Path("taken.mdb")));
    ASSERT_TRUE(other.ExecuteScript("BEGIN IMMEDIATE"));
    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "one"),
                  plat::MakeWrite("insert into t (v) values (?)", "two")},
                 note("one"));
    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "three")}, note("three"));
    EXPECT_FALSE(db.FinishWrites(plat::kWriterLockWaitMs * 3));
    EXPECT_EQ(db.WaitingWrites().size(), 2u);

    const std::vector<std::vector<plat::DbWrite>> taken = db.TakeWaitingWrites();
    ASSERT_EQ(taken.size(), 2u);
    ASSERT_EQ(taken[0].size(), 2u);
    EXPECT_EQ(taken[0][1].values[0].AsText(), "two");
    EXPECT_EQ(taken[1][0].values[0].AsText(), "three");
    EXPECT_TRUE(db.WaitingWrites().empty());
    EXPECT_FALSE(db.WritesHeld());
    ASSERT_TRUE(other.ExecuteScript("COMMIT"));
    EXPECT_TRUE(db.FinishWrites());
    EXPECT_EQ(Texts(other, "select v from t order by rowid"), std::vector<std::string>{"first"});

    db.WriteSoon(taken[1], note("again"));
    EXPECT_TRUE(db.FinishWrites());
    EXPECT_EQ(Texts(other, "select v from t order by rowid"),
              (std::vector<std::string>{"first", "three"}));
    std::lock_guard<std::mutex> guard(followed);
    EXPECT_EQ(followUps, (std::vector<std::string>{"first", "again"}));
}

// An end that gives up on writes kept behind a lock does not wait for it:
// they are dropped (the program keeps their state elsewhere first).
// Damage met while the file is open is news for the listener, once, on the
// thread that met it; damage found by the open is for the open's caller.
TEST_F(DatabaseTest, DamageMetByAStatementIsToldOnceAndDamageAtTheOpenNot) {
    HoldLog log;
    MakeRecords(Path("records.mdb"));
    Database db;
    ASSERT_TRUE(db.Open(Path("records.mdb")));
    log.Listen(db);
    testing_support::DamageDatabasePages(Path("records.mdb"));
    EXPECT_FALSE(db.Query("select count(*) from t").has_value());
    EXPECT_FALSE(db.Query("select count(*) from t").has_value());
    db.WriteSoon({plat::MakeWrite("insert into u (v) values (?)", "queued")});
    db.FinishWrites();
    EXPECT_EQ(log.Seen(), std::vector<plat::WriteHold>{plat::WriteHold::Damaged});

    db.Close();
    EXPECT_FALSE(db.Open(Path("records.mdb")));
    EXPECT_EQ(db.LastFault(), plat::DbFault::Damaged);
    EXPECT_EQ(log.Seen(), std::vector<plat::WriteHold>{plat::WriteHold::Damaged});
}

// Another program's lock of either kind, met by the open and by a read: a
// write lock (IMMEDIATE) keeps no reader out; a lock that keeps readers out
// too (EXCLUSIVE, a backup or sync tool's) fails the open or the read within
// a short wait, named as a lock, instead of freezing the caller for as long
// as writes wait; once it is gone both work.
struct LockCase {
    const char* name;
    const char* begin;
    bool readable;
};

class DatabaseUnderLock : public DatabaseTest, public testing::WithParamInterface<LockCase> {};

TEST_P(DatabaseUnderLock, OpenAndReadsWaitOnlyBrieflyAndNameTheLock) {
    MakeRecords(Path("records.mdb"));
    Database open;
    ASSERT_TRUE(open.Open(Path("records.mdb")));
    Database other;
    ASSERT_TRUE(other.Open(Path("records.mdb")));
    ASSERT_TRUE(other.ExecuteScript(GetParam().begin));
    ASSERT_TRUE(other.Execute("insert into u (v) values ('other')"));

    Database db;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(db.Open(Path("records.mdb")), GetParam().readable);
    EXPECT_LT(MsSince(start), plat::kDatabaseLockWaitMs / 4);
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(open.Query("select count(*) from t").has_value(), GetParam().readable);
    EXPECT_LT(MsSince(start), plat::kDatabaseLockWaitMs / 4);
    if (!GetParam().readable) {
        EXPECT_EQ(db.LastFault(), plat::DbFault::Locked);
        EXPECT_EQ(open.LastFault(), plat::DbFault::Locked);
    }

    ASSERT_TRUE(other.ExecuteScript("COMMIT"));
    ASSERT_TRUE(db.Open(Path("records.mdb")));
    EXPECT_EQ(Texts(db, "select v from u"), std::vector<std::string>{"other"});
    EXPECT_EQ(Texts(open, "select count(*) from t"), std::vector<std::string>{"300"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, DatabaseUnderLock,
                         testing::Values(LockCase{"Immediate", "BEGIN IMMEDIATE", true},
                                         LockCase{"Exclusive", "BEGIN EXCLUSIVE", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be written in a folder that can: SQLite would open it
// for reading only and fail every write after; it is refused at the open,
// named as read-only, and left as it is.
TEST_F(DatabaseTest, AFileThatCannotBeWrittenIsRefusedAtTheOpen) {
    MakeRecords(Path("records.mdb"));
    const std::string before = Bytes(Path("records.mdb"));
    Database db;
    {
        testing_support::UnwritableTree unwritable(Path("records.mdb"));
        if (!unwritable.Holds()) GTEST_SKIP() << "no way to make a file unwritable here";
        EXPECT_FALSE(db.Open(Path("records.mdb")));
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(db.LastFault(), plat::DbFault::ReadOnly);
        EXPECT_EQ(db.LastError(), "attempt to write a readonly database");
    }
    EXPECT_EQ(Bytes(Path("records.mdb")), before);
    EXPECT_TRUE(db.Open(Path("records.mdb")));
    EXPECT_EQ(db.LastFault(), plat::DbFault::None);
}

TEST_F(DatabaseTest, ClosingWhileWritesAreKeptEndsAtOnce) {
    Database db;
    ASSERT_TRUE(db.Open(Path("ending-locked.mdb"), Database::OpenMode::Create));
    ASSERT_TRUE(db.Execute("create table t (v)"));
    Database other;
    ASSERT_TRUE(other.Open(Path("ending-locked.mdb")));
    ASSERT_TRUE(other.ExecuteScript("BEGIN IMMEDIATE"));
    db.WriteSoon({plat::MakeWrite("insert into t (v) values (?)", "kept")});
    EXPECT_FALSE(db.FinishWrites(plat::kWriterLockWaitMs * 3));

    const auto start = std::chrono::steady_clock::now();
    db.Close(0);
    EXPECT_LT(MsSince(start), plat::kDatabaseLockWaitMs / 4);
    ASSERT_TRUE(other.ExecuteScript("COMMIT"));
    EXPECT_EQ(Texts(other, "select count(*) from t"), std::vector<std::string>{"0"});
}

}  // namespace
