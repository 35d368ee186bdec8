#pragma once
// Numbers the engine shares with its hosts and the question scripts.

#include "platform/messages.h"

inline constexpr UINT IDT_BLINK = 100;        // hint blinking on the current frame window
inline constexpr UINT IDT_CLICK_DEFER = 102;  // a held-back single click on a frame window
inline constexpr UINT kBlinkPeriodMs = 800;
inline constexpr UINT kClickDeferExtraMs = 20;  // added to the double-click time
inline constexpr DWORD kFinishBannerSlideMs = 1500;
inline constexpr DWORD kHintPanelSlideMs = 500;

// Posted to the host when the last frame is shown (wParam 0), or with n to
// open item n of the practice player's list.
inline constexpr UINT WM_QUESTION_DONE = WM_USER + 1002;

// Dialog templates of the engine's windows.
inline constexpr UINT IDD_SKIN_CHILD = 127;  // the empty child dialog every skinned window is made from
inline constexpr UINT IDD_HINT_PANEL = 130;  // the hint panel with its browser control
inline constexpr UINT IDC_HINT_BROWSER = 1065;

inline constexpr int kMaxFrames = 30;
inline constexpr COLORREF kButtonTransparent = RGB(255, 238, 255);
