#pragma once

#include <cstdint>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

// Gives a new entry every attribute and subject area flagged for new entries (no values).
// Nothing in the edit modes (3 and above), and nothing unless both lists have rows.
void autoAssignToEntry(jet::Database& db, std::int16_t editMode, std::int32_t entryId);

// Gives a new meaning every attribute and subject area flagged for new meanings that it does
// not have yet. Nothing unless both lists have rows. The caller refreshes the flat row.
void autoAssignToMeaning(jet::Database& db, std::int32_t meaningId);

} // namespace lexo::editor
