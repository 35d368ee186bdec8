/*
 * Builds, for one accepted action of a frame, lists of driver commands that each differ from it in
 * one small way. A maker object first varies the action itself according to its kind, then varies
 * the conditions the action depends on. A variation that can be written as an action is compared
 * with the frame's whole list of accepted actions and dropped if one of them would take it;
 * otherwise the player turns it into commands. Variations that no action can express are written
 * directly as commands and skip that comparison. Both paths end in one collector that drops empty
 * and repeated command lists. Positions, ranges and states are read from the live controls, so the
 * frame's window has to exist.
 */
#include "near_miss.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/frame.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/text.h"
#include "simkit/cad_menu.h"
#include "simkit/tbcadcheck.h"

namespace playtest {
namespace {

using namespace questions;
using Texts = std::vector<std::string>;
using Value = decltype(Is::value);

// Depends on the template parameter so that the static_assert in the catch-all Miss fails when
// that template is instantiated, not as soon as the file is parsed.
template <class>
[[maybe_unused]] inline constexpr bool kNoNearMissFor = false;

// A page step of the scroll bars moves this far (they set no page size).
constexpr int kScrollPage = 6;

// The coordinates are written as they come, so callers pass client coordinates, the same ones the
// rectangles of the actions use.
std::string At(const char* command, CPoint p) {
    return plat::Format("%s %d %d", command, p.x, p.y);
}

// Click and Popup carry rectangles, not points. This wraps a point as a rectangle whose opposite
// edges coincide, so the centre that CommandsFor clicks is the point itself.
Hot Spot(CPoint p) {
    return {p.x, p.y, p.x, p.y};
}

// An empty list contains no point, so an action without rectangles takes no click.
bool InAny(const Hots& hots, CPoint p) {
    return std::any_of(hots.begin(), hots.end(), [&](const Hot& h) { return h.Contains(p); });
}

// The four points one pixel outside the middle of each side.
std::vector<CPoint> Outside(const Hot& h) {
    // Right and bottom edges count as inside, hence the plus one. A rectangle with l=10, t=20,
    // r=30, b=40 and centre (20,30) gives (9,30), (31,30), (20,19) and (20,41).
    const CPoint mid = h.Center();
    return {CPoint(h.l - 1, mid.y), CPoint(h.r + 1, mid.y), CPoint(mid.x, h.t - 1),
            CPoint(mid.x, h.b + 1)};
}

// ---- whether another accepted action takes a near miss --------------------------

// A double click begins with a left press.
bool Presses(Mouse accepted, Mouse tried) {
    // The relation is one-way: an accepted left click takes a tried double click, but an accepted
    // double click does not take a tried left click. That is what lets a single click count as a
    // near miss of a double click.
    return accepted == tried || (tried == Mouse::Double && accepted == Mouse::Left);
}

// Enter confirms in either case; Space does so unless the action is restricted to Enter.
bool IsConfirmKey(UINT vk, bool enterOnly) {
    return vk == VK_RETURN || (vk == VK_SPACE && !enterOnly);
}

// An accepted key sets minimum demands. Without ctrl it also takes the same key pressed with ctrl,
// and a held value of 0 accepts whatever is held. With ctrl it refuses the bare key, so the
// "without ctrl" miss survives the comparison.
bool TakesKey(const Event& accepted, const Key& k) {
    if (const auto* o = std::get_if<Key>(&accepted)) {
        return o->vk == k.vk && (!o->ctrl || k.ctrl) && (o->held == 0 || o->held == k.held);
    }
    // Typed text is judged at the key, whatever the line holds then.
    if (const auto* o = std::get_if<Confirm>(&accepted)) return IsConfirmKey(k.vk, o->enterOnly);
    // The text is left out of the decision here: a confirming key alone is enough to count as
    // taken, which drops a doubtful miss instead of trying it.
    if (const auto* o = std::get_if<Typed>(&accepted)) return IsConfirmKey(k.vk, o->enterOnly);
    return false;
}

// The order of arguments matters: the visit runs over the kind of the tried event, and each branch
// then asks which accepted kinds would respond to it. Conditions are not looked at here; Taken
// combines this with CanHold.
bool Takes(const Event& accepted, const Event& tried) {
    return std::visit(
        [&](const auto& t) -> bool {
            using T = std::decay_t<decltype(t)>;
            // A popup starts with a mouse press, so an accepted Click at that point takes it
            // whatever command follows. The reverse is not assumed: a tried Click is not matched
            // against an accepted Popup.
            if constexpr (std::is_same_v<T, Click> || std::is_same_v<T, Popup>) {
                // Just the first rectangle is judged, because CommandsFor clicks the centre of
                // that one. The list must not be empty.
                const CPoint p = t.where.front().Center();
                if (const auto* o = std::get_if<Click>(&accepted))
                    return Presses(o->button, t.button) && InAny(o->where, p);
                // Click has no command member, so this comparison must be compiled for Popup
                // alone.
                if constexpr (std::is_same_v<T, Popup>) {
                    if (const auto* o = std::get_if<Popup>(&accepted)) {
                        return Presses(o->button, t.button) && InAny(o->where, p) &&
                               o->command == t.command;
                    }
                }
                return false;
            } else if constexpr (std::is_same_v<T, MenuPick>) {
                // The bar has to match as well as the path, since the same path may be looked up
                // on different bars.
                const auto* o = std::get_if<MenuPick>(&accepted);
                return o && o->bar == t.bar && o->path == t.path;
            } else if constexpr (std::is_same_v<T, Press>) {
                const auto* o = std::get_if<Press>(&accepted);
                return o && o->stem == t.stem;
            } else if constexpr (std::is_same_v<T, Typed>) {
                // For an inexact action the tried text is lowered but the accepted text is used as
                // stored, so it has to be stored in lower case to match.
                if (const auto* o = std::get_if<Typed>(&accepted)) {
                    return o->line == t.line &&
                           (o->exact ? t.text : plat::AsciiLower(t.text)) == o->text;
                }
                // Typing into a field changes it letter by letter.
                if (const auto* o = std::get_if<Changed>(&accepted)) return o->control == t.line;
                // CommandsFor ends typed text with a confirming key, so against a Key or Confirm
                // action the attempt is judged as a press of Enter.
                return TakesKey(accepted, Key{VK_RETURN});
            } else if constexpr (std::is_same_v<T, Key>) {
                return TakesKey(accepted, t);
            } else if constexpr (std::is_same_v<T, Changed>) {
                // The same control is enough at this point. Whether it was brought to an accepted
                // value is decided by CanHold from the conditions.
                const auto* o = std::get_if<Changed>(&accepted);
                return o && o->control == t.control;
            } else if constexpr (std::is_same_v<T, FlyPick>) {
                const auto* o = std::get_if<FlyPick>(&accepted);
                return o && o->button == t.button;
            } else {
                // Never tried as a changed action; the same kind would take it.
                return std::holds_alternative<T>(accepted);
            }
        },
        tried);
}

// Maps a bool to 1 or 0 so that a box condition written as a bool equals one written as an int.
// Text lists give no number, which sends SameValue to its text comparison.
std::optional<int> AsNumber(const Value& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (const int* i = std::get_if<int>(&v)) return *i;
    return std::nullopt;
}

// The probe brings a control to `tried` (the first text of a list).
bool SameValue(const Value& tried, const Value& wanted) {
    // The wanted list holds alternatives while the tried list stands for its first text. Tried
    // {"b"} fits wanted {"a","b"}; a number against a text, or an empty tried list, does not fit.
    // Letter case counts in this comparison.
    auto a = AsNumber(tried), b = AsNumber(wanted);
    if (a && b) return *a == *b;
    const auto* t = std::get_if<Texts>(&tried);
    const auto* w = std::get_if<Texts>(&wanted);
    return t && w && !t->empty() && std::find(w->begin(), w->end(), t->front()) != w->end();
}

// A control the probe leaves alone may be in any state.
bool CanHold(const std::vector<Is>& wanted, const std::vector<Is>& tried) {
    // Looks for a contradiction, not for proof. If an action wants one box checked and a slider at
    // 2, trying the checked box alone still passes, while trying the slider at 3 fails. Passing on
    // doubt makes Taken drop a miss that might be accepted.
    for (const Is& w : wanted) {
        for (const Is& t : tried) {
            if (t.control == w.control && !SameValue(t.value, w.value)) return false;
        }
    }
    return true;
}

// ---- changed words and keys ---------------------------------------------------------

std::size_t FirstLetterBytes(const std::string& text) {
    // Reads the length of a UTF-8 letter from its lead byte, so that a multi-byte letter is
    // replaced or split off whole: 0xE9 means three bytes. The final minimum keeps a text that is
    // cut short from giving a length beyond its end. Empty text gives 0.
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return std::min(n, text.size());
}

// The first letter changed: every letter typed before the last then differs
// from the forms in `accepted` too, so a field that answers each change never
// passes through one of them.
std::string LetterChanged(const std::string& text, const Texts& accepted) {
    // With "cat" and accepted forms "cat" and "dog", the first candidate "d" clashes with "dog",
    // so "x" is used and the result is "xat". Empty text has no first letter, and the replacement
    // letter becomes the whole result.
    const std::size_t n = FirstLetterBytes(text);
    const std::string first = plat::AsciiLower(text.substr(0, n));
    std::vector<std::string> candidates;
    // The next letter or digit is preferred, wrapping from z to a and from 9 to 0. The casts
    // matter because the character functions must not be given a negative value.
    if (n == 1 && std::isalpha(static_cast<unsigned char>(first[0]))) {
        candidates.push_back(
            std::string(1, first[0] == 'z' ? 'a' : static_cast<char>(first[0] + 1)));
    } else if (n == 1 && std::isdigit(static_cast<unsigned char>(first[0]))) {
        candidates.push_back(
            std::string(1, first[0] == '9' ? '0' : static_cast<char>(first[0] + 1)));
    }
    // These stand in when the neighbour is already taken, and serve as the only candidates when
    // the first letter is multi-byte or a punctuation mark.
    for (const char* c : {"x", "y", "q", "7"}) candidates.emplace_back(c);
    for (const std::string& c : candidates) {
        const bool clash =
            c == first || std::any_of(accepted.begin(), accepted.end(), [&](const std::string& a) {
                // Both sides are in lower case, so a change of case alone cannot pass as a changed
                // letter in a field that ignores case.
                return plat::AsciiLower(a.substr(0, FirstLetterBytes(a))) == c;
            });
        if (!clash) return c + text.substr(n);
    }
    return "x" + text;
}

// A blank after the first letter (before it when there is only one: the
// driver does not type blanks at the end of a line).
std::string BlankAdded(const std::string& text) {
    // "line" becomes "l ine" and "a" becomes " a". Counting bytes of the first letter keeps the
    // blank from landing inside a multi-byte one.
    const std::size_t n = FirstLetterBytes(text);
    if (n == text.size()) return " " + text;
    return text.substr(0, n) + " " + text.substr(n);
}

// The next key the driver can name, or the one before it at the end of a row.
UINT NextKey(UINT vk) {
    // Letter and digit key codes equal their character codes, so adding one gives the next key. At
    // the ends the step goes back: Z gives Y, 9 gives 8, F12 gives F11.
    if (vk >= 'A' && vk <= 'Z') return vk == 'Z' ? 'Y' : vk + 1;
    if (vk >= '0' && vk <= '9') return vk == '9' ? '8' : vk + 1;
    if (vk >= VK_F1 && vk <= VK_F12) return vk == VK_F12 ? VK_F11 : vk + 1;
    static constexpr UINT kRow[] = {VK_RETURN, VK_ESCAPE, VK_SPACE, VK_TAB,  VK_DELETE,
                                    VK_UP,     VK_DOWN,   VK_LEFT,  VK_RIGHT};
    // Keys without a run of codes take their neighbour from this table: Enter gives Esc, and the
    // last entry, Right, gives Left. A key that is not listed gives A.
    const auto* at = std::find(std::begin(kRow), std::end(kRow), vk);
    if (at == std::end(kRow)) return 'A';
    return at + 1 == std::end(kRow) ? *(at - 1) : *(at + 1);
}

// A label for failure messages with raw key codes, such as "key 65 ctrl". It is not a driver
// command; CommandsFor writes those with key names.
std::string KeyText(const Key& k) {
    std::string s = plat::Format("key %u", k.vk);
    if (k.ctrl) s += " ctrl";
    if (k.held) s += plat::Format(" hold=%u", k.held);
    return s;
}

// The last click of a command list made with the other mouse button.
std::vector<std::string> LastClickRight(std::vector<std::string> commands) {
    // "click 5 6" turns into "rclick 5 6", and earlier commands that prepare the state stay as
    // they are. A list that ends in something else gives an empty result, which Raw then ignores.
    if (commands.empty() || commands.back().rfind("click ", 0) != 0) return {};
    commands.back() = "r" + commands.back();
    return commands;
}

// Returns the first setup of the wanted kind. The pointer refers into the row, so it is valid as
// long as the row is.
template <class T>
const T* SetupOf(const FrameRow& row) {
    for (const Setup& s : row.setup) {
        if (const T* item = std::get_if<T>(&s)) return item;
    }
    return nullptr;
}

// ---- the maker ------------------------------------------------------------------------

class Maker {
public:
    // Question, row and window are dereferenced unchecked, so NearMisses must test them
    // beforehand. The row and the action are held by reference and have to outlive the maker.
    Maker(Player& player, int frame, const Accept& accept)
        : m_player(player),
          m_q(*player.Question()),
          m_frame(frame),
          m_row(*m_q.Table().Row(frame)),
          m_accept(accept),
          m_client(m_q.FrameWnd(frame)->GetClientRect()) {}

