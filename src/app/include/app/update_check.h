#pragma once
// The update check: the program compares its own version and its updater's
// with the version files an update server publishes over HTTP, quietly at
// start-up and whenever the learner asks through the update buttons. When
// the learner asked and the server has a newer program, the program installs
// nothing itself: it starts the updater program and quits.
//
// The checks run on a worker thread, one at a time under a busy flag; the
// worker touches only the HTTP session, the files of the update folder, the
// study records (through the connection's own lock) and the flag, and reports
// everything else (results, errors and the two notices it shows) by posting
// messages to the host window, so every box and handler runs on the
// user-interface thread.
//
// The updater is run only when its detached Ed25519 signature checks out
// against the public key of the settings; the server names are settings too.

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/http.h"
#include "platform/messages.h"
#include "platform/process.h"
#include "platform/window.h"

// Posted by the learner's check: wParam is one of the error codes below.
inline constexpr UINT WM_UPDATE_ERROR = WM_USER + 100;
// Posted by the learner's check: wParam 1 when the server's program is newer.
inline constexpr UINT WM_UPDATE_RESULT = WM_USER + 101;
// Posted by either check for a notice it shows: wParam a UpdateNotice.
inline constexpr UINT WM_UPDATE_NOTICE = WM_USER + 102;

namespace app {

// Codes of WM_UPDATE_ERROR.
inline constexpr int kUpdateNoServer = 1;               // no server gave the updater version file
inline constexpr int kUpdateBadUpdaterVersion = 2;      // empty or not 8 characters
inline constexpr int kUpdateUpdaterDownloadFailed = 3;  // or its signature does not check out
inline constexpr int kUpdateBadProgramVersion = 4;  // not delivered, unreadable or not 8 characters

enum class UpdateNotice : WPARAM {
    FileCreateFailed = 0,  // the updater version file cannot be opened after its download
    NewerVersion = 1,      // the start-up check found a newer program
};

inline constexpr char kUpdateInitFailedText[] = "更新初始化失败，请与技术支持联系!";
inline constexpr char kUpdateFileFailedText[] = "文件创建失败!";
inline constexpr char kUpdateNewerNoticeText[] =
    "目前有更新的版本可以下载。\r\n您可以点击“我要升级”进行更新！";
inline constexpr char kUpdateQuitText[] = "程序升级时需退出，请升级完成后再启动！";
inline constexpr char kUpdateUpToDateText[] = "您当前版本是最新版本，不需要升级!";
inline constexpr char kUpdateErrorFormat[] = "获取版本信息失败，错误码（%d），请与技术支持联系!";

inline constexpr char kUpdateAgent[] = "Agent-AutoUpdate";
inline constexpr int kUpdatePort = 8989;
inline constexpr char kUpdaterVersionPath[] = "/update/AutoUpdate/version.txt";
inline constexpr char kUpdaterPath[] = "/update/AutoUpdate/AutoUpdate.exe";
inline constexpr char kUpdaterSignaturePath[] = "/update/AutoUpdate/AutoUpdate.exe.sig";
// The updater as the program folder holds and runs it.
inline constexpr char kUpdaterFile[] = "AutoUpdate.exe";

// What the update check needs of the main window.
class UpdateHost {
public:
    virtual ~UpdateHost() = default;
    // The window the workers post to; it hands the three messages above to
    // CUpdateCheck::OnMessage.
    virtual HWND UpdateWindow() = 0;
    // Ends the program's main loop for the updater, without the settings a
    // normal close writes back.
    virtual void QuitForUpdate() = 0;
};

// The port the checks ask every server on is the update port; tests that
// serve the files on a free port of their own name it here (0 restores the
// update port). Nothing the program reads can change it.
void SetUpdatePortForTests(int port);

// What a worker works with, taken on the user-interface thread when it starts.
struct UpdateJob {
    std::array<std::string, 3> servers;  // host names in the order tried; "" is none
    std::string publicKey;
    std::string appDir;
    std::string subjectCode;
    int port = kUpdatePort;  // of every server
    int programVersion = 0;
    int updaterVersion = 0;
    HWND window = 0;
};

class CUpdateCheck {
public:
    using SessionOpener = std::function<std::unique_ptr<plat::HttpSession>()>;

    // `opener` opens the HTTP session; the default opens the client's.
    explicit CUpdateCheck(UpdateHost& host, SessionOpener opener = {});
    // Closes: a running check is cancelled and waited for.
    ~CUpdateCheck();
    CUpdateCheck(const CUpdateCheck&) = delete;
    CUpdateCheck& operator=(const CUpdateCheck&) = delete;

    // Opens the HTTP session once; it stays open until the program ends.
    // TRUE when it is open.
    BOOL OpenInternet();
    // The update buttons: a failed session says so; a click while a check
    // runs does nothing.
    void OnButtonUpdate();
    // The quiet start-up check, when the session is open and no check runs.
    void StartStartupCheck();
    // Handles the workers' messages; false for any other message.
    bool OnMessage(UINT message, WPARAM wParam);
    void OnUpdateError(WPARAM code);
    void OnUpdateResult(WPARAM newer);

    // Cancels a running download and waits for the worker: for a window
    // that closes. Later checks fail at once.
    void Close();
    // Waits for a worker that runs to end by itself (tests).
    void WaitForWorker();
    // The updater this check started, when it started one.
    std::optional<plat::ProcessId> StartedUpdater() const { return m_startedUpdater; }

    // GETs a URL into the file at path; 0 when the whole body arrived, -1
    // otherwise (and at once for an empty URL: a server that is not set).
    int DownloadFile(const std::string& url, const std::string& path);

    // The session (null until opened) and the busy flag: 1 while a worker
    // runs, set here on the user-interface thread, cleared by the worker.
    std::unique_ptr<plat::HttpSession> m_hInternet;
    std::atomic<int> m_bUpdating{0};

private:
    void Start(int (*proc)(CUpdateCheck&, const UpdateJob&));
    UpdateJob MakeJob();

    UpdateHost& m_host;
    SessionOpener m_opener;
    std::thread m_worker;
    std::optional<plat::ProcessId> m_startedUpdater;
};

// The two workers: the learner's check and the start-up check. 0 when the
// check completed, -1 on a failure path.
int UpdateThreadProc(CUpdateCheck& check, const UpdateJob& job);
int StartupUpdateThreadProc(CUpdateCheck& check, const UpdateJob& job);

}  // namespace app
