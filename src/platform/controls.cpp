// What the controls share: system colours, notifications, colour requests,
// classic edges, and the dialog-template factories.

#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>
#include <cstdint>

#include "controls_internal.h"

using namespace plat::detail;

// A fixed light palette, independent of the desktop's own theme. An index without a case gives
// black, so a colour newly used by a control needs its case here first, or it paints black without
// any error.
COLORREF GetSysColor(int nIndex) {
    switch (nIndex) {
        case COLOR_SCROLLBAR:
            return RGB(200, 200, 200);
        case COLOR_WINDOW:
            return RGB(255, 255, 255);
        case COLOR_WINDOWFRAME:
            return RGB(100, 100, 100);
        case COLOR_WINDOWTEXT:
            return RGB(0, 0, 0);
        case COLOR_HIGHLIGHT:
            return RGB(51, 153, 255);
        case COLOR_HIGHLIGHTTEXT:
            return RGB(255, 255, 255);
        case COLOR_BTNFACE:
            return RGB(240, 240, 240);
        case COLOR_BTNSHADOW:
            return RGB(160, 160, 160);
        case COLOR_GRAYTEXT:
            return RGB(109, 109, 109);
        case COLOR_BTNTEXT:
            return RGB(0, 0, 0);
        case COLOR_BTNHIGHLIGHT:
            return RGB(255, 255, 255);
        case COLOR_3DDKSHADOW:
            return RGB(105, 105, 105);
        case COLOR_3DLIGHT:
            return RGB(227, 227, 227);
        case COLOR_INFOTEXT:
            return RGB(0, 0, 0);
        case COLOR_INFOBK:
            return RGB(255, 255, 225);
        default:
            return RGB(0, 0, 0);
    }
}

namespace plat::detail {

// Sends the control's id and the code packed in wParam and its handle in lParam. The call is
// synchronous: the parent's handler may destroy the control before it returns, so callers keep the
// HWND and look it up again before touching the control. Without a control or a parent nothing is
// sent.
void NotifyCommand(CWnd* control, UINT code) {
    CWnd* parent = control ? control->GetParent() : nullptr;
    if (!parent) return;
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(control->GetDlgCtrlID(), static_cast<int>(code)),
                        static_cast<LPARAM>(control->m_hWnd));
}

// The same route as NotifyCommand, with the scroll code and the position packed together in
// wParam; the message alone tells the parent which direction is meant.
void NotifyScroll(CWnd* control, bool vertical, UINT code, int pos) {
    CWnd* parent = control ? control->GetParent() : nullptr;
    if (!parent) return;
    parent->SendMessage(vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(static_cast<int>(code), pos),
                        static_cast<LPARAM>(control->m_hWnd));
}

// Fills in the sender's handle and id, so the caller sets only the rest of the header. The control
// itself is offered the notification first; if it handles it, its result is returned and the
// parent never hears of it. Both get the caller's own structure, so whatever they write into it is
// there when the call returns.
LRESULT NotifyWithHeader(CWnd* control, NMHDR* header) {
    header->hwndFrom = control->m_hWnd;
    header->idFrom = static_cast<UINT_PTR>(control->GetDlgCtrlID());
    const HWND self = control->m_hWnd;
    const LPARAM lParam = reinterpret_cast<LPARAM>(header);
    LRESULT result = 0;
    if (control->OnChildNotify(WM_NOTIFY, header->idFrom, lParam, &result)) return result;
    // The control's own handler may have destroyed it, so the pointer is fetched again by handle;
    // if it is gone, the answer is 0.
    control = CWnd::FromHandle(self);
    CWnd* parent = control ? control->GetParent() : nullptr;
    return parent ? parent->SendMessage(WM_NOTIFY, header->idFrom, lParam) : 0;
}

// Asks the parent for a background brush and lets it set colours on dc along the way. Null means
// there is no parent or it gave no brush.
CBrush* AskParentCtlColor(CWnd* control, UINT message, CDC* dc) {
    CWnd* parent = control ? control->GetParent() : nullptr;
    if (!parent) return nullptr;
    LRESULT r = parent->SendMessage(message, reinterpret_cast<WPARAM>(dc),
                                    static_cast<LPARAM>(control->m_hWnd));
    // Inside this layer the answer is a CBrush pointer carried in the LRESULT, not a brush handle.
    return reinterpret_cast<CBrush*>(r);
}

