// The table interpreter: one generic script for every question class.

#include "questions/interpreter.h"

#include "engine/buttonst.h"
#include "platform/imagelist.h"
#include "platform/menus.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "simkit/cad_menu.h"
#include "simkit/controls_ex.h"
#include "simkit/menu_path.h"
#include "simkit/tbcadcheck.h"
#include "simkit/transwnd.h"
#include "simkit/twodraw.h"

namespace questions {
namespace {

constexpr UINT kCommandLineId = 1;
constexpr UINT kComboId = 1010;
constexpr UINT kScrollId = 1007;
// TPM_RETURNCMD makes TrackPopupMenu return the chosen command itself, with 0 for a dismissed
// menu; PopupAt depends on that.
constexpr UINT kPopupFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;
constexpr COLORREF kDragMask = RGB(255, 255, 255);
constexpr DWORD kSbsLeftAlign = 0x2;  // a vertical bar at the left of its rectangle
// The selection window covers the whole recorded screen.
constexpr int kOverlayWidth = 800;
constexpr int kOverlayHeight = 600;

// Shows a standard cursor on a frame window for good: the window's own class
// cursor is cleared first so that moving the mouse does not reset it.
void ShowCursorOn(CFrame* wnd, int idc) {
    wnd->SetClassCursor(0);
    ::SetCursor(idc);
}

bool IsConfirmKey(int vk, bool enterOnly) { return vk == VK_RETURN || (vk == VK_SPACE && !enterOnly); }

}  // namespace

// Keeps a reference, not a copy: the table must outlive the question, and its rows must not move,
// because m_buttons holds pointers to their Accept entries.
TableQuestion::TableQuestion(const QuestionTable& table) : m_table(table) {}

TableQuestion::~TableQuestion() = default;

// The callbacks are static and get no question, so they start here. The cast gives null when there
// is no current question or it is not a table question, and the callers then leave at once.
TableQuestion* TableQuestion::Current() { return dynamic_cast<TableQuestion*>(g_pCurQuestion); }

// Frames count from 1 and the array from 0, so frame 3 is m_arrFrames[2]; a number outside 1 to
// m_nFrameCount gives null.
CFrame* TableQuestion::FrameWnd(int frame) const {
    if (frame < 1 || frame > m_nFrameCount) return nullptr;
    return m_arrFrames[frame - 1]->m_pFrameWnd;
}

// Reads the cursor at the moment of the call, not the position of the event being handled. For a
// frame without a window the point stays in screen coordinates.
CPoint TableQuestion::CursorIn(int frame) const {
    CPoint p;
    GetCursorPos(&p);
    if (CFrame* wnd = FrameWnd(frame)) wnd->ScreenToClient(&p);
    return p;
}

void TableQuestion::Name(int frame, const std::string& name, CWnd* wnd) { m_named[{frame, name}] = wnd; }

// Walks back from the given frame, so a later control hides an earlier one of the same name: with
// "cmd" built on frames 1 and 3, frame 2 finds the first and frame 4 the second.
CWnd* TableQuestion::Control(int frame, const std::string& name) const {
    for (int f = frame; f >= 1; --f) {
        auto it = m_named.find({f, name});
        if (it != m_named.end()) return it->second;
    }
    return nullptr;
}

CMenu_CADMain* TableQuestion::MenuBar(int frame, const std::string& name) const {
    for (int f = frame; f >= 1; --f) {
        auto it = m_menus.find({f, name});
        if (it != m_menus.end()) return it->second;
    }
    return nullptr;
}

// The method is recorded under the frame the action belongs to, before any move. Stay leaves the
// frame as it is, so the same action can succeed and be recorded again.
void TableQuestion::Succeed(int frame, const Accept& accept) {
    SaveMethod(frame, accept.method);
    switch (accept.then.kind) {
        case Then::Next: NextFrame(); break;
        case Then::Goto: GotoFrame(accept.then.frame); break;
        case Then::Stay: break;
    }
}

// All conditions must hold, and an empty list holds at once. A condition on a control that no
// frame up to this one has built fails.
bool TableQuestion::Holds(int frame, const Accept& accept) const {
    for (const Is& cond : accept.when) {
        CWnd* c = Control(frame, cond.control);
        if (!c) return false;
        bool ok = std::visit(
            [&](const auto& want) -> bool {
                using T = std::decay_t<decltype(want)>;
                // A bool asks a button whether it is exactly BST_CHECKED, so an indeterminate box
                // counts as off. An int is a selection index, a position or the raw check state,
                // by the kind of control.
                if constexpr (std::is_same_v<T, bool>) {
                    auto* b = dynamic_cast<CButton*>(c);
                    return b && (b->GetCheck() == BST_CHECKED) == want;
                } else if constexpr (std::is_same_v<T, int>) {
                    if (auto* combo = dynamic_cast<CComboBox*>(c)) return combo->GetCurSel() == want;
                    if (auto* bar = dynamic_cast<CScrollBar*>(c)) return bar->GetScrollPos() == want;
                    if (auto* slider = dynamic_cast<CSliderCtrl*>(c)) return slider->GetPos() == want;
                    if (auto* b = dynamic_cast<CButton*>(c)) return b->GetCheck() == want;
                    return false;
                } else {
                    // The whole text must equal one of the forms, case and spaces included: with
                    // "30" and "30.0000" accepted, "30.0" fails.
                    const std::string text = c->GetWindowText();
                    return std::find(want.begin(), want.end(), text) != want.end();
                }
            },
            cond.value);
        if (!ok) return false;
    }
    return true;
}

// Gives the first entry in table order that fits both pred and its own conditions, so the order of
// a row's entries decides between overlapping actions. pred runs first, which spares the control
// lookups for other kinds of action. The result points into the table.
template <class Pred>
const Accept* TableQuestion::Find(int frame, Pred&& pred) const {
    const FrameRow* row = m_table.Row(frame);
    if (!row) return nullptr;
    for (const Accept& a : row->accept) {
        if (pred(a) && Holds(frame, a)) return &a;
    }
    return nullptr;
}

// ---- frame set-up -----------------------------------------------------------------

void TableQuestion::InitFrame(int nFrame) {
    if (nFrame < 1 || nFrame > m_nFrameCount) {
        if (m_table.placeholder) AfxMessageBox("帧参数越界!", MB_OK);
        return;
    }
    // The default handlers go in before the set-up items, because ImageDrag and Band replace some
    // of them. Nothing here remembers earlier visits: a second call for the same frame would
    // create its controls again.
    m_pfnKey = &TableQuestion::OnKey;
    CFrame* wnd = FrameWnd(nFrame);
    wnd->m_pfnLButtonDblClk = &TableQuestion::OnLButtonDblClk;
    wnd->m_pfnRButtonDown = &TableQuestion::OnRButtonDown;
    wnd->m_pfnRButtonUp = &TableQuestion::OnRButtonUp;
    wnd->m_pfnLButtonDown = &TableQuestion::OnLButtonDown;
    wnd->m_pfnLButtonUp = &TableQuestion::OnLButtonUp;
    if (const FrameRow* row = m_table.Row(nFrame)) {
        for (const Setup& item : row->setup) Build(nFrame, item);
    }
    if (m_table.hooks.afterSetup) m_table.hooks.afterSetup(*this, nFrame);
}

// One handler per set-up kind.
struct SetupKinds {
    TableQuestion& q;
    int frame;
    CFrame* wnd;

