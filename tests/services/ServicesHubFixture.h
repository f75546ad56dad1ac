#pragma once

#include "AppSupport.h"
#include "RowSupport.h"

#include "jet/Database.h"

#include <QDateTime>

namespace lexo::services::testing {

using testsupport::addRow;
using testsupport::Row;
using Collection = testsupport::TempCollection;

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
    testsupport::linkToMainEntry(db, id, parent ? parent : id);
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
inline void testApp() {
    testsupport::ensureApplication("services_hub_tests");
}

} // namespace lexo::services::testing
