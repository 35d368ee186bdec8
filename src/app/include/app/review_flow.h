#pragma once
// The review of wrongly answered questions in the main window: its pane.

class CWnd;
class CErrorDlg;

namespace app {

class PaneHost;

class ReviewFlow {
public:
    explicit ReviewFlow(PaneHost& host) : m_host(host) {}

    // Creates the pane as a child of the main window (the caller owns it).
    CWnd* CreateReview(CWnd* parent);
    CErrorDlg* Pane() const { return m_pane; }

    // The toolbar's review button: the pane, rewritten.
    void Open();

private:
    PaneHost& m_host;
    CErrorDlg* m_pane = nullptr;
};

}  // namespace app
