// The HTML dialog's mirror of its page's fields, without a browser: which
// of the page's reports it takes, and what a write of the members puts into
// a field the learner changed.

#include "platform/page_fields.h"

#include <gtest/gtest.h>

namespace {

using plat::PageFieldMirror;
using plat::PageMessage;

// Builds the message a page sends about its fields, with a default document and sequence number,
// so that a test names just what it varies: mostly the write number gen and the fields.
PageMessage Report(std::uint64_t gen, std::vector<std::pair<std::string, std::string>> fields,
                   std::string doc = "doc-1", std::uint64_t seq = 1) {
    PageMessage msg;
    msg.type = "fields";
    msg.gen = gen;
    msg.doc = std::move(doc);
    msg.seq = seq;
    msg.fields = std::move(fields);
    return msg;
}

TEST(PageFieldMirror, AReportMadeBeforeThePageAppliedOurWriteDoesNotUndoIt) {
    PageFieldMirror mirror;
    // Each store is tagged with a write number, and a report carries the number of the last write
    // its page had applied.
    const std::uint64_t first = mirror.NextWrite();
    mirror.Store("value:name", "old", first);
    const std::uint64_t second = mirror.NextWrite();
    mirror.Store("value:name", "new", second);

    // This report still carries the first number while the field was last stored under the second,
    // so it is stale and dropped. The next one carries the second number and is taken.
    mirror.Hear(Report(first, {{"value:name", "typed before the write"}}));
    EXPECT_EQ(mirror.Value("value:name"), "new");

    mirror.Hear(Report(second, {{"value:name", "typed after it"}}));
    EXPECT_EQ(mirror.Value("value:name"), "typed after it");
}

TEST(PageFieldMirror, ALearnersChangeOutlivesAWriteOfTheMembersUntilTheyTakeItIn) {
    PageFieldMirror mirror;
    mirror.Store("checked:agree", "0", mirror.NextWrite());
    // LastWrite is the number just used for the store, so the report is current, and its "1"
    // differs from the stored "0": that difference makes it a change of the learner's.
    mirror.Hear(Report(mirror.LastWrite(), {{"checked:agree", "1"}}));

    // The members still hold the old value: writing them keeps the learner's.
    EXPECT_EQ(mirror.ValueToWrite("checked:agree", "0"), "1");
    // After TakenIn the learner's change is no longer held back, so the same call with the same
    // "0" now gives "0".
    mirror.TakenIn();
    EXPECT_EQ(mirror.ValueToWrite("checked:agree", "0"), "0");
}

TEST(PageFieldMirror, AReportOfTheValueWeWroteIsNoChangeOfTheLearners) {
    PageFieldMirror mirror;
    mirror.Store("value:name", "Li", mirror.NextWrite());
    // The report is current but equal to what was stored, so nothing is held against the members
    // and "Wang" goes through.
    mirror.Hear(Report(mirror.LastWrite(), {{"value:name", "Li"}}));
    EXPECT_EQ(mirror.ValueToWrite("value:name", "Wang"), "Wang");
}

TEST(PageFieldMirror, AnElementsTextIsThePagesAndNeverKeptAgainstTheMembers) {
    PageFieldMirror mirror;
    // Keys carry a kind before the colon, while ElementText and ForgetElementText take the bare
    // name. With no write made yet, a report of number 0 is current.
    mirror.Hear(Report(0, {{"text:title", "shown by the page"}}));
    EXPECT_EQ(mirror.ElementText("title"), "shown by the page");
    EXPECT_EQ(mirror.ValueToWrite("text:title", "ours"), "ours");

    mirror.Store("text:title", "written", mirror.NextWrite());
    EXPECT_EQ(mirror.ElementText("title"), "written");
    mirror.ForgetElementText("title");
    EXPECT_EQ(mirror.ElementText("title"), "");
}

TEST(PageFieldMirror, TheLearnersChangesHeardOfAreCountedPerDocument) {
    PageFieldMirror mirror;
    mirror.Hear(Report(0, {}, "doc-1", 5));
    // The count is the highest sequence number heard, not the number of reports: 3 after 5 leaves
    // it at 5.
    mirror.Hear(Report(0, {}, "doc-1", 3));  // overtaken on its way
    EXPECT_EQ(mirror.HeardDocument(), "doc-1");
    EXPECT_EQ(mirror.HeardChanges(), 5u);

    // A new document starts its own count, so 1 replaces 5 though it is lower.
    mirror.Hear(Report(0, {}, "doc-2", 1));
    EXPECT_EQ(mirror.HeardDocument(), "doc-2");
    EXPECT_EQ(mirror.HeardChanges(), 1u);
}

}  // namespace
