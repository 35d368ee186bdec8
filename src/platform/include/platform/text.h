#pragma once
// Text services of the window layer. Strings in memory are UTF-8 std::string;
// the course files, settings files and generated pages on disk are GBK, so the
// conversions below sit at every file boundary. "Lower-case" throughout the
// system means ASCII lower-case: bytes of multi-byte characters never change.

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// GBK bytes to UTF-8. Never fails: a byte that does not start a valid GBK
// character becomes U+FFFD and decoding goes on with the next byte.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 to GBK. Never fails: a character GBK cannot hold, or a byte that is
// not valid UTF-8, becomes '?' and encoding goes on.
std::string Utf8ToGbk(std::string_view utf8);

// Only A-Z / a-z change; bytes >= 0x80 are left as they are.
std::string AsciiLower(std::string_view s);
std::string AsciiUpper(std::string_view s);
bool AsciiIEquals(std::string_view a, std::string_view b);

// printf-style formatting into a string of any length. Numbers are written the
// same way whatever locale the process runs in ('.' as decimal point), because
// the text ends up in files and pages other code parses.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string VFormat(const char* fmt, va_list args) __attribute__((format(printf, 1, 0)));

// ASCII white space (space, tab, CR, LF, vertical tab, form feed).
std::string Trim(std::string_view s);
// What Trim keeps, seen in s itself.
std::string_view TrimmedView(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Every field between separators, empty ones included: "a,,b" gives
// {"a", "", "b"} and "" gives {""}.
std::vector<std::string> Split(std::string_view s, char separator);

// Decimal integer the way the C runtime's atoi reads it: leading white space,
// an optional sign, digits up to the first other character; 0 when there are
// none. Values beyond the int range saturate at INT_MIN / INT_MAX.
int ToInt(std::string_view s);

// Number the way atof reads it, always with '.' as the decimal point; 0 when
// the text does not start with a number.
double ToDouble(std::string_view s);

// Code points of UTF-8 text. A byte that does not start a valid sequence
// (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short)
// becomes one U+FFFD.
std::u32string Utf8ToU32(std::string_view utf8);
// Invalid code points (surrogates, beyond U+10FFFF) are written as U+FFFD.
std::string U32ToUtf8(std::u32string_view text);
// Number of code points Utf8ToU32 would produce.
std::size_t Utf8Length(std::string_view utf8);

}  // namespace plat
