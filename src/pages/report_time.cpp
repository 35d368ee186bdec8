// The time report: the study time of each chapter (lessons, practice) and of
// each paper, from the operation log.

#include <algorithm>

#include "data/globals.h"
#include "data/records.h"
#include "pages/shell.h"
#include "pages/study_reports.h"
#include "platform/text.h"

namespace pages {
namespace {

constexpr char kTitle[] = "学习用时分析报告";
// Compared with the first two characters of f_opid in the practice query, so it has to stay
// exactly two characters long to match anything.
constexpr char kPracticePrefix[] = "op";
constexpr char kRowStart[] = "<tr style=\"font-size:12.0pt;font-family:宋体;color:black\">";
constexpr char kNbsp[] = "&nbsp;";

// A cell of the time table.
void Cell(PageText& page, const std::string& text) {
    page.Piece("<td align=\"center\" width=\"100\">%s</td>", text.c_str());
}

// A row's chapter cells: its name and practice time, with lessons also the
// lesson time before the practice and the sum after it.
void TimeCells(PageText& page, bool lessons, const std::string& name, const std::string& lesson,
               const std::string& practice, const std::string& total) {
    // The cells have to follow the header row that TimeReportBytes writes: two chapter columns
    // without lessons, four with them.
    Cell(page, name);
    if (lessons) Cell(page, lesson);
    Cell(page, practice);
    if (lessons) Cell(page, total);
}

// Seconds of a grouped sum; nullopt for a NULL sum.
std::optional<double> DaysOf(const plat::DbRows& rows, std::size_t i) {
    // The sum is in whole seconds and is divided by the 86400 seconds of a day: 5400 seconds
    // become 0.0625 days.
    const std::optional<std::int64_t> seconds = rows.Get(i, "diff").AsInt64();
    if (!seconds) return std::nullopt;
    return static_cast<double>(*seconds) / 86400.0;
}

// The rows of one grouped query, each handed the group key and the days.
template <class Set>
void ForEachSum(const std::optional<plat::DbRows>& rows, const char* key, Set set) {
    // A failed query has no rows object, so set is not called and the spans keep the value they
    // were reset to.
    if (!rows) return;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const std::optional<std::int64_t> id = rows->Get(i, key).AsInt64();
        const std::optional<double> days = DaysOf(*rows, i);
        // A row whose key or sum is NULL is skipped, while a zero sum is still handed on.
        if (id && days) set(*id, *days);
    }
}

}  // namespace

TimeReport GatherTimeReport(CKM* subject) {
    TimeReport report;
    report.lessons = !g_bNoVideo;
    report.summary = GatherSessionSummary();

    // Every build starts from nothing, so a query that fails contributes
    // nothing rather than what an earlier build found.
    if (subject) {
        for (const auto& zj : subject->m_arrZhangjie) {
            zj->m_spanVideo = {};
            zj->m_spanPractice = {};
        }
        for (const auto& test : subject->m_arrTest) test->m_spanTest = {};
    }
    // The log's chapter number is taken as a one-based position in m_arrZhangjie, not compared
    // with m_nZjId: 1 gives the element at index 0. The range is checked before the cast, since a
    // negative number would turn into a huge index; time logged under such a number is dropped.
    const auto chapterAt = [subject](std::int64_t position) -> CZhangjie* {
        if (!subject || position < 1 ||
            position > static_cast<std::int64_t>(subject->m_arrZhangjie.size())) {
            return nullptr;
        }
        return subject->m_arrZhangjie[static_cast<std::size_t>(position - 1)].get();
    };

    // strftime with %s gives Unix seconds, so the difference is the length of one log row in
    // seconds. A row with a missing or unreadable time yields NULL, which sum ignores. Grouping
    // leaves one row per chapter, so the callback can assign instead of adding.
    ForEachSum(ReportQuery("SELECT f_zjid, sum(strftime('%s', f_end) - strftime('%s', f_start)) "
                           "AS diff FROM tb_op_video GROUP BY f_zjid"),
               "f_zjid", [&](std::int64_t zj, double days) {
                   if (CZhangjie* chapter = chapterAt(zj)) chapter->m_spanVideo.m_dDays = days;
               });
    ForEachSum(ReportQuery("SELECT f_zjid, sum(strftime('%s', f_end) - strftime('%s', f_start)) "
                           "AS diff FROM tb_op_tm WHERE substr(f_opid, 1, 2) = ? GROUP BY f_zjid",
                           kPracticePrefix),
               "f_zjid", [&](std::int64_t zj, double days) {
                   if (CZhangjie* chapter = chapterAt(zj)) chapter->m_spanPractice.m_dDays = days;
               });
    // Papers are found by comparing m_nTestId, unlike chapters, which are found by position. A
    // logged id with no paper in the subject is ignored.
    ForEachSum(ReportQuery("SELECT f_id, sum(strftime('%s', f_end) - strftime('%s', f_start)) "
                           "AS diff FROM tb_op_test GROUP BY f_id"),
               "f_id", [&](std::int64_t id, double days) {
                   if (!subject) return;
                   for (const auto& test : subject->m_arrTest) {
                       if (test->m_nTestId == id) {
                           test->m_spanTest.m_dDays = days;
                           break;
                       }
                   }
               });

    // The spans are copied out in the subject's own order, so a chapter or paper without log rows
    // still gets an entry. With no subject both lists stay empty.
    if (subject) {
        for (const auto& zj : subject->m_arrZhangjie) {
            report.chapters.push_back(
                {zj->m_nZjId, zj->m_spanVideo.m_dDays, zj->m_spanPractice.m_dDays});
        }
        for (const auto& test : subject->m_arrTest) {
            report.papers.push_back({test->m_nTestId, test->m_spanTest.m_dDays});
        }
    }
    return report;
}

