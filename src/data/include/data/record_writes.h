#pragma once
// Every statement the program writes into the study records, by name. The
// writers use these texts; the writes an end could not store are kept by the
// kind's number with their values (kept_writes.h), and the next start runs
// only the text of a known kind, so a kept file can carry values but never a
// statement of its own.

#include <optional>
#include <span>
#include <string_view>

namespace record_writes {

inline constexpr char kInsertStTm[] =
    "INSERT INTO tb_st_tm (f_userid, f_kmid, f_zjid, f_zsdid, f_id, f_status) VALUES (?, ?, ?, ?, "
    "?, ?)";
inline constexpr char kUpdateStTm[] =
    "UPDATE tb_st_tm SET f_status = ? WHERE f_userid = ? AND f_kmid = ? AND f_id = ?";
inline constexpr char kUpdateStTest[] =
    "UPDATE tb_st_test SET f_lastchange = ?, f_timeused = ?, f_score = ? WHERE f_userid = ? AND "
    "f_kmid = ? AND f_id = ?";
inline constexpr char kInsertStTest[] =
    "INSERT INTO tb_st_test (f_userid, f_kmid, f_id, f_lastchange, f_timeused, f_score) VALUES (?, "
    "?, ?, ?, ?, ?)";
inline constexpr char kDeleteStVideo[] = "DELETE FROM tb_st_video WHERE f_filename = ?";
inline constexpr char kInsertStVideo[] =
    "INSERT INTO tb_st_video (f_userid, f_kmid, f_zjid, f_zsdid, f_filename, f_lastchange, "
    "f_timeused, f_startpos, f_endpos, f_status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
inline constexpr char kInsertOpTmDetail[] =
    "INSERT INTO tb_op_tm_detail (f_userid, f_sessionid, f_opid, f_id, f_fmindex, f_method) VALUES "
    "(?, ?, ?, ?, ?, ?)";
// Stored once: a lock that keeps readers out hides the methods already stored,
// so a method the question cannot see as used may be written again.
inline constexpr char kInsertStTmMethod[] =
    "INSERT INTO tb_st_tmmethod (f_userid, f_kmid, f_id, f_fmindex, f_method) SELECT ?1, ?2, ?3, "
    "?4, ?5 WHERE NOT EXISTS (SELECT 1 FROM tb_st_tmmethod WHERE f_userid = ?1 AND f_kmid = ?2 AND "
    "f_id = ?3 AND f_fmindex = ?4 AND f_method = ?5)";
inline constexpr char kInsertOpLogin[] =
    "INSERT INTO tb_op_login (f_sessionid, f_kmid, f_userid, f_start, f_end, f_jifen) VALUES (?, "
    "?, ?, ?, ?, 1)";
inline constexpr char kInsertOpVideo[] =
    "INSERT INTO tb_op_video (f_userid, f_sessionid, f_opid, f_kmid, f_zjid, f_zsdid, f_filename, "
    "f_startpos, f_endpos, f_start, f_end, f_jifen, f_result, f_desc) VALUES (?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?)";
inline constexpr char kInsertRandomTest[] =
    "INSERT INTO tb_randomtest (f_kmid, f_testid, f_tmindex, f_tmid, f_jifen) VALUES (?, ?, ?, ?, "
    "1)";
inline constexpr char kInsertOpTest[] =
    "INSERT INTO tb_op_test (f_sessionid, f_opid, f_kmid, f_userid, f_id, f_start, f_end, "
    "f_score, f_jifen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
inline constexpr char kInsertOpTm[] =
    "INSERT INTO tb_op_tm (f_userid, f_sessionid, f_opid, f_kmid, f_zjid, f_zsdid, f_id, f_start, "
    "f_end, f_jifen, f_result) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
inline constexpr char kDeleteMarker[] = "DELETE FROM tb_rawdata WHERE f_id = 0";
// The running copy's marker row: its main window's handle, 4 bytes.
inline constexpr char kInsertMarker[] = "INSERT INTO tb_rawdata (f_id, f_data) VALUES (0, ?)";
inline constexpr char kDeleteLocalVersion[] = "DELETE FROM tb_localversion WHERE f_filename = ?";
inline constexpr char kInsertLocalVersion[] =
    "INSERT INTO tb_localversion (f_filename, f_path, f_version) VALUES (?, ?, ?)";

// One kind of write: its number in a kept file (never reused for another
// statement), a name for the log, its text and how many values it binds.
// A new kind takes the next number; the kinds before keep theirs, so every
// file kept before stays readable. (A program older than a kind refuses a
// file holding it whole, as a damaged one.)
struct WriteKind {
    int id;
    const char* name;
    const char* sql;
    int values;
};

// Every kind, in the order of their numbers.
std::span<const WriteKind> Kinds();
// The kind with this number or this text; nothing for any other.
std::optional<WriteKind> KindById(int id);
std::optional<WriteKind> KindBySql(std::string_view sql);

}  // namespace record_writes
