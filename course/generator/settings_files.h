#pragma once
// The program folder's settings files: cfg.ini with every key the program
// reads at its default, and download.ini. A cfg.ini that is already there
// keeps the values the learner chose; only missing keys are added.

#include "program_folder.h"

namespace course {

struct SettingDefault {
    const char* section;
    const char* key;
    const char* value;
};

// Every key of cfg.ini with its default, in the order the file lists them.
inline constexpr SettingDefault kSettingDefaults[] = {
    {"ExerPlay", "AutoNext", "0"},      {"ExerPlay", "AutoHelp", "0"},
    {"ExerPlay", "SlideInterval", "5"}, {"Test", "NeedLogin", "0"},
    {"Test", "ShowHelp", "0"},          {"Home", "CustomerID", "0"},
};

void WriteSettingsFiles(ProgramFolder& folder);

}  // namespace course
