#pragma once
// The application's resources and the start-up registration of every
// resource and class the program's windows are made from.

#include "platform/types.h"

namespace app {

inline constexpr UINT IDD_MAIN = 102;       // the main window
inline constexpr UINT IDR_MAINFRAME = 267;  // the program's icon, 32 and 16 pixels

// Registers the controls, dialog templates, menus, placeholder pages and
// question classes of the whole program (again: replaces them).
void RegisterProgramResources();

}  // namespace app