    void operator()(const MenuBar& m) const {
        auto* bar = new CMenu_CADMain(wnd, m.x, m.y);
        // GetCadMenu answers only with a bar stored under the name "menu"; one with another name
        // is still closed by OnLButtonDown and found by MenuBar.
        q.m_menus[{frame, m.name}] = bar;
        g_pfnGetCadMenu = &TableQuestion::GetCadMenu;
        wnd->MoveChildren();
        for (const std::string& path : m.build) bar->BuildMenu(path);
        if (const FrameRow* row = q.m_table.Row(frame)) {
            for (const Accept& a : row->accept) {
                const auto* pick = std::get_if<MenuPick>(&a.event);
                if (!pick || pick->bar != m.name) continue;
                const simkit::MenuPath path(pick->path);
                if (CButtonST* b = bar->ItemButton(path.Menu(), path.Last())) {
                    b->m_pfnClick = &TableQuestion::OnMenuItem;
                    q.m_buttons[b] = {frame, &a};
                }
            }
        }
        for (const std::string& h : m.highlight) {
            CButtonST* b = nullptr;
            // Two forms: "bar 01" is title 1 of the bar and reads m_pBarBtn[0], while "01>20" goes
            // through the menu path to an item button. A title out of range or an item that is not
            // there adds nothing.
            if (h.rfind("bar ", 0) == 0) {
                int title = plat::ToInt(h.substr(4));
                if (title >= 1 && title <= simkit::kBarTitleCount) b = bar->m_pBarBtn[title - 1];
            } else {
                const simkit::MenuPath path(h);
                b = bar->ItemButton(path.Menu(), path.Last());
            }
            if (b) wnd->m_arrHighlight.push_back(b);
        }
    }

