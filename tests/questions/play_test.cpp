// The automatic play test: every method of every question table, played
// through the learner's input routes on a fresh question object, records its
// method and reaches its frame; its near misses record nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <variant>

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

// An action made with a key: a key alone, or typed text submitted with one.
bool ByKey(const Accept& accept) {
    return std::holds_alternative<Key>(accept.event) ||
           std::holds_alternative<Confirm>(accept.event) ||
           std::holds_alternative<Typed>(accept.event);
}

bool SpaceToo(const Accept& accept) {
    if (const auto* t = std::get_if<Typed>(&accept.event)) return !t->enterOnly;
    if (const auto* c = std::get_if<Confirm>(&accept.event)) return !c->enterOnly;
    return false;
}

// The action a learner takes on `row` on the way to frame `target`: the first
// that moves on without passing it.
const Accept* TowardsFrame(const QuestionTable& table, int frame, int target) {
    const FrameRow* row = table.Row(frame);
    if (!row) return nullptr;
    for (const Accept& accept : row->accept) {
        const int to = playtest::ExpectedFrame(frame, accept, table.FrameCount());
        if (to > frame && to <= target) return &accept;
    }
    return nullptr;
}

struct Step {
    int frame;
    const Accept* accept;
};

// The actions from `frame`, shown on a fresh question, to `target`: `first`
// (none: the way on), then the way on from each frame after it. Empty when
// that way does not lead there.
std::vector<Step> WayTo(const QuestionTable& table, int frame, const Accept* first, int target) {
    std::vector<Step> way;
    for (int at = frame; at != target; first = nullptr) {
        const Accept* accept = first ? first : TowardsFrame(table, at, target);
        if (!accept) return {};
        way.push_back({at, accept});
        const int to = playtest::ExpectedFrame(at, *accept, table.FrameCount());
        if (to < frame || to > target) return {};
        at = to;
    }
    return way;
}

// A key that a frame accepts works whichever way the learner came: what an
// earlier frame's action leaves behind (the focus on a menu item it closed,
// say) must not swallow it. The ways that differ are the methods of the
// frames before it: each is played once, the way on taken everywhere else.
// Where Space submits it is the key played: a control left with the focus
// takes Space as its own, while Enter goes up to the frame from every
// skinned window (and is played from a fresh question above).
TEST_P(PlayEveryMethod, KeysWorkWhicheverWayTheFrameWasReached) {
    const QuestionTable& table = *TableFor(GetParam());
    playtest::Player player;
    for (const FrameRow& row : table.frames) {
        std::vector<const Accept*> keys;
        for (const Accept& accept : row.accept) {
            if (ByKey(accept)) keys.push_back(&accept);
        }
        if (keys.empty()) continue;
        std::vector<std::vector<Step>> ways = {WayTo(table, 1, nullptr, row.frame)};
        for (const FrameRow& before : table.frames) {
            if (before.frame >= row.frame) continue;
            for (const Accept& accept : before.accept) {
                if (&accept != TowardsFrame(table, before.frame, row.frame))
                    ways.push_back(WayTo(table, before.frame, &accept, row.frame));
            }
        }
        for (const std::vector<Step>& way : ways) {
            if (way.empty()) continue;  // it leads elsewhere (frame 1 is reached by starting)
            for (const Accept* key : keys) {
                const bool space = SpaceToo(*key);
                SCOPED_TRACE(
                    plat::Format("question %d frame %d method %d%s, after frame %d method %d",
                                 table.id, row.frame, key->method, space ? " with Space" : "",
                                 way.front().frame, way.front().accept->method));
                player.StartAt(table.id, way.front().frame);
                std::vector<std::string> played;
                for (const Step& step : way) {
                    const auto cmds = player.CommandsFor(step.frame, *step.accept);
                    played.insert(played.end(), cmds.begin(), cmds.end());
                    player.Run(cmds);
                }
                if (player.CurrentFrame() != row.frame) {
                    ADD_FAILURE() << "the way there ends on frame " << player.CurrentFrame() << ": "
                                  << Joined(played);
                    continue;
                }
                const auto cmds = player.CommandsFor(row.frame, *key, space);
                const auto printed = player.Run(cmds);
                EXPECT_TRUE(Printed(printed, plat::Format("method %d %d", row.frame, key->method)))
                    << Joined(played) << "then " << Joined(cmds) << " printed " << Joined(printed);
                EXPECT_EQ(player.CurrentFrame(),
                          playtest::ExpectedFrame(row.frame, *key, table.FrameCount()))
                    << Joined(played) << "then " << Joined(cmds) << " printed " << Joined(printed);
            }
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
