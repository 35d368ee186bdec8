#include "app/korvel_app.h"

#include "app/app_resources.h"
#include "app/korvel_dlg.h"
#include "app/record_watch.h"
#include "app/splash.h"
#include "app/update_check.h"
#include "data/globals.h"
#include "data/record_writes.h"
#include "engine/frame_mgr.h"
#include "pages/settings.h"
#include "pages/shell.h"
#include "platform/files.h"
#include "platform/instance.h"
#include "platform/msgbox.h"
#include "platform/start_trace.h"
#include "platform/text.h"

namespace {

constexpr char kMarkerQuery[] = "SELECT * FROM tb_rawdata WHERE f_id = 0";
constexpr std::size_t kMarkerBytes = 4;
// How long the end waits for the study records to be stored.
constexpr int kExitRecordWaitMs = 2000;
// The running copy's title is read into a buffer of this many characters.
constexpr std::size_t kTitleChars = 79;

// Sockets need no start-up of their own here; the failure path stays for
// the platforms where they do.
bool SocketsStarted() {
    return true;
}

std::string MarkerBytes(HWND hwnd) {
    std::string bytes(kMarkerBytes, '\0');
    for (std::size_t i = 0; i < kMarkerBytes; ++i) {
        bytes[i] = static_cast<char>((hwnd >> (8 * i)) & 0xFF);
    }
    return bytes;
}

HWND HandleOfMarker(const std::string& bytes) {
    HWND hwnd = 0;
    for (std::size_t i = 0; i < kMarkerBytes; ++i) {
        hwnd |= static_cast<HWND>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return hwnd;
}

// Pages, settings, the study records and the session log are all written
// into the program folder or its skin folder.
bool FolderWritable() {
    if (!plat::CanCreateFilesIn(g_strAppDir)) return false;
    const std::string skin = g_strAppDir + "\\" + g_strSkinFolder;
    return !plat::DirectoryExists(skin) || plat::CanCreateFilesIn(skin);
}

// What start-up does about study records it could not open. A lock another
// program keeps is named, and the learner waits it out (retry) or ends
// before a session whose work the next start could not take in; a file that
// cannot be written ends the program as a folder that cannot be written
// does; a damaged one is named and the session keeps its state in the status
// files. False when the program ends.
bool StudyRecordsReady() {
    for (;;) {
        switch (Globals::DatabaseOpenFault()) {
            case plat::DbFault::Locked:
                if (AfxMessageBox(kDatabaseInUseText, MB_RETRYCANCEL) != IDRETRY) return false;
                Globals::OpenConnection();
                break;
            case plat::DbFault::ReadOnly:
                AfxMessageBox(kDatabaseReadOnlyText, MB_OK);
                return false;
            case plat::DbFault::Damaged:
                AfxMessageBox(kDatabaseDamagedText, MB_OK);
                return true;
            default:
                return true;
        }
    }
}

// The program folder as main took it, until InitInstance takes it over.
std::unique_ptr<plat::ProgramFolderLock>& FolderTakenAtStart() {
    static std::unique_ptr<plat::ProgramFolderLock> lock;
    return lock;
}

std::string FirstCharacters(const std::string& utf8, std::size_t count) {
    std::u32string text = plat::Utf8ToU32(utf8);
    if (text.size() > count) text.resize(count);
    return plat::U32ToUtf8(text);
}

}  // namespace

CKorvelApp* KorvelApp() {
    return dynamic_cast<CKorvelApp*>(AfxGetApp());
}

CKorvelApp::CKorvelApp() : CWinApp(PRODUCT_NAME) {
    // Named by InitInstance from its own start time.
    m_strSessionId.clear();
    m_strUserId = "default";
    // Before start-up there is no program folder yet: the line is dropped.
    Globals::WriteLog("CKorvelApp::CKorvelApp exited ok!");
}

CKorvelApp::~CKorvelApp() = default;

void CKorvelApp::TakeProgramFolder() {
    FolderTakenAtStart() = std::make_unique<plat::ProgramFolderLock>(plat::ModuleFolder());
}

std::string CKorvelApp::ProgramFolder() const {
    return plat::ModuleFolder();
}

BOOL CKorvelApp::InitInstance() {
    plat::MarkStartPart("application set-up");
    m_closeRequests = std::make_unique<plat::CloseRequests>([this] { OnCloseRequest(); });
    app::RegisterProgramResources();
    m_tStart = plat::Clock::NowSeconds();
    m_tSessionStart = m_tStart;
    m_strSessionId = MakeSessionId(plat::Clock::ToLocal(m_tStart));
    // Until the program folder is known these lines have nowhere to go.
    Globals::AppendLog("InitCommonControlsEx(&InitCtrls)!");
    CWinApp::InitInstance();
    Globals::AppendLog("CWinApp::InitInstance()!");
    Globals::AppendLog("AfxOleInit();!");
    if (!SocketsStarted()) {
        AfxMessageBox(kSocketsFailedText, MB_OK);
        return FALSE;
    }
    Globals::AppendLog("AfxEnableControlContainer()!");
    Globals::AppendLog("SetRegistryKey(_T(vrx));");
    Globals::AppendLog("GetModuleFileName(NULL,szExePath,MAX_PATH);");
    Globals::SetProgramFolder(ProgramFolder());
    plat::MarkStartPart("folder lock and checks");
    // Before anything in the folder is read or written, so that of two
    // copies started at the same instant one ends before it touched a file.
    m_folderLock = FolderTakenAtStart() ? std::move(FolderTakenAtStart())
                                        : std::make_unique<plat::ProgramFolderLock>(g_strAppDir);
    const plat::ProgramFolderLock::State folder = m_folderLock->GetState();
    if (folder != plat::ProgramFolderLock::State::Another && !FolderWritable()) {
        AfxMessageBox(kFolderReadOnlyText, MB_OK);
        return FALSE;
    }
    if (folder == plat::ProgramFolderLock::State::Ours) {
        const std::string settings = plat::FileNameOf(pages::SettingsFilePath());
        const std::string_view programFolderFiles[] = {settings, app::kUpdaterFile};
        Globals::RemoveWhatKilledRunsLeft(programFolderFiles);
    }

    plat::MarkStartPart("study records");
    pages::g_bNoVideo = plat::DirectoryExists(g_strAppDir + "\\dat\\video") ? FALSE : TRUE;
    Globals::OpenConnection();
    Globals::AppendLog("Globals::OpenConnection()!");
    if (isRunning()) {
        Globals::CloseConnection();
        return FALSE;
    }
    Globals::AppendLog("isRunning()!");
    if (!StudyRecordsReady()) return FALSE;
    // Before anything reads the records: what an earlier end kept comes first.
    for (const std::string& text : Globals::TakeInKeptWrites()) AfxMessageBox(text, MB_OK);
    CSplashWnd::EnableSplashScreen(TRUE);
    Globals::AppendLog("CSplashWnd::EnableSplashScreen(TRUE)!");
    pages::g_pPracticeLock = std::make_unique<std::mutex>();
    if (m_bCloseRequested) return FALSE;

    // The catalogue is read while the main window and the browser engine
    // start: the window takes it in where it loads it.
    Globals::StartLoadingKM();
    plat::MarkStartPart("main window");
    CKorvelDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    if (dlg.m_hWnd) dlg.DestroyWindow();
    m_pMainWnd = nullptr;
    return FALSE;
}

int CKorvelApp::ExitInstance() {
    Globals::DropUntakenKM();
    pages::g_pPracticeLock.reset();
    SaveStudyStateAndCloseQuestion();
    StoreTheSession(app::RecordWatch::AskToTryAgainAtEnd);
    Globals::FreeCatalogue();
    Globals::CloseConnection();
    m_closeRequests.reset();
    m_folderLock.reset();
    return CWinApp::ExitInstance();
}

void CKorvelApp::OnWindowSystemLost() {
    // The main window never gets its close: what it writes then is written
    // here, from what it holds.
    if (auto* dlg = dynamic_cast<CKorvelDlg*>(m_pMainWnd)) dlg->WriteBackSettings();
    Globals::DropUntakenKM();
    SaveStudyState();
    DeleteInstanceMarker();
    StoreTheSession({});
    Globals::CloseConnection();
}

void CKorvelApp::StoreTheSession(const std::function<bool()>& askAgain) {
    m_tEnd = plat::Clock::NowSeconds();
    Globals::InsertSessionRow(m_tStart, m_tEnd);
    // An end the desktop asks for must not wait long for a database another
    // program keeps locked: what it cannot store by then goes to the file of
    // writes kept, and the learner decides when not even that can be written.
    Globals::FinishStudyRecords(kExitRecordWaitMs, askAgain);
}

void CKorvelApp::OnCloseRequest() {
    CWnd* main = m_pMainWnd;
    if (main && IsWindow(main->m_hWnd)) {
        main->SendMessage(WM_CLOSE);
    } else {
        m_bCloseRequested = true;
    }
}

void CKorvelApp::SaveStudyState() {
    if (g_pCurKM && !m_bStudyStateSaved) {
        Globals::saveTMStatus();
        Globals::saveVideoStatus();
        Globals::saveTestStatus();
        m_bStudyStateSaved = true;
    }
}

void CKorvelApp::SaveStudyStateAndCloseQuestion() {
    SaveStudyState();
    if (g_pCurQuestion) {
        delete g_pCurQuestion;
        g_pCurQuestion = nullptr;
        g_pCurFrameWnd = nullptr;
    }
}

BOOL CKorvelApp::PreTranslateMessage(MSG* pMsg) {
    if (CSplashWnd::PreTranslateAppMessage(pMsg)) return TRUE;
    if (pMsg->message == WM_SYSKEYDOWN) {
        // Alt combinations and F10 belong to the question; the windows never act on them.
        pages::HandKeyToQuestion(static_cast<UINT>(pMsg->wParam));
        return TRUE;
    }
    return CWinApp::PreTranslateMessage(pMsg);
}

HWND CKorvelApp::MarkerHandle(bool reportErrors) {
    if (!Globals::IsConnected()) return 0;
    HWND hwnd = 0;
    if (std::optional<plat::DbRows> rows = g_pConnection->Query(kMarkerQuery)) {
        for (std::size_t i = 0; i < rows->size(); ++i) {
            std::optional<std::string> data = rows->Get(i, "f_data").AsText();
            // A value of any other length is no marker.
            if (data && data->size() == kMarkerBytes) hwnd = HandleOfMarker(*data);
        }
    } else if (reportErrors) {
        AfxMessageBoxes(Globals::ReadReports(false));
    }
    return hwnd;
}

BOOL CKorvelApp::isRunning() {
    if (m_folderLock && m_folderLock->GetState() == plat::ProgramFolderLock::State::Another) {
        // The lock alone decides: the running copy may not have written its
        // marker yet, or be too busy to answer within the wait; a request
        // it takes late still brings it to the front.
        if (const HWND running = MarkerHandle(false)) plat::ShowExposedWindow(g_strAppDir, running);
        return TRUE;
    }
    // Without the study records there is no other single-instance protection.
    if (!g_pConnection) return FALSE;
    const HWND hwnd = MarkerHandle(true);
    if (!hwnd) return FALSE;
    std::optional<std::string> title = plat::GetExposedWindowTitle(g_strAppDir, hwnd);
    if (!title) return FALSE;
    const std::string shown = FirstCharacters(*title, kTitleChars);
    if (shown.empty() || shown.find(g_strProductName) == std::string::npos) return FALSE;
    plat::ShowExposedWindow(g_strAppDir, hwnd);
    return TRUE;
}

void CKorvelApp::WriteInstanceMarker() {
    if (!g_pConnection) {
        DeleteInstanceMarker();
        return;
    }
    const HWND hwnd = m_pMainWnd ? m_pMainWnd->m_hWnd : 0;
    // Queued with the old row's delete, as every write: a lock another
    // program keeps holds the row back (and is told as any kept write),
    // not the window. The folder's lock, not the row, keeps a second copy out.
    Globals::ExecuteTogether([hwnd, this] {
        DeleteInstanceMarker();
        Globals::ExecuteSQL(record_writes::kInsertMarker, plat::DbBlob{MarkerBytes(hwnd)});
    });
    if (plat::ExposeWindow(g_strAppDir, hwnd)) m_hExposedWnd = hwnd;
}

void CKorvelApp::DeleteInstanceMarker() {
    if (m_hExposedWnd) {
        plat::WithdrawWindow(g_strAppDir, m_hExposedWnd);
        m_hExposedWnd = 0;
    }
    // Queued, as every write: at the end, a lock another program keeps
    // holds it up no longer than the end waits.
    Globals::ExecuteSQL(record_writes::kDeleteMarker);
}
