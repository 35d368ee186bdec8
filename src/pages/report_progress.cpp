// The progress report: per chapter, the lessons listened to, the questions by
// status and the papers' last results, as the study state in memory holds them.

#include "data/globals.h"
#include "data/records.h"
#include "pages/shell.h"
#include "pages/study_reports.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace pages {
namespace {

// Passed to Piece as the format itself, so a percent sign added here would have to be doubled. The
// same holds for the table starts below.
constexpr char kTitle[] =
    "<h3 align=center "
    "style='margin-top:0cm;margin-right:0cm;margin-bottom:8.0pt;margin-left:0cm;text-align:"
    "center;'><span style='font-family:宋体;font-size:16.0pt'>学习进度分析</span></h3>\r\n";
// The column heads, each chapter and the total row are separate tables, so that a fold-out block
// can stand between two rows. The columns line up because the cells repeat the same widths.
constexpr char kTableStart[] =
    "<table id =\"table\" width=730px  cellpadding=\"0\" cellspacing=\"0\">\r\n";
constexpr char kDetailTableStart[] =
    "<table id =\"tmtable\" width=730px  cellpadding=\"0\" cellspacing=\"0\">\r\n";
// The scrolling block below the title on the 688-high window.
constexpr int kAreaHeight = 470;
// A paper with at least this last score shows the passed icon.
constexpr int kPassScore = 60;

// A number of lessons with their length in seconds.
struct LessonCounts {
    int count = 0;
    int seconds = 0;
};

// In all, the seconds alone are kept up; its count stays 0, and the report takes the number of
// lessons as done plus open.
struct LessonTotals {
    LessonCounts all, done, open;
    // A 600-second lesson stopped at 200 adds 600 to all and 400 to open. The 200 already heard
    // are in neither done nor open, so those two need not add up to all.
    void Add(const CVideo& v) {
        all.seconds += v.m_nLength;
        // Status 1 is a finished lesson and 0 one not begun. Other values count as begun, which
        // stays open with a shorter remainder.
        if (v.m_nStatus == 1) {
            ++done.count;
            done.seconds += v.m_nLength;
        } else if (v.m_nStatus == 0) {
            ++open.count;
            open.seconds += v.m_nLength;
        } else {
            ++open.count;
            // What is left after the position the player last reached.
            open.seconds += v.m_nLength - v.m_nEndPos;
        }
    }
    // Adds a chapter's totals to the subject's. A field added to the struct has to be added here
    // too, or the total row leaves it out.
    void Add(const LessonTotals& o) {
        all.seconds += o.all.seconds;
        done.count += o.done.count;
        done.seconds += o.done.seconds;
        open.count += o.open.count;
        open.seconds += o.open.seconds;
    }
};

// Each question falls into exactly one of the four states, so they add up to total.
struct QuestionCounts {
    int total = 0, notDone = 0, started = 0, finished = 0, mastered = 0;
    void Add(int status) {
        ++total;
        if (status == TM_STATUS_STARTED) {
            ++started;
        } else if (status == TM_STATUS_FINISHED) {
            ++finished;
        } else if (status == TM_STATUS_MASTERED) {
            ++mastered;
        } else {
            // Any status without a branch of its own lands here, so an unknown value counts as not
            // done and is not lost from the sum.
            ++notDone;
        }
    }
    void Add(const QuestionCounts& o) {
        total += o.total;
        notDone += o.notDone;
        started += o.started;
        finished += o.finished;
        mastered += o.mastered;
    }
};

// The part of a lesson's file name between its first and its last dot.
std::string LessonNumber(const std::string& fileName) {
    // For 1.2.3.mp3 the dots at 1 and 5 enclose 2.3. A name with one dot or none has nothing
    // between them and gives an empty text.
    const std::size_t first = fileName.find('.');
    const std::size_t last = fileName.rfind('.');
    if (first == std::string::npos || first == last) return {};
    return fileName.substr(first + 1, last - first - 1);
}

// Ends the summary row and its table, then opens the hidden block, which the caller has to close.
// The prefix and the chapter number form the id used by both link and div, such as video3, and the
// different prefixes keep the lesson and practice blocks apart.
void FoldOutLink(PageText& page, const char* block, int c) {
    page.Piece(
        "<td width = 60px><a href=\"javascript:hideaction(%s%d);\">详情<img id=\"icon\" "
        "src=\"img/close.gif\" lowsrc='img/open.gif' width=\"12\" height=\"11\" border=\"0\" "
        "/></a></td></tr></table>\r\n",
        block, c);
    page.Piece(
        "<div id=\"%s%d\" "
        "style=\"overflow:auto;white-space:normal;vertical-align:middle;display:none\">\r\n",
        block, c);
}

// A section of chapter rows: its heading and column heads, then per chapter
// (numbered from 1) what `count` totals for it, written by `chapter` (its
// summary cells, fold-out link and details) after the row's table start.
// Returns the subject's totals, whose row the caller writes after the last
// table start.
template <class Totals, class Count, class Chapter>
Totals ChapterSection(PageText& page, const char* heading, const char* heads, const CKM& subject,
                      Count count, Chapter chapter) {
    SectionHeading(page, heading, "12.0pt");
    // Opened here but closed by the text in heads, which therefore has to end with the closing
    // table tag.
    page.Piece(kTableStart);
    // Goes in as an argument, not as the format, so percent signs in the column heads would print
    // as they stand.
    page.Piece("%s", heads);
    Totals subjectTotals;
    int c = 0;
    for (const auto& zj : subject.m_arrZhangjie) {
        ++c;
        // Counted once per chapter and used twice, for the subject's sum and for the chapter's own
        // row, so the total row always matches the rows above it.
        const Totals totals = count(*zj);
        subjectTotals.Add(totals);
        page.Piece(kTableStart);
        chapter(c, *zj, totals);
    }
    // Left open for the total row. The caller writes that row, since its cells differ between
    // lessons and practice.
    page.Piece(kTableStart);
    return subjectTotals;
}

// After a chapter's summary cells: its fold-out link and its details table.
void ChapterDetails(PageText& page, const char* block, int c) {
    // Leaves both the block and the details table open; the chapter functions write the rows and
    // then close the two in reverse order.
    FoldOutLink(page, block, c);
    page.Piece(kDetailTableStart);
}

void LessonSection(PageText& page, const CKM& subject) {
    // Lessons hang on the subject, not on the chapter, so a chapter finds its own by comparing
    // m_nZjId. A lesson whose chapter is not in the list is neither shown nor included in the
    // total.
    const auto count = [&](const CZhangjie& zj) {
        LessonTotals totals;
        for (const auto& v : subject.m_arrVideo) {
            if (v->m_nZjId == zj.m_nZjId) totals.Add(*v);
        }
        return totals;
    };
    const auto chapter = [&](int c, const CZhangjie& zj, const LessonTotals& totals) {
        // The number before the name is the chapter's position in the list, while lessons are
        // matched by m_nZjId; the two need not be equal. The three pairs are total, finished and
        // open, each as lessons and time.
        page.Piece(
            "<tr><td  width=\"200\">%d.%s</td><td width=\"150\">%d/%s</td><td "
            "width=\"150\">%d/%s</td><td width=\"150\">%d/%s</td>\r\n",
            c, zj.m_strName.c_str(), totals.done.count + totals.open.count,
            HourMinuteText(totals.all.seconds).c_str(), totals.done.count,
            HourMinuteText(totals.done.seconds).c_str(), totals.open.count,
            HourMinuteText(totals.open.seconds).c_str());
        ChapterDetails(page, "video", c);
        page.Piece(
            "<tr><th align=\"center\" width=\"50\" class=\"thl\">状态</th><th align=\"center\" "
            "width=\"150\">编号</th><th align=\"center\"width=\"530\">内容</th></tr>\r\n");
        // Applies the same chapter test as the count, so the rows shown are the ones in the
        // summary cells.
        for (const auto& v : subject.m_arrVideo) {
            if (v->m_nZjId != zj.m_nZjId) continue;
            // The status cell: empty for a lesson not watched, else its icon.
            if (v->m_nStatus == 0) {
                page.Piece("<tr class=\"row\"><td  width=\"50\" class=\"spec\">&nbsp;</td>");
            } else {
                // A finished lesson gets img_r.png; any other status apart from 0 means partly
                // heard and gets img_hr.png.
                page.Piece(
                    "<tr class=\"row\" ><td  align=\"center\" width=\"50\" class=\"spec\"><img "
                    "src=\"img/%s\"></td>",
                    v->m_nStatus == 1 ? "img_r.png" : "img_hr.png");
            }
            page.Piece("<td align=center width=\"150\">%s</td><td width=\"530\">%s</td></tr>\r\n",
                       LessonNumber(v->m_strFileName).c_str(), v->m_strDesc.c_str());
        }
        page.Piece("</table></div>");
    };
    const LessonTotals subjectTotals = ChapterSection<LessonTotals>(
        page, "学习环节：听课",
        "<tr><td align=\"center\" width=\"200\">章节</td><td align=\"center\" "
        "width=\"150\">总节数/时长</td><td align=\"center\" width=\"150\">完成节数/时长</td><td "
        "align=\"center\"width=\"150\">未完成节数/时长</td><td align=\"center\"width=\"60\">&nbsp;"
        "</td></tr></table>\r\n",
        subject, count, chapter);
    // Fills the table that ChapterSection left open. The last cell stays blank, as there is
    // nothing to unfold for the whole subject.
    page.Piece(
        "<tr><td  width=\"200\">合计</td><td width=\"150\">%d/%s</td><td "
        "width=\"150\">%d/%s</td><td "
        "width=\"150\">%d/%s</td><td width = 60px>&nbsp;</td></tr></table>\r\n",
        subjectTotals.done.count + subjectTotals.open.count,
        HourMinuteText(subjectTotals.all.seconds).c_str(), subjectTotals.done.count,
        HourMinuteText(subjectTotals.done.seconds).c_str(), subjectTotals.open.count,
        HourMinuteText(subjectTotals.open.seconds).c_str());
}

void QuestionRow(PageText& page, const CTM& tm) {
    // A question the catalogue gave no knowledge point has no description.
    const char* title = tm.m_pZSD ? tm.m_pZSD->m_strDesc.c_str() : "";
    // Finished and mastered rows were written with their link's id in lower
    // case and a cell closed twice; the pages keep that.
    const bool done = tm.m_nStatus == TM_STATUS_MASTERED || tm.m_nStatus == TM_STATUS_FINISHED;
    // Any status outside the three named ones leaves the icon null, and the cell then shows a
    // space. That matches QuestionCounts, which puts the same values under not done.
    const char* icon = tm.m_nStatus == TM_STATUS_MASTERED   ? "img_r.png"
                       : tm.m_nStatus == TM_STATUS_FINISHED ? "img_hr.png"
                       : tm.m_nStatus == TM_STATUS_STARTED  ? "img_w.png"
                                                            : nullptr;
    const std::string status =
        icon ? plat::Format("<img src=\"img/%s\">", icon) : std::string("&nbsp;");
    // Writes the question's number twice, as the id of the row and of the link. The knowledge
    // point's full text becomes the tooltip over the short one.
    page.Piece(
        "<tr class=\"row\" id = \"%d\"><th  align=\"center\" width=\"50\" "
        "class=\"spec\">%s</th><td "
        "align=\"center\" width=\"50\">%s</td><td align=\"center\" width=\"100\"><SPAN "
        "TITLE=\"%s\">%s</SPAN></td><td align=\"left\" width=\"450\"><a class=\"row\" "
        "%s\"%d\"/>%s</a></td>%s</tr>\r\n",
        tm.m_nTmId, status.c_str(), tm.m_strCode.c_str(), title, tm.m_strZsdDesc.c_str(),
        done ? "id = " : "ID=", tm.m_nTmId, tm.m_strTmDesc.c_str(), done ? "</td>" : "");
}

void PracticeSection(PageText& page, const CKM& subject,
                     const std::vector<std::unique_ptr<CTM>>& questions) {
    // The numbers come from the questions linked under the chapter's knowledge points, whereas the
    // rows below come from the flat question list by chapter number. A question linked to no
    // knowledge point can thus be listed without being counted.
    const auto count = [](const CZhangjie& zj) {
        QuestionCounts counts;
        for (const auto& zsd : zj.m_arrZSD) {
            for (const CTM* tm : zsd->m_arrTM) counts.Add(tm->m_nStatus);
        }
        return counts;
    };
    const auto chapter = [&](int c, const CZhangjie& zj, const QuestionCounts& counts) {
        // The five numbers follow the order of the column heads given to ChapterSection: total,
        // not done, started, finished, mastered. A change in one place needs the same change in
        // the other and in the total row.
        page.Piece(
            "<tr><td  width=\"200\">%d.%s</td><td width=\"60\">%d</td><td width=\"60\">%d</td><td "
            "width=\"60\">%d</td><td width=\"60\">%d</td><td width=\"60\">%d</td>\r\n",
            c, zj.m_strName.c_str(), counts.total, counts.notDone, counts.started, counts.finished,
            counts.mastered);
        ChapterDetails(page, "exer", c);
        // Walks all questions for each chapter, so the rows keep the order of the question list.
        for (const auto& tm : questions) {
            if (tm->m_nZjId == zj.m_nZjId) QuestionRow(page, *tm);
        }
        page.Piece("</table></div>\r\n");
    };
    const QuestionCounts subjectCounts = ChapterSection<QuestionCounts>(
        page, "学习环节：练习",
        "<tr><td align=\"center\" width=\"200\">章节</td><td align=\"center\" "
        "width=\"60\">总数</td><td align=\"center\" width=\"60\">未做</td><td "
        "align=\"center\"width=\"60\">未完成</td><td align=\"center\"width=\"60\">完成</td><td "
        "align=\"center\"width=\"60\">掌握</td><td "
        "align=\"center\"width=\"60\">&nbsp;</td></tr></table>\r\n",
        subject, count, chapter);
    page.Piece(
        "<tr><td  width=\"200\">合计</td><td width=\"60\">%d</td><td width=\"60\">%d</td><td "
        "width=\"60\">%d</td><td width=\"60\">%d</td><td width=\"60\">%d</td><td "
        "width=\"60\">&nbsp;</td></tr></table>\r\n",
        subjectCounts.total, subjectCounts.notDone, subjectCounts.started, subjectCounts.finished,
        subjectCounts.mastered);
}

// Papers have no chapters, so this section is one plain table without fold-out blocks, in the
// order of the subject's list.
void PaperSection(PageText& page, const CKM& subject) {
    SectionHeading(page, "学习环节：考试", "12.0pt");
    page.Piece("<table id =\"examtable\" width=550px  cellpadding=\"0\" cellspacing=\"0\">\r\n");
    page.Piece(
        "<tr><td  align=\"center\" width=\"50\" >状态</td><td  align=\"center\" "
        "width=\"100\">编号</td><td  align=\"center\" width=\"100\">上次得分</td><td  "
        "align=\"center\" width=\"200\">上次考试时间</td><td  align=\"center\" "
        "width=\"100\">上次用时</td></tr>\r\n");
    for (const auto& test : subject.m_arrTest) {
        // A paper never sat has an empty status cell and no result.
        const bool sat = test->m_tLastChange > 0;
        std::string score = "&nbsp;";
        std::string when = "&nbsp;";
        std::string used = "&nbsp;";
        if (sat) {
            // Both branches open the table row and write the status cell; the shared piece after
            // them adds the other cells and closes the row. A score of exactly 60 counts as
            // passed.
            page.Piece(
                "<tr><th  align=\"center\" width=\"50\" class=\"spec\"><img src=\"img/%s\"></th>",
                test->m_nLastScore >= kPassScore ? "img_r.png" : "img_w.png");
            const plat::LocalTime t = plat::Clock::ToLocal(test->m_tLastChange);
            score = plat::Format("%d分", test->m_nLastScore);
            when = plat::Format("%02d-%02d %02d:%02d", t.month, t.day, t.hour, t.minute);
            // Drops the rest of a minute: 3599 seconds show as 59分钟, and less than a minute as
            // 0分钟.
            used = plat::Format("%d分钟", test->m_nTimeUsed / 60);
        } else {
            page.Piece("<tr><th  width=\"50\"  class=\"spec\">&nbsp;</th>");
        }
        // Papers of any kind other than the catalogue's carry the prefix 随机 before their number,
        // so paper 7 reads 随机试卷7.
        page.Piece(
            "<td  align=\"center\"  width=\"100\">%s试卷%d</td><td  align=\"center\" "
            "width=\"100\">%s</td><td  align=\"center\"  width=\"200\">%s</td><td  "
            "align=\"center\"  width=\"100\">%s</td></tr>\r\n",
            test->m_nKind == TEST_KIND_CATALOGUE ? "" : "随机", test->m_nTestId, score.c_str(),
            when.c_str(), used.c_str());
    }
    page.Piece("</table>");
}

}  // namespace

