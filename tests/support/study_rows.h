#pragma once
// The rows of a query on a study-record database file, each value as text
// ("NULL" for none); no rows when the file or the query fails. The writes the
// program's connection has queued are finished first, as the program's own
// next use of it would finish them.

#include <optional>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/record_writes.h"
#include "platform/database.h"

namespace testing_support {

inline std::vector<std::vector<std::string>> StudyRows(const std::string& databaseFile,
                                                       const std::string& sql) {
    std::vector<std::vector<std::string>> out;
    if (g_pConnection) g_pConnection->FinishWrites();
    plat::Database db;
    if (!db.Open(databaseFile)) return out;
    std::optional<plat::DbRows> rows = db.Query(sql);
    if (!rows) return out;
    for (const auto& row : *rows) {
        std::vector<std::string> values;
        for (const auto& v : row.values) values.push_back(v.AsText().value_or("NULL"));
        out.push_back(values);
    }
    return out;
}

// The batches the program's connection still waits to store, each as the
// names of its writes' kinds ("?" for a statement of no known kind), in order.
inline std::vector<std::vector<std::string>> WaitingBatchKinds() {
    std::vector<std::vector<std::string>> out;
    if (!g_pConnection) return out;
    for (const std::vector<plat::DbWrite>& batch : g_pConnection->WaitingWrites()) {
        std::vector<std::string> kinds;
        for (const plat::DbWrite& write : batch) {
            const auto kind = record_writes::KindBySql(write.sql);
            kinds.push_back(kind ? kind->name : "?");
        }
        out.push_back(std::move(kinds));
    }
    return out;
}

}  // namespace testing_support
