#pragma once
// What the lesson pages (the lesson list and the lesson player) need of the
// main window. The main window lives in the application layer above them; it
// implements LessonHost, found as the application's main window.

class CWnd;
class CKM;
class CVideoDlg;
class CVideoPlayDlg;

namespace video {

class LessonHost {
public:
    virtual ~LessonHost() = default;
    virtual CVideoDlg* GetLessonList() = 0;
    virtual CVideoPlayDlg* GetLessonPlayer() = 0;
    // The left chapter-menu pane; nullptr before the panes exist.
    virtual CWnd* GetLeftPane() = 0;
    // The main window's current subject; nullptr when none was found.
    virtual CKM* GetCurrentSubject() = 0;
    // Height of the main window as last remembered; a lower one is the
    // 600-pixel layout.
    virtual int RememberedWindowHeight() = 0;
    virtual void ShowPane(CWnd* pane) = 0;
    // The lesson toolbar button: the list pane and the lesson chapter menu.
    virtual void OnButtonVideo() = 0;
};

// The application's main window when it hosts the lesson pages; nullptr
// otherwise (before start-up, after exit, or under a test without one).
LessonHost* Lessons();

// Dialog templates and the list's placeholder page; registers them (again:
// replaces them).
inline constexpr unsigned IDD_VIDEO_LIST = 107;
inline constexpr unsigned IDR_VIDEO_LIST = 108;
inline constexpr unsigned IDD_VIDEO_PLAY = 147;
void RegisterLessonResources();

}  // namespace video
