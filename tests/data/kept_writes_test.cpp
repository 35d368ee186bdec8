// The file of writes an end kept: what it holds comes back as it went in, and
// whatever else it holds is refused whole.

#include "data/kept_writes.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "data/record_writes.h"
#include "data_fixture.h"
#include "platform/database.h"

namespace {

using kept_writes::Batch;

// The sum the file ends with, for forging files whose sum is right and whose
// content is not.
std::string Summed(std::string body) {
    std::uint64_t sum = 0xcbf29ce484222325ULL;
    for (unsigned char c : body) {
        sum ^= c;
        sum *= 0x100000001b3ULL;
    }
    for (int i = 0; i < 8; ++i) body += static_cast<char>((sum >> (8 * i)) & 0xFF);
    return body;
}

std::string Le(std::uint64_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// The same bytes with the one at `at` changed (an index, not a replace of a
// literal: gcc 12 at -O3 reports impossible copy sizes for that here).
std::string WithByte(std::string bytes, std::size_t at, char c) {
    bytes.at(at) = c;
    return bytes;
}

// The marker delete (kind 14, no values) as one batch of one write.
std::string OneMarkerDelete() {
    return std::string("TKW1") + Le(1, 4) + Le(1, 4) + Le(14, 2) + Le(0, 2);
}

TEST(KeptWrites, EveryValueTypeComesBackInItsBatchAndOrder) {
    const std::vector<Batch> batches = {
        {plat::MakeWrite(record_writes::kInsertOpTest, "vrx20260302-093000",
                         "test2026-03-02 09:40:00", -1, "第一课 it's", 7, "2026-03-02 09:40:00",
                         plat::DbValue(), 0.25, 9223372036854775807LL),
         plat::MakeWrite(record_writes::kInsertStTest, "default", 1, 1, 1772443885, 600, 85)},
        {},
        {plat::MakeWrite(record_writes::kInsertLocalVersion, plat::DbBlob{std::string("\0\xff", 2)},
                         "", "")},
    };
    const kept_writes::Encoded encoded = kept_writes::Encode(batches, kept_writes::kLastToken);
    EXPECT_EQ(encoded.leftOut, 0);
    const kept_writes::Decoded decoded = kept_writes::Decode(encoded.bytes);
    ASSERT_EQ(decoded.refusal, "");
    EXPECT_EQ(decoded.token, kept_writes::kLastToken);
    ASSERT_EQ(decoded.batches.size(), 3u);
    for (std::size_t b = 0; b < batches.size(); ++b) {
        ASSERT_EQ(decoded.batches[b].size(), batches[b].size()) << b;
        for (std::size_t w = 0; w < batches[b].size(); ++w) {
            EXPECT_EQ(decoded.batches[b][w].sql, batches[b][w].sql);
            EXPECT_EQ(decoded.batches[b][w].values.size(), batches[b][w].values.size());
            for (std::size_t v = 0; v < batches[b][w].values.size(); ++v) {
                EXPECT_EQ(decoded.batches[b][w].values[v].Raw(), batches[b][w].values[v].Raw())
                    << b << "/" << w << "/" << v;
            }
        }
    }
}

// A statement the table does not know is never written into the file: its
// batch is left out whole, and the others stay.
TEST(KeptWrites, ABatchWithAnUnknownStatementIsLeftOutWhole) {
    const std::vector<Batch> batches = {
        {plat::MakeWrite(record_writes::kDeleteMarker), plat::MakeWrite("DELETE FROM tb_op_test")},
        {plat::MakeWrite(record_writes::kDeleteStVideo, "a.avi")},
    };
    const kept_writes::Encoded encoded = kept_writes::Encode(batches, 7);
    EXPECT_EQ(encoded.leftOut, 1);
    EXPECT_EQ(encoded.bytes.find("DELETE"), std::string::npos);
    const kept_writes::Decoded decoded = kept_writes::Decode(encoded.bytes);
    ASSERT_EQ(decoded.batches.size(), 1u);
    EXPECT_EQ(decoded.batches[0][0].sql, record_writes::kDeleteStVideo);
}

// A file an earlier program wrote, before files carried a token: read whole,
// with none, so that no mark the records carry is taken for its own.
TEST(KeptWrites, AFileOfTheFirstLayoutIsReadWithoutAToken) {
    const kept_writes::Decoded decoded = kept_writes::Decode(Summed(OneMarkerDelete()));
    ASSERT_EQ(decoded.refusal, "");
    EXPECT_EQ(decoded.token, 0u);
    ASSERT_EQ(decoded.batches.size(), 1u);
    EXPECT_EQ(decoded.batches[0][0].sql, record_writes::kDeleteMarker);
}

// How many of a file's batches the records' mark says are stored: only a
// mark of this file's own batches counts, at the top of the token range too.
struct MarkCase {
    const char* name;
    std::uint32_t token;
    std::int32_t fileMark;
    std::size_t stored;
};

class KeptWritesMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(KeptWritesMarks, TellHowManyBatchesAreStored) {
    EXPECT_EQ(kept_writes::StoredOf(GetParam().token, 3, GetParam().fileMark), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeptWritesMarks,
    testing::Values(MarkCase{"NothingMarked", 1000, 0, 0}, MarkCase{"FirstBatch", 1000, 1001, 1},
                    MarkCase{"LastBatch", 1000, 1003, 3}, MarkCase{"BeyondTheLast", 1000, 1004, 0},
                    MarkCase{"AnEarlierFilesMark", 1000, 999, 0},
                    MarkCase{"LastBatchOfTheHighestToken", kept_writes::kLastToken,
                             kept_writes::MarkOf(kept_writes::kLastToken, 3), 3},
                    MarkCase{"NoToken", 0, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
    const char* name;
    std::string bytes;
    const char* refusal;
};

class KeptWritesDamaged : public testing::TestWithParam<DamagedCase> {};

TEST_P(KeptWritesDamaged, IsRefusedWhole) {
    const kept_writes::Decoded decoded = kept_writes::Decode(GetParam().bytes);
    EXPECT_EQ(decoded.refusal, GetParam().refusal);
    EXPECT_TRUE(decoded.batches.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeptWritesDamaged,
    testing::Values(
        DamagedCase{"Empty", "", "not a file of kept writes"},
        DamagedCase{"Statements", Summed("DELETE FROM tb_op_test;"), "not a file of kept writes"},
        DamagedCase{"CutShort", Summed(OneMarkerDelete()).substr(0, 20),
                    "the file is damaged (sum differs)"},
        DamagedCase{"OneByteChanged", WithByte(Summed(OneMarkerDelete()), 12, '\x0d'),
                    "the file is damaged (sum differs)"},
        DamagedCase{"UnknownKind",
                    Summed(std::string("TKW1") + Le(1, 4) + Le(1, 4) + Le(99, 2) + Le(0, 2)),
                    "a write of an unknown kind"},
        DamagedCase{"TooFewValues",
                    Summed(std::string("TKW1") + Le(1, 4) + Le(1, 4) + Le(5, 2) + Le(0, 2)),
                    "a wrong number of values for tb_st_video delete"},
        DamagedCase{
            "UnknownValueType",
            Summed(std::string("TKW1") + Le(1, 4) + Le(1, 4) + Le(5, 2) + Le(1, 2) + "\x07"),
            "a value is damaged or cut short"},
        DamagedCase{"TextLongerThanTheFile",
                    Summed(std::string("TKW1") + Le(1, 4) + Le(1, 4) + Le(5, 2) + Le(1, 2) +
                           "\x03" + Le(0xFFFFFFFF, 4) + "a.avi"),
                    "a value is damaged or cut short"},
        DamagedCase{"MoreWritesThanTheFileHolds",
                    Summed(std::string("TKW1") + Le(1, 4) + Le(0xFFFFFFFF, 4)),
                    "a batch is cut short"},
        DamagedCase{"MoreBatchesThanTheFileHolds",
                    Summed(std::string("TKW1") + Le(3, 4) + Le(1, 4) + Le(14, 2) + Le(0, 2)),
                    "a batch is cut short"},
        DamagedCase{"BytesAfterTheLastBatch", Summed(OneMarkerDelete() + "x"),
                    "the file's length does not match"},
        DamagedCase{"ATokenAndNoBatchCount", Summed(std::string("TKW2") + Le(5, 4)),
                    "the file's length does not match"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every kind the program writes runs on the records' schema with as many
// values as the file carries for it, and a value that reads like a
// statement is stored as text.
class KeptWritesOnTheSchema : public datatest::ProgramFolderTest {};

TEST_F(KeptWritesOnTheSchema, EveryKindRunsWithItsValuesAndAValueNeverRunsAsAStatement) {
    MakeTemplate("oprecord.mdb");
    plat::Database db;
    ASSERT_TRUE(db.Open(Native("oprecord.mdb")));
    const std::string statement = "x'); DROP TABLE tb_op_test; --";
    std::vector<Batch> batches(1);
    for (const record_writes::WriteKind& kind : record_writes::Kinds()) {
        plat::DbWrite write{kind.sql, {}};
        for (int i = 0; i < kind.values; ++i) write.values.emplace_back(statement);
        batches[0].push_back(std::move(write));
    }
    const kept_writes::Decoded decoded = kept_writes::Decode(kept_writes::Encode(batches, 7).bytes);
    ASSERT_EQ(decoded.refusal, "");
    ASSERT_EQ(decoded.batches.size(), 1u);
    for (const plat::DbWrite& write : decoded.batches[0]) {
        EXPECT_TRUE(db.ExecuteValues(write.sql, write.values)) << write.sql << db.LastError();
    }
    const auto rows = db.Query("SELECT f_sessionid FROM tb_op_test");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].values[0].AsText(), statement);
}

}  // namespace