    // Moves the collected list out, so a maker is good for one call. The misses of the action come
    // first, and their description is the one kept if a condition later leads to the same
    // commands.
    std::vector<NearMiss> Make() {
        std::visit([&](const auto& e) { Miss(e); }, m_accept.event);
        Conditions();
        return std::move(m_misses);
    }

private:
    // ---- one maker per kind of action ----

    void Miss(const Click& c) {
        // Each rectangle is treated separately. Where two of them touch, a point just outside one
        // lies inside the other, and Try drops it because the action itself still takes it.
        for (const Hot& h : c.where) {
            for (CPoint out : Outside(h)) {
                if (m_client.PtInRect(out))
                    Try(plat::Format("one pixel outside at (%d,%d)", out.x, out.y),
                        With(Click{c.button, {Spot(out)}}));
            }
            // The click stays at the centre, so the button is the single thing that is wrong.
            for (Mouse other : OtherButtons(c.button)) {
                Try("the other mouse button", With(Click{other, {Spot(h.Center())}}));
            }
        }
    }

    void Miss(const Popup& p) {
        for (const Hot& h : p.where) {
            // The menu and command stay right here, so that the place of the click alone is at
            // fault.
            for (CPoint out : Outside(h)) {
                if (m_client.PtInRect(out))
                    Try(plat::Format("one pixel outside at (%d,%d)", out.x, out.y),
                        With(Popup{p.button, {Spot(out)}, p.menu, p.command}));
            }
            for (Mouse other : OtherButtons(p.button)) {
                Try("the other mouse button",
                    With(Popup{other, {Spot(h.Center())}, p.menu, p.command}));
            }
        }
        // The popup is opened correctly and just the choice from it is wrong.
        for (UINT command : NeighbouringCommands(p.menu, p.command)) {
            Try(plat::Format("command %u of the popup", command),
                With(Popup{p.button, p.where, p.menu, command}));
        }
    }

