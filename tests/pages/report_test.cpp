// The study reports: the duration texts of every form, the three report
// pages byte for byte from a small study-record database the test writes
// (and from an empty one), a query that fails while the page is still
// written, and the reports as the report menu shows them in the right pane,
// with a session's details folded out by the page's own script.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data/records.h"
#include "golden.h"
#include "harness.h"
#include "host_stand_ins.h"
#include "page_driver.h"
#include "pages/htmldlg.h"
#include "pages/resources.h"
#include "pages/shell.h"
#include "pages/study_reports.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "platform/text.h"
#include "platform/window.h"
#include "windowed_fixture.h"

namespace {

using pages::DurationForm;
using pagetest::Golden;

// ---------------------------------------------------------------------------
// Duration texts

struct DurationCase {
    // Becomes the last part of the test's name, so it has to be unique in the suite and made of
    // letters, digits or underscores, which is what GoogleTest accepts.
    const char* name;
    // A double, so that fractions can be given. Rounding to a whole second comes before the split
    // into parts: 59.5 becomes 60 and is written as 1分, while 59.4 stays at 59秒.
    double seconds;
    // Expected text with seconds and the short 分 for minutes; &nbsp; stands where no part is above
    // zero.
    const char* full;
    // As the full text, but with minutes written 分钟.
    const char* fullMinutes;
    // Drops the seconds and leaves the string empty, not &nbsp;, when nothing remains: 59 seconds
    // give "".
    const char* runTime;
    // Drops the seconds too, but writes 分钟 and falls back to &nbsp;.
    const char* session;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DurationCase; without it a failing case is printed as raw bytes.
void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << c.name;
}

class DurationText : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationText, EachFormWritesItsPartsAboveZero) {
    const DurationCase& c = GetParam();
    // DurationText takes its length in days, so the seconds of the case are turned into a fraction
    // of a day: 90061 seconds are a day, an hour, a minute and a second.
    const double days = c.seconds / 86400.0;
    EXPECT_EQ(pages::DurationText(days, DurationForm::Full), c.full);
    EXPECT_EQ(pages::DurationText(days, DurationForm::FullMinutes), c.fullMinutes);
    EXPECT_EQ(pages::DurationText(days, DurationForm::RunTime), c.runTime);
    EXPECT_EQ(pages::DurationText(days, DurationForm::Session), c.session);
}

// Parts that are zero are left out, not written as 0, so 3600 gives 1小时 alone. A negative length
// reads the same as zero in the four forms.
INSTANTIATE_TEST_SUITE_P(
    Reports, DurationText,
    ::testing::Values(DurationCase{"Zero", 0, "&nbsp;", "&nbsp;", "", "&nbsp;"},
                      DurationCase{"HalfSecondRoundsUp", 59.5, "1分", "1分钟", "1分", "1分钟"},
                      DurationCase{"JustBelowHalfRoundsDown", 59.4, "59秒", "59秒", "", "&nbsp;"},
                      DurationCase{"NinetySeconds", 90, "1分30秒", "1分钟30秒", "1分", "1分钟"},
                      DurationCase{"OneHour", 3600, "1小时", "1小时", "1小时", "1小时"},
                      DurationCase{"HourAndMinute", 3660, "1小时1分", "1小时1分钟", "1小时1分",
                                   "1小时1分钟"},
                      DurationCase{"MoreThanADay", 90061, "1天1小时1分1秒", "1天1小时1分钟1秒",
                                   "1天1小时1分", "1天1小时1分钟"},
                      DurationCase{"ExactlyTwoDays", 172800, "2天", "2天", "2天", "2天"},
                      DurationCase{"Negative", -90, "&nbsp;", "&nbsp;", "", "&nbsp;"}),
    [](const ::testing::TestParamInfo<DurationCase>& info) {
        return std::string(info.param.name);
    });

struct HourMinuteCase {
    const char* name;
    // Whole seconds here, not days as in the duration texts above.
    int seconds;
    const char* text;
};

void PrintTo(const HourMinuteCase& c, std::ostream* os) {
    *os << c.name;
}

class HourMinuteText : public ::testing::TestWithParam<HourMinuteCase> {};

