// The study-record database over SQLite's C interface.

#include "platform/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/files.h"
#include "platform/text.h"

namespace plat {

// --- values -------------------------------------------------------------------

namespace {

// Each reading of a value names every kind it may hold, so a kind added to
// the storage and not handled fails to compile.
template <class... Handlers>
struct ByKind : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
ByKind(Handlers...) -> ByKind<Handlers...>;

}  // namespace

std::optional<std::int64_t> DbValue::AsInt64() const {
    return std::visit(
        ByKind{[](const std::monostate&) -> std::optional<std::int64_t> { return std::nullopt; },
               [](const std::int64_t& i) -> std::optional<std::int64_t> { return i; },
               [](const double& d) -> std::optional<std::int64_t> {
                   return static_cast<std::int64_t>(d);
               },
               [](const std::string& s) -> std::optional<std::int64_t> {
                   return static_cast<std::int64_t>(ToDouble(s));
               },
               [](const DbBlob& b) -> std::optional<std::int64_t> {
                   return static_cast<std::int64_t>(ToDouble(b.bytes));
               }},
        m_v);
}

std::optional<double> DbValue::AsDouble() const {
    return std::visit(
        ByKind{
            [](const std::monostate&) -> std::optional<double> { return std::nullopt; },
            [](const std::int64_t& i) -> std::optional<double> { return static_cast<double>(i); },
            [](const double& d) -> std::optional<double> { return d; },
            [](const std::string& s) -> std::optional<double> { return ToDouble(s); },
            [](const DbBlob& b) -> std::optional<double> { return ToDouble(b.bytes); }},
        m_v);
}

std::optional<std::string> DbValue::AsText() const {
    return std::visit(
        ByKind{
            [](const std::monostate&) -> std::optional<std::string> { return std::nullopt; },
            [](const std::int64_t& i) -> std::optional<std::string> { return std::to_string(i); },
            [](const double& d) -> std::optional<std::string> { return Format("%.15g", d); },
            [](const std::string& s) -> std::optional<std::string> { return s; },
            [](const DbBlob& b) -> std::optional<std::string> { return b.bytes; }},
        m_v);
}

int DbRows::ColumnIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (AsciiIEquals(m_columns[i], name)) return static_cast<int>(i);
    }
    return -1;
}

const DbValue& DbRows::Get(std::size_t row, std::string_view column) const {
    static const DbValue null;
    const int col = ColumnIndex(column);
    if (col < 0 || row >= m_rows.size()) return null;
    return m_rows[row].values[static_cast<std::size_t>(col)];
}

// --- a full disk, for tests ------------------------------------------------------

namespace {

// Every connection opens its file through this thin layer over the system's
// own, which passes each call on; while a test says the disk is full, writes
// fail as they do on a full disk.
std::atomic<bool> g_diskFull{false};

struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;  // lies right after this header, in the same allocation
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<ShimFile*>(f)->real;
}

// Passes a call of one file method on to the system's file.
template <auto Method>
struct Pass;
template <class Result, class... Args,
          Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Args...)>
struct Pass<Method> {
    static Result Call(sqlite3_file* f, Args... args) {
        return (Real(f)->pMethods->*Method)(Real(f), args...);
    }
};

int ShimWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    if (g_diskFull.load()) return SQLITE_FULL;
    return Pass<&sqlite3_io_methods::xWrite>::Call(f, buf, n, at);
}

