#pragma once
// The rows of a query on a study-record database file, each value as text
// ("NULL" for none); no rows when the file or the query fails. The writes the
// program's connection has queued are finished first, as the program's own
// next use of it would finish them.

#include <optional>
#include <string>
#include <vector>

#include "data/globals.h"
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

}  // namespace testing_support
