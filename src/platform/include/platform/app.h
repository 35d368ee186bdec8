#pragma once
// The application object and the layer's start-up. Exactly one CWinApp-derived
// object exists; its PreTranslateMessage sees every message first and, by
// default, walks the target window's chain outwards.

#include <string>

#include "platform/window.h"

class CWinApp : public CObject {
public:
    explicit CWinApp(const std::string& appName = "");
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Default: the window chain from pMsg->hwnd outwards (owners included),
    // stopping at the first window that handles the message.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // The window system went away while the program ran (the desktop
    // session's display ended before the program was asked to close): the
    // toolkit ends the process at once, and this is the program's last
    // chance to store what must survive. Nothing can be shown any more; the
    // process ends (exit code 1) when it returns. Default: nothing.
    virtual void OnWindowSystemLost() {}

    // Runs InitInstance, the message loop while the main window lives (when
    // InitInstance returned TRUE), then ExitInstance; returns its result.
    int Run();

    // Icon resource nIDResource (registered with plat::RegisterIconResource);
    // nullptr when there is none. Shared: nobody deletes it.
    HICON LoadIcon(UINT nIDResource) const;

    std::string m_pszAppName;
    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();

namespace plat {

struct PlatformOptions {
    bool virtualClock = false;       // tests and the driver
    std::int64_t virtualEpoch = 0;   // wall-clock start of the virtual clock
};

// Starts the toolkit (once per process). argc/argv may be 0/nullptr.
void InitPlatform(int argc, char** argv, const PlatformOptions& options = {});
bool IsPlatformStarted();

// Handles posted messages and pending paints without waiting.
void ProcessPendingMessages();
// Deletes the toolkit's objects of windows destroyed while no message loop ran
// (a loop deletes them when control returns to it). Only for callers with no
// window's message on the call stack, such as a test between its cases.
void DeleteDestroyedWindows();
// Runs a nested message loop until *done becomes true.
void RunLoopUntil(const bool* done);
// Ends the outermost loop with the given exit code.
void QuitApplication(int code);

// Screen size override for tests ({0,0} restores the real screen).
void SetScreenSizeOverride(CSize size);

}  // namespace plat
