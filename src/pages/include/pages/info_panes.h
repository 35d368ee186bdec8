#pragma once
// Small page windows that show fixed pages of the skin folder: the index,
// study-plan and statistics panes of the main window, and the help pop-up
// the list pages open over their content area. None of them shows the
// browser's context menu.

#include <string>

#include "platform/htmldialog.h"

// A pane whose ButtonOK and ButtonCancel elements end it.
class CInfoPane : public CDHtmlDialog {
public:
    CInfoPane(UINT nIDTemplate, UINT nHtmlResID, CWnd* pParent);
};

// Created, never shown by the main window.
class CIndexDlg : public CInfoPane {
public:
    explicit CIndexDlg(CWnd* pParent = nullptr);
};

// Shows the placeholder until the main window navigates it to plan.htm.
class CPlanDlg : public CInfoPane {
public:
    explicit CPlanDlg(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
};

// Shows about:blank until ShowStat.
class CStatDlg : public CInfoPane {
public:
    explicit CStatDlg(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    // Navigates to stat.htm of the skin folder (again on every call).
    void ShowStat();
};

// The help pop-up: 763 x 562 pixels at a screen position, run modally.
class CHtmlPopupDlg : public CDHtmlDialog {
public:
    CHtmlPopupDlg(std::string url, int x, int y, CWnd* pParent = nullptr, int bFlatScroll = 0);
    BOOL OnInitDialog() override;

    int m_bFlatScroll = 0;
    std::string m_strUrl;
    int m_nX = 0;
    int m_nY = 0;
};
