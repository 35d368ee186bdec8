/*
 * Words the Chinese hint line that tells a learner how to answer a frame. HintText takes the ways
 * of one method and either merges them into one typing instruction or has WayText word each.
 * WayText gets the action from ActionText and puts the settings its conditions ask for in front,
 * as worded by Setting. Lengths are compared in GBK bytes, and PlainText escapes the finished line
 * once, at the end. The functions keep no state; the plan, frame and conditions are only read.
 */
#include "hint_text.h"

#include <algorithm>

#include "menus.h"
#include "platform/text.h"
#include "schematic_screen.h"
#include "simkit/menu_path.h"

namespace course {

namespace {

using namespace questions;

std::string Quoted(const std::string& s) {
    return "「" + s + "」";
}

// In UTF-8 each byte of a Chinese character has its high bit set, so one such byte is enough to
// fail. The mask works whether char is signed or not.
bool IsAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return (c & 0x80) == 0; });
}

// "按 Ctrl+Q 键" but "按回车键": Latin key names stand apart from the words.
std::string PressKey(const std::string& name) {
    return IsAscii(name) ? "按 " + name + " 键" : "按" + name + "键";
}

// A target this large is a whole area of the screen, named by its name alone.
bool IsArea(const CRect& r) {
    // Either long side is enough: an 800 x 20 strip is an area, while a 140 x 90 box is not, being
    // too narrow for the first test and too small for the others.
    return (r.Width() >= 150 && r.Height() >= 80) || r.Width() >= 300 || r.Height() >= 300;
}

// Where a target lies, in the words of a hint: a whole area by its name
// ("工具栏"), a smaller target as the red frame its figure draws ("绘图区中的红框处").
std::string NounOf(const Hots& where, const FramePlan& frame) {
    // Only the first rectangle is named, even when the target has several. With none, an empty
    // rectangle stands in, because front() must not be called on an empty list.
    const CRect r = where.empty() ? CRect{} : WindowRect(where.front());
    const char* place = "";
    const char* within = "中";
    switch (RegionOf(frame, r)) {
        case Region::CloseBox:
            return "程序窗口的关闭按钮";
        case Region::DocumentClose:
            return "图形窗口的关闭按钮";
        case Region::DesktopIcon:
            return "Plotvane 图标";
        case Region::TitleBar:
            place = "标题栏", within = "上";
            break;
        case Region::MenuStrip:
            place = "菜单栏", within = "上";
            break;
        case Region::Toolbar:
        case Region::ToolButton:
            place = "工具栏", within = "上";
            break;
        case Region::DrawingArea:
            place = "绘图区";
            break;
        case Region::LayoutTabs:
            place = "布局选项卡", within = "上";
            break;
        case Region::CommandWindow:
            place = "命令窗口";
            break;
        case Region::StatusBar:
            place = "状态栏", within = "上";
            break;
        case Region::Taskbar:
            place = "任务栏", within = "上";
            break;
        case Region::Dialog:
            place = "对话框";
            break;
        case Region::Desktop:
            place = "桌面";
            break;
    }
    // A large target in the menu strip reads just "菜单栏", a small one "菜单栏上的红框处". The names
    // returned inside the switch skip this, as they already point at one thing.
    return IsArea(r) ? std::string(place) : std::string(place) + within + "的红框处";
}

// "单击 Plotvane 图标": a Latin word keeps a space from the Chinese before it.
std::string Words(const std::string& verb, const std::string& noun) {
    const bool latin = !noun.empty() && (noun[0] & 0x80) == 0;
    return verb + (latin ? " " : "") + noun;
}

// "在绘图区上", but "在绘图区中的红框处".
std::string On(const std::string& noun) {
    // "处" takes three bytes in UTF-8. Without the size test a shorter noun would make the
    // subtraction wrap round and compare throw out_of_range.
    const bool spot = noun.size() >= 3 && noun.compare(noun.size() - 3, 3, "处") == 0;
    return Words("在", noun) + (spot ? "" : "上");
}