    void Miss(const MenuPick& m) {
        // For "a>b>03" the menu is looked up as "a_b" and the item is 3, so "a>b>02" and "a>b>04"
        // are tried. A path without ">" has no item number to vary and gives no miss.
        const std::size_t cut = m.path.rfind('>');
        if (cut == std::string::npos) return;
        std::string menu = m.path.substr(0, cut);
        std::replace(menu.begin(), menu.end(), '>', '_');
        const int item = plat::ToInt(m.path.substr(cut + 1));
        CMenu_CADMain* bar = m_q.MenuBar(m_frame, m.bar);
        for (int other : {item - 1, item + 1}) {
            // Items count from 1, and a neighbour for which the bar has no button is skipped, as
            // at either end of a menu.
            if (!bar || other < 1 || !bar->ItemButton(menu, other)) continue;
            const std::string path = m.path.substr(0, cut + 1) + plat::Format("%02d", other);
            Try("menu " + path, With(MenuPick{path, m.bar}));
        }
    }

    void Miss(const Press& p) {
        // The candidates are the buttons this frame sets up. One that another action accepts is
        // filtered out by Try.
        for (const Setup& s : m_row.setup) {
            const auto* b = std::get_if<Button>(&s);
            if (b && b->stem != p.stem) Try("button " + b->stem, With(Press{b->stem}));
        }
        // Press has no member for the mouse button, so this miss cannot be written as an action
        // and goes to Raw.
        Raw("the other mouse button on " + p.stem,
            LastClickRight(m_player.CommandsFor(m_frame, m_accept)));
    }

