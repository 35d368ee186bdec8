// The main window's generated pages, byte for byte: GBK text in which every
// CR LF of a piece reaches the file as CR CR LF, as a text-mode stream wrote
// it. The golden files hold the expected bytes.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/records.h"
#include "golden.h"
#include "pages/home_page.h"
#include "pages/page_text.h"

namespace {

using pagetest::Golden;

// A subject whose chapters are numbered 1, 2 and 12, in that catalogue order.
std::unique_ptr<CKM> SubjectWithChapters() {
    auto km = std::make_unique<CKM>();
    km->m_nId = 1;
    for (auto [id, name] : {std::pair{1, "基础知识"}, {2, "绘图命令"}, {12, "尺寸标注"}}) {
        auto zj = std::make_unique<CZhangjie>();
        zj->m_nZjId = id;
        zj->m_nKmId = 1;
        zj->m_strName = name;
        km->m_arrZhangjie.push_back(std::move(zj));
    }
    return km;
}

struct PageCase {
    const char* name;
    std::string (*write)();
    const char* golden;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class GeneratedPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(GeneratedPage, MatchesItsGoldenFileByteForByte) {
    const std::string expected = Golden(GetParam().golden);
    ASSERT_FALSE(expected.empty()) << GetParam().golden;
    EXPECT_EQ(GetParam().write(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, GeneratedPage,
    ::testing::Values(
        PageCase{"HomeWithLessonsAndDatabase",
                 [] {
                     return pages::HomePageBytes({true, true, 688, 0, 20120302});
                 },
                 "home_full.htm"},
        // Neither lessons nor database: no lessons, analysis or update button,
        // and the left cell stays open; 600 pixels high: the shorter spacer.
        PageCase{"HomeWithoutLessonsOrDatabaseOnALowWindow",
                 [] {
                     return pages::HomePageBytes({false, false, 600, 2, 20120302});
                 },
                 "home_no_lessons_no_database_low.htm"},
        PageCase{"HomeForAnUnknownCustomer",
                 [] {
                     return pages::HomePageBytes({true, false, 688, 7, 20150415});
                 },
                 "home_no_database_other_customer.htm"},
        PageCase{"ExerciseChapters",
                 [] {
                     return pages::MenuPageBytes(pages::kClassExer,
                                                 pages::ChapterLinks(SubjectWithChapters().get()));
                 },
                 "left_exercise_chapters.htm"},
        PageCase{
            "ExerciseChaptersWithoutASubject",
            [] { return pages::MenuPageBytes(pages::kClassExer, pages::ChapterLinks(nullptr)); },
            "left_exercise_chapters_no_subject.htm"},
        PageCase{
            "LessonChaptersWithoutASubject",
            [] { return pages::MenuPageBytes(pages::kClassVideo, pages::ChapterLinks(nullptr)); },
            "left_lesson_chapters_no_subject.htm"},
        PageCase{"Reports",
                 [] { return pages::MenuPageBytes(pages::kClassAna, pages::ReportLinks()); },
                 "left_reports.htm"},
        PageCase{"Help", [] { return pages::MenuPageBytes(pages::kClassHelp, pages::HelpLinks()); },
                 "left_help.htm"},
        PageCase{"RandomPaper", [] { return pages::RandomPaperPageBytes(false); },
                 "left_random_paper.htm"}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// The footer picks its line by customer: 0 and 1 the same, 2 another, the
// rest none.
TEST(HomeFooter, CustomersZeroAndOneShareTheirLine) {
    EXPECT_EQ(pages::HomeFooterText(0), pages::HomeFooterText(1));
    EXPECT_NE(pages::HomeFooterText(0), pages::HomeFooterText(2));
    EXPECT_FALSE(pages::HomeFooterText(2).empty());
    EXPECT_EQ(pages::HomeFooterText(3), "");
    EXPECT_EQ(pages::HomeFooterText(-1), "");
}

// Pieces are printf formats: "%%" is a percent sign; a line end a piece
// holds becomes CR CR LF, a bare LF CR LF; GBK on disk.
TEST(PageText, WritesPiecesTheWayATextModeStreamDoes) {
    pages::PageText page;
    page.Piece("<TD WIDTH=%d%%>\r\n", 60);
    page.Piece("中\n");
    EXPECT_EQ(page.Text(), "<TD WIDTH=60%>\r\n中\n");
    EXPECT_EQ(page.FileBytes(), "<TD WIDTH=60%>\r\r\n\xd6\xd0\r\n");
}

TEST(PageText, AFileThatCannotBeCreatedIsReported) {
    EXPECT_FALSE(pages::WritePageFile("\\no-such-folder-anywhere\\pf_blue\\.home.htm", "x"));
}

}  // namespace
