// The automatic play test: every method of every question table, played
// through the learner's input routes on a fresh question object, records its
// method and reaches its frame; one pixel outside each rectangle records nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "play.h"
#include "platform/text.h"
#include "questions/catalog.h"

using namespace questions;

namespace {

using playtest::Joined;
using playtest::RecordedAny;

class PlayEveryMethod : public testing::TestWithParam<int> {};

bool Printed(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_P(PlayEveryMethod, EachMethodRecordsAndMovesOn) {
    const QuestionTable& table = *TableFor(GetParam());
    ASSERT_EQ(Validate(table), "");
    playtest::Player player;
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

TEST_P(PlayEveryMethod, OnePixelOutsideEveryRectangleRecordsNothing) {
    const QuestionTable& table = *TableFor(GetParam());
    playtest::Player player;
    for (const FrameRow& row : table.frames) {
        player.StartAt(table.id, row.frame);
        // Each probe on a fresh question: one must not open what the next one hits.
        for (const auto& probe : player.Probes(row.frame)) {
            player.StartAt(table.id, row.frame);
            auto printed = player.Run(probe);
            EXPECT_FALSE(std::any_of(printed.begin(), printed.end(),
                                     [](const std::string& l) { return l.rfind("method", 0) == 0; }))
                << "question " << table.id << " frame " << row.frame << ": " << Joined(probe) << " printed "
                << Joined(printed);
            EXPECT_EQ(player.CurrentFrame(), row.frame) << Joined(probe);
        }
    }
}

std::vector<int> AllIds() {
    std::vector<int> ids;
    for (const QuestionTable* t : AllTables()) ids.push_back(t->id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Tables, PlayEveryMethod, testing::ValuesIn(AllIds()),
                         [](const testing::TestParamInfo<int>& info) { return "CTM" + std::to_string(info.param); });

}  // namespace
