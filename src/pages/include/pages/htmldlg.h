#pragma once
// The general page window of the study shell: the main window's left and
// right panes, the examination login host, the examination's question grid
// and its hint page. Which page it shows is up to whoever creates and
// navigates it; its one element event map serves every page shown in any of
// them, so a page only carries the elements of its own role.

#include <string>

#include "pages/shell.h"
#include "platform/htmldialog.h"

class CTest;

class CHtmlDlg : public CDHtmlDialog {
public:
    // Made on the child template; an owner may create it on the pop-up one.
    // hosts: what its links act on (the right pane, the lists, the lesson
    // chapters); bScroll: the page scrolls (flat scroll bars) when larger
    // than the window.
    explicit CHtmlDlg(const pages::PageHosts& hosts = {}, BOOL bScroll = FALSE);
    ~CHtmlDlg() override;

    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent) override;

    // Class events: the leading number of the clicked link's id.
    void OnBtnKSJS(int n);
    void OnBtnKSDG(int n);
    void OnBtnVideo(int n);
    void OnBtnExer(int n);
    void OnBtnHelp(int n);
    void OnBtnAna(int n);
    void OnBtnSelTM(int n);
    // Element events.
    void OnLogin();
    void OnLoginCancel();
    void OnCZTSCancel();
    void OnBtnSelectTM();
    void OnBtnRandom();

    // The study reports the report menu opens (1, 2 and 3).
    virtual void BuildTimeReport();
    virtual void BuildActivityReport();
    virtual void BuildProgressReport();

    BOOL m_bScroll = FALSE;
    CTest* m_pTest = nullptr;      // the paper the login page leads into (login host only)
    std::string m_strSeat = "12";  // page input "seat"
    std::string m_strIdNo = "123456789012345678";  // page input "sfzid"
    int m_nTicks = 0;                              // seconds counted by the login progress
    // Set by whoever makes a login host, grid or hint page: ending it (OK or
    // Cancel) destroys the window and the object goes with it.
    BOOL m_bDeleteOnEnd = FALSE;

protected:
    void PostNcDestroy() override;

private:
    // Ends the window as a dialog's OK or Cancel would (see m_bDeleteOnEnd);
    // nothing of this object may be touched afterwards.
    void End(int nResult);
    // Registers a class event whose handler takes the id's leading number;
    // a link without an id does nothing.
    void OnNumberedClass(const char* cls, void (CHtmlDlg::*handler)(int));
    // Navigates the main window's right pane to a page of the skin folder.
    void ShowInRightPane(const std::string& fileName);

    pages::PageHosts m_hosts;
};
