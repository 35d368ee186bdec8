#pragma once
// The shared picture packs besides the menu bar: the toolbar button with its
// fly-out (gjl_cad), the finish banner and the simulated start menu
// (menu_smenu), and the taskbar settings windows (TaskAndSM). Keys and
// placements are the kit's; the pictures are schematic.

#include <vector>

#include "pack_writer.h"

namespace course {

// The finish banner that slides in on a question's last frame.
inline constexpr int kFinishBannerWidth = 400;
inline constexpr int kFinishBannerHeight = 100;

std::vector<PackMember> DrawToolbarFlyout();    // gjl_cad
std::vector<PackMember> DrawStartMenu();        // menu_smenu, the finish banner included
std::vector<PackMember> DrawTaskbarSettings();  // TaskAndSM

}  // namespace course
