// Another running copy, for the single-instance tests: a hidden top-level
// window with the title given, exposed to this user's other processes for
// the program folder given (arguments: folder, title). Prints "exposed <hex
// handle>" once it can be reached, or "unexposed <hex handle>" when its window
// could not be exposed (it runs on all the same, as a copy of the program
// would), then "shown" whenever another process has it shown. It runs until
// it is killed, or until a close request (SIGTERM), on which it withdraws
// its window and ends with 0.

#include <cstdio>
#include <string>

#include "platform/app.h"
#include "platform/close_requests.h"
#include "platform/instance.h"
#include "platform/window.h"

namespace {

class PeerWindow : public CWnd {
protected:
    void OnShowWindow(BOOL bShow, UINT) override {
        if (!bShow) return;
        std::printf("shown\n");
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    plat::InitPlatform(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : "";
    PeerWindow window;
    window.CreateEx(0, argc > 2 ? argv[2] : "", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0);
    // Close requests are taken before the first line goes out: a test may
    // ask the copy to close as soon as it has read that line.
    bool done = false;
    plat::CloseRequests requests([&done] {
        done = true;
        plat::QuitApplication(0);
    });
    const bool exposed = plat::ExposeWindow(folder, window.m_hWnd);
    std::printf("%s %x\n", exposed ? "exposed" : "unexposed", window.m_hWnd);
    std::fflush(stdout);
    plat::RunLoopUntil(&done);
    if (exposed) plat::WithdrawWindow(folder, window.m_hWnd);
    return 0;
}