std::string Number(int n) {
    return plat::Format("第%d项", n);
}

std::string MenuPickText(const std::string& path) {
    const simkit::MenuPath parts(path);
    std::string title = "菜单";
    // Title numbers count from 1. One outside the table leaves the general word "菜单" in place.
    if (parts.Title() >= 1 && parts.Title() <= static_cast<int>(std::size(screen::kMenuTitles))) {
        title = screen::kMenuTitles[parts.Title() - 1];
        // Cuts off the mnemonic, so "文件(F)" becomes "文件". A title without a parenthesis stays
        // whole, since substr accepts npos as a length.
        title = title.substr(0, title.find('('));
    }
    std::string text = "单击菜单栏" + Quoted(title);
    // The first part was worded as the title and the last is clicked, so only the parts between
    // are pointed at: two of them in a path of four, none in a path of two.
    for (std::size_t k = 1; k + 1 < parts.Size(); ++k) text += "，指向" + Number(parts.Number(k));
    return text + "，再单击" + Number(parts.Last());
}

// Only a check or radio box with a caption is called by it; other kinds, and a control that was
// not found, go by their name.
std::string ControlLabel(const Setup* control, const std::string& name) {
    if (const auto* check = control ? std::get_if<Check>(control) : nullptr) {
        if (!check->caption.empty()) return check->caption;
    }
    return name;
}

std::string Alternatives(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : " 或 ") + t;
    return out;
}

// How a condition on a control reads: the setting the learner makes.
std::string Setting(const FrameRow* row, const Is& is) {
    // Both the row and the control may be missing. The wording then depends on the type of the
    // value alone, in the lines after the control block.
    const Setup* control = row ? FindControl(*row, is.control) : nullptr;
    const std::string label = Quoted(ControlLabel(control, is.control));
    // Reads a bool or a number as on or off and gives nothing for texts; the callers take nothing
    // as on.
    const auto flag = [&]() -> std::optional<bool> {
        if (const bool* b = std::get_if<bool>(&is.value)) return *b;
        if (const int* i = std::get_if<int>(&is.value)) return *i != 0;
        return std::nullopt;
    };
    const int* number = std::get_if<int>(&is.value);
    const auto* texts = std::get_if<std::vector<std::string>>(&is.value);
    if (control) {
        if (const auto* check = std::get_if<Check>(control)) {
            const bool on = flag().value_or(true);
            if (check->radio) return (on ? "选中" : "取消选中") + label;
            return (on ? "勾选" : "取消勾选") + label;
        }
        if (const auto* combo = std::get_if<Combo>(control); combo && number) {
            // The value is an index from 0. With three items, 2 names the third by its text, while
            // 5 has no text to show and is given as "第6项".
            if (*number >= 0 && *number < static_cast<int>(combo->items.size()))
                return "在" + label + "中选择" +
                       Quoted(combo->items[static_cast<std::size_t>(*number)]);
            return "在" + label + "中选择" + Number(*number + 1);
        }
        if (std::holds_alternative<Scroll>(*control) && number)
            return plat::Format("将滚动条%s移到 %d", label.c_str(), *number);
        if (std::holds_alternative<Slider>(*control) && number)
            return plat::Format("将滑块%s移到 %d", label.c_str(), *number);
    }
    if (texts) return "在" + label + "中输入 " + Alternatives(*texts);
    // Tested before the flag, so a number on a control without its own wording reads as a value
    // ("设为 1") and not as switched on.
    if (number) return plat::Format("将%s设为 %d", label.c_str(), *number);
    return (flag().value_or(true) ? "选中" : "取消选中") + label;
}

bool IsRadio(const FrameRow* row, const std::string& name) {
    const Setup* control = row ? FindControl(*row, name) : nullptr;
    const auto* check = control ? std::get_if<Check>(control) : nullptr;
    return check && check->radio;
}

