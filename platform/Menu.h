// Menus of the framework's kind: pop-up (context) menus loaded from menu resources by id.
//
// A CMenu holds its items (command id, ANSI text, state) itself: LoadMenu copies a registered menu
// template, GetSubMenu reaches a submenu, EnableMenuItem / CheckMenuItem / ModifyMenu change items by
// command (searched through submenus, as the framework does) or by position, and TrackPopupMenu shows
// a popup and reports the chosen command. Texts are ANSI (GBK) bytes; '&' marks the mnemonic and
// "\t" starts the accelerator text, as in a resource script.
//
// TrackPopupMenu: the popup opens at a point in screen coordinates. With TPM_RETURNCMD it returns the
// chosen command id (0 when the menu was dismissed) and sends nothing. Without it the chosen command
// goes to the owner window as WM_COMMAND (OnCommand(id, 0)), posted: it arrives from the event loop
// after the handler that tracked the menu has returned, as the framework's menu loop posts it; the
// result is then non-zero. A grey or disabled item cannot be chosen.
//
// In the program the popup is a real QMenu run with exec(). Tests install a responder
// (SetPopupMenuResponder) that sees the items with their states and picks one, so no test opens a
// nested event loop.
#pragma once

#include "platform/Wnd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

enum : UINT {
    MF_BYCOMMAND = 0x0,
    MF_ENABLED = 0x0,
    MF_STRING = 0x0,
    MF_UNCHECKED = 0x0,
    MF_GRAYED = 0x1,
    MF_DISABLED = 0x2,
    MF_CHECKED = 0x8,
    MF_POPUP = 0x10,
    MF_BYPOSITION = 0x400,
    MF_SEPARATOR = 0x800,

    TPM_LEFTALIGN = 0x0,
    TPM_LEFTBUTTON = 0x0,
    TPM_TOPALIGN = 0x0,
    TPM_RIGHTBUTTON = 0x2,
    TPM_NONOTIFY = 0x80,
    TPM_RETURNCMD = 0x100,
};

// ---- menu resources -------------------------------------------------------------------------------

struct MenuItemTemplate {
    UINT id = 0;                         // command id (0 for a separator or a submenu)
    const char* text = nullptr;          // UTF-8; null with MF_SEPARATOR
    UINT flags = 0;                      // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP
    std::vector<MenuItemTemplate> popup; // the submenu's items (MF_POPUP)
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItemTemplate> items; // the menu bar level: usually one MF_POPUP per submenu
};

// Makes a menu resource known to CMenu::LoadMenu under its id (a later one with the same id replaces
// it). The template is kept by pointer: templates are static tables.
void RegisterMenuResource(const MenuTemplate& tpl);
const MenuTemplate* FindMenuResource(int id);

// ---- CMenu ----------------------------------------------------------------------------------------

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Loads registered menu resource `id` (a warning in the log and false when there is none, or when
    // this menu holds one already).
    bool LoadMenu(UINT id);
    bool LoadMenu(const MenuTemplate& tpl);
    // An empty pop-up menu to fill with AppendMenu.
    bool CreatePopupMenu();
    bool DestroyMenu(); // false when there was no menu
    bool IsMenu() const { return m_exists; }

    // The submenu at `pos`, owned by this menu; null when that item is no submenu.
    CMenu* GetSubMenu(int pos) const;
    int GetMenuItemCount() const; // -1 when there is no menu
    // Command id at `pos`: 0 for a separator, -1 (as UINT) for a submenu or no such item.
    UINT GetMenuItemID(int pos) const;
    // MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP of an item; -1 (as UINT) when
    // there is no such item. `flags`: MF_BYCOMMAND (default) or MF_BYPOSITION.
    UINT GetMenuState(UINT item, UINT flags) const;
    std::string GetMenuString(UINT item, UINT flags) const; // ANSI; "" when there is no such item

    // nEnable: MF_ENABLED, MF_GRAYED or MF_DISABLED, with MF_BYCOMMAND or MF_BYPOSITION. Returns the
    // previous MF_GRAYED | MF_DISABLED bits, or -1 (as UINT) when there is no such item.
    UINT EnableMenuItem(UINT item, UINT nEnable);
    // MF_CHECKED or MF_UNCHECKED; returns the previous MF_CHECKED bit, or -1 (as UINT).
    UINT CheckMenuItem(UINT item, UINT nCheck);
    // Replaces an item (MF_STRING with `newId` and ANSI `text`, or MF_SEPARATOR); the item keeps its
    // place. With MF_BYCOMMAND the item is found by its command id.
    bool ModifyMenu(UINT item, UINT flags, UINT_PTR newId, const std::string& text);
    bool AppendMenu(UINT flags, UINT_PTR newId = 0, const std::string& text = {});

    // See the top of this file. `owner` receives the command (and owns the popup's window).
    int TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

private:
    struct Item;
    const Item* Find(UINT item, UINT flags) const;
    Item* Find(UINT item, UINT flags);
    void Fill(const std::vector<MenuItemTemplate>& items);

    bool m_exists = false;
    std::vector<std::unique_ptr<Item>> m_items;
};

// ---- responder ------------------------------------------------------------------------------------

// One item as the user would see it.
struct PopupMenuItem {
    UINT id = 0;
    std::string text; // ANSI, with '&' and "\t" as given
    bool separator = false;
    bool enabled = true; // neither MF_GRAYED nor MF_DISABLED
    bool grayed = false;
    bool checked = false;
    std::vector<PopupMenuItem> popup; // a submenu's items
};

struct PopupMenuCall {
    std::vector<PopupMenuItem> items;
    CPoint point; // screen coordinates
    UINT flags = 0;
    CWnd* owner = nullptr;
    // The item with command `id` anywhere in the menu, null when none.
    const PopupMenuItem* Find(UINT id) const;
};

// Returns the command the user picks, 0 to dismiss the menu. A command that is not in the menu or
// is not enabled counts as a dismissal.
using PopupMenuResponder = std::function<UINT(const PopupMenuCall&)>;
// Installs a responder; an empty function restores real menus. Returns the previous one.
PopupMenuResponder SetPopupMenuResponder(PopupMenuResponder responder);

} // namespace plat
