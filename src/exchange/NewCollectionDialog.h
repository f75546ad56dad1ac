#pragma once

#include <QString>

class QWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::exchange {

// The save dialog for a new collection file, in the program's data folder; ".LXD" is added
// when the chosen name has no ending. Empty when cancelled.
QString askNewCollectionPath(const shell::Shared& g, QWidget* parent);

} // namespace lexo::exchange