// The conditions worth saying: a radio box set on already says that the
// others of its group are off.
std::vector<const Is*> SpokenConditions(const Accept& a, const FrameRow* row) {
    const bool radioOn = std::any_of(a.when.begin(), a.when.end(), [&](const Is& is) {
        const bool* on = std::get_if<bool>(&is.value);
        return IsRadio(row, is.control) && on && *on;
    });
    // The pointers lead into a.when and last only as long as the Accept does. WayText relies on
    // this, comparing them with the condition ActionText marked as its own. With no radio box on,
    // the off ones are all kept, since nothing else would say them.
    std::vector<const Is*> out;
    for (const Is& is : a.when) {
        const bool* on = std::get_if<bool>(&is.value);
        if (radioOn && IsRadio(row, is.control) && on && !*on) continue;
        out.push_back(&is);
    }
    return out;
}

// What the control's own change reads like when no condition says more.
std::string ChangeOf(const FrameRow* row, const std::string& name) {
    const Setup* control = row ? FindControl(*row, name) : nullptr;
    const std::string label = Quoted(ControlLabel(control, name));
    // Shared by a control that was not found and by the kinds in the last handler, which have no
    // wording of their own.
    const std::string typed = "在" + label + "中输入所需的内容";
    if (!control) return typed;
    return VisitKinds(
        *control,
        [&](const Check& check) { return (check.radio ? "单击单选按钮" : "单击复选框") + label; },
        [&](const Combo&) { return "在" + label + "中选择所需的项"; },
        [&](const Scroll&) { return "拖动滚动条" + label; },
        [&](const Slider&) { return "拖动滑块" + label; },
        [&](const OneOf<MenuBar, CommandLine, Button, Field, ImageDrag, Band, DeferClicks,
                        FlyOut> auto&) { return typed; });
}

std::string TypedText(const Typed& t, const FrameRow* row) {
    const Setup* line = row ? FindControl(*row, t.line) : nullptr;
    const bool commandLine = line && std::holds_alternative<CommandLine>(*line);
    const std::string where = commandLine ? "在命令行" : "在" + Quoted(t.line) + "中";
    const std::string keys = t.enterOnly ? "回车键" : "回车键或空格键";
    // With no text to type, only the key press is worded, for example "在命令行直接按回车键".
    if (t.text.empty()) return where + "直接按" + keys;
    return where + "输入 " + t.text + " 后按" + keys;
}

// The action itself, without the settings its conditions ask for; `own` is
// set to the condition the action's own control carries, which the action
// then says itself.
std::string ActionText(const Accept& a, const FramePlan& frame, const QuestionPlan& plan,
                       const Is** own) {
    const FrameRow* row = frame.row;
    return VisitKinds(
        a.event,
        [&](const Click& e) -> std::string {
            const std::string noun = NounOf(e.where, frame);
            switch (e.button) {
                case Mouse::Left:
                    return Words("单击", noun);
                case Mouse::Double:
                    return Words("双击", noun);
                case Mouse::Right:
                    return Words("右键单击", noun);
            }
            // Reached only by a value the switch does not name, which reads as a single click.
            return Words("单击", noun);
        },
        [&](const Popup& e) -> std::string {
            const std::string noun = NounOf(e.where, frame);
            // Empty when the menu or the command is not found; the hint then speaks of the needed
            // command in general.
            const std::optional<std::string> command = PopupCommandText(e.menu, e.command);
            const std::string choice = command ? Quoted(*command) : "所需的命令";
            if (e.button == Mouse::Right) return On(noun) + "单击右键，选择" + choice;
            return Words("单击", noun) + "，选择" + choice;
        },
        [&](const MenuPick& e) -> std::string { return MenuPickText(e.path); },
        [&](const Press& e) -> std::string {
            const ButtonFace* face = FindButton(plan, e.stem);
            return "单击" + Quoted(face ? face->label : ButtonLabel(e.stem)) + "按钮";
        },
        [&](const Typed& e) -> std::string { return TypedText(e, row); },
        [&](const Key& e) -> std::string {
            // Ctrl is joined before PressKey looks at the name, so the whole decides the spacing:
            // "按 Ctrl+A 键", but "按Ctrl+回车键".
            const std::string name = (e.ctrl ? "Ctrl+" : "") + KeyName(e.vk);
            if (e.held) return "按住" + KeyName(e.held) + "键的同时" + PressKey(name);
            return PressKey(name);
        },
        [&](const Confirm& e) -> std::string {
            return e.enterOnly ? "按回车键" : "按回车键或空格键";
        },
        [&](const Changed& e) -> std::string {
            for (const Is& is : a.when) {
                // The first condition on the changed control words the action. Marking it through
                // own keeps WayText from saying the same setting again in front. Without such a
                // condition own stays null and ChangeOf gives a general wording.
                if (is.control == e.control) {
                    *own = &is;
                    return Setting(row, is);
                }
            }
            return ChangeOf(row, e.control);
        },
        [&](const Dropped&) -> std::string { return "将图片拖到目标位置"; },
        [&](const Banded&) -> std::string { return "从起点拖动到终点"; },
        [&](const FlyPick& e) -> std::string {
            return plat::Format("单击工具栏上的红框处，再单击展开的第%d个按钮", e.button);
        });
}

