#pragma once
// What the practice pages (the exercise list and the practice player) need of
// the main window, and what they share: the practice-start flag and its lock,
// and their dialog templates and placeholder pages.
//
// The main window lives in the application layer above the pages; it
// implements PracticeHost, found as the application's main window.

#include "platform/types.h"

class CWnd;
class CExerDlg;
class CExerPlayDlg;

namespace pages {

// Page the practice player returns to when it stops.
inline constexpr int kReturnToExerList = 0;
inline constexpr int kReturnToPaperList = 1;
inline constexpr int kReturnToReview = 2;

class PracticeHost {
public:
    virtual ~PracticeHost() = default;
    virtual CExerDlg* GetExerList() = 0;
    virtual CExerPlayDlg* GetPracticePlayer() = 0;
    // The left chapter-menu pane; nullptr before the panes exist.
    virtual CWnd* GetLeftPane() = 0;
    // Height of the main window as last remembered (its normal layout); a
    // low window practises in play mode.
    virtual int RememberedWindowHeight() = 0;
    virtual void ShowPane(CWnd* pane) = 0;
    virtual void EnterPlayMode() = 0;
    virtual void LeavePlayMode() = 0;
    // The lists the player returns to: each shows its pane and rewrites its page.
    virtual void OnButtonExer() = 0;
    virtual void OnButtonTest() = 0;
    virtual void OnButtonErrors() = 0;
};

// The application's main window when it hosts the practice pages; nullptr
// otherwise (before start-up, after exit, or under a test without one).
PracticeHost* Practice();

// The main window's normal height; a lower one is the 600-pixel layout of
// low screens, in which practice runs in play mode.
inline constexpr int kFullLayoutHeight = 688;

// Stops the main window's IDT_AUTO_ADVANCE timer; returns 0.
int KillAutoAdvanceTimer();

// Sets g_bPracticeRunning under the practice-start lock; false (and nothing
// changes) when a practice is running already.
bool TryBeginPractice();
// Clears g_bPracticeRunning under the practice-start lock.
void EndPractice();

// Dialog templates and placeholder pages of the practice pages.
inline constexpr UINT IDD_EXER_PLAY = 105;
inline constexpr UINT IDD_EXER_LIST = 109;
inline constexpr UINT IDR_EXER_LIST = 110;
inline constexpr UINT IDD_REVIEW = 121;
inline constexpr UINT IDR_REVIEW = 122;
// Registers them (again: replaces them).
void RegisterPracticeResources();

}  // namespace pages
