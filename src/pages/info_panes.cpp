/*
 * Sets up small browser dialogs that show ready-made skin pages. The panes share a base
 * constructor that binds the two closing buttons, and each adds its own template and placeholder
 * page. Where flat scroll bars are wanted, the host flags are set before the base initialisation,
 * and navigation comes after it.
 */
#include "pages/info_panes.h"

#include "data/globals.h"
#include "pages/resources.h"
#include "platform/text.h"

namespace {
// The help pop-up covers exactly the list pages' content area.
constexpr int kPopupWidth = 763;
constexpr int kPopupHeight = 562;
}  // namespace

CInfoPane::CInfoPane(UINT nIDTemplate, UINT nHtmlResID, CWnd* pParent)
    : CDHtmlDialog(nIDTemplate, nHtmlResID, pParent) {
    OnClickId("ButtonOK", [this](const std::string&) { OnOK(); });
    OnClickId("ButtonCancel", [this](const std::string&) { OnCancel(); });
}

CIndexDlg::CIndexDlg(CWnd* pParent) : CInfoPane(pages::IDD_INDEX, pages::IDR_INDEX, pParent) {}

CPlanDlg::CPlanDlg(CWnd* pParent) : CInfoPane(pages::IDD_PLAN, pages::IDR_PLAN, pParent) {}

BOOL CPlanDlg::OnInitDialog() {
    m_dwHostFlags = DOCHOSTUIFLAG_FLAT_SCROLLBAR;
    return CInfoPane::OnInitDialog();
}

CStatDlg::CStatDlg(CWnd* pParent) : CInfoPane(pages::IDD_STAT, pages::IDR_STAT, pParent) {}

BOOL CStatDlg::OnInitDialog() {
    m_dwHostFlags = DOCHOSTUIFLAG_FLAT_SCROLLBAR;
    CInfoPane::OnInitDialog();
    Navigate("about:blank");
    return TRUE;
}

// The path is built anew from the program and skin folders, so a changed skin folder takes effect
// on the next call.
void CStatDlg::ShowStat() {
    Navigate(plat::Format("%s\\%s\\stat.htm", g_strAppDir.c_str(), g_strSkinFolder.c_str()));
}

// The address is only stored here; OnInitDialog navigates to it.
CHtmlPopupDlg::CHtmlPopupDlg(std::string url, int x, int y, CWnd* pParent, int bFlatScroll)
    : CDHtmlDialog(pages::IDD_HELP_POPUP, pages::IDR_HTML_PLACEHOLDER, pParent),
      m_bFlatScroll(bFlatScroll),
      m_strUrl(std::move(url)),
      m_nX(x),
      m_nY(y) {}

BOOL CHtmlPopupDlg::OnInitDialog() {
    SetWindowPos(nullptr, m_nX, m_nY, kPopupWidth, kPopupHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_bFlatScroll) m_dwHostFlags = DOCHOSTUIFLAG_FLAT_SCROLLBAR;
    CDHtmlDialog::OnInitDialog();
    Navigate(m_strUrl);
    return FALSE;
}
