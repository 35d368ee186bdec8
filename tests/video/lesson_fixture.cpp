/*
 * Sets the stage for lesson tests: clip files and skin pictures in the test's folder, an open
 * study database, a small catalogue, and a main window holding a left pane and the player. Lesson,
 * Play and Rows let a test pick lessons and read what was stored, and Restart reloads the data
 * under the same windows.
 */
#include "lesson_fixture.h"

#include "data/globals.h"
#include "data/records.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/gdi.h"
#include "platform/text.h"
#include "study_rows.h"

namespace videotest {

// The first subject of the catalogue counts as the current one; null when there is none.
CKM* LessonShell::GetCurrentSubject() {
    return g_arrKM.empty() ? nullptr : g_arrKM.front().get();
}

// One lesson under zjid 1 and four under zjid 2. The lengths equal the seconds SetUp gives
// m_graphs for the same file names, so change both together.
std::vector<std::string> CatalogueLines() {
    return {
        "<type:km><id:1><name:Plotvane><version:3>",
        "<type:zj><kmid:1><zjid:1><name:基本操作>",
        "<type:zj><kmid:1><zjid:2><name:绘图>",
        "<type:video><kmid:1><zjid:1><filename:01.1.1.ogv><length:600><jifen:1><desc:软件基本操作>",
        "<type:video><kmid:1><zjid:2><filename:01.2.1.ogv><length:300><jifen:1><desc:直线>",
        "<type:video><kmid:1><zjid:2><filename:01.2.2.ogv><length:300><jifen:1><desc:圆>",
        "<type:video><kmid:1><zjid:2><filename:01.2.3.ogv><length:300><jifen:1><desc:矩形>",
        "<type:video><kmid:1><zjid:2><filename:01.2.4.ogv><length:300><jifen:1><desc:多边形>",
    };
}

void LessonTest::SetUp() {
    WindowedFolderTest::SetUp();
    plat::RegisterStandardControls();
    video::RegisterLessonResources();
    video::ResetSeekState();
    // Any content will do, since the fake graph looks only at the file's name.
    for (const char* file : kLessonFiles) WriteFile(std::string("dat/video/") + file, "clip");
    // The skin's button pictures: 80 x 30, a darker normal one and a lighter
    // one under the pointer.
    for (const char* name : {"prevsec", "nextsec", "turn", "play", "pause", "stop", "return"}) {
        for (bool in : {false, true}) {
            HBITMAP picture = CreateBitmap32(80, 30, in ? RGB(70, 150, 240) : RGB(30, 110, 200));
            WriteFile(plat::Format("pf_blue/img/btn_%s_%s.jpg", name, in ? "in" : "out"),
                      EncodePng(picture));
            // The PNG bytes are written by now, so each round frees its own bitmap.
            DeleteBitmap(picture);
        }
    }
    m_graphs.seconds = {{"01.1.1.ogv", 600},
                        {"01.2.1.ogv", 300},
                        {"01.2.2.ogv", 300},
                        {"01.2.3.ogv", 300},
                        {"01.2.4.ogv", 300}};
    MakeTemplate();
    Globals::OpenConnection();
    ASSERT_TRUE(Globals::IsConnected());
    LoadCatalogue(CatalogueLines());
    AfxMessageBoxes(Globals::loadVideoStatus());

    ASSERT_TRUE(
        m_main.CreateEx(0, "Tessaly", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1017, 688), nullptr, 0));
    m_app.m_pMainWnd = &m_main;
    ASSERT_TRUE(m_left.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(4, 42, 252, 604), &m_main, 0));
    m_shell.left = &m_left;
    // Looks into m_lessons when called, so it may be set before the player exists. The check of
    // pane keeps a null pane from matching a player or list that is null too.
    m_shell.paneName = [this](CWnd* pane) -> std::string {
        if (pane && pane == m_lessons.player) return "player";
        if (pane && pane == m_lessons.list) return "list";
        return "";
    };
    m_player = std::make_unique<CVideoPlayDlg>(&m_shell, &m_lessons);
    ASSERT_TRUE(m_player->Create(video::IDD_VIDEO_PLAY, &m_main));
    m_player->SetWindowPos(&CWnd::wndTop, 4, 4, 1013, 602, SWP_SHOWWINDOW);
    m_lessons.player = m_player.get();
}

// The player and the left pane go before the main window, their parent, and the player's window
// goes before its object.
void LessonTest::TearDown() {
    m_app.m_pMainWnd = nullptr;
    m_player->DestroyWindow();
    m_player.reset();
    m_left.DestroyWindow();
    m_main.DestroyWindow();
    WindowedFolderTest::TearDown();
}

// The catalogue owns the lesson, so the pointer is good only until Restart frees it; null for an
// unknown name.
CVideo* LessonTest::Lesson(const std::string& file) {
    for (const auto& km : g_arrKM) {
        for (const auto& lesson : km->m_arrVideo) {
            if (lesson->m_strFileName == file) return lesson.get();
        }
    }
    return nullptr;
}

// Replaces the player's list. The names must be in the catalogue, as an unknown one would pass
// null to AddLesson.
void LessonTest::Play(const std::vector<std::string>& files) {
    m_player->ClearLessons();
    for (const std::string& file : files) m_player->AddLesson(Lesson(file));
}

std::vector<std::vector<std::string>> LessonTest::Rows(const std::string& sql) const {
    return testing_support::StudyRows(Native("oprecord.mdb"), sql);
}

// The player drops its lessons and its current one first, because both point into the catalogue
// freed next. The database file is not made anew, so a test can see what carries over to the next
// start.
void LessonTest::Restart(const std::vector<std::string>& catalogue) {
    m_player->ClearLessons();
    m_player->m_pCurLesson = nullptr;
    Globals::FreeCatalogue();
    Globals::CloseConnection();
    g_pConnection.reset();
    Globals::OpenConnection();
    LoadCatalogue(catalogue);
    AfxMessageBoxes(Globals::loadVideoStatus());
}

}  // namespace videotest
