#pragma once
// The simulated desktop's taskbar and start-menu settings: two background
// windows and the settings dialog (template IDD_TASK_SM) over the subject's
// shared pictures of folder "TaskAndSM".
//
// The dialog's radio group chooses which of the two "customise" buttons is
// enabled; its buttons move the current question on or back for the
// questions it serves (see CTS_SMDlg::OnCommand). A question that uses it sets
// m_nTMID.

#include <array>

#include "engine/bkdialog.h"
#include "engine/buttonst.h"
#include "simkit/templates.h"

class CTS_SMDlg : public CBkDialog {
public:
    CTS_SMDlg();
    ~CTS_SMDlg() override;

    // The picture buttons bound to the template's controls 1029, 1027, 1023,
    // 1025, 1006 and 1009, in this order (made when the dialog is created).
    enum Bound { kCancel, kOK, kHelp, kClose, kCustomStart, kCustomClassic, kBoundCount };
    static constexpr std::array<UINT, kBoundCount> kBoundIds = {
        IDC_TS_CANCEL, IDC_TS_OK,           IDC_TS_HELP,
        IDC_TS_CLOSE,  IDC_TS_CUSTOM_START, IDC_TS_CUSTOM_CLASSIC};
    std::array<CButtonST*, kBoundCount> m_pBtn{};

    int m_nRadio = 0;  // selected index of the radio group from control 1002
    int m_nTMID = 0;   // the question the dialog serves

    BOOL OnInitDialog() override;
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Bind(Bound which);
    // The buttons are the question's when one was current at creation.
    bool m_bOwnButtons = false;
};

class CTaskAndSM : public CObject {
public:
    // Creates, hidden, at (0, 0) of their parents and sized to their
    // pictures: a window on pParent with "TaskAndSM\bk_sm.jpg", a second one
    // inside it with the same picture, and inside the first the settings
    // dialog on "TaskAndSM\bk_task.jpg". Stores itself in g_pTaskAndSM. Its
    // windows register with the current question; the object itself does
    // not, so its creator deletes it.
    explicit CTaskAndSM(CWnd* pParent);
    ~CTaskAndSM() override;

    CWnd* m_pParent = nullptr;
    CBkDialog* m_pBkWnd = nullptr;
    CBkDialog* m_pBkWnd2 = nullptr;
    CTS_SMDlg* m_pDlg = nullptr;
};

extern CTaskAndSM* g_pTaskAndSM;
