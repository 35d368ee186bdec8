#pragma once
// What the study pages share with the program's main window and with each
// other: the main window as the pages see it, the program-wide values of the
// study shell, and the hand-over of keys to the current question.
//
// The main window lives in the application layer above the pages; the pages
// reach it only through ShellHost, which the main window implements, found as
// the application's main window (the way the framework hands it out).

#include <memory>
#include <mutex>

#include "platform/types.h"

class CWnd;
struct MSG;
class CKM;
class CHtmlDlg;

namespace pages {

class ShellHost {
public:
    virtual ~ShellHost() = default;
    // The right-hand content pane; nullptr before the panes exist.
    virtual CHtmlDlg* GetRightPane() = 0;
    // The main window's current subject; nullptr when none was found.
    virtual CKM* GetCurrentSubject() = 0;
    // Hides every content pane but the left one and the given one, and shows
    // the given one.
    virtual void ShowPane(CWnd* pane) = 0;
};

// The application's main window when it is the shell's; nullptr otherwise
// (before start-up, after exit, or under a test without one).
ShellHost* Shell();

// Hands a key to the current question's key callback, when a question is
// current and has one.
void HandKeyToQuestion(UINT vk);
// The players' keys (practice player, examination stage and panel), before
// a message is dispatched: every key-down goes to the current question
// first; Enter, Esc and system keys are then used up (true).
bool HandPlayerKeys(const MSG& msg);

// Set at start-up when the program folder has no dat\video: no lessons
// button, and the reports leave lessons out.
extern BOOL g_bNoVideo;
// The installed program's and updater's versions (the home page shows the
// first as "3.2"; the update check compares both).
extern int g_nProgramVersion;
extern int g_nUpdaterVersion;
inline constexpr int kInstalledVersion = 20120302;

// A running practice started from the exercise list, and the lock that guards
// it while a practice is being set up. The application object creates the
// lock at start-up and deletes it at exit.
extern BOOL g_bPracticeRunning;
extern std::unique_ptr<std::mutex> g_pPracticeLock;

// Puts every value above back to its start-up state (tests).
void ResetShellGlobals();

}  // namespace pages
