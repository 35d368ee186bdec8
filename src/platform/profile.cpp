#include "platform/profile.h"

#include <algorithm>

#include "platform/compiler.h"
#include "platform/files.h"
#include "platform/text.h"

namespace plat {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The file is parsed in its GBK bytes so that lines we do not change are
// written back exactly, undecodable bytes included. Of the characters the
// syntax uses only ']' can be the second byte of a GBK character; ASCII white
// space, '=', ';', quotes and line ends never can.
bool IsGbkLeadByte(unsigned char b) {
    return b >= 0x81 && b <= 0xFE;
}

std::size_t FindGbk(std::string_view text, char wanted, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == wanted) return i;
        if (IsGbkLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ++i;
    }
    return std::string_view::npos;
}

enum class LineKind { Blank, Comment, Section, Key, Other };

struct Parsed {
    LineKind kind = LineKind::Other;
    std::string name;   // section or key name, GBK, trimmed
    std::string value;  // GBK, trimmed and unquoted
};

// A line's kind and name, seen in the line itself: all that finding a section
// or a key needs, and a lookup passes every line before it.
struct LineName {
    LineKind kind = LineKind::Other;
    std::string_view name;  // GBK, trimmed
    std::string_view rest;  // of a key line: what follows its '='
};

LineName NameOf(std::string_view text) {
    const std::string_view line = TrimmedView(text);
    if (line.empty()) return {LineKind::Blank, {}, {}};
    if (line.front() == ';') return {LineKind::Comment, {}, {}};
    if (line.front() == '[') {
        const std::size_t close = FindGbk(line, ']', 1);
        return {LineKind::Section,
                TrimmedView(line.substr(1, close == std::string_view::npos ? std::string_view::npos
                                                                           : close - 1)),
                {}};
    }
    if (const std::size_t eq = line.find('='); eq != std::string_view::npos) {
        return {LineKind::Key, TrimmedView(line.substr(0, eq)), line.substr(eq + 1)};
    }
    return {LineKind::Other, {}, {}};
}

Parsed ParseLine(std::string_view text) {
    const LineName n = NameOf(text);
    Parsed p{n.kind, std::string(n.name), {}};
    if (n.kind == LineKind::Key) {
        p.value = TrimLeft(n.rest);
        if (p.value.size() >= 2 && (p.value.front() == '"' || p.value.front() == '\'') &&
            p.value.back() == p.value.front()) {
            p.value = p.value.substr(1, p.value.size() - 2);
        }
    }
    return p;
}

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool NameMatches(std::string_view gbkName, std::string_view utf8Name) {
    // Any GBK byte outside ASCII decodes to text outside it (a character or
    // the replacement mark), so an ASCII name is compared without decoding.
    if (IsAscii(utf8Name)) return AsciiIEquals(gbkName, utf8Name);
    return AsciiIEquals(GbkToUtf8(gbkName), utf8Name);
}

}  // namespace

bool IniFile::Load(const std::string& file) {
    m_lines.clear();
    const std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) return false;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        if (lf == std::string_view::npos) {
            m_lines.push_back({std::string(rest), ""});
            break;
        }
        std::string_view text = rest.substr(0, lf);
        std::string end = "\n";
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
            // GCC 12 inlines this short string assignment and reports the string as read
            // uninitialised, a known false positive on std::string: it is initialised above.
            TESSALY_GCC_WARNING_OFF("-Wmaybe-uninitialized")
            end = "\r\n";
            TESSALY_GCC_WARNING_ON
        }
        m_lines.push_back({std::string(text), std::move(end)});
        rest.remove_prefix(lf + 1);
    }
    return true;
}

bool IniFile::Save(const std::string& file) const {
    return WriteFileBytes(file, Bytes());
}

std::string IniFile::Bytes() const {
    std::string out;
    for (const Line& line : m_lines) {
        out += line.text;
        out += line.end;
    }
    return out;
}

