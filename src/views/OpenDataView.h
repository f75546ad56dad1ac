#pragma once

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::views {

// Plugs the data views into the main window: the Views menu items (which count the window and
// set gViewNo) then open a new data view window of that view in the frame.
void registerDataViews(shell::window::MainWindow& mainWindow);

} // namespace lexo::views