    void operator()(const CommandLine& c) const {
        auto* edit = new CEditEx();
        edit->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | (c.autoScroll ? ES_AUTOHSCROLL : 0), c.rect, wnd,
                     kCommandLineId);
        edit->SetWindowText("");
        edit->SetFont(g_pQuestionFont, TRUE);
        q.Name(frame, c.name, edit);
    }

    void operator()(const Button& b) const {
        auto* button = new CButtonST();
        button->Create("", WS_CHILD | WS_VISIBLE | (b.clipSiblings ? WS_CLIPSIBLINGS : 0), CRect(b.x, b.y, 5, 5),
                       wnd, b.id);
        const std::string stem = q.m_strId + "\\" + b.stem;
        // The pictures must be set before SizeToContent, which takes the button's size from them.
        button->SetBitmaps(q.GetImage(stem + "_in.jpg"), 2, q.GetImage(stem + "_out.jpg"), 2);
        button->SizeToContent();
        if (b.tooltip) button->SetTooltipText("", TRUE);
        button->m_pfnClick = &TableQuestion::OnButton;
        wnd->m_arrControls.push_back(button);
        if (b.highlight) wnd->m_arrHighlight.push_back(button);
        q.Name(frame, b.stem, button);
    }

    void operator()(const Check& c) const {
        auto* box = new CButtonEx();
        // The auto styles let the box change its own state on a click, so OnControl only has to
        // read it. WS_GROUP ends the previous radio group and starts the next.
        DWORD style = WS_CHILD | WS_VISIBLE | (c.radio ? BS_AUTORADIOBUTTON : BS_AUTOCHECKBOX) | (c.group ? WS_GROUP : 0);
        box->Create(c.caption, style, c.rect, wnd, c.id);
        if (c.on) box->SetCheck(BST_CHECKED);
        box->m_pfnClick = &TableQuestion::OnControl;
        q.Name(frame, c.name, box);
    }

