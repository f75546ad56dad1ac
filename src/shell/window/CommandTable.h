#pragma once

#include <QString>

#include <functional>
#include <span>

namespace lexo::shell {
struct Shared;
}

namespace lexo::shell::window {

class CommandContext;

// The names of the toolbar buttons as command items.
QString toolbarItem(int index); // "SSCommand2(i)"
inline constexpr const char* NewWindowButtonItem = "SSCommand1";

// One command of the main window: the menu item or toolbar button, the window or procedure it
// reaches (registered by the subsystem that owns it), and what it does.
struct Command {
    QString item;
    QString target;
    std::function<void(CommandContext&, Shared&)> run;
};

// A toolbar button's mouse-over hint: its key and its labelTxt position.
struct ToolbarButtonDef {
    int index;
    int hintKey;
    int hintLabel;
};
std::span<const ToolbarButtonDef> toolbarButtons();
// The hint of SSCommand1: key 5 plus the mouse button held (none: 5), text labelTxt 252.
inline constexpr int NewWindowHintKey = 5;
inline constexpr int NewWindowHintLabel = 252;

// The whole dispatch of the menus, the popup menu and the toolbar.
std::span<const Command> mainCommands();
// The command of an item, or nullptr when the item carries none.
const Command* findCommand(const QString& item);

} // namespace lexo::shell::window
