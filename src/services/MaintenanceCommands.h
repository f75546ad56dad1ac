#pragma once

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::services {

// Registers the list editor ("frmNewKateg", which reads gFrmNewKategMode), the
// automatic-assignment flags ("frmAutokat"), the cross-reference window ("frmQuerverweise")
// and the double-entry window ("frmDoubles") with the main window.
void registerMaintenanceCommands(shell::window::MainWindow& window);

} // namespace lexo::services
