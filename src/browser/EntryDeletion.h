#pragma once

#include "WordLine.h"

#include <QString>

namespace lexo::jet {
class Database;
}

namespace lexo::browser {

enum class DeleteRefusal {
    None,
    LastEntry,       // the collection's only entry
    HasSubEntries,   // a main entry whose sub-entries would be left behind
    OtherCollection, // the line comes from a collection opened beside the main one
    NotFound,        // the entry is no longer in the file
};

// Why the entry of a line may not be deleted from db, or None. The line's own file must be
// the one db holds: its DatabaseName, compared without regard to case with mainFile.
DeleteRefusal checkDeletion(jet::Database& db, const WordLine& line, const QString& mainFile);

// Deletes the entry (its dependent rows go with it), the cross-references that point to it
// and, for the last sub-entry of a main entry, the main entry's sub-entry flag: all in one
// transaction. Checks again first and returns the refusal without changing anything.
DeleteRefusal deleteEntry(jet::Database& db, const WordLine& line, const QString& mainFile);

} // namespace lexo::browser
