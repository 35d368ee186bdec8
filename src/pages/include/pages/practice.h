#pragma once
// What the practice pages (the exercise list and the practice player) need of
// the main window beyond the shell, and what they share: the practice-start
// flag and its lock, and their dialog templates and placeholder pages.
//
// The main window lives in the application layer above the pages; it
// implements PracticeHost, handed to the pages when they are made.

#include "platform/types.h"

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
    // The player has stopped: the list it was started from (kReturnTo...)
    // shows its pane and rewrites its page, as its toolbar button does.
    virtual void ReturnToList(int returnTo) = 0;
};

// The main window's normal height; a lower one is the 600-pixel layout of
// low screens, in which practice runs in play mode.
inline constexpr int kFullLayoutHeight = 688;
inline constexpr int kLowLayoutHeight = 600;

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
