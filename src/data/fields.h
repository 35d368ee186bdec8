#pragma once
// Reading "<key:value>" fields out of one line of the catalogue or a status
// file. A key is found by its first occurrence; its value runs to the next
// closing bracket (empty when there is none).

#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace data_fields {

// The value after `key` (which includes the opening bracket and the colon,
// "<kmid:"), searched from `from`; `skip` characters after the key are passed
// over first. nullopt when the key is not on the line.
inline std::optional<std::string> Find(std::string_view line, std::string_view key,
                                       std::size_t from = 0, std::size_t skip = 0) {
    if (from > line.size()) return std::nullopt;
    const std::size_t at = line.find(key, from);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t start = at + key.size() + skip;
    if (start > line.size()) return std::string();
    const std::size_t end = line.find('>', start);
    if (end == std::string_view::npos) return std::string();
    return std::string(line.substr(start, end - start));
}

// As Find, but the value runs to the last closing bracket of the line, so the
// value may itself hold closing brackets.
inline std::optional<std::string> FindToLastBracket(std::string_view line, std::string_view key) {
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t start = at + key.size();
    const std::size_t end = line.rfind('>');
    if (end == std::string_view::npos || end < start) return std::string();
    return std::string(line.substr(start, end - start));
}

// The value read as a decimal integer (0 when it is not one).
inline std::optional<int> FindInt(std::string_view line, std::string_view key) {
    const auto value = Find(line, key);
    if (!value) return std::nullopt;
    return plat::ToInt(*value);
}

}  // namespace data_fields
