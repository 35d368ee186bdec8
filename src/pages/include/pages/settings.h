#pragma once
// The program's settings file cfg.ini, in one table: every key with its
// section, its default and whether the main window writes it back when it
// closes. Most values are numbers ("%d" when written); the update check's
// are text.

#include <limits>
#include <span>
#include <string>

namespace pages {

enum class Setting {
    AutoNext,       // practice player: open the next question when one is done
    AutoHelp,       // practice player: open each frame's hint panel
    SlideInterval,  // demonstration: seconds between two steps
    NeedLogin,      // paper list: quick examination (0 shows the login page first)
    ShowHelp,       // examination panel: hint panel instead of the tips page
    CustomerID,     // home page: which footer text
    // The update check: host names of the three update servers, in the order
    // they are tried (empty: no server), and the public key (base64 of its
    // 32 raw bytes) that the updater's signature is checked against.
    UpdateServer1,
    UpdateServer2,
    UpdateServer3,
    UpdatePublicKey,
};

struct SettingRow {
    Setting setting;
    const char* section;
    const char* key;
    const char* defaultValue;
    bool writtenBack;  // written by the main window when it closes
    // The values the program can use; any other reads as the default.
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

std::span<const SettingRow> SettingsTable();
const SettingRow& RowOf(Setting setting);

// <program folder>\cfg.ini
std::string SettingsFilePath();
// The value read as a number (atoi rules); the default when the key is
// missing or the number lies outside the row's range.
int ReadSetting(Setting setting);
// The value as text, the default when the key is missing.
std::string ReadSettingText(Setting setting);
// Writes the value formatted "%d"; false when the file could not be written.
bool WriteSetting(Setting setting, int value);

}  // namespace pages
