/*
 * Turns the locale variables of the environment into numeric Windows language identifiers. The
 * first variable that is set and not empty decides alone; what follows its "." or "@" is cut off,
 * and the rest must equal a table name exactly, case included.
 */
#include "app/locale_ids.h"

#include <cstdlib>
#include <string>

namespace app {
namespace {

constexpr int kLangEnglishUs = 1033;

struct LocaleRow {
    const char* name;  // language_TERRITORY
    int id;
};

constexpr LocaleRow kLocales[] = {
    {"zh_CN", 2052}, {"zh_TW", 1028}, {"zh_HK", 3076}, {"zh_SG", 4100}, {"zh_MO", 5124},
    {"en_US", 1033}, {"en_GB", 2057}, {"ja_JP", 1041}, {"ko_KR", 1042}, {"de_DE", 1031},
    {"fr_FR", 1036}, {"es_ES", 3082}, {"ru_RU", 1049}, {"it_IT", 1040}, {"pt_BR", 1046},
};

// The first of the variables that is set and not empty.
std::string FirstSet(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

int LanguageIdOfLocale(std::string_view localeName) {
    // "zh_CN.UTF-8@variant": the language and territory are what count.
    const std::string_view base = localeName.substr(0, localeName.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") return kLangEnglishUs;
    for (const LocaleRow& row : kLocales) {
        if (base == row.name) return row.id;
    }
    // An unlisted locale gives 0, while an unset one counts as US English: "fr_CA.UTF-8" is cut to
    // "fr_CA", matches no row and ends here.
    return 0;
}

int SystemDefaultLangID() {
    return LanguageIdOfLocale(FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

int UserDefaultLCID() {
    return LanguageIdOfLocale(FirstSet({"LC_ALL", "LC_CTYPE", "LANG"}));
}

}  // namespace app