// Takes the control's own answer first, then the parent's, then the button face. It works from a
// handle because either question can run code that destroys the control.
CBrush* BackgroundBrush(HWND self, CBrush* reflected, UINT message, CDC& dc) {
    CBrush* brush = reflected;
    CWnd* control = CWnd::FromHandle(self);
    if (!brush && control) brush = AskParentCtlColor(control, message, &dc);
    // Null means the control is gone, never that no brush was found: the caller must stop painting
    // at once.
    if (!CWnd::FromHandle(self)) return nullptr;
    return brush ? brush : SysBrush(COLOR_BTNFACE);
}

// Brushes are made on first use and shared by all callers, who must not delete or change them. An
// index outside 0 to 31 gives the button face brush.
CBrush* SysBrush(int index) {
    static std::array<CBrush*, 32> brushes{};
    if (index < 0 || index >= static_cast<int>(brushes.size())) index = COLOR_BTNFACE;
    if (!brushes[index]) brushes[index] = new CBrush(GetSysColor(index));  // lives to the end
    return brushes[index];
}

// Two rings, each one pixel wide, light at the top left and dark at the bottom right. Contents
// must stay two pixels inside r, as the interior is not filled.
void DrawRaisedEdge(CDC& dc, const CRect& r) {
    dc.Draw3dRect(r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    CRect in = r;
    in.DeflateRect(1, 1);
    dc.Draw3dRect(in, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

// The raised edge with its light reversed, also two pixels wide, so swapping one for the other
// does not move the contents.
void DrawSunkenEdge(CDC& dc, const CRect& r) {
    dc.Draw3dRect(r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    CRect in = r;
    in.DeflateRect(1, 1);
    dc.Draw3dRect(in, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
}

// Flat rings of one colour each, with no light side; as wide as the other two edges.
void DrawPressedEdge(CDC& dc, const CRect& r) {
    dc.Draw3dRect(r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DDKSHADOW));
    CRect in = r;
    in.DeflateRect(1, 1);
    dc.Draw3dRect(in, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
}

// Builds a filled triangle from one-pixel strips, starting at its point: strip i is 2 * i + 1
// pixels long. The direction is 0 up, 1 down, 2 left, and any other value right.
void DrawArrow(CDC& dc, const CRect& r, int direction, bool enabled) {
    // A 17 by 17 rectangle gives 17 / 4 + 1 = 5 strips, of 1, 3, 5, 7 and 9 pixels. The minimum of
    // 2 keeps a recognisable arrow in a tiny rectangle.
    const int size = std::max(2, std::min(r.Width(), r.Height()) / 4 + 1);
    const CPoint c = r.CenterPoint();
    auto draw = [&](COLORREF color, int shift) {
        for (int i = 0; i < size; ++i) {
            const int half = i;  // the i-th row of the triangle, from its point
            switch (direction) {
                case 0:  // up
                    dc.FillSolidRect(c.x - half + shift, c.y - size / 2 + i + shift, 2 * half + 1,
                                     1, color);
                    break;
                case 1:  // down
                    dc.FillSolidRect(c.x - half + shift, c.y + size / 2 - i + shift, 2 * half + 1,
                                     1, color);
                    break;
                case 2:  // left
                    dc.FillSolidRect(c.x - size / 2 + i + shift, c.y - half + shift, 1,
                                     2 * half + 1, color);
                    break;
                default:  // right
                    dc.FillSolidRect(c.x + size / 2 - i + shift, c.y - half + shift, 1,
                                     2 * half + 1, color);
                    break;
            }
        }
    };
    if (enabled) {
        draw(GetSysColor(COLOR_BTNTEXT), 0);
    } else {
        // The light copy, one pixel down and right, must come first: the grey one then covers all
        // but its rim, which gives the embossed look.
        draw(GetSysColor(COLOR_BTNHIGHLIGHT), 1);
        draw(GetSysColor(COLOR_BTNSHADOW), 0);
    }
}

// Rounds halves away from zero: 7 / 2 gives 4 and -7 / 2 gives -4. A zero divisor gives 0, so
// callers with an empty range need no check, but the quotient itself must fit an int.
int RoundedDiv(std::int64_t num, std::int64_t den) {
    if (den == 0) return 0;
    const double q = static_cast<double>(num) / static_cast<double>(den);
    return static_cast<int>(std::lround(q));
}

void PaintButtonFace(CDC& dc, const CRect& r, bool pressed) {
    dc.FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
    if (pressed) {
        dc.Draw3dRect(r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    } else {
        DrawRaisedEdge(dc, r);
    }
}

// Makes a control look transparent by copying the piece of the parent's surface that lies under it
// to the dc's origin. Where the parent has no such surface, or the control no widget, nothing is
// drawn.
void FillFromParent(CWnd* control, CDC& dc) {
    CWnd* parent = control->GetParent();
    WindowImpl* pi = parent ? parent->Impl() : nullptr;
    WindowImpl* me = control->Impl();
    if (!pi || pi->native || pi->surface.isNull() || !me->widget) return;
    const QRect area(me->widget->pos(), me->widget->size());
    // AdoptImage wraps the copied piece in a bitmap handle, which has to be deleted below, or each
    // repaint would leak one.
    HBITMAP part = AdoptImage(pi->surface.copy(area));
    dc.DrawBitmap(part, 0, 0);
    DeleteBitmap(part);
}

// A hollow brush would paint nothing and leave old pixels standing, so the parent's picture takes
// its place. In that case rect is not used: the whole control is covered. The brush must not be
// null.
void FillBackground(CWnd* control, CDC& dc, const CRect& rect, CBrush* brush) {
    if (brush->IsHollow()) {
        FillFromParent(control, dc);
    } else {
        dc.FillRect(rect, brush);
    }
}

// Without a usable font of its own the control draws with whatever font the dc already has.
void SelectControlFont(CWnd* control, CDC& dc) {
    if (CFont* f = control->GetFont(); f && f->GetSafeHandle()) dc.SelectObject(f);
}

UINT VirtualKeyOfToolkitKey(int key) {
    // The dispatcher's table is private to it; the controls need only the
    // keys an editor or a list acts on, plus letters and digits for OnKeyDown.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<UINT>('0' + (key - Qt::Key_0));
    // Relies on both key ranges being consecutive: F5 is four past F1 in each.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_Tab:
        // The toolkit reports Shift+Tab as a key of its own; here it is plain Tab again, and the
        // shift state has to be read separately.
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        default:
            // Zero stands for a key the controls have no code for.
            return 0;
    }
}

}  // namespace plat::detail

// ---- dialog-template factories ------------------------------------------------

namespace {

// A control made from a dialog template belongs to its window.
template <class Base>
class TemplateControl : public Base {
protected:
    // The last call a window gets, so the object can free itself here; nobody else may delete it
    // once its window exists.
    void PostNcDestroy() override { delete this; }
};

// One factory body for all control classes. Template positions and sizes are in dialog units and
// are converted separately, then joined into a pixel rectangle. Returns null if the window could
// not be created.
template <class Control>
CWnd* MakeFromTemplate(CWnd* dialog, const DialogControlTemplate& t) {
    const CSize pos = plat::DialogUnitsToPixels(t.x, t.y);
    const CSize size = plat::DialogUnitsToPixels(t.cx, t.cy);
    const CRect rect(pos.cx, pos.cy, pos.cx + size.cx, pos.cy + size.cy);
    auto* control = new TemplateControl<Control>();
    if (!control->CreateEx(t.exStyle, t.text, t.style | WS_CHILD, rect, dialog, t.id)) {
        delete control;
        return nullptr;
    }
    // The control takes over the dialog's font; FALSE leaves out a redraw, as the control has only
    // just been made.
    if (CFont* font = dialog->GetFont()) control->SetFont(font, FALSE);
    return control;
}

}  // namespace

namespace plat {

// The strings are the window class names that dialog templates use, so they must match exactly. A
// new kind of control needs a line here to be usable from a template.
void RegisterStandardControls() {
    RegisterControlFactory("BUTTON", MakeFromTemplate<CButton>);
    RegisterControlFactory("EDIT", MakeFromTemplate<CEdit>);
    RegisterControlFactory("COMBOBOX", MakeFromTemplate<CComboBox>);
    RegisterControlFactory("SCROLLBAR", MakeFromTemplate<CScrollBar>);
    RegisterControlFactory("msctls_trackbar32", MakeFromTemplate<CSliderCtrl>);
    RegisterControlFactory("STATIC", MakeFromTemplate<CStatic>);
    RegisterControlFactory("msctls_progress32", MakeFromTemplate<CProgressCtrl>);
}

}  // namespace plat
