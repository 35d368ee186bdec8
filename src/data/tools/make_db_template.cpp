// Makes the study-record template database from the schema file:
//   tessaly-make-db-template <schema.sql> <template file>
// An existing template file is replaced.

#include <cstdio>
#include <optional>
#include <string>

#include "platform/database.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <schema.sql> <template file>\n", argv[0]);
        return 2;
    }
    const std::optional<std::string> schema = plat::ReadFileBytes(argv[1]);
    if (!schema) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string target = argv[2];
    // The schema is built in a work file beside the target, so a script that fails leaves an
    // existing template untouched.
    const std::string building = target + ".building";
    // A work file left by an interrupted run must not supply old tables to this one.
    plat::DeleteFile(building);
    {
        // The inner block ends the life of db before the work file is moved to its final name.
        plat::Database db;
        if (!db.Open(building, plat::Database::OpenMode::Create) || !db.ExecuteScript(*schema)) {
            std::fprintf(stderr, "%s: %s\n", argv[1], db.LastError().c_str());
            plat::DeleteFile(building);
            return 1;
        }
    }
    plat::DeleteFile(target);
    if (!plat::MoveFile(building, target)) {
        std::fprintf(stderr, "cannot write %s\n", target.c_str());
        return 1;
    }
    return 0;
}
