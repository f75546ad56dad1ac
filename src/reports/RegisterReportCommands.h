#pragma once

#include "ReportHooks.h"

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::reports {

// The hooks as the main window answers them: its filter dialog (once it exists), its list of
// open collections, its status line and the configuration dialog through its registry.
ReportHooks mainWindowReportHooks(shell::window::MainWindow& window);

// Registers "frmStandardReports" and "frmProdReports" (modeless, one at a time), "frmStatist"
// and "frmReportAttributes" (modal) with the main window's registry.
void registerReportCommands(shell::window::MainWindow& window);
void registerReportCommands(shell::window::MainWindow& window, const ReportHooks& hooks);

} // namespace lexo::reports
