// The course catalogue loader: records, selection, links, display codes,
// papers, and the fields' reading rules.

#include <gtest/gtest.h>

#include "data/globals.h"
#include "data_fixture.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

// LoadWith puts these seven lines ahead of a test's own: one subject, three chapters and one
// knowledge point per chapter. The ids tie them together: points 11, 21 and 31 belong to chapters
// 1, 2 and 3 of subject 1. The spaces around the subject name are deliberate, since the loaded
// m_strName is expected without them.
const char* const SUBJECT = "<type:km><id:1><name: Plotvane 绘图 ><version:3>";
const char* const CHAPTER_1 = "<type:zj><kmid:1><zjid:1><name:基本操作>";
const char* const CHAPTER_2 = "<type:zj><kmid:1><zjid:2><name:绘图>";
const char* const CHAPTER_3 = "<type:zj><kmid:1><zjid:3><name:编辑>";
// The padded text and the require value of 2, where the other two points have 1, make this the
// point whose fields the tree test checks: it expects "启动" without spaces.
const char* const POINT_1 = "<type:zsd><kmid:1><zjid:1><id:11><require:2><desc: 启动 >";
const char* const POINT_2 = "<type:zsd><kmid:1><zjid:2><id:21><require:1><desc:直线>";
const char* const POINT_3 = "<type:zsd><kmid:1><zjid:3><id:31><require:1><desc:移动>";

// The disabled argument is the whole field and not just its value, so a test can leave the field
// out by passing "". tmdesc stays last because its value runs to the last bracket of the line; a
// field placed after it would become part of the text. For a linked question zj and zsd must name
// a pair from the fixed lines, such as 2 and 21.
std::string Question(int id, int zj, int zsd, const std::string& disabled = "<disabled:1>",
                     const std::string& text = "任务") {
    return "<type:tm><tmid:" + std::to_string(id) + "><kmid:1><zjid:" + std::to_string(zj) +
           "><zsdid:" + std::to_string(zsd) + "><diff:2>" + disabled +
           "<jifen:1><zsddesc:要点><tmdesc:" + text + ">";
}

class CatalogueTest : public datatest::ProgramFolderTest {
protected:
    // The fixed records come first because a record links only to what was read before it. Tests
    // that need another order, or no subject at the start, call LoadCatalogue directly.
    void LoadWith(std::vector<std::string> lines) {
        std::vector<std::string> all = {SUBJECT, CHAPTER_1, CHAPTER_2, CHAPTER_3,
                                        POINT_1, POINT_2,   POINT_3};
        all.insert(all.end(), lines.begin(), lines.end());
        LoadCatalogue(all);
    }
    // Gives the ids in list order, so one comparison shows both which questions were kept and how
    // they are ordered.
    std::vector<int> QuestionIds() const {
        std::vector<int> ids;
        for (const auto& tm : g_arrTM) ids.push_back(tm->m_nTmId);
        return ids;
    }
};

