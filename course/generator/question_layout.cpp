/*
 * Turns a question's table into a plan: for each frame its scene, highlight figures, dialog box,
 * hint lines and the place of the hint panel. PlanQuestion runs the steps, and their order
 * matters. Figures come first because the dialog search reads them; dialogs are then planned over
 * all frames together, since one box can span several; hints and panels follow, because regions
 * change once a dialog is known and the panel's size depends on its lines. Throughout, an empty
 * rectangle means "no place on the picture", and AddOnce drops it.
 */
#include "question_layout.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <span>

#include "engine/frame_mgr.h"
#include "engine/frame_script.h"
#include "engine/helpdlg.h"
#include "generation_error.h"
#include "hint_text.h"
#include "menu_pictures.h"
#include "platform/text.h"
#include "program_folder.h"
#include "schematic_screen.h"
#include "simkit/menu_path.h"
#include "simkit/menu_tree.h"
#include "simkit/tbcadcheck.h"

namespace course {

namespace {

using namespace questions;

// The context menu of the program's icon on the recorded desktop: a question
// that asks for it starts on the desktop.
constexpr UINT kDesktopIconMenu = 230;
// The file menu's last item leaves the program.
constexpr const char* kExitMenuItem = "01>20";

constexpr int kButtonHeight = 23;
constexpr int kButtonLeastWidth = 75;
constexpr int kButtonPixelsPerByte = 6;  // a 12-pixel face: a Chinese character is two bytes
constexpr int kButtonTextRoom = 18;
constexpr int kComboClosedHeight = 21;

// The toolbar button with its fly-out, as its shared pictures make it: the
// button, and below it the fly-out with its buttons one under another.
constexpr CSize kFlyOutButton{25, 17};
constexpr CSize kFlyOutWindow{28, 76};
constexpr CPoint kFlyOutFirst{2, 2};
constexpr CSize kFlyOutItem{24, 18};

// A dialog box reaches this far around its controls, with its caption above.
constexpr int kDialogPad = 16;
constexpr int kDialogCaption = 22;
constexpr CSize kDialogLeast{280, 120};

// The program's hint panel: 17 pixels a line and a margin.
constexpr int kHintLineHeight = 17;
constexpr int kHintHeightMargin = 25;
// Places tried for the panel lie this far apart; it keeps this far off targets.
constexpr int kPanelStep = 8;
constexpr int kPanelMargin = 6;

bool InToolbars(const CPoint& p) {
    return screen::kToolbarRows.PtInRect(p) || screen::kLeftToolbar.PtInRect(p) ||
           screen::kRightToolbar.PtInRect(p);
}

bool Small(const CRect& r, int most) {
    return r.Width() <= most && r.Height() <= most;
}

// Rectangles that merely touch share no area and do not count as overlapping.
bool Overlaps(const CRect& a, const CRect& b) {
    return !a.Intersect(b).IsRectEmpty();
}

long Area(const CRect& r) {
    // The test for empty keeps two negative sides from multiplying into a positive area, and the
    // cast makes the product a long before it can overflow an int.
    return r.IsRectEmpty() ? 0 : static_cast<long>(r.Width()) * r.Height();
}

// Entry k belongs to title k + 1, which relies on the tree listing its top-level menus in bar
// order.
std::vector<int> DropDownOffsets() {
    std::vector<int> dx;
    for (const simkit::MenuRow& m : simkit::kMenuTree) {
        if (simkit::MenuLevel(m.path) == 1) dx.push_back(m.dx);
    }
    return dx;
}

CRect BarRect(const MenuBar& bar) {
    const CRect last = BarTitleRect(bar, simkit::kBarTitleCount);
    return {bar.x, bar.y, last.right + simkit::kBarTitleGap, bar.y + kBarHeight};
}

// True for the file menu's exit item, Ctrl+Q, "exit" or "quit" typed in any case, and a left click
// on a small spot in the window's close corner. PlanQuestion uses it to decide whether the final
// frame shows the desktop. The remaining event kinds are listed by name, so a new kind has to be
// placed here on purpose.
bool LeavesProgram(const Accept& a) {
    return VisitKinds(
        a.event, [](const MenuPick& pick) { return pick.path == kExitMenuItem; },
        [](const Key& key) { return key.ctrl && key.vk == 'Q'; },
        [](const Typed& typed) {
            const std::string word = plat::AsciiLower(typed.text);
            return word == "exit" || word == "quit";
        },
        [](const Click& click) {
            return click.button == Mouse::Left &&
                   std::any_of(click.where.begin(), click.where.end(), [](const Hot& h) {
                       const CRect r = WindowRect(h);
                       // The size limit keeps a large area that happens to be centred on the
                       // corner from passing for the close box.
                       return screen::kCloseCorner.PtInRect(r.CenterPoint()) &&
                              Small(r, screen::kToolButtonMost);
                   });
        },
        [](const OneOf<Press, Popup, Confirm, Changed, Dropped, Banded, FlyPick> auto&) {
            return false;
        });
}

// The window of a control; a combo box without its list; empty for the
// items that are no window of their own.
CRect SetupRect(const Setup& s) {
    return VisitKinds(
        s,
        [](const Button& item) {
            // The set-up gives a button's corner but no size; the size follows from the label, so
            // that the rectangle matches the picture drawn for it.
            return CRect(CPoint(item.x, item.y), ButtonPictureSize(ButtonLabel(item.stem)));
        },
        [](const Combo& item) {
            const CRect& r = item.rect;
            // The control's rectangle includes its drop-down list: one that is 100 pixels high is
            // cut to the closed 21, while a lower one keeps its own height.
            return CRect{r.left, r.top, r.right, r.top + std::min(r.Height(), kComboClosedHeight)};
        },
        [](const FlyOut& item) { return CRect(CPoint(item.x, item.y), kFlyOutButton); },
        [](const OneOf<CommandLine, Check, Scroll, Slider, Field> auto& item) { return item.rect; },
        [](const OneOf<MenuBar, ImageDrag, Band, DeferClicks> auto&) { return CRect{}; });
}

CRect FlyOutWindow(const FlyOut& f) {
    return CRect(CPoint(f.x, f.y + CTbCadCheck::kFlyoutBelow), kFlyOutWindow);
}

// Buttons count from 1: the first lies 2 pixels in from the window's corner both ways, and each
// further one is a kFlyButtonStep lower.
CRect FlyOutItem(const FlyOut& f, int k) {
    const CRect window = FlyOutWindow(f);
    return CRect(CPoint(window.left + kFlyOutFirst.x,
                        window.top + kFlyOutFirst.y + CTbCadCheck::kFlyButtonStep * (k - 1)),
                 kFlyOutItem);
}

// Buttons in the toolbars, the status bar or the taskbar are tools, not
// parts of a dialog.
bool IsDialogItem(const Setup& s) {
    return VisitKinds(
        s,
        [&s](const Button&) {
            const CPoint c = SetupRect(s).CenterPoint();
            // The button's centre decides, so one that sticks out over the edge of a toolbar still
            // counts as a tool.
            return !InToolbars(c) && !screen::kStatusBar.PtInRect(c) &&
                   !screen::kTaskbar.PtInRect(c) && !screen::kTitleBar.PtInRect(c);
        },
        [](const OneOf<Check, Combo, Scroll, Slider, Field> auto&) { return true; },
        [](const OneOf<MenuBar, CommandLine, ImageDrag, Band, DeferClicks, FlyOut> auto&) {
            return false;
        });
}

const char* SetupName(const Setup& s) {
    // Null for an item without a name, which callers must test for. The characters belong to the
    // set-up item, so the pointer is good only as long as that item is.
    const std::string* name = NameOf(s);
    return name ? name->c_str() : nullptr;
}

// A message's buttons sit at its bottom, below its text; other dialogs grow
// evenly around their controls.
CRect DialogAround(const CRect& items, bool message) {
    // For controls spanning 100 to 300 across and 200 to 223 down, this gives 84 to 316 and 162 to
    // 239, a box of 232 by 77. Widening adds (280 - 232 + 1) / 2 = 24 on both sides. A message
    // then grows upwards to a top of 119, while another dialog grows by 22 above and below.
    CRect box(items.left - kDialogPad, items.top - kDialogPad - kDialogCaption,
              items.right + kDialogPad, items.bottom + kDialogPad);
    if (box.Width() < kDialogLeast.cx) box.InflateRect((kDialogLeast.cx - box.Width() + 1) / 2, 0);
    if (box.Height() < kDialogLeast.cy) {
        if (message) {
            box.top = box.bottom - kDialogLeast.cy;
        } else {
            box.InflateRect(0, (kDialogLeast.cy - box.Height() + 1) / 2);
        }
    }
    // Keep it on the screen above the taskbar, moving before cutting.
    const CRect room(0, 0, screen::kScreen.right, screen::kTaskbar.top);
    // Right and bottom are handled before left and top, so a box larger than the room ends up
    // aligned at the top left and the final intersection cuts its right and lower parts.
    if (box.right > room.right) box.OffsetRect(room.right - box.right, 0);
    if (box.bottom > room.bottom) box.OffsetRect(0, room.bottom - box.bottom);
    if (box.left < room.left) box.OffsetRect(room.left - box.left, 0);
    if (box.top < room.top) box.OffsetRect(0, room.top - box.top);
    return box.Intersect(room);
}

// The rectangles a frame's actions aim at on the picture itself (not at
// its controls): clicks, right clicks, drags.
std::vector<CRect> HotRects(const FrameRow& row) {
    // Takes in the places of the accepted events and both ends of image drags. PlanDialogs
    // compares the number of these with the ones lying inside a possible dialog, so a source added
    // here also affects which frames join a dialog.
    std::vector<CRect> out;
    for (const Accept& a : row.accept) {
        if (const Hots* where = WhereOf(a.event)) {
            for (const Hot& h : *where) out.push_back(WindowRect(h));
        }
    }
    for (const Setup& s : row.setup) {
        if (const auto* d = std::get_if<ImageDrag>(&s)) {
            out.push_back(WindowRect(d->from));
            out.push_back(WindowRect(d->drop));
        }
    }
    return out;
}

// What a frame holds that may belong to a dialog.
struct DialogWork {
    bool eligible = false;  // a handled frame of the program window, not the last
    bool menuBar = false;
    bool ownPartsOnly = false;  // works on menus, toolbars, the command line only
    bool onlyButtons = true;
    CRect items;                // its dialog controls
    std::vector<CRect> inside;  // its clicks and drags off the window's own parts
    // True for a frame with nothing to locate on the picture, such as one answered by a key press.
    // It gives no evidence that a message has gone, so an open message stays open over it.
    bool KeysOnly() const { return items.IsRectEmpty() && inside.empty() && !ownPartsOnly; }
};

DialogWork WorkOf(const FramePlan& f) {
    DialogWork w;
    w.eligible = !f.last && f.scene == Scene::Application;
    // Without a row the frame stays eligible but has no work, so an open dialog carries on across
    // it.
    if (!f.row) return w;
    for (const Setup& s : f.row->setup) {
        w.menuBar = w.menuBar || std::holds_alternative<MenuBar>(s);
        if (!IsDialogItem(s)) continue;
        w.items = w.items.Union(SetupRect(s));
        w.onlyButtons = w.onlyButtons && std::holds_alternative<Button>(s);
    }
    for (const CRect& r : HotRects(*f.row)) {
        // Runs before the frames have their dialog boxes, so a spot off the window's own parts
        // comes back as DrawingArea whether or not a dialog will cover it.
        if (RegionOf(f, r) == Region::DrawingArea) w.inside.push_back(r);
    }
    // Needs at least one figure: a frame with no figures says nothing about where the work is and
    // must not close a dialog.
    w.ownPartsOnly = w.inside.empty() && w.items.IsRectEmpty() && !f.figures.empty() &&
                     std::none_of(f.figures.begin(), f.figures.end(), [&](const CRect& r) {
                         return RegionOf(f, r) == Region::DrawingArea;
                     });
    return w;
}

// Dialogs are not in the tables: a frame whose set-up builds dialog controls
// shows one, and it stays open over the following frames while their work
// lies inside it, until a frame works on the window's own parts only (menus,
// toolbars, the command line), shows the menu bar or is the finished screen.
// A message (buttons only) closes as soon as the next frame's work lies
// elsewhere. Clicks just before the controls appear (picking a file in a file
// dialog before its open button) are taken to be in the same dialog. The box
// takes in the controls and the clicks of all its frames.
void PlanDialogs(std::vector<FramePlan>& frames) {
    struct Run {
        // Indices into frames, counted from 0, while a frame's own number counts from 1.
        std::size_t first = 0, last = 0;  // frame indices, inclusive
        CRect area;
        bool message = true;
        CRect Box() const { return DialogAround(area, message); }
    };
    std::vector<DialogWork> work;
    for (const FramePlan& f : frames) work.push_back(WorkOf(f));

    std::vector<Run> runs;
    std::optional<Run> run;
    const auto close = [&] {
        if (run) runs.push_back(*run);
        run.reset();
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const DialogWork& w = work[i];
        if (!w.eligible) {
            close();
            continue;
        }
        // Closing comes before opening, so a frame that shows the menu bar and also builds dialog
        // controls ends the old dialog and begins a new one.
        if (run && (w.menuBar || w.ownPartsOnly)) close();
        if (run && run->message && !w.KeysOnly()) {
            const CRect box = run->Box();
            // Compares with the box as grown so far, not just its controls, so a click on the
            // message's empty space also keeps it open.
            const bool stays = Overlaps(w.items, box) ||
                               std::any_of(w.inside.begin(), w.inside.end(),
                                           [&](const CRect& r) { return Overlaps(r, box); });
            if (!stays) close();
        }
        // Clicks alone cannot start a dialog here; they may be drawing work. Those made just
        // before the controls appear are picked up by the backward pass below.
        if (!run && w.items.IsRectEmpty()) continue;
        if (!run) {
            run.emplace();
            run->first = i;
        }
        run->last = i;
        run->area = run->area.Union(w.items);
        for (const CRect& r : w.inside) run->area = run->area.Union(r);
        // One frame with another kind of control, or with a click inside, makes the whole run an
        // ordinary dialog for good.
        run->message = run->message && w.onlyButtons && w.inside.empty();
    }
    close();

    std::size_t floor = 0;  // a run reaches back no further than the one before it
    for (Run& r : runs) {
        while (r.first > floor) {
            const DialogWork& w = work[r.first - 1];
            const FrameRow* row = frames[r.first - 1].row;
            const bool buildsNothing =
                row && std::all_of(row->setup.begin(), row->setup.end(), [](const Setup& s) {
                    return std::holds_alternative<DeferClicks>(s);
                });
            // The step back stops at a frame that is not eligible, sets anything up besides
            // deferred clicks, or has no clicks inside. The count test also stops it when some of
            // the frame's places lie on the window's own parts. So a click on a file in one frame
            // joins the open button built in the next.
            if (!w.eligible || !buildsNothing || w.inside.empty() ||
                w.inside.size() != HotRects(*row).size())
                break;
            --r.first;
            for (const CRect& c : w.inside) r.area = r.area.Union(c);
            r.message = false;
        }
        // A run over indices 2 to 4 sets this to 5, so the next run cannot claim frame 4 again and
        // overwrite its dialog.
        floor = r.last + 1;
        // Worked out after the run has reached back, so its frames share one box and the dialog
        // does not change size from frame to frame.
        const CRect box = r.Box();
        for (std::size_t i = r.first; i <= r.last; ++i) {
            frames[i].dialog = box;
            frames[i].message = r.message;
        }
    }
}

void AddOnce(std::vector<CRect>& list, const CRect& r) {
    // Keeps the order of arrival, which matters: PlanPanel places the hint panel near the first
    // figure of the list.
    if (r.IsRectEmpty()) return;
    if (std::find(list.begin(), list.end(), r) == list.end()) list.push_back(r);
}

// A confirming action names no command line, so the first one in the set-up stands for it.
const CommandLine* FirstCommandLine(const FrameRow& row) {
    for (const Setup& s : row.setup) {
        if (const auto* c = std::get_if<CommandLine>(&s)) return c;
    }
    return nullptr;
}

// The targets of one action, where its highlight figures go.
void TargetsOf(const Accept& a, const FrameRow& row, std::vector<CRect>& out) {
    VisitKinds(
        a.event,
        [&](const OneOf<Click, Popup> auto& e) {
            for (const Hot& h : e.where) AddOnce(out, WindowRect(h));
        },
        [&](const MenuPick& e) {
            // A menu pick marks just the title on the bar. The rows below it are not on the
            // picture until the menu is opened.
            if (const MenuBar* bar = FindMenuBar(row, e.bar))
                AddOnce(out, BarTitleRect(*bar, simkit::MenuPath(e.path).Title()));
        },
        [&](const Press& e) { AddOnce(out, ControlRect(row, e.stem)); },
        [&](const Typed& e) { AddOnce(out, ControlRect(row, e.line)); },
        [&](const Confirm&) {
            if (const CommandLine* line = FirstCommandLine(row)) AddOnce(out, line->rect);
        },
        [&](const Changed& e) { AddOnce(out, ControlRect(row, e.control)); },
        [&](const Dropped&) {
            for (const Setup& s : row.setup) {
                if (const auto* d = std::get_if<ImageDrag>(&s)) {
                    AddOnce(out, WindowRect(d->from));
                    AddOnce(out, WindowRect(d->drop));
                }
            }
        },
        [&](const Banded&) {
            for (const Setup& s : row.setup) {
                if (const auto* b = std::get_if<Band>(&s)) {
                    AddOnce(out, WindowRect(Near(b->anchor, b->grab)));
                    AddOnce(out, WindowRect(Near(b->target, b->hit)));
                }
            }
        },
        [&](const FlyPick& e) {
            for (const Setup& s : row.setup) {
                if (const auto* f = std::get_if<FlyOut>(&s)) {
                    // Both the toolbar button and the button in its fly-out are marked, since the
                    // learner needs the first to reach the second.
                    AddOnce(out, SetupRect(s));
                    AddOnce(out, FlyOutItem(*f, e.button));
                }
            }
        },
        // A key has no place of its own on the picture.
        [](const Key&) {});
    // Controls whose state the action depends on are marked too, after the action's own target.
    for (const Is& is : a.when) AddOnce(out, ControlRect(row, is.control));
}

std::vector<const Accept*> InMethodOrder(const FrameRow& row) {
    std::vector<const Accept*> out;
    for (const Accept& a : row.accept) out.push_back(&a);
    // The stable sort keeps the table's order among actions that share a method number. The result
    // holds pointers into row.accept, so the row must not change while they are used.
    std::stable_sort(out.begin(), out.end(),
                     [](const Accept* x, const Accept* y) { return x->method < y->method; });
    return out;
}

void PlanFigures(FramePlan& f) {
    if (!f.row) return;
    // Figures follow the method order, so the first method's target usually leads the list and
    // draws the panel towards it.
    for (const Accept* a : InMethodOrder(*f.row)) TargetsOf(*a, *f.row, f.figures);
    // Targets may reach past the screen. They are cut here, and those left with no area are
    // dropped next.
    for (CRect& r : f.figures) r = r.Intersect(screen::kScreen);
    std::erase_if(f.figures, [](const CRect& r) { return r.IsRectEmpty(); });
}

void PlanHints(FramePlan& f, const QuestionPlan& plan) {
    if (!f.row) return;
    const int methods = MethodCount(*f.row);
    for (int k = 1; k <= methods; ++k) {
        std::vector<const Accept*> ways;
        for (const Accept& a : f.row->accept) {
            if (a.method == k) ways.push_back(&a);
        }
        // HintText receives the frame after its dialog has been set, so it can tell a spot in a
        // dialog from one in the drawing.
        std::string line = HintText(ways, f, plan);
        // Fails the build for a character the GBK frame script cannot hold.
        const std::string gbk =
            ToGbk(line, plat::Format("question %d, frame %d, hint line %d", plan.id, f.frame, k));
        // The colour prefix takes 14 bytes of the script value, so a line may hold at most
        // kMaxScriptValue - 14 bytes in GBK. The GBK text serves just for these checks; the plan
        // keeps the line in UTF-8.
        if (gbk.size() + std::string_view("(255,255,255),").size() > engine::kMaxScriptValue)
            throw GenerationError(
                plat::Format("question %d, frame %d, hint line %d: too long", plan.id, f.frame, k));
        f.hints.push_back(std::move(line));
    }
}

void PlanPanel(FramePlan& f) {
    // A frame without hint lines gets no panel. Since PlanHints adds lines only to frames with a
    // row, f.row can be used below without a test.
    if (f.hints.empty()) return;
    // Two strengths of avoidance: keepClear holds what the panel may cover only as a last resort,
    // while covering something in this list merely makes a place less welcome.
    std::vector<CRect> rather;
    f.keepClear = f.figures;
    if (f.dialog) rather.push_back(*f.dialog);
    for (const Setup& s : f.row->setup) {
        AddOnce(f.keepClear, SetupRect(s));
        VisitKinds(
            s, [&](const MenuBar& bar) { rather.push_back(BarRect(bar)); },
            [&](const Combo& combo) { rather.push_back(combo.rect); },
            [&](const ImageDrag& drag) {
                AddOnce(f.keepClear, WindowRect(drag.from));
                AddOnce(f.keepClear, WindowRect(drag.drop));
            },
            [&](const FlyOut& fly) { AddOnce(f.keepClear, FlyOutWindow(fly)); },
            [&](const Band& band) {
                CRect box(band.anchor.x, band.anchor.y, band.target.x, band.target.y);
                // The target may lie above or to the left of the anchor, which would give negative
                // sides and no overlap at all.
                box.NormalizeRect();
                rather.push_back(box);
            },
            [](const OneOf<CommandLine, Button, Check, Scroll, Slider, Field, DeferClicks> auto&) {
            });
    }
    // The menus a pick opens on its way must stay clickable.
    for (const Accept& a : f.row->accept) {
        if (const auto* pick = std::get_if<MenuPick>(&a.event)) {
            if (const MenuBar* bar = FindMenuBar(*f.row, pick->bar)) {
                // The whole menu windows are merely better left free, but the rows on the way to
                // the pick go into keepClear.
                for (const CRect& w : MenuWindowsTo(*bar, pick->path)) rather.push_back(w);
                for (const CRect& r : MenuRowsTo(*bar, pick->path)) AddOnce(f.keepClear, r);
            }
        }
    }
    // With no figure to stay close to, the panel is drawn to the upper right corner of the drawing
    // area.
    const CPoint near = f.figures.empty()
                            ? CPoint{screen::kDrawingArea.right, screen::kDrawingArea.top}
                            : f.figures.front().CenterPoint();
    f.panel = PlaceHintPanel(HintPanelSize(f.hints), f.keepClear, rather, near);
}

}  // namespace

CRect WindowRect(const Hot& hot) {
    // A hot spot includes its right and bottom pixels, a CRect does not: a spot from 10 to 19 is
    // 10 pixels wide and becomes 10 to 20.
    return {hot.l, hot.t, hot.r + 1, hot.b + 1};
}

// The centre of the rectangle picks the region, and the first match wins, so the order of the
// tests is part of the rule. A dialog comes first because it lies over the window's parts. The
// small corner boxes come before the strips, and a larger rectangle centred on such a corner falls
// through to the later tests.
Region RegionOf(const FramePlan& frame, const CRect& rect) {
    const CPoint c = rect.CenterPoint();
    if (frame.scene == Scene::Desktop) {
        if (screen::kTaskbar.PtInRect(c)) return Region::Taskbar;
        // An icon must be neither too small nor too large; a spot outside these limits counts as
        // plain desktop.
        const bool iconSized = rect.Width() >= screen::kIconLeast &&
                               rect.Height() >= screen::kIconLeast &&
                               Small(rect, screen::kIconMost);
        return iconSized ? Region::DesktopIcon : Region::Desktop;
    }
    if (frame.dialog && frame.dialog->PtInRect(c)) return Region::Dialog;
    const bool small = Small(rect, screen::kToolButtonMost);
    if (screen::kCloseCorner.PtInRect(c) && small) return Region::CloseBox;
    if (screen::kTitleBar.PtInRect(c)) return Region::TitleBar;
    if (screen::kDocumentCorner.PtInRect(c) && small) return Region::DocumentClose;
    if (screen::kMenuStrip.PtInRect(c)) return Region::MenuStrip;
    if (InToolbars(c))
        return Small(rect, screen::kToolButtonMost) ? Region::ToolButton : Region::Toolbar;
    if (screen::kLayoutTabs.PtInRect(c)) return Region::LayoutTabs;
    if (screen::kCommandWindow.PtInRect(c)) return Region::CommandWindow;
    if (screen::kStatusBar.PtInRect(c)) return Region::StatusBar;
    if (screen::kTaskbar.PtInRect(c)) return Region::Taskbar;
    return Region::DrawingArea;
}

std::string ButtonLabel(const std::string& stem) {
    // The words the scripts' button stems are made of, and what the buttons say.
    static const std::pair<const char*, const char*> kWords[] = {
        {"yes", "是(Y)"},         {"no", "否(N)"},           {"ok", "确定"},
        {"cancel", "取消"},       {"close", "关闭"},         {"save", "保存(S)"},
        {"open", "打开(O)"},      {"new", "新建(N)..."},     {"apply", "应用(A)"},
        {"help", "帮助(H)"},      {"key", "键盘(K)..."},     {"zhiding", "指定(A)"},
        {"ml", "命令"},           {"fx", "方向(D)..."},      {"browse", "浏览(B)..."},
        {"delete", "删除(D)"},    {"del", "删除(D)"},        {"next", "下一步(N)"},
        {"back", "上一步(B)"},    {"finish", "完成"},        {"print", "打印"},
        {"plot", "打印"},         {"preview", "预览(P)..."}, {"current", "置为当前(C)"},
        {"modify", "修改(M)..."}, {"rename", "重命名(R)"},   {"reset", "重置(R)"},
        {"load", "加载(L)..."},   {"add", "添加(A)"},        {"remove", "删除(R)"},
        {"exit", "退出"},         {"quit", "退出"},          {"select", "选择(S)"},
        {"pick", "拾取点(K)"},    {"options", "选项(O)..."}, {"up", "上移(U)"},
        {"down", "下移(D)"},      {"copy", "复制(C)"},       {"paste", "粘贴(P)"},
        {"edit", "编辑(E)"},      {"find", "查找(F)"},       {"replace", "替换(R)"},
        {"import", "输入(I)..."}, {"export", "输出(E)..."},  {"more", "详细信息(M)"},
    };
    // "btn_OK1" becomes "btn_ok1", then "ok1", then "ok", and gives 确定. A word missing from the
    // table is shown as it is, so "btn_foo2" reads "foo". A stem with nothing left, such as
    // "btn_12", is returned whole.
    std::string word = plat::AsciiLower(stem);
    if (word.rfind("btn_", 0) == 0) word.erase(0, 4);
    // btn_ok1 is a second OK button.
    while (!word.empty() && word.back() >= '0' && word.back() <= '9') word.pop_back();
    for (const auto& [w, label] : kWords) {
        if (word == w) return label;
    }
    return word.empty() ? stem : word;
}

CSize ButtonPictureSize(const std::string& label) {
    // Measured in GBK bytes, so a Chinese character counts double. "置为当前(C)" has 11 bytes and gets
    // 11 * 6 + 18 = 84 pixels; "确定" has 4, which gives 42 and is raised to the least width of 75.
    const int bytes = static_cast<int>(plat::Utf8ToGbk(label).size());
    return {std::max(kButtonLeastWidth, bytes * kButtonPixelsPerByte + kButtonTextRoom),
            kButtonHeight};
}

const ButtonFace* FindButton(const QuestionPlan& plan, const std::string& stem) {
    for (const ButtonFace& b : plan.buttons) {
        if (b.stem == stem) return &b;
    }
    return nullptr;
}

const Setup* FindControl(const FrameRow& row, const std::string& name) {
    for (const Setup& s : row.setup) {
        const char* n = SetupName(s);
        // Menu bars have names as well but are left out here; FindMenuBar looks them up. The
        // result points into the row's set-up.
        if (n && name == n && !std::holds_alternative<MenuBar>(s)) return &s;
    }
    return nullptr;
}

CRect ControlRect(const FrameRow& row, const std::string& name) {
    const Setup* s = FindControl(row, name);
    // An unknown name gives an empty rectangle, which AddOnce drops, so the action simply has no
    // figure there.
    return s ? SetupRect(*s) : CRect{};
}

const MenuBar* FindMenuBar(const FrameRow& row, const std::string& name) {
    for (const Setup& s : row.setup) {
        if (const auto* bar = std::get_if<MenuBar>(&s); bar && bar->name == name) return bar;
    }
    return nullptr;
}

CRect BarTitleRect(const MenuBar& bar, int title) {
    // The tree is constant, so the offsets are gathered once, on the first call.
    static const std::vector<int> dx = DropDownOffsets();
    // Titles count from 1. A number outside the bar gives an empty rectangle instead of reading
    // past the offsets.
    if (title < 1 || title > static_cast<int>(dx.size())) return {};
    const std::size_t k = static_cast<std::size_t>(title - 1);
    // Width reaches to the next drop-down less the gap, the same rule the title pictures are drawn
    // by, so the figure fits the picture.
    const int width =
        k + 1 < dx.size() ? dx[k + 1] - dx[k] - simkit::kBarTitleGap : screen::kLastMenuTitleWidth;
    const int left = bar.x + dx[k] + simkit::kBarTitleFirstX;
    const int top = bar.y + simkit::kBarTitleTop;
    return {left, top, left + width, top + kBarTitleHeight};
}

std::vector<CRect> MenuWindowsTo(const MenuBar& bar, const std::string& path) {
    std::vector<CRect> out;
    const std::span<const simkit::MenuRow> tree(simkit::kMenuTree);
    const simkit::MenuPath parts(path);
    // Every menu on the way: "06>24>02" opens 06 and 06_24.
    for (std::size_t k = 1; k < parts.Size(); ++k) {
        const int row = simkit::FindMenu(parts.MenuOf(k));
        // A menu the tree does not hold ends the walk, and the windows found up to there are
        // returned.
        if (row < 0) break;
        const simkit::MenuRow& m = simkit::kMenuTree[row];
        out.push_back(CRect(CPoint(bar.x + m.dx, bar.y + m.dy), MenuPictureSize(m, tree))
                          .Intersect(screen::kScreen));
    }
    return out;
}

std::vector<CRect> MenuRowsTo(const MenuBar& bar, const std::string& path) {
    const simkit::MenuPath parts(path);
    // Starts with the bar title: "06>24>02" gives title 6, row 24 of menu 06 and row 2 of menu
    // 06_24, which are the places the learner clicks in turn.
    std::vector<CRect> out{BarTitleRect(bar, parts.Title())};
    const std::span<const simkit::MenuRow> tree(simkit::kMenuTree);
    for (std::size_t k = 1; k < parts.Size(); ++k) {
        const int row = simkit::FindMenu(parts.MenuOf(k));
        if (row < 0) break;
        const simkit::MenuRow& m = simkit::kMenuTree[row];
        const int item = parts.Number(k);
        const CSize window = MenuPictureSize(m, tree);
        const CPoint corner(bar.x + m.dx + m.itemX, bar.y + m.dy + simkit::ItemTop(m, item));
        // Uses the picture's size, which may have been cut to the frame, so a row is no wider than
        // the menu shows it.
        out.push_back(CRect(corner, CSize(window.cx - 2 * m.itemX, simkit::kItemStep))
                          .Intersect(screen::kScreen));
    }
    return out;
}

// The width comes from the engine's own measuring function, so the room planned is the room the
// panel will take. The frame refers to the lines by pointer, so the deque gets its full size first
// and must not grow. Two lines give a height of 17 * 2 + 25 = 59.
CSize HintPanelSize(const std::vector<std::string>& lines) {
    CFrameInfo frame;
    std::deque<CHelpLine> help(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        help[k].m_strText = lines[k];
        frame.m_HelpInfo.m_arrLines.push_back(&help[k]);
    }
    return {HelpPanelWidthFor(frame),
            kHintLineHeight * static_cast<int>(lines.size()) + kHintHeightMargin};
}

CRect PlaceHintPanel(CSize size, const std::vector<CRect>& keepClear,
                     const std::vector<CRect>& rather, CPoint near) {
    // A panel larger than the screen leaves no room to move, and 0 is then the one position tried
    // in that direction.
    const CSize room(std::max(0, screen::kScreen.Width() - size.cx),
                     std::max(0, screen::kScreen.Height() - size.cy));
    std::vector<int> xs, ys;
    // The far edge is added after the loop because the step seldom hits it: a room of 100 gives 0,
    // 8 and so on to 96, then 100.
    for (int x = 0; x < room.cx; x += kPanelStep) xs.push_back(x);
    xs.push_back(room.cx);
    for (int y = 0; y < room.cy; y += kPanelStep) ys.push_back(y);
    ys.push_back(room.cy);

    CRect best;
    double bestScore = std::numeric_limits<double>::max();
    // Three rounds with falling demands: 6 pixels clear of the targets, then just not covering
    // them, then covering if need be. A round that finds a place ends the search, so keeping the
    // margin wins over being nearer.
    for (int margin : {kPanelMargin, 0, -1}) {
        for (int y : ys) {
            for (int x : xs) {
                const CRect at(CPoint(x, y), size);
                long covered = 0;
                // Taken by value, so that widening the rectangle for this round leaves the
                // caller's list as it was.
                for (CRect k : keepClear) {
                    k.InflateRect(std::max(margin, 0), std::max(margin, 0));
                    covered += Area(at.Intersect(k));
                }
                // The last round takes the place that covers the least.
                if (covered > 0 && margin >= 0) continue;
                long overlap = 0;
                for (const CRect& r : rather) overlap += Area(at.Intersect(r));
                // Distance from the point to the panel's nearest edge, 0 while the point lies
                // within its span: a panel starting at 300 is 50 away from a point at 250.
                const int dx = std::max({at.left - near.x, near.x - at.right, 0});
                const int dy = std::max({at.top - near.y, near.y - at.bottom, 0});
                // The weights set the priorities: a covered target pixel costs 1000000, a pixel of
                // the rather-free areas 4, and a pixel of distance 1. Covering 25 such pixels is
                // thus as bad as lying 100 pixels further off.
                const double score =
                    static_cast<double>(covered) * 1e6 + static_cast<double>(overlap) * 4 +
                    std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
                // The strict comparison keeps the first of equal places, which is the topmost and
                // then the leftmost.
                if (score < bestScore) {
                    bestScore = score;
                    best = at;
                }
            }
        }
        // best stays empty until a round has accepted a place, and bestScore is then still at its
        // start value, so the next round compares afresh.
        if (!best.IsRectEmpty()) return best;
    }
    return best;
}

// Reads the table twice. The first pass collects what concerns the question as a whole: button
// faces, the drag picture's size and the facts that decide the scenes. The second builds the
// frames. Their plans refer to rows of the table, so the table must outlive the plan.
QuestionPlan PlanQuestion(const QuestionTable& table) {
    QuestionPlan plan;
    plan.id = table.id;
    int desktopUntil = 0;
    bool leaves = false;
    for (const FrameRow& row : table.frames) {
        for (const Setup& s : row.setup) {
            // A stem used in several frames gets one face, in the order of first appearance.
            if (const auto* b = std::get_if<Button>(&s); b && !FindButton(plan, b->stem)) {
                const std::string label = ButtonLabel(b->stem);
                plan.buttons.push_back({b->stem, label, ButtonPictureSize(label)});
            }
            // The first image drag sets the size of the drag picture; later ones do not change it.
            if (const auto* d = std::get_if<ImageDrag>(&s); d && !plan.dragPicture)
                plan.dragPicture = d->size;
        }
        for (const Accept& a : row.accept) {
            const auto* popup = std::get_if<Popup>(&a.event);
            if (popup && popup->menu == kDesktopIconMenu)
                desktopUntil = std::max(desktopUntil, row.frame);
            // One accepted way of leaving, in any frame, is enough to end the question on the
            // desktop.
            leaves = leaves || LeavesProgram(a);
        }
    }

    const int count = table.FrameCount();
    for (int n = 1; n <= count; ++n) {
        FramePlan f;
        f.frame = n;
        // A frame number may have no row. The frame is still planned, but the figure, hint and
        // panel steps then return early.
        f.row = table.Row(n);
        f.last = n == count;
        f.scene = n <= desktopUntil || (f.last && leaves) ? Scene::Desktop : Scene::Application;
        PlanFigures(f);
        plan.frames.push_back(std::move(f));
    }
    PlanDialogs(plan.frames);
    // A second loop, because a dialog can reach back to earlier frames: none of the hints may be
    // worded before all the dialogs are known.
    for (FramePlan& f : plan.frames) {
        PlanHints(f, plan);
        PlanPanel(f);
    }
    return plan;
}

}  // namespace course
