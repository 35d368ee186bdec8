/*
 * Gives each engine test a fresh program folder, an open database, one subject and a host window,
 * and builds questions from packs written on the spot. SetUp fills the global subject list and
 * registers the test question class. A test then writes a pack and, where it needs one, adds a
 * record before Build runs the factory. The current question lives in a global that Build and
 * TearDown clear through DeleteQuestion, so one question exists at a time. Completion messages end
 * up in the host's list.
 */
#include "engine_fixture.h"

#include "data/globals.h"
#include "engine/constants.h"
#include "engine/templates.h"
#include "pack_writer.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace enginetest {
LRESULT Host::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Completion is recorded and goes no further. The list keeps one entry per message, so a
    // repeated completion would show.
    if (message == WM_QUESTION_DONE) {
        done.push_back(static_cast<int>(wParam));
        return 0;
    }
    return CWnd::OnMessage(message, wParam, lParam);
}

void EngineTest::SetUp() {
    datatest::WindowedFolderTest::SetUp();
    engine::RegisterDialogTemplates();
    plat::RegisterStandardControls();
    MakeTemplate();
    Globals::OpenConnection();
    // A fatal failure in SetUp skips the test body, so no test runs without its database.
    ASSERT_TRUE(Globals::IsConnected());
    auto km = std::make_unique<CKM>();
    km->m_nId = 1;
    // The raw pointer is taken before the object moves into g_arrKM, which owns it from then on.
    // The address stays the same across the move.
    g_pCurKM = km.get();
    std::string banner = testpack::SolidJpeg(40, 20, RGB(0, 128, 0));
    km->AddRawImage(std::make_unique<CDBImage>("menu_smenu\\bk_finish.jpg",
                                               std::vector<unsigned char>(banner.begin(), banner.end())));
    g_arrKM.push_back(std::move(km));
    engine::RegisterQuestionClass(kTestId, [] { return new TestQuestion(); });
}

void EngineTest::TearDown() {
    // The question goes first, while the database, the folder and its class registration still
    // exist. The base then clears those away.
    DeleteQuestion();
    engine::UnregisterQuestionClass(kTestId);
    datatest::WindowedFolderTest::TearDown();
}

void EngineTest::WritePack(int id, const std::vector<FrameSpec>& frames, const std::string& extraScript,
                           ScriptForm form) {
    std::vector<testpack::Member> members;
    std::string script = "[Course]\n";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const FrameSpec& f = frames[i];
        std::string pic = plat::Format("f%d.jpg", n);
        // The picture is named even when the pack will not contain it. That is how picture = false
        // yields a script pointing at a missing member.
        script += plat::Format("backG_%d=%s\n", n, pic.c_str());
        if (!f.focus.empty()) script += plat::Format("focus_%d=%s\n", n, f.focus.c_str());
        if (!f.tishi.empty()) script += plat::Format("TISHI_%d=%s\n", n, f.tishi.c_str());
        script += plat::Format("TISHI_%d_LC=%d\n", n, f.lines);
        for (int k = 1; k <= f.lines; ++k) {
            script += f.line.empty()
                          ? plat::Format("TISHI_%d_LINE_%d=(255,0,0),第%d帧方法%d\n", n, k, n, k)
                          : plat::Format("TISHI_%d_LINE_%d=%s\n", n, k, f.line.c_str());
        }
        if (f.picture) {
            // The red part is 10 times the frame number, so frame 2 is (20,20,30) and frames can
            // be told apart by colour. The damaged form has a JPEG start and then plain text.
            members.push_back(testpack::Member::File(
                pic, f.decodable ? testpack::SolidJpeg(80, 60, RGB(10 * n, 20, 30))
                                 : std::string("\xFF\xD8\xFF\xE0 damaged", 12)));
        }
    }
    script += extraScript;
    // Garbled: the script's bytes overwritten by others of the same length.
    if (form == ScriptForm::Garbled) script = std::string(script.size(), '\x9c');
    if (form != ScriptForm::Missing) {
        // The script is converted from UTF-8 to GBK and placed ahead of the pictures collected so
        // far.
        members.insert(members.begin(),
                       testpack::Member::File("course.ini", plat::Utf8ToGbk(script)));
    }
    WriteFile(plat::Format("dat/tmdb/%d.dat", id), testpack::BuildPack(members));
}

// The returned pointer is for looking and changing only, as g_arrTM owns the record. Its subject
// is the one SetUp created, with id 1.
CTM* EngineTest::AddRecord(int id) {
    auto tm = std::make_unique<CTM>();
    tm->m_nTmId = id;
    tm->m_nKmId = 1;
    tm->m_pKM = g_pCurKM;
    CTM* raw = tm.get();
    g_arrTM.push_back(std::move(tm));
    return raw;
}

TestQuestion* EngineTest::Build(int id) {
    if (!m_host.m_hWnd) {
        m_host.CreateEx(0, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 0);
    }
    // The old question must go before the new one is made, because DeleteQuestion clears the
    // globals and would wipe out the new question.
    DeleteQuestion();
    CFrameMgr* q = CreateQuestion(&m_host, 0, 2, TRUE, id);
    // This gives null if the factory fails or the registered class does not derive from
    // TestQuestion. Build then returns null and sets neither host nor start time.
    m_q = dynamic_cast<TestQuestion*>(q);
    if (m_q) {
        m_q->SetHostWnd(&m_host);
        m_q->m_tStart = plat::Clock::NowSeconds();
    }
    return m_q;
}

void EngineTest::DeleteQuestion() {
    // Deletes through the global and not m_q, so a question that was not built by Build is covered
    // as well. Deleting null is harmless, which allows repeated calls.
    delete g_pCurQuestion;
    g_pCurQuestion = nullptr;
    g_pCurFrameWnd = nullptr;
    m_q = nullptr;
}

int EngineTest::CountRows(const std::string& table) {
    auto rows = g_pConnection->Query("SELECT COUNT(*) AS n FROM " + table);
    // A failed query gives -1, which keeps it apart from an empty table's 0.
    if (!rows || rows->empty()) return -1;
    return static_cast<int>(*rows->Get(0, "n").AsInt64());
}

}  // namespace enginetest
