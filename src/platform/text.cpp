/*
 * Converts text between GBK, UTF-8 and UTF-32 and supplies the string helpers around that: case,
 * trimming, splitting, formatting and number parsing. Both GBK directions run through Convert,
 * which puts a substitute where iconv rejects the input, so callers get text and no error.
 * DecodeUtf8 is the one UTF-8 reader, shared by the UTF-32 conversion, the length count and the
 * skipping of bad input, so they agree on what one character is. Case and white space are judged
 * in ASCII alone, whatever the locale.
 */
#include "platform/text.h"

#include <iconv.h>
#include <locale.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace plat {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD
constexpr char32_t kReplacementChar = 0xFFFD;
constexpr char kUnencodable = '?';

// Written out rather than left to isspace, which depends on the locale and must not be given a
// negative char.
bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsContinuation(unsigned char b, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return b >= lo && b <= hi;
}

// Decodes one UTF-8 sequence at p (n bytes available). Returns the number of
// bytes it takes; an invalid start gives 1 byte and U+FFFD.
std::size_t DecodeUtf8(const unsigned char* p, std::size_t n, char32_t& cp) {
    const unsigned char b = p[0];
    cp = kReplacementChar;
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    std::size_t len = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    char32_t value = 0;
    // C0 and C1 could only begin overlong forms of ASCII, so they end in the last branch with
    // stray continuation bytes and F5 to FF.
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
        value = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        value = b & 0x0F;
        if (b == 0xE0) lo = 0xA0;  // overlong
        if (b == 0xED) hi = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        value = b & 0x07;
        if (b == 0xF0) lo = 0x90;  // overlong
        if (b == 0xF4) hi = 0x8F;  // beyond U+10FFFF
    } else {
        return 1;
    }
    // The length is tested first, so p[1] is read only if it exists. A failure takes just the lead
    // byte, which lets the next byte start a character of its own: E4 41 gives U+FFFD and then
    // 'A'.
    if (n < len || !IsContinuation(p[1], lo, hi)) return 1;
    // Each continuation byte adds six bits. For E4 BD A0 the value goes from 4 to 0x13D to 0x4F60.
    value = (value << 6) | (p[1] & 0x3F);
    for (std::size_t i = 2; i < len; ++i) {
        if (!IsContinuation(p[i])) return 1;
        value = (value << 6) | (p[i] & 0x3F);
    }
    cp = value;
    return len;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values beyond U+10FFFF have no UTF-8 form, so they are written as U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// One conversion descriptor per direction and thread: a descriptor carries
// state and must not be shared between threads.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (IsValid()) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open reports failure as -1, not as a null pointer.
    bool IsValid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Handle() const { return m_cd; }

private:
    iconv_t m_cd;
};

enum class Direction { FromGbk, ToGbk };

// Bytes to skip at a place iconv rejected, and what to write in their place.
std::size_t SkipBadInput(Direction dir, const char* p, std::size_t n, std::string& out) {
    // One byte is skipped, so the byte after it is tried again as a possible start.
    if (dir == Direction::FromGbk) {
        out += kReplacementUtf8;
        return 1;
    }
    // The whole UTF-8 character is skipped, so a three-byte character GBK lacks gives one '?' and
    // not three. Only the length matters here; cp is ignored.
    out += kUnencodable;
    char32_t cp;
    return DecodeUtf8(reinterpret_cast<const unsigned char*>(p), n, cp);
}

// Used only when the C library has no GBK converter: ASCII passes, anything
// else is replaced, so callers still get text and never an error.
std::string ConvertAsciiOnly(Direction dir, std::string_view in) {
    std::string out;
    for (std::size_t i = 0; i < in.size();) {
        if (static_cast<unsigned char>(in[i]) < 0x80) {
            out += in[i++];
        } else {
            i += SkipBadInput(dir, in.data() + i, in.size() - i, out);
        }
    }
    return out;
}

