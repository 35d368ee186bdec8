#pragma once
// The edge cases of the question tables, one runner for all of them: from a
// frame, commands played through the learner's input routes, what they must
// print and the frame shown after them.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "play.h"

namespace playtest {

// Besides the driver's commands a case may use:
//   press STEM        click the middle of that picture button of the frame,
//                     wherever its picture puts its edges
//   pick NAME INDEX   choose a row of the frame's combo box NAME with the mouse
//   setsel NAME INDEX select it without a notification (lists that only OK reads)
//   goto N            show frame N again, as going back does
struct EdgeCase {
    const char* name;
    int id;
    int frame;
    std::vector<std::string> commands;
    // The method lines expected, in order (none: nothing may be recorded),
    // and any other line that must be printed; "-popup": no popup menu may open.
    std::vector<std::string> expect;
    int frameAfter;
};

void PrintTo(const EdgeCase& c, std::ostream* os);
std::string EdgeCaseName(const testing::TestParamInfo<EdgeCase>& info);

// One command of a case as driver commands on the frame shown now.
std::vector<std::string> Resolve(Player& player, const std::string& command);
// Starts the question at the frame and plays the commands one at a time (a
// frame may change on the way); the lines printed.
std::vector<std::string> Play(Player& player, int id, int frame,
                              const std::vector<std::string>& commands);

// Plays a case and checks it: every command reached its target (no "error"
// line), exactly the expected methods were recorded, and the frame after.
void CheckEdgeCase(const EdgeCase& c);

}  // namespace playtest
