/*
 * Holds what the study reports share: texts for dates and durations, the common page parts, the
 * database query with its messages, and the report file. A report creates the file empty, gathers
 * its data, builds the page in a PageText and passes the bytes to ShowReport, which writes them
 * and sends the right pane there. Several page helpers leave elements open for the caller to
 * close. The connection and the skin path come from global state.
 */
#include "pages/report_page.h"

#include <cmath>

#include "data/globals.h"
#include "data/records.h"
#include "pages/htmldlg.h"
#include "pages/shell.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace pages {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr char kNbsp[] = "&nbsp;";
// The log reports' scrolling block on the 688-high window: from about 150
// pixels down the right pane to within its 562.
constexpr int kLogTableHeight = 400;

}  // namespace

// Rounded to the whole second first (half a second away from zero), so that
// the parts never show 59 seconds of a minute that rounding completed. The
// margin keeps a half second that arrived through the division by a day's
// seconds a half.
std::string DurationText(double days, DurationForm form) {
    // 0.0625 days is 5400 seconds and reads 1小时30分 in the Full form. A negative span keeps its
    // sign, so its parts are zero or below and none is printed.
    const double magnitude = std::trunc(std::fabs(days) * kSecondsPerDay + 0.5 + 1e-6);
    const long long total = static_cast<long long>(days < 0 ? -magnitude : magnitude);
    const long whole = static_cast<long>(total / 86400);
    // Parts that are zero are left out: 90061 seconds give 1天1小时1分1秒, but 3605 give 1小时5秒.
    const long hours = static_cast<long>(total / 3600 % 24);
    const long minutes = static_cast<long>(total / 60 % 60);
    const long seconds = static_cast<long>(total % 60);

    std::string text;
    if (whole > 0) text += plat::Format("%ld天", whole);
    if (hours > 0) text += plat::Format("%ld小时", hours);
    // The form picks the minute word and whether seconds appear. For 65 seconds, Full gives 1分5秒,
    // FullMinutes 1分钟5秒, Session 1分钟 and RunTime 1分.
    const bool minuteWord = form == DurationForm::FullMinutes || form == DurationForm::Session;
    if (minutes > 0) text += plat::Format(minuteWord ? "%ld分钟" : "%ld分", minutes);
    const bool withSeconds = form == DurationForm::Full || form == DurationForm::FullMinutes;
    if (withSeconds && seconds > 0) text += plat::Format("%ld秒", seconds);
    // RunTime is the one form that may return an empty text; the others give a space that keeps a
    // table cell from being empty.
    if (text.empty() && form != DurationForm::RunTime) text = kNbsp;
    return text;
}

// Cuts to whole minutes without rounding: 5430 seconds leave a rest of 1830 and read 1小时30分钟.
std::string HourMinuteText(int seconds) {
    std::string text;
    if (seconds > 3600) text += plat::Format("%d小时", seconds / 3600);
    const int rest = seconds % 3600;
    if (rest > 60) text += plat::Format("%ld分钟", static_cast<long>(rest / 60));
    return text.empty() ? kNbsp : text;
}

std::string DateText(std::string_view stored) {
    const CDateTime t = CDateTime::FromText(stored);
    // Text that does not parse gives an empty string, not a made-up date.
    if (!t.m_bValid) return {};
    return plat::Format("%04d-%02d-%02d", t.m_time.year, t.m_time.month, t.m_time.day);
}

std::string MonthDayMinuteText(std::string_view stored) {
    const CDateTime t = CDateTime::FromText(stored);
    if (!t.m_bValid) return {};
    return plat::Format("%02d-%02d %02d:%02d", t.m_time.month, t.m_time.day, t.m_time.hour,
                        t.m_time.minute);
}

std::string FullDateTimeText(std::string_view stored) {
    // No validity check is made here, unlike in the two functions above; the text for an
    // unreadable time is whatever ToText gives.
    return CDateTime::FromText(stored).ToText();
}

// Opens html and body and closes neither. The body itself does not scroll, so long content has to
// sit in a block with its own overflow, which the reports add.
void ReportFrame(PageText& page) {
    page.Piece("<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n</head>\r\n");
    page.Piece("<style type=\"text/css\" media=\"all\">@import \"css/css_stat.css\";</style>\r\n");
    page.Piece(
        "<body  style=\"overflow:hidden;font-size:12.0pt;font-family:宋体;color:black\" >\r\n");
}

void SectionHeading(PageText& page, const char* text, const char* size) {
    page.Piece(
        "<h4 align=center "
        "style='margin-top:13pt;margin-right:0cm;margin-bottom:5.0pt;margin-left:0cm;text-align:"
        "left;'><span style='font-family:黑体;font-size:%s'>%s</span></h3>\r\n",
        size, text);
}

