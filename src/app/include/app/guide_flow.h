#pragma once
// The guide pages of the main window: the index pane (made, never shown),
// the study plan pane, and the help menu in the left pane beside the help
// pages in the right pane.

class CWnd;
class CIndexDlg;
class CPlanDlg;

namespace app {

class PaneHost;

class GuideFlow {
public:
    explicit GuideFlow(PaneHost& host) : m_host(host) {}

    // Create the panes as children of the main window (the caller owns them).
    CWnd* CreateIndex(CWnd* parent);
    CWnd* CreatePlan(CWnd* parent);

    // The toolbar's study plan button.
    void OpenPlan();
    // The toolbar's help button: the help menu and the first help page.
    void OpenHelp();

private:
    PaneHost& m_host;
    CIndexDlg* m_index = nullptr;
    CPlanDlg* m_plan = nullptr;
};

}  // namespace app
