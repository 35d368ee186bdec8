#pragma once
// What the lesson pages (the lesson list and the lesson player) need of the
// main window beyond the shell (pages::ShellHost). The main window lives in
// the application layer above them; it implements LessonHost, handed to the
// lesson pages when they are made.

class CVideoDlg;
class CVideoPlayDlg;

namespace video {

class LessonHost {
public:
    virtual ~LessonHost() = default;
    virtual CVideoDlg* GetLessonList() = 0;
    virtual CVideoPlayDlg* GetLessonPlayer() = 0;
    // The lesson toolbar button: the list pane and the lesson chapter menu.
    virtual void OpenLessonList() = 0;
};

// Dialog templates and the list's placeholder page; registers them (again:
// replaces them).
inline constexpr unsigned IDD_VIDEO_LIST = 107;
inline constexpr unsigned IDR_VIDEO_LIST = 108;
inline constexpr unsigned IDD_VIDEO_PLAY = 147;
void RegisterLessonResources();

}  // namespace video