    void Miss(const Typed& t) {
        // Just the text itself is passed as a form to avoid; a result that matches a different
        // accepted word is caught by Try.
        Try("typed " + LetterChanged(t.text, {t.text}),
            With(Typed{LetterChanged(t.text, {t.text}), t.exact, t.enterOnly, t.line}));
        // Empty text is left out: a lone blank would stand at the end of the line, where the
        // driver does not type it.
        if (!t.text.empty())
            Try("typed " + BlankAdded(t.text),
                With(Typed{BlankAdded(t.text), t.exact, t.enterOnly, t.line}));
    }

    void Miss(const Key& k) {
        if (k.ctrl) Try("without ctrl", With(Key{k.vk, false, k.held}));
        if (k.held) Try("without the held key", With(Key{k.vk, k.ctrl, 0}));
        // If the next key is refused, the one after it gets a chance: with B accepted elsewhere, A
        // falls through to C. At the end of a row the second step returns to the original key (Z,
        // Y, Z), which the action itself takes, so nothing is added.
        const Key next{NextKey(k.vk), k.ctrl, k.held};
        if (!Try(KeyText(next), With(next))) {
            const Key after{NextKey(next.vk), k.ctrl, k.held};
            Try(KeyText(after), With(after));
        }
    }

    void Miss(const Confirm& c) {
        // The neighbour of Enter in the key table is Esc. Space is tried separately, and just
        // where the action is restricted to Enter, since elsewhere it confirms.
        const Key next{NextKey(VK_RETURN)};
        Try(KeyText(next), With(next));
        if (c.enterOnly) Try("Space", With(Key{VK_SPACE}));
    }

