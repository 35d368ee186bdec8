#pragma once
// The study reports in the main window: the reports menu in the left pane
// beside its introduction in the right pane, and the statistics pane.

class CWnd;
class CStatDlg;

namespace app {

class PaneHost;

class ReportFlow {
public:
    explicit ReportFlow(PaneHost& host) : m_host(host) {}

    // Creates the statistics pane as a child of the main window (the caller owns it).
    CWnd* CreateStatistics(CWnd* parent);
    CStatDlg* Statistics() const { return m_statistics; }

    // The toolbar's analysis button: the reports menu.
    void OpenReports();
    // The toolbar's statistics button.
    void OpenStatistics();

private:
    PaneHost& m_host;
    CStatDlg* m_statistics = nullptr;
};

}  // namespace app
