// The activity report: every program session in start order, each with the
// lessons, practice and papers of that session, folded out on demand.

#include "data/records.h"
#include "pages/shell.h"
#include "pages/study_reports.h"
#include "platform/text.h"

namespace pages {
namespace {

constexpr char kTitle[] = "学习活动记录";
// The practice query compares the first two characters of f_opid with this text, so a prefix of
// another length would also need a change to the substr there.
constexpr char kPracticePrefix[] = "op";
// The stored start and end of a row, with its span in whole seconds.
constexpr char kTimes[] = "f_start, f_end, strftime('%s', f_end) - strftime('%s', f_start) AS diff";

// A null column becomes empty text, so the callers need no check of their own.
std::string Text(const plat::DbRows& rows, std::size_t i, const char* column) {
    return rows.Get(i, column).AsText().value_or("");
}

int Int(const plat::DbRows& rows, std::size_t i, const char* column) {
    return static_cast<int>(rows.Get(i, column).AsInt64().value_or(0));
}

// The result columns may hold text: their leading number counts.
int LeadingNumber(const plat::DbRows& rows, std::size_t i, const char* column) {
    // Null turns into empty text before the conversion. The callers just test whether the number
    // is above zero.
    return plat::ToInt(Text(rows, i, column));
}

// The span comes from the database, not from the two texts. strftime gives null for a time it
// cannot read, which makes diff null; that counts as 0 seconds here.
ActivityRow RowTimes(const plat::DbRows& rows, std::size_t i, std::string activity) {
    return {std::move(activity), FullDateTimeText(Text(rows, i, "f_start")),
            FullDateTimeText(Text(rows, i, "f_end")),
            DurationTextOfSeconds(rows.Get(i, "diff").AsInt64().value_or(0), DurationForm::Full)};
}

// Appends lessons, then practice, then papers. Rows are in start order within each kind, but the
// kinds are not merged by time.
void AddDetails(ActivitySession& session, const std::string& sessionId) {
    // Format puts in just the constant column list; the session id is bound to the question mark,
    // so its characters cannot alter the statement. If the query fails, this kind is left out and
    // the next ones still run.
    if (auto rows = ReportQuery(plat::Format("SELECT f_filename, f_result, %s FROM tb_op_video "
                                             "WHERE f_sessionid = ? ORDER BY f_start",
                                             kTimes),
                                sessionId)) {
        for (std::size_t i = 0; i < rows->size(); ++i) {
            session.rows.push_back(
                RowTimes(*rows, i,
                         plat::Format("听课%s（%s）", Text(*rows, i, "f_filename").c_str(),
                                      LeadingNumber(*rows, i, "f_result") > 0 ? "完成" : "部分")));
        }
    }
    if (auto rows = ReportQuery(plat::Format("SELECT f_zjid, f_zsdid, f_id, f_result, %s FROM "
                                             "tb_op_tm WHERE f_sessionid = ? AND substr(f_opid, "
                                             "1, 2) = ? ORDER BY f_start",
                                             kTimes),
                                sessionId, kPracticePrefix)) {
        for (std::size_t i = 0; i < rows->size(); ++i) {
            // Names the question by its three stored numbers: 2, 3 and 15 with a result of 1 read
            // 练习(2.3.15)（正确）. A null number shows as 0.
            session.rows.push_back(
                RowTimes(*rows, i,
                         plat::Format("练习(%d.%d.%d)（%s）", Int(*rows, i, "f_zjid"),
                                      Int(*rows, i, "f_zsdid"), Int(*rows, i, "f_id"),
                                      LeadingNumber(*rows, i, "f_result") > 0 ? "正确" : "错误")));
        }
    }
    if (auto rows = ReportQuery(plat::Format("SELECT f_id, f_score, %s FROM tb_op_test WHERE "
                                             "f_sessionid = ? ORDER BY f_start",
                                             kTimes),
                                sessionId)) {
        for (std::size_t i = 0; i < rows->size(); ++i) {
            // The score is printed as a whole number, and a paper stored without one reads 0.
            session.rows.push_back(RowTimes(*rows, i,
                                            plat::Format("考试%d（得分:%d）", Int(*rows, i, "f_id"),
                                                         Int(*rows, i, "f_score"))));
        }
    }
}

}  // namespace

// Reads the full session list before any details, then runs three queries per session. The window
// height is not known here, so lowWindow is left for the caller to set before the page is built.
ActivityReport GatherActivityReport() {
    ActivityReport report;
    report.summary = GatherSessionSummary();
    std::vector<std::unique_ptr<CSession>> sessions;
    // Runs parallel to sessions: spans[i] belongs to sessions[i], so the two push_back calls have
    // to stay together.
    std::vector<std::int64_t> spans;
    if (auto rows = ReportQuery(
            plat::Format("SELECT f_sessionid, %s FROM tb_op_login ORDER BY f_start", kTimes))) {
        for (std::size_t i = 0; i < rows->size(); ++i) {
            auto s = std::make_unique<CSession>();
            s->m_strSessionId = Text(*rows, i, "f_sessionid");
            s->m_dtStart = CDateTime::FromText(Text(*rows, i, "f_start"));
            s->m_dtEnd = CDateTime::FromText(Text(*rows, i, "f_end"));
            sessions.push_back(std::move(s));
            spans.push_back(rows->Get(i, "diff").AsInt64().value_or(0));
        }
    }
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        ActivitySession session;
        // The times go back to text because MonthDayMinuteText parses the stored form itself. The
        // year is dropped here, while the detail rows keep full dates.
        session.start = MonthDayMinuteText(sessions[i]->m_dtStart.ToText());
        session.end = MonthDayMinuteText(sessions[i]->m_dtEnd.ToText());
        session.duration = DurationTextOfSeconds(spans[i], DurationForm::Session);
        AddDetails(session, sessions[i]->m_strSessionId);
        report.sessions.push_back(std::move(session));
    }
    return report;
}

