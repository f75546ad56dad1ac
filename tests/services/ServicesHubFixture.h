#pragma once

#include "database/NewLocalDB.h"
#include "jet/Database.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

namespace lexo::services::testing {

using Row = std::vector<std::pair<QString, QVariant>>;

inline qint64 addRow(jet::Database& db, const QString& table, const Row& values) {
    jet::Recordset rs = db.openRecordset(table, jet::RecordsetType::Table);
    rs.addNew();
    for (const auto& [field, value] : values)
        rs.setValue(field, value);
    rs.update();
    return db.lastInsertId();
}

// A main entry (parent 0) or a sub-entry of parent, with the given old sort key.
inline qint64 addEntry(jet::Database& db, const QVariant& term, qint64 parent = 0, const Row& more = {}) {
    Row row{{"Begriff", term},
            {"SortBegriff", term.isNull() ? QVariant() : QVariant(term.toString().toLower())},
            {"MetaSuche", QStringLiteral("old")},
            {"Ebene", parent ? 2 : 1},
            {"Prioritaet", 1},
            {"DateTimeStamp", QDateTime(QDate(2026, 12, 1), QTime(9, 0))},
            {"DateTimeStampLastChange", QStringLiteral("2026-12-01 09:00:00")}};
    for (const auto& [field, value] : more) {
        bool replaced = false;
        for (auto& [f, v] : row)
            if (f == field) {
                v = value;
                replaced = true;
            }
        if (!replaced)
            row.emplace_back(field, value);
    }
    const qint64 id = addRow(db, "Woerterbuch", row);
    db.execute("PARAMETERS pId Long, pMain Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = pMain WHERE "
               "ID_Woerterbuch = pId",
               jet::Params{{"pId", id}, {"pMain", parent ? parent : id}});
    return id;
}

inline qint64 addMeaning(jet::Database& db, qint64 entry, const QVariant& text) {
    return addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", entry}, {"Wortbedeutung", text}});
}

inline qint64 addExample(jet::Database& db, qint64 meaning, const QVariant& example,
                         const QVariant& translation) {
    return addRow(
        db, "WortBedBsp",
        {{"ID_Wortbedeutung", meaning}, {"Beispiel", example}, {"Beispieluebersetzung", translation}});
}

inline QVariant entryValue(jet::Database& db, qint64 id, const QString& field) {
    return db.scalar(
        QStringLiteral("PARAMETERS pId Long; SELECT %1 FROM Woerterbuch WHERE ID_Woerterbuch = pId")
            .arg(field),
        jet::Params{{"pId", id}});
}

inline qint64 count(jet::Database& db, const QString& table) {
    return db.scalar(QStringLiteral("SELECT Count(*) FROM ") + table).toLongLong();
}

// The one application of the test run, for the window tests.
inline QApplication& testApp() {
    static int argc = 1;
    static char name[] = "services_hub_tests";
    static char* argv[] = {name, nullptr};
    static QApplication instance(argc, argv);
    return instance;
}

struct Collection {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<jet::Database> db;

    Collection() : path(dir.filePath("dict.lxd")), db(database::NewLocalDB(path)) {}
};

} // namespace lexo::services::testing
