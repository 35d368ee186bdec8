#pragma once
// The program-wide values and the static helpers of the course data: the
// program and skin folders, the catalogue lists, the study-record connection,
// the catalogue loader, the study-state load and save, the session log, the
// subject identity and picture loading.
//
// All of them live in this one place. ResetProgramGlobals() puts every value
// back to its start-up state; tests call it between cases and install their
// own program folder with Globals::SetProgramFolder.
//
// Construct the application object (AppIdentity) inside main, after these
// values exist: its constructor already asks for a log entry.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/app_identity.h"
#include "data/records.h"
#include "data/reports.h"
#include "platform/database.h"
#include "platform/bitmap.h"

// The study-record connection. The database counts as open exactly while the
// object exists: OpenConnection drops it again when opening fails;
// CloseConnection closes the connection but keeps the object.
extern std::unique_ptr<plat::Database> g_pConnection;
// The program folder, Windows style, without a trailing backslash; "" until
// start-up sets it.
extern std::string g_strAppDir;
// The skin and working folder below the program folder.
extern std::string g_strSkinFolder;
extern std::string g_strProductName;
// All subjects, in catalogue order (owned).
extern std::vector<std::unique_ptr<CKM>> g_arrKM;
// All question records, in catalogue order (owned).
extern std::vector<std::unique_ptr<CTM>> g_arrTM;
// The first subject the catalogue loader read; its store serves the shared pictures.
extern CKM* g_pCurKM;
// This build's row of the subject table.
extern int g_nSubjectIndex;

inline constexpr char SKIN_FOLDER_DEFAULT[] = "pf_blue";
inline constexpr char PRODUCT_NAME[] = "Tessaly";
inline constexpr int SUBJECT_INDEX_DEFAULT = 11;
// The main window's automatic frame-advance timer.
inline constexpr unsigned IDT_AUTO_ADVANCE = 101;

// Frees the catalogue, drops the connection and restores every value above.
void ResetProgramGlobals();

// The hint lines of the question being loaded, as the method loader sees
// them; the engine's question object provides it. Frames and lines are 1-based.
class CHintLineMarks {
public:
    virtual ~CHintLineMarks() = default;
    virtual int GetFrameCount() const = 0;
    virtual int GetHintLineCount(int nFrame) const = 0;
    // Marks the line used and its study-state row stored.
    virtual void MarkHintLineUsed(int nFrame, int nLine) = 0;
};

// A read of the study records that another program keeps locked (a backup
// or sync tool's lock keeps readers out too).
inline constexpr char kRecordsLockedReadText[] =
    "学习记录文件 oprecord.mdb 正被其他程序占用，暂时无法读出以前的学习记录，可以继续学习。\n"
    "本次的学习记录会在该程序释放文件后自动保存。";
// Any other failed read: its cause in the learner's words, then the
// database's own (English) text for whoever helps them.
inline constexpr char kRecordsReadFailedFormat[] =
    "读取学习记录文件 oprecord.mdb 时出错（%s），暂时无法读出以前的学习记录，可以继续学习。\n"
    "错误信息：%s";
inline constexpr char kReadCauseDisk[] = "磁盘读写出错";
inline constexpr char kReadCauseReadOnly[] = "文件不能写入，上次未完成的写入无法撤销";
inline constexpr char kReadCauseOther[] = "数据库操作失败";

class Globals {
public:
    Globals() = delete;

    // --- the study-record database ------------------------------------------------

