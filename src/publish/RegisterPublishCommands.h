#pragma once

#include "PrintWindow.h"

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::publish {

// Registers "frmPrint" with the main window: the print and publishing window in the output
// mode the menu set. The filter comes from the shared filter dialog, when the main window
// holds one.
void registerPublishCommands(shell::window::MainWindow& mainWindow);
// The same with the program's own hooks for the filter and the status line.
void registerPublishCommands(shell::window::MainWindow& mainWindow, PrintWindowHooks hooks);

} // namespace lexo::publish