    void operator()(const Combo& c) const {
        auto* combo = new CComboBox_Ex();
        combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | (c.dropList ? CBS_DROPDOWNLIST : CBS_DROPDOWN),
                      c.rect, wnd, kComboId);
        for (const std::string& item : c.items) combo->AddString(item);
        if (c.preset >= 0) combo->SetCurSel(c.preset);
        combo->m_pfnSelChange = &TableQuestion::OnControl;
        q.Name(frame, c.name, combo);
    }

    void operator()(const Scroll& s) const {
        auto* bar = new CScrollBarEx();
        bar->Create(WS_CHILD | WS_VISIBLE | (s.vertical ? SBS_VERT | kSbsLeftAlign : SBS_HORZ), s.rect, wnd, kScrollId);
        bar->SetScrollRange(s.min, s.max, TRUE);
        bar->SetScrollPos(s.pos, TRUE);
        bar->m_pfnVScroll = &TableQuestion::OnControl;
        bar->m_pfnHScroll = &TableQuestion::OnControl;
        q.Name(frame, s.name, bar);
    }

    void operator()(const Slider& s) const {
        auto* slider = new CSliderCtrlEx();
        slider->Create(WS_CHILD | WS_VISIBLE | (s.vertical ? TBS_VERT : TBS_HORZ), s.rect, wnd, s.id);
        slider->SetRange(s.min, s.max, FALSE);
        slider->SetPos(s.pos);
        slider->m_pfnReleasedCapture = &TableQuestion::OnControl;
        q.Name(frame, s.name, slider);
    }

    void operator()(const Field& f) const {
        auto* edit = new CEditEx();
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (f.autoScroll ? ES_AUTOHSCROLL : 0) |
                      (f.password ? ES_PASSWORD : 0);
        edit->Create(style, f.rect, wnd, kCommandLineId);
        if (f.textColor) edit->SetTextColor(*f.textColor);
        if (f.bkColor) edit->SetBkColor(*f.bkColor);
        if (f.fontHeight > 0) {
            edit->SetOwnFont(f.fontHeight);
        } else {
            edit->SetFont(g_pQuestionFont, TRUE);
        }
        edit->SetWindowText(f.preset);
        // Set after the preset text, so that writing the preset does not reach OnControl as a
        // change.
        edit->m_pfnChange = &TableQuestion::OnControl;
        q.Name(frame, f.name, edit);
    }

    void operator()(const ImageDrag& d) const {
        TableQuestion::DragState& state = q.m_drags[frame];
        state.dragging = FALSE;
        state.images = std::make_unique<CImageList>();
        state.images->Create(d.size.cx, d.size.cy, ILC_COLOR24 | ILC_MASK, 1, 1);
        // The drag picture comes with the question's own pictures.
        if (HBITMAP picture = q.GetImage(q.m_strId + "\\bk_drag.jpg")) state.images->Add(picture, kDragMask);
        // These take the place of the handlers InitFrame installed, so a left press on a drag
        // frame reaches neither OnLButtonDown nor the row's left Click entries. Right presses and
        // double clicks work as before.
        wnd->m_pfnLButtonDown = &TableQuestion::OnDragDown;
        wnd->m_pfnMouseMove = &TableQuestion::OnDragMove;
        wnd->m_pfnLButtonUp = &TableQuestion::OnDragUp;
    }

    void operator()(const Band&) const {
        // No release handler is needed: the drag runs in a window laid over the frame, and that
        // window reports its end to OnBandEnd.
        wnd->m_pfnLButtonDown = &TableQuestion::OnBandDown;
        wnd->m_pfnMouseMove = &TableQuestion::OnBandMove;
    }

    void operator()(const DeferClicks&) const { wnd->m_bDeferClick = TRUE; }

    void operator()(const FlyOut& f) const {
        auto* strip = new CTbCadCheck(wnd, f.x, f.y);
        q.m_flyouts[frame] = strip;
        g_pfnGetTbCadCheck = &TableQuestion::GetTbCadCheck;
        wnd->MoveChildren();
        if (const FrameRow* row = q.m_table.Row(frame)) {
            for (const Accept& a : row->accept) {
                const auto* pick = std::get_if<FlyPick>(&a.event);
                if (!pick || pick->button < 1 || pick->button > CTbCadCheck::kFlyButtons) continue;
                CButtonST* b = strip->m_pFlyBtn[pick->button - 1];
                b->m_pfnClick = &TableQuestion::OnFlyPick;
                q.m_buttons[b] = {frame, &a};
                wnd->m_arrHighlight.push_back(b);
            }
        }
        wnd->m_arrHighlight.push_back(strip->m_pBarBtn);
    }
};

void TableQuestion::Build(int frame, const Setup& item) { std::visit(SetupKinds{*this, frame, FrameWnd(frame)}, item); }

// ---- callbacks ------------------------------------------------------------------------

