#pragma once
// Private to the control sources of the window layer: notification, colour
// request and drawing helpers they share.

#include <QString>
#include <cstdint>

#include "gdi_internal.h"
#include "platform/controls.h"
#include "window_internal.h"

namespace plat::detail {

// Auto-repeat of held arrows and page areas: a first repeat after a pause,
// then a steady rate, as the framework's controls do.
inline constexpr UINT kRepeatDelayMs = 400;
inline constexpr UINT kRepeatIntervalMs = 100;
inline constexpr UINT_PTR kRepeatTimer = 0x7A01;

// The width of a vertical scroll bar and of a combo box's drop-down button.
inline constexpr int kScrollBarSize = 17;

// The live control behind a handle, or nullptr once it is gone.
template <class T>
T* Live(HWND hwnd) {
    return dynamic_cast<T*>(CWnd::FromHandle(hwnd));
}

// WM_COMMAND(MAKEWPARAM(id, code), hwnd) to the control's parent.
void NotifyCommand(CWnd* control, UINT code);
// WM_HSCROLL / WM_VSCROLL(MAKEWPARAM(code, pos), hwnd) to the control's parent.
void NotifyScroll(CWnd* control, bool vertical, UINT code, int pos);
// WM_NOTIFY: offered to the control's own OnChildNotify first, then sent to
// the parent when the control did not take it. Fills the header's sender fields.
LRESULT NotifyWithHeader(CWnd* control, NMHDR* header);

// The parent's answer to a colour request (WM_CTLCOLOR* with the context and
// the control's handle): the brush to fill with, or nullptr. Controls ask it
// when their own reflected CtlColor gives no brush.
CBrush* AskParentCtlColor(CWnd* control, UINT message, CDC* dc);
// The shared brush of a system colour (never deleted).
CBrush* SysBrush(int index);
// The brush a control's background is painted with: `reflected` (the
// control's own CtlColor answer, asked by the caller; nullptr for none), else
// its parent's answer to `message`, else the button face. nullptr when the
// control (its handle `self`) went while it was asked.
CBrush* BackgroundBrush(HWND self, CBrush* reflected, UINT message, CDC& dc);

// Classic edges, drawn inside the rectangle.
void DrawRaisedEdge(CDC& dc, const CRect& r);   // a button's two-pixel border
void DrawSunkenEdge(CDC& dc, const CRect& r);   // a field's two-pixel border
void DrawPressedEdge(CDC& dc, const CRect& r);  // a pushed button: dark frame, shadow inside
// A filled triangle pointing up (0), down (1), left (2) or right (3), centred.
void DrawArrow(CDC& dc, const CRect& r, int direction, bool enabled);
// A button face: raised, or framed in the shadow colour while pressed.
void PaintButtonFace(CDC& dc, const CRect& r, bool pressed);
// num / den rounded to the nearest whole number; 0 when den is 0.
int RoundedDiv(std::int64_t num, std::int64_t den);
// Copies what the parent painted under the control into the control's picture,
// for a background left to show through.
void FillFromParent(CWnd* control, CDC& dc);
// Fills the control's rectangle with its background brush; a hollow brush
// shows what the parent painted under it.
void FillBackground(CWnd* control, CDC& dc, const CRect& rect, CBrush* brush);
// Selects the control's font (the layer's default when it has none).
void SelectControlFont(CWnd* control, CDC& dc);

// The virtual-key code of a toolkit key, for the controls that receive keys
// from the toolkit; 0 when it has none.
UINT VirtualKeyOfToolkitKey(int key);

inline QString ToQ(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}
inline std::string FromQ(const QString& s) {
    return s.toUtf8().toStdString();
}

// Access to the controls' private state for the toolkit widgets behind them.
struct ControlAccess {
    static bool& DefaultKey(CEdit* e) { return e->m_bDefaultKey; }
    static bool& DefaultChar(CEdit* e) { return e->m_bDefaultChar; }
};

}  // namespace plat::detail
