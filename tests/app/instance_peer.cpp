// Another running copy, for the single-instance tests: a hidden top-level
// window with the title given, exposed to this user's other processes for
// the program folder given (arguments: folder, title). Prints "exposed <hex
// handle>" once it can be reached, or "unexposed <hex handle>" when its window
// could not be exposed (it runs on all the same, as a copy of the program
// would), then "shown" whenever another process has it shown. It runs until
// it is killed, or until a close request (SIGTERM), on which it withdraws
// its window and ends with 0.
//
// Further arguments make it a running copy of the program in more ways:
// "lock" holds the program folder's lock from its start, as the program
// does; "busy" then keeps it busy before its loop runs, as a copy whose
// write waits for another process's lock on the folder's study records: it
// prints "waiting" and goes on (printing "stored") once it could write.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/close_requests.h"
#include "platform/database.h"
#include "platform/files.h"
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

bool HasOption(int argc, char** argv, const std::string& option) {
    for (int i = 3; i < argc; ++i) {
        if (argv[i] == option) return true;
    }
    return false;
}

// Waits, as long as it takes, for a write on the folder's study records.
void WriteWhenFree(const std::string& folder) {
    std::printf("waiting\n");
    std::fflush(stdout);
    plat::Database db;
    if (db.Open(plat::WinPath(folder) + "\\oprecord.mdb")) {
        while (!db.Execute("DELETE FROM tb_rawdata WHERE f_id = -1")) {
        }
    }
    std::printf("stored\n");
    std::fflush(stdout);
}

int main(int argc, char** argv) {
    plat::InitPlatform(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : "";
    std::unique_ptr<plat::ProgramFolderLock> lock;
    if (HasOption(argc, argv, "lock")) lock = std::make_unique<plat::ProgramFolderLock>(folder);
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
    if (HasOption(argc, argv, "busy")) WriteWhenFree(folder);
    plat::RunLoopUntil(&done);
    if (exposed) plat::WithdrawWindow(folder, window.m_hWnd);
    return 0;
}
