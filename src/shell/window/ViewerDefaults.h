#pragma once

#include <span>

namespace lexo::jet {
class Database;
}

namespace lexo::shell::window {

// The file types that get a viewer row in a new collection, in their order.
std::span<const char* const> defaultViewerTypes();

// FillUmgebungDefaults: appends the 14 default rows to Umgebung, each naming the desktop's
// opener. Rows already there are kept, so a second call doubles them. One transaction.
void FillUmgebungDefaults(jet::Database& db);
// The editor's reset: the table emptied and filled with the defaults, all or nothing.
void resetViewerTable(jet::Database& db);

} // namespace lexo::shell::window
