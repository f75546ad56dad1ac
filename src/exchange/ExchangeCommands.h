#pragma once

#include "ExportRun.h"

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::exchange {

// Adds the import and export windows to the main window's registry: the text import
// ("mnuImportTextFormat"), "frmExport" for both export commands, and the windows the wizard
// opens. Import items whose formats have no reader in this build stay unregistered, so the menu
// keeps them disabled. rewrite applies the active filter to the export query; without one the
// export reads every entry of the open collections.
void registerExchangeCommands(shell::window::MainWindow& window, ExportQueryRewrite rewrite = {});

} // namespace lexo::exchange
