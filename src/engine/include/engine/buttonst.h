#pragma once
// The picture button of the simulated application: an owner-drawn push button
// showing its "out" picture normally and its "in" picture while hovered or
// pressed, with hover, click, leave and right-button callbacks and a red
// 3-pixel highlight frame that blinks with the hint.

#include <memory>
#include <string>

#include "engine/bkdialog.h"
#include "platform/controls.h"

class CButtonST : public CButton {
public:
    CButtonST();  // registers with the current question, when there is one
    ~CButtonST() override;

    BOOL Create(const std::string& caption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                UINT nID) override;

    // 0 success, 1 a picture's size cannot be read. The colours are not used:
    // the transparent colour is always RGB(255, 238, 255), drawn through.
    // The pictures stay their supplier's.
    int SetBitmaps(HBITMAP hIn, COLORREF crIn, HBITMAP hOut, COLORREF crOut);
    void SizeToContent();
    void SetTooltipText(const std::string& text, BOOL bActivate = TRUE);
    int SetCheck(int nCheck, BOOL bRepaint = TRUE);

    PFN_WND m_pfnHover = nullptr;
    PFN_WND m_pfnClick = nullptr;
    PFN_WND m_pfnLeave = nullptr;
    PFN_WND m_pfnRButtonDown = nullptr;
    BOOL m_bHighlight = FALSE;
    COLORREF m_crHighlight = RGB(255, 0, 0);

    // State that tests and the driver can read.
    bool IsHovered() const { return m_bMouseOnButton; }
    HBITMAP InPicture() const { return m_hIn; }
    HBITMAP OutPicture() const { return m_hOut; }
    const CToolTipCtrl* Tooltip() const { return m_tooltip.get(); }

    // Every message that passes here is relayed to the tooltip.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnMouseHover(UINT nFlags, CPoint point) override;
    void OnMouseLeave() override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnEnable(BOOL bEnable) override;

private:
    void LeaveHover();
    void ForgetPictures();
    // Makes the tooltip (inactive, multi-line) the first time it is needed.
    void EnsureTooltip();

    HBITMAP m_hIn = nullptr;
    HBITMAP m_hOut = nullptr;
    CSize m_sizeIn;
    bool m_bMouseOnButton = false;
    bool m_bCheckBox = false;
    bool m_bIsDefault = false;
    std::unique_ptr<CToolTipCtrl> m_tooltip;
};
