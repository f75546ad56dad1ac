#pragma once

class QWidget;

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::search {

class SearchHost;

// Adds "frmSearch" and "frmTreeView" to the main window's registry. Each is one window for the
// whole run, shown modeless in the mode the command set, and shown again while it is open. Adds
// "frmSearchSelectedWord", the word browser's look-up. The host must outlive the main window's
// commands.
void registerSearchCommands(shell::window::MainWindow& mainWindow, SearchHost& host);

// Opens the look-up window for gBegriff and gMarkText, modeless; it closes itself after telling
// the user when the word has no hit.
QWidget* showSelectedWordLookup(QWidget* parent, SearchHost& host);

} // namespace lexo::search
