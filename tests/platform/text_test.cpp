/*
 * Checks the text helpers: conversion between GBK, UTF-8 and UTF-32, ASCII-only case handling,
 * formatting, trimming, splitting and number parsing. Most conversion and integer checks are
 * tables of cases fed to a parameterized test, with a PrintTo overload for readable failures. The
 * lossy tables fix how much input one error consumes, so that decoding resumes at the right byte.
 * Non-ASCII results are often written as hex bytes to make the expected encoding explicit.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using plat::AsciiIEquals;
using plat::AsciiLower;
using plat::AsciiUpper;

// --- GBK <-> UTF-8 ------------------------------------------------------------

struct GbkCase {
    const char* name;
    std::string utf8;
    std::string gbk;
};
void PrintTo(const GbkCase& c, std::ostream* os) {
    *os << c.name;
}

class GbkRoundTrip : public testing::TestWithParam<GbkCase> {};

// Each pair must convert without loss in both directions; input that cannot do so belongs in the
// LossyCase tables.
TEST_P(GbkRoundTrip, ConvertsBothWays) {
    const GbkCase& c = GetParam();
    EXPECT_EQ(plat::Utf8ToGbk(c.utf8), c.gbk);
    EXPECT_EQ(plat::GbkToUtf8(c.gbk), c.utf8);
}

// The euro sign is the single byte 0x80 in this GBK variant, against three bytes in UTF-8, so a
// byte above 0x7F does not necessarily start a pair.
INSTANTIATE_TEST_SUITE_P(
    Text, GbkRoundTrip,
    testing::Values(GbkCase{"Ascii", "cfg.ini [Test]", "cfg.ini [Test]"},
                    GbkCase{
                        "MessageText", "没有找到指定的科目",
                        "\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD\xD6\xB8\xB6\xA8\xB5\xC4\xBF\xC6\xC4\xBF"},
                    GbkCase{"MixedWithPath", "dat\\tmdb\\0000.dat 无法打开",
                            "dat\\tmdb\\0000.dat \xCE\xDE\xB7\xA8\xB4\xF2\xBF\xAA"},
                    // A trail byte equal to ']' and to '\\' must not split the character.
                    GbkCase{"AsciiTrailBytes", "謁乚", "\xD6\x5D\x81\x5D"},
                    GbkCase{"EuroSign", "€", "\x80"}, GbkCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<GbkCase>& info) { return std::string(info.param.name); });

// Shared by two suites that run in opposite directions: input is GBK for GbkDecodeBadBytes and
// UTF-8 for GbkEncodeUnrepresentable.
struct LossyCase {
    const char* name;
    std::string input;
    std::string expected;
};
void PrintTo(const LossyCase& c, std::ostream* os) {
    *os << c.name;
}

class GbkDecodeBadBytes : public testing::TestWithParam<LossyCase> {};

TEST_P(GbkDecodeBadBytes, BecomeReplacementAndDecodingGoesOn) {
    EXPECT_EQ(plat::GbkToUtf8(GetParam().input), GetParam().expected);
}

// A bad lead byte consumes only itself: in 0x81 0x30 'x' the 0x81 turns into U+FFFD (EF BF BD) and
// the "0" survives. Some literals are split because a hex escape takes every hex digit that
// follows; "\xFFb" would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Text, GbkDecodeBadBytes,
    testing::Values(LossyCase{"InvalidByte",
                              "a\xFF"
                              "b",
                              "a\xEF\xBF\xBD"
                              "b"},
                    LossyCase{"LeadWithAsciiAfter", "\x81\x30x",
                              "\xEF\xBF\xBD"
                              "0x"},
                    LossyCase{"LeadCutAtEnd", "ok\xD6", "ok\xEF\xBF\xBD"},
                    LossyCase{"BadThenChinese", "\xFF\xC3\xBB", "\xEF\xBF\xBD没"}),
    [](const testing::TestParamInfo<LossyCase>& info) { return std::string(info.param.name); });

class GbkEncodeUnrepresentable : public testing::TestWithParam<LossyCase> {};

TEST_P(GbkEncodeUnrepresentable, BecomesQuestionMarkAndEncodingGoesOn) {
    EXPECT_EQ(plat::Utf8ToGbk(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Text, GbkEncodeUnrepresentable,
                         testing::Values(LossyCase{"Emoji", "a😀没", "a?\xC3\xBB"},
                                         LossyCase{"InvalidUtf8Byte", "x\xC3y", "x?y"},
                                         LossyCase{"CutSequence", "a\xE2\x82", "a??"},
                                         LossyCase{"TwoInARow", "😀😀b", "??b"}),
                         [](const testing::TestParamInfo<LossyCase>& info) {
                             return std::string(info.param.name);
                         });

// --- ASCII case ----------------------------------------------------------------

TEST(AsciiCase, ChangesOnlyAsciiLetters) {
    // The two bytes of "Ä" must survive; a locale-dependent tolower could change one of them and
    // corrupt the UTF-8.
    EXPECT_EQ(AsciiLower("BG1.JPG 没有 Ä"), "bg1.jpg 没有 Ä");
    EXPECT_EQ(AsciiUpper("menu_cadmain.dat 科目 é"), "MENU_CADMAIN.DAT 科目 é");
    // Every byte >= 0x80 stays as it is.
    const std::string high = "\x80\xC3\xD6\xFF";
    // These bytes are not valid UTF-8 in this order, so the functions must work byte by byte
    // without validating.
    EXPECT_EQ(AsciiLower(high), high);
    EXPECT_EQ(AsciiUpper(high), high);
}

TEST(AsciiCase, IEqualsIgnoresOnlyAsciiCase) {
    EXPECT_TRUE(AsciiIEquals("ExerPlay", "EXERPLAY"));
    EXPECT_TRUE(AsciiIEquals("", ""));
    EXPECT_TRUE(AsciiIEquals("科目A", "科目a"));
    // In UTF-8 these are C3 84 and C3 A4, which differ only by 0x20 in the last byte, so folding
    // that bit without checking for a letter would call them equal.
    EXPECT_FALSE(AsciiIEquals("Ä", "ä"));
    EXPECT_FALSE(AsciiIEquals("abc", "abcd"));
    EXPECT_FALSE(AsciiIEquals("[", "{"));  // 0x5B and 0x7B differ by the case bit only
}

// --- Format ----------------------------------------------------------------------

TEST(Format, ProducesOutputOfAnyLength) {
    const std::string longText(5000, 'x');
    const std::string out = plat::Format("<%s>%d|%05.1f", longText.c_str(), -42, 3.14159);
    // 1 + 5000 + 1 + 3 + 1 + 5 = 5011 characters. The check is fatal because substr(5000) below
    // throws if the output is shorter than that.
    ASSERT_EQ(out.size(), 5011u);
    EXPECT_EQ(out.substr(0, 2), "<x");
    // Index 0 is "<", so index 5000 is the last x. "%05.1f" pads 3.1 with zeros to five
    // characters.
    EXPECT_EQ(out.substr(5000), "x>-42|003.1");
}

TEST(Format, ShortOutputAndChineseText) {
    EXPECT_EQ(plat::Format("%d-%d", 2, 13), "2-13");
    EXPECT_EQ(plat::Format("%s 不存在，请与技术支持联系！", "a.dat"),
              "a.dat 不存在，请与技术支持联系！");
    EXPECT_EQ(plat::Format("%s", ""), "");
}

// --- Trim, Split ------------------------------------------------------------------

TEST(Trim, RemovesAsciiWhiteSpaceOnly) {
    // Vertical tab and form feed count as white space too, while the blank between a and b stays.
    EXPECT_EQ(plat::Trim(" \t\r\n a b \v\f"), "a b");
    EXPECT_EQ(plat::TrimLeft("  a  "), "a  ");
    EXPECT_EQ(plat::TrimRight("  a  "), "  a");
    EXPECT_EQ(plat::Trim("   "), "");
    // U+3000 (ideographic space) is not ASCII white space.
    EXPECT_EQ(plat::Trim("\xE3\x80\x80x "), "\xE3\x80\x80x");
}

TEST(Split, KeepsEmptyFields) {
    using V = std::vector<std::string>;
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // macro argument separators.
    EXPECT_EQ(plat::Split("a,,b", ','), (V{"a", "", "b"}));
    // Empty input gives one empty field, not an empty list: the result has one field more than
    // there are separators.
    EXPECT_EQ(plat::Split("", ','), (V{""}));
    EXPECT_EQ(plat::Split(",x,", ','), (V{"", "x", ""}));
    EXPECT_EQ(plat::Split("no separator", ','), (V{"no separator"}));
}

// --- numbers -------------------------------------------------------------------------

struct IntCase {
    const char* text;
    int expected;
};
// Quoted, so that no text ends its line of the test list with a backslash.
void PrintTo(const IntCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ToIntCases : public testing::TestWithParam<IntCase> {};

TEST_P(ToIntCases, ReadsLikeAtoi) {
    EXPECT_EQ(plat::ToInt(GetParam().text), GetParam().expected);
}

// Values out of range stop at INT_MAX or INT_MIN instead of wrapping. -2147483648 fits exactly,
// but its digits without the sign do not fit an int. The sign must touch the digits, so "- 5"
// gives 0. There is no name generator here, so GoogleTest numbers the cases; texts such as "-"
// would not be valid test names.
INSTANTIATE_TEST_SUITE_P(Text, ToIntCases,
                         testing::Values(IntCase{"42", 42}, IntCase{"  \t-17xyz", -17},
                                         IntCase{"+8", 8}, IntCase{"12abc", 12}, IntCase{"abc", 0},
                                         IntCase{"", 0}, IntCase{"-", 0}, IntCase{"- 5", 0},
                                         IntCase{"007", 7}, IntCase{"3.9", 3},
                                         IntCase{"99999999999", INT_MAX},
                                         IntCase{"-99999999999", INT_MIN},
                                         IntCase{"-2147483648", INT_MIN}));

TEST(ToDouble, ReadsLikeAtof) {
    EXPECT_DOUBLE_EQ(plat::ToDouble("  3.25kg"), 3.25);
    EXPECT_DOUBLE_EQ(plat::ToDouble("-1e3"), -1000.0);
    EXPECT_DOUBLE_EQ(plat::ToDouble(".5"), 0.5);
    EXPECT_DOUBLE_EQ(plat::ToDouble("abc"), 0.0);
    EXPECT_DOUBLE_EQ(plat::ToDouble(""), 0.0);
    // Only a point separates decimals, so reading stops at the comma.
    EXPECT_DOUBLE_EQ(plat::ToDouble("2,5"), 2.0);
}

// --- UTF-8 code points ------------------------------------------------------------------

TEST(Utf8, DecodesAndEncodesCodePoints) {
    const std::string text = "a没€😀";
    const std::u32string points = U"a没€😀";
    EXPECT_EQ(plat::Utf8ToU32(text), points);
    EXPECT_EQ(plat::U32ToUtf8(points), text);
    // Counts code points, not bytes: the text takes 1 + 3 + 3 + 4 = 11 bytes but has 4 code
    // points.
    EXPECT_EQ(plat::Utf8Length(text), 4u);
    EXPECT_EQ(plat::Utf8Length(""), 0u);
}

struct BadUtf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};
void PrintTo(const BadUtf8Case& c, std::ostream* os) {
    *os << c.name;
}

class Utf8BadSequences : public testing::TestWithParam<BadUtf8Case> {};

TEST_P(Utf8BadSequences, EachBadByteIsOneReplacement) {
    EXPECT_EQ(plat::Utf8ToU32(GetParam().bytes), GetParam().expected);
    // Utf8Length must count errors the same way as the decoder, or lengths and indexes into the
    // decoded text would disagree.
    EXPECT_EQ(plat::Utf8Length(GetParam().bytes), GetParam().expected.size());
}

// An encoded surrogate is rejected byte by byte, so ED A0 80 gives three replacements rather than
// one. In D6 5D only the first byte is bad: 5D is no continuation byte and is kept as "]".
INSTANTIATE_TEST_SUITE_P(
    Text, Utf8BadSequences,
    testing::Values(BadUtf8Case{"StrayContinuation",
                                "a\x80"
                                "b",
                                U"a\uFFFDb"},
                    BadUtf8Case{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                    BadUtf8Case{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                    BadUtf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    BadUtf8Case{"CutShort", "x\xE6\xB2", U"x\uFFFD\uFFFD"},
                    // GBK bytes mistaken for UTF-8
                    BadUtf8Case{"GbkBytes", "\xD6\x5D", U"\uFFFD]"}),
    [](const testing::TestParamInfo<BadUtf8Case>& info) { return std::string(info.param.name); });

TEST(Utf8, InvalidCodePointsEncodeAsReplacement) {
    // 0xD800 is a surrogate and 0x110000 is one past the last code point. Neither has a valid
    // UTF-8 form, and the "a" between them must come through.
    EXPECT_EQ(plat::U32ToUtf8(std::u32string{0xD800, U'a', 0x110000}),
              "\xEF\xBF\xBD"
              "a\xEF\xBF\xBD");
}

}  // namespace