// The pack holds the script in GBK, where a common Chinese character takes two bytes against three
// in UTF-8, so the size of the UTF-8 string would overstate the length.
std::size_t GbkBytes(const std::string& utf8) {
    return plat::Utf8ToGbk(utf8).size();
}

std::string WayText(const Accept& a, const FramePlan& frame, const QuestionPlan& plan) {
    const Is* own = nullptr;
    const std::string action = ActionText(a, frame, plan, &own);
    std::string settings;
    for (const Is* is : SpokenConditions(a, frame.row)) {
        if (is == own) continue;
        settings += (settings.empty() ? "" : "，") + Setting(frame.row, *is);
    }
    if (settings.empty()) return action;
    // Settings come first because they must hold when the action is done. If the full sentence
    // passes the limit, a general phrase replaces the settings and the action is kept whole.
    const std::string full = settings + "，然后" + action;
    if (GbkBytes(full) <= kLongestHintBytes) return full;
    return "按要求设置各项后，" + action;
}

}  // namespace

// Line breaks and tabs become spaces, as a hint must stay on one line of the script; CR LF gives
// two. Going byte by byte does not harm UTF-8, whose multi-byte characters hold no ASCII bytes.
// Text must pass through once only, or "&lt;" would turn into "&amp;lt;".
std::string PlainText(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\r':
            case '\n':
            case '\t':
                out += ' ';
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string KeyName(UINT vk) {
    if (vk >= VK_F1 && vk <= VK_F12) return plat::Format("F%u", vk - VK_F1 + 1);
    // Virtual key codes of digits and capital letters equal their ASCII codes, so the code itself
    // is the name.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return std::string(1, static_cast<char>(vk));
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return plat::Format("小键盘 %u", vk - VK_NUMPAD0);
    switch (vk) {
        case VK_RETURN:
            return "回车";
        case VK_ESCAPE:
            return "Esc";
        case VK_DELETE:
            return "Delete";
        case VK_SPACE:
            return "空格";
        case VK_TAB:
            return "Tab";
        case VK_BACK:
            return "Backspace";
        case VK_INSERT:
            return "Insert";
        case VK_HOME:
            return "Home";
        case VK_END:
            return "End";
        case VK_PRIOR:
            return "PageUp";
        case VK_NEXT:
            return "PageDown";
        case VK_LEFT:
            return "左方向";
        case VK_RIGHT:
            return "右方向";
        case VK_UP:
            return "上方向";
        case VK_DOWN:
            return "下方向";
        case VK_SHIFT:
            return "Shift";
        case VK_CONTROL:
            return "Ctrl";
        case VK_MENU:
            return "Alt";
        default:
            // Ends in "的" because the callers add "键": code 200 reads "按键码 200 的键".
            return plat::Format("键码 %u 的", vk);
    }
}

namespace {

// Searches depth first and returns the first match. A popup is only looked into, never returned,
// and separators are passed over. The pointer leads into the given items and is valid only while
// they are.
const plat::MenuEntry* FindCommand(const std::vector<plat::MenuEntry>& items, UINT command) {
    for (const plat::MenuEntry& item : items) {
        if (item.IsPopup()) {
            if (const plat::MenuEntry* found = FindCommand(item.items, command)) return found;
        } else if (!item.IsSeparator() && item.id == command) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> PopupCommandText(UINT menu, UINT command) {
    for (const res::MenuResource& resource : res::MenuResources()) {
        // The first menu with this id settles the answer; when the command is not in it, no other
        // menu is tried.
        if (resource.id != menu) continue;
        const plat::MenuEntry* item = FindCommand(resource.items, command);
        if (!item) return std::nullopt;
        std::string text;
        for (std::size_t i = 0; i < item->text.size(); ++i) {
            // "&&" shows one ampersand; a single one marks the mnemonic.
            if (item->text[i] == '&') {
                // "复制(&C)" becomes "复制(C)" and "A&&B" becomes "A&B". The step of i takes in the
                // second ampersand, which would otherwise be read as a mnemonic mark itself.
                if (i + 1 < item->text.size() && item->text[i + 1] == '&') text += item->text[++i];
                continue;
            }
            text += item->text[i];
        }
        return text;
    }
    return std::nullopt;
}

std::string HintText(const std::vector<const questions::Accept*>& ways, const FramePlan& frame,
                     const QuestionPlan& plan) {
    // Several texts one line accepts as the same method ("30" or "30.0000")
    // are one instruction.
    const auto* first = ways.empty() ? nullptr : std::get_if<Typed>(&ways.front()->event);
    // Merging needs at least two ways, all typed into the same line with the same closing keys and
    // without conditions, because the merged sentence has no place for settings. The first way is
    // checked along with the rest.
    const bool oneLine =
        first && ways.size() > 1 && std::all_of(ways.begin(), ways.end(), [&](const Accept* a) {
            const auto* t = std::get_if<Typed>(&a->event);
            return t && a->when.empty() && t->line == first->line &&
                   t->enterOnly == first->enterOnly;
        });
    if (oneLine) {
        Typed merged = *first;
        std::vector<std::string> forms;
        for (const Accept* a : ways) {
            const std::string& text = std::get<Typed>(a->event).text;
            // Repeated forms are dropped and the order kept, so "30", "30.0000", "30" reads "30 或
            // 30.0000".
            if (std::find(forms.begin(), forms.end(), text) == forms.end()) forms.push_back(text);
        }
        merged.text = Alternatives(forms);
        return PlainText(TypedText(merged, frame.row));
    }
    std::vector<std::string> texts;
    for (const questions::Accept* a : ways) {
        std::string t = WayText(*a, frame, plan);
        // Different ways can be worded alike, for instance when their targets lie in the same
        // region, and the learner should read such a sentence once.
        if (std::find(texts.begin(), texts.end(), t) == texts.end()) texts.push_back(std::move(t));
    }
    std::string line;
    for (const std::string& t : texts) {
        const std::string longer = line.empty() ? t : line + "；或" + t;
        // The first text is kept whatever its length. Adding ends at the first one that does not
        // fit, even if a later one is shorter, so earlier ways take precedence. Without any ways
        // the line stays empty.
        if (!line.empty() && GbkBytes(longer) > kLongestHintBytes) break;
        line = longer;
    }
    return PlainText(line);
}

}  // namespace course
