/*
 * Shows a simulated taskbar and start-menu settings dialog and steps the question's frames
 * according to the button clicked. CTaskAndSM builds two background windows and the dialog, all
 * hidden at first. As it initialises, CTS_SMDlg swaps plain template buttons for picture buttons,
 * and its OnCommand then handles the clicks. Most buttons move on only for certain values of
 * m_nTMID, in one question also only in a certain frame, while cancel steps back regardless.
 * Pictures come through g_pCurKM and frames through g_pCurQuestion; the helpers here tolerate
 * either being null.
 */
#include "simkit/task_and_sm.h"

#include <string>

#include "data/globals.h"
#include "engine/constants.h"

// The holder built last, or null; the constructor sets it and the destructor clears it.
CTaskAndSM* g_pTaskAndSM = nullptr;

namespace {

// Questions whose frame moves on with the first "customise" button, and the
// frames of question 1045 that the dialog serves.
constexpr int kCustomiseFirst = 1022;
constexpr int kCustomiseLast = 1030;
constexpr int kClassicOkQuestion = 1021;
constexpr int kTwoStepQuestion = 1045;
constexpr int kTwoStepHelpFrame = 2;
constexpr int kTwoStepCustomiseFrame = 3;

HBITMAP Picture(const std::string& name) {
    return g_pCurKM ? g_pCurKM->GetImage("TaskAndSM\\" + name) : nullptr;
}

int CurrentFrame() {
    return g_pCurQuestion ? g_pCurQuestion->m_nCurFrame : 0;
}

void NextFrame() {
    if (g_pCurQuestion) g_pCurQuestion->NextFrame();
}

void PrevFrame() {
    if (g_pCurQuestion) g_pCurQuestion->PrevFrame();
}

CBkDialog* MakeBackground(CWnd* parent, const std::string& picture) {
    auto* wnd = new CBkDialog();
    wnd->Create(IDD_SKIN_CHILD, parent);
    wnd->ShowWindow(SW_HIDE);
    wnd->SetBkBitmap(Picture(picture), FALSE, TRUE);
    wnd->SizeToBkBitmap();
    wnd->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return wnd;
}

}  // namespace

// ---- the settings dialog --------------------------------------------------------

CTS_SMDlg::CTS_SMDlg() : CBkDialog(IDD_TASK_SM, nullptr) {}

// The buttons are deleted here only if no question was current when the dialog was initialised.
// Each window is destroyed before its object goes.
CTS_SMDlg::~CTS_SMDlg() {
    if (!m_bOwnButtons) return;
    for (CButtonST* btn : m_pBtn) {
        if (btn && btn->m_hWnd) btn->DestroyWindow();
        delete btn;
    }
}

// The template's plain button is replaced by a picture button with the same
// place, text, style and id.
void CTS_SMDlg::Bind(Bound which) {
    const UINT id = kBoundIds[which];
    CWnd* plain = GetDlgItem(static_cast<int>(id));
    if (!plain) return;
    // Place, text and style have to be read before DestroyWindow, as the plain control is gone
    // afterwards. The new button takes over its id, so GetDlgItem and OnCommand keep working with
    // the same numbers.
    CRect rect = plain->GetWindowRect();
    ScreenToClient(&rect);
    const std::string text = plain->GetWindowText();
    const DWORD style = plain->GetStyle() & ~WS_GROUP;
    plain->DestroyWindow();
    auto* btn = new CButtonST();
    btn->Create(text, style, rect, this, id);
    btn->SetFont(GetFont(), FALSE);
    m_pBtn[which] = btn;
}

BOOL CTS_SMDlg::OnInitDialog() {
    CBkDialog::OnInitDialog();
    // Decided once, here, because the current question may have changed by the time the destructor
    // runs.
    m_bOwnButtons = g_pCurQuestion == nullptr;
    for (int b = 0; b < kBoundCount; ++b) Bind(static_cast<Bound>(b));
    UpdateData(FALSE);
    // The classic "customise" button starts disabled whatever m_nRadio holds; after that, each
    // click on a radio button enables its own "customise" button and disables the other.
    if (CButtonST* classic = m_pBtn[kCustomClassic]) classic->EnableWindow(FALSE);
    if (CButtonST* custom = m_pBtn[kCustomStart]) custom->SetTooltipText("允许");
    if (CButtonST* help = m_pBtn[kHelp]) {
        HBITMAP in = Picture("btn_help_in.jpg");
        help->SetBitmaps(in, 0, in, 0);
    }
    if (CButtonST* close = m_pBtn[kClose]) {
        HBITMAP in = Picture("btn_exit_in.jpg");
        close->SetBitmaps(in, 0, in, 0);
    }
    return TRUE;
}

