#pragma once
// The practice pages on the generated sample course: a program folder per
// test made from the course the build lays out (its packs linked, its skin
// folder and settings copied, study records fresh from the template), the
// catalogue and study state loaded, and a stand-in main window that hosts
// the exercise list and the practice player and records what they ask of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "pages/exam.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/practice.h"
#include "pages/review_page.h"
#include "pages/shell.h"
#include "platform/app.h"

class AppIdentity;

namespace practicetest {

// The main window as the practice and examination pages see it.
class MainWindow : public CWnd,
                   public pages::ShellHost,
                   public pages::PracticeHost,
                   public pages::ExamHost {
public:
    CExerDlg* list = nullptr;
    CExamDlg* papers = nullptr;
    CTestPlayDlg* stage = nullptr;
    CKM* subject = nullptr;
    CExerPlayDlg* player = nullptr;
    CErrorDlg* review = nullptr;  // rewritten when the player returns to it
    CWnd* left = nullptr;
    int height = 688;
    // What the pages asked for, in order: "EnterPlayMode", "LeavePlayMode",
    // "OnButtonExer", "OnButtonTest", "OnButtonErrors", "ShowPane player".
    std::vector<std::string> calls;

    CHtmlDlg* GetRightPane() override { return nullptr; }
    CKM* GetCurrentSubject() override { return subject; }
    void ShowPane(CWnd* pane) override;
    CExerDlg* GetExerList() override { return list; }
    CExerPlayDlg* GetPracticePlayer() override { return player; }
    CWnd* GetLeftPane() override { return left; }
    int RememberedWindowHeight() override { return height; }
    void EnterPlayMode() override { calls.push_back("EnterPlayMode"); }
    void LeavePlayMode() override { calls.push_back("LeavePlayMode"); }
    void OnButtonExer() override { calls.push_back("OnButtonExer"); }
    void OnButtonTest() override { calls.push_back("OnButtonTest"); }
    void OnButtonErrors() override;
    CExamDlg* GetPaperList() override { return papers; }
    CTestPlayDlg* GetExamStage() override { return stage; }
    CPoint ClientOrigin() override { return {}; }
};

// The generated course, copied once per test binary; each test gets its own
// program folder from it.
std::filesystem::path SampleCourse();
// Makes `to` a program folder of the sample course: the packs hard-linked,
// the skin folder (without earlier session logs and working files) and the
// settings copied; no study records.
void LayOutSampleCourse(const std::filesystem::path& to);
// The sample course's lessons, into a program folder laid out as above.
void LinkSampleLessons(const std::filesystem::path& to);
// Registers the controls, templates, menus, pages and question classes.
void RegisterProgramResources();

// CTM1001 played from frame 1 to its last frame without a hint: a click on
// the desktop icon, then a double click on it.
void PlayQuestion1001ToItsEnd();

// The current question's id and frame, 0 when there is none.
int CurrentId();
int CurrentFrame();

class PracticeTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rows of a query on the study records, each value as text ("NULL").
    std::vector<std::vector<std::string>> Rows(const std::string& sql) const;
    // Whether a file of the skin folder exists, and its bytes ("" when missing).
    bool Exists(const std::string& skinFile) const;
    std::string ReadSkinFile(const std::string& skinFile) const;
    // Texts of the message boxes shown so far.
    std::vector<std::string> Shown() const;
    // The session log's lines.
    std::vector<std::string> LogLines() const;
    // The catalogue record of a question id.
    static CTM* Record(int id);
    // Fills the player's list with the records of these ids.
    void Play(const std::vector<int>& ids);

    std::filesystem::path m_root;
    std::filesystem::path m_dir;  // the program folder
    std::unique_ptr<AppIdentity> m_identity;
    std::unique_ptr<testing_support::MessageBoxes> m_boxes;
    CWinApp m_app;
    MainWindow m_main;
    CWnd m_left;
    std::unique_ptr<CExerDlg> m_list;
    std::unique_ptr<CErrorDlg> m_review;
    std::unique_ptr<CExerPlayDlg> m_player;
};

}  // namespace practicetest
