#include "pages/settings.h"

#include "data/globals.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace pages {
namespace {

// Seconds between two demonstration steps: at least one (0 would show every
// frame at once), and few enough that the period fits the timer in ms.
constexpr int kMaxSlideSeconds = std::numeric_limits<int>::max() / 1000;

constexpr SettingRow kSettings[] = {
    {Setting::AutoNext, "ExerPlay", "AutoNext", "0", true},
    {Setting::AutoHelp, "ExerPlay", "AutoHelp", "0", true},
    {Setting::SlideInterval, "ExerPlay", "SlideInterval", "5", false, 1, kMaxSlideSeconds},
    {Setting::NeedLogin, "Test", "NeedLogin", "0", true},
    {Setting::ShowHelp, "Test", "ShowHelp", "0", true},
    {Setting::CustomerID, "Home", "CustomerID", "0", false},
    // No default reaches a real host: whoever publishes updates names them.
    {Setting::UpdateServer1, "Update", "Server1", "", false},
    {Setting::UpdateServer2, "Update", "Server2", "", false},
    {Setting::UpdateServer3, "Update", "Server3", "", false},
    {Setting::UpdatePublicKey, "Update", "PublicKey", "", false},
};

}  // namespace

std::span<const SettingRow> SettingsTable() {
    return kSettings;
}

const SettingRow& RowOf(Setting setting) {
    for (const SettingRow& row : kSettings) {
        if (row.setting == setting) return row;
    }
    return kSettings[0];  // every enumerator has its row
}

std::string SettingsFilePath() {
    return g_strAppDir + "\\cfg.ini";
}

std::string ReadSettingText(Setting setting) {
    const SettingRow& row = RowOf(setting);
    std::string value;
    GetPrivateProfileString(row.section, row.key, row.defaultValue, value, SettingsFilePath());
    return value;
}

int ReadSetting(Setting setting) {
    const SettingRow& row = RowOf(setting);
    const int number = plat::ToInt(ReadSettingText(setting));
    if (number < row.lowest || number > row.highest) return plat::ToInt(row.defaultValue);
    return number;
}

bool WriteSetting(Setting setting, int value) {
    const SettingRow& row = RowOf(setting);
    return WritePrivateProfileString(row.section, row.key, plat::Format("%d", value),
                                     SettingsFilePath()) != FALSE;
}

}  // namespace pages
