#pragma once

#include "database/NewLocalDB.h"
#include "database/PrintFonts.h"
#include "database/StandardRows.h"
#include "jet/Database.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

namespace lexo::reports::testing {

using Row = std::vector<std::pair<QString, QVariant>>;

inline qint64 addRow(jet::Database& db, const QString& table, const Row& values) {
    jet::Recordset rs = db.openRecordset(table, jet::RecordsetType::Table);
    rs.addNew();
    for (const auto& [field, value] : values)
        rs.setValue(field, value);
    rs.update();
    return db.lastInsertId();
}

// A main entry with its sort key the lower-cased term, created on the given day.
inline qint64 addEntry(jet::Database& db, const QString& term, const QDate& created = QDate(2026, 12, 1)) {
    const qint64 id = addRow(db, "Woerterbuch",
                             {{"Begriff", term},
                              {"SortBegriff", term.toLower()},
                              {"MetaSuche", term.toLower()},
                              {"Ebene", 1},
                              {"Prioritaet", 0},
                              {"DatabaseName", "DICT.LXD"},
                              {"DateTimeStamp", QDateTime(created, QTime(9, 0))}});
    db.execute("PARAMETERS pId Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = pId WHERE ID_Woerterbuch = pId",
               jet::Params{{"pId", id}});
    return id;
}

inline qint64 addMeaning(jet::Database& db, qint64 entry, const QString& meaning) {
    return addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", entry}, {"Wortbedeutung", meaning}});
}

// A dictionary with the standard element geometry, the default print fonts and the letter bar.
struct Collection {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<jet::Database> db;

    explicit Collection(int geometryRows = 52)
        : path(dir.filePath("dict.lxd")), db(database::NewLocalDB(path)) {
        database::WriteDefaultPrintFonts(*db, {"Arial", "Arial", "Arial", "Arial"});
        database::GenerateBuchstabenFilter(*db);
        for (int k = 1; k <= geometryRows; ++k)
            addRow(*db, "StandardReports",
                   {{"Objekt", "E"}, {"Eigenschaft", "P"}, {"Eigenschaftswert", k <= 13 ? k : 0}});
    }
};

} // namespace lexo::reports::testing
