#pragma once
// The application object: it starts the program's services, names the run
// (session id) and its log, finds the program folder, opens the study
// records, makes sure only one copy runs, runs the main window as the
// program's main loop, and on the way out saves the study state, records the
// run and frees the catalogue. It also pre-routes the first press while the
// splash shows, and system keys, which go to the current question.
//
// Single instance, per program folder: the first copy takes a lock on the
// folder before it reads or writes anything there, and holds it until it
// ends; a copy that finds the folder locked ends, whatever the running copy
// is busy with, after asking it to come to the front. The study records' marker row
// (tb_rawdata, f_id 0) holds the 4-byte handle of the running copy's main
// window. The running copy exposes that window, under its program folder, to
// this user's other processes, so a new copy of the same folder can ask for
// its title and bring it to the front; copies of other folders never answer
// it. A row left by a killed copy answers nothing and the new copy starts
// normally and replaces it.
//
// A request to end the program from outside (a termination signal, the end
// of the desktop session) closes it the way its quit button does: the main
// window writes its settings back and ends the main loop, and the exit
// follows, so the study state, the session row and the marker are dealt with.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/app_identity.h"
#include "platform/app.h"
#include "platform/close_requests.h"
#include "platform/instance.h"

inline constexpr char kSocketsFailedText[] = "Windows 套接字初始化失败。";
// Shown before an orderly end: the program writes every page it shows, its
// settings and the study records into its own folder.
inline constexpr char kFolderReadOnlyText[] =
    "程序所在的文件夹不能写入，无法显示学习页面，也无法保存学习记录，程序将退出。\n"
    "请把程序复制到可以写入的文件夹后再运行。";
// Shown at start-up while another program (a backup or sync tool) keeps the
// study records locked: a session now would keep its work where the next
// start does not take it in.
inline constexpr char kDatabaseInUseText[] =
    "学习记录文件 oprecord.mdb 正被其他程序（例如备份或同步软件）占用，暂时无法打开。\n"
    "请等该程序用完后点“重试”；点“取消”则退出程序。";
// Shown before an orderly end, as for a folder that cannot be written.
inline constexpr char kDatabaseReadOnlyText[] =
    "学习记录文件 oprecord.mdb 是只读的，无法保存学习记录，程序将退出。\n"
    "请取消该文件的只读属性后再运行。";
inline constexpr char kDatabaseDamagedText[] =
    "学习记录文件 oprecord.mdb 已损坏，程序不再向其中写入。\n"
    "本次的学习情况将保存在 pf_blue 文件夹的状态文件中。";

class CKorvelApp : public CWinApp, public AppIdentity {
public:
    CKorvelApp();
    ~CKorvelApp() override;

    // Takes the program folder of the running executable for this process,
    // for InitInstance to keep: the first thing the program does, before the
    // window layer starts.
    static void TakeProgramFolder();

    // The start-up; FALSE on every path, so that Run goes on to ExitInstance.
    BOOL InitInstance() override;
    int ExitInstance() override;
    // The display went away under the program: the end's storing, without
    // the windows (the settings the main window writes back on close stay
    // as they were).
    void OnWindowSystemLost() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // TRUE when another copy holds the program folder (it is asked to come to
    // the front), or when another copy's main window was found and brought
    // to the front.
    BOOL isRunning();
    // Replaces the marker row by one holding the main window's handle.
    void WriteInstanceMarker();
    void DeleteInstanceMarker();

    // The exit's first steps, taken by the main window before the windows
    // that host a question's frames go: the study state is saved (when a
    // catalogue was loaded), then the current question is deleted. Later
    // calls do nothing more.
    void SaveStudyStateAndCloseQuestion();

    std::int64_t m_tStart = 0;
    std::int64_t m_tEnd = 0;

protected:
    // The folder the program runs from: its executable's own.
    virtual std::string ProgramFolder() const;

private:
    void OnCloseRequest();
    void SaveStudyState();
    // The session's row, then every write still queued stored or kept.
    void StoreTheSession(const std::function<bool()>& askAgain);
    // The handle in the marker row; 0 when there is none. A failed read is
    // shown when `reportErrors`.
    HWND MarkerHandle(bool reportErrors);

    bool m_bStudyStateSaved = false;
    HWND m_hExposedWnd = 0;
    std::unique_ptr<plat::CloseRequests> m_closeRequests;
    std::unique_ptr<plat::ProgramFolderLock> m_folderLock;
    // A close request came before the main window existed.
    bool m_bCloseRequested = false;
};

// The application object, when the running application is the program's.
CKorvelApp* KorvelApp();
