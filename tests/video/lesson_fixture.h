#pragma once
// The lesson pages on a small course: five lessons in two chapters (lesson
// files present, their content irrelevant to the fake graph), fresh study
// records, a window the lesson pages are made in, stand-ins of the shell and
// the lesson host that record what the pages ask of them, and the lesson
// player made the way the main window makes it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "windowed_fixture.h"
#include "fake_graph.h"
#include "host_stand_ins.h"
#include "platform/app.h"
#include "video/lesson_host.h"
#include "video/lesson_list.h"
#include "video/lesson_player.h"

namespace videotest {

// The shell as the lesson pages see it: the current subject is the
// catalogue's first, whatever the catalogue read last.
class LessonShell : public pagetest::ShellStandIn {
public:
    using ShellStandIn::ShellStandIn;
    CKM* GetCurrentSubject() override;
};

// The lesson host; its lesson-list button is recorded as "OnButtonVideo".
class LessonStandIn : public video::LessonHost {
public:
    explicit LessonStandIn(pagetest::Calls& calls) : m_calls(calls) {}

    CVideoDlg* list = nullptr;
    CVideoPlayDlg* player = nullptr;

    CVideoDlg* GetLessonList() override { return list; }
    CVideoPlayDlg* GetLessonPlayer() override { return player; }
    void OpenLessonList() override { m_calls.push_back("OnButtonVideo"); }

private:
    pagetest::Calls& m_calls;
};

// Chapter 1: 01.1.1.ogv (600 s); chapter 2: 01.2.1.ogv .. 01.2.4.ogv (300 s
// each), in catalogue order.
inline constexpr const char* kLessonFiles[] = {"01.1.1.ogv", "01.2.1.ogv", "01.2.2.ogv",
                                               "01.2.3.ogv", "01.2.4.ogv"};

// The course's catalogue lines (UTF-8).
std::vector<std::string> CatalogueLines();

class LessonTest : public datatest::WindowedFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The catalogue record of a lesson file.
    static CVideo* Lesson(const std::string& file);
    // The play list of these lesson files.
    void Play(const std::vector<std::string>& files);
    // Rows of a query on the study records, each value as text ("NULL").
    std::vector<std::vector<std::string>> Rows(const std::string& sql) const;
    // Closes the study records and reads catalogue and lesson state anew,
    // as a new run of the program does.
    void Restart(const std::vector<std::string>& catalogue = CatalogueLines());

    FakeGraphs m_graphs;
    CWinApp m_app;
    CWnd m_main;  // the window the pages are children of
    // "ShowPane player", "ShowPane list", "ShowPane", "OnButtonVideo", in order.
    pagetest::Calls m_calls;
    LessonShell m_shell{m_calls};
    LessonStandIn m_lessons{m_calls};
    CWnd m_left;
    std::unique_ptr<CVideoPlayDlg> m_player;
};

}  // namespace videotest
