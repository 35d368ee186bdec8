/*
 * Runs a question inside the test process through the text commands of a driver, and translates
 * accepted actions into such commands. A player holds the driver and the stream it prints to, and
 * runs it on a scratch copy of the program folder that is made once and shared within the process.
 * The question itself is reached through the global current question, so one has to be started
 * before commands can be built. Building commands reads the live controls and changes nothing;
 * running them is a separate step. A list therefore fits the state in which it was built and goes
 * stale once the controls move.
 */
#include "play.h"

#include "platform/picture.h"

#include <filesystem>
#include <sstream>

#include "at_end.h"
#include "data/globals.h"
#include "driver.h"
#include "engine/constants.h"
#include "engine/frame.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "question_commands.h"
#include "questions/catalog.h"
#include "simkit/tbcadcheck.h"

namespace fs = std::filesystem;

namespace playtest {
namespace {

// Keys without a printable character need a name. Others fall through to their code taken as a
// character, which is right for letters and digits because their key codes equal their character
// codes.
std::string KeyName(UINT vk) {
    switch (vk) {
        case VK_RETURN: return "Enter";
        case VK_ESCAPE: return "Esc";
        case VK_SPACE: return "Space";
        case VK_TAB: return "Tab";
        case VK_DELETE: return "Delete";
        case VK_UP: return "Up";
        case VK_DOWN: return "Down";
        case VK_LEFT: return "Left";
        case VK_RIGHT: return "Right";
        default: break;
    }
    // Counts from 1: the code four above VK_F1 gives "F5".
    if (vk >= VK_F1 && vk <= VK_F12) return plat::Format("F%u", vk - VK_F1 + 1);
    return std::string(1, static_cast<char>(vk));
}

std::string At(const char* command, CPoint p) { return plat::Format("%s %d %d", command, p.x, p.y); }

}  // namespace

namespace {

// The scratch copy of one test process, removed when the process ends. Kept
// in a plain pointer so that nothing it needs is destroyed before it runs.
std::string* g_copy = nullptr;

// Runs while the process ends, so the form that reports through an error code is used: a folder
// that cannot be removed does not throw there.
void RemoveCopy() {
    if (!g_copy) return;
    std::error_code ec;
    fs::remove_all(*g_copy, ec);
}

}  // namespace

// The first call makes the copy and later calls return the same path. Players of one process
// therefore see each other's changes to the settings and the skin folder.
std::string ProgramCopy() {
    if (g_copy) return *g_copy;
    const fs::path from = TESSALY_APPDIR;
    // The process id keeps test processes that run at the same time in separate folders. A folder
    // left behind under the same id is removed first.
    const fs::path to = fs::temp_directory_path() / plat::Format("tessaly-play-%d", static_cast<int>(::getpid()));
    fs::remove_all(to);
    // The path is stored and its removal registered before any file is copied, so a copy that
    // fails halfway can still be cleared away.
    g_copy = new std::string(to.string());
    testing_support::AtEnd(RemoveCopy);
    // The packs are only read: they are linked, not copied. The skin folder
    // and the settings are written to, so they are copied. The executable,
    // the lessons and any earlier study records stay behind.
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path rel = fs::relative(entry.path(), from);
        const std::string r = rel.generic_string();
        // Compares the start of the path, so skipping the video folder also skips the files below
        // it, although the iterator still walks through them.
        if (r == "tessaly" || r == "oprecord.mdb" || r.rfind("dat/video", 0) == 0) continue;
        std::error_code ec;
        if (entry.is_directory()) {
            fs::create_directories(to / rel);
        } else if (r.rfind("dat/", 0) == 0) {
            fs::create_directories((to / rel).parent_path());
            // A hard link fails when the temporary folder is on another file system; the error
            // code then leads to a real copy.
            fs::create_hard_link(entry.path(), to / rel, ec);
            if (ec) fs::copy_file(entry.path(), to / rel, fs::copy_options::overwrite_existing);
        } else {
            fs::create_directories((to / rel).parent_path());
            fs::copy_file(entry.path(), to / rel, fs::copy_options::overwrite_existing);
        }
    }
    return *g_copy;
}

// The order of members matters: the stream and the application identity exist before the driver
// that is built last, and are destroyed after it.
struct Player::Impl {
    std::ostringstream out;
    std::unique_ptr<AppIdentity> app = std::make_unique<AppIdentity>();
    drive::Driver driver{out, ProgramCopy()};
};

// A player creates the same questions again and again: their pictures are
// decoded once per process (the decoder has tests of its own).
constexpr std::size_t kKeptPictureBytes = std::size_t(384) * 1024 * 1024;

