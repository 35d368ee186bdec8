// The whole course in the practice player: every question of the catalogue
// has its class, its table and its pack; every question class loads from the
// generated sample course and practice moves on from it; the exercise list of
// every chapter starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/globals.h"
#include "engine/factory.h"
#include "engine/frame_mgr.h"
#include "harness.h"
#include "pages/exer_list.h"
#include "pages/htmldlg.h"
#include "pages/resources.h"
#include "platform/text.h"
#include "practice_fixture.h"
#include "questions/catalog.h"

namespace {

using practicetest::CurrentFrame;
using practicetest::CurrentId;
using practicetest::PracticeTest;

constexpr char kFrameOutOfRange[] = "帧参数越界!";

std::vector<int> CatalogueIds() {
    std::vector<int> ids;
    for (const auto& tm : g_arrTM) ids.push_back(tm->m_nTmId);
    return ids;
}

class WholeCourse : public PracticeTest {
protected:
    // The message boxes shown since the last call.
    std::vector<std::string> NewBoxes() {
        const std::vector<std::string> all = Shown();
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(m_seen),
                                       all.end());
        m_seen = all.size();
        return fresh;
    }
    std::size_t m_seen = 0;
};

// The catalogue lists every question of the one list once; each has its
// class, its table and its pack (the message names those missing one).
TEST_F(WholeCourse, EveryQuestionOfTheCatalogueHasItsClassTableAndPack) {
    std::vector<int> ids = CatalogueIds();
    std::sort(ids.begin(), ids.end());
    std::vector<int> expected(std::begin(questions::kQuestionIds),
                              std::end(questions::kQuestionIds));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected);
    std::string missing;
    for (int id : ids) {
        const bool pack =
            std::filesystem::exists(m_dir / "dat" / "tmdb" / plat::Format("%d.dat", id));
        if (!questions::TableFor(id) || !engine::HasQuestionClass(id) || !pack)
            missing += plat::Format(" %d", id);
    }
    EXPECT_EQ(missing, "") << "questions without their class, table or pack";
}

// Every question class loads from its pack in the practice player, shows its
// first frame and lets practice move on; a placeholder reports its frame
// number once on loading and never again on the frames shown after.
TEST_F(WholeCourse, EveryQuestionClassLoadsInThePracticePlayer) {
    const std::vector<int> ids = CatalogueIds();
    ASSERT_FALSE(ids.empty());
    Play(ids);
    NewBoxes();
    m_player->GotoQuestion(1);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        SCOPED_TRACE(plat::Format("question %d", id));
        const questions::QuestionTable* table = questions::TableFor(id);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(CurrentId(), id);
        EXPECT_EQ(CurrentFrame(), 1);
        EXPECT_EQ(g_pCurQuestion->m_nFrameCount, table->FrameCount());
        const std::vector<std::string> expected = table->placeholder
                                                      ? std::vector<std::string>{kFrameOutOfRange}
                                                      : std::vector<std::string>{};
        EXPECT_EQ(NewBoxes(), expected);
        if (table->placeholder) {
            // Its second frame, shown for the first time, is within its frames.
            g_pCurQuestion->GotoFrame(2);
            EXPECT_EQ(CurrentFrame(), 2);
            EXPECT_EQ(NewBoxes(), std::vector<std::string>{});
        }
        if (i + 1 < ids.size()) m_player->OnButtonNext();
    }
}

// Each chapter's exercise list starts the practice player on its first question.
TEST_F(WholeCourse, TheExerciseListOfEveryChapterStarts) {
    m_list = std::make_unique<CExerDlg>(&m_shell, &m_practice);
    ASSERT_TRUE(m_list->Create(pages::IDD_EXER_LIST, &m_main));
    m_practice.list = m_list.get();
    ASSERT_NE(g_pCurKM, nullptr);
    ASSERT_FALSE(g_pCurKM->m_arrZhangjie.empty());
    CHtmlDlg menu(Hosts(), TRUE);
    for (const auto& chapter : g_pCurKM->m_arrZhangjie) {
        SCOPED_TRACE(plat::Format("chapter %d", chapter->m_nZjId));
        menu.OnBtnExer(chapter->m_nZjId);
        ASSERT_EQ(m_list->m_nChapter, chapter->m_nZjId);
        ASSERT_FALSE(m_list->m_arrShown.empty());
        std::vector<CTM*> listed = m_list->m_arrShown;
        m_list->OnBtnStart();
        EXPECT_EQ(m_player->m_arrTM, listed);
        EXPECT_EQ(m_player->m_nCurrent, 1);
        EXPECT_EQ(CurrentId(), listed.front()->m_nTmId);
        EXPECT_EQ(CurrentFrame(), 1);
        m_player->OnButtonStop();
    }
}

}  // namespace