// One table of methods per version the system's files have: a method a file
// lacks stays missing here too, as SQLite checks for it.
sqlite3_io_methods ShimMethods(int version) {
    sqlite3_io_methods m{};
    m.iVersion = version;
    m.xClose = Pass<&sqlite3_io_methods::xClose>::Call;
    m.xRead = Pass<&sqlite3_io_methods::xRead>::Call;
    m.xWrite = ShimWrite;
    m.xTruncate = Pass<&sqlite3_io_methods::xTruncate>::Call;
    m.xSync = Pass<&sqlite3_io_methods::xSync>::Call;
    m.xFileSize = Pass<&sqlite3_io_methods::xFileSize>::Call;
    m.xLock = Pass<&sqlite3_io_methods::xLock>::Call;
    m.xUnlock = Pass<&sqlite3_io_methods::xUnlock>::Call;
    m.xCheckReservedLock = Pass<&sqlite3_io_methods::xCheckReservedLock>::Call;
    m.xFileControl = Pass<&sqlite3_io_methods::xFileControl>::Call;
    m.xSectorSize = Pass<&sqlite3_io_methods::xSectorSize>::Call;
    m.xDeviceCharacteristics = Pass<&sqlite3_io_methods::xDeviceCharacteristics>::Call;
    if (version >= 2) {
        m.xShmMap = Pass<&sqlite3_io_methods::xShmMap>::Call;
        m.xShmLock = Pass<&sqlite3_io_methods::xShmLock>::Call;
        m.xShmBarrier = Pass<&sqlite3_io_methods::xShmBarrier>::Call;
        m.xShmUnmap = Pass<&sqlite3_io_methods::xShmUnmap>::Call;
    }
    if (version >= 3) {
        m.xFetch = Pass<&sqlite3_io_methods::xFetch>::Call;
        m.xUnfetch = Pass<&sqlite3_io_methods::xUnfetch>::Call;
    }
    return m;
}

const sqlite3_io_methods kShimMethods[] = {ShimMethods(1), ShimMethods(2), ShimMethods(3)};

sqlite3_vfs* g_systemVfs = nullptr;
constexpr char kShimVfsName[] = "tessaly";

int ShimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->base.pMethods = nullptr;
    const int rc = g_systemVfs->xOpen(g_systemVfs, name, shim->real, flags, outFlags);
    const sqlite3_io_methods* real = shim->real->pMethods;
    if (real != nullptr) shim->base.pMethods = &kShimMethods[std::clamp(real->iVersion, 1, 3) - 1];
    return rc;
}

// The layer, made and registered once (not as the default).
const char* ShimVfs() {
    static const bool registered = [] {
        g_systemVfs = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs shim = *g_systemVfs;
        shim.zName = kShimVfsName;
        shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_systemVfs->szOsFile;
        shim.xOpen = ShimOpen;
        shim.pNext = nullptr;
        return sqlite3_vfs_register(&shim, 0) == SQLITE_OK;
    }();
    return registered ? kShimVfsName : nullptr;
}

}  // namespace

void SimulateFullDisk(bool full) {
    g_diskFull.store(full);
}

// --- connection -----------------------------------------------------------------

// Statements finished with that a connection keeps to run again.
constexpr std::size_t kIdleStatementsMax = 64;

struct Database::Impl {
    sqlite3* db = nullptr;
    // Statements finished with, reset and without bindings, by their text,
    // and the connection they belong to: the program runs the same few
    // statements again and again (at every question), and preparing a short
    // query costs more than running it. They have a lock of their own: a
    // statement may go while the writer thread holds the connection's lock
    // for a whole batch.
    std::mutex idleLock;
    sqlite3* idleDb = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> idle;
    // From now on statements are kept for `current` (none when null).
    void KeepIdleFor(sqlite3* current) {
        std::map<std::string, sqlite3_stmt*, std::less<>> dropped;
        {
            std::lock_guard<std::mutex> guard(idleLock);
            dropped.swap(idle);
            idleDb = current;
        }
        for (auto& kept : dropped) sqlite3_finalize(kept.second);
    }
    // Execute and Query run under this lock, so a worker thread's statement
    // and the user-interface thread's never interleave their error texts.
    mutable std::recursive_mutex lock;
    mutable std::string lastError;
    // SQLite's result code of that failure.
    mutable int lastCode = SQLITE_OK;
    // Set by the first result that says the file is damaged; cleared by Open.
    std::atomic<bool> damaged{false};
    // Notes a failure's result code; true when it says the file is damaged.
    // A statement that meets the damage first tells the listener; the open
    // does not, as its caller is told.
    bool NoteDamage(int rc, bool tell = true) {
        if ((rc & 0xFF) == SQLITE_CORRUPT && !damaged.exchange(true) && tell) {
            std::function<void(WriteHold)> listener;
            {
                std::lock_guard<std::mutex> q(queueLock);
                listener = holdListener;
            }
            if (listener) listener(WriteHold::Damaged);
        }
        return damaged.load();
    }

