#pragma once
// The simulated dialog controls: the layer's standard controls with their
// notifications turned into plain script callbacks. Each callback receives the
// control that fired and returns an int nobody reads; an unset one is skipped.
// The controls take their own notifications (the parent does not see them).
//
// Every class here except CStaticTrans registers with the current question in
// its constructor (a question must be current); the question destroys and
// deletes it. On creation they take the shared question font.

#include <memory>

#include "engine/bkdialog.h"
#include "platform/controls.h"

// Edit box of simulated dialogs and the simulated command line.
class CEditEx : public CEdit {
public:
    CEditEx();
    ~CEditEx() override;

    PFN_WND m_pfnChange = nullptr;  // after every change of the text, a program's too
    PFN_WND m_pfnReturn = nullptr;  // Enter typed into the edit, in place of inserting it
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = RGB(255, 255, 255);
    CBrush m_brBk;

    // Store the colour and redraw the parent's area under the edit.
    void SetTextColor(COLORREF color);
    void SetBkColor(COLORREF color);
    // Invalidates, without erasing, the parent's client area under the edit
    // shrunk by 2 pixels on every side.
    void RedrawParentArea();

    // The in-place text editors of text questions show their text in a font
    // of their own ("宋体", light, the given height), which must live as long
    // as the editor: the editor keeps it. Set with redraw; returns it.
    CFont* SetOwnFont(int nHeight);

    CBrush* CtlColor(CDC* pDC, UINT nCtlColor) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    int OnCreate() override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;

private:
    std::unique_ptr<CFont> m_pOwnFont;
};

// Check box or radio button, by its creation style; the callback runs after
// the automatic change of the check state.
class CButtonEx : public CButton {
public:
    CButtonEx();
    ~CButtonEx() override;

    PFN_WND m_pfnClick = nullptr;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    int OnCreate() override;
};

// Combo box. Selection callbacks run only for the learner's choices, never
// for a selection the program sets.
class CComboBox_Ex : public CComboBox {
public:
    CComboBox_Ex();
    ~CComboBox_Ex() override;

    PFN_WND m_pfnEditChange = nullptr;
    PFN_WND m_pfnSelChange = nullptr;
    PFN_WND m_pfnSelEndOk = nullptr;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    int OnCreate() override;
};

// Scroll bar that moves itself: a scroll request steps the position (line 1,
// page 6, top, bottom, the thumb's position) within the scroll limit, then
// runs the callback of its direction.
class CScrollBarEx : public CScrollBar {
public:
    CScrollBarEx();
    ~CScrollBarEx() override;

    static constexpr int kPageStep = 6;

    PFN_WND m_pfnHScroll = nullptr;
    PFN_WND m_pfnVScroll = nullptr;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    int OnCreate() override;
};

// Slider. The scripts use the released callback; the scroll callback belongs
// to scroll messages sent to the slider window itself, which nothing sends.
class CSliderCtrlEx : public CSliderCtrl {
public:
    CSliderCtrlEx();
    ~CSliderCtrlEx() override;

    PFN_WND m_pfnReleasedCapture = nullptr;
    PFN_WND m_pfnScroll = nullptr;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    int OnCreate() override;
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
};

// Static text with its own colours, transparent over the parent's picture by
// default. Used outside questions (the lesson player's labels): it does not
// register with a question and keeps the font its owner gives it.
class CStaticTrans : public CStatic {
public:
    static constexpr COLORREF kTransparent = 0xFFFFFFFF;

    CStaticTrans();
    ~CStaticTrans() override;

    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = kTransparent;
    CBrush m_brBk;

    void SetTextColor(COLORREF color);
    // kTransparent makes the background transparent again.
    void SetBkColor(COLORREF color);
    void RedrawParentArea();

    CBrush* CtlColor(CDC* pDC, UINT nCtlColor) override;
};
