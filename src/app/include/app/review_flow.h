#pragma once
// The review of wrongly answered questions in the main window: its pane.

class CWnd;
class CErrorDlg;

namespace pages {
class PracticeHost;
}

namespace app {

class PaneHost;

class ReviewFlow {
public:
    explicit ReviewFlow(PaneHost& host) : m_host(host) {}

    // Creates the pane as a child of the main window (the caller owns it),
    // handed the shell and the practice host whose player it starts.
    CWnd* CreateReview(CWnd* parent, pages::PracticeHost* practice);
    CErrorDlg* Pane() const { return m_pane; }

    // The toolbar's review button: the pane, rewritten.
    void Open();

private:
    PaneHost& m_host;
    CErrorDlg* m_pane = nullptr;
};

}  // namespace app
