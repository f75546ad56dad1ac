#pragma once

#include "AssignmentChoice.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::shell {

enum class DeleteRefusal {
    None,
    LastEntry,       // the collection's only entry
    HasSubEntries,   // a main entry whose sub-entries would be left behind
    OtherCollection, // the line comes from a collection opened beside the main one
    NotFound,        // the entry is no longer in the file
};

// The entry of a list line, as far as its deletion needs it.
struct DeletionTarget {
    qint64 id = 0;
    qint64 mainId = 0;     // the entry's own id for a main entry
    QString file;          // the line's DatabaseName: names the collection, never opened as a path
    bool expanded = false; // the line shows its sub-entries below it
};

// Why the entry may not be deleted from db, or None. The line's own file must be the one db
// holds: its DatabaseName, compared without regard to case with mainFile.
DeleteRefusal checkDeletion(jet::Database& db, const DeletionTarget& target, const QString& mainFile);

// Deletes the entry (its dependent rows go with it), the cross-references that point to it
// and, for the last sub-entry of a main entry, the main entry's sub-entry flag: all in one
// transaction. Checks again first and returns the refusal without changing anything.
DeleteRefusal deleteEntry(jet::Database& db, const DeletionTarget& target, const QString& mainFile);

// Deletes every entry that carries one of the chosen attributes or subject areas itself (an
// assignment to one of its meanings does not count); the relations of the file take the
// entry's dependent rows with it. One transaction; returns the entries deleted.
qint64 deleteEntriesWithProperty(jet::Database& db, PropertyKind kind, const std::vector<qint64>& ids);

// Which time stamp a deletion by date looks at.
enum class StampField { Created, LastChange };

struct DatedEntry {
    qint64 id = 0;
    QString term;
};

// The entries, main entries and sub-entries alike, whose stamp lies in [from, to] to the
// second, in sort-key order. A stamp that cannot be read as a date selects nothing.
std::vector<DatedEntry> entriesInPeriod(jet::Database& db, StampField field, const QDateTime& from,
                                        const QDateTime& to);

// Deletes the entries by id in one transaction; returns how many were deleted.
qint64 deleteEntries(jet::Database& db, const std::vector<qint64>& ids);

} // namespace lexo::shell