// Chapters and papers are independent lists that share table rows only to sit side by side: row j
// shows chapter j on the left and paper j on the right.
std::string TimeReportBytes(const TimeReport& report) {
    PageText page;
    LogReportHead(page, kTitle, report.summary, "时间分布", report.lowWindow);
    page.Piece(
        "<table id =\"table\" width=730px  style=\"font-size:12.0pt;font-family:宋体;color:black\" "
        "cellpadding=\"0\" cellspacing=\"0\">\r\n");
    if (!report.lessons) {
        page.Piece(
            "<tr><th align=\"center\" valign=\"middle\" width=\"70\" class=\"thl\">章节</th><th "
            "align=\"center\"  valign=\"middle\"  width=\"100\">练习</th> <th align=\"center\"  "
            "valign=\"middle\"  width=\"70\">考试</th><th align=\"center\"  valign=\"middle\"  "
            "width=\"100\">用时</th></tr>\r\n");
    } else {
        page.Piece(
            "<tr><th align=\"center\" valign=\"middle\" width=\"70\" class=\"thl\">章节</th><th "
            "align=\"center\"   valign=\"middle\"  width=\"100\">听课</th><th align=\"center\"  "
            "valign=\"middle\"  width=\"100\">练习</th><th align=\"center\"  valign=\"middle\"  "
            "width=\"100\">总计</th> <th align=\"center\"  valign=\"middle\"  "
            "width=\"70\">考试</th><th align=\"center\"  valign=\"middle\"  "
            "width=\"100\">用时</th></tr>\r\n");
    }

    double lessonTotal = 0;
    double practiceTotal = 0;
    double paperTotal = 0;
    // The longer list sets the row count: 3 chapters and 5 papers make 5 rows, the last two with
    // blank chapter cells.
    const std::size_t n = std::max(report.chapters.size(), report.papers.size());
    for (std::size_t j = 0; j < n; ++j) {
        // A row past the last chapter (or paper) leaves its cells empty.
        std::string chapter = kNbsp;
        std::string lesson = kNbsp;
        std::string practice = kNbsp;
        std::string total = kNbsp;
        if (j < report.chapters.size()) {
            const ChapterTime& c = report.chapters[j];
            lessonTotal += c.lessonDays;
            practiceTotal += c.practiceDays;
            chapter = plat::Format("第%d章", c.id);
            lesson = DurationText(c.lessonDays, DurationForm::Full);
            practice = DurationText(c.practiceDays, DurationForm::Full);
            total = DurationText(c.lessonDays + c.practiceDays, DurationForm::Full);
        }
        std::string paper = kNbsp;
        std::string paperTime = kNbsp;
        if (j < report.papers.size()) {
            const PaperTime& p = report.papers[j];
            paperTotal += p.days;
            paper = plat::Format("考卷%d", p.id);
            paperTime = DurationText(p.days, DurationForm::Full);
        }
        page.Piece("%s", kRowStart);
        TimeCells(page, report.lessons, chapter, lesson, practice, total);
        Cell(page, paper);
        Cell(page, paperTime);
        page.Piece("</tr>\r\n");
    }

    page.Piece("<tr  style=\"font-size:12.0pt;font-family:宋体;color:black\">");
    TimeCells(page, report.lessons, "合计", DurationText(lessonTotal, DurationForm::Full),
              DurationText(practiceTotal, DurationForm::FullMinutes),
              DurationText(lessonTotal + practiceTotal, DurationForm::Full));
    // The paper name column has no total, but its cell is still needed to keep the paper time
    // under its own header.
    Cell(page, kNbsp);
    Cell(page, DurationText(paperTotal, DurationForm::Full));
    page.Piece("</tr>\r\n");
    // No div is opened in this function, so the closing tag relies on LogReportHead leaving one
    // open.
    page.Piece("</table></div>");
    page.Piece("</body></html>");
    return page.FileBytes();
}

void ShowTimeReport(ShellHost* shell) {
    // The report file is created before anything is queried, so a failure ends the call without
    // touching the subject's spans.
    if (!CreateReportFile()) return;
    TimeReport report = GatherTimeReport(g_pCurKM);
    // GatherTimeReport knows no shell, so the layout flag is filled in here, before
    // TimeReportBytes passes it to the page head.
    report.lowWindow = LowWindow(shell);
    ShowReport(shell, TimeReportBytes(report));
}

}  // namespace pages
