/*
 * Holds state shared by the page windows and small helpers for their layout and key handling;
 * ResetShellGlobals puts the state defined here back to its starting values.
 */
#include "pages/shell.h"

#include "engine/frame_mgr.h"
#include "pages/practice.h"
#include "platform/window.h"

namespace pages {

// Without a shell the full layout is assumed.
bool LowWindow(ShellHost* shell) {
    return shell && shell->RememberedWindowHeight() < kFullLayoutHeight;
}

int PaneHeight(int fullHeight, bool lowWindow) {
    return lowWindow ? fullHeight - (kFullLayoutHeight - kLowLayoutHeight) : fullHeight;
}

BOOL g_bNoVideo = FALSE;
int g_nProgramVersion = kInstalledVersion;
int g_nUpdaterVersion = kInstalledVersion;
BOOL g_bPracticeRunning = FALSE;
std::unique_ptr<std::mutex> g_pPracticeLock;

void HandKeyToQuestion(UINT vk) {
    if (g_pCurQuestion && g_pCurQuestion->m_pfnKey) {
        g_pCurQuestion->m_pfnKey(static_cast<int>(vk), 0, 0);
    }
}

bool HandPlayerKeys(const MSG& msg) {
    const UINT vk = static_cast<UINT>(msg.wParam);
    if (msg.message == WM_KEYDOWN) {
        HandKeyToQuestion(vk);
        // The question gets each plain key, but only Return and Escape are reported as handled.
        return vk == VK_RETURN || vk == VK_ESCAPE;
    }
    if (msg.message == WM_SYSKEYDOWN) {
        HandKeyToQuestion(vk);
        return true;
    }
    return false;
}

void ResetShellGlobals() {
    g_bNoVideo = FALSE;
    g_nProgramVersion = kInstalledVersion;
    g_nUpdaterVersion = kInstalledVersion;
    g_bPracticeRunning = FALSE;
    // Destroys the mutex, so no thread may hold it at this point.
    g_pPracticeLock.reset();
}

}  // namespace pages
