#pragma once
// The study-record database connection: one SQLite file behind a small RAII
// wrapper. Nothing here names a SQLite type; the engine stays in database.cpp.
//
// Rules for callers, learned from the file format the program keeps:
//   - Every value is a bound parameter ("?" in the statement). Never paste a
//     value into SQL text: file names and ids may hold quote characters.
//   - Date-times are stored as TEXT "YYYY-MM-DD hh:mm:ss" in local time.
//     SQLite has no date type: compare them as text (the format sorts right)
//     and compute spans with strftime('%s', f_end) - strftime('%s', f_start).
//     A date written in any other shape silently compares wrong.
//   - LIKE ignores case for ASCII letters only ('A' LIKE 'a' is true, but the
//     upper and lower forms of other letters never match each other) and '_'
//     and '%' in a bound pattern are wildcards. Use = for exact names.
//   - Text columns hold UTF-8. Reading a number column as text (or the other
//     way round) converts the way SQLite does; a NULL column reads as "no
//     value" through the optional getters, never as 0 by accident.
//   - Integers are 64-bit in SQLite; the 32-bit columns the program writes are
//     truncated by the caller before binding, never by the database.
//
// Threads: the connection may be shared between threads (it is opened in
// SQLite's serialized mode and Execute/Query hold the wrapper's lock); a
// Statement belongs to the thread that prepared it.
//
// Ownership: a Database owns its connection and closes it in its destructor;
// a Statement owns its prepared statement and must not outlive its Database,
// which takes it back when it goes, to hand it out again for the same text.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {

// How long a lock that another connection holds (the driver, a tool) may
// keep the program's writes waiting before it counts as kept for long, and
// how long Close waits for them. The program's writes are short, so a lock
// held by another writer ends well within it.
inline constexpr int kDatabaseLockWaitMs = 10000;
// The writer thread waits only this long for such a lock before it puts its
// batch back to try again: the user-interface thread's statements wait behind
// it, and a lock another program keeps for long must not freeze the window.
inline constexpr int kWriterLockWaitMs = 200;
// How often a batch put back is tried again.
inline constexpr int kWriteRetryMs = 500;
// How long a read, the open and the start-up's own statements wait for a lock
// another connection holds. A writer's commit keeps readers out for
// milliseconds; a lock kept far longer is a backup or sync tool's, and the
// window must not freeze for it: the read fails instead, named as locked.
inline constexpr int kReadLockWaitMs = 500;

// What kind of fault the last failure of a connection was: the program's
// one place that decides what the learner is told reads this, never the
// engine's own (English) text.
enum class DbFault {
    None,
    Locked,    // another connection keeps the file locked
    ReadOnly,  // the file (or its folder) cannot be written
    NoSpace,   // the disk (or the file system) is full, or it failed to write
    Damaged,   // the file is damaged inside
    Other,
};

// Why queued writes wait, or that the wait is over.
enum class WriteHold {
    Locked,   // another connection keeps the file's write lock
    NoSpace,  // the disk (or the file system) is full
    Stored,   // everything held has been stored since
    Damaged,  // a statement met damage in the file: nothing more is written
};

// For tests: while set, every write to a database file (the journal's too)
// fails as it does on a full disk.
void SimulateFullDisk(bool full);

// Bytes for a BLOB column (as opposed to text).
struct DbBlob {
    std::string bytes;
    bool operator==(const DbBlob&) const = default;
};

// One value to bind or one column read back.
class DbValue {
public:
    DbValue() = default;  // NULL
    DbValue(std::nullptr_t) {}
    DbValue(bool v) : m_v(static_cast<std::int64_t>(v ? 1 : 0)) {}
    DbValue(int v) : m_v(static_cast<std::int64_t>(v)) {}
    DbValue(long v) : m_v(static_cast<std::int64_t>(v)) {}
    DbValue(long long v) : m_v(static_cast<std::int64_t>(v)) {}
    DbValue(unsigned v) : m_v(static_cast<std::int64_t>(v)) {}
    DbValue(unsigned long v) : m_v(static_cast<std::int64_t>(v)) {}
    DbValue(unsigned long long v) : m_v(static_cast<std::int64_t>(v)) {}
    DbValue(double v) : m_v(v) {}
    DbValue(const char* text) {
        if (text) m_v = std::string(text);
    }
    DbValue(std::string_view text) : m_v(std::string(text)) {}
    DbValue(const std::string& text) : m_v(text) {}
    DbValue(std::string&& text) : m_v(std::move(text)) {}
    DbValue(DbBlob blob) : m_v(std::move(blob)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_v); }
    bool IsInt() const { return std::holds_alternative<std::int64_t>(m_v); }
    bool IsDouble() const { return std::holds_alternative<double>(m_v); }
    bool IsText() const { return std::holds_alternative<std::string>(m_v); }
    bool IsBlob() const { return std::holds_alternative<DbBlob>(m_v); }

    // Conversions for reading: a number from text goes through the usual
    // decimal reading; NULL gives nullopt.
    std::optional<std::int64_t> AsInt64() const;
    std::optional<double> AsDouble() const;
    std::optional<std::string> AsText() const;  // blobs give their bytes

    using Storage = std::variant<std::monostate, std::int64_t, double, std::string, DbBlob>;
    const Storage& Raw() const { return m_v; }

