/*
 * Builds a throwaway program folder for each test, runs the real application object on it in this
 * process, and reads back what the run left on disk. SetUp writes the folder's files and points
 * the locale and runtime directory at test values; TearDown puts both back and clears the
 * program's globals. RunProgram drives one run through the modal hook and stores the session id,
 * which LogLines needs to find its file, so LogLines comes after a run.
 */
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/splash.h"
#include "engine/frame_mgr.h"
#include "page_driver.h"
#include "pages/shell.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/htmldialog.h"
#include "platform/text.h"
#include "platform/window.h"
#include "study_rows.h"

namespace apptest {

void ShellTest::SetUp() {
    WindowedFolderTest::SetUp();
    MakeTemplate();
    // Both questions belong to chapter 1 and chapter 2 has none. Tests rely on the order too:
    // g_arrTM index 0 is 1001, index 1 is 1002.
    WriteCatalogue({kSubject, "<type:zj><kmid:1><zjid:1><name:基本操作>",
                    "<type:zj><kmid:1><zjid:2><name:绘图>",
                    "<type:zsd><kmid:1><zjid:1><id:11><require:1><desc:启动>",
                    "<type:tm><tmid:1001><kmid:1><zjid:1><zsdid:11><diff:1><disabled:1><jifen:1>"
                    "<zsddesc:要点><tmdesc:任务一>",
                    "<type:tm><tmid:1002><kmid:1><zjid:1><zsdid:11><diff:1><disabled:1><jifen:1>"
                    "<zsddesc:要点><tmdesc:任务二>"});
    // The start-up test expects exactly these bytes back after a run, so the two must change
    // together.
    WriteFile("cfg.ini",
              "[ExerPlay]\r\nAutoNext=1\r\nAutoHelp=0\r\nSlideInterval=5\r\n[Test]\r\nNeedLogin=0"
              "\r\nShowHelp=1\r\n[Home]\r\nCustomerID=0\r\n");
    HBITMAP splash = CreateBitmap32(120, 80, RGB(30, 90, 200));
    WriteFile("pf_blue/img/prepare.bmp", EncodeBmp(splash));
    DeleteBitmap(splash);
    std::filesystem::create_directories(m_dir / "dat" / "video");
    // The program starts with no folder: whatever it logs before it knows
    // its folder goes nowhere.
    ResetProgramGlobals();
    pages::ResetShellGlobals();
    // The value is copied into a string first, because the setenv below may invalidate the pointer
    // getenv returned.
    if (const char* locale = std::getenv("LC_ALL")) {
        m_hadLocale = true;
        m_savedLocale = locale;
    }
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR")) {
        m_hadRuntimeDir = true;
        m_savedRuntimeDir = dir;
    }
    setenv("XDG_RUNTIME_DIR", m_root.c_str(), 1);
}

void ShellTest::TearDown() {
    plat::SetModalHook({});
    // The flag tells a variable that was unset from one that was set but empty, so the former is
    // removed again.
    if (m_hadRuntimeDir) {
        setenv("XDG_RUNTIME_DIR", m_savedRuntimeDir.c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
    if (m_hadLocale) {
        setenv("LC_ALL", m_savedLocale.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    CSplashWnd::EnableSplashScreen(FALSE);
    if (CSplashWnd* splash = CSplashWnd::Current()) splash->HideSplashScreen();
    delete g_pCurQuestion;
    g_pCurQuestion = nullptr;
    pages::ResetShellGlobals();
    WindowedFolderTest::TearDown();
}

void ShellTest::WriteCatalogue(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += plat::Utf8ToGbk(line) + "\r\n";
    WriteFile("dat/tmdb/0000.dat", text);
}

// The hook is called for any modal dialog; the cast lets the others pass, so only the main window
// counts as a run.
bool ShellTest::RunProgram(const std::function<void(CKorvelDlg&)>& during) {
    bool ran = false;
    plat::SetModalHook([&](CDialog& dialog) {
        auto* main = dynamic_cast<CKorvelDlg*>(&dialog);
        if (!main) return;
        ran = true;
        // Copied before the callback, which may close the window itself; IsWindow then fails on
        // the old handle and no second WM_CLOSE is sent.
        const HWND hwnd = main->m_hWnd;
        if (during) during(*main);
        if (IsWindow(hwnd)) main->SendMessage(WM_CLOSE);
    });
    {
        TestApp app(m_dir.string());
        app.Run();
        // Taken inside the block, since the application object is gone after it.
        m_sessionId = app.m_strSessionId;
    }
    plat::SetModalHook({});
    // The program has closed its folder behind it; the test reads it again.
    Globals::SetProgramFolder(m_dir.string());
    return ran;
}

std::vector<std::string> ShellTest::LogLines() const {
    std::vector<std::string> lines;
    std::optional<std::string> bytes = ReadFile("pf_blue/" + m_sessionId + ".txt");
    if (!bytes) return lines;
    for (std::string& line : plat::Split(plat::GbkToUtf8(*bytes), '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::vector<std::string>> ShellTest::Rows(const std::string& sql) const {
    return testing_support::StudyRows(Native("oprecord.mdb"), sql);
}

// A failed ASSERT_TRUE returns from this function only; the calling test goes on.
void ShellTest::PutMarker(const std::string& bytes) const {
    if (!std::filesystem::exists(m_dir / "oprecord.mdb")) {
        std::filesystem::copy_file(m_dir / "dat/tmdb/0001.dat", m_dir / "oprecord.mdb");
    }
    plat::Database db;
    ASSERT_TRUE(db.Open(Native("oprecord.mdb")));
    ASSERT_TRUE(db.Execute("DELETE FROM tb_rawdata"));
    ASSERT_TRUE(
        db.Execute("INSERT INTO tb_rawdata (f_id, f_data) VALUES (0, ?)", plat::DbBlob{bytes}));
}

std::string ShellTest::MarkerOf(HWND hwnd) {
    std::string bytes;
    // Lowest byte first: 0x00010203 gives the bytes 03 02 01 00.
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((hwnd >> (8 * i)) & 0xFF);
    return bytes;
}

std::string ShellTest::Eval(CKorvelDlg& dlg, const std::string& script) {
    return testing_support::EvalIn(*dlg.GetBrowser(), script);
}

}  // namespace apptest
