#pragma once

// Rows and collections made in code for the tests of every folder.
#include "CollectionTemplate.h"
#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

namespace lexo::testsupport {

using Row = std::vector<std::pair<QString, QVariant>>;

// Adds one row through a table recordset; returns the new row's id.
inline qint64 addRow(jet::Database& db, const QString& table, const Row& values) {
    jet::Recordset rs = db.openRecordset(table, jet::RecordsetType::Table);
    rs.addNew();
    for (const auto& [field, value] : values)
        rs.setValue(field, value);
    rs.update();
    return db.lastInsertId();
}

// Points an entry at its main entry; a main entry points at itself.
inline void linkToMainEntry(jet::Database& db, qint64 id, qint64 mainId) {
    db.execute("PARAMETERS pId Long, pMain Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = pMain WHERE "
               "ID_Woerterbuch = pId",
               jet::Params{{"pId", id}, {"pMain", mainId}});
}

// A new, empty collection file in a temporary folder of its own.
struct TempCollection {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<jet::Database> db;

    TempCollection() : path(dir.filePath("dict.lxd")), db(newCollection(path)) {}
};

} // namespace lexo::testsupport