std::string ProgressReportBytes(const CKM* subject,
                                const std::vector<std::unique_ptr<CTM>>& questions, bool lessons,
                                bool lowWindow) {
    // Without a subject the sections are written without chapters or papers.
    const CKM none;
    // Refers to the empty subject when none is given, so the sections need no null checks. Both
    // live until the page is finished.
    const CKM& km = subject ? *subject : none;
    PageText page;
    ReportFrame(page);
    page.Piece(kTitle);
    page.Piece("<div style=\"overflow-y:auto; height:%dpx;\">", PaneHeight(kAreaHeight, lowWindow));
    // Lessons can be switched off as a whole; practice and papers are written in either case.
    if (lessons) LessonSection(page, km);
    PracticeSection(page, km, questions);
    PaperSection(page, km);
    // Ends the scrolling block opened above, which holds all the sections; the title stays outside
    // it and does not scroll away.
    page.Piece("</div>");
    page.Piece("</body>");
    FoldOutScript(page);
    // Also ends the script element that FoldOutScript left open.
    page.Piece("</script></html>");
    return page.FileBytes();
}

void ShowProgressReport(ShellHost* shell) {
    // Stops before any page is built when the report file cannot be written; the message has
    // already been shown by then.
    if (!CreateReportFile()) return;
    // Works from memory alone, with no query. A missing shell or subject still gives a page, with
    // headings and zero totals, and the lesson section is left out when g_bNoVideo is set.
    ShowReport(shell, ProgressReportBytes(shell ? shell->GetCurrentSubject() : nullptr, g_arrTM,
                                          !g_bNoVideo, LowWindow(shell)));
}

}  // namespace pages
