#pragma once
// What the study pages share with the program's main window and with each
// other: the main window as the pages see it, the program-wide values of the
// study shell, and the hand-over of keys to the current question.
//
// The main window lives in the application layer above the pages; a page is
// handed the hosts it needs when it is made: ShellHost for what every page
// needs of the shell, and one narrow host per feature (PracticeHost, ExamHost,
// PaperListHost, LessonListLink) for the rest.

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
    // The left chapter-menu pane and the right-hand content pane; nullptr
    // before the panes exist.
    virtual CWnd* GetLeftPane() = 0;
    virtual CHtmlDlg* GetRightPane() = 0;
    // The main window's current subject; nullptr when none was found.
    virtual CKM* GetCurrentSubject() = 0;
    // Hides every content pane but the given one and shows it (the left pane
    // is not a content pane: it stays as it is).
    virtual void ShowPane(CWnd* pane) = 0;
    // Height of the main window as last remembered (its normal layout); a
    // lower one is the 600-pixel layout of low screens.
    virtual int RememberedWindowHeight() = 0;
    // Play mode: the main window covers the screen (the examination, and
    // practice on low screens), and comes back to its place.
    virtual void EnterPlayMode() = 0;
    virtual void LeavePlayMode() = 0;
};

// The main window has the 600-pixel layout of low screens; false without a
// shell.
bool LowWindow(ShellHost* shell);
// A height (pixels) on a page of the main window or of a pane below its
// toolbar row that fits the 688-high window: the 600-high one shows 88
// pixels less of them (the panes reach below it), and the height is that much
// less, so that what ends within sight on the high window ends within sight
// on the low one.
int PaneHeight(int fullHeight, bool lowWindow);

class PracticeHost;
class ExamHost;
class PaperListHost;
class LessonListLink;

// The hosts a page is handed when it is made; a page uses the shell and the
// hosts of its own feature, and hands them on to the windows it makes. Any
// may be null (a page made without a main window, in a test or benchmark).
struct PageHosts {
    ShellHost* shell = nullptr;
    PracticeHost* practice = nullptr;
    ExamHost* exam = nullptr;
    PaperListHost* papers = nullptr;
    LessonListLink* lessons = nullptr;
};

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
