#pragma once

#include "CurrentEntry.h"

namespace lexo::jet {
class Database;
}

namespace lexo::browser {

// Reads an entry with all its rows. Null columns read as 0, empty text or false. Throws
// JetError when the entry row does not exist or a source cannot be read; the caller then
// keeps nothing of the entry, so a failed read never shows a mix of two entries.
CurrentEntry readCurrentEntry(jet::Database& db, std::int32_t id);

} // namespace lexo::browser