// Turns the gathered data into the finished page without touching the database. Elements opened by
// the shared helpers are closed here, so the order of the pieces is the order of the tags.
std::string ActivityReportBytes(const ActivityReport& report) {
    PageText page;
    LogReportHead(page, kTitle, report.summary, "活动记录", report.lowWindow);
    int i = 0;
    for (const ActivitySession& s : report.sessions) {
        // Counts from 1 and serves both as the session number shown and as the suffix that ties a
        // link to its block.
        ++i;
        page.Piece(
            "<table><tr><td width = 100px>第%d次</td><td width = 300px><u>%s</u>&nbsp;至 "
            "&nbsp;<u>%s</u>&nbsp; </td><td width = 100px>共计：&nbsp;<u>%s</u>&nbsp;</td>\r\n",
            i, s.start.c_str(), s.end.c_str(), s.duration.c_str());
        // The link hands the block over by its bare id, which the browser exposes as a script
        // variable. The name has to match the div written next: the third session uses action3 in
        // both.
        page.Piece(
            "<td width = 100px><a href=\"javascript:hideaction(action%d);\">详情<img id=\"icon\" "
            "src=\"img/close.gif\" lowsrc='img/open.gif' width=\"12\" height=\"11\" border=\"0\" "
            "/></a></td></tr></table>\r\n",
            i);
        // Blocks start hidden; hideaction clears the display style to unfold them.
        page.Piece(
            "<div id=\"action%d\" "
            "style=\"overflow:auto;white-space:normal;vertical-align:middle;display:none\">\r\n",
            i);
        // A session without activities still gets its link and an empty block, but no column
        // heads.
        if (!s.rows.empty()) {
            page.Piece(
                "<table id =\"tmtable\" width=730px  cellpadding=\"0\" cellspacing=\"0\">\r\n");
            page.Piece(
                "<tr><th align=\"center\"   valign=\"middle\"  width=\"200\">活动</th><th "
                "align=\"center\"   valign=\"middle\"  width=\"150\">开始</th><th "
                "align=\"center\"   valign=\"middle\"  width=\"150\">结束</th><th "
                "align=\"center\"  valign=\"middle\"  width=\"120\">用时</th>\r\n");
            for (const ActivityRow& row : s.rows) {
                page.Piece(
                    "<tr class=\"row\" ><td align=\"center\" width=\"200\">%s</td><td "
                    "align=\"center\" width=\"150\">%s</td><td align=\"center\" "
                    "width=\"150\">%s</td><td align=\"center\" width=\"120\">%s</td></tr>",
                    row.activity.c_str(), row.start.c_str(), row.end.c_str(), row.duration.c_str());
            }
            page.Piece("</table>");
        }
        page.Piece("</div>");
    }
    // Closes the scrolling block that LogReportHead opened around the sessions.
    page.Piece("</div>");
    page.Piece("</body>");
    FoldOutScript(page);
    // FoldOutScript leaves its script element open, so the closing tag has to follow it here.
    page.Piece("</script>");
    page.Piece("</html>");
    return page.FileBytes();
}

void ShowActivityReport(ShellHost* shell) {
    // Comes first so that an unwritable report file ends the work before the many queries are run.
    if (!CreateReportFile()) return;
    ActivityReport report = GatherActivityReport();
    report.lowWindow = LowWindow(shell);
    ShowReport(shell, ActivityReportBytes(report));
}

}  // namespace pages
