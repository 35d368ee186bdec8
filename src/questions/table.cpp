/*
 * Answers lookups on a question's frames and reports the first inconsistency in a table as text. A
 * table is a list of rows, each with the controls it sets up and the actions it accepts. The small
 * lookups turn variant items into names or rectangles, and Validate uses names, menu windows and
 * control kinds to test that an action or condition refers to something built. Nothing here
 * changes a table, and returned pointers point into the data passed in, so they last only as long
 * as it does.
 */
#include "questions/table.h"

#include <algorithm>
#include <set>

#include "platform/text.h"
#include "simkit/menu_path.h"

namespace questions {

// An explicit frameCount wins. Otherwise the count is one more than the highest row, since the
// closing frame has no row: rows 1 to 4 give 5, and an empty table gives 1.
int QuestionTable::FrameCount() const {
    if (frameCount > 0) return frameCount;
    int last = 0;
    for (const FrameRow& row : frames) last = std::max(last, row.frame);
    return last + 1;
}

// Rows are searched by number, not position, so the table need not be sorted. nullptr is a normal
// result for the closing frame that FrameCount adds, so callers must test for it.
const FrameRow* QuestionTable::Row(int frame) const {
    for (const FrameRow& row : frames) {
        if (row.frame == frame) return &row;
    }
    return nullptr;
}

// Several accepts may share a method number, so this takes the highest number instead of the list
// size. That equals the number of methods once Validate has ruled out gaps; no accepts gives 0.
int MethodCount(const FrameRow& row) {
    int n = 0;
    for (const Accept& a : row.accept) n = std::max(n, a.method);
    return n;
}

// Kinds are spelled out rather than caught by a catch-all, so a new Setup kind fits neither list
// until someone decides whether it has a name.
const std::string* NameOf(const Setup& item) {
    return VisitKinds(
        item, [](const Button& b) -> const std::string* { return &b.stem; },
        [](const OneOf<MenuBar, CommandLine, Check, Combo, Scroll, Slider, Field> auto& named)
            -> const std::string* { return &named.name; },
        [](const OneOf<ImageDrag, Band, DeferClicks, FlyOut> auto&) -> const std::string* {
            return nullptr;
        });
}

// Null means the event has no rectangles to hit, which differs from an empty list: Validate
// reports the latter as "no rectangle".
const Hots* WhereOf(const Event& event) {
    return VisitKinds(
        event, [](const OneOf<Click, Popup> auto& e) -> const Hots* { return &e.where; },
        [](const OneOf<MenuPick, Press, Typed, Key, Confirm, Changed, Dropped, Banded,
                       FlyPick> auto&) -> const Hots* { return nullptr; });
}

namespace {

// Names of the controls a frame builds.
std::set<std::string> NamesBuilt(const FrameRow& row) {
    std::set<std::string> names;
    for (const Setup& s : row.setup) {
        if (const std::string* name = NameOf(s)) names.insert(*name);
    }
    return names;
}

template <class T>
bool Builds(const FrameRow& row) {
    return std::any_of(row.setup.begin(), row.setup.end(),
                       [](const Setup& s) { return std::holds_alternative<T>(s); });
}

bool MenuPathBuilt(const FrameRow& row, const std::string& path) {
    // The item's own menu window must be built: "06>24>02" needs "06_24".
    const std::string menu = simkit::MenuPath(path).Menu();
    for (const Setup& s : row.setup) {
        if (const auto* bar = std::get_if<MenuBar>(&s)) {
            if (std::find(bar->build.begin(), bar->build.end(), menu) != bar->build.end()) return true;
        }
    }
    return false;
}

}  // namespace

// Stops at the first problem, so mending one entry may reveal the next; an empty string means no
// problem was found.
std::string Validate(const QuestionTable& table) {
    auto fail = [&](int frame, const std::string& kind, const std::string& what) {
        return plat::Format("question %d, frame %d, %s: %s", table.id, frame, kind.c_str(), what.c_str());
    };
    std::set<int> seen;
    const int frameCount = table.FrameCount();
    for (const FrameRow& row : table.frames) {
        if (row.frame < 1 || row.frame >= frameCount) return fail(row.frame, "frame", "outside the question's frames");
        if (!seen.insert(row.frame).second) return fail(row.frame, "frame", "listed twice");
        std::set<int> methods;
        std::set<std::string> names = NamesBuilt(row);
        // Controls of frames set up before this one may be read as well.
        for (const FrameRow& other : table.frames) {
            // Compares frame numbers, not list positions. Menus, drags, bands and fly-outs get no
            // such carry-over and must be in the row itself.
            if (other.frame < row.frame) {
                auto more = NamesBuilt(other);
                names.insert(more.begin(), more.end());
            }
        }
        for (const Accept& a : row.accept) {
            if (a.method < 1) return fail(row.frame, "method", "numbers start at 1");
            methods.insert(a.method);
            auto checkHots = [](const Hots& hots) -> std::string {
                if (hots.empty()) return "no rectangle";
                for (const Hot& h : hots) {
                    if (!h.WellFormed())
                        return plat::Format("rectangle (%d,%d)-(%d,%d) is reversed", h.l, h.t, h.r,
                                            h.b);
                }
                return "";
            };
            std::string problem = VisitKinds(
                a.event, [&](const Click& e) -> std::string { return checkHots(e.where); },
                [&](const Popup& e) -> std::string {
                    std::string h = checkHots(e.where);
                    if (!h.empty()) return h;
                    return e.menu == 0 || e.command == 0 ? "popup without menu or command" : "";
                },
                [&](const MenuPick& e) -> std::string {
                    return MenuPathBuilt(row, e.path)
                               ? ""
                               : "menu item " + e.path + " on a menu not built";
                },
                [&](const Press& e) -> std::string {
                    return names.count(e.stem) ? "" : "button " + e.stem + " not built";
                },
                [&](const Typed& e) -> std::string {
                    return names.count(e.line) ? "" : "typed text on line " + e.line + " not built";
                },
                [&](const Changed& e) -> std::string {
                    return names.count(e.control) ? "" : "control " + e.control + " not built";
                },
                [&](const Dropped&) -> std::string {
                    return Builds<ImageDrag>(row) ? "" : "drop without an image drag";
                },
                [&](const Banded&) -> std::string {
                    return Builds<Band>(row) ? "" : "band target without a band";
                },
                [](const Key& e) -> std::string { return e.vk == 0 ? "key without a code" : ""; },
                [](const Confirm&) -> std::string { return ""; },
                [&](const FlyPick& e) -> std::string {
                    if (!Builds<FlyOut>(row)) return "fly-out button without a fly-out";
                    return e.button >= 1 && e.button <= 4 ? "" : "no such fly-out button";
                });
            if (!problem.empty()) return fail(row.frame, "action", problem);
            for (const Is& cond : a.when) {
                if (!names.count(cond.control)) return fail(row.frame, "condition", "control " + cond.control + " not built");
            }
            // The target may equal frameCount, unlike a row: with rows 1 to 5 and no explicit
            // count, a jump to 6 passes and one to 7 fails.
            if (a.then.kind == Then::Goto && (a.then.frame < 1 || a.then.frame > frameCount)) {
                return fail(row.frame, "then", plat::Format("frame %d does not exist", a.then.frame));
            }
        }
        // Methods are numbered without gaps: each one is a hint line of the frame.
        int expect = 1;
        // The set yields numbers in ascending order without repeats, so methods 1 and 3 stop at 3
        // with 2 expected and report method 2 as missing.
        for (int m : methods) {
            if (m != expect) return fail(row.frame, "method", plat::Format("method %d is missing", expect));
            ++expect;
        }
    }
    return "";
}

}  // namespace questions
