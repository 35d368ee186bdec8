#pragma once
// A program folder the application object starts on: the study-record
// template, a catalogue of one subject (two chapters, two questions), the
// settings file, the skin's splash picture and a lesson folder. The program
// runs in this process, its folder given by the test instead of taken from
// the executable; a hook acts on the main window once its loop runs and
// closes it afterwards. The program exposes its window to other copies
// under the test's own program folder, so tests running side by side never
// meet.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/korvel_app.h"
#include "app/korvel_dlg.h"
#include "folder_app.h"
#include "harness.h"
#include "windowed_fixture.h"

namespace apptest {

inline constexpr char kSubject[] = "<type:km><id:1><name:Plotvane2004><version:20120302>";

using TestApp = testing_support::FolderApp;

class ShellTest : public datatest::WindowedFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the catalogue the program will read (UTF-8 lines, GBK on disk).
    void WriteCatalogue(const std::vector<std::string>& lines);
    // Starts the program and runs it until its main window closes. `during`
    // runs once the main window's loop runs; the main window is closed after
    // it (through its quit path) unless it is gone already. Returns whether
    // the main window ran at all.
    bool RunProgram(const std::function<void(CKorvelDlg&)>& during = {});

    // The session log's lines (the log of the last run).
    std::vector<std::string> LogLines() const;
    // A query on the study records after the run (opens the file itself).
    std::vector<std::vector<std::string>> Rows(const std::string& sql) const;
    // Puts a marker row holding the given bytes.
    void PutMarker(const std::string& bytes) const;
    static std::string MarkerOf(HWND hwnd);
    // Runs a script in the main window's page and returns its result as text.
    static std::string Eval(CKorvelDlg& dlg, const std::string& script);
    // Text of every message box shown so far.
    std::vector<std::string> Boxes() { return Shown(); }

    std::string m_sessionId;  // of the last run
    std::string m_savedLocale;
    bool m_hadLocale = false;
    std::string m_savedRuntimeDir;
    bool m_hadRuntimeDir = false;
};

}  // namespace apptest
