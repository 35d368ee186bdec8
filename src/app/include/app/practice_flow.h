#pragma once
// Practice in the main window: the exercise list pane with the chapter menu
// in the left pane, and the practice player pane, whose check boxes go back
// to the settings file when the program closes.

#include <map>

#include "pages/settings.h"

class CWnd;
class CExerDlg;
class CExerPlayDlg;

namespace pages {
class PracticeHost;
}

namespace app {

class PaneHost;

class PracticeFlow {
public:
    explicit PracticeFlow(PaneHost& host) : m_host(host) {}

    // Create the panes as children of the main window (the caller owns
    // them), each handed the shell and the practice host.
    CWnd* CreateList(CWnd* parent, pages::PracticeHost* practice);
    CWnd* CreatePlayer(CWnd* parent, pages::PracticeHost* practice);
    CExerDlg* List() const { return m_list; }
    CExerPlayDlg* Player() const { return m_player; }

    // The toolbar's practice button: the list, on its chapter, and the chapter menu.
    void Open();
    // The player's check boxes as they are now.
    void WriteBack(std::map<pages::Setting, int>& values) const;

private:
    PaneHost& m_host;
    CExerDlg* m_list = nullptr;
    CExerPlayDlg* m_player = nullptr;
};

}  // namespace app
