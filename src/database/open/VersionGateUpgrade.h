#pragma once

#include "database/schema/StandardRows.h"

#include <functional>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// What the upgrade copies in from outside the file.
struct UpgradeSources {
    jet::Database* resourceDb = nullptr;                    // character sets and calendar
    std::function<void(jet::Database&)> fillViewerDefaults; // the viewer rows of Umgebung
    RowProgress calendarProgress;
};

// The characters ignored at sort that the upgrade writes (37, slash and backslash included).
QString upgradeIgnoreAtSort();

// UpdateFrom2012rV17ToCurrentVersion, followed by SetTableProperties: the tables and fields of
// schema "202301", their standard rows, the current saved queries and the new version, in one
// transaction. Tables and fields already there are kept, rows are added only to empty tables,
// so a second run changes nothing more. Throws jet::JetError and then leaves the file as it was.
void UpdateFrom2012rV17ToCurrentVersion(jet::Database& db, const UpgradeSources& sources);

} // namespace lexo::database