std::string Convert(Direction dir, std::string_view in) {
    // Opened at a thread's first conversion and closed when that thread ends.
    thread_local Converter fromGbk("UTF-8", "GBK");
    thread_local Converter toGbk("GBK", "UTF-8");
    const Converter& conv = dir == Direction::FromGbk ? fromGbk : toGbk;
    if (!conv.IsValid()) return ConvertAsciiOnly(dir, in);

    // The descriptor outlives the call, so it is put back in its initial state before new text.
    iconv(conv.Handle(), nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(in.size() + in.size() / 2);
    // iconv takes a non-const input pointer but never writes through it.
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[4096];
    while (srcLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        // iconv moves src and srcLeft past what it has converted. When the buffer is full (E2BIG),
        // the next round simply goes on from there with the buffer empty again.
        const std::size_t rc = iconv(conv.Handle(), &src, &srcLeft, &dst, &dstLeft);
        // Saved at once, since the append may allocate and change errno.
        const int err = errno;
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (rc != static_cast<std::size_t>(-1) || err == E2BIG) continue;
        // EILSEQ (bad or unrepresentable) or EINVAL (cut short at the end).
        const std::size_t skip = SkipBadInput(dir, src, srcLeft, out);
        // The skip is at least one byte, so the loop always gets nearer its end.
        src += skip;
        srcLeft -= skip;
        iconv(conv.Handle(), nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

locale_t CLocale() {
    // Made once, shared by the threads and kept until the process ends. It is null if newlocale
    // fails, and the users of it test for that.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The toolkit switches the process to the user's locale at start-up; numbers
// written to files and pages must not pick up a decimal comma from it.
class ScopedCLocale {
public:
    ScopedCLocale() {
        // uselocale changes the calling thread only. If there is no C locale, m_previous stays
        // null and the destructor restores nothing.
        if (const locale_t c = CLocale()) m_previous = uselocale(c);
    }
    ~ScopedCLocale() {
        if (m_previous) uselocale(m_previous);
    }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t m_previous = static_cast<locale_t>(nullptr);
};

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
    return Convert(Direction::FromGbk, gbk);
}

std::string Utf8ToGbk(std::string_view utf8) {
    return Convert(Direction::ToGbk, utf8);
}

std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string AsciiUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool AsciiIEquals(std::string_view a, std::string_view b) {
    // Lengths are compared in bytes, and bytes outside ASCII must be identical.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = VFormat(fmt, args);
    va_end(args);
    return out;
}

std::string VFormat(const char* fmt, va_list args) {
    if (fmt == nullptr) return {};
    ScopedCLocale cLocale;
    char small[512];
    // vsnprintf uses up the va_list it is given, so each pass works on its own copy.
    va_list probe;
    va_copy(probe, args);
    const int needed = std::vsnprintf(small, sizeof small, fmt, probe);
    va_end(probe);
    if (needed < 0) return {};
    // needed leaves out the closing zero: 511 characters still fit in the buffer, 512 take the
    // second pass.
    if (static_cast<std::size_t>(needed) < sizeof small) {
        return std::string(small, static_cast<std::size_t>(needed));
    }
    std::string out(static_cast<std::size_t>(needed), '\0');
    va_list again;
    va_copy(again, args);
    // The extra byte is the string's own terminator, where vsnprintf writes its zero.
    std::vsnprintf(out.data(), out.size() + 1, fmt, again);
    va_end(again);
    return out;
}

std::string TrimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsAsciiSpace(s[i])) ++i;
    return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && IsAsciiSpace(s[n - 1])) --n;
    return std::string(s.substr(0, n));
}

// The result points into the caller's text and is valid only as long as that text is.
std::string_view TrimmedView(std::string_view s) {
    while (!s.empty() && IsAsciiSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsAsciiSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }

// There is one part more than there are separators: "a,,b" gives "a", "" and "b", and empty text
// gives one empty part.
std::vector<std::string> Split(std::string_view s, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = s.find(separator, start);
        if (pos == std::string_view::npos) {
            parts.emplace_back(s.substr(start));
            return parts;
        }
        parts.emplace_back(s.substr(start, pos - start));
        start = pos + 1;
    }
}

// Reads as far as the digits go: " -12px" gives -12, and text without a leading number gives 0.
int ToInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsAsciiSpace(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        // Holding the value at 2147483648 keeps long digit runs from overflowing, and is just
        // enough for a negative number to reach INT_MIN. A positive one is cut to INT_MAX at the
        // end.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

double ToDouble(std::string_view s) {
    const std::string copy(s);  // strtod needs the terminating zero
    if (const locale_t c = CLocale()) return strtod_l(copy.c_str(), nullptr, c);
    return std::strtod(copy.c_str(), nullptr);
}

std::u32string Utf8ToU32(std::string_view utf8) {
    std::u32string out;
    // A code point takes at least one byte, so this is always room enough.
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp;
        i += DecodeUtf8(p + i, utf8.size() - i, cp);
        out += cp;
    }
    return out;
}

std::string U32ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

// Counts code points, with each invalid byte as one, so the result equals the size of what
// Utf8ToU32 returns.
std::size_t Utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    for (std::size_t i = 0; i < utf8.size(); ++count) {
        char32_t cp;
        i += DecodeUtf8(p + i, utf8.size() - i, cp);
    }
    return count;
}

}  // namespace plat