private:
    Storage m_v;
};

// The rows of one query, columns addressed by name (ignoring ASCII case, as
// SQL does) or by index.
// One statement that returns no rows, with its values, kept to run later.
struct DbWrite {
    std::string sql;
    std::vector<DbValue> values;
};

template <class... Values>
DbWrite MakeWrite(std::string sql, const Values&... values) {
    return DbWrite{std::move(sql), {DbValue(values)...}};
}

class DbRows {
public:
    struct Row {
        std::vector<DbValue> values;
    };

    const std::vector<std::string>& Columns() const { return m_columns; }
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    const Row& operator[](std::size_t i) const { return m_rows[i]; }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    // Index of a column; -1 when the query has no such column.
    int ColumnIndex(std::string_view name) const;
    // The value of a named column in row `row`; NULL for an unknown column.
    const DbValue& Get(std::size_t row, std::string_view column) const;

private:
    friend class Database;
    std::vector<std::string> m_columns;
    std::vector<Row> m_rows;
};

class Database;

// A prepared statement that only binds: every value reaches SQLite as a
// parameter. Indexes of Bind are 1-based like the "?" they fill; column
// indexes of the getters are 0-based.
class Statement {
public:
    enum class StepResult { Row, Done, Error };

    Statement() = default;
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;

    // False when preparing failed; every other call then fails too.
    bool IsValid() const { return m_stmt != nullptr; }

    bool Bind(int index, int value);
    bool Bind(int index, std::int64_t value);
    bool Bind(int index, double value);
    bool Bind(int index, std::string_view text);
    bool Bind(int index, const char* text) {
        return text ? Bind(index, std::string_view(text)) : BindNull(index);
    }
    bool Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    bool BindBlob(int index, std::string_view bytes);
    bool BindNull(int index);
    bool Bind(int index, const DbValue& value);
    // Binds values to 1, 2, 3, ... in order.
    bool BindAll(std::span<const DbValue> values);

    StepResult Step();
    // Ready to run again with the same bindings (ClearBindings drops them).
    void Reset();
    void ClearBindings();

    int ColumnCount() const;
    std::string ColumnName(int col) const;
    // -1 when the statement has no such column (ASCII case ignored).
    int ColumnIndex(std::string_view name) const;
    bool IsNull(int col) const;
    // Getters of the current row; NULL reads as nullopt.
    std::optional<std::int64_t> GetInt64(int col) const;
    std::optional<int> GetInt(int col) const;  // truncated to 32 bits
    std::optional<double> GetDouble(int col) const;
    std::optional<std::string> GetText(int col) const;
    std::optional<std::string> GetBlob(int col) const;
    DbValue GetValue(int col) const;

    // Same getters by column name; an unknown name reads as NULL.
    std::optional<std::int64_t> GetInt64(std::string_view name) const {
        return GetInt64(ColumnIndex(name));
    }
    std::optional<int> GetInt(std::string_view name) const { return GetInt(ColumnIndex(name)); }
    std::optional<std::string> GetText(std::string_view name) const {
        return GetText(ColumnIndex(name));
    }

private:
    friend class Database;
    struct StmtHandle;
    Statement(Database* db, StmtHandle* stmt) : m_db(db), m_stmt(stmt) {}
    void Finalize();
    // Whether a bind succeeded; the connection's error text when not.
    bool Bound(int rc) const;

    Database* m_db = nullptr;
    StmtHandle* m_stmt = nullptr;
};