// Both thresholds are strict.
TEST_P(HourMinuteText, HoursAboveAnHourMinutesOfTheRestAboveAMinute) {
    // Worked through: 3660 is above 3600 and gives 1小时, but the 60 seconds left are not above 60
    // and add nothing; 3661 leaves 61 and adds 1分钟. Hours are not folded into days, so 90061
    // seconds are 25 hours and 61 seconds.
    EXPECT_EQ(pages::HourMinuteText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, HourMinuteText,
    ::testing::Values(HourMinuteCase{"Zero", 0, "&nbsp;"},
                      HourMinuteCase{"ExactlyAMinute", 60, "&nbsp;"},
                      HourMinuteCase{"JustAboveAMinute", 61, "1分钟"},
                      HourMinuteCase{"TwentyMinutes", 1200, "20分钟"},
                      HourMinuteCase{"ExactlyAnHour", 3600, "&nbsp;"},
                      HourMinuteCase{"HourAndOneMinuteShowsTheHour", 3660, "1小时"},
                      HourMinuteCase{"HourMinuteAndASecond", 3661, "1小时1分钟"},
                      HourMinuteCase{"MoreThanADay", 90061, "25小时1分钟"}),
    [](const ::testing::TestParamInfo<HourMinuteCase>& info) {
        return std::string(info.param.name);
    });

// ---------------------------------------------------------------------------
// The report pages from a study-record database

// Three chapters and four papers (two more papers than chapters).
std::unique_ptr<CKM> Subject() {
    auto km = std::make_unique<CKM>();
    km->m_nId = 1;
    // The first element spells out std::pair because the list's element type is deduced from it;
    // the bare braces after it could not be deduced on their own.
    for (auto [id, name] : {std::pair{1, "基础知识"}, {2, "绘图命令"}, {3, "编辑命令"}}) {
        auto zj = std::make_unique<CZhangjie>();
        zj->m_nZjId = id;
        zj->m_nKmId = 1;
        zj->m_strName = name;
        km->m_arrZhangjie.push_back(std::move(zj));
    }
    // Ids 1 to 4. The study records below also hold a paper 7, which therefore has no entry here.
    for (int id : {1, 2, 3, 4}) {
        auto test = std::make_unique<CTest>();
        test->m_nKmId = 1;
        test->m_nTestId = id;
        km->m_arrTest.push_back(std::move(test));
    }
    return km;
}

// Gives a test an open study-record database and helpers that insert one row each, with the user
// and subject fixed, so that a test names just the values the reports depend on.
class ReportTest : public datatest::WindowedFolderTest {
protected:
    void SetUp() override {
        WindowedFolderTest::SetUp();
        pages::ResetShellGlobals();
        MakeTemplate();
        Globals::OpenConnection();
        // A fatal failure in SetUp keeps the test body from running, which matters because Exec
        // dereferences g_pConnection without a check.
        ASSERT_TRUE(Globals::IsConnected());
    }

    void TearDown() override {
        pages::ResetShellGlobals();
        WindowedFolderTest::TearDown();
    }

    // Binds the values to the placeholders in the order given. The ASSERT returns from Exec alone:
    // after a failed insert the calling test goes on, already marked as failed.
    template <class... Values>
    void Exec(const char* sql, const Values&... values) {
        ASSERT_TRUE(g_pConnection->Execute(sql, values...)) << g_pConnection->LastError();
    }

    // Times are passed as text in the form "2026-03-01 10:00:00". Start and end may be equal, for
    // a session of no length.
    void Session(const char* id, const char* start, const char* end) {
        Exec(
            "INSERT INTO tb_op_login (f_sessionid, f_kmid, f_userid, f_start, f_end, f_jifen) "
            "VALUES (?, 1, 'u', ?, ?, 1)",
            id, start, end);
    }
    // The result stands before the times in this signature but is bound last, after them. The
    // operation id is "video" plus the start, so two lessons with the same start would share it.
    void Lesson(const char* session, int zj, const char* file, int result, const char* start,
                const char* end) {
        Exec(
            "INSERT INTO tb_op_video (f_userid, f_sessionid, f_opid, f_kmid, f_zjid, f_zsdid, "
            "f_filename, f_startpos, f_endpos, f_start, f_end, f_jifen, f_result, f_desc) "
            "VALUES ('u', ?, ?, 1, ?, 0, ?, 0, 0, ?, ?, 1, ?, '')",
            session, std::string("video") + start, zj, file, start, end, result);
    }
    // Takes the operation id whole, unlike the other helpers, because its prefix decides whether
    // the row counts as practice.
    void Attempt(const char* session, const std::string& opId, int zj, int zsd, int id, int result,
                 const char* start, const char* end) {
        Exec(
            "INSERT INTO tb_op_tm (f_userid, f_sessionid, f_opid, f_kmid, f_zjid, f_zsdid, "
            "f_id, f_start, f_end, f_jifen, f_result) VALUES ('u', ?, ?, 1, ?, ?, ?, ?, ?, 1, ?)",
            session, opId, zj, zsd, id, start, end, result);
    }
    // The score is bound after the times, though it comes before them in the parameters; swapping
    // the two would put a time into f_score.
    void Paper(const char* session, int id, int score, const char* start, const char* end) {
        Exec(
            "INSERT INTO tb_op_test (f_sessionid, f_opid, f_kmid, f_userid, f_id, f_start, "
            "f_end, f_score, f_jifen) VALUES (?, ?, 1, 'u', ?, ?, ?, ?, 1)",
            session, std::string("test") + start, id, start, end, score);
    }

    // Three sessions: one on 1 March with a lesson, practice and a paper;
    // one from 31 March to 1 April (across midnight and a month end) with a
    // lesson and practice; a short one with nothing in it.
    void WriteStudyRecords() {
        // The three lengths, 1:30:20, 0:30:05 and 0:00:59, add up to 2:01:24; the run time in the
        // summary drops the 24 seconds.
        Session("vrx20260301-100000", "2026-03-01 10:00:00", "2026-03-01 11:30:20");
        Session("vrx20260331-235000", "2026-03-31 23:50:00", "2026-04-01 00:20:05");
        Session("vrx20260402-090000", "2026-04-02 09:00:00", "2026-04-02 09:00:59");

        Lesson("vrx20260301-100000", 1, "vd.01.02.avi", 1, "2026-03-01 10:05:00",
               "2026-03-01 10:20:30");
        // Ten minutes across midnight: the time report must find 600 seconds for chapter 2, which
        // takes the dates into account as well as the times of day.
        Lesson("vrx20260331-235000", 2, "vd.02.01.avi", 0, "2026-03-31 23:55:00",
               "2026-04-01 00:05:00");

        // The one row of chapter 1 that counts as practice, 90 seconds long.
        Attempt("vrx20260301-100000", "op2026-03-01 10:21:00", 1, 1, 1001, 2, "2026-03-01 10:21:00",
                "2026-03-01 10:22:30");
        // Not practice: an examination question, and an id whose case differs.
        Attempt("vrx20260301-100000", "test_1_2026-03-01 10:40:00_1003", 1, 1, 1003, 1,
                "2026-03-01 10:41:00", "2026-03-01 10:51:00");
        // Ten minutes, as long as the examination question above. Counting one of them as practice
        // would turn chapter 1's 90 seconds into 690, counting both into 1290.
        Attempt("vrx20260301-100000", "OP2026-03-01 10:23:00", 1, 1, 1002, 1, "2026-03-01 10:23:00",
                "2026-03-01 10:33:00");
        // Practice across midnight and the month end, 180 seconds for chapter 2.
        Attempt("vrx20260331-235000", "op2026-03-31 23:58:00", 2, 4, 1015, 0, "2026-03-31 23:58:00",
                "2026-04-01 00:01:00");

        // Forty minutes, which the time report must show as 2400 seconds on the subject's first
        // paper.
        Paper("vrx20260301-100000", 1, 85, "2026-03-01 10:40:00", "2026-03-01 11:20:00");
        // A paper the subject does not have: only the activity shows it.
        Paper("vrx20260301-100000", 7, 40, "2026-03-01 11:21:00", "2026-03-01 11:22:00");
    }
};

TEST_F(ReportTest, SessionSummarySpansAcrossMidnightAndAMonthEnd) {
    WriteStudyRecords();
    const pages::SessionSummary s = pages::GatherSessionSummary();
    EXPECT_EQ(s.first, "2026-03-01");
    EXPECT_EQ(s.last, "2026-04-02");
    // 31 days 23 hours: 31 whole days, plus 1.
    EXPECT_EQ(s.span, "32");
    // The third session counts although nothing was done in it.
    EXPECT_EQ(s.count, "3");
    // 1:30:20 + 0:30:05 + 0:00:59.
    EXPECT_EQ(s.runTime, "2小时1分");
}

TEST_F(ReportTest, SpanCountsWholeDaysBetweenTheFirstAndLastStart) {
    // From here to session b are 23 hours: no whole day, plus 1, gives a span of 1 although the
    // dates differ. From here to session c are exactly two days, plus 1, which gives 3.
    Session("a", "2026-03-01 10:00:00", "2026-03-01 10:00:00");
    Session("b", "2026-03-02 09:00:00", "2026-03-02 09:00:00");
    EXPECT_EQ(pages::GatherSessionSummary().span, "1");
    Session("c", "2026-03-03 10:00:00", "2026-03-03 10:00:00");
    EXPECT_EQ(pages::GatherSessionSummary().span, "3");
}

TEST_F(ReportTest, TimeReportMatchesTheGoldenFile) {
    WriteStudyRecords();
    auto km = Subject();
    // Fills two places: the returned report, from which the page is written, and the spans in the
    // subject's own chapters and papers, which are checked next.
    const pages::TimeReport report = pages::GatherTimeReport(km.get());
    // The practice rows only ("op" in that case), summed per chapter.
    EXPECT_EQ(km->m_arrZhangjie[0]->m_spanPractice.GetTotalSeconds(), 90);
    EXPECT_EQ(km->m_arrZhangjie[1]->m_spanPractice.GetTotalSeconds(), 180);
    EXPECT_EQ(km->m_arrZhangjie[1]->m_spanVideo.GetTotalSeconds(), 600);
    EXPECT_EQ(km->m_arrTest[0]->m_spanTest.GetTotalSeconds(), 2400);
    const std::string bytes = pages::TimeReportBytes(report);
    // Comes before the comparison, so that a golden file it writes is already in place when Golden
    // reads it.
    pagetest::WriteGoldenIfAsked("report_time.htm", bytes);
    EXPECT_EQ(bytes, Golden("report_time.htm"));
}

TEST_F(ReportTest, TimeReportWithoutLessonsHasFourColumns) {
    WriteStudyRecords();
    // Has to be set before the report is gathered and written, so that both steps run with lessons
    // switched off.
    pages::g_bNoVideo = TRUE;
    auto km = Subject();
    const std::string bytes = pages::TimeReportBytes(pages::GatherTimeReport(km.get()));
    pagetest::WriteGoldenIfAsked("report_time_no_lessons.htm", bytes);
    EXPECT_EQ(bytes, Golden("report_time_no_lessons.htm"));
}

TEST_F(ReportTest, TimeReportOfAnEmptyDatabaseMatchesTheGoldenFile) {
    auto km = Subject();
    // What an earlier build set is not kept.
    km->m_arrZhangjie[0]->m_spanPractice.m_dDays = 1;
    const std::string bytes = pages::TimeReportBytes(pages::GatherTimeReport(km.get()));
    pagetest::WriteGoldenIfAsked("report_time_empty.htm", bytes);
    EXPECT_EQ(bytes, Golden("report_time_empty.htm"));
    // Finding no rows is not an error: the empty tables must not bring up a message box.
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ReportTest, ActivityReportMatchesTheGoldenFile) {
    WriteStudyRecords();
    const pages::ActivityReport report = pages::GatherActivityReport();
    // Fatal, because the lines below index into the sessions.
    ASSERT_EQ(report.sessions.size(), 3u);
    EXPECT_EQ(report.sessions[1].start, "03-31 23:50");
    EXPECT_EQ(report.sessions[1].end, "04-01 00:20");
    // 30 minutes and 5 seconds; the seconds are dropped, as in the session form of the duration
    // texts.
    EXPECT_EQ(report.sessions[1].duration, "30分钟");
    // A session without activity keeps its entry in the report, with no rows under it.
    EXPECT_TRUE(report.sessions[2].rows.empty());
    const std::string bytes = pages::ActivityReportBytes(report);
    pagetest::WriteGoldenIfAsked("report_activity.htm", bytes);
    EXPECT_EQ(bytes, Golden("report_activity.htm"));
}

TEST_F(ReportTest, ActivityReportOfAnEmptyDatabaseMatchesTheGoldenFile) {
    const std::string bytes = pages::ActivityReportBytes(pages::GatherActivityReport());
    pagetest::WriteGoldenIfAsked("report_activity_empty.htm", bytes);
    EXPECT_EQ(bytes, Golden("report_activity_empty.htm"));
    EXPECT_TRUE(Shown().empty());
}

// A session id is a value, never SQL: a quote in it finds its own rows.
TEST_F(ReportTest, SessionIdsAreBoundAsValues) {
    // Pasted into the text of a query, this id would make the condition true for other sessions'
    // rows as well, and the paper of session y would turn up under this session.
    Session("x' OR '1'='1", "2026-03-01 10:00:00", "2026-03-01 10:10:00");
    Session("y", "2026-03-01 11:00:00", "2026-03-01 11:10:00");
    Paper("y", 1, 90, "2026-03-01 11:01:00", "2026-03-01 11:05:00");
    const pages::ActivityReport report = pages::GatherActivityReport();
    ASSERT_EQ(report.sessions.size(), 2u);
    EXPECT_TRUE(report.sessions[0].rows.empty());
    ASSERT_EQ(report.sessions[1].rows.size(), 1u);
    EXPECT_EQ(report.sessions[1].rows[0].activity, "考试1（得分:90）");
    // An activity's length is written with the short 分, where the session's own duration has 分钟.
    EXPECT_EQ(report.sessions[1].rows[0].duration, "4分");
}

// A query that fails says why; the others still contribute and the page is
// written whole.
TEST_F(ReportTest, AFailingQueryShowsItsErrorAndThePageIsStillWritten) {
    WriteStudyRecords();
    // Makes the lesson query fail while the tables of the other queries stay intact.
    Exec("DROP TABLE tb_op_video");
    auto km = Subject();
    const pages::TimeReport report = pages::GatherTimeReport(km.get());
    // One message for the one failing query; fatal, as the next line reads its text.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("tb_op_video"), std::string::npos) << Shown()[0];
    EXPECT_EQ(report.chapters[0].lessonDays, 0);
    // The report holds its lengths in days, hence the factor 86400 to get back to the 90 seconds
    // of practice.
    EXPECT_EQ(report.chapters[0].practiceDays * 86400, 90);
    EXPECT_EQ(report.summary.count, "3");
    // The page bytes are GBK and the texts searched for are UTF-8, so the page is converted before
    // the search.
    const std::string page = plat::GbkToUtf8(pages::TimeReportBytes(report));
    EXPECT_NE(page.find("考卷1</td><td align=\"center\" width=\"100\">40分</td>"),
              std::string::npos);
    // The closing tags show that writing went on to the end of the page after the failure.
    EXPECT_NE(page.find("</table></div></body></html>"), std::string::npos);
}

// ---------------------------------------------------------------------------
// The progress report, from the study state in memory

// A subject's study state: lessons of every status in chapter 1, none in
// chapters 2 and 3; questions of every status, one of them without its
// knowledge-point record; papers sat with 59 and 60 points, one never sat,
// a random one never sat.
struct StudyState {
    // The subject owns the knowledge points and the list below owns the questions, while each side
    // refers to the other by raw pointer. Both must be alive while a report is built.
    std::unique_ptr<CKM> km = Subject();
    std::vector<std::unique_ptr<CTM>> questions;

    StudyState() {
        // The four lessons last 10861 seconds together, which the totals show as 3小时1分钟. For those
        // not finished, the position reached is taken off: 1800 + (1800 - 600) + 3600 = 6600
        // seconds, or 1小时50分钟.
        AddLesson(1, "vd.01.01.avi", 1800, "直线命令", 0, 0);
        AddLesson(1, "vd.01.02.avi", 3661, "圆命令", 1, 0);
        AddLesson(1, "vd.01.03.avi", 1800, "矩形命令", -1, 600);
        // A file name without the dotted number parts that the other three lessons have.
        AddLesson(1, "nodots", 3600, "没有编号", 0, 0);
        CZSD* p1 = AddPoint(0, 1, "启动与退出");
        // Has no questions yet; the test of the totals adds its own to this point.
        AddPoint(1, 4, "绘图");
        AddQuestion(1001, "1-1", 1, p1, 0);
        AddQuestion(1002, "1-2", 1, p1, -1);
        AddQuestion(1003, "1-3", 1, p1, 1);
        AddQuestion(1004, "1-4", 1, p1, 2);
        // With no point to list it, this question is left out of the practice totals: the test of
        // the totals adds six questions to the four above and expects 10, not 11.
        AddQuestion(1015, "2-1", 2, nullptr, 0);
        // The scores lie on either side of 60. The first argument is an index, so this is the
        // paper with id 1.
        SitPaper(0, 59, 1500);
        SitPaper(1, 60, 119);
        km->m_arrTest[3]->m_nKind = TEST_KIND_RANDOM;
    }

    void AddLesson(int zj, const char* file, int length, const char* desc, int status, int pos) {
        auto v = std::make_unique<CVideo>();
        v->m_nKmId = 1;
        v->m_nZjId = zj;
        v->m_strFileName = file;
        v->m_nLength = length;
        v->m_strDesc = desc;
        v->m_nStatus = status;
        v->m_nEndPos = pos;
        km->m_arrVideo.push_back(std::move(v));
    }
    // The chapter is an index from 0, not the chapter's id. The returned pointer stays valid after
    // the move, since the chapter takes over the same object.
    CZSD* AddPoint(int chapter, int id, const char* desc) {
        auto zsd = std::make_unique<CZSD>();
        zsd->m_nId = id;
        zsd->m_strDesc = desc;
        CZSD* p = zsd.get();
        km->m_arrZhangjie[static_cast<std::size_t>(chapter)]->m_arrZSD.push_back(std::move(zsd));
        return p;
    }
    void AddQuestion(int id, const char* code, int zj, CZSD* point, int status) {
        auto tm = std::make_unique<CTM>();
        tm->m_nTmId = id;
        tm->m_strCode = code;
        tm->m_nZjId = zj;
        tm->m_pZSD = point;
        tm->m_strZsdDesc = plat::Format("要点%d", id);
        tm->m_strTmDesc = plat::Format("题目%d的要求", id);
        tm->m_nStatus = status;
        // Links the question back to its point, and must happen before the move below, which
        // leaves tm empty.
        if (point) point->m_arrTM.push_back(tm.get());
        questions.push_back(std::move(tm));
    }
    void SitPaper(int index, int score, int seconds) {
        CTest& t = *km->m_arrTest[static_cast<std::size_t>(index)];
        t.m_nLastScore = score;
        t.m_nTimeUsed = seconds;
        // The index shifts the hour, so the two papers get different times: 10:40 for the first
        // and 11:40 for the second.
        t.m_tLastChange = plat::Clock::FromLocal({2026, 3, 1, 10 + index, 40, 0, 0});
    }
};

// Needs neither database nor window, as the page is built from the state in memory alone.
// GoogleTest makes a new fixture object per test, so a test starts with a fresh state.
class ProgressReportTest : public ::testing::Test {
protected:
    StudyState m_state;
};

TEST_F(ProgressReportTest, MatchesTheGoldenFile) {
    const std::string bytes =
        pages::ProgressReportBytes(m_state.km.get(), m_state.questions, true, false);
    pagetest::WriteGoldenIfAsked("report_progress.htm", bytes);
    EXPECT_EQ(bytes, Golden("report_progress.htm"));
}

TEST_F(ProgressReportTest, WithoutLessonsThePageStartsWithThePractice) {
    const std::string page = plat::GbkToUtf8(
        pages::ProgressReportBytes(m_state.km.get(), m_state.questions, false, false));
    // No mention of lessons may remain, neither a heading nor a column.
    EXPECT_EQ(page.find("听课"), std::string::npos);
    // The search text runs from the end of the enclosing block's style straight into the practice
    // heading, so the test fails if something is written between the two.
    EXPECT_NE(page.find("height:470px;\"><h4 align=center style='margin-top:13pt;margin-right:0cm;"
                        "margin-bottom:5.0pt;margin-left:0cm;text-align:left;'><span "
                        "style='font-family:黑体;font-size:12.0pt'>学习环节：练习"),
              std::string::npos);
}

TEST_F(ProgressReportTest, WithoutASubjectOnlyTheHeadsAreWritten) {
    const std::string page =
        plat::GbkToUtf8(pages::ProgressReportBytes(nullptr, m_state.questions, true, false));
    // A count of 0 and an empty length: the total row is written even with no lessons to add up.
    EXPECT_NE(page.find("合计</td><td width=\"150\">0/&nbsp;</td>"), std::string::npos);
    EXPECT_EQ(page.find("试卷"), std::string::npos);
}

// ---------------------------------------------------------------------------
// The reports in the right pane

class ReportPaneTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the windows would be created on top of a half-made fixture.
        if (HasFatalFailure()) return;
        pages::RegisterPageResources();
        m_km = Subject();
        g_pCurKM = m_km.get();
        m_shell.subject = m_km.get();
        // The host comes first because the right pane is created as its child.
        ASSERT_TRUE(m_host.CreateEx(0, "Tessaly", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1017, 688),
                                    nullptr, 0));
        m_app.m_pMainWnd = &m_host;
        ASSERT_TRUE(m_right.Create(pages::IDD_HTML_CHILD, &m_host));
        m_right.SetWindowPos(nullptr, 250, 42, 763, 562, SWP_NOZORDER | SWP_SHOWWINDOW);
        m_shell.right = &m_right;
        UseSampleSkin();
    }

    // Clears the raw pointers while their targets still exist, then destroys the child pane before
    // its parent and leaves the database fixture for last.
    void TearDown() override {
        m_app.m_pMainWnd = nullptr;
        g_pCurKM = nullptr;
        m_right.DestroyWindow();
        m_host.DestroyWindow();
        ReportTest::TearDown();
    }

    std::string Eval(const std::string& script) {
        return testing_support::EvalIn(*m_right.GetBrowser(), script);
    }

    // Pages load and react to clicks asynchronously, so a test waits for its condition here before
    // it reads a result with Eval.
    bool WaitForPage(const std::string& condition) {
        return testing_support::WaitForPageIn(*m_right.GetBrowser(), condition);
    }

    // With TESSALY_SCREENSHOT_DIR set, the pages are shown with the sample
    // course's style sheets and pictures, and Screenshot saves the main
    // window's picture there.
    static const char* ScreenshotDir() { return std::getenv("TESSALY_SCREENSHOT_DIR"); }
    void UseSampleSkin() {
        // Ordinary runs skip the copying and show the pages without the skin.
        if (!ScreenshotDir()) return;
        namespace fs = std::filesystem;
        for (const char* folder : {"css", "img"}) {
            fs::copy(fs::path(TESSALY_APPDIR) / "pf_blue" / folder, m_dir / "pf_blue" / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    void Screenshot(const char* name) {
        const char* dir = ScreenshotDir();
        if (!dir) return;
        HBITMAP shot = PrintWindow(&m_host);
        ASSERT_NE(shot, nullptr);
        // EXPECT, not ASSERT, so that the bitmap below is released even when saving fails.
        EXPECT_TRUE(SaveBitmapPng(shot, std::string(dir) + "/" + name));
        DeleteBitmap(shot);
    }

    std::unique_ptr<CKM> m_km;
    CWinApp m_app;
    CWnd m_host;  // the window the panes are children of
    pagetest::Calls m_calls;
    // Holds a reference to m_calls, so it has to be declared after it.
    pagetest::ShellStandIn m_shell{m_calls};
    CHtmlDlg m_right{pages::PageHosts{}, TRUE};
};

// Each entry of the report menu writes .analysis.htm anew and shows it.
TEST_F(ReportPaneTest, ReportMenuEntriesWriteAndShowTheirReports) {
    WriteStudyRecords();
    CHtmlDlg menu(pages::PageHosts{&m_shell}, TRUE);
    const std::string path = Globals::SkinPath(pages::kReportFile);
    const struct {
        int n;
        const char* title;
    } entries[] = {{1, "学习用时分析报告"}, {2, "学习活动记录"}, {3, "学习进度分析"}};
    for (const auto& e : entries) {
        // The three entries show the same path, so without clearing it a path left by the entry
        // before would pass the check below.
        m_right.m_strCurrentUrl.clear();
        menu.OnBtnAna(e.n);
        EXPECT_EQ(m_right.m_strCurrentUrl, path) << e.n;
        // A missing file becomes an empty page, on which the title search fails. Since the file
        // name is shared too, the title proves that this entry wrote it anew.
        const std::string page = plat::GbkToUtf8(ReadFile("pf_blue/.analysis.htm").value_or(""));
        EXPECT_NE(page.find(e.title), std::string::npos) << e.n;
    }
    EXPECT_TRUE(Shown().empty());
}

// Without a connection every query says so; the page is still shown.
TEST_F(ReportPaneTest, WithoutADatabaseEachQuerySaysSoAndThePageIsShown) {
    g_pConnection.reset();
    CHtmlDlg menu(pages::PageHosts{&m_shell}, TRUE);
    menu.OnBtnAna(1);
    // Five messages for the five queries of the time report.
    EXPECT_EQ(Shown(), std::vector<std::string>(5, pages::kNoConnectionText));
    EXPECT_EQ(m_right.m_strCurrentUrl, Globals::SkinPath(pages::kReportFile));
}

TEST_F(ReportPaneTest, AReportFileThatCannotBeCreatedIsReportedAndNothingElse) {
    // A folder with the report's name keeps the file from being created.
    std::filesystem::create_directory(m_dir / "pf_blue" / pages::kReportFile);
    // With no connection a query would add its own message. Exactly three boxes for three entries
    // therefore show that the file is created before a query runs.
    g_pConnection.reset();
    m_right.m_strCurrentUrl = "shown before";
    CHtmlDlg menu(pages::PageHosts{&m_shell}, TRUE);
    for (int n : {1, 2, 3}) menu.OnBtnAna(n);
    EXPECT_EQ(Shown(), std::vector<std::string>(3, "文件创建失败!"));
    EXPECT_EQ(m_right.m_strCurrentUrl, "shown before");
}

// The "详情" link of a session shows its block of details, a second click
// hides it again.
TEST_F(ReportPaneTest, ASessionsDetailsFoldOutAndBackInTheBrowser) {
    WriteStudyRecords();
    CHtmlDlg menu(pages::PageHosts{&m_shell}, TRUE);
    menu.OnBtnAna(2);
    ASSERT_TRUE(WaitForPage("!!document.getElementById('action1')"));
    EXPECT_EQ(Eval("getComputedStyle(document.getElementById('action1')).display"), "none");
    const std::string link = "document.querySelector(\"a[href*='action1']\")";
    Eval(link + ".click()");
    ASSERT_TRUE(
        WaitForPage("getComputedStyle(document.getElementById('action1')).display != "
                    "'none'"));
    // The lesson, the one practice question and both papers, including paper 7, which the subject
    // lacks. The examination question and the id starting with "OP" are left out.
    EXPECT_EQ(Eval("String(document.querySelectorAll('#action1 tr.row').length)"), "4");
    // Unfolding one session must leave the others folded.
    EXPECT_EQ(Eval("getComputedStyle(document.getElementById('action2')).display"), "none");
    Screenshot("activity_report.png");
    Eval(link + ".click()");
    EXPECT_TRUE(
        WaitForPage("getComputedStyle(document.getElementById('action1')).display == "
                    "'none'"));
}

// The 合计 rows as the learner reads them: each column its own total. The
// questions of chapter 2 make every status's count differ from the others
// (not done 1, started 2, finished 3, mastered 4), so a total taken from
// the wrong column shows.
TEST_F(ReportPaneTest, ProgressReportTotalsEachColumnOnItsOwn) {
    StudyState state;
    CZSD* drawing = state.km->m_arrZhangjie[1]->m_arrZSD.at(0).get();
    // AddQuestion lengthens the point's list, so the ids run from 1016 to 1021 without a counter.
    for (int status : {-1, 1, 1, 2, 2, 2}) {
        state.AddQuestion(1016 + static_cast<int>(drawing->m_arrTM.size()), "2-x", 2, drawing,
                          status);
    }
    // Moving the list hands over ownership but leaves the questions at the same addresses, so the
    // points' pointers to them stay good.
    g_arrTM = std::move(state.questions);
    m_shell.subject = state.km.get();
    CHtmlDlg menu(pages::PageHosts{&m_shell}, TRUE);
    menu.OnBtnAna(3);
    ASSERT_TRUE(WaitForPage("document.querySelectorAll('#examtable tr').length == 5"));
    // Joins the cells of each row that begins with 合计. The bar at the end of a line comes from an
    // empty last cell.
    EXPECT_EQ(Eval("Array.from(document.querySelectorAll('tr'))"
                   ".filter(r => r.cells.length && r.cells[0].textContent.trim() == '合计')"
                   ".map(r => Array.from(r.cells).map(c => c.textContent.trim()).join('|'))"
                   ".join('\\n')"),
              "合计|4/3小时1分钟|1/1小时1分钟|3/1小时50分钟|\n"
              "合计|10|1|2|3|4|");
    m_shell.subject = nullptr;
}

TEST_F(ReportPaneTest, ProgressReportOfTheCurrentSubjectFoldsOutAChapter) {
    StudyState state;
    g_arrTM = std::move(state.questions);
    m_shell.subject = state.km.get();
    CHtmlDlg menu(pages::PageHosts{&m_shell}, TRUE);
    menu.OnBtnAna(3);
    ASSERT_TRUE(WaitForPage("document.querySelectorAll('#examtable tr').length == 5"));
    Eval("document.querySelector(\"a[href*='exer1']\").click()");
    ASSERT_TRUE(
        WaitForPage("getComputedStyle(document.getElementById('exer1')).display != "
                    "'none'"));
    // The four questions of chapter 1, one per status.
    EXPECT_EQ(Eval("String(document.querySelectorAll('#exer1 tr.row').length)"), "4");
    Screenshot("progress_report.png");
    m_shell.subject = nullptr;
}

}  // namespace