void TableQuestion::OnKey(int vk, int, int) {
    TableQuestion* q = Current();
    if (!q) return;
    const int f = q->m_nCurFrame;
    if (q->m_table.hooks.onKey && q->m_table.hooks.onKey(*q, vk)) return;
    const Accept* hit = q->Find(f, [&](const Accept& a) {
        return VisitKinds(
            a.event,
            [&](const Typed& e) {
                if (!IsConfirmKey(vk, e.enterOnly)) return false;
                CWnd* line = q->Control(f, e.line);
                if (!line) return false;
                std::string text = line->GetWindowText();
                // Only the typed text is lowered, so e.text must be written in lower case unless
                // exact is set: a typed "LINE" fits "line", but nothing typed fits "Line".
                return (e.exact ? text : plat::AsciiLower(text)) == e.text;
            },
            [&](const Key& e) {
                // A negative GetKeyState means the key is down. Without ctrl set the Ctrl key is
                // not looked at, so an entry for Ctrl with a key has to stand before one for the
                // same key alone.
                return static_cast<UINT>(vk) == e.vk && (!e.ctrl || GetKeyState(VK_CONTROL) < 0) &&
                       (e.held == 0 || GetKeyState(static_cast<int>(e.held)) < 0);
            },
            [&](const Confirm& e) { return IsConfirmKey(vk, e.enterOnly); },
            // Mouse, menu and control actions come through their own handlers.
            [](const OneOf<Click, MenuPick, Press, Popup, Changed, Dropped, Banded,
                           FlyPick> auto&) { return false; });
    });
    if (hit) q->Succeed(f, *hit);
}

// Walks the row itself instead of using Find, because a Popup first opens its menu and only then
// learns which entry answers. Clicks and popups are tried in table order, and one press sets off
// at most one of them.
void TableQuestion::MouseDown(Mouse button) {
    const int f = m_nCurFrame;
    const CPoint p = CursorIn(f);
    const FrameRow* row = m_table.Row(f);
    if (!row) return;
    for (const Accept& a : row->accept) {
        if (const auto* c = std::get_if<Click>(&a.event)) {
            if (c->button != button) continue;
            if (std::none_of(c->where.begin(), c->where.end(), [&](const Hot& h) { return h.Contains(p); })) continue;
            if (!Holds(f, a)) continue;
            Succeed(f, a);
            return;
        }
        if (const auto* pop = std::get_if<Popup>(&a.event)) {
            if (pop->button != button) continue;
            if (std::none_of(pop->where.begin(), pop->where.end(), [&](const Hot& h) { return h.Contains(p); })) continue;
            PopupAt(f, a);
            return;
        }
    }
}

void TableQuestion::PopupAt(int frame, const Accept& first) {
    const auto& pop = std::get<Popup>(first.event);
    CFrame* wnd = FrameWnd(frame);
    CPoint p = CursorIn(frame);
    wnd->ClientToScreen(&p);
    CMenu menu;
    if (!menu.LoadMenu(pop.menu)) return;
    UINT command = 0;
    // The menu shown is the first submenu of the resource. It is placed one pixel below the
    // cursor: a press at y 300 asks for 301.
    if (CMenu* sub = menu.GetSubMenu(0)) {
        command = static_cast<UINT>(sub->TrackPopupMenu(kPopupFlags, p.x, p.y + 1, wnd));
    }
    menu.DestroyMenu();
    if (command == 0) return;
    // Every popup of this menu on the frame may answer: each command its own method.
    const Accept* hit = Find(frame, [&](const Accept& a) {
        // Find also applies the when conditions here, which MouseDown did not test for the popup.
        // The rectangles are not compared again: the entry that opened the menu settled the place.
        const auto* other = std::get_if<Popup>(&a.event);
        return other && other->menu == pop.menu && other->button == pop.button && other->command == command;
    });
    if (hit) Succeed(frame, *hit);
}

int TableQuestion::OnLButtonDown(CWnd*) {
    TableQuestion* q = Current();
    if (!q) return 0;
    const int f = q->m_nCurFrame;
    const FrameRow* row = q->m_table.Row(f);
    // A press on a frame with a menu bar first closes the menus; it may still
    // be accepted in the same press.
    if (row && row->pressClosesMenus) {
        // Only bars built on the current frame are closed; a bar from an earlier frame keeps its
        // state.
        for (auto& [key, bar] : q->m_menus) {
            if (key.first != f) continue;
            bar->m_bMenuMode = FALSE;
            bar->HideAll();
        }
    }
    if (auto it = q->m_flyouts.find(f); it != q->m_flyouts.end()) {
        it->second->m_bOpen = FALSE;
        it->second->HideAll();
    }
    q->MouseDown(Mouse::Left);
    return 0;
}

// Windows delivers the first press of a double click as an ordinary left press, so a row that
// accepts both relies on DeferClicks to hold the single click back.
int TableQuestion::OnLButtonDblClk(CWnd*) {
    if (TableQuestion* q = Current()) q->MouseDown(Mouse::Double);
    return 0;
}

