/*
 * Gives each test of the practice pages a program folder, loaded globals and live windows, and
 * takes them down again. The course is copied from the build's folder once per process; each
 * test's folder is then made from that copy, with a skin folder and settings of its own. SetUp
 * goes from the folder to the globals, the study records, the catalogue and last the windows, as
 * the later steps use the earlier ones. State such as g_pCurQuestion and g_arrTM is process-wide,
 * so both SetUp and TearDown reset it. Rows, ReadSkinFile and LogLines read files in the test's
 * folder.
 */
#include "practice_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "at_end.h"
#include "data/globals.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/templates.h"
#include "menus.h"
#include "pages/exam_stage.h"
#include "pages/resources.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/text.h"
#include "questions/catalog.h"
#include "study_rows.h"

namespace fs = std::filesystem;

namespace practicetest {

// Question 1001 must already be current, with its frame window open. A failed ASSERT returns from
// this helper alone, so the calling test carries on unless it checks for the failure itself.
void PlayQuestion1001ToItsEnd() {
    ASSERT_EQ(CurrentId(), 1001);
    testing_support::ClickAt(*g_pCurFrameWnd, 40, 440);
    ASSERT_EQ(CurrentFrame(), 2);
    // g_pCurFrameWnd is read again rather than kept from the first click, since it is a global
    // that may change as the question moves to frame 2.
    testing_support::DoubleClickAt(*g_pCurFrameWnd, 40, 440);
    ASSERT_EQ(CurrentFrame(), 3);
}

namespace {
// Named after the process, so the exit handler finds it without statics.
fs::path CopyFolder() {
    return fs::temp_directory_path() /
           plat::Format("tessaly-practice-%d", static_cast<int>(::getpid()));
}
}  // namespace

fs::path SampleCourse() {
    // The initialiser of a function-local static runs once, so the first caller pays for the copy
    // and later ones just get its path.
    static const fs::path copy = [] {
        const fs::path to = CopyFolder();
        // Process ids are reused, so a folder left by an earlier process may bear the same name;
        // it is emptied before the copy.
        fs::remove_all(to);
        fs::create_directories(to);
        const fs::path from = TESSALY_APPDIR;
        fs::copy(from / "dat", to / "dat", fs::copy_options::recursive);
        // The lessons are left out of the shared copy; a test that needs them calls
        // LinkSampleLessons, which takes them from the build's folder.
        fs::remove_all(to / "dat" / "video");
        fs::copy(from / "pf_blue", to / "pf_blue", fs::copy_options::recursive);
        // Working files of earlier runs of the program in the build's folder.
        for (const auto& entry : fs::directory_iterator(to / "pf_blue")) {
            const std::string name = entry.path().filename().string();
            // With a start position of 0, rfind can match only at the front, so this tests
            // prefixes: "tm5.txt" goes, "item.txt" stays.
            if (name.rfind(".", 0) == 0 || name.rfind("vrx", 0) == 0 || name.rfind("tm", 0) == 0) {
                fs::remove_all(entry.path());
            }
        }
        fs::copy_file(from / "cfg.ini", to / "cfg.ini");
        // The error_code overload keeps a failed removal from throwing while the process exits.
        testing_support::AtEnd([] {
            std::error_code ec;
            fs::remove_all(CopyFolder(), ec);
        });
        return to;
    }();
    return copy;
}

void LayOutSampleCourse(const fs::path& to) {
    const fs::path from = SampleCourse();
    fs::create_directories(to);
    // The packs are only read: one copy serves every test.
    fs::copy(from / "dat", to / "dat",
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
    // Real copies, not links: the program writes into the skin folder, and a write through a hard
    // link would change the shared copy for later tests.
    fs::copy(from / "pf_blue", to / "pf_blue", fs::copy_options::recursive);
    // copy_file without options fails if the target exists, so `to` must not hold a cfg.ini yet.
    fs::copy_file(from / "cfg.ini", to / "cfg.ini");
}

// Call this after LayOutSampleCourse, as `to / "dat"` must exist. Hard links work only within one
// file system, so here the build's folder and `to` must share one.
void LinkSampleLessons(const fs::path& to) {
    fs::copy(fs::path(TESSALY_APPDIR) / "dat" / "video", to / "dat" / "video",
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
}

void RegisterProgramResources() {
    // The static makes registration happen once per process, however many tests call this.
    static const bool registered = [] {
        plat::RegisterStandardControls();
        engine::RegisterDialogTemplates();
        res::RegisterMenus();
        pages::RegisterPageResources();
        questions::RegisterQuestionClasses();
        return true;
    }();
    (void)registered;
}

void PracticeTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "tessaly-practice-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the six X's, which is why it gets
    // the string's own buffer and m_root is set afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    m_dir = m_root / "program";
    LayOutSampleCourse(m_dir);
    RegisterProgramResources();
    ResetProgramGlobals();
    pages::ResetShellGlobals();
    // Set after the resets and before OpenConnection and the loads, which work on the program
    // folder.
    Globals::SetProgramFolder(m_dir.string());
    m_identity = std::make_unique<AppIdentity>();
    // In place before the loads below, so that their messages are recorded for Shown().
    m_boxes = std::make_unique<testing_support::MessageBoxes>();
    Globals::OpenConnection();
    ASSERT_TRUE(Globals::IsConnected());
    AfxMessageBoxes(Globals::LoadKMFromXML());
    AfxMessageBoxes(Globals::loadTMStatus());

    ASSERT_TRUE(
        m_main.CreateEx(0, "Tessaly", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1017, 688), nullptr, 0));
    m_app.m_pMainWnd = &m_main;
    ASSERT_TRUE(m_left.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(4, 42, 252, 604), &m_main, 0));
    m_shell.left = &m_left;
    // The null checks matter: without them a null pane would equal a host pointer not yet set and
    // be named "player" rather than "".
    m_shell.paneName = [this](CWnd* pane) -> std::string {
        if (pane && pane == m_practice.player) return "player";
        if (pane && pane == m_practice.list) return "list";
        if (pane && pane == m_exam.stage) return "stage";
        return "";
    };
    // The return to the review rewrites it, as its toolbar button does.
    m_practice.refreshReview = [this] {
        if (m_review) m_review->Refresh();
    };
    m_player = std::make_unique<CExerPlayDlg>(&m_shell, &m_practice);
    ASSERT_TRUE(m_player->Create(pages::IDD_EXER_PLAY, &m_main));
    m_player->SetWindowPos(&CWnd::wndTop, 4, 0, 1013, 600, SWP_SHOWWINDOW);
    m_practice.player = m_player.get();
}

