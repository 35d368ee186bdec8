#pragma once
// Settings files (cfg.ini, download.ini) with the framework's profile-string
// rules, read and written by our own code so that a write changes the one line
// it must and leaves every other byte of the file alone.
//
// Rules: section and key names match ignoring ASCII case; white space around
// names and values is dropped; a value wrapped in matching double or single
// quotes is read without them; lines starting with ';' are comments; when a
// section or key occurs twice the first one counts; lines before the first
// section are ignored. Text is UTF-8 in memory and GBK on disk; files are
// named by Windows-style paths. Lines written end in CR LF.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace plat {

// One settings file held in memory, line by line, exactly as read.
class IniFile {
public:
    // Reads the file; a missing or unreadable file gives an empty one (false).
    bool Load(const std::string& file);
    // Writes the whole file back (replacing it atomically).
    bool Save(const std::string& file) const;

    // The value, unquoted and trimmed; nullopt when the section or key is missing.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Replaces the value of the first occurrence of the key in place; a missing
    // key is added at the end of its section (before the blank lines that end
    // it), a missing section at the end of the file.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // Removes the line of the first occurrence of the key; false when missing.
    bool Delete(std::string_view section, std::string_view key);

    // The file's bytes (GBK) as Save would write them.
    std::string Bytes() const;

private:
    struct Line {
        std::string text;  // GBK, without its line end
        std::string end;   // "\r\n", "\n" or "" (last line without one)
    };
    struct Found {
        std::size_t sectionLine;  // the "[section]" line
        std::size_t sectionEnd;   // one past the section's last line (unless stopped at the key)
        std::optional<std::size_t> keyLine;
    };
    // With stopAtKey the walk ends at the key's first line, leaving sectionEnd unknown.
    std::optional<Found> Find(std::string_view section, std::string_view key,
                              bool stopAtKey = false) const;

    std::vector<Line> m_lines;
};

// Removes a key; TRUE also when there was nothing to remove (and then the file
// is left untouched). FALSE when the file could not be written.
BOOL DeleteProfileKey(std::string_view section, std::string_view key, const std::string& file);

// GetPrivateProfileString for callers that want the value returned.
std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::string& file);

}  // namespace plat

// The framework's calls, with its names and argument order.

// The value of section/key, or the default (without its trailing blanks) when
// the file, section or key is missing. Returns the length of `out` in bytes.
DWORD GetPrivateProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultValue, std::string& out,
                              const std::string& file);

// The value read as a decimal integer (atoi rules: "12abc" is 12, "abc" is 0);
// the default when the key is missing.
UINT GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                          const std::string& file);

// Sets section/key to value, creating the file, section or key as needed. A
// missing value (std::nullopt) deletes the key. FALSE when the file could not
// be written.
BOOL WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::optional<std::string_view> value, const std::string& file);