int TableQuestion::OnRButtonDown(CWnd*) {
    if (TableQuestion* q = Current()) q->MouseDown(Mouse::Right);
    return 0;
}

int TableQuestion::OnLButtonUp(CWnd*) { return 0; }
int TableQuestion::OnRButtonUp(CWnd*) { return 0; }
int TableQuestion::OnMouseMove(CWnd*) { return 0; }

int TableQuestion::OnMenuItem(CWnd* pItem) {
    TableQuestion* q = Current();
    if (!q) return 0;
    auto it = q->m_buttons.find(pItem);
    // Buttons of earlier frames stay in the map, so a click on one is ignored unless its frame is
    // the current one.
    if (it == q->m_buttons.end() || it->second.first != q->m_nCurFrame) return 0;
    const auto [frame, accept] = it->second;
    // The menus close before the conditions are tested, so they close on a refused pick too.
    if (CMenu_CADMain* bar = q->MenuBar(frame, std::get<MenuPick>(accept->event).bar)) {
        bar->m_bMenuMode = FALSE;
        bar->HideAll();
    }
    if (q->Holds(frame, *accept)) q->Succeed(frame, *accept);
    return 0;
}

int TableQuestion::OnFlyPick(CWnd* pButton) {
    TableQuestion* q = Current();
    if (!q) return 0;
    auto it = q->m_buttons.find(pButton);
    if (it == q->m_buttons.end() || it->second.first != q->m_nCurFrame) return 0;
    const auto [frame, accept] = it->second;
    if (auto fly = q->m_flyouts.find(frame); fly != q->m_flyouts.end()) {
        fly->second->m_bOpen = FALSE;
        fly->second->HideAll();
    }
    if (q->Holds(frame, *accept)) q->Succeed(frame, *accept);
    return 0;
}

CTbCadCheck* TableQuestion::GetTbCadCheck() {
    TableQuestion* q = Current();
    if (!q) return nullptr;
    // Looks back through earlier frames, unlike GetCadMenu. A current frame below 1 counts as 1,
    // so a strip on frame 1 is found even then.
    for (int f = std::max(q->m_nCurFrame, 1); f >= 1; --f) {
        if (auto it = q->m_flyouts.find(f); it != q->m_flyouts.end()) return it->second;
    }
    return nullptr;
}

int TableQuestion::OnButton(CWnd* pButton) {
    TableQuestion* q = Current();
    if (!q) return 0;
    const int f = q->m_nCurFrame;
    const Accept* hit = q->Find(f, [&](const Accept& a) {
        const auto* press = std::get_if<Press>(&a.event);
        // Compares controls, not names: a stem stands for the newest button of that name up to
        // this frame, so one hidden by a later namesake no longer matches.
        return press && q->Control(f, press->stem) == pButton;
    });
    if (hit) q->Succeed(f, *hit);
    return 0;
}

int TableQuestion::OnControl(CWnd* pControl) {
    TableQuestion* q = Current();
    if (!q) return 0;
    const int f = q->m_nCurFrame;
    // Each change runs the test again, and the when list picks the value that counts: a Changed
    // entry for a scroll bar with the condition 50 ignores 49 and succeeds at 50.
    const Accept* hit = q->Find(f, [&](const Accept& a) {
        const auto* changed = std::get_if<Changed>(&a.event);
        return changed && q->Control(f, changed->control) == pControl;
    });
    if (hit) q->Succeed(f, *hit);
    return 0;
}

CMenu_CADMain* TableQuestion::GetCadMenu() {
    TableQuestion* q = Current();
    if (!q) return nullptr;
    // A class with a bar on two frames answers with the bar of the current
    // frame; a frame without a bar of its own has none to answer with.
    auto it = q->m_menus.find({q->m_nCurFrame, "menu"});
    return it == q->m_menus.end() ? nullptr : it->second;
}

// ---- image drags ---------------------------------------------------------------------

