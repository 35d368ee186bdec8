#include "app/update_version.h"

#include <cstdio>
#include <string>

#include "platform/files.h"
#include "platform/text.h"

namespace app {
namespace {

// A version line longer than this is invalid however long it goes on; the
// rest of the file is never read.
constexpr std::size_t kReadLimit = 64;

}  // namespace

std::optional<int> VersionOfText(std::string_view bytes) {
    std::string line;
    for (std::size_t i = 0; i < bytes.size() && line.size() <= kVersionTextLength; ++i) {
        const char c = bytes[i];
        // Text mode: a CR directly before a LF is dropped.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        line += c;
        if (c == '\n') break;
    }
    if (line.size() != kVersionTextLength) return std::nullopt;
    return plat::ToInt(line);
}

VersionFile ReadVersionFile(std::string_view winPath) {
    VersionFile out;
    std::FILE* file = std::fopen(plat::NativePath(winPath).c_str(), "rb");
    if (!file) return out;
    char buffer[kReadLimit];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    const std::optional<int> version = VersionOfText(std::string_view(buffer, n));
    out.result = version ? VersionFile::Result::Valid : VersionFile::Result::Invalid;
    out.version = version.value_or(0);
    return out;
}

}  // namespace app
