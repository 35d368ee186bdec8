// The random mock paper: the program's generator, the index scaled from it,
// the paper drawn with a fixed seed and both working files byte for byte,
// the preference for questions not yet done, tb_randomtest rows, catalogues
// shorter than a paper, paper ids, and the click as the left pane raises it.

#include "pages/random_paper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <numeric>
#include <set>

#include "data/records.h"
#include "windowed_fixture.h"
#include "golden.h"
#include "host_stand_ins.h"
#include "pages/htmldlg.h"
#include "pages/shell.h"
#include "platform/app.h"
#include "platform/database.h"
#include "platform/text.h"

namespace {

using pagetest::Golden;

// A source that gives the same number every time.
class FixedSource : public pages::RandomSource {
public:
    explicit FixedSource(int value) : m_value(value) {}
    void Seed(std::uint32_t seed) override { seeds.push_back(seed); }
    int Next() override { return m_value; }
    std::vector<std::uint32_t> seeds;

private:
    int m_value;
};

// Questions first..first+count-1, all of one status.
std::vector<std::unique_ptr<CTM>> Catalogue(int count, int status = TM_STATUS_NOT_DONE) {
    std::vector<std::unique_ptr<CTM>> tms;
    for (int i = 0; i < count; ++i) {
        auto tm = std::make_unique<CTM>();
        tm->m_nTmId = 1001 + i;
        tm->m_nStatus = status;
        tms.push_back(std::move(tm));
    }
    return tms;
}

std::vector<int> Range(int from, int to) {  // inclusive, either direction
    std::vector<int> ids;
    for (int i = from; from <= to ? i <= to : i >= to; from <= to ? ++i : --i) ids.push_back(i);
    return ids;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> ItemIds(const CTest& test) {
    std::vector<int> ids;
    for (const auto& item : test.m_arrItems) ids.push_back(item->m_nTmId);
    return ids;
}

// The question ids of the working file's records, per paper.
std::map<int, std::vector<int>> PapersOf(const std::string& records) {
    std::map<int, std::vector<int>> papers;
    for (const std::string& line : plat::Split(records, '\n')) {
        int km = 0, test = 0, index = 0, tm = 0;
        if (std::sscanf(line.c_str(), "<type:test><kmid:%d><testid:%d><tmindex:%d ><tmid:%d>", &km,
                        &test, &index, &tm) == 4) {
            papers[test].push_back(tm);
        }
    }
    return papers;
}

// ---------------------------------------------------------------------------
// The generator and the index

TEST(PaperRandom, GivesTheSameSequenceForTheSameSeed) {
    pages::PaperRandom random;
    random.Seed(1);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(random.Next());
    EXPECT_EQ(first, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    random.Seed(1);
    EXPECT_EQ(random.Next(), 41);
    // Every value lies in 0..32767.
    random.Seed(0xFFFFFFFFu);
    for (int i = 0; i < 100000; ++i) {
        const int r = random.Next();
        ASSERT_TRUE(r >= 0 && r <= pages::kRandomMax) << r;
    }
}

struct IndexCase {
    const char* name;
    std::size_t n;
    int r;
    int index;
};

void PrintTo(const IndexCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(RandomIndex, ScalesTheDrawToTheList) {
    FixedSource source(GetParam().r);
    EXPECT_EQ(pages::RandomIndex(source, GetParam().n), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(RandomPaper, RandomIndex,
                         ::testing::Values(IndexCase{"LowestGivesTheFirst", 10, 0, 0},
                                           IndexCase{"HighestGivesTheLastNotOnePast", 10, 32767, 9},
                                           IndexCase{"MiddleRoundsDown", 10, 16383, 4},
                                           IndexCase{"SingleEntry", 1, 32767, 0},
                                           IndexCase{"FullCatalogue", 320, 32766, 319},
                                           IndexCase{"EmptyListEndsTheDraw", 0, 5, -1}),
                         [](const ::testing::TestParamInfo<IndexCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------
// Composing the paper

TEST(RandomPaper, AFixedSeedDrawsTheseFortyAndWritesTheseFiles) {
    const auto tms = Catalogue(90);
    CKM km;
    km.m_nId = 1;
    pages::PaperRandom random;
    CTest* paper = pages::ComposeRandomPaper(km, tms, random, 1000000);
    EXPECT_EQ(ItemIds(*paper),
              (std::vector<int>{1031, 1040, 1010, 1079, 1082, 1033, 1025, 1034, 1085, 1018,
                                1052, 1086, 1008, 1017, 1030, 1088, 1049, 1090, 1069, 1055,
                                1070, 1026, 1015, 1062, 1003, 1066, 1074, 1083, 1059, 1016,
                                1035, 1064, 1050, 1058, 1036, 1013, 1073, 1023, 1012, 1075}));
    for (std::size_t i = 0; i < paper->m_arrItems.size(); ++i) {
        const CTestTM& item = *paper->m_arrItems[i];
        EXPECT_EQ(item.m_nStatus, 0);
        EXPECT_EQ(item.m_nKmId, 1);
        EXPECT_EQ(item.m_nTestId, 1);
        EXPECT_EQ(item.m_nTmIndex, static_cast<int>(i) + 1);
        EXPECT_EQ(item.m_pTM->m_nTmId, item.m_nTmId);
    }
    const pages::PaperFiles files = pages::ShuffledPaperFiles(1, tms, random, 1000000);
    EXPECT_EQ(files.script, Golden("random_paper_90.mnkc.sql"));
    EXPECT_EQ(files.records, Golden("random_paper_90.mnkc.txt"));
}

struct PreferenceCase {
    const char* name;
    // Status of questions 1001, 1002, ... in runs: {count, status}.
    std::vector<std::pair<int, int>> runs;
    int draw;  // what the source gives every time
    std::vector<int> items;
};

void PrintTo(const PreferenceCase& c, std::ostream* os) {
    *os << c.name;
}

class PoolPreference : public ::testing::TestWithParam<PreferenceCase> {};

// Drawing always the first (or always the last) of the pool shows its
// order: not done and started from the catalogue's end, then finished from
// the end, then the rest in catalogue order, each stage only while the pool
// is shorter than a paper.
TEST_P(PoolPreference, NotDoneThenFinishedThenTheRest) {
    std::vector<std::unique_ptr<CTM>> tms;
    for (const auto& [count, status] : GetParam().runs) {
        for (auto& tm : Catalogue(count, status)) {
            tm->m_nTmId = 1001 + static_cast<int>(tms.size());
            tms.push_back(std::move(tm));
        }
    }
    CKM km;
    FixedSource source(GetParam().draw);
    EXPECT_EQ(ItemIds(*pages::ComposeRandomPaper(km, tms, source, 77)), GetParam().items);
    EXPECT_EQ(source.seeds, std::vector<std::uint32_t>{77});
}

INSTANTIATE_TEST_SUITE_P(
    RandomPaper, PoolPreference,
    ::testing::Values(
        // 30 not done or started, 50 finished, 20 mastered: no mastered one.
        PreferenceCase{"FirstOfThePool",
                       {{10, 0}, {10, -1}, {10, 0}, {50, 1}, {20, 2}},
                       0,
                       Concat(Range(1030, 1001), Range(1080, 1071))},
        PreferenceCase{"LastOfThePool",
                       {{10, 0}, {10, -1}, {10, 0}, {50, 1}, {20, 2}},
                       32767,
                       Range(1031, 1070)},
        // 40 not done: finished and mastered ones are never candidates.
        PreferenceCase{
            "FortyNotDoneAreEnough", {{5, 1}, {40, 0}, {5, 2}}, 32767, Range(1006, 1045)},
        // Only 10 not mastered: the pool is the whole catalogue.
        PreferenceCase{"TenNotMastered",
                       {{5, 0}, {5, 1}, {40, 2}},
                       0,
                       Concat(Concat(Range(1005, 1001), Range(1010, 1006)), Range(1011, 1040))},
        // Statuses outside the known ones count as not done (below 0) or
        // as the rest (above 1).
        PreferenceCase{
            "UnknownStatuses", {{3, -7}, {3, 5}}, 0, {1003, 1002, 1001, 1004, 1005, 1006}}),
    [](const ::testing::TestParamInfo<PreferenceCase>& info) {
        return std::string(info.param.name);
    });

TEST(RandomPaper, ACatalogueOfTenGivesAPaperOfTen) {
    const auto tms = Catalogue(10);
    CKM km;
    pages::PaperRandom random;
    CTest* paper = pages::ComposeRandomPaper(km, tms, random, 5);
    std::vector<int> ids = ItemIds(*paper);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, Range(1001, 1010));
    // One paper in the working files, filled up with questions drawn again.
    const auto papers = PapersOf(pages::ShuffledPaperFiles(1, tms, random, 5).records);
    ASSERT_EQ(papers.size(), 1u);
    const std::vector<int>& first = papers.at(1);
    ASSERT_EQ(first.size(), 40u);
    std::vector<int> firstTen(first.begin(), first.begin() + 10);
    std::sort(firstTen.begin(), firstTen.end());
    EXPECT_EQ(firstTen, Range(1001, 1010));
}

TEST(RandomPaper, ASingleQuestionAndAnEmptyCatalogue) {
    pages::PaperRandom random;
    CKM km;
    const auto one = Catalogue(1);
    EXPECT_EQ(ItemIds(*pages::ComposeRandomPaper(km, one, random, 5)), std::vector<int>{1001});
    EXPECT_EQ(PapersOf(pages::ShuffledPaperFiles(1, one, random, 5).records).at(1),
              std::vector<int>{1001});
    const std::vector<std::unique_ptr<CTM>> none;
    EXPECT_TRUE(pages::ComposeRandomPaper(km, none, random, 5)->m_arrItems.empty());
    const pages::PaperFiles files = pages::ShuffledPaperFiles(1, none, random, 5);
    EXPECT_EQ(files.script, "delete from tb_test;\r\r\n");
    EXPECT_EQ(files.records, "");
}

TEST(RandomPaper, EachPaperTakesTheNextIdAndIsANewRandomPaper) {
    CKM km;
    km.m_nId = 3;
    const auto tms = Catalogue(50);
    pages::PaperRandom random;
    EXPECT_EQ(pages::ComposeRandomPaper(km, tms, random, 5)->m_nTestId, 1);
    for (int id : {4, 10}) {
        auto test = std::make_unique<CTest>();
        test->m_nTestId = id;
        km.m_arrTest.push_back(std::move(test));
    }
    CTest* eleventh = pages::ComposeRandomPaper(km, tms, random, 5);
    CTest* twelfth = pages::ComposeRandomPaper(km, tms, random, 5);
    EXPECT_EQ(eleventh->m_nTestId, 11);
    EXPECT_EQ(twelfth->m_nTestId, 12);
    ASSERT_EQ(km.m_arrTest.size(), 5u);
    EXPECT_EQ(km.m_arrTest.back().get(), twelfth);
    EXPECT_EQ(twelfth->m_nKmId, 3);
    EXPECT_EQ(twelfth->m_nKind, TEST_KIND_RANDOM);
    EXPECT_EQ(twelfth->m_nLastScore, -1);
    EXPECT_EQ(twelfth->m_nTimeUsed, -1);
    EXPECT_EQ(twelfth->m_tLastChange, 0);
    EXPECT_EQ(twelfth->m_arrItems[0]->m_nKmId, 3);
}

// ---------------------------------------------------------------------------
// The working files over the whole catalogue

// Papers 1 to P-1 and the start of paper P use every question once; the
// rest of paper P is drawn again from all others.
TEST(PaperFiles, EveryQuestionOnceBeforeAnyIsDrawnAgain) {
    for (int count : {320, 330}) {
        for (std::uint32_t seed : {1u, 1765432109u}) {
            const auto tms = Catalogue(count);
            pages::PaperRandom random;
            const pages::PaperFiles files = pages::ShuffledPaperFiles(9, tms, random, seed);
            const auto papers = PapersOf(plat::GbkToUtf8(files.records));
            const std::size_t expected = count == 320 ? 8 : 9;
            ASSERT_EQ(papers.size(), expected) << count;
            std::vector<int> all;
            for (const auto& [k, ids] : papers) {
                EXPECT_EQ(ids.size(), 40u) << count << " paper " << k;
                all.insert(all.end(), ids.begin(), ids.end());
            }
            std::vector<int> firstUse(all.begin(), all.begin() + count);
            std::sort(firstUse.begin(), firstUse.end());
            EXPECT_EQ(firstUse, Range(1001, 1000 + count)) << count;
            // The script holds the same records, after the delete line.
            const std::vector<std::string> lines = plat::Split(files.script, '\n');
            ASSERT_EQ(lines.size(), all.size() + 2);
            EXPECT_EQ(lines[0], "delete from tb_test;\r\r");
            EXPECT_EQ(lines[1],
                      plat::Format("insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) "
                                   "values (9,1,1,%d,1);\r\r",
                                   all[0]));
        }
    }
}

// ---------------------------------------------------------------------------
// With the study records and as the left pane's button

class RandomPaperTest : public datatest::WindowedFolderTest {
protected:
    void SetUp() override {
        WindowedFolderTest::SetUp();
        MakeTemplate();
        Globals::OpenConnection();
        ASSERT_TRUE(Globals::IsConnected());
    }

    std::vector<std::vector<int>> RandomTestRows() const {
        // The program's writes are queued: what it wrote is read once stored.
        if (g_pConnection) g_pConnection->FinishWrites();
        plat::Database db;
        EXPECT_TRUE(db.Open((m_dir / "oprecord.mdb").string()));
        std::vector<std::vector<int>> out;
        auto rows = db.Query(
            "SELECT f_kmid, f_testid, f_tmindex, f_tmid, f_jifen FROM tb_randomtest ORDER BY "
            "rowid");
        if (!rows) return out;
        for (const auto& row : *rows) {
            std::vector<int> values;
            for (const auto& v : row.values) values.push_back(static_cast<int>(*v.AsInt64()));
            out.push_back(values);
        }
        return out;
    }
};

TEST_F(RandomPaperTest, EachItemIsRecordedInTbRandomtest) {
    const auto tms = Catalogue(100);
    CKM km;
    km.m_nId = 1;
    FixedSource first(0);
    pages::ComposeRandomPaper(km, tms, first, 5);
    const auto rows = RandomTestRows();
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows[0], (std::vector<int>{1, 1, 1, 1100, 1}));
    EXPECT_EQ(rows[39], (std::vector<int>{1, 1, 40, 1061, 1}));
}

TEST_F(RandomPaperTest, WithoutTheStudyRecordsThePaperIsStillComposed) {
    g_pConnection.reset();
    const auto tms = Catalogue(100);
    CKM km;
    pages::PaperRandom random;
    EXPECT_EQ(pages::ComposeRandomPaper(km, tms, random, 5)->m_arrItems.size(), 40u);
    EXPECT_TRUE(RandomTestRows().empty());
}

TEST_F(RandomPaperTest, AWorkingFileThatCannotBeCreatedIsSkipped) {
    std::filesystem::create_directory(m_dir / "pf_blue" / pages::kPaperScriptFile);
    pages::WritePaperFiles({"script", "records"});
    EXPECT_EQ(ReadFile("pf_blue/.mnkc.txt"), "records");
    EXPECT_TRUE(Shown().empty());
}

// The paper list as the random paper sees it.
class PaperListStandIn : public pages::PaperListHost {
public:
    int refreshed = 0;
    void RefreshPaperList() override { ++refreshed; }
};

TEST_F(RandomPaperTest, TheButtonAddsAPaperWritesTheFilesAndRefreshesTheList) {
    LoadCatalogue({"<type:km><id:1><name:课程>", "<type:zj><kmid:1><zjid:1><name:基础>",
                   "<type:zsd><kmid:1><zjid:1><id:1><require:1><desc:启动>"});
    for (auto& tm : Catalogue(45)) g_arrTM.push_back(std::move(tm));
    pagetest::Calls calls;
    pagetest::ShellStandIn shell(calls);
    PaperListStandIn papers;
    CHtmlDlg left(pages::PageHosts{&shell, nullptr, nullptr, &papers, nullptr}, TRUE);
    left.OnBtnRandom();  // no current subject: nothing
    EXPECT_EQ(papers.refreshed, 0);
    EXPECT_FALSE(Exists("pf_blue/.mnkc.sql"));

    shell.subject = g_arrKM[0].get();
    left.OnBtnRandom();
    EXPECT_EQ(papers.refreshed, 1);
    ASSERT_EQ(shell.subject->m_arrTest.size(), 1u);
    EXPECT_EQ(shell.subject->m_arrTest[0]->m_arrItems.size(), 40u);
    EXPECT_EQ(RandomTestRows().size(), 40u);
    EXPECT_EQ(PapersOf(ReadFile("pf_blue/.mnkc.txt").value_or("")).size(), 2u);
    EXPECT_EQ(ReadFile("pf_blue/.mnkc.sql").value_or("").rfind("delete from tb_test;\r\r\n", 0),
              0u);
}

}  // namespace
