#pragma once
// Dialog templates and placeholder pages of the study pages, by resource number.

#include "platform/types.h"

namespace pages {

inline constexpr UINT IDD_HTML_CHILD = 118;  // page window as a child pane
inline constexpr UINT IDD_HTML_POPUP = 128;  // page window as a pop-up
inline constexpr UINT IDD_STAT = 119;        // statistics pane
inline constexpr UINT IDD_PLAN = 123;        // study-plan pane
inline constexpr UINT IDD_INDEX = 125;       // index pane
inline constexpr UINT IDD_HELP_POPUP = 277;  // help pop-up of the list pages

inline constexpr UINT IDR_HTML_PLACEHOLDER = 106;
inline constexpr UINT IDR_STAT = 120;
inline constexpr UINT IDR_PLAN = 124;
inline constexpr UINT IDR_INDEX = 126;

// Registers the templates and placeholder pages (again: replaces them).
void RegisterPageResources();

}  // namespace pages
