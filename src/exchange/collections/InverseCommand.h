#pragma once

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::exchange {

// mnuInverseTranslation: closes the open dictionary, asks for the new file and builds the
// inverse there; no collection is open afterwards.
void runInverseTranslation(shell::window::MainWindow& window);

} // namespace lexo::exchange
