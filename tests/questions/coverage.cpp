/*
 * Collects the question ranges that static Covers objects register at start-up, each under its
 * suite, and checks them once the tests run. The test walks the list of question ids for both
 * suites and gathers the ids that no range holds, so one failure names them together.
 */
#include "coverage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "questions/ids.h"

namespace playtest {
namespace {

struct Registered {
    Suite suite;
    IdRange range;
};

// Built on first use, so Covers objects in other source files can register in whatever order
// static initialisation takes them.
std::vector<Registered>& Registry() {
    static std::vector<Registered> registry;
    return registry;
}

bool Covered(Suite suite, int id) {
    for (const Registered& r : Registry()) {
        if (r.suite == suite && r.range.first <= id && id <= r.range.last) return true;
    }
    return false;
}

}  // namespace

Covers::Covers(Suite suite, std::initializer_list<IdRange> ranges) {
    for (const IdRange& range : ranges) Registry().push_back({suite, range});
}

// A question no file covers names the file that is missing from the build.
TEST(QuestionTestFiles, TogetherCoverEveryQuestion) {
    for (const auto& [suite, name] : {std::pair{Suite::EdgeCases, "edge cases"},
                                      std::pair{Suite::EveryMethod, "the play of every method"}}) {
        std::string missing;
        for (int id : questions::kQuestionIds) {
            if (!Covered(suite, id)) missing += plat::Format(" %d", id);
        }
        EXPECT_EQ(missing, "") << "questions without " << name
                               << " (a test file left out of the build?)";
    }
}

}  // namespace playtest
