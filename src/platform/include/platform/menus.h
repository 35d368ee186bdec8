#pragma once
// Menus of the window layer: menu resources registered by number, the
// framework's menu object, and popup menus tracked through one replaceable
// service, so tests and the driver can answer a popup with a queued choice.
//
// Ownership: a menu lives while a CMenu object or a parent menu refers to it.
// A sub-menu appended to (or loaded into) a parent stays alive with the parent
// even after the CMenu that made it is gone. DestroyMenu ends the menu and
// every sub-menu under it at once; handles to them stop working.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace plat::detail {
struct MenuData;
}
// A menu handle; identifies a live menu, owns nothing.
using HMENU = plat::detail::MenuData*;

// Item flags (AppendMenu, GetMenuState) and how items are named.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// TrackPopupMenu flags.
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// GetMenuItemID of an item that opens a sub-menu; the failure result of
// GetMenuState, CheckMenuItem and EnableMenuItem.
inline constexpr UINT kMenuNoId = 0xFFFFFFFF;

namespace plat {

// One item of a menu as data: a command, a separator or a sub-menu. Menu
// resources are written as trees of these, and popup records report them.
struct MenuEntry {
    UINT flags = MF_STRING;        // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_CHECKED, ...
    UINT id = 0;                   // command id; 0 for separators and sub-menus
    std::string text;              // UTF-8, '&' marks the mnemonic
    std::vector<MenuEntry> items;  // the sub-menu's items (MF_POPUP only)

    bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool IsPopup() const { return (flags & MF_POPUP) != 0; }
    bool operator==(const MenuEntry&) const = default;
};
MenuEntry MenuCommand(UINT id, std::string text, UINT flags = MF_STRING);
MenuEntry MenuSeparator();
MenuEntry MenuPopup(std::string text, std::vector<MenuEntry> items);

// Menu resources by number: the top-level items of the menu (as a rule one
// sub-menu per popup menu the program shows). Registering a number again
// replaces the resource.
void RegisterMenuResource(UINT id, std::vector<MenuEntry> items);
const std::vector<MenuEntry>* FindMenuResource(UINT id);

}  // namespace plat

class CMenu : public CObject {
public:
    CMenu();
    ~CMenu() override;

    // The registered resource with that number; FALSE when there is none or
    // this object already holds a menu.
    BOOL LoadMenu(UINT nIDResource);
    // A new empty menu; FALSE when this object already holds one.
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // Ends the menu and all its sub-menus; FALSE when there was none.
    BOOL DestroyMenu();

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }

    // Items are counted from 0. With MF_POPUP, nIDNewItem is the sub-menu's
    // handle (as UINT_PTR); the sub-menu then lives as long as this menu.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const std::string& text = "");
    int GetMenuItemCount() const;  // -1 without a menu
    // The command of item nPos; kMenuNoId for a sub-menu, 0 for a separator
    // or a position outside the menu.
    UINT GetMenuItemID(int nPos) const;
    // The sub-menu that item nPos opens, or nullptr. The object belongs to
    // this CMenu and stays valid as long as it does.
    CMenu* GetSubMenu(int nPos) const;
    // Text of the item (by command, searching sub-menus too, or by position);
    // returns its length in bytes, 0 when there is no such item.
    int GetMenuString(UINT nIDItem, std::string& text, UINT nFlags) const;
    // Flags of the item (MF_CHECKED, MF_GRAYED, MF_POPUP, ...), kMenuNoId when
    // there is no such item.
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    // nCheck: MF_CHECKED or MF_UNCHECKED, with MF_BYCOMMAND or MF_BYPOSITION.
    // Returns the previous check state, kMenuNoId when there is no such item.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    // nEnable: MF_ENABLED, MF_GRAYED or MF_DISABLED with MF_BYCOMMAND or
    // MF_BYPOSITION. Returns the previous state, kMenuNoId when there is no
    // such item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);

    // Shows the menu at the screen point (x, y) and runs until it closes.
    // With TPM_RETURNCMD: returns the chosen command, 0 when the menu was
    // closed without a choice; nothing is sent. Otherwise: returns TRUE when
    // the menu was shown and posts WM_COMMAND with the chosen command to the
    // owner, unless TPM_NONOTIFY is set.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const CRect* lpRect = nullptr);

    // The menu's items as data, sub-menus included.
    std::vector<plat::MenuEntry> Describe() const;
    // The resource number the menu (or the menu it belongs to) was loaded
    // from; 0 for menus built by code.
    UINT GetResourceId() const;

private:
    std::shared_ptr<plat::detail::MenuData> m_menu;
    mutable std::map<plat::detail::MenuData*, std::unique_ptr<CMenu>> m_subMenus;
};

namespace plat {

// What TrackPopupMenu hands to the popup service.
struct PopupMenuRequest {
    UINT resourceId = 0;  // the resource the menu came from; 0 when built by code
    std::vector<MenuEntry> items;
    UINT flags = 0;
    CPoint point;  // screen coordinates, as passed
    CWnd* owner = nullptr;
};

// Runs a popup menu and returns the chosen command, 0 when closed without one.
class PopupMenuService {
public:
    virtual ~PopupMenuService() = default;
    virtual UINT Track(const PopupMenuRequest& request) = 0;
};

// Installs a service; nullptr restores the toolkit's own menus.
void SetPopupMenuService(std::shared_ptr<PopupMenuService> service);
// Called with every popup menu about to open, whatever the service (the
// driver prints them). Empty: nothing.
void SetPopupMenuHook(std::function<void(const PopupMenuRequest&)> hook);

// True when the command is an item the menu offers: an enabled command,
// in the menu or one of its sub-menus.
bool MenuOffersCommand(const std::vector<MenuEntry>& items, UINT command);

// Answers popups from a queue and records each one opened. The next popup
// returns the next queued command; 0, an empty queue, or a command the menu
// does not offer (absent, greyed or disabled) closes it without a choice, as
// nothing else could come from a learner.
class QueuedPopupChoices : public PopupMenuService {
public:
    struct Opened {
        PopupMenuRequest request;  // owner is a handle below, not kept as a pointer
        HWND owner = 0;
        UINT queued = 0;    // what the queue held for it (0 when empty)
        UINT returned = 0;  // what the menu returned
    };
    UINT Track(const PopupMenuRequest& request) override;
    void QueueChoice(UINT command) { m_choices.push_back(command); }
    std::vector<Opened> opened;

private:
    std::deque<UINT> m_choices;
};

// The toolkit's own popup menu, run modally at the point; Esc or a click
// outside closes it without a choice.
class ToolkitPopupMenus : public PopupMenuService {
public:
    UINT Track(const PopupMenuRequest& request) override;
    // Runs once the menu is on screen (tests drive it with SendKey).
    std::function<void()> onShown;
    // A key for the open menu (or its open sub-menu), as if typed: VK_UP,
    // VK_DOWN, VK_LEFT, VK_RIGHT, VK_RETURN, VK_ESCAPE. FALSE when no menu is open.
    BOOL SendKey(UINT vk);
    // The screen rectangle of the open menu (its innermost open sub-menu);
    // empty when none is open.
    CRect OpenMenuRect() const;
};

}  // namespace plat
