#pragma once

#include "WordLines.h"

namespace lexo::jet {
class Database;
}

namespace lexo::browser {

enum class ExpansionResult { NotExpandable, Inserted, FlagRepaired, FlagStale };

// Expands the main-entry line at index when it still ends in "->": its sub-entries (by
// priority, then sort key) are inserted below it and the line ends in "++". An entry whose
// flag says it has sub-entries but has none gets its flag cleared, except in a read-only file
// (FlagStale). Each row is read whole before any line is inserted, so the line stays whole.
ExpansionResult expandSubEntries(jet::Database& db, WordLines& lines, int index);

} // namespace lexo::browser
