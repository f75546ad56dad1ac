#pragma once

#include "shell/window/ProgressWindow.h"

namespace lexo::exchange {

// One step of a run on its progress bar (nothing when there is no total), then the event loop
// runs once so the window repaints and Cancel is seen.
inline void stepProgress(shell::window::ProgressWindow& window, qint64 done, qint64 total) {
    window.setPercent(total > 0 ? static_cast<float>(static_cast<double>(done) / total * 100.0) : 0.0);
    shell::window::ProgressWindow::yield();
}

} // namespace lexo::exchange
