#pragma once
// The program's menu resources: one row per resource number, each a tree of
// items (commands with their ids and texts, separators, sub-menus). The
// question scripts open them by number (LoadMenu, then GetSubMenu(0)).

#include <vector>

#include "platform/menus.h"

namespace res {

struct MenuResource {
    UINT id = 0;
    std::vector<plat::MenuEntry> items;  // top-level items; item 0 is the popup menu
};

// Every menu resource of the program, in resource-number order.
const std::vector<MenuResource>& MenuResources();

// The resources the questions open, kept by what the questions practise.
std::vector<MenuResource> MenusOfToolbarsAndFiles();    // questions 1004-1040
std::vector<MenuResource> MenusOfClosingAndPlotting();  // questions 1041-1078
std::vector<MenuResource> MenusOfDrawingAndLayers();    // questions 1079-1161
std::vector<MenuResource> MenusOfModifyAndAnnotate();   // questions 1162-1320

// Registers every menu resource with the window layer (again: replaces them).
void RegisterMenus();

}  // namespace res
