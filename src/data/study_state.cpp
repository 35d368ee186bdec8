// The study state: question status, paper results and lesson progress, read
// into the catalogue records after the catalogue and written back on request,
// in the study-record database or, without one, in the status files .tm.st,
// .test.st and .video.st of the skin folder (GBK, one CR LF line per record).

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "data/globals.h"
#include "data/kept_writes.h"
#include "data/record_writes.h"
#include "fields.h"
#include "platform/files.h"
#include "platform/text.h"
#include "study_ids.h"

namespace {

using data_fields::Find;
using data_fields::FindInt;

constexpr char TM_STATUS_FILE[] = ".tm.st";
constexpr char TEST_STATUS_FILE[] = ".test.st";
constexpr char VIDEO_STATUS_FILE[] = ".video.st";
// The same files, written at an end that could not store everything in the
// database: the next start with the database reads them after it.
constexpr char TM_KEPT_FILE[] = ".tm.kept";
constexpr char TEST_KEPT_FILE[] = ".test.kept";
constexpr char VIDEO_KEPT_FILE[] = ".video.kept";
// Every write an end could not store, by kind and values (kept_writes.h);
// it replaces the three above, which earlier ends wrote and which are still
// taken in.
constexpr char RECORDS_KEPT_FILE[] = ".records.kept";
// Room the start sets aside for that file: on a disk that fills during the
// session the end gives it up, and the file of writes kept fits where it
// was. Bytes that no file system stores smaller than they are.
constexpr char RECORDS_RESERVE_FILE[] = ".records.reserve";
constexpr std::size_t kReserveBytes = 512 * 1024;
constexpr char kKeptRecordsDamagedText[] =
    "上次退出时未能保存的学习记录文件已损坏，其中的记录无法补存。";

// Times are stored as 32-bit seconds.
int ToStored32(std::int64_t t) {
    return static_cast<int>(static_cast<std::uint32_t>(t));
}

// A failed read reports what the learner is told of it; what was applied
// stays.
Reports ReadError() {
    return Globals::ReadReports(false);
}

// Walks the rows of a query, handing each to `apply`; stops at an error.
template <class Apply>
Reports ForEachRow(std::string_view sql, Apply apply,
                   const plat::DbValue& param = plat::DbValue()) {
    plat::Statement st = g_pConnection->Prepare(sql);
    if (!st.IsValid()) return ReadError();
    if (!param.IsNull() && !st.Bind(1, param)) return ReadError();
    for (;;) {
        switch (st.Step()) {
            case plat::Statement::StepResult::Done:
                return Globals::ReadReports(true);
            case plat::Statement::StepResult::Error:
                return ReadError();
            case plat::Statement::StepResult::Row:
                apply(st);
                break;
        }
    }
}

// The writes still waiting behind a lock or a full disk, in the order they
// will be stored, for a loader to count as stored: a record read without its
// waiting insert would be inserted a second time. Taken before the query, so
// that a write stored in between is seen at least once (applying it twice
// gives the same state).
using Waiting = std::vector<std::vector<plat::DbWrite>>;

template <class Apply>
void ForEachWaiting(const Waiting& waiting, Apply apply) {
    for (const auto& batch : waiting) {
        for (const plat::DbWrite& write : batch) {
            const auto kind = record_writes::KindBySql(write.sql);
            if (kind && static_cast<int>(write.values.size()) == kind->values) apply(write);
        }
    }
}

int IntOf(const plat::DbValue& value) {
    return static_cast<int>(value.AsInt64().value_or(0));
}

// Every line of a status file; a file that cannot be opened gives none.
template <class Apply>
bool ForEachStatusLine(const char* name, Apply apply) {
    plat::TextFile file;
    if (!file.Open(Globals::SkinPath(name), plat::TextFile::Mode::Read, plat::TextEncoding::Gbk))
        return false;
    std::string line;
    while (file.ReadString(line)) apply(line);
    return true;
}

// Rewrites a status file with the lines `write` produces, beside the old one
// and renamed over it: a full disk keeps the last whole file.
template <class Write>
void RewriteStatusFile(const char* name, Write write) {
    std::string text;
    write([&text](const std::string& line) { text += line + "\n"; });
    plat::WriteFileBytes(Globals::SkinPath(name), plat::TextModeBytes(plat::Utf8ToGbk(text)));
}

// Sets a field from a status file. For records kept at an end that could not
// store them, a field that changes marks the record for the next save.
template <class Field, class Value>
void Take(Field& field, Value value, int& dirty, bool kept) {
    if (kept && field != static_cast<Field>(value)) dirty = 1;
    field = static_cast<Field>(value);
}

// Each reader gives whether the file was there.
bool ReadTMStatusFile(const char* name, bool kept) {
    return ForEachStatusLine(name, [kept](const std::string& line) {
        const auto id = FindInt(line, "<tmid:");
        const auto status = FindInt(line, "<status:");
        if (!id || !status) return;
        for (auto& tm : g_arrTM) {
            if (tm->m_nTmId == *id) {
                Take(tm->m_nStatus, *status, tm->m_bDirty, kept);
                // The database says whether the record has a row.
                if (!kept) tm->m_bLoaded = 1;
                return;
            }
        }
    });
}

bool ReadTestStatusFile(const char* name, bool kept) {
    return ForEachStatusLine(name, [kept](const std::string& line) {
        const auto id = FindInt(line, "<id:");
        if (!id) return;
        for (auto& paper : g_pCurKM->m_arrTest) {
            if (paper->m_nTestId != *id) continue;
            // Each field counts only while the one before it was there.
            const auto lastChange = FindInt(line, "<lastchange:");
            if (!lastChange) return;
            Take(paper->m_tLastChange, *lastChange, paper->m_bDirty, kept);
            const auto timeUsed = FindInt(line, "<timeused:");
            if (!timeUsed) return;
            Take(paper->m_nTimeUsed, *timeUsed, paper->m_bDirty, kept);
            const auto score = FindInt(line, "<score:");
            if (!score) return;
            Take(paper->m_nLastScore, *score, paper->m_bDirty, kept);
            return;
        }
    });
}

bool ReadVideoStatusFile(const char* name, bool kept) {
    return ForEachStatusLine(name, [kept](const std::string& line) {
        const std::string fileName = plat::Trim(Find(line, "<filename:").value_or(std::string()));
        for (auto& video : g_pCurKM->m_arrVideo) {
            if (video->m_strFileName != fileName) continue;
            const auto startPos = FindInt(line, "<startpos:");
            if (!startPos) return;
            Take(video->m_nStartPos, *startPos, video->m_bDirty, kept);
            const auto endPos = FindInt(line, "<endpos:");
            if (!endPos) return;
            Take(video->m_nEndPos, *endPos, video->m_bDirty, kept);
            const auto status = FindInt(line, "<status:");
            if (!status) return;
            Take(video->m_nStatus, *status, video->m_bDirty, kept);
            return;
        }
    });
}

void WriteTMStatusFile(const char* name) {
    RewriteStatusFile(name, [](const auto& writeLine) {
        for (auto& tm : g_arrTM)
            writeLine(plat::Format("<tmid:%d><status:%d>", tm->m_nTmId, tm->m_nStatus));
    });
}

void WriteTestStatusFile(const char* name) {
    RewriteStatusFile(name, [](const auto& writeLine) {
        for (auto& km : g_arrKM) {
            for (auto& paper : km->m_arrTest) {
                writeLine(plat::Format("<id:%d><lastchange:%d><timeused:%d><score:%d>",
                                       paper->m_nTestId, ToStored32(paper->m_tLastChange),
                                       paper->m_nTimeUsed, paper->m_nLastScore));
            }
        }
    });
}

void WriteVideoStatusFile(const char* name) {
    RewriteStatusFile(name, [](const auto& writeLine) {
        for (auto& km : g_arrKM) {
            for (auto& video : km->m_arrVideo) {
                writeLine(plat::Format("<filename:%s><startpos:%d><endpos:%d><status:%d>",
                                       video->m_strFileName.c_str(), video->m_nStartPos,
                                       video->m_nEndPos, video->m_nStatus));
            }
        }
    });
}

void SetRoomAside() {
    const std::string path = Globals::SkinPath(RECORDS_RESERVE_FILE);
    if (plat::FileSize(path) == static_cast<std::int64_t>(kReserveBytes)) return;
    std::string bytes(kReserveBytes, '\0');
    std::uint32_t x = 0x9E3779B9u;
    for (char& c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    // A disk without that much room keeps none: the end does without it.
    if (!plat::WriteFileBytes(path, bytes, plat::FileUse::Scratch)) plat::DeleteFile(path);
}

// Gives up the room set aside; true when there was some.
bool GiveUpRoomSetAside() {
    const std::string path = Globals::SkinPath(RECORDS_RESERVE_FILE);
    return plat::FileExists(path) && plat::DeleteFile(path);
}

// How many numbered names beside `.damaged` a refused file of writes kept
// may take, when what an earlier refusal set aside cannot be replaced (a
// folder).
constexpr int kAsideNames = 9;

// Moves what lies at the file of writes kept aside, as `.damaged` (over a
// file an earlier refusal left there), so that the name is free for the
// file the next end writes. True when nothing lies there any longer.
bool SetKeptWritesAside(const std::string& path) {
    const std::string aside = path + ".damaged";
    plat::DeleteFile(aside);
    if (plat::MoveFile(path, aside) || plat::DeleteFile(path)) return true;
    for (int n = 2; n <= kAsideNames; ++n) {
        if (plat::MoveFile(path, aside + std::to_string(n))) return true;
    }
    return false;
}

// The file of writes kept holds `batches` (none: there is no file). Written
// beside the old one and renamed over it: a full disk leaves the last whole
// file, never an empty or partial one.
bool WriteKeptWrites(const std::string& path, const std::vector<kept_writes::Batch>& batches) {
    if (batches.empty()) return plat::DeleteFile(path) || !plat::FileExists(path);
    // A folder made under that name since the start would refuse the file as
    // a full disk does, and cost the room set aside for nothing.
    if (plat::DirectoryExists(path) && SetKeptWritesAside(path)) {
        Globals::AppendLog("records kept: a folder in the way was set aside");
    }
    const kept_writes::Encoded encoded = kept_writes::Encode(batches, kept_writes::NewToken());
    if (encoded.leftOut > 0) {
        // A statement the table does not know: a program fault, logged.
        Globals::AppendLog(plat::Format("%d batches of unknown writes not kept", encoded.leftOut));
    }
    return plat::WriteFileBytes(path, encoded.bytes);
}

// The state an end kept in files because the database could not take it
// goes over what the database gave, is queued to be stored, and the file
// goes: the queue keeps it from now on.
Reports WithKeptRecords(Reports reports, const char* name, bool (*read)(const char*, bool),
                        void (*save)()) {
    if (reports.empty() && read(name, true)) {
        save();
        plat::DeleteFile(Globals::SkinPath(name));
    }
    return reports;
}

}  // namespace

// --- loading -----------------------------------------------------------------------

Reports Globals::loadTMStatus() {
    if (IsConnected()) {
        const Waiting waiting = g_pConnection->WaitingWrites();
        Reports reports = ForEachRow("SELECT f_kmid, f_id, f_status FROM tb_st_tm ORDER BY rowid",
                                     [](plat::Statement& row) {
                                         const int kmId = row.GetInt(0).value_or(0);
                                         const int id = row.GetInt(1).value_or(0);
                                         for (auto& tm : g_arrTM) {
                                             if (tm->m_nKmId == kmId && tm->m_nTmId == id) {
                                                 if (auto status = row.GetInt(2))
                                                     tm->m_nStatus = *status;
                                                 tm->m_bLoaded = 1;
                                                 break;
                                             }
                                         }
                                     });
        // kInsertStTm: user, subject, chapter, point, question, status;
        // kUpdateStTm: status, user, subject, question.
        ForEachWaiting(waiting, [](const plat::DbWrite& write) {
            const bool insert = write.sql == record_writes::kInsertStTm;
            if (!insert && write.sql != record_writes::kUpdateStTm) return;
            const auto& v = write.values;
            const int kmId = IntOf(insert ? v[1] : v[2]);
            const int id = IntOf(insert ? v[4] : v[3]);
            for (auto& tm : g_arrTM) {
                if (tm->m_nKmId != kmId || tm->m_nTmId != id) continue;
                tm->m_nStatus = IntOf(insert ? v[5] : v[0]);
                if (insert) tm->m_bLoaded = 1;
                break;
            }
        });
        return WithKeptRecords(std::move(reports), TM_KEPT_FILE, ReadTMStatusFile, saveTMStatus);
    }
    ReadTMStatusFile(TM_STATUS_FILE, false);
    return {};
}

Reports Globals::loadTestStatus() {
    if (g_pCurKM == nullptr) return {};
    if (IsConnected()) {
        const Waiting waiting = g_pConnection->WaitingWrites();
        Reports reports = ForEachRow(
            "SELECT f_kmid, f_id, f_lastchange, f_timeused, f_score FROM tb_st_test ORDER BY rowid",
            [](plat::Statement& row) {
                const int kmId = row.GetInt(0).value_or(0);
                const int id = row.GetInt(1).value_or(0);
                for (auto& paper : g_pCurKM->m_arrTest) {
                    if (paper->m_nKmId == kmId && paper->m_nTestId == id) {
                        paper->m_bLoaded = 1;
                        if (auto v = row.GetInt(3)) paper->m_nTimeUsed = *v;
                        if (auto v = row.GetInt(2)) paper->m_tLastChange = *v;
                        if (auto v = row.GetInt(4)) paper->m_nLastScore = *v;
                        break;
                    }
                }
            });
        // kInsertStTest: user, subject, paper, last change, time used, score;
        // kUpdateStTest: last change, time used, score, user, subject, paper.
        ForEachWaiting(waiting, [](const plat::DbWrite& write) {
            const bool insert = write.sql == record_writes::kInsertStTest;
            if (!insert && write.sql != record_writes::kUpdateStTest) return;
            const auto& v = write.values;
            const int kmId = IntOf(insert ? v[1] : v[4]);
            const int id = IntOf(insert ? v[2] : v[5]);
            const std::size_t fields = insert ? 3 : 0;
            for (auto& paper : g_pCurKM->m_arrTest) {
                if (paper->m_nKmId != kmId || paper->m_nTestId != id) continue;
                paper->m_tLastChange = IntOf(v[fields]);
                paper->m_nTimeUsed = IntOf(v[fields + 1]);
                paper->m_nLastScore = IntOf(v[fields + 2]);
                if (insert) paper->m_bLoaded = 1;
                break;
            }
        });
        return WithKeptRecords(std::move(reports), TEST_KEPT_FILE, ReadTestStatusFile,
                               saveTestStatus);
    }
    ReadTestStatusFile(TEST_STATUS_FILE, false);
    return {};
}

Reports Globals::loadVideoStatus() {
    if (g_pCurKM == nullptr) return {};
    if (IsConnected()) {
        const Waiting waiting = g_pConnection->WaitingWrites();
        Reports reports = ForEachRow(
            "SELECT f_kmid, f_filename, f_lastchange, f_timeused, f_startpos, f_endpos, f_status "
            "FROM tb_st_video ORDER BY rowid",
            [](plat::Statement& row) {
                const int kmId = row.GetInt(0).value_or(0);
                const std::string fileName = row.GetText(1).value_or(std::string());
                for (auto& video : g_pCurKM->m_arrVideo) {
                    if (video->m_nKmId == kmId && video->m_strFileName == fileName) {
                        video->m_bLoaded = 1;
                        if (auto v = row.GetInt(2)) video->m_tLastChange = *v;
                        if (auto v = row.GetInt(3)) video->m_nTimeUsed = *v;
                        if (auto v = row.GetInt(4)) video->m_nStartPos = *v;
                        if (auto v = row.GetInt(5)) video->m_nEndPos = *v;
                        if (auto v = row.GetInt(6)) video->m_nStatus = *v;
                        break;
                    }
                }
            });
        // kInsertStVideo: user, subject, chapter, point, file, last change,
        // time used, start, end, status.
        ForEachWaiting(waiting, [](const plat::DbWrite& write) {
            if (write.sql != record_writes::kInsertStVideo) return;
            const auto& v = write.values;
            const int kmId = IntOf(v[1]);
            const std::string fileName = v[4].AsText().value_or(std::string());
            for (auto& video : g_pCurKM->m_arrVideo) {
                if (video->m_nKmId != kmId || video->m_strFileName != fileName) continue;
                video->m_bLoaded = 1;
                video->m_tLastChange = IntOf(v[5]);
                video->m_nTimeUsed = IntOf(v[6]);
                video->m_nStartPos = IntOf(v[7]);
                video->m_nEndPos = IntOf(v[8]);
                video->m_nStatus = IntOf(v[9]);
                break;
            }
        });
        return WithKeptRecords(std::move(reports), VIDEO_KEPT_FILE, ReadVideoStatusFile,
                               saveVideoStatus);
    }
    ReadVideoStatusFile(VIDEO_STATUS_FILE, false);
    return {};
}

Reports Globals::loadTMMethod(int nTmId, CHintLineMarks& question) {
    if (!IsConnected()) return {};
    const auto mark = [&question](int frame, int method) {
        if (frame < 1 || frame > question.GetFrameCount()) return;
        if (method < 1 || method > question.GetHintLineCount(frame)) return;
        question.MarkHintLineUsed(frame, method);
    };
    // Rows still waiting behind a lock or a full disk count as stored: a
    // method marked unused would be stored a second time.
    const Waiting waiting = g_pConnection->WaitingWrites();
    std::set<std::pair<int, int>> stored;
    Reports reports = ForEachRow(
        "SELECT f_fmindex, f_method FROM tb_st_tmmethod WHERE f_id = ? ORDER BY rowid",
        [&mark, &stored](plat::Statement& row) {
            const std::pair<int, int> used{row.GetInt(0).value_or(0), row.GetInt(1).value_or(0)};
            stored.insert(used);
            mark(used.first, used.second);
        },
        plat::DbValue(nTmId));
    // The values of kInsertStTmMethod: user, subject, question, frame, method.
    ForEachWaiting(waiting, [&](const plat::DbWrite& write) {
        if (write.sql != record_writes::kInsertStTmMethod || IntOf(write.values[2]) != nTmId) {
            return;
        }
        const std::pair<int, int> used{IntOf(write.values[3]), IntOf(write.values[4])};
        if (stored.insert(used).second) mark(used.first, used.second);
    });
    return reports;
}

// --- saving --------------------------------------------------------------------------------

std::optional<plat::DbWrite> Globals::TMRowWrite(CTM& tm) {
    if (!IsConnected()) return std::nullopt;
    if (!tm.m_bLoaded) {
        tm.m_bLoaded = 1;
        return plat::MakeWrite(record_writes::kInsertStTm, study_ids::UserId(), tm.m_nKmId,
                               tm.m_nZjId, tm.m_nZsdId, tm.m_nTmId, tm.m_nStatus);
    }
    if (tm.m_bDirty) {
        tm.m_bDirty = 0;
        return plat::MakeWrite(record_writes::kUpdateStTm, tm.m_nStatus, study_ids::UserId(),
                               tm.m_nKmId, tm.m_nTmId);
    }
    return std::nullopt;
}

void Globals::SaveTMRow(CTM& tm) {
    if (std::optional<plat::DbWrite> write = TMRowWrite(tm)) {
        ExecuteSQLValues(write->sql, write->values);
    }
}

void Globals::saveTMStatus() {
    if (IsConnected()) {
        ExecuteTogether([] {
            for (auto& tm : g_arrTM) SaveTMRow(*tm);
        });
        return;
    }
    WriteTMStatusFile(TM_STATUS_FILE);
}

void Globals::saveTestStatus() {
    if (IsConnected()) {
        ExecuteTogether([] {
            for (auto& km : g_arrKM) {
                for (auto& paper : km->m_arrTest) {
                    if (!paper->m_bDirty) continue;
                    if (paper->m_bLoaded) {
                        ExecuteSQL(record_writes::kUpdateStTest, ToStored32(paper->m_tLastChange),
                                   paper->m_nTimeUsed, paper->m_nLastScore, study_ids::UserId(),
                                   paper->m_nKmId, paper->m_nTestId);
                    } else {
                        ExecuteSQL(record_writes::kInsertStTest, study_ids::UserId(),
                                   paper->m_nKmId, paper->m_nTestId,
                                   ToStored32(paper->m_tLastChange), paper->m_nTimeUsed,
                                   paper->m_nLastScore);
                        paper->m_bLoaded = 1;
                    }
                    paper->m_bDirty = 0;
                }
            }
        });
        return;
    }
    WriteTestStatusFile(TEST_STATUS_FILE);
}

void Globals::saveVideoStatus() {
    if (IsConnected()) {
        for (auto& km : g_arrKM) {
            for (auto& video : km->m_arrVideo) {
                if (!video->m_bDirty) continue;
                // One row per lesson file, whoever wrote the old one. The old
                // row goes only with its replacement: the two are stored
                // together or not at all.
                ExecuteTogether([&video] {
                    ExecuteSQL(record_writes::kDeleteStVideo, video->m_strFileName);
                    ExecuteSQL(record_writes::kInsertStVideo, study_ids::UserId(), video->m_nKmId,
                               video->m_nZjId, video->m_nZsdId, video->m_strFileName,
                               ToStored32(video->m_tLastChange), video->m_nTimeUsed,
                               video->m_nStartPos, video->m_nEndPos, video->m_nStatus);
                });
                video->m_bDirty = 0;
            }
        }
        return;
    }
    WriteVideoStatusFile(VIDEO_STATUS_FILE);
}

bool Globals::FinishStudyRecords(int waitMs, const std::function<bool()>& askAgain) {
    if (!IsConnected()) return true;
    const std::string kept = SkinPath(RECORDS_KEPT_FILE);
    for (;;) {
        // Everything queued is stored, what an earlier end kept included.
        if (g_pConnection->FinishWrites(waitMs)) {
            WriteKeptWrites(kept, {});
            return true;
        }
        // Taken out of the queue first, so that none is stored while the file
        // is written and then stored again by the next start.
        std::vector<kept_writes::Batch> waiting = g_pConnection->TakeWaitingWrites();
        if (WriteKeptWrites(kept, waiting) ||
            (GiveUpRoomSetAside() && WriteKeptWrites(kept, waiting))) {
            // What the file keeps need not wait for the database any longer.
            g_pConnection->Close(0);
            return false;
        }
        for (kept_writes::Batch& batch : waiting) g_pConnection->WriteSoon(std::move(batch));
        if (!askAgain || !askAgain()) {
            AppendLog(
                plat::Format("%zu batches of study records were lost at the end", waiting.size()));
            g_pConnection->Close(0);
            return false;
        }
    }
}

Reports Globals::TakeInKeptWrites() {
    if (!IsConnected() || IsDatabaseDamaged()) return {};
    SetRoomAside();
    const std::string path = SkinPath(RECORDS_KEPT_FILE);
    // Anything under that name that is no regular file (a folder, a FIFO,
    // whatever a symbolic link leads to) is refused as a damaged file is,
    // never read or waited for.
    bool notRegular = false;
    const std::optional<std::string> bytes = plat::ReadRegularFileBytes(path, &notRegular);
    if (!bytes && !notRegular) return {};
    kept_writes::Decoded kept =
        bytes ? kept_writes::Decode(*bytes) : kept_writes::Decoded{{}, 0, "not a regular file"};
    if (!kept.refusal.empty()) {
        AppendLog("records kept refused: " + kept.refusal);
        if (!SetKeptWritesAside(path)) AppendLog("records kept: the refused file stays in place");
        return {kKeptRecordsDamagedText};
    }
    // Each batch marks the records, in its own transaction, as far as the
    // file is stored: a start after an end at any moment, even between the
    // last commit and the file's removal, stores only what is not stored yet.
    // A file of the first layout has no token and is stored whole.
    const std::size_t count = kept.batches.size();
    const std::optional<std::int32_t> mark = g_pConnection->FileMark();
    if (!mark) AppendLog("records kept: the records' mark could not be read");
    const std::size_t stored = kept_writes::StoredOf(kept.token, count, mark.value_or(0));
    if (stored == count) {
        plat::DeleteFile(path);
        return {};
    }
    for (std::size_t i = stored; i < count; ++i) {
        std::function<void()> onStored;
        if (i + 1 == count) onStored = [path] { plat::DeleteFile(path); };
        std::optional<std::int32_t> fileMark;
        if (kept.token != 0) fileMark = kept_writes::MarkOf(kept.token, i + 1);
        g_pConnection->WriteSoon(std::move(kept.batches[i]), std::move(onStored), fileMark);
    }
    return {};
}
