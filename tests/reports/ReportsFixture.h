#pragma once

#include "RowSupport.h"

#include "database/rows/PrintFonts.h"
#include "database/schema/StandardRows.h"
#include "jet/Database.h"
#include "report/ReportLayout.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <vector>

namespace lexo::reports::testing {

using testsupport::addRow;
using testsupport::Row;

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
    testsupport::linkToMainEntry(db, id, id);
    return id;
}

inline qint64 addMeaning(jet::Database& db, qint64 entry, const QString& meaning) {
    return addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", entry}, {"Wortbedeutung", meaning}});
}

// A dictionary with the standard element geometry, the default print fonts and the letter bar.
struct Collection : testsupport::TempCollection {
    explicit Collection(int geometryRows = 52) {
        database::WriteDefaultPrintFonts(*db, {"Arial", "Arial", "Arial", "Arial"});
        database::GenerateBuchstabenFilter(*db);
        for (int k = 1; k <= geometryRows; ++k)
            addRow(*db, "StandardReports",
                   {{"Objekt", "E"}, {"Eigenschaft", "P"}, {"Eigenschaftswert", k <= 13 ? k : 0}});
    }
};

// The rewriting as the filter would do it with no criteria and all letters: the query ordered
// by the sort key unless it is ordered already.
inline std::function<QString(const QString&)> orderedBySortKey() {
    return [](const QString& sql) {
        QString s = sql.trimmed();
        if (s.endsWith(u';'))
            s.chop(1);
        return s.contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive)
                   ? s
                   : s + QStringLiteral(" order by Sortbegriff");
    };
}

// The texts of one report object on the laid-out pages, in page order.
inline QStringList texts(const std::vector<report::LaidOutPage>& pages, const QString& object) {
    QStringList out;
    for (const auto& p : pages)
        for (const auto& i : p.items)
            if (i.object == object)
                out << i.text;
    return out;
}

} // namespace lexo::reports::testing
