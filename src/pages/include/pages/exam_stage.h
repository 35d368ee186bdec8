#pragma once
// The examination stage: the 800 x 600 pane on which the items of a mock
// paper are played in examination mode (no hint button, no finish banner; a
// question that reaches its last frame counts as solved). It records every
// question it leaves in the operation log and is driven only by the control
// panel's WM_SHOW_QUESTION and the examination start.

#include "platform/htmldialog.h"

class CTest;

class CTestPlayDlg : public CDHtmlDialog {
public:
    explicit CTestPlayDlg(CWnd* pParent = nullptr);
    ~CTestPlayDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Records and removes the current question, then shows item n (1..40);
    // any other n leaves the stage empty.
    void ShowQuestion(int n);

    CTest* m_pTest = nullptr;  // the paper being examined (not owned)

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};
