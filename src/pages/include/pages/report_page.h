#pragma once
// What the three study reports share: their page file .analysis.htm with its
// frame (head, style sheet, body), the fold-out script of their detail
// blocks, the duration texts, the guarded queries on the study records and
// the showing of a written report in the main window's right pane.
//
// Each report is three steps, kept apart: gather its data (queries or the
// study state in memory), write its bytes (a pure function, see
// page_text.h), show it (ShowReport).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pages/page_text.h"
#include "platform/database.h"

namespace pages {

class ShellHost;

inline constexpr char kReportFile[] = ".analysis.htm";
// Shown for a query when there is no study-record connection to run it on.
inline constexpr char kNoConnectionText[] = "无效指针";

// The forms of a duration's text; each lists its parts in this order and
// writes a part only when it is above zero.
enum class DurationForm {
    Full,         // 天 小时 分 秒, "&nbsp;" when all are absent
    FullMinutes,  // 天 小时 分钟 秒, "&nbsp;" when all are absent (the practice total)
    RunTime,      // 天 小时 分, "" when all are absent
    Session,      // 天 小时 分钟, "&nbsp;" when all are absent
};

// A duration given in days, first rounded to the whole second (half a second
// away from zero).
std::string DurationText(double days, DurationForm form);
inline std::string DurationTextOfSeconds(std::int64_t seconds, DurationForm form) {
    return DurationText(static_cast<double>(seconds) / 86400.0, form);
}

// Hours and minutes of a number of seconds for the progress report: hours
// only above 3600 seconds, minutes of the rest only above 60 seconds,
// "&nbsp;" when neither.
std::string HourMinuteText(int seconds);

// "YYYY-MM-DD", "MM-DD hh:mm" and "YYYY-MM-DD hh:mm:ss" of a stored date-time text; "" for
// a text that is not a date-time.
std::string DateText(std::string_view stored);
std::string MonthDayMinuteText(std::string_view stored);
std::string FullDateTimeText(std::string_view stored);

// The page frame every report starts with: head, style sheet, body.
void ReportFrame(PageText& page);
// A section's heading, in the given size ("14.0pt", "12.0pt").
void SectionHeading(PageText& page, const char* text, const char* size);
// The fold-out script of the detail blocks ("详情" links), without the
// closing </script>.
void FoldOutScript(PageText& page);

// Runs one read-only query on the study records with its values bound. A
// failure (no connection included) shows its message and gives nullopt: the
// query then contributes nothing and the report goes on.
std::optional<plat::DbRows> ReportQueryValues(std::string_view sql,
                                              std::span<const plat::DbValue> values);
template <class... Values>
std::optional<plat::DbRows> ReportQuery(std::string_view sql, const Values&... values) {
    const plat::DbValue bound[] = {plat::DbValue(), plat::DbValue(values)...};
    return ReportQueryValues(sql, std::span<const plat::DbValue>(bound + 1, sizeof...(Values)));
}

// The first lines of the time and activity reports.
struct SessionSummary {
    std::string first;    // date of the first session start, "YYYY-MM-DD"
    std::string last;     // date of the last session start
    std::string span;     // whole days from the first to the last start, plus 1
    std::string count;    // number of sessions
    std::string runTime;  // their total running time
};
// Runs the two summary queries.
SessionSummary GatherSessionSummary();
// The start of a report from the session log: the frame, the report's title
// (h3), the two summary lines, the section heading and the scrolling block
// that holds the section, 400 pixels high on the 688-high window (it starts
// about 150 pixels down the pane) and shorter on the 600-high one, so that
// its scroll bar reaches the last row (PaneHeight).
void LogReportHead(PageText& page, const char* title, const SessionSummary& summary,
                   const char* heading, bool lowWindow);

// Creates (or empties) .analysis.htm before a report gathers anything; false
// after "文件创建失败!" when it cannot be created: the report is not built.
bool CreateReportFile();
// Writes the report into .analysis.htm and navigates the shell's right pane
// (when there is a shell) to it ("文件创建失败!" when the file cannot be written).
void ShowReport(ShellHost* shell, const std::string& bytes);

}  // namespace pages
