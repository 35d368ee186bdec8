// Another running copy, for the single-instance tests: a hidden top-level
// window with the title given as the first argument, exposed to this user's
// other processes. Prints "token <hex handle>" once it can be reached (or
// "failed"), then "shown" when another process has it shown, and runs until
// it is killed.

#include <cstdio>

#include "platform/app.h"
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
    PeerWindow window;
    window.CreateEx(0, argc > 1 ? argv[1] : "", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0);
    if (!plat::ExposeWindow(window.m_hWnd)) {
        std::printf("failed\n");
        return 1;
    }
    std::printf("token %x\n", window.m_hWnd);
    std::fflush(stdout);
    bool done = false;
    plat::RunLoopUntil(&done);
    return 0;
}