namespace {
// The window handlers get only a window; this turns it back into a frame number, with 0 for a
// window that is no frame of the question.
int FrameOf(const TableQuestion& q, CWnd* wnd) {
    for (int f = 1; f <= q.m_nFrameCount; ++f) {
        if (q.FrameWnd(f) == wnd) return f;
    }
    return 0;
}

// Returns the first item of the kind, so the handlers would not see a second ImageDrag or Band on
// one frame.
template <class T>
const T* SetupOf(const QuestionTable& table, int frame) {
    if (const FrameRow* row = table.Row(frame)) {
        for (const Setup& s : row->setup) {
            if (const T* item = std::get_if<T>(&s)) return item;
        }
    }
    return nullptr;
}
}  // namespace

int TableQuestion::OnDragDown(CWnd* pWnd) {
    TableQuestion* q = Current();
    if (!q) return 0;
    const int f = FrameOf(*q, pWnd);
    const ImageDrag* d = SetupOf<ImageDrag>(q->m_table, f);
    if (!d || f != q->m_nCurFrame) return 0;
    const CPoint p = q->CursorIn(f);
    if (!d->from.Contains(p)) return 0;
    DragState& state = q->m_drags[f];
    CFrame* wnd = q->FrameWnd(f);
    state.dragging = TRUE;
    wnd->m_bCrossCursor = FALSE;
    ShowCursorOn(wnd, IDC_ARROW);
    // The hot spot is the picture's top left corner, so it hangs below and right of the cursor: 57
    // by 24 pixels at (100, 50) cover x 100 to 156 and y 50 to 73.
    state.images->BeginDrag(0, CPoint(0, 0));
    CImageList::DragEnter(wnd, p);
    wnd->SetCapture();
    return 0;
}

int TableQuestion::OnDragMove(CWnd* pWnd) {
    TableQuestion* q = Current();
    if (!q) return 0;
    const int f = FrameOf(*q, pWnd);
    const ImageDrag* d = SetupOf<ImageDrag>(q->m_table, f);
    if (!d) return 0;
    const CPoint p = q->CursorIn(f);
    CFrame* wnd = q->FrameWnd(f);
    if (q->m_drags[f].dragging) {
        CImageList::DragMove(p);
        return 0;
    }
    Hots cross = d->crossAt.empty() ? Hots{d->from, d->drop} : d->crossAt;
    bool inside = std::any_of(cross.begin(), cross.end(), [&](const Hot& h) { return h.Contains(p); });
    // The cursor is set only when the edge of a rectangle is crossed, with m_bCrossCursor
    // remembering the last state, not on each move.
    if (inside && !wnd->m_bCrossCursor) {
        wnd->m_bCrossCursor = TRUE;
        ShowCursorOn(wnd, IDC_CROSS);
    } else if (!inside && wnd->m_bCrossCursor) {
        wnd->m_bCrossCursor = FALSE;
        ShowCursorOn(wnd, IDC_ARROW);
    }
    return 0;
}

int TableQuestion::OnDragUp(CWnd* pWnd) {
    TableQuestion* q = Current();
    if (!q) return 0;
    const int f = FrameOf(*q, pWnd);
    const ImageDrag* d = SetupOf<ImageDrag>(q->m_table, f);
    if (!d || !q->m_drags[f].dragging) return 0;
    q->m_drags[f].dragging = FALSE;
    CFrame* wnd = q->FrameWnd(f);
    // Capture and drag picture are given up before the checks below, so none of the later returns
    // leaves them behind.
    ReleaseCapture();
    CImageList::DragLeave(wnd);
    CImageList::EndDrag();
    if (f != q->m_nCurFrame) return 0;
    // A drop in the rectangle needs a fitting Dropped entry. releaseAdvances works only for a
    // release elsewhere, and moves on without saving a method.
    if (d->drop.Contains(q->CursorIn(f))) {
        if (const Accept* hit = q->Find(f, [](const Accept& a) { return std::holds_alternative<Dropped>(a.event); })) {
            q->Succeed(f, *hit);
        }
    } else if (d->releaseAdvances) {
        q->NextFrame();
    }
    return 0;
}

// ---- rubber bands ---------------------------------------------------------------------

