#pragma once
// Windows of the layer: the framework's window and dialog objects, written over
// Qt but keeping the framework's rules (see dispatch in input.h):
// - a window's handle is a 4-byte token, valid to pass between threads and
//   processes; FromHandle() resolves it on the user-interface thread;
// - new child windows go to the bottom of their siblings' z-order;
// - messages reach virtual handlers; unhandled mouse clicks are not passed up;
// - painting: Invalidate() collects a region, the paint handlers draw into the
//   window's own surface, so drawing through GetDC() outside a paint stays
//   until the next repaint, as it did on the framework.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/object.h"
#include "platform/types.h"

class CDC;
class CFont;
class CDialog;
class Bitmap;
using HBITMAP = Bitmap*;

using HWND = std::uint32_t;  // 0 is no window
using INT_PTR = std::intptr_t;

struct MSG {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    CPoint pt;  // cursor position in screen coordinates
};

namespace plat::detail {
class WindowImpl;
}

// A window icon (see platform/icons.h).
class Icon;
using HICON = Icon*;

class CWnd : public CObject {
public:
    CWnd();
    ~CWnd() override;

    // The window's handle, or 0 before creation and after destruction.
    HWND m_hWnd = 0;
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The live window with that handle, or nullptr.
    static CWnd* FromHandle(HWND hwnd);

    // Creation. A child window (WS_CHILD) lives in its parent's client area;
    // any other window is a top-level window owned by pParentWnd (it stays
    // above its owner). Screen coordinates for top-level windows.
    virtual BOOL CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                          CWnd* pParentWnd, UINT nID);
    BOOL Create(const std::string& text, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                UINT nID) {
        return CreateEx(0, text, dwStyle, rect, pParentWnd, nID);
    }
    virtual BOOL DestroyWindow();

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs before a message is dispatched, from the target window outwards to
    // the top-level window; TRUE stops the message.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // A notification (WM_COMMAND, WM_HSCROLL, WM_VSCROLL) the parent received
    // from this control, offered back to the control first. TRUE: handled, the
    // parent's own handler is skipped.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Which keys a control inside a dialog handles itself (DLGC_*); the
    // dialog's key handling leaves those to it.
    virtual UINT OnGetDlgCode();

    // Geometry. Window rectangles are in screen coordinates; client
    // rectangles start at (0, 0).
    void GetWindowRect(CRect* pRect) const;
    void GetClientRect(CRect* pRect) const;
    CRect GetWindowRect() const { CRect r; GetWindowRect(&r); return r; }
    CRect GetClientRect() const { CRect r; GetClientRect(&r); return r; }
    void ClientToScreen(CPoint* pPoint) const;
    void ClientToScreen(CRect* pRect) const;
    void ScreenToClient(CPoint* pPoint) const;
    void ScreenToClient(CRect* pRect) const;
    // Position and size; for a child window in its parent's client coordinates.
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(const CRect& rect, BOOL bRepaint = TRUE) {
        MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), bRepaint);
    }
    // pWndInsertAfter: &wndTop, &wndBottom, &wndTopMost, &wndNoTopMost or a
    // sibling, which this window is then placed just behind.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;
    void BringWindowToTop();
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // Visibility and state.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;  // this window and all its parents shown
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsIconic() const;
    // The big (task bar, task switcher) or small (caption) icon of the
    // window; returns the icon it replaces. The window does not own it.
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;
    // Slides or blends the window in or out over dwTime ms; blocks until done
    // (instantly on the virtual clock).
    BOOL AnimateWindow(DWORD dwTime, DWORD dwFlags);
    BOOL SetForegroundWindow();

    // Hierarchy. GetParent() returns the owner of a top-level window.
    CWnd* GetParent() const;
    CWnd* GetTopLevelParent() const;
    BOOL IsChild(const CWnd* pWnd) const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int nID);
    // Child windows, in creation order.
    std::vector<CWnd*> GetChildren() const;

    // Styles.
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    // Text and font.
    virtual void SetWindowText(const std::string& text);
    virtual std::string GetWindowText() const;
    void GetWindowText(std::string& text) const { text = GetWindowText(); }
    int GetWindowTextLength() const;
    // The font is not owned; it must outlive its use by the window.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    // Painting.
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(const CRect* pRect, BOOL bErase = TRUE);
    void ValidateRect(const CRect* pRect);
    void UpdateWindow();
    void RedrawWindow();
    // A context that draws straight onto the window's surface, outside a paint.
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);
    // Background used by the default erase: a colour, or none (no erasing).
    void SetBackgroundColor(COLORREF color);
    void SetNoBackground();

    // Focus, capture, timers, cursor.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    BOOL TrackMouseEvent(DWORD dwFlags, DWORD dwHoverTime = HOVER_DEFAULT);
    // The cursor shown over this window when WM_SETCURSOR is not handled (IDC_*).
    void SetClassCursor(int idcCursor);
    // Whether the window gets double-click messages (the class style); on by default.
    void SetWantsDoubleClicks(bool on);
    // Mouse input passes through this window to what lies below it.
    void SetHitTransparent(bool on);

    plat::detail::WindowImpl* Impl() const { return m_impl.get(); }

