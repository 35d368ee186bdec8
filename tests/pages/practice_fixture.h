#pragma once
// The practice pages on the generated sample course: a program folder per
// test made from the course the build lays out (its packs linked, its skin
// folder and settings copied, study records fresh from the template), the
// catalogue and study state loaded, a window the pages are made in, and
// stand-ins of the hosts the pages are handed, recording what they ask.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "host_stand_ins.h"
#include "pages/exam.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/practice.h"
#include "pages/review_page.h"
#include "pages/shell.h"
#include "platform/app.h"

class AppIdentity;

namespace practicetest {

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
    // The hosts a page of the examination or a page window is handed.
    pages::PageHosts Hosts() { return {&m_shell, &m_practice, &m_exam, nullptr, nullptr}; }

    std::filesystem::path m_root;
    std::filesystem::path m_dir;  // the program folder
    std::unique_ptr<AppIdentity> m_identity;
    std::unique_ptr<testing_support::MessageBoxes> m_boxes;
    CWinApp m_app;
    CWnd m_main;  // the window the pages are children of
    // What the pages asked of their hosts, in order (see host_stand_ins.h).
    pagetest::Calls m_calls;
    pagetest::ShellStandIn m_shell{m_calls};
    pagetest::PracticeStandIn m_practice{m_calls};
    pagetest::ExamStandIn m_exam{m_calls};
    CWnd m_left;
    std::unique_ptr<CExerDlg> m_list;
    std::unique_ptr<CErrorDlg> m_review;
    std::unique_ptr<CExerPlayDlg> m_player;
};

}  // namespace practicetest
