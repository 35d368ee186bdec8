// The program-wide values, the session log, the subject identity, picture
// loading and the stop of the automatic frame advance.

#include "data/globals.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/text.h"

// Declaration order doesn't matter to the catalogue lists, but ownership does: g_arrKM and g_arrTM
// own their records, while g_pCurKM merely points at a subject and must be cleared whenever the
// subjects are freed.
std::unique_ptr<plat::Database> g_pConnection;
std::string g_strAppDir;
std::string g_strSkinFolder = SKIN_FOLDER_DEFAULT;
std::string g_strProductName = PRODUCT_NAME;
std::vector<std::unique_ptr<CKM>> g_arrKM;
std::vector<std::unique_ptr<CTM>> g_arrTM;
CKM* g_pCurKM = nullptr;
int g_nSubjectIndex = SUBJECT_INDEX_DEFAULT;

namespace {

// The subject modules of the product family this build knows, by index.
struct SubjectRow {
    int index;
    const char* code;
    const char* name;
};
constexpr SubjectRow SUBJECT_TABLE[] = {
    {11, "Plotvane2004", "Plotvane2004"},
};

// Linear search by index; the default 11 finds the single row, and an index without a row gives
// nullptr, which the two getters turn into an empty string.
const SubjectRow* CurrentSubjectRow() {
    for (const SubjectRow& row : SUBJECT_TABLE) {
        if (row.index == g_nSubjectIndex) return &row;
    }
    return nullptr;
}

// Longer text is cut to 255 bytes plus the terminating zero by the getters' snprintf.
constexpr std::size_t SUBJECT_BUFFER_SIZE = 256;
char g_szSubjectCode[SUBJECT_BUFFER_SIZE];
char g_szSubjectName[SUBJECT_BUFFER_SIZE];

void WriteLogEntry(const char* text, plat::TextFile::Mode mode) {
    const std::string path = Globals::SessionLogPath();
    if (path.empty()) return;
    plat::TextFile file;
    if (!file.Open(path, mode, plat::TextEncoding::Gbk)) return;
    // "\r\n" stays one CR LF in the text-mode writer, whatever the entry holds.
    if (text) file.WriteString(std::string(text) + "\r\n");
    file.Close();
}

}  // namespace

void ResetProgramGlobals() {
    // Comes first because it waits for a catalogue read still running on its own thread, and that
    // read uses the program folder cleared below.
    Globals::FreeCatalogue();
    g_pConnection.reset();
    g_strAppDir.clear();
    plat::SetCaseInsensitiveRoot("");
    g_strSkinFolder = SKIN_FOLDER_DEFAULT;
    g_strProductName = PRODUCT_NAME;
    g_nSubjectIndex = SUBJECT_INDEX_DEFAULT;
}

void Globals::FreeCatalogue() {
    // Must precede the clearing, or a background read could still be filling these lists.
    DropUntakenKM();
    g_arrTM.clear();
    for (auto& km : g_arrKM) {
        for (auto& zj : km->m_arrZhangjie) zj->m_arrZSD.clear();
        km->m_arrZhangjie.clear();
    }
    // A subject takes its lessons, papers and image store with it.
    g_arrKM.clear();
    g_pCurKM = nullptr;
}

// Zero-padded fields keep the width fixed for four-digit years, as in "2004-03-05 07:08:09", so
// such texts sort in time order.
std::string Globals::DateTimeText(std::int64_t t) {
    const plat::LocalTime lt = plat::Clock::ToLocal(t);
    return plat::Format("%04d-%02d-%02d %02d:%02d:%02d", lt.year, lt.month, lt.day, lt.hour,
                        lt.minute, lt.second);
}

// With folder "C:\K" and the default skin, "a.txt" gives "C:\K\pf_blue\a.txt". An empty program
// folder isn't checked here, so SessionLogPath tests it first.
std::string Globals::SkinPath(std::string_view name) {
    return g_strAppDir + "\\" + g_strSkinFolder + "\\" + std::string(name);
}

// The returned pointer stays valid, but each call rewrites the shared buffer.
char* Globals::GetSubjectCode() {
    const SubjectRow* row = CurrentSubjectRow();
    std::snprintf(g_szSubjectCode, sizeof g_szSubjectCode, "%s", row ? row->code : "");
    return g_szSubjectCode;
}

const char* Globals::GetSubjectName() {
    const SubjectRow* row = CurrentSubjectRow();
    std::snprintf(g_szSubjectName, sizeof g_szSubjectName, "%s", row ? row->name : "");
    return g_szSubjectName;
}

HBITMAP Globals::LoadBitmapFile(const char* path) {
    if (path == nullptr) return nullptr;
    return LoadPictureFile(path);
}

void Globals::SetProgramFolder(std::string_view folder) {
    g_strAppDir = plat::WinPath(folder);
    plat::SetCaseInsensitiveRoot(std::string(folder));
}

std::string Globals::SessionLogPath() {
    const AppIdentity* app = AppIdentity::Current();
    if (g_strAppDir.empty() || app == nullptr) return {};
    return SkinPath(app->m_strSessionId + ".txt");
}

void Globals::WriteLog(const char* text) {
    WriteLogEntry(text, plat::TextFile::Mode::Write);
}

void Globals::AppendLog(const char* text) {
    WriteLogEntry(text, plat::TextFile::Mode::Append);
}