int TableQuestion::OnBandMove(CWnd* pWnd) {
    TableQuestion* q = Current();
    if (!q) return 0;
    const int f = FrameOf(*q, pWnd);
    const Band* band = SetupOf<Band>(q->m_table, f);
    if (!band || f != q->m_nCurFrame) return 0;
    CFrame* wnd = q->FrameWnd(f);
    bool near = Near(band->anchor, band->cursor).Contains(q->CursorIn(f));
    if (near && !wnd->m_bCrossCursor) {
        wnd->m_bCrossCursor = TRUE;
        ShowCursorOn(wnd, IDC_CROSS);
    } else if (!near && wnd->m_bCrossCursor) {
        wnd->m_bCrossCursor = FALSE;
        ShowCursorOn(wnd, IDC_ARROW);
    }
    return 0;
}

int TableQuestion::OnBandDown(CWnd* pWnd) {
    TableQuestion* q = Current();
    if (!q) return 0;
    const int f = FrameOf(*q, pWnd);
    const Band* band = SetupOf<Band>(q->m_table, f);
    if (!band || f != q->m_nCurFrame) return 0;
    if (!Near(band->anchor, band->grab).Contains(q->CursorIn(f))) return 0;
    // The overlay's callbacks receive a device context or the overlay, not the frame window, so
    // FrameOf cannot serve them; they read the frame from here.
    q->m_bandFrame = f;
    if (band->translucent) {
        // The window registers with the question and stays, hidden, after its drag.
        auto* selection = new CTransWnd(q->FrameWnd(f));
        q->m_pSelection = selection;
        selection->m_ptStart = band->anchor;
        selection->Create(CRect(0, 0, kOverlayWidth, kOverlayHeight));
        selection->m_ptTarget = band->target;
        selection->m_pfnEnd = &TableQuestion::OnBandEnd;
        selection->ShowWindow(SW_SHOW);
        return 0;
    }
    // The overlay deletes itself when the drag ends.
    auto* overlay = new CTwoDraw();
    overlay->m_ptAnchor = band->anchor;
    overlay->Create(q->FrameWnd(f));
    overlay->m_pfnDraw = &TableQuestion::OnBandDraw;
    overlay->m_ptTarget = band->target;
    overlay->m_pfnEnd = &TableQuestion::OnBandEnd;
    overlay->ShowWindow(SW_SHOW);
    return 0;
}

void TableQuestion::OnBandDraw(CDC* pDC) {
    TableQuestion* q = Current();
    if (!q || !pDC) return;
    const Band* band = SetupOf<Band>(q->m_table, q->m_bandFrame);
    if (!band) return;
    const CPoint a = band->anchor;
    // The moving corner is read afresh for each drawing. For an anchor at (100, 100) and a cursor
    // at (160, 140) the rectangle runs through (100, 140), (160, 140) and (160, 100) back to the
    // anchor.
    const CPoint c = q->CursorIn(q->m_bandFrame);
    CPen pen(PS_SOLID, 3, RGB(255, 0, 0));
    CPen* old = pDC->SelectObject(&pen);
    pDC->MoveTo(a.x, a.y);
    if (band->rectangle) {
        pDC->LineTo(a.x, c.y);
        pDC->LineTo(c.x, c.y);
        pDC->LineTo(c.x, a.y);
        pDC->LineTo(a.x, a.y);
    } else {
        pDC->LineTo(c.x, c.y);
    }
    // The pen is a local object, so the old one goes back into the context before the pen is
    // destroyed.
    pDC->SelectObject(old);
}

int TableQuestion::OnBandEnd(CWnd*) {
    TableQuestion* q = Current();
    if (!q) return 0;
    const int f = q->m_bandFrame;
    const Band* band = SetupOf<Band>(q->m_table, f);
    if (!band || f != q->m_nCurFrame) return 0;
    // A release off the target records nothing, and the learner can start again at the anchor.
    // With a target at (400, 300) and a hit of 5, (405, 295) counts and (406, 300) does not.
    if (!Near(band->target, band->hit).Contains(q->CursorIn(f))) return 0;
    ShowCursorOn(q->FrameWnd(f), IDC_ARROW);
    if (const Accept* hit = q->Find(f, [](const Accept& a) { return std::holds_alternative<Banded>(a.event); })) {
        q->Succeed(f, *hit);
    }
    return 0;
}

}  // namespace questions