    // Copies the template dat\tmdb\0001.dat to oprecord.mdb when that is
    // missing (never over an existing file) and opens it. On failure the
    // program runs without a database: the connection object is dropped and
    // "打开题库oprecord.mdb失败" is logged. Shows nothing.
    // A file found damaged counts as a failed open: nothing more is written
    // into it, and the study state goes to the status files instead. So do a
    // file another program keeps locked (the open waits only briefly) and
    // one that cannot be written; DatabaseOpenFault says which it was.
    static void OpenConnection();
    static void CloseConnection();
    // A connection whose file turned out damaged since counts as none.
    static bool IsConnected() { return g_pConnection != nullptr && !g_pConnection->IsDamaged(); }
    // Whether the last OpenConnection found oprecord.mdb damaged.
    static bool IsDatabaseDamaged();
    // The kind of fault the last OpenConnection met (None when it opened):
    // start-up decides from it what the learner is told and whether a
    // session runs.
    static plat::DbFault DatabaseOpenFault();
    // What a read of the study records tells the learner, given whether it
    // succeeded; the one place that decides it. A lock another program keeps
    // is named in Chinese once, until a read succeeds again, and the learner
    // goes on without what it would have read; damage is told by whoever
    // hears the connection; any other failure is named in Chinese too, with
    // the database's own text after it.
    [[nodiscard]] static Reports ReadReports(bool read);
    // Removes what earlier runs of this program folder, killed half-way,
    // left of their writes (plat::RemoveTemporaryLeftovers): in the skin
    // folder, whose files are all the program's, and in the program folder
    // beside oprecord.mdb (a start killed while it copied the template) and
    // beside `programFolderFiles`, the other files the program writes there.
    // Only for the one copy that holds the program folder, before it writes.
    static void RemoveWhatKilledRunsLeft(std::span<const std::string_view> programFolderFiles);

    // Queues one statement that returns no rows, the values bound to its "?"
    // in order, for the connection's writer (plat::Database::WriteSoon), and
    // returns at once. Does nothing without a connection; errors other than a
    // lock or a full disk, which keep it waiting, drop it. Safe to call from
    // the update worker.
    template <class... Values>
    static void ExecuteSQL(std::string_view sql, const Values&... values) {
        const plat::DbValue bound[] = {plat::DbValue(), plat::DbValue(values)...};
        ExecuteSQLValues(sql, std::span<const plat::DbValue>(bound + 1, sizeof...(Values)));
    }
    static void ExecuteSQLValues(std::string_view sql, std::span<const plat::DbValue> values);
    // Runs the writes (ExecuteSQL and the savers) and queues the statements
    // they make as one batch, so that the database keeps all of them or none,
    // even when the program dies half-way; without a connection they simply
    // run. Nested in another, it adds to that one's batch.
    static void ExecuteTogether(const std::function<void()>& writes);
    // Queues statements to be stored together, as ExecuteTogether stores
    // them, by the connection's writer thread, and returns without waiting
    // for the disk; whoever uses the connection next finds them stored.
    // Nothing without a connection.
    static void ExecuteTogetherSoon(std::vector<plat::DbWrite> writes);

    // "YYYY-MM-DD hh:mm:ss" of a time in local time: the form every date-time
    // column and operation id holds.
    static std::string DateTimeText(std::int64_t t);

    // --- the catalogue ----------------------------------------------------------

    // Reads <g_strAppDir>\dat\tmdb\0000.dat into g_arrKM, g_arrTM and the
    // subjects' lists; sets g_pCurKM; each subject line loads the common packs.
    // Gives what the common packs' reading has to tell the learner.
    // When StartLoadingKM began the read, waits for it and gives its reports.
    [[nodiscard]] static Reports LoadKMFromXML();
    // Begins LoadKMFromXML on a thread of its own, so that the read overlaps
    // the main window's and the browser engine's start. Nothing may touch the
    // catalogue until LoadKMFromXML or FreeCatalogue has taken the result.
    static void StartLoadingKM();
    // A read StartLoadingKM began that LoadKMFromXML never took (the start
    // ended before the window loaded its catalogue): waits for it and frees
    // what it read, so that no end saves a study state that was never loaded.
    static void DropUntakenKM();
    // The exit step: deletes every question record, then for each subject its
    // chapters' knowledge points, the chapters and the subject.
    static void FreeCatalogue();

    // --- study state ---------------------------------------------------------------