TEST_F(CatalogueTest, ReadsTheRecordTreeAndLinksIt) {
    LoadWith({Question(1001, 1, 11), Question(1002, 2, 21),
              "<type:video><kmid:1><zjid:2><filename:直线.avi>"
              "<length:95><jifen:1><desc:画直线>"});
    ASSERT_EQ(g_arrKM.size(), 1u);
    // The comparisons with &km and &point below check addresses, not contents: the links must lead
    // to the very records held in the lists, not to equal copies.
    CKM& km = *g_arrKM[0];
    EXPECT_EQ(g_pCurKM, &km);
    EXPECT_EQ(km.m_nId, 1);
    EXPECT_EQ(km.m_strName, "Plotvane 绘图");
    EXPECT_EQ(km.m_nVersion, 3);
    ASSERT_EQ(km.m_arrZhangjie.size(), 3u);
    EXPECT_EQ(km.m_arrZhangjie[0]->m_strName, "基本操作");
    EXPECT_EQ(km.m_arrZhangjie[0]->m_pKM, &km);
    CZSD& point = *km.m_arrZhangjie[0]->m_arrZSD.at(0);
    EXPECT_EQ(point.m_strDesc, "启动");
    EXPECT_EQ(point.m_nRequire, 2);
    EXPECT_EQ(point.m_pZhangjie, km.m_arrZhangjie[0].get());
    ASSERT_EQ(g_arrTM.size(), 2u);
    const CTM& tm = *g_arrTM[0];
    EXPECT_EQ(tm.m_nTmId, 1001);
    EXPECT_EQ(tm.m_nDiff, 2);
    EXPECT_EQ(tm.m_strZsdDesc, "要点");
    EXPECT_EQ(tm.m_strTmDesc, "任务");
    EXPECT_EQ(tm.m_pZSD, &point);
    EXPECT_EQ(tm.m_pKM, &km);
    // Question 1002 names point 21, so point 11 must list the first question alone.
    EXPECT_EQ(point.m_arrTM, std::vector<CTM*>{g_arrTM[0].get()});
    ASSERT_EQ(km.m_arrVideo.size(), 1u);
    EXPECT_EQ(km.m_arrVideo[0]->m_strFileName, "直线.avi");
    EXPECT_EQ(km.m_arrVideo[0]->m_nLength, 95);
    EXPECT_EQ(km.m_arrVideo[0]->m_strDesc, "画直线");
}

// --- which question lines are kept ----------------------------------------------------------

struct SelectionCase {
    // Becomes part of the generated test name, so it has to be unique within the suite and made of
    // letters and digits, as gtest requires.
    const char* name;
    std::string line;
    // True when the line must end up in g_arrTM.
    bool kept;
};

class CatalogueSelection : public CatalogueTest,
                           public testing::WithParamInterface<SelectionCase> {};

TEST_P(CatalogueSelection, QuestionLineIsKeptOnlyWhenSelected) {
    LoadWith({GetParam().line});
    // The fixed lines hold no question, so the size of the list alone tells whether the line under
    // test was kept.
    EXPECT_EQ(g_arrTM.size(), GetParam().kept ? 1u : 0u);
}

