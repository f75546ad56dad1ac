#pragma once

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::config {

// Registers the configuration window with the main window:
//   "frmConfig"         shows the configuration of the open collection modally (loading it first
//                       when it was not loaded on that collection);
//   "LoadConfiguration" loads it afresh and hidden on the collection just opened or created,
//                       which sets the shared mirrors of its settings.
void registerConfigCommands(shell::window::MainWindow& mainWindow);

} // namespace lexo::config