// hideaction(block) shows or hides a detail block and swaps the picture
// sources of the element it is given.
void FoldOutScript(PageText& page) {
    // The script element stays open after the function, so a caller can add more script and then
    // has to close it.
    page.Piece("<script language=\"javascript\" type=\"text/javascript\">");
    page.Piece("\tfunction hideaction(obj){");
    page.Piece("var img=obj;");
    page.Piece("img.imgRolln=img.src; img.src=img.lowsrc; ;img.lowsrc=img.imgRolln;");
    page.Piece("\t\tif(img.style.display=='none'){\timg.style.display='';");
    page.Piece("\t\t}else { img.style.display='none'; } }");
}

// Returns nullopt without a connection and when the query fails, with the messages shown here, so
// callers can simply skip the block. A query that finds nothing still returns a value, with zero
// rows.
std::optional<plat::DbRows> ReportQueryValues(std::string_view sql,
                                              std::span<const plat::DbValue> values) {
    if (!g_pConnection) {
        AfxMessageBox(kNoConnectionText, MB_OK);
        return std::nullopt;
    }
    std::optional<plat::DbRows> rows = g_pConnection->QueryValues(sql, values);
    AfxMessageBoxes(Globals::ReadReports(rows.has_value()));
    return rows;
}

bool CreateReportFile() {
    // Writing nothing tests early whether the file can be written, before a report spends time on
    // its data.
    if (WritePageFile(Globals::SkinPath(kReportFile), "")) return true;
    AfxMessageBox(kPageFailedText, MB_OK);
    return false;
}

void ShowReport(ShellHost* shell, const std::string& bytes) {
    const std::string path = Globals::SkinPath(kReportFile);
    if (!WritePageFile(path, bytes)) {
        AfxMessageBox(kPageFailedText, MB_OK);
        return;
    }
    // The pane loads the page from disk, so the write has to come first. Without a shell or pane
    // the file is written but not shown.
    CHtmlDlg* right = shell ? shell->GetRightPane() : nullptr;
    if (right) right->Navigate(path);
}

}  // namespace pages

namespace pages {

// Spans in whole seconds, computed by the database from the stored texts.
SessionSummary GatherSessionSummary() {
    // Fields keep their defaults when a query fails or a column is null. An aggregate over an
    // empty table still returns one row, with null for min, max and sum, hence the check on each
    // value.
    SessionSummary summary;
    if (auto rows = ReportQuery(
            "SELECT min(f_start) AS firsttime, max(f_start) AS lasttime, "
            "(strftime('%s', max(f_start)) - strftime('%s', min(f_start))) / 86400 AS days "
            "FROM tb_op_login")) {
        if (!rows->empty()) {
            if (auto first = rows->Get(0, "firsttime").AsText()) summary.first = DateText(*first);
            if (auto last = rows->Get(0, "lasttime").AsText()) summary.last = DateText(*last);
            if (auto days = rows->Get(0, "days").AsInt64()) {
                // Adds one so that the first day counts too: starts 10 days and 5 hours apart
                // divide to 10 and show as 11.
                summary.span = plat::Format("%ld", static_cast<long>(*days + 1));
            }
        }
    }
    // sum passes over sessions whose start or end cannot be read, while count(*) includes them.
    if (auto rows = ReportQuery(
            "SELECT count(*) AS total, "
            "sum(strftime('%s', f_end) - strftime('%s', f_start)) AS diff FROM tb_op_login")) {
        if (!rows->empty()) {
            if (auto total = rows->Get(0, "total").AsInt64()) {
                summary.count = plat::Format("%d", static_cast<int>(*total));
            }
            if (auto diff = rows->Get(0, "diff").AsInt64()) {
                summary.runTime = DurationTextOfSeconds(*diff, DurationForm::RunTime);
            }
        }
    }
    return summary;
}

void LogReportHead(PageText& page, const char* title, const SessionSummary& summary,
                   const char* heading, bool lowWindow) {
    ReportFrame(page);
    page.Piece(
        "<h3 align=center "
        "style='margin-top:0cm;margin-right:0cm;margin-bottom:8.0pt;margin-left:0cm;text-align:"
        "center;'><span style='font-family:宋体;font-size:16.0pt'>%s</span></h3>\r\n",
        title);
    page.Piece(
        "&nbsp;&nbsp;&nbsp;&nbsp;首次学习：<u>%s</u>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;最近学习：<u>%s</"
        "u> "
        "&nbsp&nbsp;&nbsp;&nbsp;&nbsp;时间跨度：<u>%s</u>天<BR>\r\n",
        summary.first.c_str(), summary.last.c_str(), summary.span.c_str());
    page.Piece(
        "&nbsp;&nbsp;&nbsp;&nbsp;程序启动&nbsp;&nbsp;累计：<u>%s</u>次&nbsp;&nbsp;&nbsp;&nbsp;&"
        "nbsp;运行时长：<u>%s</u><BR>\r\n",
        summary.count.c_str(), summary.runTime.c_str());
    SectionHeading(page, heading, "14.0pt");
    // Opens the scrolling block and leaves it open; the caller writes its rows and then the
    // closing div.
    page.Piece("<div style=\"overflow-y:auto; height:%dpx;\">",
               PaneHeight(kLogTableHeight, lowWindow));
}

}  // namespace pages