    // The writes of WriteSoon, and the thread that runs them (started at the
    // first). `writing` holds while the batch at the front of the queue runs;
    // it leaves the queue once it is stored or fails for good. `held` holds
    // while that batch waits to be tried again (for `heldFor`), `retryNow`
    // asks for that try at once, and `troubled` holds from the first batch
    // kept until the queue is empty again. `dropped` counts the times Close
    // dropped the queue, so that the writer does not take a batch out of a
    // queue emptied under it.
    mutable std::mutex queueLock;
    mutable std::condition_variable queueChanged;
    struct Queued {
        std::vector<DbWrite> writes;
        std::function<void()> onStored;
        std::optional<std::int32_t> fileMark;
    };
    std::deque<Queued> queue;
    bool writing = false;
    bool stopping = false;
    bool held = false;
    WriteHold heldFor = WriteHold::Locked;
    mutable bool retryNow = false;
    bool troubled = false;
    std::uint64_t dropped = 0;
    std::function<void(WriteHold)> holdListener;
    std::thread writer;

    // The thread inside a call of this connection (the lock's holder, and
    // how deep its calls nest), and the writer thread, which is always
    // inside: a call nested in another, or the writer's own statements, must
    // not wait for the queue, which waits for them. Kept on the connection,
    // not in a thread-local list: the connection is closed as the program
    // ends, after the ending thread's thread-locals are gone.
    mutable std::atomic<std::thread::id> holder{};
    mutable int depth = 0;
    std::atomic<std::thread::id> writerId{};
    bool Inside() const {
        const std::thread::id me = std::this_thread::get_id();
        return holder.load() == me || writerId.load() == me;
    }

    // A kept batch does not hold up the user-interface thread: the caller
    // waits only for a batch being tried, which gives up within
    // kWriterLockWaitMs.
    bool QueueSettled() const { return !writing && (queue.empty() || held); }
    void WaitForQueue() const {
        if (Inside()) return;
        std::unique_lock<std::mutex> q(queueLock);
        queueChanged.wait(q, [this] { return QueueSettled(); });
    }
};

// Held by every call that uses the connection: the writes queued before come
// first, then the call holds the lock.
class Database::Held {
public:
    explicit Held(const Impl& impl) : m_impl(impl) {
        m_impl.WaitForQueue();
        m_impl.lock.lock();
        if (m_impl.depth++ == 0) m_impl.holder.store(std::this_thread::get_id());
    }
    ~Held() {
        if (--m_impl.depth == 0) m_impl.holder.store(std::thread::id());
        m_impl.lock.unlock();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    const Impl& m_impl;
};

struct Statement::StmtHandle {
    sqlite3_stmt* stmt = nullptr;
    std::string sql;  // the text it was asked for by
};

Database::Database() : m_impl(std::make_unique<Impl>()) {}

Database::~Database() {
    Close();
    {
        std::lock_guard<std::mutex> q(m_impl->queueLock);
        m_impl->stopping = true;
    }
    m_impl->queueChanged.notify_all();
    if (m_impl->writer.joinable()) m_impl->writer.join();
}

void Database::WriteSoon(std::vector<DbWrite> writes, std::function<void()> onStored,
                         std::optional<std::int32_t> fileMark) {
    {
        std::lock_guard<std::mutex> q(m_impl->queueLock);
        m_impl->queue.push_back({std::move(writes), std::move(onStored), fileMark});
        if (!m_impl->writer.joinable()) m_impl->writer = std::thread([this] { RunWriter(); });
    }
    m_impl->queueChanged.notify_all();
}

bool Database::FinishWrites(int waitMs) const {
    Impl& impl = *m_impl;
    std::unique_lock<std::mutex> q(impl.queueLock);
    // A call nested in another use of the connection cannot wait for the
    // writer, which waits for it.
    if (impl.Inside()) return impl.queue.empty();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (impl.queue.empty() && !impl.writing) return true;
        if (impl.held && !impl.writing && !impl.retryNow) {
            impl.retryNow = true;
            impl.queueChanged.notify_all();
        }
        if (impl.queueChanged.wait_until(q, deadline) == std::cv_status::timeout) {
            return impl.queue.empty() && !impl.writing;
        }
    }
}

bool Database::WritesHeld() const {
    std::lock_guard<std::mutex> q(m_impl->queueLock);
    return m_impl->held;
}

