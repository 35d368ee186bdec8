#pragma once
// A program folder with a study-record database, a subject with the finish
// banner picture, a host window, and small question packs made on demand.
// Questions are built by the real factory from a test-only question class.

#include <string>
#include <vector>

#include "windowed_fixture.h"
#include "engine/factory.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "harness.h"

namespace enginetest {

inline constexpr int kTestId = 9901;

// Frames are written naming only the fields they change (`{.lines = 2}`);
// every member has a default so that the rest need not be spelt out.
struct FrameSpec {
    int lines = 1;           // hint lines (methods) of the frame
    std::string focus{};     // focus_N value
    std::string tishi{};     // TISHI_N value
    bool picture = true;     // false: the frame's picture is missing from the pack
    bool decodable = true;   // false: the picture is there but damaged
    std::string line{};      // every TISHI_N_LINE_K value; empty: a red line naming N and K
};

// Records what the engine asks of the script.
class TestQuestion : public CFrameMgr {
public:
    std::vector<int> inits;
    void InitFrame(int nFrame) override { inits.push_back(nFrame); }
};

// The host window records the completion messages it gets.
class Host : public CWnd {
public:
    std::vector<int> done;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// How a pack holds its frame script.
enum class ScriptForm { Whole, Missing, Garbled };

class EngineTest : public datatest::WindowedFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the pack of question `id`: one 80x60 picture per frame, a
    // frame script with the given frames, and the extra script lines.
    void WritePack(int id, const std::vector<FrameSpec>& frames, const std::string& extraScript = "",
                   ScriptForm form = ScriptForm::Whole);
    // A catalogue record for the id (subject 1).
    CTM* AddRecord(int id);
    // Builds the question through the factory, as the practice player does.
    TestQuestion* Build(int id = kTestId);
    void DeleteQuestion();
    // Rows of a table in the study-record database.
    int CountRows(const std::string& table);

    Host m_host;
    TestQuestion* m_q = nullptr;
    std::vector<int>& m_done = m_host.done;  // WM_QUESTION_DONE parameters the host received
};

}  // namespace enginetest