// Despite its name, a nonzero disabled value keeps the question: 1, -1 and " 2" do, while 0, an
// empty value, "yes" and a missing field drop it. The value of type is compared without regard to
// case, but the keys are not: "TM" is accepted, "<TMID:" is not found. Fields may stand in any
// order, yet a missing jifen drops the line even when disabled is 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, CatalogueSelection,
    testing::Values(
        SelectionCase{"DisabledOne", Question(1001, 1, 11, "<disabled:1>"), true},
        SelectionCase{"DisabledZero", Question(1001, 1, 11, "<disabled:0>"), false},
        SelectionCase{"DisabledMissing", Question(1001, 1, 11, ""), false},
        SelectionCase{"DisabledNotANumber", Question(1001, 1, 11, "<disabled:yes>"), false},
        SelectionCase{"DisabledEmpty", Question(1001, 1, 11, "<disabled:>"), false},
        SelectionCase{"DisabledNegative", Question(1001, 1, 11, "<disabled:-1>"), true},
        SelectionCase{"DisabledLeadingSpace", Question(1001, 1, 11, "<disabled: 2>"), true},
        SelectionCase{"TypeInCapitals",
                      "<type:TM><tmid:1001><kmid:1><zjid:1><zsdid:11><diff:1><disabled:1>"
                      "<jifen:1><zsddesc:a><tmdesc:b>",
                      true},
        SelectionCase{"KeyInCapitals",
                      "<type:tm><TMID:1001><kmid:1><zjid:1><zsdid:11><diff:1><disabled:1>"
                      "<jifen:1><zsddesc:a><tmdesc:b>",
                      false},
        SelectionCase{"KeysInAnyOrder",
                      "<tmdesc:b><zsddesc:a><jifen:1><disabled:1><diff:1><zsdid:11><zjid:1>"
                      "<kmid:1><tmid:1001><type:tm>",
                      true},
        SelectionCase{"NoTypeField",
                      "<tmid:1001><kmid:1><zjid:1><zsdid:11><diff:1><disabled:1><jifen:1>"
                      "<zsddesc:a><tmdesc:b>",
                      false},
        SelectionCase{"MissingJifen",
                      "<type:tm><tmid:1001><kmid:1><zjid:1><zsdid:11><diff:1><disabled:1>"
                      "<zsddesc:a><tmdesc:b>",
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- field values ---------------------------------------------------------------------------

struct TextCase {
    const char* name;
    std::string line;
    // Expected byte for byte, including outer spaces and any brackets the value runs across.
    std::string tmDesc;
    int tmId;
};

class CatalogueText : public CatalogueTest, public testing::WithParamInterface<TextCase> {};

TEST_P(CatalogueText, FieldValuesFollowTheReadingRules) {
    LoadWith({GetParam().line});
    // An ASSERT, because the lines below index the first element and must not run on an empty
    // list.
    ASSERT_EQ(g_arrTM.size(), 1u);
    EXPECT_EQ(g_arrTM[0]->m_strTmDesc, GetParam().tmDesc);
    EXPECT_EQ(g_arrTM[0]->m_nTmId, GetParam().tmId);
}

// The tmdesc value ends at the last '>' of the line, not at the next one. With "<tmid:1999>"
// appended, the description therefore grows to "任务><tmid:1999", while the id stays 1004 because
// the first tmid counts. A number ends where its digits end, so "1006abc" reads as 1006. Unlike a
// subject name, the task text keeps its outer spaces.
INSTANTIATE_TEST_SUITE_P(
    Lines, CatalogueText,
    testing::Values(
        TextCase{"BracketInsideTheLastField",
                 Question(1001, 1, 11, "<disabled:1>", "输入<Enter>确认"), "输入<Enter>确认", 1001},
        TextCase{
            "TextNotLastRunsToTheLastBracket",
            "<type:tm><tmdesc:按<F1>键><tmid:1003><kmid:1><zjid:1><zsdid:11><diff:1><disabled:1><"
            "jifen:1>"
            "<zsddesc:a>",
            "按<F1>键><tmid:1003><kmid:1><zjid:1><zsdid:11><diff:1><disabled:1><jifen:1><zsddesc:a",
            1003},
        TextCase{"FirstOccurrenceCounts", Question(1004, 1, 11) + "<tmid:1999>", "任务><tmid:1999",
                 1004},
        TextCase{"TextKeptAsItStands", Question(1005, 1, 11, "<disabled:1>", "  两端空格  "),
                 "  两端空格  ", 1005},
        TextCase{"NumberWithTrailingText",
                 "<type:tm><tmid:1006abc><kmid:1><zjid:1><zsdid:11><diff:1>"
                 "<disabled:1><jifen:1><zsddesc:a><tmdesc:b>",
                 "b", 1006}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueTest, SubjectIdIsLookedForFromItsTypeFieldOn) {
    // The id 7 stands before the type field and is passed over; the 2 after it is the one read.
    LoadCatalogue({"<id:7><type:km><name:x><id:2>"});
    ASSERT_EQ(g_arrKM.size(), 1u);
    EXPECT_EQ(g_arrKM[0]->m_nId, 2);
}

// --- order: codes, load order, links ----------------------------------------------------------

TEST_F(CatalogueTest, DisplayCodesRestartWithEveryRunOfAChapter) {
    // A code is the chapter number and a count within an unbroken run of that chapter. 1002 and
    // 1003 give 2-1 and 2-2, 1004 gives 3-1, and 1005 opens a new run at 2-1 again. 1006 is
    // dropped and neither takes a number nor ends the run, so 1007 becomes 2-2. Codes can thus
    // repeat and do not identify a question.
    LoadWith({Question(1001, 1, 11), Question(1002, 2, 21), Question(1003, 2, 21),
              Question(1004, 3, 31), Question(1005, 2, 21), Question(1006, 2, 21, "<disabled:0>"),
              Question(1007, 2, 21)});
    std::vector<std::string> codes;
    for (const auto& tm : g_arrTM) codes.push_back(tm->m_strCode);
    EXPECT_EQ(codes, (std::vector<std::string>{"1-1", "2-1", "2-2", "3-1", "2-1", "2-2"}));
}

TEST_F(CatalogueTest, FirstRunOfAChapterOtherThanOneStartsAtOne) {
    // The first question has no predecessor to differ from, so its chapter must still count as a
    // new run, whatever its number.
    LoadWith({Question(1010, 3, 31), Question(1011, 1, 11)});
    EXPECT_EQ(g_arrTM[0]->m_strCode, "3-1");
    EXPECT_EQ(g_arrTM[1]->m_strCode, "1-1");
}

TEST_F(CatalogueTest, LoadOrderCountsDroppedQuestionLinesToo) {
    // The count runs over question lines, kept or not: 1001 is 1, 1002 is 2, 1003 is 3 and 1004 is
    // 4. The chapter line between them does not count, or 1004 would get 5.
    LoadWith({Question(1001, 1, 11, "<disabled:0>"), Question(1002, 1, 11),
              "<type:zj><kmid:1><zjid:9>", Question(1003, 1, 11, ""), Question(1004, 1, 11)});
    ASSERT_EQ(QuestionIds(), (std::vector<int>{1002, 1004}));
    EXPECT_EQ(g_arrTM[0]->m_nLoadOrder, 2);
    EXPECT_EQ(g_arrTM[1]->m_nLoadOrder, 4);
}

TEST_F(CatalogueTest, RecordsMustFollowWhatTheyLinkTo) {
    // Three records are lost here: the chapter before its subject, the point before its chapter,
    // and the chapter of subject 5, which does not exist. CHAPTER_1 is the one chapter left, and
    // it has no points.
    LoadCatalogue({"<type:zj><kmid:1><zjid:1><name:early>", SUBJECT,
                   "<type:zsd><kmid:1><zjid:1><id:11><require:1><desc:early point>", CHAPTER_1,
                   "<type:zj><kmid:5><zjid:2><name:other subject>", Question(1001, 1, 11)});
    ASSERT_EQ(g_arrKM.size(), 1u);
    ASSERT_EQ(g_arrKM[0]->m_arrZhangjie.size(), 1u);
    EXPECT_TRUE(g_arrKM[0]->m_arrZhangjie[0]->m_arrZSD.empty());
    // The question stays, without a knowledge point.
    ASSERT_EQ(g_arrTM.size(), 1u);
    EXPECT_EQ(g_arrTM[0]->m_pZSD, nullptr);
    // The subject link does not depend on the point: it is set although point 11 was not found.
    EXPECT_EQ(g_arrTM[0]->m_pKM, g_arrKM[0].get());
}

TEST_F(CatalogueTest, QuestionOfAnUnknownSubjectStaysUnlinked) {
    // Point 11 exists under subject 1, but the question names subject 9, so the point must not be
    // linked by its id alone.
    LoadWith(
        {"<type:tm><tmid:1001><kmid:9><zjid:1><zsdid:11><diff:1><disabled:1><jifen:1><zsddesc:a><"
         "tmdesc:b>"});
    ASSERT_EQ(g_arrTM.size(), 1u);
    EXPECT_EQ(g_arrTM[0]->m_pKM, nullptr);
    EXPECT_EQ(g_arrTM[0]->m_pZSD, nullptr);
}

TEST_F(CatalogueTest, LessonsJoinTheCurrentSubjectAndStopAtTheFirstMissingField) {
    // The first lesson comes before any subject and is lost. The second subject does not become
    // the current one, so the lesson with kmid 2 still joins the first subject and merely keeps
    // its own ids. In the last line length stands before filename and both are read, so their
    // order in the line is free.
    LoadCatalogue({"<type:video><kmid:1><zjid:1><filename:before.avi><length:1><jifen:1><desc:x>",
                   SUBJECT, "<type:km><id:2><name:second>",
                   "<type:video><kmid:2><zjid:4><filename:a.avi><length:60><jifen:1><desc:甲>",
                   "<type:video><kmid:1><zjid:2><length:30><filename:b.avi>"});
    ASSERT_EQ(g_arrKM.size(), 2u);
    EXPECT_TRUE(g_arrKM[1]->m_arrVideo.empty());
    const auto& videos = g_arrKM[0]->m_arrVideo;
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0]->m_nKmId, 2);
    EXPECT_EQ(videos[0]->m_nZjId, 4);
    EXPECT_EQ(videos[1]->m_strFileName, "b.avi");
    EXPECT_EQ(videos[1]->m_nLength, 30);
    EXPECT_EQ(videos[1]->m_nJifen, 0);  // "<jifen:" missing: the rest stays default
    EXPECT_EQ(videos[1]->m_strDesc, "");
}

// --- papers -------------------------------------------------------------------------------------

TEST_F(CatalogueTest, PapersAreCreatedByTheirFirstItemAndItemsKeepFileOrder) {
    // Paper 2 is listed first because its item comes first. The item for question 1500 stays with
    // a null question pointer, the item of subject 7 is discarded, and the one without tmindex
    // adds nothing, which leaves two items in both papers. "2 " with its trailing space still
    // reads as 2.
    LoadWith({Question(1001, 1, 11), Question(1002, 2, 21),
              "<type:test><kmid:1><testid:2><tmindex:1><tmid:1002>",
              "<type:test><kmid:1><testid:1><tmindex:1><tmid:1001><jifen:1>",
              "<type:test><kmid:1><testid:2><tmindex:2 ><tmid:1001>",
              "<type:test><kmid:1><testid:1><tmindex:2><tmid:1500>",
              "<type:test><kmid:7><testid:1><tmindex:3><tmid:1001>",
              "<type:test><kmid:1><testid:1><tmid:1002>"});
    const auto& papers = g_pCurKM->m_arrTest;
    ASSERT_EQ(papers.size(), 2u);
    EXPECT_EQ(papers[0]->m_nTestId, 2);
    EXPECT_EQ(papers[1]->m_nTestId, 1);
    EXPECT_EQ(papers[0]->m_nKind, 0);
    EXPECT_EQ(papers[0]->m_nKmId, 1);
    // A freshly loaded paper holds -1 here and not 0, so users of these two fields must allow for
    // a negative value.
    EXPECT_EQ(papers[0]->m_nLastScore, -1);
    EXPECT_EQ(papers[0]->m_nTimeUsed, -1);
    ASSERT_EQ(papers[0]->m_arrItems.size(), 2u);
    EXPECT_EQ(papers[0]->m_arrItems[1]->m_nTmIndex, 2);
    EXPECT_EQ(papers[0]->m_arrItems[1]->m_pTM, g_arrTM[0].get());
    ASSERT_EQ(papers[1]->m_arrItems.size(), 2u);
    EXPECT_EQ(papers[1]->m_arrItems[1]->m_nTmId, 1500);
    EXPECT_EQ(papers[1]->m_arrItems[1]->m_pTM, nullptr);
    // Items of paper 1 mark their questions.
    EXPECT_EQ(g_arrTM[0]->m_bInPaper1, 1);
    // Question 1002 is an item of paper 2. The one line that names it for paper 1 has no tmindex,
    // so it must not set the mark either.
    EXPECT_EQ(g_arrTM[1]->m_bInPaper1, 0);
}

TEST_F(CatalogueTest, PaperItemTakesTheLastRecordOfItsQuestion) {
    // Both records with id 1001 are kept, as ids are not made unique on loading; the texts and
    // chapters differ so that the two can be told apart.
    LoadWith({Question(1001, 1, 11, "<disabled:1>", "first"),
              Question(1001, 2, 21, "<disabled:1>", "second"),
              "<type:test><kmid:1><testid:3><tmindex:1><tmid:1001>"});
    ASSERT_EQ(g_arrTM.size(), 2u);
    EXPECT_EQ(g_pCurKM->m_arrTest.at(0)->m_arrItems.at(0)->m_pTM, g_arrTM[1].get());
}

// --- the file
// -------------------------------------------------------------------------------------

TEST_F(CatalogueTest, MissingCatalogueIsLoggedAndLoadsNothing) {
    // No 0000.dat is written beforehand. The load must leave the lists empty and the current
    // subject null, and the log line is compared as GBK bytes ending in CR LF.
    Append(m_reports, Globals::LoadKMFromXML());
    EXPECT_TRUE(g_arrKM.empty());
    EXPECT_EQ(g_pCurKM, nullptr);
    EXPECT_EQ(ReadFile("pf_blue/vrx20260302-093000.txt"),
              plat::Utf8ToGbk("0000.dat 无法打开") + "\r\n");
}

TEST_F(CatalogueTest, CarriageReturnsAndLongLinesAreRead) {
    // The text must come back whole, with neither a cut at some buffer size nor a carriage return
    // left in it.
    std::string longText(3000, 'x');
    WriteFile("dat/tmdb/0000.dat", std::string(SUBJECT) + "\r\n" + CHAPTER_1 + "\r\n" + POINT_1 +
                                       "\r\n" + Question(1001, 1, 11, "<disabled:1>", longText) +
                                       "\r\n");
    Append(m_reports, Globals::LoadKMFromXML());
    ASSERT_EQ(g_arrTM.size(), 1u);
    EXPECT_EQ(g_arrTM[0]->m_strTmDesc, longText);
}

// The read begun early at start-up gives what a read at its place gives;
// begun and never taken in (the start ended before the window loaded its
// catalogue), it leaves nothing an end would save a study state for.
TEST_F(CatalogueTest, AReadBegunEarlyIsTakenWhereTheCatalogueLoadsOrDropped) {
    WriteFile("dat/tmdb/0000.dat", std::string(SUBJECT) + "\r\n" + CHAPTER_1 + "\r\n" + POINT_1 +
                                       "\r\n" + Question(1001, 1, 11) + "\r\n");
    // LoadKMFromXML is still needed after the early start: it is the call after which the records
    // are expected in the global lists.
    Globals::StartLoadingKM();
    Append(m_reports, Globals::LoadKMFromXML());
    ASSERT_EQ(g_arrTM.size(), 1u);
    EXPECT_EQ(g_arrTM[0]->m_nTmId, 1001);
    ASSERT_NE(g_pCurKM, nullptr);
    // Empties the lists between the two rounds, so that the checks after the drop cannot be met or
    // spoiled by records of the first one.
    Globals::FreeCatalogue();

    Globals::StartLoadingKM();
    // Gives up the read without a load. The lists and the current subject must stay as empty as if
    // it had never begun.
    Globals::DropUntakenKM();
    EXPECT_TRUE(g_arrTM.empty());
    EXPECT_TRUE(g_arrKM.empty());
    EXPECT_EQ(g_pCurKM, nullptr);
    // Nothing is waiting any more: the next load reads the file itself.
    Append(m_reports, Globals::LoadKMFromXML());
    // One question and not two: the dropped read must not add its records to those of the fresh
    // load.
    EXPECT_EQ(g_arrTM.size(), 1u);
}

TEST_F(CatalogueTest, FreeingTheCatalogueEmptiesEveryList) {
    // The paper item points to the question, so the catalogue being freed holds records that refer
    // to one another across lists.
    LoadWith({Question(1001, 1, 11), "<type:test><kmid:1><testid:1><tmindex:1><tmid:1001>"});
    Globals::FreeCatalogue();
    EXPECT_TRUE(g_arrTM.empty());
    EXPECT_TRUE(g_arrKM.empty());
    // g_pCurKM points at a record of g_arrKM, so it has to be cleared along with that list or it
    // would dangle.
    EXPECT_EQ(g_pCurKM, nullptr);
}

}  // namespace