std::vector<std::vector<DbWrite>> Database::WaitingWrites() const {
    std::lock_guard<std::mutex> q(m_impl->queueLock);
    std::vector<std::vector<DbWrite>> waiting;
    for (const Impl::Queued& batch : m_impl->queue) waiting.push_back(batch.writes);
    return waiting;
}

std::vector<std::vector<DbWrite>> Database::TakeWaitingWrites() {
    Impl& impl = *m_impl;
    std::unique_lock<std::mutex> q(impl.queueLock);
    // The writer's own call could not wait for itself.
    if (!impl.Inside()) impl.queueChanged.wait(q, [&impl] { return !impl.writing; });
    std::vector<std::vector<DbWrite>> taken;
    for (Impl::Queued& batch : impl.queue) taken.push_back(std::move(batch.writes));
    if (!impl.queue.empty()) ++impl.dropped;
    impl.queue.clear();
    impl.held = false;
    impl.queueChanged.notify_all();
    return taken;
}

void Database::OnWriteHold(std::function<void(WriteHold)> listener) {
    std::lock_guard<std::mutex> q(m_impl->queueLock);
    m_impl->holdListener = std::move(listener);
}

void Database::RunWriter() {
    Impl& impl = *m_impl;
    impl.writerId.store(std::this_thread::get_id());
    std::unique_lock<std::mutex> q(impl.queueLock);
    for (;;) {
        impl.queueChanged.wait(q, [&impl] { return impl.stopping || !impl.queue.empty(); });
        if (impl.stopping) return;
        if (impl.held && !impl.retryNow) {
            impl.queueChanged.wait_for(q, std::chrono::milliseconds(kWriteRetryMs), [&impl] {
                return impl.stopping || impl.retryNow || impl.queue.empty();
            });
            if (impl.stopping) return;
            if (impl.queue.empty()) continue;
        }
        impl.retryNow = false;
        // A copy: a batch that cannot be stored now stays at the front.
        const std::vector<DbWrite> batch = impl.queue.front().writes;
        const std::optional<std::int32_t> fileMark = impl.queue.front().fileMark;
        const std::uint64_t dropped = impl.dropped;
        impl.writing = true;
        q.unlock();
        const BatchResult result = StoreBatch(batch, fileMark);
        q.lock();
        std::function<void()> onStored;
        const bool keep = result == BatchResult::Locked || result == BatchResult::NoSpace;
        const WriteHold why =
            result == BatchResult::Locked ? WriteHold::Locked : WriteHold::NoSpace;
        std::optional<WriteHold> news;
        if (keep) {
            if (!impl.troubled || impl.heldFor != why) news = why;
        } else {
            if (impl.dropped == dropped && !impl.queue.empty()) {
                if (result == BatchResult::Stored)
                    onStored = std::move(impl.queue.front().onStored);
                impl.queue.pop_front();
            }
            if (impl.queue.empty() && impl.troubled) news = WriteHold::Stored;
        }
        // Run while `writing` still holds, so that whoever takes the queue
        // finds the batch's own follow-up done.
        if (onStored) {
            q.unlock();
            onStored();
            q.lock();
        }
        // Told before the news shows here, and before anyone waiting for the
        // queue goes on.
        if (news && impl.holdListener) {
            const std::function<void(WriteHold)> listener = impl.holdListener;
            q.unlock();
            listener(*news);
            q.lock();
        }
        impl.held = keep;
        if (keep) {
            impl.heldFor = why;
            impl.troubled = true;
        } else if (news == WriteHold::Stored) {
            impl.troubled = false;
        }
        impl.writing = false;
        impl.queueChanged.notify_all();
    }
}

namespace {

DbFault FaultOf(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
            return DbFault::None;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DbFault::Locked;
        case SQLITE_READONLY:
            return DbFault::ReadOnly;
        case SQLITE_FULL:
        case SQLITE_IOERR:
            return DbFault::NoSpace;
        case SQLITE_CORRUPT:
            return DbFault::Damaged;
        default:
            return DbFault::Other;
    }
}

}  // namespace

Database::BatchResult Database::ClassifyFailure(int code) {
    switch (FaultOf(code)) {
        case DbFault::Locked:
            return Database::BatchResult::Locked;
        case DbFault::NoSpace:
            return Database::BatchResult::NoSpace;
        default:
            return Database::BatchResult::Failed;
    }
}

