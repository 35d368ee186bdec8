#pragma once
// The vocabulary of the question tables. A question is data: per frame, the
// objects its first visit builds (in creation order) and the actions it
// accepts (each with its method number, first match winning), each with what
// happens then. One interpreter plays every table; the course generator draws
// the pictures, hint lines and highlight figures from the same tables, and the
// automatic play test walks every action of every table.
//
// Rectangles of actions (Hot) are inclusive on all four sides and in the frame
// window's client coordinates; rectangles of windows (CRect) keep the window
// layer's exclusive right and bottom edges.

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/types.h"

class CWnd;

namespace questions {

// ---- places -----------------------------------------------------------------

struct Hot {
    int l = 0, t = 0, r = 0, b = 0;
    constexpr bool Contains(CPoint p) const { return p.x >= l && p.x <= r && p.y >= t && p.y <= b; }
    constexpr bool WellFormed() const { return l <= r && t <= b; }
    constexpr CPoint Center() const { return {(l + r) / 2, (t + b) / 2}; }
};
using Hots = std::vector<Hot>;

// Within `tolerance` pixels of a point on both axes, bounds included.
constexpr Hot Near(CPoint p, int tolerance) {
    return {p.x - tolerance, p.y - tolerance, p.x + tolerance, p.y + tolerance};
}

// ---- set-up items (what a frame's first visit builds) -----------------------

// The simulated menu bar at (x, y) of the frame window, with the menu windows
// its builders make ("01", "07_10", "09_03_07") and the buttons that blink with
// the hint ("bar 01", "01>20", "06>24", "06>24>02").
struct MenuBar {
    int x = 22, y = 27;
    std::vector<std::string> build;
    std::vector<std::string> highlight;
    std::string name = "menu";
};

// The simulated command line (control id 1).
struct CommandLine {
    CRect rect;
    bool autoScroll = false;
    std::string name = "cmd";
};

// A picture button "<id>\<stem>_in.jpg" / "_out.jpg" at (x, y), sized to its picture.
struct Button {
    std::string stem;  // "btn_yes"
    int x = 0, y = 0;
    bool clipSiblings = true;
    bool tooltip = true;
    bool highlight = true;
    UINT id = 1001;
};

// A check box or radio box of a simulated dialog.
struct Check {
    std::string name;
    CRect rect;
    bool on = false;
    bool radio = false;
    bool group = false;  // WS_GROUP: starts a new radio group
    std::string caption;
    UINT id = 1001;
};

struct Combo {
    std::string name;
    CRect rect;  // its height includes the open list
    std::vector<std::string> items;
    int preset = -1;
    bool dropList = false;
};

struct Scroll {
    std::string name;
    CRect rect;
    int min = 0, max = 100, pos = 0;
    bool vertical = true;
};

struct Slider {
    std::string name;
    CRect rect;
    int min = 0, max = 100, pos = 0;
    bool vertical = false;
    UINT id = 1003;
};

// An edit field of a simulated dialog (a command line with a preset text).
struct Field {
    std::string name;
    CRect rect;
    std::string preset;
    bool autoScroll = false;
    bool password = false;
    std::optional<COLORREF> textColor;
    std::optional<COLORREF> bkColor;
    int fontHeight = 0;  // 0: the question font
    std::string fontFace;
};

// Dragging a picture from one place to another with an image list.
struct ImageDrag {
    CSize size{57, 24};
    Hot from;
    Hot drop;
    // Where the cross cursor shows; empty: the start and drop rectangles.
    Hots crossAt;
    // A release anywhere after a started drag moves on; only one in the drop
    // rectangle records the method.
    bool releaseAdvances = false;
};

// A two-point rubber band from an anchor to a target.
struct Band {
    CPoint anchor;
    CPoint target;
    int grab = 5;      // press within this of the anchor
    int hit = 5;       // release within this of the target
    int cursor = 20;   // the cross cursor within this of the anchor
    bool rectangle = true;  // false: a straight line
    // The drag is shown by the translucent selection window over the frame in
    // place of the red band; the next press or release over it ends it.
    bool translucent = false;
};

// Single left clicks wait for the double-click time.
struct DeferClicks {};

// The toolbar button with its four-button fly-out at (x, y); a press on the
// frame itself closes the fly-out.
struct FlyOut {
    int x = 0, y = 0;
};

using Setup = std::variant<MenuBar, CommandLine, Button, Check, Combo, Scroll, Slider, Field, ImageDrag,
                           Band, DeferClicks, FlyOut>;

// ---- events (what the learner does) ---------------------------------------------

enum class Mouse { Left, Right, Double };

// A press of a button (or a double click) with the cursor in one of the rectangles.
struct Click {
    Mouse button = Mouse::Left;
    Hots where;
};

// A menu item by its path: "01>20" is item 20 of drop-down 01, "06>24>02"
// item 2 of the cascade item 24 opens.
struct MenuPick {
    std::string path;
    std::string bar = "menu";
};

// A click on a picture button of the frame.
struct Press {
    std::string stem;
};

// A context menu opened in a rectangle, answered with a command.
struct Popup {
    Mouse button = Mouse::Right;
    Hots where;
    UINT menu = 0;
    UINT command = 0;
};

// Enter (or Space, unless enterOnly) with a command line holding the text:
// lower-cased before the comparison unless exact.
struct Typed {
    std::string text;
    bool exact = false;
    bool enterOnly = false;
    std::string line = "cmd";
};

// A key on its own, optionally with Ctrl, optionally with another key held.
struct Key {
    UINT vk = 0;
    bool ctrl = false;
    UINT held = 0;
};

// Enter or Space (or Enter only) whatever the command line holds.
struct Confirm {
    bool enterOnly = false;
};

// A control's own change: a click on a check or radio box, a selection in a
// combo box, a scroll or slider move, a change of a field's text.
struct Changed {
    std::string control;
};

// The frame's image drag released in its drop rectangle; its band released at its target.
struct Dropped {};
struct Banded {};

// Button k (from 1) of the frame's toolbar fly-out.
struct FlyPick {
    int button = 1;
};

using Event = std::variant<Click, MenuPick, Press, Popup, Typed, Key, Confirm, Changed, Dropped, Banded, FlyPick>;

// ---- visiting the kinds --------------------------------------------------------

// Every place that handles set-up items or events names each kind it handles:
// a handler per kind, or one naming several (`const OneOf<Click, Popup> auto&`).
// No handler takes "any kind", so a kind added to the vocabulary and not
// handled somewhere fails to compile there instead of being skipped.
template <class T, class... Named>
concept OneOf = (std::same_as<T, Named> || ...);

template <class... Handlers>
struct Kinds : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Kinds(Handlers...) -> Kinds<Handlers...>;

template <class Variant, class... Handlers>
decltype(auto) VisitKinds(const Variant& item, Handlers&&... handlers) {
    return std::visit(Kinds{std::forward<Handlers>(handlers)...}, item);
}

// The name a control is found by (a button's stem); nullptr for the items
// that are no named control.
const std::string* NameOf(const Setup& item);
// The rectangles an event aims at on the frame itself (clicks and popups);
// nullptr for the others.
const Hots* WhereOf(const Event& event);

// ---- conditions and outcomes ---------------------------------------------------

// A control's state at the moment of the action. Text lists accepted forms
// ("30" or "30.0000").
struct Is {
    std::string control;
    std::variant<bool, int, std::vector<std::string>> value;
};

struct Then {
    enum Kind { Next, Goto, Stay } kind = Next;
    int frame = 0;
};
inline constexpr Then kNext{};
constexpr Then GoTo(int frame) { return {Then::Goto, frame}; }
inline constexpr Then kStay{Then::Stay, 0};

struct Accept {
    int method = 1;
    Event event;
    std::vector<Is> when;
    Then then = kNext;
};

struct FrameRow {
    int frame = 1;
    std::vector<Setup> setup;
    std::vector<Accept> accept;
    // On a frame with a menu bar a left press first closes the menus; the few
    // frames that do not say so here.
    bool pressClosesMenus = true;
};

class TableQuestion;

// What no row can say: a class registers the few behaviours of its own.
struct Hooks {
    // After the frame's set-up items were built.
    std::function<void(TableQuestion&, int frame)> afterSetup;
    // Before the table's key handling; true: the key was used.
    std::function<bool(TableQuestion&, int vk)> onKey;
};

struct QuestionTable {
    int id = 0;
    std::vector<FrameRow> frames;
    // Frames of the question's pack: the handled frames and the finished
    // screen, unless given.
    int frameCount = 0;
    // The placeholder classes show "帧参数越界!" for a frame outside their frames.
    bool placeholder = false;
    Hooks hooks;

    int FrameCount() const;
    const FrameRow* Row(int frame) const;
};

// The methods of a frame: the hint lines its pack must hold.
int MethodCount(const FrameRow& row);

// Checks a table as it loads; the error names the question, frame and kind.
// Empty when the table is sound.
std::string Validate(const QuestionTable& table);

}  // namespace questions
