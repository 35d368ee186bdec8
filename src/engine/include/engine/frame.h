#pragma once
// The frame window: shows one recorded screen and turns the learner's mouse
// and keys into the question script's callbacks; and the finish banner that
// slides in on the last frame.

#include "engine/bkdialog.h"

class CHelpDlg;
class CFinishDlg;

// Hands a key-down or system key-down to the current question's key callback;
// true when the key goes no further (system keys, Enter and Esc).
bool HandKeyToQuestion(const MSG* pMsg);

class CFrame : public CBkDialog {
public:
    CFrame();
    ~CFrame() override;

    CHelpDlg* m_pHelpDlg = nullptr;
    CFinishDlg* m_pFinishDlg = nullptr;
    BOOL m_bHintOpen = FALSE;
    BOOL m_bDeferClick = FALSE;
    BOOL m_bCrossCursor = FALSE;

    virtual void BeforeShowHelp();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent) override;

protected:
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;

private:
    void Fire(PFN_WND fn);
};

class CFinishDlg : public CBkDialog {
public:
    CFinishDlg();
    ~CFinishDlg() override;
    BOOL OnInitDialog() override;
};