Database::BatchResult Database::StoreBatch(const std::vector<DbWrite>& batch,
                                           std::optional<std::int32_t> fileMark) {
    Held held(*m_impl);
    sqlite3* db = m_impl->db;
    if (!db) return BatchResult::Failed;
    sqlite3_busy_timeout(db, kWriterLockWaitMs);
    BatchResult result = BatchResult::Stored;
    // IMMEDIATE takes the write lock at the start, so the commit cannot find
    // another writer in the way.
    if (!ExecuteScript("BEGIN IMMEDIATE")) {
        result = ClassifyFailure(sqlite3_errcode(db));
    } else {
        for (const DbWrite& write : batch) {
            if (!ExecuteValues(write.sql, write.values)) {
                result = ClassifyFailure(sqlite3_errcode(db));
                break;
            }
        }
        // The pragma takes no parameter; the mark is a number of ours.
        if (result == BatchResult::Stored && fileMark &&
            !ExecuteScript("PRAGMA user_version = " + std::to_string(*fileMark))) {
            result = ClassifyFailure(sqlite3_errcode(db));
        }
        if (result == BatchResult::Stored && !ExecuteScript("COMMIT")) {
            result = ClassifyFailure(sqlite3_errcode(db));
        }
        if (result != BatchResult::Stored) {
            const std::string error = LastError();
            const int code = m_impl->lastCode;
            ExecuteScript("ROLLBACK");
            SetError(error, code);
        }
    }
    sqlite3_busy_timeout(db, kReadLockWaitMs);
    return result;
}

// The connection's error text lives only until its next call, which the
// writer thread may make: it is copied under the lock the writer holds.
void Database::SetConnectionError() const {
    std::lock_guard<std::recursive_mutex> guard(m_impl->lock);
    m_impl->lastError = m_impl->db ? sqlite3_errmsg(m_impl->db) : "the database is not open";
    m_impl->lastCode = m_impl->db ? sqlite3_errcode(m_impl->db) : SQLITE_MISUSE;
}

void Database::SetError(std::string text, int code) const {
    std::lock_guard<std::recursive_mutex> guard(m_impl->lock);
    m_impl->lastError = std::move(text);
    m_impl->lastCode = code;
}

std::string Database::LastError() const {
    std::lock_guard<std::recursive_mutex> guard(m_impl->lock);
    return m_impl->lastError;
}

DbFault Database::LastFault() const {
    std::lock_guard<std::recursive_mutex> guard(m_impl->lock);
    return m_impl->damaged ? DbFault::Damaged : FaultOf(m_impl->lastCode);
}

namespace {

// SQLite's quick check of every page of every table and index (not of how
// indexes agree with their tables): a few milliseconds for the study records.
bool PagesIntact(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return false;
    }
    bool intact = false;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        intact = verdict != nullptr && std::string_view(verdict) == "ok";
    }
    sqlite3_finalize(stmt);
    return intact;
}

}  // namespace

bool Database::Open(std::string_view path, OpenMode mode) {
    Close();
    Held held(*m_impl);
    m_impl->damaged.store(false);
    const bool memory = path == ":memory:";
    const std::string native = memory ? std::string(path) : NativePath(path);
    if (!memory && mode == OpenMode::Existing) {
        // SQLite takes an empty file for an empty database; for the study
        // records an empty file is a broken copy, not a database.
        const auto size = FileSize(path);
        if (!size) {
            SetError("unable to open database file", SQLITE_CANTOPEN);
            return false;
        }
        if (*size == 0) {
            // Whatever emptied it lost what it held: it is damaged, as a
            // file that is no database at all is (below).
            m_impl->damaged.store(true);
            SetError("file is not a database", SQLITE_NOTADB);
            return false;
        }
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (mode == OpenMode::Create) flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(native.c_str(), &db, flags, ShimVfs());
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db, kReadLockWaitMs);
    if (rc == SQLITE_OK) {
        // SQLite reads the file lazily; reading the schema here makes a file
        // that is not a database fail at the open, as callers expect.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK && !memory && mode == OpenMode::Existing && !PagesIntact(db)) {
        // Damage is otherwise met only by the statement that reads the
        // damaged page, after others have written into the file.
        rc = SQLITE_CORRUPT;
    }
    if (rc == SQLITE_OK && !memory && sqlite3_db_readonly(db, "main") == 1) {
        // SQLite opens a file it may not write for reading only, and every
        // write then fails: the study records are refused at the open instead.
        rc = SQLITE_READONLY;
    }
    if (rc != SQLITE_OK) {
        m_impl->NoteDamage(rc, false);
        if (m_impl->damaged) rc = SQLITE_CORRUPT;
        // A file that is no database at all, where the study records should
        // be, is damaged for the learner as one with damaged pages is.
        if (!memory && mode == OpenMode::Existing && (rc & 0xFF) == SQLITE_NOTADB) {
            m_impl->damaged.store(true);
        }
        SetError(
            db != nullptr && sqlite3_errcode(db) == rc ? sqlite3_errmsg(db) : sqlite3_errstr(rc),
            rc);
        sqlite3_close(db);
        return false;
    }
    m_impl->db = db;
    m_impl->KeepIdleFor(db);
    SetError("", SQLITE_OK);
    return true;
}

