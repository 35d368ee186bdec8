/*
 * Plays a question through simulated input, driven by text commands. The first "question" command
 * prepares the host window, the menus and the catalogue; later ones replace the current question.
 * Input commands find their target window, send mouse or key events to it and then process pending
 * messages, so that the events they cause are printed before the closing "ok". The handlers that
 * need shared state hold one Session, which is also the engine's observer and turns its notices
 * into frame, status, method and done lines. The current question and frame window are globals,
 * and coordinates are relative to that frame window.
 */
#include "question_commands.h"

#include <memory>
#include <string>

#include "data/globals.h"
#include "engine/constants.h"
#include "engine/factory.h"
#include "engine/frame.h"
#include "engine/observer.h"
#include "engine/templates.h"
#include "menus.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/menus.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "simkit/cad_menu.h"
#include "simkit/menu_path.h"
#include "simkit/tbcadcheck.h"

namespace drive {
namespace {

using plat::input::Button;

// The host hands the keys that reach it to the question, as the practice
// player does; Enter and Esc go no further.
class Host : public CWnd {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN) return FALSE;
        if (g_pCurQuestion && g_pCurQuestion->m_pfnKey) {
            g_pCurQuestion->m_pfnKey(static_cast<int>(pMsg->wParam), 0, 0);
        }
        // TRUE ends the handling of the message here. That goes for keys pressed with Alt as well
        // as Enter and Esc, even when there is no question to receive them; other keys go on to
        // the focused control after the question has seen them.
        return pMsg->message == WM_SYSKEYDOWN || pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE;
    }
};

// Everything the question commands share: the host window, the popup queue
// and the watcher that prints the question's events.
class Session : public engine::Observer {
public:
    explicit Session(Driver& driver) : m_driver(driver) {}
    ~Session() override {
        // Observer, hook and service are withdrawn before the question is deleted, so nothing that
        // happens during the deletion calls into a session being destroyed.
        engine::SetObserver(nullptr);
        plat::SetPopupMenuHook(nullptr);
        plat::SetPopupMenuService(nullptr);
        DeleteQuestion();
    }

    void FrameShown(int frame) override { m_driver.Event(plat::Format("frame %d", frame)); }
    void StatusChanged(int status) override { m_driver.Event(plat::Format("status %d", status)); }
    void MethodSaved(int frame, int method) override {
        m_driver.Event(plat::Format("method %d %d", frame, method));
        // Kept for the "state" command; Start clears the list, so it covers the current question
        // alone.
        m_methods.push_back({frame, method});
    }
    void DonePosted() override { m_driver.Event("done"); }

    // The old question is deleted before the new one is created, so after "no question" there is
    // no current question at all.
    std::string Start(int id, bool exam, bool autohelp) {
        Prepare();
        DeleteQuestion();
        m_methods.clear();
        // A choice queued for a popup that never opened is not the new question's.
        m_popups = std::make_shared<plat::QueuedPopupChoices>();
        // The service must be given the new queue as well; changing m_popups alone would leave the
        // old queue answering popups.
        plat::SetPopupMenuService(m_popups);
        CFrameMgr* q = CreateQuestion(&m_host, 0, 2, TRUE, id);
        if (!q) return plat::Format("no question %d", id);
        q->m_tStart = plat::Clock::NowSeconds();
        q->SetHostWnd(&m_host);
        q->SetShowHelpButton(!exam);
        q->m_bAutoHelp = autohelp ? TRUE : FALSE;
        q->m_bExam = exam ? TRUE : FALSE;
        // Host window, start time and exam and help settings are set before this call, so the
        // first frame already starts with them.
        q->Restart();
        plat::ProcessPendingMessages();
        return "";
    }

    // Clears both globals along with the question, so later commands report "no frame shown"
    // instead of using a dead window. Deleting null does nothing, so repeated calls are harmless.
    void DeleteQuestion() {
        delete g_pCurQuestion;
        g_pCurQuestion = nullptr;
        g_pCurFrameWnd = nullptr;
    }

    // A client point of the current frame window on the screen.
    bool Screen(const Args& a, std::size_t at, CPoint& out, std::string& error) const {
        if (!g_pCurFrameWnd) {
            error = "no frame shown";
            return false;
        }
        // at is the index of the x word, with y right behind it.
        if (a.words.size() < at + 2) {
            error = "x and y expected";
            return false;
        }
        out = CPoint(plat::ToInt(a.words[at]), plat::ToInt(a.words[at + 1]));
        g_pCurFrameWnd->ClientToScreen(&out);
        return true;
    }

