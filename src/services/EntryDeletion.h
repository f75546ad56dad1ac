#pragma once

#include "AssignmentChoice.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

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

} // namespace lexo::services
