#pragma once

#include "database/NewLocalDB.h"
#include "jet/Database.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

namespace lexo::browser::testing {

using Row = std::vector<std::pair<QString, QVariant>>;

inline qint64 addRow(jet::Database& db, const QString& table, const Row& values) {
    jet::Recordset rs = db.openRecordset(table, jet::RecordsetType::Table);
    rs.addNew();
    for (const auto& [field, value] : values)
        rs.setValue(field, value);
    rs.update();
    return db.lastInsertId();
}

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
    db.execute("PARAMETERS pId Long, pMain Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = pMain WHERE "
               "ID_Woerterbuch = pId",
               jet::Params{{"pId", id}, {"pMain", parent ? parent : id}});
    if (parent)
        db.execute("PARAMETERS pId Long; UPDATE Woerterbuch SET Unterbegriff = -1 WHERE ID_Woerterbuch = pId",
                   jet::Params{{"pId", parent}});
    return id;
}

struct Collection {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<jet::Database> db;

    Collection() : path(dir.filePath("dict.lxd")), db(database::NewLocalDB(path)) {}
};

} // namespace lexo::browser::testing