    void Miss(const Changed& ch) {
        // Three cases follow. A radio box is missed by checking another box of its group, a
        // different button by using the wrong mouse button, and any other control by giving its
        // own condition another value.
        CWnd* control = m_q.Control(m_frame, ch.control);
        const auto own = std::find_if(m_accept.when.begin(), m_accept.when.end(),
                                      [&](const Is& c) { return c.control == ch.control; });
        auto* button = dynamic_cast<CButton*>(control);
        if (button && Radio(button)) {
            for (const std::string& other : GroupOf(ch.control)) {
                // The event and its condition move to the other box. Conditions on the rest of the
                // group are dropped, because checking one radio box clears its neighbours and they
                // would contradict it; conditions on other controls stay fulfilled.
                Accept tried = m_accept;
                tried.event = Changed{other};
                tried.when = {{other, true}};
                const std::vector<std::string> group = GroupOf(ch.control);
                for (const Is& c : m_accept.when) {
                    if (c.control != ch.control &&
                        std::find(group.begin(), group.end(), c.control) == group.end())
                        tried.when.push_back(c);
                }
                Try("the box " + other, tried);
            }
        } else if (button) {
            // A click can only toggle it: the state it must not take is passed
            // through on the way, so the wrong mouse button stands in.
            Raw("the other mouse button on " + ch.control,
                LastClickRight(m_player.CommandsFor(m_frame, m_accept)));
        } else if (own != m_accept.when.end()) {
            // Conditions skips the control that triggers the action, so its value is varied here.
            // Without a condition on that control there is no value to vary.
            ChangedValues(static_cast<std::size_t>(own - m_accept.when.begin()));
        }
    }

