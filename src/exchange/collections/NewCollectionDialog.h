#pragma once

#include <QString>

class QWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::exchange {

// The save dialog for a new collection file built from the source file, in the program's data
// folder; ".LXD" is added when the chosen name has no ending. Empty when cancelled, and when it
// names the source: the source is read while the new file is written.
QString askNewCollectionPath(const shell::Shared& g, QWidget* parent, const QString& source);

} // namespace lexo::exchange