    // Methods are listed as frame:method in the order they were saved: method 2 and then method 3
    // of frame 1 give "done=1:2,1:3".
    std::string State() const {
        CFrameMgr* q = g_pCurQuestion;
        if (!q) return "state none";
        std::string done;
        for (auto [f, k] : m_methods) done += plat::Format("%s%d:%d", done.empty() ? "" : ",", f, k);
        int status = q->m_pTM ? q->m_pTM->m_nStatus : 0;
        return plat::Format("state frame=%d frames=%d status=%d done=%s", q->m_nCurFrame, q->m_nFrameCount,
                            status, done.c_str());
    }

    plat::QueuedPopupChoices& Popups() { return *m_popups; }
    CWnd* HostWindow() { return &m_host; }

private:
    // Runs once, on the first question and not at start-up, so a run with just data commands
    // creates no window.
    void Prepare() {
        if (m_prepared) return;
        m_prepared = true;
        engine::RegisterDialogTemplates();
        plat::RegisterStandardControls();
        res::RegisterMenus();
        if (m_registerClasses) m_registerClasses();
        // An open connection and a catalogue already loaded by the "catalogue" command are reused.
        if (!Globals::IsConnected()) Globals::OpenConnection();
        if (g_arrKM.empty()) AfxMessageBoxes(Globals::LoadKMFromXML());
        // A popup window without caption or border, so its client area is the full 1017 by 688
        // pixels.
        m_host.CreateEx(0, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1017, 688), nullptr, 0);
        engine::SetObserver(this);
        m_popups = std::make_shared<plat::QueuedPopupChoices>();
        plat::SetPopupMenuService(m_popups);
        // The hook captures this session, which is why the destructor has to remove it.
        plat::SetPopupMenuHook([this](const plat::PopupMenuRequest& r) {
            m_driver.Event(plat::Format("popup %u", r.resourceId));
        });
    }

public:
    std::function<void()> m_registerClasses;

private:
    Driver& m_driver;
    // Members are destroyed after the destructor's body, so the host still exists while the
    // question shown in it is deleted.
    Host m_host;
    bool m_prepared = false;
    std::shared_ptr<plat::QueuedPopupChoices> m_popups;
    std::vector<std::pair<int, int>> m_methods;
};

// Names are case-sensitive, and 0 means unknown. "F5" gives VK_F1 + 4, "F13" gives 0, and a lone
// "F" is the letter, since function keys need at least two characters.
UINT KeyByName(const std::string& name) {
    static const std::pair<const char*, UINT> kNames[] = {
        {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Space", VK_SPACE}, {"Tab", VK_TAB},
        {"Delete", VK_DELETE}, {"Up", VK_UP},     {"Down", VK_DOWN},   {"Left", VK_LEFT},
        {"Right", VK_RIGHT},  {"Backspace", VK_BACK}};
    for (auto& [n, vk] : kNames) {
        if (name == n) return vk;
    }
    if (name.size() >= 2 && name[0] == 'F') {
        int f = plat::ToInt(name.substr(1));
        if (f >= 1 && f <= 12) return VK_F1 + static_cast<UINT>(f - 1);
    }
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
        // The virtual key codes of A to Z and 0 to 9 equal their ASCII codes.
        return static_cast<UINT>(name[0]);
    }
    return 0;
}

// What a key types when pressed alone, for the character it sends.
std::string TextOfKey(UINT vk, bool shift) {
    if (vk == VK_RETURN) return "\r";
    if (vk == VK_SPACE) return " ";
    // Lower-case letters lie 32 above upper-case ones in ASCII: 'A' is 65, 'a' is 97.
    if (vk >= 'A' && vk <= 'Z') return std::string(1, shift ? static_cast<char>(vk) : static_cast<char>(vk + 32));
    if (vk >= '0' && vk <= '9') return std::string(1, static_cast<char>(vk));
    return "";
}

}  // namespace