    void Miss(const Dropped&) {
        const ImageDrag* d = SetupOf<ImageDrag>(m_row);
        if (!d) return;
        // Gives the first of the four outside points that lies in the window and in neither
        // rectangle. Without the second test, a point just outside the start could still fall in
        // the drop area when the two are close.
        auto outsideBoth = [&](const Hot& h) -> std::optional<CPoint> {
            for (CPoint p : Outside(h)) {
                if (m_client.PtInRect(p) && !d->from.Contains(p) && !d->drop.Contains(p)) return p;
            }
            return std::nullopt;
        };
        const CPoint drop = d->drop.Center();
        // The release is still at the centre of the drop area, so the start alone is wrong. The
        // commands are written by hand because Dropped carries no coordinates to change.
        if (auto p = outsideBoth(d->from)) {
            Raw("drag started one pixel outside",
                {At("down", *p), At("move", drop), At("up", drop)});
        }
        // A release anywhere may move on; then only the start can miss.
        if (auto p = outsideBoth(d->drop); p && !d->releaseAdvances) {
            Raw("dropped one pixel outside",
                {At("down", d->from.Center()), At("move", *p), At("up", *p)});
        }
    }

    void Miss(const Banded&) {
        const Band* b = SetupOf<Band>(m_row);
        if (!b) return;
        // One pixel beyond the grab distance: with an anchor at x=100 and a grab of 5, the press
        // is at x=106. The release is on the target, so just the grab is wrong.
        const CPoint early(b->anchor.x + b->grab + 1, b->anchor.y);
        Raw("band grabbed just too far away",
            {At("down", early), At("move", b->target), At("up", b->target)});
        // The same step past the hit distance around the target, this time after a correct grab.
        const CPoint beyond(b->target.x + b->hit + 1, b->target.y);
        Raw("band released just too far away",
            {At("down", b->anchor), At("move", beyond), At("up", beyond)});
    }

    void Miss(const FlyPick& f) {
        // Button numbers run from 1 to kFlyButtons, so the first and the last button have one
        // neighbour.
        for (int other : {f.button - 1, f.button + 1}) {
            if (other >= 1 && other <= CTbCadCheck::kFlyButtons)
                Try(plat::Format("fly-out button %d", other), With(FlyPick{other}));
        }
    }

    template <class T>
    void Miss(const T&) {
        // Overload resolution prefers the non-template versions, so just a kind of event without
        // its own version arrives here and stops the build.
        static_assert(kNoNearMissFor<T>, "every kind of action needs its near misses");
    }

    // Every condition but the one on the control that triggers the action,
    // brought to another value.
    void Conditions() {
        // For other kinds of event this is null and no condition is skipped.
        const auto* changed = std::get_if<Changed>(&m_accept.event);
        for (std::size_t i = 0; i < m_accept.when.size(); ++i) {
            if (changed && m_accept.when[i].control == changed->control) continue;
            ChangedValues(i);
        }
    }

