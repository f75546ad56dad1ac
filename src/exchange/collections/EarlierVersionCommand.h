#pragma once

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::exchange {

// mnuImportEarlierLexomant: an earlier-version file (a Jet file, read through mdbtools) copied
// into a new collection file, which is closed again at the end.
void runEarlierVersionImport(shell::window::MainWindow& window);

} // namespace lexo::exchange
