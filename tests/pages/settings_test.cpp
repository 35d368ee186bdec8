// cfg.ini through the settings table: each key in its section, its default
// when the file or key is missing, numbers read the atoi way.

#include "pages/settings.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "windowed_fixture.h"
#include "platform/text.h"

namespace {

// Checks reading and writing of cfg.ini through the settings table, each test in a folder of its
// fixture. The number cases put a file there, or none, and compare ReadSetting with the expected
// value; the text test does the same with ReadSettingText. The write test starts from a known file
// and compares the whole text afterwards, so a change to any other line shows too.
struct SettingCase {
    const char* name;
    const char* file;  // cfg.ini's text; nullptr: no file
    pages::Setting setting;
    int expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the struct's raw bytes.
void PrintTo(const SettingCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingRead : public datatest::WindowedFolderTest,
                    public ::testing::WithParamInterface<SettingCase> {};

TEST_P(SettingRead, GivesTheFilesNumberOrTheDefault) {
    // A null text leaves the folder without cfg.ini, which is a different case from a file lacking
    // the key. The literals are UTF-8 and the file is written as GBK.
    if (GetParam().file) WriteFile("cfg.ini", plat::Utf8ToGbk(GetParam().file));
    EXPECT_EQ(pages::ReadSetting(GetParam().setting), GetParam().expected);
}

// SlideInterval has a range of its own: anything below 1 gives 5, and so does 2147484, which in
// milliseconds is 2147484000, past the largest 32-bit int, 2147483647. Other settings keep what
// was read: CustomerID stays -1, and NeedLogin=yes reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingRead,
    ::testing::Values(
        SettingCase{"NoFileSlideIntervalDefault", nullptr, pages::Setting::SlideInterval, 5},
        SettingCase{"NoFileAutoNextDefault", nullptr, pages::Setting::AutoNext, 0},
        SettingCase{"KeyOfItsSection", "[Test]\r\nShowHelp=1\r\n[Home]\r\nCustomerID=2\r\n",
                    pages::Setting::CustomerID, 2},
        SettingCase{"SameKeyInAnotherSectionDoesNotCount", "[Home]\r\nShowHelp=1\r\n",
                    pages::Setting::ShowHelp, 0},
        SettingCase{"LeadingNumberOfTheValue", "[ExerPlay]\r\nSlideInterval=12s\r\n",
                    pages::Setting::SlideInterval, 12},
        SettingCase{"NoNumberReadsZero", "[Test]\r\nNeedLogin=yes\r\n", pages::Setting::NeedLogin,
                    0},
        // A demonstration step of 0 s, of text or of a negative time is no
        // step: the default takes its place.
        SettingCase{"ZeroSlideIntervalIsTheDefault", "[ExerPlay]\r\nSlideInterval=0\r\n",
                    pages::Setting::SlideInterval, 5},
        SettingCase{"TextSlideIntervalIsTheDefault", "[ExerPlay]\r\nSlideInterval=slow\r\n",
                    pages::Setting::SlideInterval, 5},
        SettingCase{"NegativeSlideIntervalIsTheDefault", "[ExerPlay]\r\nSlideInterval=-3\r\n",
                    pages::Setting::SlideInterval, 5},
        SettingCase{"SlideIntervalBeyondTheTimerIsTheDefault",
                    "[ExerPlay]\r\nSlideInterval=2147484\r\n", pages::Setting::SlideInterval, 5},
        SettingCase{"OneSecondSlideInterval", "[ExerPlay]\r\nSlideInterval=1\r\n",
                    pages::Setting::SlideInterval, 1},
        SettingCase{"NegativeCustomerIdStands", "[Home]\r\nCustomerID=-1\r\n",
                    pages::Setting::CustomerID, -1}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

using SettingText = datatest::WindowedFolderTest;

TEST_F(SettingText, IsTheWholeValueOrAnEmptyDefault) {
    EXPECT_EQ(pages::ReadSettingText(pages::Setting::UpdateServer1), "");
    WriteFile("cfg.ini", "[Update]\r\nServer2=updates.example.org\r\nPublicKey=ab+/cd==\r\n");
    // Now the file and the section exist and only the key is missing; the neighbouring Server2
    // must not be taken for it.
    EXPECT_EQ(pages::ReadSettingText(pages::Setting::UpdateServer1), "");
    EXPECT_EQ(pages::ReadSettingText(pages::Setting::UpdateServer2), "updates.example.org");
    // Only the first equals sign separates key from value, so the two at the end belong to the
    // text.
    EXPECT_EQ(pages::ReadSettingText(pages::Setting::UpdatePublicKey), "ab+/cd==");
}

using SettingWrite = datatest::WindowedFolderTest;

TEST_F(SettingWrite, AsDecimalNumbersInTheirSection) {
    WriteFile("cfg.ini",
              "[ExerPlay]\r\nAutoNext=0\r\nSlideInterval=5\r\n[Test]\r\nNeedLogin=0\r\n");
    ASSERT_TRUE(pages::WriteSetting(pages::Setting::AutoNext, 1));
    // ShowHelp is not in the file yet, so this write has to add a line, while the one before
    // replaces a value in place.
    ASSERT_TRUE(pages::WriteSetting(pages::Setting::ShowHelp, 1));
    // The new key lands at the end of its existing [Test] section, with no second header, and the
    // untouched keys keep their order.
    EXPECT_EQ(
        ReadFile("cfg.ini"),
        "[ExerPlay]\r\nAutoNext=1\r\nSlideInterval=5\r\n[Test]\r\nNeedLogin=0\r\nShowHelp=1\r\n");
}

}  // namespace
