#pragma once
// The lessons of the main window: the lesson list pane with the chapter menu
// in the left pane, and the lesson player pane.

class CWnd;
class CVideoDlg;
class CVideoPlayDlg;

namespace video {
class LessonHost;
}

namespace app {

class PaneHost;

class LessonFlow {
public:
    explicit LessonFlow(PaneHost& host) : m_host(host) {}

    // Create the panes as children of the main window (the caller owns
    // them), each handed the lesson host (the list also the shell).
    CWnd* CreateList(CWnd* parent, video::LessonHost* lessons);
    CWnd* CreatePlayer(CWnd* parent, video::LessonHost* lessons);
    CVideoDlg* List() const { return m_list; }
    CVideoPlayDlg* Player() const { return m_player; }

    // The toolbar's lesson button: the list and the chapter menu.
    void Open();
    // The chapter menu: the list starts over on the chapter.
    void OpenChapter(int nChapter);

private:
    PaneHost& m_host;
    CVideoDlg* m_list = nullptr;
    CVideoPlayDlg* m_player = nullptr;
};

}  // namespace app
