#pragma once
// The version files of the update server (the program's and the updater's):
// a date-like number such as 20120302, written as exactly 8 characters with
// no line end.
//
// The file is read the way a text-mode read of one line reads it: CR LF
// becomes one line feed, and the line feed stays part of the line. So
// "20120302" followed by CR LF reads as 9 characters and is not a version.

#include <optional>
#include <string_view>

namespace app {

inline constexpr std::size_t kVersionTextLength = 8;

// The version in a version file's bytes: the leading number of its first
// line when that line, line feed included, is exactly 8 characters long;
// nullopt otherwise (an empty file too).
std::optional<int> VersionOfText(std::string_view bytes);

struct VersionFile {
    enum class Result { CannotOpen, Invalid, Valid };
    Result result = Result::CannotOpen;
    int version = 0;  // when Valid
};

// Reads the version file at winPath (Windows-style).
VersionFile ReadVersionFile(std::string_view winPath);

}  // namespace app
