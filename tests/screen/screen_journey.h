#pragma once
// The program as a learner meets it on a real X server: started as a
// process of its own on a copy of the sample course, seen only through the
// screen's pixels and the server's windows, driven only with the mouse and
// the keyboard. Places on its pages are given from the main window's corner,
// as the generated sample course lays them out.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "child_process.h"
#include "x_screen.h"

namespace screentest {

struct Spot {
    int x, y;
};

class ScreenJourney : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program.
    void Launch();
    // Starts the program and waits until its main window shows its home page.
    void Start();
    // Waits until the main window shows its home page.
    void WaitForHomePage();
    // The main window's place on the screen now: the largest window of the
    // program's title (its message boxes carry the title too).
    Box Main();
    // Clicks a place of the main window.
    void ClickMain(Spot spot);
    // Waits until what `box` shows differs from `before` and then holds
    // still: the learner sees the answer to the last input.
    bool WaitForNewPicture(const Box& box, const Shot& before);
    // Clicks a place of the main window and waits for the answer on the screen.
    void ClickMainAndWait(Spot spot);
    // Waits for a new top-level window (compared with `before`) and for it
    // to show something; returns it.
    std::optional<TopWindow> WaitForWindow(const std::vector<TopWindow>& before);
    // Clicks a place of the screen (of the main window) and waits for the
    // new window the click opens.
    std::optional<TopWindow> ClickForWindow(int x, int y);
    std::optional<TopWindow> ClickMainForWindow(Spot spot);
    bool WaitUntilGone(unsigned long id);
    // Waits (bounded) until `done` holds.
    bool WaitUntil(const std::function<bool()>& done);
    // The window as it stands now (it may have moved since it showed).
    std::optional<TopWindow> Now(unsigned long id);
    // Waits until what `box` shows passes `check` (a page may still be
    // loading when its window first holds still); the last failure otherwise.
    using Check = std::function<::testing::AssertionResult(const Shot&)>;
    ::testing::AssertionResult Shows(const Box& box, const Check& check);
    // Clicks the quit button and waits for the program to end; its exit code.
    std::optional<int> Quit();
    // Closes a top-level window with the close box of its caption: the
    // manager's frame where one runs, else the caption the program draws.
    void CloseWithItsCloseBox(const TopWindow& shown);
    // The client area of a window with a caption: inside the manager's frame,
    // or inside the caption and border the program draws where none runs.
    Box ClientOf(const TopWindow& window) const;

    // The caption and border the program draws where no manager runs, and the
    // middle of their close box.
    static constexpr int kOwnCaption = 23;
    static constexpr int kOwnBorder = 3;
    static constexpr int kOwnCloseBoxFromRight = 15;
    static constexpr int kOwnCloseBoxFromTop = 14;

    XScreen m_screen;
    bool m_manager = false;
    std::filesystem::path m_root;
    std::filesystem::path m_dir;
    std::unique_ptr<apptest::ChildProcess> m_program;
};

// A window shows a page of the program rather than nothing: little black,
// a fair number of colours (text is drawn smoothed).
::testing::AssertionResult ShowsPicture(const Shot& shot);

}  // namespace screentest