void Database::Close(int waitMs) {
    if (!m_impl->Inside()) FinishWrites(waitMs);
    Held held(*m_impl);
    {
        // What is still kept goes with the connection.
        std::lock_guard<std::mutex> q(m_impl->queueLock);
        if (!m_impl->queue.empty()) ++m_impl->dropped;
        m_impl->queue.clear();
        m_impl->held = false;
        m_impl->troubled = false;
        m_impl->queueChanged.notify_all();
    }
    m_impl->KeepIdleFor(nullptr);
    if (m_impl->db) {
        // close_v2 waits for statements still alive instead of failing.
        sqlite3_close_v2(m_impl->db);
        m_impl->db = nullptr;
    }
}

bool Database::IsDamaged() const {
    return m_impl->damaged.load();
}

bool Database::IsOpen() const {
    std::lock_guard<std::recursive_mutex> guard(m_impl->lock);
    return m_impl->db != nullptr;
}

int Database::Changes() const {
    Held held(*m_impl);
    return m_impl->db ? sqlite3_changes(m_impl->db) : 0;
}

Statement Database::Prepare(std::string_view sql) {
    Held held(*m_impl);
    if (!m_impl->db) {
        SetError("the database is not open", SQLITE_MISUSE);
        return Statement();
    }
    if (m_impl->damaged) {
        SetError(sqlite3_errstr(SQLITE_CORRUPT), SQLITE_CORRUPT);
        return Statement();
    }
    {
        std::lock_guard<std::mutex> guard(m_impl->idleLock);
        if (auto kept = m_impl->idle.find(sql); kept != m_impl->idle.end()) {
            sqlite3_stmt* stmt = kept->second;
            m_impl->idle.erase(kept);
            return Statement(this, new Statement::StmtHandle{stmt, std::string(sql)});
        }
    }
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc =
        sqlite3_prepare_v2(m_impl->db, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
    if (rc != SQLITE_OK || stmt == nullptr) {
        m_impl->NoteDamage(rc);
        SetError(rc != SQLITE_OK ? sqlite3_errmsg(m_impl->db) : "empty statement",
                 rc != SQLITE_OK ? rc : SQLITE_MISUSE);
        sqlite3_finalize(stmt);
        return Statement();
    }
    if (tail && !Trim(std::string_view(tail, sql.data() + sql.size() - tail)).empty()) {
        // Only the first statement would run: refuse rather than half-run.
        SetError("more than one statement", SQLITE_MISUSE);
        sqlite3_finalize(stmt);
        return Statement();
    }
    return Statement(this, new Statement::StmtHandle{stmt, std::string(sql)});
}

void Database::KeepForReuse(Statement::StmtHandle& handle) {
    sqlite3_stmt* stmt = std::exchange(handle.stmt, nullptr);
    // A statement left between two rows holds the file's read lock until it
    // is reset; a kept one must not keep another connection from writing.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    {
        std::lock_guard<std::mutex> guard(m_impl->idleLock);
        // A statement of a connection closed since (which lives on until its
        // last statement goes) is never run again.
        if (m_impl->idleDb != nullptr && sqlite3_db_handle(stmt) == m_impl->idleDb &&
            m_impl->idle.size() < kIdleStatementsMax &&
            m_impl->idle.try_emplace(std::move(handle.sql), stmt).second) {
            return;
        }
    }
    sqlite3_finalize(stmt);
}