// The question commands are added here, before any line can be run; StartAt depends on them.
Player::Player() : m_impl(new Impl) {
    plat::KeepDecodedPictures(kKeptPictureBytes);
    drive::AddQuestionCommands(m_impl->driver, questions::RegisterQuestionClasses);
}

Player::~Player() {
    // Sent while the driver and its stream still exist; deleting the parts comes afterwards.
    m_impl->driver.RunLine("quit");
    delete m_impl;
}

std::vector<std::string> Player::Run(const std::vector<std::string>& lines) {
    // Emptied first, so the result holds what these lines printed and nothing from earlier runs.
    m_impl->out.str("");
    for (const std::string& line : lines) m_impl->driver.RunLine(line);
    std::vector<std::string> printed;
    for (const std::string& l : plat::Split(m_impl->out.str(), '\n')) {
        // A bare "ok" and blank lines carry no information. What is left is what RecordedAny and
        // failure messages look at.
        if (!l.empty() && l != "ok") printed.push_back(l);
    }
    return printed;
}

// Null both when no question is open and when the open one is not a table question, so callers
// have to test it.
questions::TableQuestion* Player::Question() const {
    return dynamic_cast<questions::TableQuestion*>(g_pCurQuestion);
}

// 0 stands for no open question.
int Player::CurrentFrame() const { return g_pCurQuestion ? g_pCurQuestion->m_nCurFrame : 0; }

void Player::StartAt(int id, int frame) {
    // Frame 1 needs no further step, as the loop begins at 2. The loop also ends if no question is
    // open, for instance because the id could not be started.
    Run({plat::Format("question %d", id)});
    // Every frame before it is set up on the way, as a learner's run would.
    for (int f = 2; f <= frame && g_pCurQuestion; ++f) g_pCurQuestion->GotoFrame(f);
    // Discards what the frames printed on the way, so it does not linger as if it belonged to the
    // test.
    m_impl->out.str("");
}

namespace {

// A control's rectangle in the client coordinates of a frame's window.
CRect RectIn(CWnd* control, CFrame* frame) {
    // The window rectangle is in screen coordinates, while the driver's clicks are built in those
    // of the frame, so it is converted.
    CRect r = control->GetWindowRect();
    frame->ScreenToClient(&r);
    return r;
}

// A point of a scroll bar `along` pixels from its start edge, in the middle across.
CPoint AlongBar(CScrollBar* bar, CFrame* frame, int along) {
    // The distance runs down a vertical bar and to the right on a horizontal one; the other
    // coordinate stays in the middle.
    const CRect r = RectIn(bar, frame);
    if ((bar->GetStyle() & SBS_VERT) != 0) return {r.CenterPoint().x, r.top + along};
    return {r.left + along, r.CenterPoint().y};
}

// Height or width according to the style, to match the direction AlongBar measures in.
int BarLength(CScrollBar* bar) {
    const CRect r = bar->GetWindowRect();
    return (bar->GetStyle() & SBS_VERT) != 0 ? r.Height() : r.Width();
}

}  // namespace

// Clicks the middle of an arrow. With a bar of 100 pixels and arrows of 16, back is at 8 and
// forward at 100 - 8 - 1 = 91. A name that is no scroll bar gives an empty string.
std::string ScrollLineStep(questions::TableQuestion& q, int frame, const std::string& name, bool forward) {
    auto* bar = dynamic_cast<CScrollBar*>(q.Control(frame, name));
    if (!bar) return "";
    SCROLLBARINFO info;
    bar->GetScrollBarInfo(&info);
    const int along = forward ? BarLength(bar) - info.dxyLineButton / 2 - 1 : info.dxyLineButton / 2;
    const CPoint p = AlongBar(bar, q.FrameWnd(frame), along);
    return plat::Format("click %d %d", p.x, p.y);
}

// Clicks halfway between the thumb and the arrow. With length 100, arrows of 16 and the thumb from
// 40 to 50, forward is at (50 + 100 - 16) / 2 = 67 and back at (16 + 40) / 2 = 28. The point
// depends on where the thumb is now, so it is good for the present position alone.
std::string ScrollPageStep(questions::TableQuestion& q, int frame, const std::string& name, bool forward) {
    auto* bar = dynamic_cast<CScrollBar*>(q.Control(frame, name));
    if (!bar) return "";
    SCROLLBARINFO info;
    bar->GetScrollBarInfo(&info);
    const int along = forward ? (info.xyThumbBottom + BarLength(bar) - info.dxyLineButton) / 2
                              : (info.dxyLineButton + info.xyThumbTop) / 2;
    const CPoint p = AlongBar(bar, q.FrameWnd(frame), along);
    return plat::Format("click %d %d", p.x, p.y);
}

