#pragma once
// The examination in the main window: the paper list pane with the random
// paper button in the left pane, and the stage the examination plays on.
// The list's check boxes go back to the settings file when the program closes.

#include <map>

#include "pages/settings.h"
#include "pages/shell.h"

class CWnd;
class CExamDlg;
class CTestPlayDlg;

namespace app {

class PaneHost;

class ExamFlow {
public:
    explicit ExamFlow(PaneHost& host) : m_host(host) {}

    // Create the panes as children of the main window (the caller owns
    // them); the list is handed the hosts it and the windows it makes work with.
    CWnd* CreateList(CWnd* parent, const pages::PageHosts& hosts);
    CWnd* CreateStage(CWnd* parent);
    CExamDlg* List() const { return m_list; }
    CTestPlayDlg* Stage() const { return m_stage; }

    // The toolbar's examination button: the paper list, rewritten, and the
    // random paper button.
    void Open();
    // Rewrites the paper list's page.
    void RefreshList();
    // The list's check boxes as the page shows them now.
    void WriteBack(std::map<pages::Setting, int>& values);

private:
    PaneHost& m_host;
    CExamDlg* m_list = nullptr;
    CTestPlayDlg* m_stage = nullptr;
};

}  // namespace app