    // Takes an index and not a reference, because the change has to be made at the same place in a
    // copy of the action.
    void ChangedValues(std::size_t i) {
        const Is& cond = m_accept.when[i];
        CWnd* control = m_q.Control(m_frame, cond.control);
        // The event is left as it is: the commands then perform the right action while one control
        // is in the wrong state.
        auto changedTo = [&](Value v, const std::string& what) {
            Accept tried = m_accept;
            tried.when[i].value = std::move(v);
            Try(cond.control + " " + what, tried);
        };
        // The whole list is passed on, so the changed text starts unlike any of the accepted
        // alternatives where a free letter is found.
        if (const auto* texts = std::get_if<Texts>(&cond.value)) {
            if (!texts->empty())
                changedTo(Texts{LetterChanged(texts->front(), *texts)}, "with one letter changed");
            return;
        }
        // Text lists have returned above. What remains is a bool or an int, which is why the
        // result is dereferenced without a test.
        const int want = *AsNumber(cond.value);
        if (auto* combo = dynamic_cast<CComboBox*>(control)) {
            // Items count from 0, so the upper neighbour has to stay below the item count.
            for (int other : {want - 1, want + 1}) {
                if (other >= 0 && other < combo->GetCount())
                    changedTo(other, plat::Format("item %d", other));
            }
        } else if (auto* slider = dynamic_cast<CSliderCtrl*>(control)) {
            // Both ends of the slider's range are valid positions.
            for (int other : {want - 1, want + 1}) {
                if (other >= slider->GetRangeMin() && other <= slider->GetRangeMax())
                    changedTo(other, plat::Format("at %d", other));
            }
        } else if (auto* box = dynamic_cast<CButton*>(control); box && !Radio(box)) {
            // The negation yields a bool, which makes CommandsFor treat the value as a box state
            // and click just if it differs from the present one.
            changedTo(!want, want ? "cleared" : "checked");
        } else if (auto* bar = dynamic_cast<CScrollBar*>(control)) {
            // Every step calls back, so line steps can only stop one short of
            // the position; a page step jumps over the positions in between.
            const int start = bar->GetScrollPos();
            // At its wanted position already, the bar would have to be moved away first, so no
            // miss is made.
            if (want == start) return;
            const int dir = want > start ? 1 : -1;
            // Going from 0 to 10, the line steps stop at 9. Going from 0 to 1, the value one short
            // is the start itself, and no step would be made.
            if (want - dir != start) changedTo(want - dir, plat::Format("stepped to %d", want - dir));
            int lo = 0, hi = 0;
            bar->GetScrollRange(&lo, &hi);
            // From 0, one page lands on 6. That misses 10 but would reach a wanted 6, so the
            // second case is left out. The clamp covers a page cut short at the end of the range.
            if (std::clamp(start + dir * kScrollPage, lo, hi) != want)
                Raw(cond.control + " paged", {ScrollPageStep(m_q, m_frame, cond.control, dir > 0)});
        } else if (box && !TriggeredInGroup(cond.control)) {
            // Plain boxes were handled above, so this is a radio box. If its group also holds the
            // trigger, Miss for Changed has already covered it.
            RadioWrong(i, want != 0);
        }
        // A radio box is set only by checking another of its group: its group's
        // other boxes are the near misses of the box that triggers.
    }

    // GroupOf leaves out the box it is asked about, so the trigger is compared with that box
    // separately.
    bool TriggeredInGroup(const std::string& radio) const {
        const auto* changed = std::get_if<Changed>(&m_accept.event);
        if (!changed) return false;
        const std::vector<std::string> group = GroupOf(radio);
        return changed->control == radio ||
               std::find(group.begin(), group.end(), changed->control) != group.end();
    }

    // A radio box the action only reads, in the wrong state: another box of its
    // group checked in its place, or the box itself checked (which clears the
    // rest of its group).
    void RadioWrong(std::size_t i, bool want) {
        // A wanted box is made wrong by checking the first other box of its group; with no other
        // box it cannot be cleared and there is no miss. An unwanted box is made wrong by checking
        // it.
        const std::string radio = m_accept.when[i].control;
        const std::vector<std::string> group = GroupOf(radio);
        if (want && group.empty()) return;
        const std::string checked = want ? group.front() : radio;
        Accept tried = m_accept;
        tried.when.clear();
        // Conditions on the group are removed and replaced by a single checked box. If they
        // stayed, CommandsFor could check the right box again.
        for (const Is& c : m_accept.when) {
            const bool inGroup = c.control == radio ||
                                 std::find(group.begin(), group.end(), c.control) != group.end();
            if (!inGroup) tried.when.push_back(c);
        }
        tried.when.push_back({checked, true});
        Try(radio + (want ? " left clear" : " checked"), tried);
    }

    // ---- helpers ----

    static std::vector<Mouse> OtherButtons(Mouse b) {
        // A left click does not list the double click, because it would be accepted as a left
        // press. A double click lists the single left click, which is too little for it.
        switch (b) {
            case Mouse::Left:
                return {Mouse::Right};
            case Mouse::Right:
                return {Mouse::Left};
            case Mouse::Double:
                return {Mouse::Right, Mouse::Left};
        }
        return {};
    }

    // The button style mixes the type with other flags, so the type bits are masked out before
    // comparing.
    static bool Radio(CButton* b) {
        const UINT type = b->GetButtonStyle() & BS_TYPEMASK;
        return type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON;
    }

