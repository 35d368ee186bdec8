#pragma once
// The hint panel: a small pop-up beside a frame showing the frame's hint lines
// in a browser page it writes, a tick after each line already used.

#include <string>

#include "engine/bkdialog.h"

class CBrowserCtrl;

// The bytes of the hint page of a frame, as written to disk (GBK).
std::string BuildHelpPageBytes(const CFrameInfo& frame);
// The panel width that fits the frame's lines, for frames that give none.
int HelpPanelWidthFor(const CFrameInfo& frame);

class CHelpDlg : public CBkDialog {
public:
    CHelpDlg(CFrameInfo* pFrame, CWnd* pParent);
    ~CHelpDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void BuildHelpPage();
    // Navigates the browser to the frame's hint page.
    void NavigateToPage();
    std::string PagePath() const;

    CBrowserCtrl* m_wndBrowser = nullptr;
    CFrameInfo* m_pFrameInfo = nullptr;

protected:
    void OnSize(UINT nType, int cx, int cy) override;
};
