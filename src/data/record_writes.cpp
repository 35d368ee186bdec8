// The table of the program's write kinds. See record_writes.h.

#include "data/record_writes.h"

namespace record_writes {

namespace {

// Numbers the program's write statements and gives each its SQL text and value count. Both lookups
// scan this one table and return nullopt for an unlisted statement or id. Code walking queued
// writes finds the row by SQL text, then compares the value count before indexing: kInsertStTm
// must carry 6, so v[5] exists.
constexpr WriteKind kKinds[] = {
    {1, "tb_st_tm insert", kInsertStTm, 6},
    {2, "tb_st_tm update", kUpdateStTm, 4},
    {3, "tb_st_test update", kUpdateStTest, 6},
    {4, "tb_st_test insert", kInsertStTest, 6},
    {5, "tb_st_video delete", kDeleteStVideo, 1},
    {6, "tb_st_video insert", kInsertStVideo, 10},
    {7, "tb_op_tm_detail insert", kInsertOpTmDetail, 6},
    {8, "tb_st_tmmethod insert", kInsertStTmMethod, 5},
    {9, "tb_op_login insert", kInsertOpLogin, 5},
    {10, "tb_op_video insert", kInsertOpVideo, 14},
    {11, "tb_randomtest insert", kInsertRandomTest, 4},
    {12, "tb_op_test insert", kInsertOpTest, 9},
    {13, "tb_op_tm insert", kInsertOpTm, 11},
    {14, "tb_rawdata marker delete", kDeleteMarker, 0},
    {15, "tb_localversion delete", kDeleteLocalVersion, 1},
    {16, "tb_localversion insert", kInsertLocalVersion, 3},
    {17, "tb_rawdata marker insert", kInsertMarker, 1},
};

}  // namespace

std::span<const WriteKind> Kinds() {
    return kKinds;
}

// Ids run from 1 to 17, so 0 or 18 gives nullopt.
std::optional<WriteKind> KindById(int id) {
    for (const WriteKind& kind : kKinds) {
        if (kind.id == id) return kind;
    }
    return std::nullopt;
}

// The whole text must match; one extra space makes a statement unknown.
std::optional<WriteKind> KindBySql(std::string_view sql) {
    for (const WriteKind& kind : kKinds) {
        if (sql == kind.sql) return kind;
    }
    return std::nullopt;
}

}  // namespace record_writes
