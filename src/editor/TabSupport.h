#pragma once

#include "shell/Messages.h"

#include <QString>

#include <exception>

class QTableWidget;
class QWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::editor {

// Logs and shows an error of a window's handler under the window's name.
void logWindowError(const std::exception& error, const QString& windowName);

// A message of the dialog-text list with the title of every box of the editing windows.
std::int32_t dialogMessage(const shell::Shared& g, int dialogText, shell::MsgIcon icon, QWidget* parent);

// The link grids' highlight: the link cell under the pointer turns bold and the pointer shows
// that a click opens it.
void highlightLinkUnderPointer(QTableWidget* grid, int linkColumn);

} // namespace lexo::editor
