/*
 * Writes a frame's hint lines to an HTML file, shows it in the panel's browser control and fits
 * the panel to the text. OnInitDialog finds the browser and then runs BuildHelpPage, which writes
 * the file, navigates to it, sizes the panel and attaches it to the parent dialog, in that order.
 * Writing and navigating both take the file name from PagePath, so they cannot drift apart. A
 * frame without hint lines leaves the panel as it was created.
 */
#include "engine/helpdlg.h"

#include "data/globals.h"
#include "engine/constants.h"
#include "engine/frame.h"
#include "platform/files.h"
#include "platform/htmldialog.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

// Hint lines are 17 pixels apart, plus a margin.
constexpr int kLineHeight = 17;
constexpr int kHeightMargin = 25;
// Width: a margin plus 8.5 pixels per byte of the longest line's visible GBK
// text (a Chinese character is two bytes), so every line fits.
constexpr int kWidthMargin = 30;
constexpr double kPixelsPerUnit = 8.5;
// Reserved on every line, ticked or not, so marking a line as used does not change the computed
// width.
constexpr int kTickUnits = 4;

// Testing single bytes works because '<' and '>' never occur inside a multi-byte UTF-8 character.
std::string VisibleText(const std::string& html) {
    std::string out;
    bool inTag = false;
    for (char c : html) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) out += c;
    }
    return out;
}

}  // namespace

std::string BuildHelpPageBytes(const CFrameInfo& frame) {
    std::string page =
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head>"
        "<style type=\"text/css\">.fixedtd{color:#FF0000;position:relative;top: "
        "expression(tdis.parentElement.parentElement.parentElement.scrollTop)\t\t z-index:1;\t}\t</style>"
        "<body  color=\"white\" leftmargin=\"5\" rightmargin=\"5\" topmargin= \"5\" "
        "style=\"font-size:10.0pt;color:red;font-family:宋体;overflow:hidden; border-width=0;   "
        "border-style:none\" >";
    for (const CHelpLine* line : frame.m_HelpInfo.m_arrLines) {
        page += line->m_strText;
        // The picture path is relative, so it resolves against the folder where PagePath puts the
        // page.
        if (line->m_bDone) page += "(<img height = 16px src=\"img/img_r.png\">)";
        page += "<BR>";
    }
    page += "</body></html>";
    return plat::Utf8ToGbk(page);
}

int HelpPanelWidthFor(const CFrameInfo& frame) {
    std::size_t units = 0;
    for (const CHelpLine* line : frame.m_HelpInfo.m_arrLines) {
        std::size_t u = plat::Utf8ToGbk(VisibleText(line->m_strText)).size() + kTickUnits;
        units = std::max(units, u);
    }
    // With 20 visible bytes in the longest line: 24 units, 204 pixels, plus the margin of 30 makes
    // 234.
    return kWidthMargin + static_cast<int>(kPixelsPerUnit * static_cast<double>(units));
}

// The frame is kept as a bare pointer and not freed here, so it must outlive the panel's use of
// it.
CHelpDlg::CHelpDlg(CFrameInfo* pFrame, CWnd* pParent) : CBkDialog(IDD_HINT_PANEL, pParent), m_pFrameInfo(pFrame) {}

CHelpDlg::~CHelpDlg() = default;

std::string CHelpDlg::PagePath() const {
    return plat::Format("%s\\%s\\.help%d.htm", g_strAppDir.c_str(), g_strSkinFolder.c_str(),
                        m_pFrameInfo ? m_pFrameInfo->m_nFrame : 0);
}

BOOL CHelpDlg::OnInitDialog() {
    CBkDialog::OnInitDialog();
    // Has to come before BuildHelpPage: while this is null, NavigateToPage does nothing and the
    // panel would stay blank.
    m_wndBrowser = dynamic_cast<CBrowserCtrl*>(GetDlgItem(IDC_HINT_BROWSER));
    BuildHelpPage();
    return TRUE;
}

void CHelpDlg::BuildHelpPage() {
    if (!m_pFrameInfo || m_pFrameInfo->m_HelpInfo.m_arrLines.empty()) return;
    if (!plat::WriteFileBytes(PagePath(), BuildHelpPageBytes(*m_pFrameInfo))) {
        AfxMessageBox("文件创建失败!", MB_OK);
        return;
    }
    NavigateToPage();
    const CHelpInfo& hi = m_pFrameInfo->m_HelpInfo;
    // Three lines give 17 * 3 + 25 = 76 pixels.
    int height = kLineHeight * static_cast<int>(hi.m_arrLines.size()) + kHeightMargin;
    int width = HelpPanelWidthFor(*m_pFrameInfo);
    if (hi.m_nWidth > 0 && hi.m_nHeight > 0) {
        width = hi.m_nWidth;
        height = hi.m_nHeight;
    }
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (auto* frame = dynamic_cast<CBkDialog*>(GetParent())) {
        frame->AttachWindowRelative(this, hi.m_nX, hi.m_nY);
    }
}

void CHelpDlg::NavigateToPage() {
    if (m_wndBrowser) m_wndBrowser->Navigate(PagePath());
}

void CHelpDlg::OnSize(UINT nType, int cx, int cy) {
    CBkDialog::OnSize(nType, cx, cy);
    // A size message can arrive before OnInitDialog has looked up the browser.
    if (m_wndBrowser && m_wndBrowser->m_hWnd) {
        m_wndBrowser->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Keys pressed while the browser has the focus still reach the question.
BOOL CHelpDlg::PreTranslateMessage(MSG* pMsg) {
    if (HandKeyToQuestion(pMsg)) return TRUE;
    // Goes straight to CDialog, passing over the PreTranslateMessage that CBkDialog declares.
    return CDialog::PreTranslateMessage(pMsg);
}
