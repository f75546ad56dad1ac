#pragma once

#include <span>

namespace lexo::shell::window {

// How a menu item is when the window has been built, before any command runs.
enum DesignState : unsigned {
    Plain = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Separator = 1u << 2,
    WindowList = 1u << 3, // the menu lists the open child windows below its items
};

// One item of the main window's menu. menuTxt is the position of its caption in gMenuTxt, or
// NoCaption when it keeps its design caption. parent is nullptr for the menu bar.
struct MenuItemDef {
    const char* name;
    const char* parent;
    int menuTxt;
    const char* shortcut; // QKeySequence text, "" for none
    unsigned state;       // DesignState bits
    const char* designCaption;
};

inline constexpr int NoCaption = -1;

// The popup menu of the word browser; it never appears in the menu bar.
inline constexpr const char* PopupMenuName = "mnuPopUpEditAddDelete";
// The place of the recent-file items: after this separator, before mnuSep2.
inline constexpr const char* RecentFilesAnchor = "mnuFilearray";

// Every item of the main menu, in menu order (a parent before its items).
std::span<const MenuItemDef> mainMenuItems();
// The item of that name, or nullptr.
const MenuItemDef* findMenuItem(const char* name);

} // namespace lexo::shell::window
