#pragma once
// The three study reports of the report menu, each written whole into
// .analysis.htm and shown in the right pane:
//   - the time report: where the study time went, per chapter (lessons,
//     practice) and per paper, from the operation log;
//   - the activity report: every program session with what was done in it
//     (lessons, practice, papers), each session's details folded out on demand;
//   - the progress report: lessons, questions and papers per chapter as the
//     study state in memory holds them.
// Both log reports start with the same summary of the program sessions.
//
// Spans are computed by the database from the stored date-time texts, in
// whole seconds; the operation log's practice rows are those whose operation
// id starts with "op" exactly (examination rows start otherwise).

#include <memory>
#include <string>
#include <vector>

#include "pages/report_page.h"

class CKM;
class CTM;

namespace pages {

// ---- time report ----------------------------------------------------------------

struct ChapterTime {
    int id = 0;
    double lessonDays = 0;
    double practiceDays = 0;
};

struct PaperTime {
    int id = 0;
    double days = 0;
};

struct TimeReport {
    SessionSummary summary;
    bool lessons = true;     // the program folder has lessons: lesson and total columns
    bool lowWindow = false;  // the main window is 600 high: a shorter table area
    std::vector<ChapterTime> chapters;
    std::vector<PaperTime> papers;
};

// Runs the report's queries, sets the chapters' lesson and practice times and
// the papers' time spent on the subject's records (zero where the log has
// nothing), and reads them back. A null subject has no chapters or papers.
TimeReport GatherTimeReport(CKM* subject);
std::string TimeReportBytes(const TimeReport& report);
// Gathers for the first subject of the catalogue, writes and shows the page.
void ShowTimeReport(ShellHost* shell);

// ---- activity report ----------------------------------------------------------------

struct ActivityRow {
    std::string activity;  // what was done: lesson, practice or paper, with its result
    std::string start;     // "YYYY-MM-DD hh:mm:ss"
    std::string end;
    std::string duration;  // full form
};

struct ActivitySession {
    std::string start;  // "MM-DD hh:mm"
    std::string end;
    std::string duration;           // session form
    std::vector<ActivityRow> rows;  // lessons, then practice, then papers
};

struct ActivityReport {
    SessionSummary summary;
    bool lowWindow = false;  // the main window is 600 high: a shorter scrolling block
    std::vector<ActivitySession> sessions;
};

ActivityReport GatherActivityReport();
std::string ActivityReportBytes(const ActivityReport& report);
void ShowActivityReport(ShellHost* shell);

// ---- progress report ----------------------------------------------------------------

// The subject's chapters, lessons and papers and the catalogue's questions;
// lessons: the program folder has lessons (the lesson section is written);
// lowWindow: the main window is 600 high (a shorter scrolling block).
std::string ProgressReportBytes(const CKM* subject,
                                const std::vector<std::unique_ptr<CTM>>& questions, bool lessons,
                                bool lowWindow);
// For the shell's current subject.
void ShowProgressReport(ShellHost* shell);

}  // namespace pages
