#pragma once
// Dialog templates of the kit's desktop windows.

#include "platform/types.h"

// The empty pop-up dialog some start-menu windows are made from (sized
// afterwards to its picture), and the taskbar and start-menu settings dialog.
inline constexpr UINT IDD_SKIN_POPUP = 128;
inline constexpr UINT IDD_TASK_SM = 132;

// Controls of the settings dialog.
inline constexpr UINT IDC_TS_RADIO_START = 1002;  // first of the radio group
inline constexpr UINT IDC_TS_RADIO_CLASSIC = 1004;
inline constexpr UINT IDC_TS_CUSTOM_START = 1006;
inline constexpr UINT IDC_TS_CUSTOM_CLASSIC = 1009;
inline constexpr UINT IDC_TS_HELP = 1023;   // title-bar help button
inline constexpr UINT IDC_TS_CLOSE = 1025;  // title-bar close button
inline constexpr UINT IDC_TS_OK = 1027;
inline constexpr UINT IDC_TS_CANCEL = 1029;
inline constexpr UINT IDC_TS_APPLY = 1032;

namespace simkit {
// Registers the templates above (once, at start-up).
void RegisterDialogTemplates();
}  // namespace simkit