class Database {
public:
    enum class OpenMode {
        Existing,  // the file must exist and be a database (the study records)
        Create,    // created when missing (templates, tests)
    };

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens a database file (Windows-style or native path; ":memory:" for a
    // private in-memory database). A file that is not a SQLite database fails
    // here, not at the first statement. An open connection is closed first.
    bool Open(std::string_view path, OpenMode mode = OpenMode::Existing);
    // Waits up to `waitMs` for writes kept behind a lock or a full disk (as
    // long as a statement waits for a lock, unless told), drops what is
    // still kept, and closes.
    void Close(int waitMs = kDatabaseLockWaitMs);
    bool IsOpen() const;
    // Whether the file was found damaged (SQLite's "database disk image is
    // malformed"): by Open, which checks a study-record file's pages before
    // it counts as open and takes an existing file that is empty or no
    // database at all for a damaged one, or by a statement since. A damaged
    // connection runs no further statement, so nothing more is written into
    // the file.
    bool IsDamaged() const;
    // Text of the last failure of Open, Execute, Query, Prepare or a step.
    std::string LastError() const;
    // The kind of that failure. Open refuses a file it could only read
    // (ReadOnly) as well as one another program keeps locked (Locked, after
    // kReadLockWaitMs).
    DbFault LastFault() const;

    // One statement that returns no rows, values bound in order.
    template <class... Values>
    bool Execute(std::string_view sql, const Values&... values) {
        const DbValue bound[] = {DbValue(), DbValue(values)...};
        return ExecuteValues(sql, std::span<const DbValue>(bound + 1, sizeof...(Values)));
    }
    bool ExecuteValues(std::string_view sql, std::span<const DbValue> values);

    // Several statements without parameters (a schema file); stops at the
    // first failure.
    bool ExecuteScript(std::string_view sql);

    // A query run to the end into rows; nullopt on any failure.
    template <class... Values>
    std::optional<DbRows> Query(std::string_view sql, const Values&... values) {
        const DbValue bound[] = {DbValue(), DbValue(values)...};
        return QueryValues(sql, std::span<const DbValue>(bound + 1, sizeof...(Values)));
    }
    std::optional<DbRows> QueryValues(std::string_view sql, std::span<const DbValue> values);

    // A statement to bind and step by hand (invalid on failure).
    Statement Prepare(std::string_view sql);

    // Runs `writes` (statements on this connection) as one transaction, so
    // that they are stored together or not at all: a process killed half-way
    // leaves none of them. Other threads' statements wait until it ends. False
    // when the transaction could not be begun (the writes then run one by
    // one) or committed (then nothing of it is stored).
    bool Transaction(const std::function<void()>& writes);

    // Queues statements to run as one transaction, all stored or none, on
    // the connection's own writer thread after those queued before, and
    // returns at once: a commit waits for the disk, and the caller need not.
    // A batch that cannot be stored because another connection keeps the
    // lock or the disk is full is kept, and tried again every kWriteRetryMs
    // until it is stored; those after it wait for it, so order holds. Every
    // other use of the connection first waits until the queued writes are
    // done, so that whoever reads next finds them, except while a batch is
    // kept that way: then it goes on without them. Close and the destructor
    // wait the same way, and a while for what is kept. Other failures drop the
    // batch, as a caller that does not wait could not be told of them.
    //
    // `onStored` (when given) runs on the writer thread once the batch is
    // stored, never when it is dropped or taken back; like the listener of
    // OnWriteHold it must not use this connection. `fileMark` (when given)
    // becomes the file's mark in the batch's own transaction: whoever opens
    // the file later can tell from FileMark whether the batch was stored,
    // even when the process ended right after the commit.
    void WriteSoon(std::vector<DbWrite> writes, std::function<void()> onStored = {},
                   std::optional<std::int32_t> fileMark = std::nullopt);
    // The number the file keeps for its user (SQLite's user version): 0 in a
    // new file, what the last stored batch with a mark set. nullopt when it
    // cannot be read.
    std::optional<std::int32_t> FileMark();
    // Waits up to `waitMs` until the writes queued with WriteSoon are stored,
    // trying a kept batch again at once: for a reader on another connection
    // to the same file, and for an end that must not wait for ever. False
    // when some are still waiting.
    bool FinishWrites(int waitMs = kDatabaseLockWaitMs) const;
    // Whether a batch is kept, waiting for the lock or for space.
    bool WritesHeld() const;
    // The queued batches not stored yet, in order: for a reader that must
    // count a waiting insert as if it were stored. Take the copy before the
    // query: a batch stored in between is then found twice, never missed.
    std::vector<std::vector<DbWrite>> WaitingWrites() const;
    // Takes every batch not stored yet out of the queue, in order, after a
    // try in progress ends (a try gives up within kWriterLockWaitMs), so that
    // none of them can be stored behind the caller's back: for an end that
    // keeps them elsewhere. Their onStored never runs and their marks are
    // never set. Queued again with WriteSoon they wait as before.
    std::vector<std::vector<DbWrite>> TakeWaitingWrites();
    // Called on the writer thread when queued writes start to be kept, when
    // the reason changes, and when all of them have been stored after that;
    // and, on whichever thread met it, the first time a statement meets
    // damage in the file (not at the open, whose caller is told).
    // The listener must not use this connection. Empty to stop.
    void OnWriteHold(std::function<void(WriteHold)> listener);

    // Rows changed by the last insert, update or delete on this connection.
    int Changes() const;

private:
    friend class Statement;
    struct Impl;
    class Held;
    void RunWriter();
    // Runs one queued batch as one transaction.
    enum class BatchResult { Stored, Locked, NoSpace, Failed };
    BatchResult StoreBatch(const std::vector<DbWrite>& batch, std::optional<std::int32_t> fileMark);
    // Whether a failure's result code passes: another connection's lock
    // ends, and space on a full disk comes back.
    static BatchResult ClassifyFailure(int code);
    void SetError(std::string text, int code) const;
    void SetConnectionError() const;
    // A statement its owner is done with: kept to be handed out again by
    // Prepare of the same text, or finalized.
    void KeepForReuse(Statement::StmtHandle& handle);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace plat
