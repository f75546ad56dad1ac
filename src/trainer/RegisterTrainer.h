#pragma once

#include "TrainerHost.h"

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::trainer {

// Adds "frmWordTrainer" to the main window's registry: the one trainer window, shown modeless
// and shown again while it is open. The host must outlive the main window's registry.
void registerTrainerCommands(shell::window::MainWindow& mainWindow, TrainerHost& host);

} // namespace lexo::trainer