protected:
    // Message handlers, reached through WindowProc. Each default does what the
    // framework's default processing does.
    virtual int OnCreate();
    virtual void OnDestroy();
    virtual void PostNcDestroy();
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    virtual void OnPaint();
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnMove(int x, int y);
    virtual void OnShowWindow(BOOL bShow, UINT nStatus);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnRButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnMouseHover(UINT nFlags, CPoint point);
    virtual void OnMouseLeave();
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnEnable(BOOL bEnable);
    virtual void OnClose();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    virtual void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    // Any other message (WM_USER and WM_APP ranges included).
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    std::unique_ptr<plat::detail::WindowImpl> m_impl;

    friend class plat::detail::WindowImpl;
};

// Dialog templates: a dialog window's style, size and font, registered by
// resource id (the program's own templates live in the resource library).
struct DialogControlTemplate {
    std::string className;  // "BUTTON", "EDIT", "STATIC", "COMBOBOX", ...
    std::string text;
    UINT id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    DWORD style = 0;
    DWORD exStyle = 0;
};
struct DialogTemplate {
    DWORD style = WS_POPUP | WS_CAPTION;
    DWORD exStyle = 0;
    int cx = 0, cy = 0;  // dialog units
    std::string caption;
    std::string fontFace = "MS Shell Dlg";
    int fontPoints = 8;
    // Empty unless given: a template may name only its first fields.
    std::vector<DialogControlTemplate> controls{};
};
inline constexpr UINT DLGC_WANTARROWS = 0x0001;
inline constexpr UINT DLGC_WANTTAB = 0x0002;
inline constexpr UINT DLGC_WANTALLKEYS = 0x0004;
inline constexpr UINT DLGC_WANTCHARS = 0x0080;

namespace plat {
// Called from a PreTranslateMessage: the message goes no further up the
// window chain but is still delivered to its target (what a dialog does with
// keys meant for its own controls).
void StopPreTranslateChain();
void RegisterDialogTemplate(UINT id, DialogTemplate tpl);
const DialogTemplate* FindDialogTemplate(UINT id);
// Dialog units to pixels for the templates' font.
CSize DialogUnitsToPixels(int cx, int cy);
// Creates the child control a template line describes; supplied by the control
// library for each class name it knows.
using ControlFactory = std::function<CWnd*(CWnd* dialog, const DialogControlTemplate&)>;
void RegisterControlFactory(const std::string& className, ControlFactory factory);
// Called with each modal dialog once its loop runs; tests use it to act on the
// dialog and end it. Empty: nothing.
void SetModalHook(std::function<void(CDialog&)> hook);
// Whether the window system is asked to keep the top-level window above the
// windows that are not topmost (a window manager keeps it there when another
// window is raised). For tests and the driver.
bool StaysOnTopOnScreen(const CWnd& window);
// What the window system tells a window manager it may do with a top-level
// window. For tests and the driver.
struct ManagerHints {
    bool keepsSize = false;  // its least and greatest size are its size
    bool minimise = false;
    bool maximise = false;
    bool withOwner = false;  // a dialog of its owner: minimised along with it
};
ManagerHints ManagerHintsOf(const CWnd& window);
// The states a window manager may put a top-level window in on its own,
// whatever the window's style gives it (some offer minimising and full
// screen to every window, and minimise a dialog's owner with it).
enum class ManagerState { Minimised, Maximised, FullScreen };
// Puts a top-level window in `state` as a manager does. For tests.
void ManagerPuts(const CWnd& window, ManagerState state);
}  // namespace plat

class CDataExchange;

class CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless creation from the template.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Runs the dialog modally: its owner is disabled and a nested loop runs
    // until EndDialog; returns EndDialog's result, or -1 when creation fails.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);
    BOOL IsModal() const { return m_bModal; }

    virtual BOOL OnInitDialog();
    // Keys for the dialog or its controls: Enter and Esc become IDOK and
    // IDCANCEL (unless the focused control wants them), Tab moves the focus,
    // other keys go straight to their target and no further up the chain.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void OnOK();
    virtual void OnCancel();
    virtual BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;

private:
    BOOL CreateFromTemplate(UINT nIDTemplate, CWnd* pParentWnd, bool modal);
    bool m_bModal = false;
    bool m_bEnded = false;
    int m_nResult = 0;
};

// The drawing context of one paint: begun in the constructor, ended in the
// destructor; clipped to the region being repainted.
class CPaintDC;

// Thread-safe: may be called from worker threads.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL IsWindow(HWND hwnd);

BOOL GetCursorPos(CPoint* pPoint);
BOOL SetCursorPos(int x, int y);
short GetKeyState(int nVirtKey);
int GetSystemMetrics(int nIndex);
UINT GetDoubleClickTime();
int SetCursor(int idcCursor);  // returns the previous IDC_* shape
BOOL ReleaseCapture();
CWnd* WindowFromPoint(CPoint screenPoint);

// A picture of the window as it shows now, its child windows included (and
// the caption and border where the layer draws them); the caller owns it.
// Used by tests and screenshots.
HBITMAP PrintWindow(CWnd* pWnd);

namespace plat {
// A top-level window with a caption (WS_CAPTION) is framed by the window
// manager; where none runs on the display (asked when the window is made),
// the layer draws its caption, border and, with WS_SYSMENU, its close box
// itself, and takes Alt+F4 as the window manager would. The client area
// keeps its size and place either way. Offscreen counts as managed.
// Tests force the answer; std::nullopt asks the display again.
void ForceWindowManagerForTests(std::optional<bool> decorates);
}  // namespace plat
