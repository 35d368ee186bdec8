// The study-record connection of the program and the rows written outside the
// study-state savers: method rows, the session row.

#include <utility>

#include "data/globals.h"
#include "data/record_writes.h"
#include "platform/files.h"
#include "platform/text.h"
#include "study_ids.h"

namespace {

plat::DbFault g_eOpenFault = plat::DbFault::None;
// Whether a read met another program's lock since the last that succeeded.
bool g_bReadLockTold = false;

std::string DatabasePath() {
    return g_strAppDir + "\\oprecord.mdb";
}

}  // namespace

void Globals::OpenConnection() {
    const std::string database = DatabasePath();
    if (!plat::FileExists(database)) {
        // Never over an existing file; a failed copy shows up as a failed open.
        // The copy appears whole or not at all, so a start killed while
        // copying leaves the next start a template to copy again.
        plat::CopyFile(g_strAppDir + "\\dat\\tmdb\\0001.dat", database, true);
    }
    g_pConnection = std::make_unique<plat::Database>();
    const bool opened = g_pConnection->Open(database, plat::Database::OpenMode::Existing);
    g_eOpenFault = opened ? plat::DbFault::None : g_pConnection->LastFault();
    if (!opened) {
        g_pConnection.reset();
        AppendLog("打开题库oprecord.mdb失败");
    }
}

bool Globals::IsDatabaseDamaged() {
    return g_eOpenFault == plat::DbFault::Damaged;
}

plat::DbFault Globals::DatabaseOpenFault() {
    return g_eOpenFault;
}

Reports Globals::ReadReports(bool read) {
    if (read || !g_pConnection) {
        g_bReadLockTold = false;
        return {};
    }
    const char* cause = kReadCauseOther;
    switch (g_pConnection->LastFault()) {
        case plat::DbFault::Locked:
            if (std::exchange(g_bReadLockTold, true)) return {};
            return {kRecordsLockedReadText};
        case plat::DbFault::Damaged:
            return {};
        case plat::DbFault::NoSpace:
            cause = kReadCauseDisk;
            break;
        case plat::DbFault::ReadOnly:
            cause = kReadCauseReadOnly;
            break;
        default:
            break;
    }
    return {plat::Format(kRecordsReadFailedFormat, cause, g_pConnection->LastError().c_str())};
}

void Globals::RemoveWhatKilledRunsLeft(std::span<const std::string_view> programFolderFiles) {
    const std::string database = plat::FileNameOf(DatabasePath());
    plat::RemoveTemporaryLeftovers(g_strAppDir, [&](std::string_view target) {
        if (plat::AsciiIEquals(target, database)) return true;
        for (std::string_view name : programFolderFiles) {
            if (plat::AsciiIEquals(target, name)) return true;
        }
        return false;
    });
    plat::RemoveTemporaryLeftovers(g_strAppDir + "\\" + g_strSkinFolder,
                                   [](std::string_view) { return true; });
}

void Globals::CloseConnection() {
    if (g_pConnection) g_pConnection->Close();
}

namespace {

// The writes of the ExecuteTogether running on this thread, if any.
thread_local std::vector<plat::DbWrite>* t_pTogether = nullptr;

}  // namespace

// Every write goes to the connection's writer: a lock another program keeps,
// or a full disk, keeps it waiting there instead of freezing the window and
// losing it.
void Globals::ExecuteSQLValues(std::string_view sql, std::span<const plat::DbValue> values) {
    if (!g_pConnection) return;
    plat::DbWrite write{std::string(sql), {values.begin(), values.end()}};
    if (t_pTogether) {
        t_pTogether->push_back(std::move(write));
    } else {
        g_pConnection->WriteSoon({std::move(write)});
    }
}

void Globals::ExecuteTogether(const std::function<void()>& writes) {
    if (!g_pConnection || t_pTogether) {
        writes();
        return;
    }
    std::vector<plat::DbWrite> together;
    t_pTogether = &together;
    writes();
    t_pTogether = nullptr;
    if (!together.empty()) g_pConnection->WriteSoon(std::move(together));
}

void Globals::ExecuteTogetherSoon(std::vector<plat::DbWrite> writes) {
    if (g_pConnection) g_pConnection->WriteSoon(std::move(writes));
}

std::string Globals::OperationId(std::int64_t tStart) {
    return "op" + DateTimeText(tStart);
}

void Globals::InsertMethodDetail(std::string_view opId, int nTmId, int nFrame, int nMethod) {
    ExecuteSQL(record_writes::kInsertOpTmDetail, study_ids::UserId(), study_ids::SessionId(), opId,
               nTmId, nFrame, nMethod);
}

void Globals::InsertMethodState(int nKmId, int nTmId, int nFrame, int nMethod) {
    ExecuteSQL(record_writes::kInsertStTmMethod, study_ids::UserId(), nKmId, nTmId, nFrame,
               nMethod);
}

std::string Globals::MethodLogPath(int nTmId) {
    return SkinPath(plat::Format("tm%dmethod.dat", nTmId));
}

std::string Globals::MethodLogLine(int nKmId, int nTmId, int nFrame, int nMethod) {
    return plat::Format("<kmid:%d><tmid:%d><fmindex:%d><method:%d>", nKmId, nTmId, nFrame, nMethod);
}

void Globals::InsertSessionRow(std::int64_t tStart, std::int64_t tEnd) {
    if (g_pCurKM == nullptr) return;
    ExecuteSQL(record_writes::kInsertOpLogin, study_ids::SessionId(), g_pCurKM->m_nId,
               study_ids::UserId(), DateTimeText(tStart), DateTimeText(tEnd));
}