// The question goes first, while the windows still exist. The child windows are then destroyed
// before m_main, and the page objects are freed only once their windows are gone.
void PracticeTest::TearDown() {
    delete g_pCurQuestion;
    g_pCurQuestion = nullptr;
    g_pCurFrameWnd = nullptr;
    m_app.m_pMainWnd = nullptr;
    // The list and the review exist only in tests that made them; SetUp makes the player.
    if (m_list) m_list->DestroyWindow();
    if (m_review) m_review->DestroyWindow();
    m_player->DestroyWindow();
    m_left.DestroyWindow();
    m_main.DestroyWindow();
    m_list.reset();
    m_review.reset();
    m_player.reset();
    pages::ResetShellGlobals();
    ResetProgramGlobals();
    m_boxes.reset();
    m_identity.reset();
    std::error_code ec;
    fs::remove_all(m_root, ec);
}

std::vector<std::vector<std::string>> PracticeTest::Rows(const std::string& sql) const {
    return testing_support::StudyRows((m_dir / "oprecord.mdb").string(), sql);
}

bool PracticeTest::Exists(const std::string& skinFile) const {
    return fs::exists(m_dir / "pf_blue" / skinFile);
}

// A missing file leaves the stream with nothing to read, so the result is "", the same as for an
// empty file; Exists tells the two apart.
std::string PracticeTest::ReadSkinFile(const std::string& skinFile) const {
    std::ifstream in(m_dir / "pf_blue" / skinFile, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> PracticeTest::Shown() const {
    std::vector<std::string> texts;
    for (const auto& box : (*m_boxes)->shown) texts.push_back(box.text);
    return texts;
}

// Reads the log named after the session id and turns it from GBK into UTF-8. One trailing '\r' is
// cut from each line and empty lines are dropped, so "a\r\n\r\nb" gives "a" and "b".
std::vector<std::string> PracticeTest::LogLines() const {
    std::vector<std::string> lines;
    std::ifstream in(m_dir / "pf_blue" / (m_identity->m_strSessionId + ".txt"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    for (std::string& line : plat::Split(plat::GbkToUtf8(bytes.str()), '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// A linear search that gives the first match, or null for an unknown id. The record stays owned by
// g_arrTM, so the pointer must not be deleted or kept past a reset of the globals.
CTM* PracticeTest::Record(int id) {
    for (const auto& tm : g_arrTM) {
        if (tm->m_nTmId == id) return tm.get();
    }
    return nullptr;
}

// Replaces the player's list and keeps the order of `ids`. Use ids from the catalogue: the result
// of Record is handed on unchecked.
void PracticeTest::Play(const std::vector<int>& ids) {
    m_player->ClearQuestions();
    for (int id : ids) m_player->AddQuestion(Record(id));
}

int CurrentId() {
    return g_pCurQuestion ? g_pCurQuestion->m_nId : 0;
}

int CurrentFrame() {
    return g_pCurQuestion ? g_pCurQuestion->m_nCurFrame : 0;
}

}  // namespace practicetest