std::optional<IniFile::Found> IniFile::Find(std::string_view section, std::string_view key,
                                            bool stopAtKey) const {
    const std::string wantedSection = Trim(section);
    const std::string wantedKey = Trim(key);
    std::optional<Found> found;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const LineName n = NameOf(m_lines[i].text);
        if (!found) {
            if (n.kind == LineKind::Section && NameMatches(n.name, wantedSection)) {
                found = Found{i, m_lines.size(), std::nullopt};
            }
            continue;
        }
        if (n.kind == LineKind::Section) {
            found->sectionEnd = i;
            break;
        }
        if (!found->keyLine && n.kind == LineKind::Key && NameMatches(n.name, wantedKey)) {
            found->keyLine = i;
            if (stopAtKey) break;
        }
    }
    return found;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
    const std::optional<Found> found = Find(section, key, true);
    if (!found || !found->keyLine) return std::nullopt;
    return GbkToUtf8(ParseLine(m_lines[*found->keyLine].text).value);
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::optional<Found> found = Find(section, key);
    if (found && found->keyLine) {
        // The key keeps the spelling the file has; only the value changes.
        Line& line = m_lines[*found->keyLine];
        line.text = ParseLine(line.text).name + "=" + Utf8ToGbk(value);
        return;
    }
    const std::string newKeyLine = Utf8ToGbk(Trim(key)) + "=" + Utf8ToGbk(value);
    std::size_t insertAt;
    if (found) {
        insertAt = found->sectionLine + 1;
        for (std::size_t i = found->sectionEnd; i > found->sectionLine + 1; --i) {
            if (ParseLine(m_lines[i - 1].text).kind != LineKind::Blank) {
                insertAt = i;
                break;
            }
        }
    } else {
        if (!m_lines.empty() && m_lines.back().end.empty()) m_lines.back().end = kLineEnd;
        // GCC 12 inlines this short string copy and reports an overlap of impossible
        // size, a known false positive of its -Wrestrict on std::string.
        TESSALY_GCC_WARNING_OFF("-Wrestrict")
        m_lines.push_back({"[" + Utf8ToGbk(Trim(section)) + "]", std::string(kLineEnd)});
        TESSALY_GCC_WARNING_ON
        insertAt = m_lines.size();
    }
    // A last line without a line end would otherwise run into the new one.
    if (m_lines[insertAt - 1].end.empty()) m_lines[insertAt - 1].end = kLineEnd;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                   Line{newKeyLine, std::string(kLineEnd)});
}

bool IniFile::Delete(std::string_view section, std::string_view key) {
    const std::optional<Found> found = Find(section, key);
    if (!found || !found->keyLine) return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*found->keyLine));
    return true;
}

BOOL DeleteProfileKey(std::string_view section, std::string_view key, const std::string& file) {
    IniFile ini;
    if (!ini.Load(file)) return FileExists(file) ? FALSE : TRUE;
    if (!ini.Delete(section, key)) return TRUE;
    return ini.Save(file) ? TRUE : FALSE;
}

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::string& file) {
    std::string out;
    ::GetPrivateProfileString(section, key, defaultValue, out, file);
    return out;
}

}  // namespace plat

DWORD GetPrivateProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultValue, std::string& out,
                              const std::string& file) {
    plat::IniFile ini;
    std::optional<std::string> value;
    if (ini.Load(file)) value = ini.Get(section, key);
    out = value ? std::move(*value) : plat::TrimRight(defaultValue);
    return static_cast<DWORD>(out.size());
}

UINT GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                          const std::string& file) {
    plat::IniFile ini;
    std::optional<std::string> value;
    if (ini.Load(file)) value = ini.Get(section, key);
    return static_cast<UINT>(value ? plat::ToInt(*value) : defaultValue);
}

BOOL WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::optional<std::string_view> value, const std::string& file) {
    if (!value) return plat::DeleteProfileKey(section, key, file);
    plat::IniFile ini;
    // A file that exists but cannot be read must not be replaced by one key.
    if (!ini.Load(file) && plat::FileExists(file)) return FALSE;
    ini.Set(section, key, *value);
    return ini.Save(file) ? TRUE : FALSE;
}
