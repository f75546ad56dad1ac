#pragma once

#include "TrainerHooks.h"

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::trainer {

// Adds "frmWordTrainer" to the main window's registry: the one trainer window, shown modeless
// and shown again while it is open. Without hooks the trainer reads the filter dialog that is
// a child of the main window (when one exists) and shows hints in the main window's status line.
void registerTrainerCommands(shell::window::MainWindow& mainWindow, TrainerHooks hooks = {});

} // namespace lexo::trainer