bool Database::ExecuteValues(std::string_view sql, std::span<const DbValue> values) {
    Held held(*m_impl);
    Statement st = Prepare(sql);
    if (!st.IsValid() || !st.BindAll(values)) return false;
    return st.Step() != Statement::StepResult::Error;
}

bool Database::ExecuteScript(std::string_view sql) {
    Held held(*m_impl);
    if (!m_impl->db) {
        SetError("the database is not open", SQLITE_MISUSE);
        return false;
    }
    if (m_impl->damaged) {
        SetError(sqlite3_errstr(SQLITE_CORRUPT), SQLITE_CORRUPT);
        return false;
    }
    const std::string text(sql);
    char* message = nullptr;
    const int rc = sqlite3_exec(m_impl->db, text.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        m_impl->NoteDamage(rc);
        SetError(message ? message : sqlite3_errstr(rc), rc);
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool Database::Transaction(const std::function<void()>& writes) {
    Held held(*m_impl);
    // IMMEDIATE takes the write lock at the start (waiting for it as any
    // statement does), so the commit cannot find another writer in the way.
    if (!ExecuteScript("BEGIN IMMEDIATE")) {
        writes();
        return false;
    }
    writes();
    if (ExecuteScript("COMMIT")) return true;
    const std::string error = LastError();
    const int code = m_impl->lastCode;
    ExecuteScript("ROLLBACK");
    SetError(error, code);
    return false;
}

std::optional<DbRows> Database::QueryValues(std::string_view sql, std::span<const DbValue> values) {
    Held held(*m_impl);
    Statement st = Prepare(sql);
    if (!st.IsValid() || !st.BindAll(values)) return std::nullopt;
    DbRows rows;
    const int n = st.ColumnCount();
    for (int i = 0; i < n; ++i) rows.m_columns.push_back(st.ColumnName(i));
    for (;;) {
        switch (st.Step()) {
            case Statement::StepResult::Done:
                return rows;
            case Statement::StepResult::Error:
                return std::nullopt;
            case Statement::StepResult::Row: {
                DbRows::Row row;
                row.values.reserve(static_cast<std::size_t>(n));
                for (int i = 0; i < n; ++i) row.values.push_back(st.GetValue(i));
                rows.m_rows.push_back(std::move(row));
                break;
            }
        }
    }
}

std::optional<std::int32_t> Database::FileMark() {
    const std::optional<DbRows> rows = Query("PRAGMA user_version");
    if (!rows || rows->size() != 1) return std::nullopt;
    const std::optional<std::int64_t> mark = (*rows)[0].values.at(0).AsInt64();
    if (!mark) return std::nullopt;
    return static_cast<std::int32_t>(*mark);
}

// --- statements -------------------------------------------------------------------

Statement::~Statement() {
    Finalize();
}

Statement::Statement(Statement&& other) noexcept : m_db(other.m_db), m_stmt(other.m_stmt) {
    other.m_db = nullptr;
    other.m_stmt = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        Finalize();
        m_db = other.m_db;
        m_stmt = other.m_stmt;
        other.m_db = nullptr;
        other.m_stmt = nullptr;
    }
    return *this;
}

void Statement::Finalize() {
    if (m_stmt) {
        if (m_db) {
            m_db->KeepForReuse(*m_stmt);
        } else {
            sqlite3_finalize(m_stmt->stmt);
        }
        delete m_stmt;
        m_stmt = nullptr;
    }
}

bool Statement::Bound(int rc) const {
    if (rc == SQLITE_OK) return true;
    if (m_db) m_db->SetConnectionError();
    return false;
}

bool Statement::Bind(int index, int value) {
    return Bind(index, static_cast<std::int64_t>(value));
}

bool Statement::Bind(int index, std::int64_t value) {
    if (!m_stmt) return false;
    return Bound(sqlite3_bind_int64(m_stmt->stmt, index, value));
}

bool Statement::Bind(int index, double value) {
    if (!m_stmt) return false;
    return Bound(sqlite3_bind_double(m_stmt->stmt, index, value));
}

bool Statement::Bind(int index, std::string_view text) {
    if (!m_stmt) return false;
    return Bound(sqlite3_bind_text64(m_stmt->stmt, index, text.data(), text.size(),
                                     SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Statement::BindBlob(int index, std::string_view bytes) {
    if (!m_stmt) return false;
    return Bound(
        sqlite3_bind_blob64(m_stmt->stmt, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
}

bool Statement::BindNull(int index) {
    if (!m_stmt) return false;
    return Bound(sqlite3_bind_null(m_stmt->stmt, index));
}

bool Statement::Bind(int index, const DbValue& value) {
    return std::visit(ByKind{[&](const std::monostate&) { return BindNull(index); },
                             [&](const std::int64_t& i) { return Bind(index, i); },
                             [&](const double& d) { return Bind(index, d); },
                             [&](const std::string& s) { return Bind(index, std::string_view(s)); },
                             [&](const DbBlob& b) { return BindBlob(index, b.bytes); }},
                      value.Raw());
}

bool Statement::BindAll(std::span<const DbValue> values) {
    if (!m_stmt) return false;
    if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(m_stmt->stmt)) {
        if (m_db)
            m_db->SetError("the statement has a different number of parameters", SQLITE_RANGE);
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!Bind(static_cast<int>(i) + 1, values[i])) return false;
    }
    return true;
}

Statement::StepResult Statement::Step() {
    if (!m_stmt) return StepResult::Error;
    const int rc = sqlite3_step(m_stmt->stmt);
    if (rc == SQLITE_ROW) return StepResult::Row;
    if (rc == SQLITE_DONE) return StepResult::Done;
    if (m_db) {
        m_db->m_impl->NoteDamage(rc);
        m_db->SetConnectionError();
    }
    return StepResult::Error;
}

void Statement::Reset() {
    if (m_stmt) sqlite3_reset(m_stmt->stmt);
}

void Statement::ClearBindings() {
    if (m_stmt) sqlite3_clear_bindings(m_stmt->stmt);
}

int Statement::ColumnCount() const {
    return m_stmt ? sqlite3_column_count(m_stmt->stmt) : 0;
}

std::string Statement::ColumnName(int col) const {
    if (!m_stmt || col < 0 || col >= ColumnCount()) return {};
    const char* name = sqlite3_column_name(m_stmt->stmt, col);
    return name ? name : "";
}

int Statement::ColumnIndex(std::string_view name) const {
    const int n = ColumnCount();
    for (int i = 0; i < n; ++i) {
        if (AsciiIEquals(ColumnName(i), name)) return i;
    }
    return -1;
}

bool Statement::IsNull(int col) const {
    if (!m_stmt || col < 0 || col >= ColumnCount()) return true;
    return sqlite3_column_type(m_stmt->stmt, col) == SQLITE_NULL;
}

std::optional<std::int64_t> Statement::GetInt64(int col) const {
    if (IsNull(col)) return std::nullopt;
    return sqlite3_column_int64(m_stmt->stmt, col);
}

std::optional<int> Statement::GetInt(int col) const {
    const auto v = GetInt64(col);
    if (!v) return std::nullopt;
    return static_cast<int>(static_cast<std::uint32_t>(*v));
}

std::optional<double> Statement::GetDouble(int col) const {
    if (IsNull(col)) return std::nullopt;
    return sqlite3_column_double(m_stmt->stmt, col);
}

std::optional<std::string> Statement::GetText(int col) const {
    if (IsNull(col)) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt->stmt, col));
    const int len = sqlite3_column_bytes(m_stmt->stmt, col);
    return text ? std::string(text, static_cast<std::size_t>(len)) : std::string();
}

std::optional<std::string> Statement::GetBlob(int col) const {
    if (IsNull(col)) return std::nullopt;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_stmt->stmt, col));
    const int len = sqlite3_column_bytes(m_stmt->stmt, col);
    return bytes ? std::string(bytes, static_cast<std::size_t>(len)) : std::string();
}

DbValue Statement::GetValue(int col) const {
    if (IsNull(col)) return DbValue();
    switch (sqlite3_column_type(m_stmt->stmt, col)) {
        case SQLITE_INTEGER:
            return DbValue(static_cast<long long>(sqlite3_column_int64(m_stmt->stmt, col)));
        case SQLITE_FLOAT:
            return DbValue(sqlite3_column_double(m_stmt->stmt, col));
        case SQLITE_BLOB:
            return DbValue(DbBlob{*GetBlob(col)});
        default:
            return DbValue(*GetText(col));
    }
}

}  // namespace plat