    // The other radio boxes of the frame in the group of `name` (a group starts at a box marked
    // so).
    std::vector<std::string> GroupOf(const std::string& name) const {
        // For radio boxes a, b, c, d with c marked as a start, asking for a gives b, and asking
        // for d gives c. The position of the named box is remembered while the others are
        // collected, because its group may still grow after it.
        std::vector<std::vector<std::string>> groups(1);
        int mine = -1;
        for (const Setup& s : m_row.setup) {
            const auto* c = std::get_if<Check>(&s);
            if (!c) continue;
            if (c->group && !groups.back().empty()) groups.emplace_back();
            // Tested after the group mark, so that a marked box that is no radio box still ends
            // the group before it.
            if (!c->radio) continue;
            if (c->name == name)
                mine = static_cast<int>(groups.size()) - 1;
            else
                groups.back().push_back(c->name);
        }
        // A name that is not among the frame's radio boxes gives an empty list.
        return mine < 0 ? std::vector<std::string>{} : groups[static_cast<std::size_t>(mine)];
    }

    // The items next to `command` in the popup's menu (separators and sub-menus left out).
    static std::vector<UINT> NeighbouringCommands(UINT menuId, UINT command) {
        // Loads its own copy of the menu resource and looks at its first sub-menu. An unknown menu
        // or command leaves the result empty.
        std::vector<UINT> found;
        CMenu menu;
        if (!menu.LoadMenu(menuId)) return found;
        if (CMenu* sub = menu.GetSubMenu(0)) {
            const int count = sub->GetMenuItemCount();
            // A separator reports the id 0 and an entry that opens a sub-menu reports -1; neither
            // can be chosen as a command.
            auto real = [&](int pos) {
                const UINT id = sub->GetMenuItemID(pos);
                return id != 0 && id != static_cast<UINT>(-1);
            };
            for (int pos = 0; pos < count; ++pos) {
                if (sub->GetMenuItemID(pos) != command) continue;
                // Walks outwards to the nearest usable item on each side. With 101, a separator,
                // 102 and 103, the neighbours of 102 are 101 and 103.
                for (int p = pos - 1; p >= 0; --p) {
                    if (real(p)) {
                        found.push_back(sub->GetMenuItemID(p));
                        break;
                    }
                }
                for (int p = pos + 1; p < count; ++p) {
                    if (real(p)) {
                        found.push_back(sub->GetMenuItemID(p));
                        break;
                    }
                }
            }
        }
        // The sub-menu goes with its parent, so ids are copied out before this point.
        menu.DestroyMenu();
        return found;
    }

    // Copies the conditions along with the new event, so the changed action is tried in the state
    // the right one needs.
    template <class E>
    Accept With(E event) const {
        Accept tried = m_accept;
        tried.event = std::move(event);
        return tried;
    }

    // Event and conditions have to be met by the same accepted action. The original action is in
    // the row too, so a change that it tolerates itself is also dropped.
    bool Taken(const Accept& tried) const {
        return std::any_of(m_row.accept.begin(), m_row.accept.end(), [&](const Accept& a) {
            return Takes(a.event, tried.event) && CanHold(a.when, tried.when);
        });
    }

    // A changed action, unless another action of the frame takes it.
    bool Try(const std::string& what, const Accept& tried) {
        // A false result may mean that the input is accepted, gives no commands or is a repeat;
        // Miss for Key reads it as a sign to try another key.
        if (Taken(tried)) return false;
        return Raw(what, m_player.CommandsFor(m_frame, tried));
    }

    // Different changes can lead to the same commands, so the lists are compared and not the
    // descriptions; the first description stays.
    bool Raw(const std::string& what, std::vector<std::string> commands) {
        if (commands.empty()) return false;
        for (const NearMiss& m : m_misses) {
            if (m.commands == commands) return false;
        }
        m_misses.push_back({what, std::move(commands)});
        return true;
    }

    // Members are initialised in this order: the row and the client rectangle are read through
    // m_q, so it has to stay ahead of them.
    Player& m_player;
    TableQuestion& m_q;
    int m_frame;
    const FrameRow& m_row;
    const Accept& m_accept;
    CRect m_client;
    std::vector<NearMiss> m_misses;
};

}  // namespace

// An empty result also stands for a missing question, row or window, so a caller cannot tell that
// from an action without near misses.
std::vector<NearMiss> NearMisses(Player& player, int frame, const questions::Accept& accept) {
    if (!player.Question() || !player.Question()->Table().Row(frame) ||
        !player.Question()->FrameWnd(frame))
        return {};
    return Maker(player, frame, accept).Make();
}

}  // namespace playtest