    // Each gives the database's own text of a failed read (what was applied
    // before it stays), for the caller to show.
    [[nodiscard]] static Reports loadVideoStatus();
    [[nodiscard]] static Reports loadTMStatus();
    [[nodiscard]] static Reports loadTestStatus();
    // Marks the hint lines of the question that earlier runs stored in
    // tb_st_tmmethod (database only).
    [[nodiscard]] static Reports loadTMMethod(int nTmId, CHintLineMarks& question);
    static void saveTMStatus();
    static void saveVideoStatus();
    static void saveTestStatus();
    // One question's tb_st_tm row (while connected): inserted when the record
    // has none yet (then marked stored), else updated when its status changed
    // (then marked clean). The practice player uses it when it leaves a question.
    static void SaveTMRow(CTM& tm);
    // The end, after the savers and the session row: waits up to `waitMs`
    // for the queued writes. What the database still cannot take (another
    // program keeps its lock, the disk is full) is kept, every batch whole
    // and in order, in the file of writes kept (.records.kept in the skin
    // folder), which the next start stores before anything reads; the
    // connection is then closed without waiting further. When even that file
    // cannot be written, the room the start set aside for it is given up
    // first; then `askAgain` (when given) decides: true tries the
    // database and the file once more, false (or none) leaves, and what was
    // waiting is lost. A kept file is replaced only by a whole one. True when
    // everything was stored.
    static bool FinishStudyRecords(int waitMs, const std::function<bool()>& askAgain = {});
    // The start, once the study records are the program's own: queues the
    // writes an earlier end kept, before anything reads the records, and
    // takes each batch off the file as it is stored, so that none is stored
    // twice. A damaged file is refused whole (set aside as
    // .records.kept.damaged), and so is anything under its name that is no
    // regular file (a folder, a FIFO), which is never read or waited for;
    // the text to tell the learner is given. Sets
    // room aside for the file of the end to come (.records.reserve, where
    // the disk has it).
    [[nodiscard]] static Reports TakeInKeptWrites();
    // The statement SaveTMRow runs for the record, the record marked as
    // SaveTMRow marks it; nothing when there is nothing to store.
    static std::optional<plat::DbWrite> TMRowWrite(CTM& tm);

    // --- method rows -------------------------------------------------------------------

    // "op" and the attempt's start as DateTimeText.
    static std::string OperationId(std::int64_t tStart);
    // The tb_op_tm_detail row of one accepted action.
    static void InsertMethodDetail(std::string_view opId, int nTmId, int nFrame, int nMethod);
    // The tb_st_tmmethod row of a method used for the first time.
    static void InsertMethodState(int nKmId, int nTmId, int nFrame, int nMethod);
    // <g_strAppDir>\<skin>\tm<id>method.dat, and its line for a stored method.
    static std::string MethodLogPath(int nTmId);
    static std::string MethodLogLine(int nKmId, int nTmId, int nFrame, int nMethod);

    // The tb_op_login row of this session (start and end given), when a
    // subject is current.
    static void InsertSessionRow(std::int64_t tStart, std::int64_t tEnd);

    // --- identity, log, pictures ----------------------------------------------------------

    // This build's subject code and display name, copied into static buffers.
    static char* GetSubjectCode();
    static const char* GetSubjectName();

    // Decodes a picture file into a bitmap the caller owns; nullptr on any failure.
    static HBITMAP LoadBitmapFile(const char* path);
    static HBITMAP LoadBitmapFile(const std::string& path) { return LoadBitmapFile(path.c_str()); }

    // The session log <g_strAppDir>\<skin>\<session id>.txt, GBK, one entry
    // and CR LF per call. WriteLog starts the file anew, AppendLog adds to it.
    // Nothing happens while g_strAppDir is empty, without an application
    // identity, for a null text, or when the file cannot be opened.
    static void WriteLog(const char* text);
    static void AppendLog(const char* text);
    static void WriteLog(const std::string& text) { WriteLog(text.c_str()); }
    static void AppendLog(const std::string& text) { AppendLog(text.c_str()); }
    static std::string SessionLogPath();

    // <g_strAppDir>\<g_strSkinFolder>\<name>.
    static std::string SkinPath(std::string_view name);
    // Start-up: makes a folder (either path style, no trailing separator) the
    // program folder, g_strAppDir in Windows style, with its names resolved
    // regardless of ASCII case.
    static void SetProgramFolder(std::string_view folder);
};
