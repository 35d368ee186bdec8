/*
 * Draws random papers of at most kPaperLength questions in two ways. One adds a single paper to
 * the subject in memory and inserts its rows in the database, preferring questions not yet done.
 * The other deals the whole catalogue out into numbered papers and returns them as an SQL script
 * and a record text for writing to disk. Both seed the generator from the time passed in, so the
 * same second and catalogue state give the same draw. The list is refreshed after both have run.
 */
#include "pages/random_paper.h"

#include <cmath>

#include "data/globals.h"
#include "data/record_writes.h"
#include "data/records.h"
#include "pages/page_text.h"
#include "pages/shell.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace pages {
namespace {

// Takes the entry at a drawn index out of the pool; nullptr when the pool is
// empty (the drawing ends).
CTM* Draw(std::vector<CTM*>& pool, RandomSource& random) {
    // The caller's pool shrinks with the draw, so a question cannot come up twice from one pool.
    // The pointer handed back stays owned by the question list.
    const int i = RandomIndex(random, pool.size());
    if (i < 0 || static_cast<std::size_t>(i) >= pool.size()) return nullptr;
    CTM* tm = pool[static_cast<std::size_t>(i)];
    pool.erase(pool.begin() + i);
    return tm;
}

// The questions a paper is drawn from: those not done or started; when they
// are fewer than a paper, the finished ones too; when still fewer, all the
// rest. Each stage walks the catalogue from its end.
std::vector<CTM*> CandidatePool(const std::vector<std::unique_ptr<CTM>>& questions) {
    std::vector<CTM*> rest;
    for (const auto& tm : questions) rest.push_back(tm.get());
    std::vector<CTM*> pool;
    const auto take = [&](auto wanted) {
        // The test reads i before lowering it, so the unsigned index runs from the last entry to 0
        // without wrapping. Going backwards, an erase at i moves entries already visited and skips
        // none.
        for (std::size_t i = rest.size(); i-- > 0;) {
            if (wanted(*rest[i])) {
                pool.push_back(rest[i]);
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    };
    take([](const CTM& tm) { return tm.m_nStatus <= TM_STATUS_NOT_DONE; });
    if (pool.size() < kPaperLength) {
        take([](const CTM& tm) { return tm.m_nStatus == TM_STATUS_FINISHED; });
    }
    // The remainder goes in first to last. Draws pick by position, so the pool's order decides
    // which questions a given seed yields.
    if (pool.size() < kPaperLength) pool.insert(pool.end(), rest.begin(), rest.end());
    return pool;
}

}  // namespace

int PaperRandom::Next() {
    // A linear congruential step. Only 15 bits from bit 16 up are returned, giving 0 to 32767; the
    // low bits of such a state repeat in short cycles and stay out.
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>((m_state >> 16) & 0x7FFF);
}

int RandomIndex(RandomSource& random, std::size_t n) {
    if (n == 0) return -1;
    // Scales the draw to the pool: with n = 10, half of kRandomMax gives 5. A draw of exactly
    // kRandomMax gives 10, one past the end, and is lowered to 9.
    const double product = static_cast<double>(n) * random.Next();
    std::size_t i = static_cast<std::size_t>(std::trunc(product / kRandomMax));
    if (i == n) i = n - 1;
    return static_cast<int>(i);
}

CTest* ComposeRandomPaper(CKM& subject, const std::vector<std::unique_ptr<CTM>>& questions,
                          RandomSource& random, std::int64_t now) {
    random.Seed(static_cast<std::uint32_t>(now));
    auto paper = std::make_unique<CTest>();
    paper->m_nKmId = subject.m_nId;
    // The new number follows the last paper in the list, so the list has to stay in ascending
    // order of number.
    paper->m_nTestId = subject.m_arrTest.empty() ? 1 : subject.m_arrTest.back()->m_nTestId + 1;
    paper->m_nKind = TEST_KIND_RANDOM;
    // Taken before the move, which leaves the unique_ptr empty; from then on the subject owns the
    // paper.
    CTest* test = paper.get();
    subject.m_arrTest.push_back(std::move(paper));

    std::vector<CTM*> pool = CandidatePool(questions);
    for (int position = 1; position <= kPaperLength; ++position) {
        CTM* tm = Draw(pool, random);
        if (!tm) break;
        auto item = std::make_unique<CTestTM>();
        item->m_nKmId = test->m_nKmId;
        item->m_nTestId = test->m_nTestId;
        item->m_nTmIndex = position;
        item->m_nTmId = tm->m_nTmId;
        item->m_pTM = tm;
        test->m_arrItems.push_back(std::move(item));
        Globals::ExecuteSQL(record_writes::kInsertRandomTest, test->m_nKmId, test->m_nTestId,
                            position, tm->m_nTmId);
    }
    return test;
}

PaperFiles ShuffledPaperFiles(int subjectId, const std::vector<std::unique_ptr<CTM>>& questions,
                              RandomSource& random, std::int64_t now) {
    std::vector<CTM*> pool;
    for (const auto& tm : questions) pool.push_back(tm.get());
    std::vector<CTM*> used;
    random.Seed(static_cast<std::uint32_t>(now));

    PageText script;
    PageText records;
    script.Piece("delete from tb_test;\r\n");
    // Rounds up: one question more than a full paper makes two papers. With no questions there are
    // none, and the script holds just the delete.
    const int papers = static_cast<int>((questions.size() + kPaperLength - 1) / kPaperLength);
    for (int k = 1; k <= papers; ++k) {
        for (int l = 1; l <= kPaperLength; ++l) {
            CTM* tm = Draw(pool, random);
            if (!tm) break;
            // Once every question has been used, the rest of the last paper
            // is drawn again from all the others.
            if (pool.empty()) {
                // The refill comes before the current question joins the used ones, so the next
                // draw cannot repeat it. With a single question the refilled pool is empty and the
                // paper ends at one question.
                pool = std::move(used);
                used.clear();
            }
            used.push_back(tm);
            script.Piece(
                "insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values "
                "(%d,%d,%d,%d,1);\r\n",
                subjectId, k, l, tm->m_nTmId);
            records.Piece("<type:test><kmid:%d><testid:%d><tmindex:%d ><tmid:%d><jifen:1>\r\n",
                          subjectId, k, l, tm->m_nTmId);
        }
    }
    return {script.FileBytes(), records.FileBytes()};
}

void WritePaperFiles(const PaperFiles& files) {
    // The paper's own records, not pages: kept on disk before the paper is used.
    plat::WriteFileBytes(Globals::SkinPath(kPaperScriptFile), files.script);
    plat::WriteFileBytes(Globals::SkinPath(kPaperRecordFile), files.records);
}

void BuildRandomPaper(RandomSource& random, ShellHost* shell, PaperListHost* papers) {
    CKM* subject = shell ? shell->GetCurrentSubject() : nullptr;
    if (!subject) return;
    ComposeRandomPaper(*subject, g_arrTM, random, plat::Clock::NowSeconds());
    // Seeds again and draws from the full catalogue, so the files do not depend on the paper
    // composed above.
    WritePaperFiles(ShuffledPaperFiles(subject->m_nId, g_arrTM, random, plat::Clock::NowSeconds()));
    if (papers) papers->RefreshPaperList();
}

}  // namespace pages
