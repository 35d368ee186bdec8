// The legacy browser's conditional comments, read as the newer browser reads
// them. See page_serving.h.

#include <cctype>
#include <string>
#include <string_view>

#include "page_serving_internal.h"
#include "platform/page_serving.h"

namespace {

// Evaluates a conditional-comment condition for the newer browser: newer
// than any version named, and not the legacy browser itself.
class ConditionParser {
public:
    explicit ConditionParser(std::string_view text) : m_text(text) {}

    // False for text that is not a well-formed condition.
    bool Evaluate(bool* value) {
        bool v = Or();
        SkipSpace();
        if (!m_ok || m_pos != m_text.size()) return false;
        *value = v;
        return true;
    }

private:
    bool Or() {
        bool v = And();
        while (Accept('|')) v = And() || v;
        return v;
    }
    bool And() {
        bool v = Unary();
        while (Accept('&')) v = Unary() && v;
        return v;
    }
    bool Unary() {
        if (Accept('!')) return !Unary();
        if (Accept('(')) {
            bool v = Or();
            if (!Accept(')')) m_ok = false;
            return v;
        }
        return Comparison();
    }
    bool Comparison() {
        std::string word = Word();
        std::string op;
        if (word == "lt" || word == "lte" || word == "gt" || word == "gte") {
            op = word;
            word = Word();
        }
        if (word.empty()) {
            m_ok = false;
            return false;
        }
        bool hasVersion = Version();
        if (word == "true" && op.empty() && !hasVersion) return true;
        if (word == "false" && op.empty() && !hasVersion) return false;
        if (word != "ie") return false;  // other features (office versions and the like)
        if (op.empty()) return false;    // the legacy browser, or exactly one of its versions
        if (!hasVersion) {
            m_ok = false;
            return false;
        }
        return op == "gt" || op == "gte";
    }

    void SkipSpace() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    bool Accept(char c) {
        SkipSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    std::string Word() {
        SkipSpace();
        std::string w;
        while (m_pos < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[m_pos]))) {
            w += static_cast<char>(std::tolower(static_cast<unsigned char>(m_text[m_pos])));
            ++m_pos;
        }
        return w;
    }
    bool Version() {
        SkipSpace();
        std::size_t start = m_pos;
        while (m_pos < m_text.size() &&
               (std::isdigit(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '.')) {
            ++m_pos;
        }
        return m_pos > start;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

}  // namespace

namespace plat {

bool ConditionHolds(std::string_view condition) {
    bool value = false;
    return ConditionParser(condition).Evaluate(&value) && value;
}

namespace detail {

// Case-insensitive search for an ASCII needle; the haystack may be GBK, whose
// trailing bytes never equal '<', '!' or '-', so a match is always real text.
std::size_t FindNoCase(const std::string& hay, std::string_view needle, std::size_t from) {
    if (needle.empty() || hay.size() < needle.size()) return std::string::npos;
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && std::tolower(static_cast<unsigned char>(hay[i + k])) ==
                                        static_cast<unsigned char>(needle[k])) {
            ++k;
        }
        if (k == needle.size()) return i;
    }
    return std::string::npos;
}


}  // namespace detail

namespace {

bool StartsWithAt(const std::string& s, std::size_t at, std::string_view prefix) {
    return s.compare(at, prefix.size(), prefix) == 0;
}

}  // namespace

using detail::FindNoCase;

std::string ResolveConditionalComments(const std::string& html) {
    static constexpr std::string_view kOpen = "<!--[if";
    static constexpr std::string_view kEndif = "<![endif]";
    std::string out;
    out.reserve(html.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t open = FindNoCase(html, kOpen, pos);
        if (open == std::string::npos) break;
        std::size_t condStart = open + kOpen.size();
        std::size_t close = html.find(']', condStart);
        bool spaced =
            condStart < html.size() && std::isspace(static_cast<unsigned char>(html[condStart]));
        if (!spaced || close == std::string::npos || close + 1 >= html.size() ||
            html[close + 1] != '>') {
            out.append(html, pos, condStart - pos);
            pos = condStart;
            continue;
        }
        std::string_view condition(html.data() + condStart, close - condStart);
        std::size_t after = close + 2;
        // The revealed form shows its content to browsers that know nothing of
        // conditions: "<!--[if c]><!-->" or "<!--[if c]>-->", closed by
        // "<!--<![endif]-->". The hidden form is one comment up to "<![endif]-->".
        std::size_t contentStart = after;
        bool revealed = false;
        if (StartsWithAt(html, after, "<!-->")) {
            contentStart = after + 5;
            revealed = true;
        } else if (StartsWithAt(html, after, "-->")) {
            contentStart = after + 3;
            revealed = true;
        }
        // The hidden form ends only where its comment ends.
        std::size_t endif = contentStart;
        std::size_t blockEnd = std::string::npos;
        while ((endif = FindNoCase(html, kEndif, endif)) != std::string::npos) {
            std::size_t endifEnd = endif + kEndif.size();
            if (StartsWithAt(html, endifEnd, "-->")) {
                blockEnd = endifEnd + 3;
                break;
            }
            if (revealed && StartsWithAt(html, endifEnd, ">")) {
                blockEnd = endifEnd + 1;
                break;
            }
            endif = endifEnd;
        }
        if (blockEnd == std::string::npos) break;  // the rest is one open comment: leave it
        std::size_t contentEnd = endif;
        if (revealed && endif >= contentStart + 4 && html.compare(endif - 4, 4, "<!--") == 0)
            contentEnd = endif - 4;
        out.append(html, pos, open - pos);
        if (ConditionHolds(condition)) out.append(html, contentStart, contentEnd - contentStart);
        pos = blockEnd;
    }
    out.append(html, pos, std::string::npos);
    return out;
}

}  // namespace plat
