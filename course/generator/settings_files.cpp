/*
 * Brings cfg.ini up to the full set of keys without touching values already there, then hands the
 * folder a fixed download.ini.
 */
#include "settings_files.h"

#include "generation_error.h"
#include "platform/files.h"
#include "platform/profile.h"

namespace course {

void WriteSettingsFiles(ProgramFolder& folder) {
    const std::string cfg = plat::WinPath(folder.Native("cfg.ini"));
    plat::IniFile ini;
    ini.Load(cfg);
    bool changed = false;
    for (const SettingDefault& s : kSettingDefaults) {
        if (!ini.Get(s.section, s.key)) {
            ini.Set(s.section, s.key, s.value);
            changed = true;
        }
    }
    // A complete file is not saved again, yet the claim below is made either way.
    if (changed && !ini.Save(cfg)) throw GenerationError("cannot write " + cfg);
    folder.Claim("cfg.ini");

    // Read at start-up but used for nothing: where downloads go.
    folder.WriteBytes("download.ini", "[Download]\r\nFolder=update\r\n");
}

}  // namespace course
