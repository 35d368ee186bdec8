// The bridge between a page and the program, without a browser: its script
// made for a page, its messages read, and only its own messages taken.

#include <gtest/gtest.h>

#include <string>

#include "platform/page_bridge.h"

namespace {

// Checks the bridge's two directions as plain text, with no browser running. BridgeScriptFor
// builds the script for a page from the flags and the first writes; coming back, BridgeMessageIn
// strips the run's key from a console line, or gives nothing for a foreign line, and
// ParsePageMessage turns the remaining JSON into a PageMessage. Malformed messages must yield
// neutral values instead of an error.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(BridgeScript, CarriesTheFlagsAndTheFirstWritesAsTheyAre) {
    // The value imitates the script's placeholders and a regex group reference, so a further round
    // of substitution over it would change the text.
    const std::string first = R"({"writes":[{"id":"note","value":"@KEY@ @FLAGS@ $1"}]})";
    const std::string script = plat::BridgeScriptFor(8, first);
    EXPECT_TRUE(Contains(script, "applyHostFlags(8);"));
    // The program's values are put in last: a value that looks like a
    // placeholder stays as it is.
    EXPECT_TRUE(Contains(script, "var first = " + first + ";"));
    EXPECT_FALSE(Contains(script, "@FIRST@"));
    EXPECT_TRUE(Contains(plat::BridgeScriptFor(8), "var first = null;"));
}

TEST(BridgeScript, OnlyTheLinesMarkedWithThisRunsKeyAreTheBridges) {
    // The key is in the script only: a page's own script cannot know it.
    const std::string script = plat::BridgeScriptFor(0);
    const std::string marker = "console.log('";
    const std::size_t at = script.find(marker);
    ASSERT_NE(at, std::string::npos);
    // The key is the text between the quote that ends the marker and the next quote. The assertion
    // above matters: with npos these offsets would be meaningless.
    const std::string key = script.substr(at + marker.size(),
                                          script.find('\'', at + marker.size()) - at - marker.size());
    // Longer than the fixed prefix means that something follows it; the prefix alone is refused
    // below.
    ASSERT_GT(key.size(), std::string("tessaly:").size());

    EXPECT_EQ(plat::BridgeMessageIn(key + R"({"type":"click"})"), R"({"type":"click"})");
    EXPECT_EQ(plat::BridgeMessageIn(R"(tessaly:{"type":"click"})"), std::nullopt);
    EXPECT_EQ(plat::BridgeMessageIn("hello from the page"), std::nullopt);
}

TEST(PageMessage, IsReadWithItsFieldsAndTheWayFromTheClickedElementOutwards) {
    plat::PageMessage msg = plat::ParsePageMessage(
        R"({"type":"click","gen":4,"doc":"17-5","seq":2,)"
        R"("fields":{"value:name":"\u674e","checked:agree":"1"},)"
        R"("path":[{"id":"ok","cls":"btn big"},{"id":"","cls":""},{"id":"body","cls":""}]})");
    EXPECT_EQ(msg.type, "click");
    EXPECT_EQ(msg.gen, 4u);
    EXPECT_EQ(msg.doc, "17-5");
    EXPECT_EQ(msg.seq, 2u);
    EXPECT_EQ(msg.fields, (std::vector<std::pair<std::string, std::string>>{
                              {"checked:agree", "1"}, {"value:name", "\xe6\x9d\x8e"}}));
    ASSERT_EQ(msg.path.size(), 3u);
    EXPECT_EQ(msg.path[0].id, "ok");
    EXPECT_EQ(msg.path[0].cls, "btn big");
    // The element without id or class keeps its place in the path, so body is at index 2, not 1.
    EXPECT_EQ(msg.path[2].id, "body");
}

struct BadMessageCase {
    const char* name;
    const char* json;
};

void PrintTo(const BadMessageCase& c, std::ostream* os) {
    *os << c.name;
}

class BadPageMessage : public ::testing::TestWithParam<BadMessageCase> {};

TEST_P(BadPageMessage, ReadsAsNoWriteAppliedAndNoChangeOfTheLearners) {
    plat::PageMessage msg = plat::ParsePageMessage(GetParam().json);
    // Both counts are unsigned, so a plain conversion of -3 would give a huge number; 0 is
    // expected instead.
    EXPECT_EQ(msg.gen, 0u);
    EXPECT_EQ(msg.seq, 0u);
    EXPECT_TRUE(msg.path.empty());
}

// Counts given as text are not converted either: "7" reads as 0. The last case leaves both counts
// out and has a string where the path's list belongs, which gives an empty path.
INSTANTIATE_TEST_SUITE_P(
    Messages, BadPageMessage,
    ::testing::Values(BadMessageCase{"NotJson", "click"},
                      BadMessageCase{"NegativeCounts", R"({"type":"fields","gen":-3,"seq":-1})"},
                      BadMessageCase{"CountsAsText", R"({"type":"fields","gen":"7","seq":"2"})"},
                      BadMessageCase{"PathNotAList", R"({"type":"click","path":"ok"})"}),
    [](const ::testing::TestParamInfo<BadMessageCase>& info) {
        // The names become part of the test names, so they must be unique and hold only letters,
        // digits and underscores.
        return std::string(info.param.name);
    });

}  // namespace