// The session is shared by the handlers that capture it and lives as long as the last of them.
// registerClasses is just stored here; Prepare calls it on the first question.
void AddQuestionCommands(Driver& driver, std::function<void()> registerClasses) {
    auto session = std::make_shared<Session>(driver);
    session->m_registerClasses = std::move(registerClasses);

    driver.AddCommand("question", [session](Driver&, const Args& a) -> std::string {
        if (a.words.empty()) return "question id expected";
        bool exam = false, autohelp = false;
        for (std::size_t i = 1; i < a.words.size(); ++i) {
            // Options may come in either order. An unknown one returns before Start, so the
            // current question stays as it is.
            if (a.words[i] == "exam") exam = true;
            else if (a.words[i] == "autohelp") autohelp = true;
            else return "unknown option " + a.words[i];
        }
        return session->Start(plat::ToInt(a.words[0]), exam, autohelp);
    });

    // Builds a handler around a mouse action: turn the first two words into a screen point,
    // perform the action there, then let the program react before "ok" is printed.
    auto mouse = [session](auto action) {
        return [session, action](Driver&, const Args& a) -> std::string {
            CPoint p;
            std::string error;
            if (!session->Screen(a, 0, p, error)) return error;
            action(p);
            plat::ProcessPendingMessages();
            return "";
        };
    };
    driver.AddCommand("click", mouse([](CPoint p) { plat::input::Click(Button::Left, p); }));
    driver.AddCommand("rclick", mouse([](CPoint p) { plat::input::Click(Button::Right, p); }));
    driver.AddCommand("dblclick", mouse([](CPoint p) { plat::input::DoubleClick(p); }));
    // Separate press, move and release commands make it possible to script a drag: down, one or
    // more moves, up.
    driver.AddCommand("down", mouse([](CPoint p) { plat::input::MouseDown(Button::Left, p); }));
    driver.AddCommand("up", mouse([](CPoint p) { plat::input::MouseUp(Button::Left, p); }));
    driver.AddCommand("rdown", mouse([](CPoint p) { plat::input::MouseDown(Button::Right, p); }));
    driver.AddCommand("rup", mouse([](CPoint p) { plat::input::MouseUp(Button::Right, p); }));
    driver.AddCommand("move", mouse([](CPoint p) { plat::input::MouseMove(p); }));

    driver.AddCommand("key", [](Driver&, const Args& a) -> std::string {
        if (a.words.empty()) return "key name expected";
        UINT vk = KeyByName(a.words[0]);
        if (!vk) return "unknown key " + a.words[0];
        std::vector<UINT> held;
        bool shift = false;
        // The options are all checked before a key goes down, so a mistyped one cannot leave a key
        // held.
        for (std::size_t i = 1; i < a.words.size(); ++i) {
            const std::string& w = a.words[i];
            if (w == "ctrl") held.push_back(VK_CONTROL);
            else if (w == "alt") held.push_back(VK_MENU);
            else if (w == "shift") { held.push_back(VK_SHIFT); shift = true; }
            else if (w.rfind("hold=", 0) == 0) {
                UINT h = KeyByName(w.substr(5));
                if (!h) return "unknown key " + w.substr(5);
                held.push_back(h);
            } else {
                return "unknown option " + w;
            }
        }
        for (UINT h : held) plat::input::KeyDown(h);
        // A character goes with the key when nothing but Shift is held: "key A" types "a", "key A
        // shift" types "A", and "key A ctrl" sends the key without text, as a shortcut.
        bool plain = held.empty() || (held.size() == 1 && shift);
        plat::input::KeyPress(vk, plain ? TextOfKey(vk, shift) : "");
        // Released in reverse order, the last key pressed coming up first.
        for (auto it = held.rbegin(); it != held.rend(); ++it) plat::input::KeyUp(*it);
        plat::ProcessPendingMessages();
        return "";
    });

    driver.AddCommand("type", [](Driver&, const Args& a) -> std::string {
        // rest keeps the spaces between words; those at either end were trimmed off by RunLine.
        plat::input::TypeText(a.rest);
        plat::ProcessPendingMessages();
        return "";
    });

    driver.AddCommand("settext", [session](Driver&, const Args& a) -> std::string {
        CPoint p;
        std::string error;
        if (!session->Screen(a, 0, p, error)) return error;
        auto* edit = dynamic_cast<CEdit*>(WindowFromPoint(p));
        if (!edit) return "no edit there";
        plat::input::Click(Button::Left, p);
        edit->SetFocus();
        // Selecting comes after the click, which would undo a selection; the typed text then
        // replaces the old contents.
        edit->SetSel(0, -1);
        // The text is whatever follows the coordinates.
        std::string text;
        std::size_t skip = 0;
        std::size_t pos = 0;
        // Moves pos past two spaces. For "10 20 ab c" it goes to 3, then to 6, leaving "ab c".
        // With no text after y the search finds no second space, and pos ends at the end of the
        // string.
        while (skip < 2 && pos < a.rest.size()) {
            pos = a.rest.find(' ', pos);
            if (pos == std::string::npos) { pos = a.rest.size(); break; }
            ++pos;
            ++skip;
        }
        text = pos < a.rest.size() ? a.rest.substr(pos) : "";
        if (text.empty()) {
            // Typing nothing would leave the old contents, so an empty text deletes the selection
            // instead.
            plat::input::KeyPress(VK_DELETE);
        } else {
            plat::input::TypeText(text);
        }
        plat::ProcessPendingMessages();
        return "";
    });

    driver.AddCommand("select", [session](Driver&, const Args& a) -> std::string {
        CPoint p;
        std::string error;
        if (!session->Screen(a, 0, p, error)) return error;
        if (a.words.size() < 3) return "index expected";
        CWnd* w = WindowFromPoint(p);
        auto* combo = dynamic_cast<CComboBox*>(w);
        // The point may hit a child window of the combo box, so the parent is tried as well.
        if (!combo && w) combo = dynamic_cast<CComboBox*>(w->GetParent());
        if (!combo) return "no combo box there";
        int index = plat::ToInt(a.words[2]);
        if (index < 0 || index >= combo->GetCount()) return "no such item";
        // Open the list with a click on the combo's arrow, then click the item.
        CRect rc = combo->GetWindowRect();
        // Clicked just when the list is closed, since a click on the arrow of an open list would
        // close it again.
        if (!combo->GetDroppedState()) plat::input::Click(Button::Left, CPoint(rc.right - 4, rc.top + rc.Height() / 2));
        if (!combo->GetDroppedState()) return "the list did not open";
        // The open list holds the mouse; it shows its rows below a 1-pixel
        // border, scrolled so that the selection shows. Scroll with the list's
        // own arrows until the item shows, then click it.
        CWnd* list = CWnd::GetCapture();
        if (!list) return "the list has no capture";
        // The height of row 0 is used for all rows. The list cannot be empty here, as index has
        // passed the range check.
        const int h = combo->GetItemHeight(0);
        // The number of rounds is capped at the item count, so a list that does not scroll cannot
        // keep the loop running; the check at the end then reports the failure.
        for (int guard = 0; guard < combo->GetCount(); ++guard) {
            CRect lr = list->GetWindowRect();
            // With a height of 62 and rows of 20 pixels, (62 - 2) / 20 = 3 rows show. If the top
            // index is 2, items 2 to 4 can be clicked, and item 4 is hit at 1 + 2 * 20 + 10 = 51
            // pixels below the list's top edge.
            const int rows = std::max(1, (lr.Height() - 2) / h);
            const int top = combo->GetTopIndex();
            if (index >= top && index < top + rows) {
                plat::input::Click(Button::Left, CPoint(lr.left + 4, lr.top + 1 + (index - top) * h + h / 2));
                break;
            }
            // Aims at the middle of the scroll bar inside the border, and 4 pixels in from its
            // upper or lower end, where the arrows are.
            const int arrowX = lr.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2;
            const int arrowY = index < top ? lr.top + 1 + 4 : lr.bottom - 1 - 4;
            plat::input::Click(Button::Left, CPoint(arrowX, arrowY));
        }
        plat::ProcessPendingMessages();
        // Success is judged by the resulting selection, not by the click having been sent.
        return combo->GetCurSel() == index ? "" : "the item was not chosen";
    });

    driver.AddCommand("slide", [session](Driver&, const Args& a) -> std::string {
        CPoint p;
        std::string error;
        if (!session->Screen(a, 0, p, error)) return error;
        if (a.words.size() < 3) return "position expected";
        auto* slider = dynamic_cast<CSliderCtrl*>(WindowFromPoint(p));
        if (!slider) return "no slider there";
        int pos = plat::ToInt(a.words[2]);
        int lo = slider->GetRangeMin(), hi = slider->GetRangeMax();
        // A range with equal ends is refused because the position is computed by dividing by hi -
        // lo.
        if (pos < lo || pos > hi || hi == lo) return "position outside the range";
        CRect thumb, channel;
        slider->GetThumbRect(&thumb);
        slider->GetChannelRect(&channel);
        const bool vertical = (slider->GetStyle() & TBS_VERT) != 0;
        // The drag starts at the thumb's centre so that the press grabs it; just the coordinate
        // along the slider changes.
        CPoint from = thumb.CenterPoint();
        CPoint to = from;
        if (vertical) {
            to.y = channel.top + (channel.Height() * (pos - lo) + (hi - lo) / 2) / (hi - lo);
        } else {
            // Adding half the divisor rounds to the nearest pixel. For a range of 0 to 10, a
            // channel 105 wide and position 3, (105 * 3 + 5) / 10 = 32, where plain division would
            // give 31.
            to.x = channel.left + (channel.Width() * (pos - lo) + (hi - lo) / 2) / (hi - lo);
        }
        // Thumb and channel are in the slider's client coordinates, while simulated input takes
        // screen points.
        slider->ClientToScreen(&from);
        slider->ClientToScreen(&to);
        plat::input::MouseDown(Button::Left, from);
        plat::input::MouseMove(to);
        plat::input::MouseUp(Button::Left, to);
        plat::ProcessPendingMessages();
        return "";
    });

    // Title NN of the simulated menu bar, then each item of the path: cascades
    // open when the cursor rests on their item, the last item is clicked.
    driver.AddCommand("menu", [](Driver&, const Args& a) -> std::string {
        if (a.words.empty()) return "menu path expected";
        CMenu_CADMain* bar = g_pfnGetCadMenu ? g_pfnGetCadMenu() : nullptr;
        if (!bar) return "no menu bar";
        const simkit::MenuPath path(a.words[0]);
        const std::vector<std::string>& parts = path.Parts();
        int title = path.Title();
        // Titles count from 1; the range is tested before the array is indexed.
        if (title < 1 || title > simkit::kBarTitleCount || !bar->m_pBarBtn[title - 1]) return "no such title";
        auto centre = [](CWnd* w) { return w->GetWindowRect().CenterPoint(); };
        plat::input::Click(Button::Left, centre(bar->m_pBarBtn[title - 1]));
        // Part 0 is the title, clicked above. For 06>24>02 the loop rests the cursor on item 24
        // and then clicks 02; a path of just a title opens its menu and stops there.
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const std::string menu = path.MenuOf(i);
            CButtonST* item = bar->ItemButton(menu, path.Number(i));
            if (!item || !item->IsWindowVisible()) return "item " + parts[i] + " of " + menu + " is not shown";
            if (i + 1 < parts.size()) {
                plat::input::MouseMove(centre(item));
                // Moves the virtual clock on so that the cascade can open; the next round requires
                // its item to be visible.
                plat::Clock::Advance(5);
            } else {
                plat::input::Click(Button::Left, centre(item));
            }
        }
        plat::ProcessPendingMessages();
        return "";
    });

    // Button k of the open toolbar fly-out.
    driver.AddCommand("flypick", [](Driver&, const Args& a) -> std::string {
        if (a.words.empty()) return "button expected";
        CTbCadCheck* strip = g_pfnGetTbCadCheck ? g_pfnGetTbCadCheck() : nullptr;
        int k = plat::ToInt(a.words[0]);
        // Buttons count from 1, hence the k - 1 below.
        if (!strip || k < 1 || k > CTbCadCheck::kFlyButtons) return "no such fly-out button";
        CButtonST* b = strip->m_pFlyBtn[k - 1];
        if (!b || !b->IsWindowVisible()) return "the fly-out is not open";
        plat::input::MouseMove(b->GetWindowRect().CenterPoint());
        plat::input::Click(Button::Left, b->GetWindowRect().CenterPoint());
        plat::ProcessPendingMessages();
        return "";
    });

    driver.AddCommand("popup-choose", [session](Driver&, const Args& a) -> std::string {
        if (a.words.empty()) return "command expected";
        // Has to be given before the click that opens the popup, because the popup takes its
        // answer from the queue.
        session->Popups().QueueChoice(static_cast<UINT>(plat::ToInt(a.words[0])));
        return "";
    });

    // A picture of the host window as it shows now (PNG), for looking at a frame.
    driver.AddCommand("shot", [session](Driver& d, const Args& a) -> std::string {
        if (a.rest.empty()) return "file name expected";
        HBITMAP shot = PrintWindow(session->HostWindow());
        // The path is not passed through ResolvePath, so a relative name is not looked up below
        // the program folder.
        bool saved = shot && SaveBitmapPng(shot, plat::WinPath(a.rest));
        DeleteBitmap(shot);
        return saved ? "" : "the picture was not saved";
    });

    driver.AddCommand("wait", [](Driver&, const Args& a) -> std::string {
        if (a.words.empty()) return "milliseconds expected";
        plat::Clock::Advance(plat::ToInt(a.words[0]));
        // Lets the program handle what fell due while the clock moved, before "ok" is printed.
        plat::ProcessPendingMessages();
        return "";
    });

    driver.AddCommand("state", [session](Driver& d, const Args&) -> std::string {
        d.Event(session->State());
        return "";
    });

    // The question goes before the driver's own globals are reset.
    driver.AddCommand("quit", [session](Driver& d, const Args&) -> std::string {
        // The handler table, and the session with it, is destroyed after the body of ~Driver has
        // reset the globals, so waiting for the session's destructor would be too late.
        session->DeleteQuestion();
        d.RequestQuit();
        return "";
    });
}

}  // namespace drive
