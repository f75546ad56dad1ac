#pragma once

#include "RowSupport.h"

#include "jet/Database.h"

#include <QDateTime>

namespace lexo::browser::testing {

using testsupport::addRow;
using testsupport::Row;
using Collection = testsupport::TempCollection;

// A main entry (parent 0) or a sub-entry of parent; sort key the lower-cased term.
inline qint64 addEntry(jet::Database& db, const QString& term, qint64 parent = 0, const Row& more = {}) {
    Row row{{"Begriff", term},
            {"SortBegriff", term.toLower()},
            {"MetaSuche", term.toLower()},
            {"Ebene", parent ? 2 : 1},
            {"Prioritaet", 0},
            {"DatabaseName", "DICT.LXD"},
            {"DateTimeStamp", QDateTime(QDate(2026, 12, 1), QTime(9, 0))}};
    row.insert(row.end(), more.begin(), more.end());
    const qint64 id = addRow(db, "Woerterbuch", row);
    testsupport::linkToMainEntry(db, id, parent ? parent : id);
    if (parent)
        db.execute("PARAMETERS pId Long; UPDATE Woerterbuch SET Unterbegriff = -1 WHERE ID_Woerterbuch = pId",
                   jet::Params{{"pId", parent}});
    return id;
}

} // namespace lexo::browser::testing
