// Menu resources, the menu object and popup menus through a replaceable service.

#include "platform/menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <unordered_map>

#include "window_internal.h"

namespace plat::detail {

// One line of a menu. A set popup makes it a sub-menu, and its id then stays 0; separators also
// keep id 0.
struct MenuItem {
    UINT flags = MF_STRING;
    UINT id = 0;
    std::string text;
    std::shared_ptr<MenuData> popup;
};

struct MenuData;
std::unordered_map<MenuData*, std::weak_ptr<MenuData>>& LiveMenus();

// A menu; shared by the CMenu objects and parent menus that refer to it.
struct MenuData : std::enable_shared_from_this<MenuData> {
    std::vector<MenuItem> items;
    UINT resourceId = 0;
    // Cleared by KillMenu while other holders may still share the object; FindItem and the CMenu
    // methods that read or grow the item list treat a menu without it as absent.
    bool alive = true;

    // The entry goes with the object, so an old handle cannot find a freed menu through the table.
    ~MenuData() { LiveMenus().erase(this); }

    // Menus must be made here, not with make_shared directly: AppendMenu accepts as a popup only
    // what the table lists. The table holds weak references, so being listed does not keep a menu
    // in existence.
    static std::shared_ptr<MenuData> Make() {
        auto m = std::make_shared<MenuData>();
        LiveMenus()[m.get()] = m;
        return m;
    }
};

// Handles are plain pointers; a handle names a menu only while it is live.
// Never destroyed: menus held by static objects go after it at exit.
std::unordered_map<MenuData*, std::weak_ptr<MenuData>>& LiveMenus() {
    static auto* live = new std::unordered_map<MenuData*, std::weak_ptr<MenuData>>();
    return *live;
}

}  // namespace plat::detail

using plat::MenuEntry;
using plat::detail::MenuData;
using plat::detail::MenuItem;