// The radio group's selected index, both ways.
BOOL CTS_SMDlg::UpdateData(BOOL bSaveAndValidate) {
    // If either radio button is missing or is no CButton, the call fails and m_nRadio keeps its
    // value.
    auto* first = dynamic_cast<CButton*>(GetDlgItem(IDC_TS_RADIO_START));
    auto* second = dynamic_cast<CButton*>(GetDlgItem(IDC_TS_RADIO_CLASSIC));
    if (!first || !second) return FALSE;
    if (bSaveAndValidate) {
        // With neither button checked the index becomes -1.
        m_nRadio = first->GetCheck() == BST_CHECKED    ? 0
                   : second->GetCheck() == BST_CHECKED ? 1
                                                       : -1;
    } else {
        first->SetCheck(m_nRadio == 0 ? BST_CHECKED : BST_UNCHECKED);
        second->SetCheck(m_nRadio == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

BOOL CTS_SMDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Control notifications carry the control's window in lParam; a zero there means a menu or
    // accelerator command, which goes to the base class.
    if (lParam == 0 || HIWORD(wParam) != BN_CLICKED) return CBkDialog::OnCommand(wParam, lParam);
    const int frame = CurrentFrame();
    switch (LOWORD(wParam)) {
        case IDC_TS_RADIO_START:
            if (m_pBtn[kCustomStart]) m_pBtn[kCustomStart]->EnableWindow(TRUE);
            if (m_pBtn[kCustomClassic]) m_pBtn[kCustomClassic]->EnableWindow(FALSE);
            return TRUE;
        case IDC_TS_RADIO_CLASSIC:
            if (m_pBtn[kCustomClassic]) m_pBtn[kCustomClassic]->EnableWindow(TRUE);
            if (m_pBtn[kCustomStart]) m_pBtn[kCustomStart]->EnableWindow(FALSE);
            return TRUE;
        case IDC_TS_CUSTOM_START:
            // Questions 1022 to 1030 accept this click in any frame, question 1045 only in frame
            // 3; elsewhere it is swallowed and the dialog stays as it is.
            if ((m_nTMID >= kCustomiseFirst && m_nTMID <= kCustomiseLast) ||
                (m_nTMID == kTwoStepQuestion && frame == kTwoStepCustomiseFrame)) {
                OnOK();
                NextFrame();
            }
            return TRUE;
        case IDC_TS_HELP:
            if (m_nTMID == kTwoStepQuestion && frame == kTwoStepHelpFrame) {
                SetCursor(IDC_SIZEALL);
                NextFrame();
            }
            return TRUE;
        case IDC_TS_OK:
            // Brings m_nRadio up to date first, since the radio clicks above do not change it and
            // the test below depends on it. Only question 1021 with the classic choice (index 1)
            // moves on.
            UpdateData(TRUE);
            if (m_nTMID == kClassicOkQuestion && m_nRadio == 1) {
                OnOK();
                NextFrame();
            }
            return TRUE;
        // Steps back a frame without looking at the question or the frame number.
        case IDC_TS_CANCEL:
            OnCancel();
            PrevFrame();
            return TRUE;
        default:  // the close and apply buttons and the second "customise" do nothing
            return TRUE;
    }
}

// ---- the holder -------------------------------------------------------------------

CTaskAndSM::CTaskAndSM(CWnd* pParent) : m_pParent(pParent) {
    g_pTaskAndSM = this;
    m_pBkWnd = MakeBackground(pParent, "bk_sm.jpg");
    // The second background and the dialog are both children of the first background, so neither
    // can be seen until that one is shown.
    m_pBkWnd2 = MakeBackground(m_pBkWnd, "bk_sm.jpg");
    m_pDlg = new CTS_SMDlg();
    m_pDlg->Create(IDD_TASK_SM, m_pBkWnd);
    m_pDlg->ShowWindow(SW_HIDE);
    m_pDlg->SetBkBitmap(Picture("bk_task.jpg"), FALSE, TRUE);
    m_pDlg->SizeToBkBitmap();
    m_pDlg->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CTaskAndSM::~CTaskAndSM() {
    // If a newer holder has already replaced this one, its pointer must survive the older one's
    // destruction.
    if (g_pTaskAndSM == this) g_pTaskAndSM = nullptr;
}