// Puts the commands for the conditions first and those for the event last, so the controls are
// ready when the action happens. Controls that are not found are passed over without a command,
// and without a table question the list is empty. The space flag swaps Enter for Space where the
// action allows it.
std::vector<std::string> Player::CommandsFor(int frame, const questions::Accept& accept, bool space) {
    using namespace questions;
    TableQuestion* q = Question();
    std::vector<std::string> cmds;
    if (!q) return cmds;
    CFrame* wnd = q->FrameWnd(frame);
    const std::string* trigger = nullptr;
    // The control that triggers is set last, by the Changed branch; setting it with the others
    // would fire the action too early.
    if (const auto* c = std::get_if<Changed>(&accept.event)) trigger = &c->control;

    // Brings a control to a state as a learner would.
    auto setTo = [&](const Is& cond, bool isTrigger) {
        CWnd* c = q->Control(frame, cond.control);
        if (!c) return;
        CPoint mid = RectIn(c, wnd).CenterPoint();
        std::visit(
            [&](const auto& want) {
                using T = std::decay_t<decltype(want)>;
                if constexpr (std::is_same_v<T, bool>) {
                    auto* b = dynamic_cast<CButton*>(c);
                    const UINT type = b ? (b->GetButtonStyle() & BS_TYPEMASK) : 0;
                    // A radio box is cleared by checking another of its group, never by a click.
                    if (!want && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON)) return;
                    // Wanted checked and unchecked now: one click. Already checked: no click, or
                    // two if it is the trigger, since it must change to fire.
                    bool now = b && b->GetCheck() == BST_CHECKED;
                    // A trigger must fire with the right state last: toggle away first.
                    if (now == want && isTrigger) cmds.push_back(At("click", mid));
                    if (now != want || isTrigger) cmds.push_back(At("click", mid));
                } else if constexpr (std::is_same_v<T, int>) {
                    if (dynamic_cast<CComboBox*>(c)) {
                        cmds.push_back(plat::Format("select %d %d %d", mid.x, mid.y, want));
                    } else if (dynamic_cast<CSliderCtrl*>(c)) {
                        cmds.push_back(plat::Format("slide %d %d %d", mid.x, mid.y, want));
                    } else if (auto* bar = dynamic_cast<CScrollBar*>(c)) {
                        // Line steps on its arrows; a trigger already there steps away and back.
                        int now = bar->GetScrollPos();
                        int lo = 0, hi = 0;
                        bar->GetScrollRange(&lo, &hi);
                        if (now == want && isTrigger) {
                            // At the upper end there is no room to go forward. At 10 in a range of
                            // 0 to 10 the bar goes to 9 and back; at 4 it goes to 5 and back.
                            const bool away = now < hi;
                            cmds.push_back(ScrollLineStep(*q, frame, cond.control, away));
                            now += away ? 1 : -1;
                        }
                        // The arrows stay in place while the thumb moves, so the clicks can be
                        // worked out in advance from the present layout.
                        for (; now != want; now += now < want ? 1 : -1)
                            cmds.push_back(ScrollLineStep(*q, frame, cond.control, now < want));
                    } else if (auto* b = dynamic_cast<CButton*>(c)) {
                        if (b->GetCheck() != want || isTrigger) cmds.push_back(At("click", mid));
                    }
                } else {
                    // Any text of the list would do, and the first is typed. The list must not be
                    // empty.
                    cmds.push_back(plat::Format("settext %d %d %s", mid.x, mid.y, want.front().c_str()));
                }
            },
            cond.value);
    };
    // Boxes to be checked first: checking a radio box clears the rest of its group.
    std::vector<const Is*> order;
    // Two passes keep the given order within each half. The pointers refer into the action's own
    // conditions, which outlive this call.
    for (const Is& cond : accept.when) {
        const bool* on = std::get_if<bool>(&cond.value);
        if (on && *on) order.push_back(&cond);
    }
    for (const Is& cond : accept.when) {
        const bool* on = std::get_if<bool>(&cond.value);
        if (!on || !*on) order.push_back(&cond);
    }
    for (const Is* cond : order) {
        if (!trigger || cond->control != *trigger) setTo(*cond, false);
    }

    VisitKinds(
        accept.event,
        [&](const Click& e) {
            const char* cmd = e.button == Mouse::Left    ? "click"
                              : e.button == Mouse::Right ? "rclick"
                                                         : "dblclick";
            cmds.push_back(At(cmd, e.where.front().Center()));
            // A frame that tells single from double clicks delivers a single
            // one only when the double-click time has passed.
            if (e.button == Mouse::Left && wnd && wnd->m_bDeferClick)
                cmds.push_back(plat::Format("wait %u", GetDoubleClickTime() + kClickDeferExtraMs));
        },
        [&](const MenuPick& e) { cmds.push_back("menu " + e.path); },
        [&](const Press& e) {
            if (CWnd* b = q->Control(frame, e.stem))
                cmds.push_back(At("click", RectIn(b, wnd).CenterPoint()));
        },
        [&](const Popup& e) {
            // The choice is given before the click that opens the menu, so it is already known
            // when the menu comes up.
            cmds.push_back(plat::Format("popup-choose %u", e.command));
            cmds.push_back(
                At(e.button == Mouse::Right ? "rclick" : "click", e.where.front().Center()));
        },
        [&](const Typed& e) {
            if (CWnd* line = q->Control(frame, e.line)) {
                CPoint mid = RectIn(line, wnd).CenterPoint();
                cmds.push_back(plat::Format("settext %d %d %s", mid.x, mid.y, e.text.c_str()));
            }
            // The text is entered first and then confirmed. Space is used when asked for, unless
            // the action takes Enter alone.
            cmds.push_back(space && !e.enterOnly ? "key Space" : "key Enter");
        },
        [&](const Key& e) {
            std::string cmd = "key " + KeyName(e.vk);
            if (e.ctrl) cmd += " ctrl";
            if (e.held) cmd += " hold=" + KeyName(e.held);
            cmds.push_back(cmd);
        },
        [&](const Confirm& e) {
            cmds.push_back(space && !e.enterOnly ? "key Space" : "key Enter");
        },
        [&](const Changed& e) {
            // If several conditions name the control, the last one counts. Without a condition
            // there is no state to reach, and a plain click on the control is enough.
            const Is* own = nullptr;
            for (const Is& cond : accept.when) {
                if (cond.control == e.control) own = &cond;
            }
            if (own) {
                setTo(*own, true);
            } else if (CWnd* c = q->Control(frame, e.control)) {
                cmds.push_back(At("click", RectIn(c, wnd).CenterPoint()));
            }
        },
        [&](const Dropped&) {
            // The action itself has no coordinates; they come from the frame's setup, so the row
            // has to exist. Press, move and release follow in the order of a real drag.
            const auto* row = q->Table().Row(frame);
            for (const Setup& s : row->setup) {
                if (const auto* d = std::get_if<ImageDrag>(&s)) {
                    cmds.push_back(At("down", d->from.Center()));
                    cmds.push_back(At("move", d->drop.Center()));
                    cmds.push_back(At("up", d->drop.Center()));
                }
            }
        },
        [&](const FlyPick& e) {
            // Open the fly-out with the toolbar button, then pick from it.
            if (CTbCadCheck* strip = TableQuestion::GetTbCadCheck()) {
                // The pick needs an open fly-out, so the toolbar button is clicked first. Without
                // a strip neither command is added.
                cmds.push_back(At("click", RectIn(strip->m_pBarBtn, wnd).CenterPoint()));
                cmds.push_back("flypick " + std::to_string(e.button));
            }
        },
        [&](const Banded&) {
            // The press is exactly on the anchor and the release exactly on the target, well
            // within the distances that the near misses step over.
            const auto* row = q->Table().Row(frame);
            for (const Setup& s : row->setup) {
                if (const auto* b = std::get_if<Band>(&s)) {
                    cmds.push_back(At("down", b->anchor));
                    cmds.push_back(At("move", b->target));
                    cmds.push_back(At("up", b->target));
                }
            }
        });
    return cmds;
}

// A separator follows the last line as well, and no lines give an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + " | ";
    return s;
}

// Tests the start of a line, so "method" further along does not count; no lines give false.
bool RecordedAny(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("method", 0) == 0; });
}

// A step to the next frame stops at the last one: from frame 5 of 5 the result is 5. A jump is
// returned as given, without that limit.
int ExpectedFrame(int frame, const questions::Accept& accept, int frameCount) {
    switch (accept.then.kind) {
        case questions::Then::Next: return std::min(frame + 1, frameCount);
        case questions::Then::Goto: return accept.then.frame;
        case questions::Then::Stay: return frame;
    }
    return frame;
}

}  // namespace playtest