namespace {

std::map<UINT, std::vector<MenuEntry>>& Resources() {
    static std::map<UINT, std::vector<MenuEntry>> resources;
    return resources;
}

// Builds a fresh tree from the entries, so later checks or greying touch this menu and not the
// registered resource. Sub-menus carry the resource id of the whole menu.
std::shared_ptr<MenuData> BuildMenu(const std::vector<MenuEntry>& entries, UINT resourceId) {
    auto menu = MenuData::Make();
    menu->resourceId = resourceId;
    for (const MenuEntry& e : entries) {
        MenuItem item{e.flags, e.IsPopup() || e.IsSeparator() ? 0 : e.id,
                      e.IsSeparator() ? "" : e.text, nullptr};
        if (e.IsPopup()) item.popup = BuildMenu(e.items, resourceId);
        menu->items.push_back(std::move(item));
    }
    return menu;
}

// The reverse of BuildMenu: a deep copy that later changes to the menu do not reach.
std::vector<MenuEntry> DescribeMenu(const MenuData& menu) {
    std::vector<MenuEntry> out;
    for (const MenuItem& item : menu.items) {
        MenuEntry e{item.flags, item.id, item.text, {}};
        if (item.popup) e.items = DescribeMenu(*item.popup);
        out.push_back(std::move(e));
    }
    return out;
}

// Marks the whole tree dead before letting go of it, so a CMenu that still shares a sub-menu sees
// it as destroyed too. Clearing the items frees only those sub-menus that nobody else holds.
void KillMenu(MenuData& menu) {
    menu.alive = false;
    for (MenuItem& item : menu.items) {
        if (item.popup) KillMenu(*item.popup);
    }
    menu.items.clear();
}

// Compares by address, and a menu counts as containing itself.
bool Contains(const MenuData& menu, const MenuData* wanted) {
    if (&menu == wanted) return true;
    for (const MenuItem& item : menu.items) {
        if (item.popup && Contains(*item.popup, wanted)) return true;
    }
    return false;
}

// By command the sub-menus are searched too, depth first.
MenuItem* FindByCommand(MenuData& menu, UINT id) {
    for (MenuItem& item : menu.items) {
        if (item.popup) {
            // A sub-menu is entered but never matched itself, so an id lookup yields commands
            // only; among duplicates the first in depth-first order wins.
            if (MenuItem* found = FindByCommand(*item.popup, id)) return found;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

// The flags choose the reading of idOrPos: a position in this menu alone with MF_BYPOSITION,
// otherwise a command id. The result points into the item vector, so it must not be kept across an
// append or a destroy.
MenuItem* FindItem(MenuData* menu, UINT idOrPos, UINT flags) {
    if (!menu || !menu->alive) return nullptr;
    if (flags & MF_BYPOSITION)
        return idOrPos < menu->items.size() ? &menu->items[idOrPos] : nullptr;
    return FindByCommand(*menu, idOrPos);
}

// Either bit alone makes an item unavailable; both are read and replaced together.
constexpr UINT kEnableBits = MF_GRAYED | MF_DISABLED;

}  // namespace

namespace plat {

MenuEntry MenuCommand(UINT id, std::string text, UINT flags) {
    return MenuEntry{flags & ~(MF_POPUP | MF_SEPARATOR), id, std::move(text), {}};
}
MenuEntry MenuSeparator() {
    return MenuEntry{MF_SEPARATOR, 0, "", {}};
}
MenuEntry MenuPopup(std::string text, std::vector<MenuEntry> items) {
    return MenuEntry{MF_POPUP, 0, std::move(text), std::move(items)};
}

void RegisterMenuResource(UINT id, std::vector<MenuEntry> items) {
    Resources()[id] = std::move(items);
}

// The pointer refers to the stored entries themselves; registering the same id again changes what
// it shows.
const std::vector<MenuEntry>* FindMenuResource(UINT id) {
    auto it = Resources().find(id);
    return it == Resources().end() ? nullptr : &it->second;
}

// Tells whether a user could really pick the command. A greyed popup hides its whole branch, while
// a greyed item does not stop the search from finding an enabled one with the same id further on.
bool MenuOffersCommand(const std::vector<MenuEntry>& items, UINT command) {
    // 0 stands for no choice in the Track methods, so it cannot count as an offered command.
    if (command == 0) return false;
    for (const MenuEntry& e : items) {
        if (e.flags & kEnableBits) continue;
        if (e.IsPopup()) {
            if (MenuOffersCommand(e.items, command)) return true;
        } else if (!e.IsSeparator() && e.id == command) {
            return true;
        }
    }
    return false;
}

}  // namespace plat

// ---- CMenu -------------------------------------------------------------------

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

BOOL CMenu::LoadMenu(UINT nIDResource) {
    // An object that already has a menu refuses another; DestroyMenu must come first.
    if (m_menu) return FALSE;
    const auto* entries = plat::FindMenuResource(nIDResource);
    if (!entries) return FALSE;
    m_menu = BuildMenu(*entries, nIDResource);
    // The handle is the address under which the table lists the menu, which lets AppendMenu turn
    // it back into a shared reference.
    m_hMenu = m_menu.get();
    return TRUE;
}

BOOL CMenu::CreateMenu() {
    if (m_menu) return FALSE;
    m_menu = MenuData::Make();
    m_hMenu = m_menu.get();
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
    return CreateMenu();
}

BOOL CMenu::DestroyMenu() {
    if (!m_menu) return FALSE;
    KillMenu(*m_menu);
    m_menu.reset();
    m_hMenu = nullptr;
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const std::string& text) {
    if (!m_menu || !m_menu->alive) return FALSE;
    MenuItem item;
    // MF_BYPOSITION says how to look an item up and is no state of the item, so it is not stored.
    item.flags = nFlags & ~MF_BYPOSITION;
    if (nFlags & MF_SEPARATOR) {
        item.flags = MF_SEPARATOR;
    } else if (nFlags & MF_POPUP) {
        auto& live = plat::detail::LiveMenus();
        // With MF_POPUP the id argument carries a menu handle. It is only compared as a key, never
        // followed, so a stale or made-up value ends in FALSE. The check for loops matters because
        // the recursive walks would not end on one: if A holds B, appending A to B finds B inside
        // A and is refused.
        auto it = live.find(reinterpret_cast<MenuData*>(nIDNewItem));
        std::shared_ptr<MenuData> sub = it == live.end() ? nullptr : it->second.lock();
        // A menu cannot open itself or a menu that holds it.
        if (!sub || !sub->alive || Contains(*sub, m_menu.get())) return FALSE;
        item.popup = std::move(sub);
        item.text = text;
    } else {
        item.id = static_cast<UINT>(nIDNewItem);
        item.text = text;
    }
    m_menu->items.push_back(std::move(item));
    return TRUE;
}

int CMenu::GetMenuItemCount() const {
    if (!m_menu || !m_menu->alive) return -1;
    return static_cast<int>(m_menu->items.size());
}

UINT CMenu::GetMenuItemID(int nPos) const {
    // A negative position turns into a huge unsigned one, -1 into 4294967295, and fails the range
    // check in FindItem.
    MenuItem* item = FindItem(m_menu.get(), static_cast<UINT>(nPos), MF_BYPOSITION);
    if (!item || nPos < 0) return 0;
    // A separator answers 0, just as a missing item does; only a sub-menu answers kMenuNoId.
    return item->popup ? kMenuNoId : item->id;
}

CMenu* CMenu::GetSubMenu(int nPos) const {
    if (nPos < 0) return nullptr;
    MenuItem* item = FindItem(m_menu.get(), static_cast<UINT>(nPos), MF_BYPOSITION);
    if (!item || !item->popup) return nullptr;
    // One wrapper per sub-menu is kept, so repeated calls give the same pointer. This object owns
    // it, and callers must not delete it. The wrapper shares the sub-menu's data, so changes
    // through it show in the parent.
    auto& slot = m_subMenus[item->popup.get()];
    if (!slot) {
        slot = std::make_unique<CMenu>();
        slot->m_menu = item->popup;
        slot->m_hMenu = item->popup.get();
    }
    return slot.get();
}

int CMenu::GetMenuString(UINT nIDItem, std::string& text, UINT nFlags) const {
    MenuItem* item = FindItem(m_menu.get(), nIDItem, nFlags);
    text = item ? item->text : std::string();
    // The length is in bytes, not characters; a missing item gives an empty text and 0.
    return static_cast<int>(text.size());
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    MenuItem* item = FindItem(m_menu.get(), nID, nFlags);
    return item ? item->flags : kMenuNoId;
}

// nCheck carries both the lookup mode and the new state: MF_BYPOSITION | MF_CHECKED ticks the item
// at that position, and leaving out MF_CHECKED clears the tick. The old tick is returned, so 0
// means it was unchecked, not that the call failed.
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    MenuItem* item = FindItem(m_menu.get(), nIDCheckItem, nCheck);
    if (!item) return kMenuNoId;
    UINT previous = item->flags & MF_CHECKED;
    item->flags = (item->flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    return previous;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    MenuItem* item = FindItem(m_menu.get(), nIDEnableItem, nEnable);
    if (!item) return kMenuNoId;
    UINT previous = item->flags & kEnableBits;
    // Passing neither bit enables the item; its tick and other flags survive.
    item->flags = (item->flags & ~kEnableBits) | (nEnable & kEnableBits);
    return previous;
}

std::vector<MenuEntry> CMenu::Describe() const {
    if (!m_menu || !m_menu->alive) return {};
    return DescribeMenu(*m_menu);
}

UINT CMenu::GetResourceId() const {
    // Still answers after the menu was destroyed through another object, since the liveness flag
    // is not consulted.
    return m_menu ? m_menu->resourceId : 0;
}

// ---- popup service -------------------------------------------------------------

namespace plat {
namespace {

std::shared_ptr<PopupMenuService>& Service() {
    static std::shared_ptr<PopupMenuService> service;
    return service;
}

std::function<void(const PopupMenuRequest&)>& Hook() {
    static std::function<void(const PopupMenuRequest&)> hook;
    return hook;
}

void AddEntries(QMenu& menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& e : entries) {
        bool enabled = (e.flags & kEnableBits) == 0;
        if (e.IsSeparator()) {
            menu.addSeparator();
        } else if (e.IsPopup()) {
            QMenu* sub = menu.addMenu(QString::fromStdString(e.text));
            sub->setEnabled(enabled);
            AddEntries(*sub, e.items);
        } else {
            QAction* a = menu.addAction(QString::fromStdString(e.text));
            // The id travels in the action's data, where ToolkitPopupMenus::Track reads it back
            // after the choice.
            a->setData(QVariant::fromValue<uint>(e.id));
            a->setEnabled(enabled);
            if (e.flags & MF_CHECKED) {
                // The toolkit ignores setChecked on an action that is not checkable, so this must
                // come first.
                a->setCheckable(true);
                a->setChecked(true);
            }
        }
    }
}

int ToolkitMenuKey(UINT vk) {
    switch (vk) {
        case VK_UP:
            return Qt::Key_Up;
        case VK_DOWN:
            return Qt::Key_Down;
        case VK_LEFT:
            return Qt::Key_Left;
        case VK_RIGHT:
            return Qt::Key_Right;
        case VK_RETURN:
            return Qt::Key_Return;
        case VK_ESCAPE:
            return Qt::Key_Escape;
        default:
            return Qt::Key_unknown;
    }
}

}  // namespace

void SetPopupMenuService(std::shared_ptr<PopupMenuService> service) {
    Service() = std::move(service);
}

void SetPopupMenuHook(std::function<void(const PopupMenuRequest&)> hook) {
    Hook() = std::move(hook);
}

// Answers from the queue without showing anything. A queued choice is used up even when the menu
// does not offer it: with 7 queued and item 7 greyed, the record keeps 7 as queued and 0 as
// returned.
UINT QueuedPopupChoices::Track(const PopupMenuRequest& request) {
    UINT queued = 0;
    if (!m_choices.empty()) {
        queued = m_choices.front();
        m_choices.pop_front();
    }
    UINT returned = MenuOffersCommand(request.items, queued) ? queued : 0;
    Opened record{request, request.owner ? request.owner->m_hWnd : 0, queued, returned};
    // The record outlives the call and the window may not, so only the handle taken above is kept.
    record.request.owner = nullptr;
    opened.push_back(std::move(record));
    return returned;
}

UINT ToolkitPopupMenus::Track(const PopupMenuRequest& request) {
    // No parent widget: the layer's input routing claims events of widgets
    // that belong to its windows, and the menu must keep its own.
    QMenu menu;
    AddEntries(menu, request.items);
    QPoint at(request.point.x, request.point.y);
    // The size is needed before the menu shows, to shift its corner: at x 300 with a width of 120,
    // right alignment starts it at 180 and centring at 240.
    QSize size = menu.sizeHint();
    if (request.flags & TPM_RIGHTALIGN)
        at.rx() -= size.width();
    else if (request.flags & TPM_CENTERALIGN)
        at.rx() -= size.width() / 2;
    if (request.flags & TPM_BOTTOMALIGN)
        at.ry() -= size.height();
    else if (request.flags & TPM_VCENTERALIGN)
        at.ry() -= size.height() / 2;
    if (onShown) {
        auto shown = onShown;
        // exec blocks, so the callback is queued to run inside the menu's own event loop. Tying it
        // to the menu drops it if the menu goes first.
        QTimer::singleShot(0, &menu, [shown] { shown(); });
    }
    QAction* chosen = menu.exec(at);
    // A menu dismissed without a choice gives no action, hence 0.
    return chosen ? chosen->data().toUInt() : 0;
}

// Drives the open menu as the keyboard would. TRUE means that a menu was open and got the press,
// even for a key ToolkitMenuKey does not know.
BOOL ToolkitPopupMenus::SendKey(UINT vk) {
    QWidget* open = QApplication::activePopupWidget();
    if (!qobject_cast<QMenu*>(open)) return FALSE;
    int key = ToolkitMenuKey(vk);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(open, &press);
    // The menu may have closed on the press.
    if (QApplication::activePopupWidget() == open) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(open, &release);
    }
    return TRUE;
}

CRect ToolkitPopupMenus::OpenMenuRect() const {
    QWidget* open = QApplication::activePopupWidget();
    if (!qobject_cast<QMenu*>(open)) return {};
    QRect g = open->geometry();
    // Right and bottom lie one past the last pixel: left 10 and width 100 give 110, where the
    // toolkit's own right() would say 109.
    return CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
}

}  // namespace plat

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const CRect*) {
    if (!m_menu || !m_menu->alive || plat::detail::Closing()) return FALSE;
    // The request holds a copy of the items, so handlers that run while the menu is open cannot
    // change what is being tracked.
    plat::PopupMenuRequest request{m_menu->resourceId, DescribeMenu(*m_menu), nFlags, CPoint(x, y),
                                   pWnd};
    HWND owner = pWnd ? pWnd->m_hWnd : 0;
    if (auto hook = plat::Hook()) hook(request);
    // Holding a reference of our own keeps the service in existence if it is replaced during
    // Track.
    std::shared_ptr<plat::PopupMenuService> service = plat::Service();
    UINT command = 0;
    if (service) {
        command = service->Track(request);
    } else {
        plat::ToolkitPopupMenus toolkit;
        command = toolkit.Track(request);
    }
    // With TPM_RETURNCMD the caller gets the command itself and no message is posted; otherwise
    // the result is TRUE even when nothing was chosen.
    if (nFlags & TPM_RETURNCMD) return static_cast<BOOL>(command);
    // The owner may have gone while the menu was open.
    if (command && !(nFlags & TPM_NONOTIFY) && owner)
        ::PostMessage(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    return TRUE;
}
