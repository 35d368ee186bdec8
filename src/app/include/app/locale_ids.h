#pragma once
// The language the system runs in, as the framework's numeric language ids.
// There is no system-wide language setting to read here: the process's
// locale environment stands in for it, the messages locale for the system's
// default language and the character-type locale for the user's locale
// (each overridden by LC_ALL and falling back to LANG, as the C library
// reads them).

#include <string_view>

namespace app {

// Simplified Chinese (China): the only language the course's texts are made for.
inline constexpr int kLangChineseSimplified = 2052;

// The id of a locale name such as "zh_CN.UTF-8" or "en_US"; "C", "POSIX"
// and an empty name count as US English (1033); unknown names give 0.
int LanguageIdOfLocale(std::string_view localeName);

int SystemDefaultLangID();
int UserDefaultLCID();

}  // namespace app
