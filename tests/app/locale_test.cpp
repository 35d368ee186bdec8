// The language ids the locale environment stands for.

#include <gtest/gtest.h>

#include "app/locale_ids.h"

namespace {

struct LocaleCase {
    const char* name;
    const char* locale;
    // Zero is what the cases expect for a locale without a known id: a language alone ("zh") and
    // an unknown pair ("xx_YY"). "C" and "POSIX" expect 1033, the same as en_US.
    int id;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name for a parameter
// instead of its raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class LocaleId : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleId, OfTheLanguageAndTerritory) {
    EXPECT_EQ(app::LanguageIdOfLocale(GetParam().locale), GetParam().id) << GetParam().locale;
}

// The lambda turns each name into part of the test's name, so names must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleId,
    ::testing::Values(LocaleCase{"ChinaUtf8", "zh_CN.UTF-8", 2052},
                      LocaleCase{"China", "zh_CN", 2052},
                      LocaleCase{"ChinaWithModifier", "zh_CN.GB18030@euro", 2052},
                      LocaleCase{"Taiwan", "zh_TW.UTF-8", 1028},
                      LocaleCase{"UnitedStates", "en_US.UTF-8", 1033},
                      LocaleCase{"CLocale", "C", 1033}, LocaleCase{"Posix", "POSIX", 1033},
                      LocaleCase{"Unset", "", 1033}, LocaleCase{"LanguageAlone", "zh", 0},
                      LocaleCase{"Unknown", "xx_YY", 0}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

}  // namespace
