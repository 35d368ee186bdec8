#include "app/update_check.h"

#include "app/update_version.h"
#include "data/globals.h"
#include "data/record_writes.h"
#include "pages/settings.h"
#include "pages/shell.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/signature.h"
#include "platform/text.h"

namespace app {
namespace {

constexpr char kUpdaterRowName[] = "autoupdate.exe";

std::atomic<int> g_portForTests{0};

// A server name from the settings that can only name a host: anything that
// could turn the URL into another (a path, a user, a query) is no server.
bool IsHostName(const std::string& host) {
    if (host.empty()) return false;
    for (char c : host) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// "" for a server the settings leave empty (or fill with something that is
// not a host name): such a server is never asked.
std::string Url(const UpdateJob& job, const std::string& host, const std::string& path) {
    if (!IsHostName(host)) return {};
    return plat::Format("http://%s:%d%s", host.c_str(), job.port, path.c_str());
}

std::string ProgramVersionPath(const UpdateJob& job) {
    return "/update/" + job.subjectCode + "/version.txt";
}

// The worker's reports reach the window's thread as posted messages, and
// none once the program is closing.
void Report(CUpdateCheck& check, const UpdateJob& job, UINT message, WPARAM wParam) {
    if (check.m_hInternet->IsCancelled()) return;
    ::PostMessage(job.window, message, wParam);
}

// Clears the busy flag on every way out of a worker.
struct BusyGuard {
    CUpdateCheck& check;
    ~BusyGuard() { check.m_bUpdating = 0; }
};

// Downloads the updater and its signature, and installs the updater into the
// program folder only when the signature checks out. False when either
// download failed or the signature is missing or wrong; the installed
// updater is then as it was.
bool InstallUpdater(CUpdateCheck& check, const UpdateJob& job, const std::string& server,
                    int version) {
    const std::string folder = job.appDir + "\\update\\AutoUpdate";
    plat::CreateDirectory(folder);
    const std::string downloaded = folder + "\\AutoUpdate.exe";
    const std::string signatureFile = downloaded + ".sig";
    if (check.DownloadFile(Url(job, server, kUpdaterPath), downloaded) != 0) return false;
    const bool signatureArrived =
        check.DownloadFile(Url(job, server, kUpdaterSignaturePath), signatureFile) == 0;
    const std::optional<std::string> program = plat::ReadFileBytes(downloaded);
    const std::optional<std::string> signature =
        signatureArrived ? plat::ReadFileBytes(signatureFile) : std::nullopt;
    if (!program || !signature || !plat::VerifyEd25519(job.publicKey, *program, *signature)) {
        // Nothing unchecked stays behind to be taken for the updater.
        plat::DeleteFile(downloaded);
        plat::DeleteFile(signatureFile);
        return false;
    }
    // The checked bytes themselves are installed, whole or not at all; an
    // updater that cannot be replaced (in use) stays, and the check goes on.
    const std::string installed = job.appDir + "\\" + kUpdaterFile;
    if (plat::WriteFileBytes(installed, *program)) plat::MakeExecutable(installed);
    Globals::ExecuteSQL(record_writes::kDeleteLocalVersion, kUpdaterRowName);
    Globals::ExecuteSQL(record_writes::kInsertLocalVersion, kUpdaterRowName, "", version);
    return true;
}

}  // namespace

void SetUpdatePortForTests(int port) {
    g_portForTests = port;
}

int UpdateThreadProc(CUpdateCheck& check, const UpdateJob& job) {
    BusyGuard busy{check};
    const std::string folder = job.appDir + "\\update";
    plat::CreateDirectory(folder);
    const std::string updaterVersionFile = folder + "\\AUver.txt";
    const std::string* server = nullptr;
    for (const std::string& candidate : job.servers) {
        if (check.DownloadFile(Url(job, candidate, kUpdaterVersionPath), updaterVersionFile) == 0) {
            server = &candidate;
            break;
        }
    }
    if (!server) {
        Report(check, job, WM_UPDATE_ERROR, kUpdateNoServer);
        return -1;
    }
    const VersionFile updater = ReadVersionFile(updaterVersionFile);
    if (updater.result == VersionFile::Result::CannotOpen) {
        Report(check, job, WM_UPDATE_NOTICE, static_cast<WPARAM>(UpdateNotice::FileCreateFailed));
        return -1;
    }
    if (updater.result == VersionFile::Result::Invalid) {
        Report(check, job, WM_UPDATE_ERROR, kUpdateBadUpdaterVersion);
        return -1;
    }
    if (updater.version > job.updaterVersion &&
        !InstallUpdater(check, job, *server, updater.version)) {
        Report(check, job, WM_UPDATE_ERROR, kUpdateUpdaterDownloadFailed);
        return -1;
    }
    const std::string programVersionFile = folder + "\\version.txt";
    if (check.DownloadFile(Url(job, *server, ProgramVersionPath(job)), programVersionFile) != 0) {
        Report(check, job, WM_UPDATE_ERROR, kUpdateBadProgramVersion);
        return -1;
    }
    const VersionFile program = ReadVersionFile(programVersionFile);
    if (program.result != VersionFile::Result::Valid) {
        Report(check, job, WM_UPDATE_ERROR, kUpdateBadProgramVersion);
        return -1;
    }
    Report(check, job, WM_UPDATE_RESULT, program.version > job.programVersion ? 1 : 0);
    return 0;
}

int StartupUpdateThreadProc(CUpdateCheck& check, const UpdateJob& job) {
    BusyGuard busy{check};
    const std::string folder = job.appDir + "\\update";
    plat::CreateDirectory(folder);
    const std::string versionFile = folder + "\\version.txt";
    const std::string path = ProgramVersionPath(job);
    if (check.DownloadFile(Url(job, job.servers[0], path), versionFile) != 0) {
        plat::CreateDirectory(folder);
        if (check.DownloadFile(Url(job, job.servers[1], path), versionFile) != 0) return -1;
    }
    const VersionFile program = ReadVersionFile(versionFile);
    if (program.result != VersionFile::Result::Valid) return -1;
    // The flag clears before the notice shows: the learner may ask for a
    // check while it is open.
    check.m_bUpdating = 0;
    if (program.version > job.programVersion) {
        Report(check, job, WM_UPDATE_NOTICE, static_cast<WPARAM>(UpdateNotice::NewerVersion));
    }
    return 0;
}

CUpdateCheck::CUpdateCheck(UpdateHost& host, SessionOpener opener)
    : m_host(host), m_opener(std::move(opener)) {
    if (!m_opener) m_opener = [] { return plat::HttpSession::Open(kUpdateAgent); };
}

CUpdateCheck::~CUpdateCheck() {
    Close();
}

BOOL CUpdateCheck::OpenInternet() {
    if (!m_hInternet) m_hInternet = m_opener();
    return m_hInternet ? TRUE : FALSE;
}

int CUpdateCheck::DownloadFile(const std::string& url, const std::string& path) {
    if (url.empty()) return -1;
    return m_hInternet->DownloadFile(url, path) ? 0 : -1;
}

UpdateJob CUpdateCheck::MakeJob() {
    UpdateJob job;
    job.servers = {pages::ReadSettingText(pages::Setting::UpdateServer1),
                   pages::ReadSettingText(pages::Setting::UpdateServer2),
                   pages::ReadSettingText(pages::Setting::UpdateServer3)};
    job.publicKey = pages::ReadSettingText(pages::Setting::UpdatePublicKey);
    job.appDir = g_strAppDir;
    job.subjectCode = Globals::GetSubjectCode();
    if (const int port = g_portForTests) job.port = port;
    job.programVersion = pages::g_nProgramVersion;
    job.updaterVersion = pages::g_nUpdaterVersion;
    job.window = m_host.UpdateWindow();
    return job;
}

void CUpdateCheck::Start(int (*proc)(CUpdateCheck&, const UpdateJob&)) {
    int idle = 0;
    if (!m_bUpdating.compare_exchange_strong(idle, 1)) return;
    // The worker before has cleared the flag and is at its end.
    if (m_worker.joinable()) m_worker.join();
    m_worker = std::thread([this, proc, job = MakeJob()] { proc(*this, job); });
}

void CUpdateCheck::OnButtonUpdate() {
    if (!OpenInternet()) {
        AfxMessageBox(kUpdateInitFailedText, MB_OK);
        return;
    }
    Start(&UpdateThreadProc);
}

void CUpdateCheck::StartStartupCheck() {
    if (!OpenInternet()) return;
    Start(&StartupUpdateThreadProc);
}

bool CUpdateCheck::OnMessage(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_UPDATE_ERROR:
            OnUpdateError(wParam);
            return true;
        case WM_UPDATE_RESULT:
            OnUpdateResult(wParam);
            return true;
        case WM_UPDATE_NOTICE:
            AfxMessageBox(static_cast<UpdateNotice>(wParam) == UpdateNotice::NewerVersion
                              ? kUpdateNewerNoticeText
                              : kUpdateFileFailedText,
                          MB_OK);
            return true;
        default:
            return false;
    }
}

void CUpdateCheck::OnUpdateError(WPARAM code) {
    // No server at all says nothing: the learner may simply be offline.
    if (code == kUpdateNoServer) return;
    AfxMessageBox(plat::Format(kUpdateErrorFormat, static_cast<int>(code)), MB_OK);
}

void CUpdateCheck::OnUpdateResult(WPARAM newer) {
    if (!newer) {
        AfxMessageBox(kUpdateUpToDateText, MB_OK);
        return;
    }
    AfxMessageBox(kUpdateQuitText, MB_OK);
    // The updater is started by its one name in the program folder, with that
    // folder as its working folder; when it cannot start the program quits
    // all the same.
    m_startedUpdater = plat::StartProgram(g_strAppDir + "\\" + kUpdaterFile, g_strAppDir);
    m_host.QuitForUpdate();
}

void CUpdateCheck::Close() {
    if (m_hInternet) m_hInternet->Cancel();
    if (m_worker.joinable()) m_worker.join();
}

void CUpdateCheck::WaitForWorker() {
    if (m_worker.joinable()) m_worker.join();
}

}  // namespace app
