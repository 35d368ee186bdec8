// The automatic play test: every method of every question table, played
// through the learner's input routes on a fresh question object, records its
// method and reaches its frame; its near misses record nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "coverage.h"
#include "engine/frame.h"
#include "near_miss.h"
#include "play.h"
#include "platform/text.h"
#include "questions/catalog.h"

using namespace questions;

namespace {

const playtest::Covers kCovered{playtest::Suite::EveryMethod,
                                {{kFirstQuestionId, kLastQuestionId}}};

using playtest::Joined;
using playtest::RecordedAny;

std::map<int, int>& NearMissCounts() {
    static std::map<int, int> counts;
    return counts;
}

class PlayEveryMethod : public testing::TestWithParam<int> {
public:
    // The fewest near misses of a question among those this run played.
    static void TearDownTestSuite() {
        const auto& counts = NearMissCounts();
        if (counts.empty()) return;
        auto fewest = std::min_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
        std::printf("near misses: %zu questions, fewest %d (CTM%d)\n", counts.size(), fewest->second, fewest->first);
    }
};

bool Printed(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Every key and mouse button a learner may try on a frame that accepts nothing.
std::vector<std::string> EveryKeyAndClick(playtest::Player& player, int frame) {
    const CPoint mid = player.Question()->FrameWnd(frame)->GetClientRect().CenterPoint();
    return {"key Enter", "key Space", "key Esc", "key Delete", "key F2", "key 1 ctrl",
            plat::Format("click %d %d", mid.x, mid.y), plat::Format("rclick %d %d", mid.x, mid.y),
            plat::Format("dblclick %d %d", mid.x, mid.y)};
}

TEST_P(PlayEveryMethod, EachMethodRecordsAndMovesOn) {
    const QuestionTable& table = *TableFor(GetParam());
    ASSERT_EQ(Validate(table), "");
    playtest::Player player;
    if (table.placeholder) {
        // As a learner sees it: the frame number reported once on loading,
        // then nothing a key or a click does records or moves anything, on
        // the first frame and on those the player's own navigation shows.
        const auto loaded = player.Run({plat::Format("question %d", table.id)});
        EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "msgbox 帧参数越界!"), 1)
            << Joined(loaded);
        for (int frame = 1; frame <= table.FrameCount(); ++frame) {
            if (frame > 1) player.Question()->GotoFrame(frame);
            ASSERT_EQ(player.CurrentFrame(), frame);
            for (const std::string& probe : EveryKeyAndClick(player, frame)) {
                const auto printed = player.Run({probe});
                EXPECT_EQ(printed, std::vector<std::string>{})
                    << "frame " << frame << ": " << probe;
                EXPECT_EQ(player.CurrentFrame(), frame) << probe;
            }
        }
    }
    for (const FrameRow& row : table.frames) {
        for (const Accept& accept : row.accept) {
            SCOPED_TRACE(plat::Format("question %d frame %d method %d", table.id, row.frame, accept.method));
            player.StartAt(table.id, row.frame);
            ASSERT_EQ(player.CurrentFrame(), row.frame);
            auto cmds = player.CommandsFor(row.frame, accept);
            auto printed = player.Run(cmds);
            EXPECT_TRUE(Printed(printed, plat::Format("method %d %d", row.frame, accept.method)))
                << Joined(cmds) << " printed " << Joined(printed);
            EXPECT_EQ(player.CurrentFrame(), playtest::ExpectedFrame(row.frame, accept, table.FrameCount()))
                << Joined(cmds) << " printed " << Joined(printed);
        }
    }
}

bool PrintedError(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("error", 0) == 0; });
}

// Every accepted action has near misses, and none of them records a method or
// leaves its frame. A near miss the driver cannot play checks nothing: it fails.
TEST_P(PlayEveryMethod, NearMissesRecordNothingAndKeepTheFrame) {
    const QuestionTable& table = *TableFor(GetParam());
    playtest::Player player;
    int total = 0;
    std::string perFrame;
    // A question that accepts nothing: every key and mouse button on every frame is a near miss.
    if (table.placeholder) {
        for (int frame = 1; frame < table.FrameCount(); ++frame) {
            player.StartAt(table.id, frame);
            for (const std::string& probe : EveryKeyAndClick(player, frame)) {
                const auto printed = player.Run({probe});
                EXPECT_FALSE(RecordedAny(printed) || PrintedError(printed)) << probe << " printed " << Joined(printed);
                EXPECT_EQ(player.CurrentFrame(), frame) << probe;
                ++total;
            }
        }
        perFrame = " all";
    }
    for (const FrameRow& row : table.frames) {
        int frameTotal = 0;
        for (const Accept& accept : row.accept) {
            SCOPED_TRACE(plat::Format("question %d frame %d method %d", table.id, row.frame, accept.method));
            player.StartAt(table.id, row.frame);
            const std::vector<playtest::NearMiss> misses = playtest::NearMisses(player, row.frame, accept);
            EXPECT_FALSE(misses.empty()) << "an accepted action without a near miss";
            // Each on a fresh question: one must not open what the next one hits.
            for (const playtest::NearMiss& miss : misses) {
                player.StartAt(table.id, row.frame);
                const auto printed = player.Run(miss.commands);
                EXPECT_FALSE(RecordedAny(printed) || PrintedError(printed))
                    << miss.what << ": " << Joined(miss.commands) << " printed " << Joined(printed);
                EXPECT_EQ(player.CurrentFrame(), row.frame) << miss.what << ": " << Joined(miss.commands);
            }
            frameTotal += static_cast<int>(misses.size());
        }
        total += frameTotal;
        perFrame += plat::Format(" %d:%d", row.frame, frameTotal);
    }
    std::printf("near misses of CTM%d: %d (frame:count%s)\n", table.id, total, perFrame.c_str());
    EXPECT_GE(total, 1) << "a question without a near miss checks nothing";
    NearMissCounts()[table.id] = total;
}

std::vector<int> AllIds() {
    std::vector<int> ids;
    for (const QuestionTable* t : AllTables()) ids.push_back(t->id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Tables, PlayEveryMethod, testing::ValuesIn(AllIds()),
                         [](const testing::TestParamInfo<int>& info) { return "CTM" + std::to_string(info.param); });

}  // namespace
