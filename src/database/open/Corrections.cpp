#include "Corrections.h"

#include "database/schema/EntryIndexes.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <vector>

namespace lexo::database {

CorrectionReport ExecKorrekturen(jet::Database& db) {
    CorrectionReport report;
    jet::Transaction t(db);
    // Emptied only when it holds rows: deleting every row rewrites the table's page even when
    // there is none, and the open then waits for the commit to reach the disk.
    if (db.scalar(QStringLiteral("select count(*) from Filterselektion1")).toLongLong() > 0)
        db.execute(QStringLiteral("delete * from Filterselektion1;"));
    // The search text is a long text in every file this program makes or upgrades, so the old
    // column-type change has nothing to do.
    // The rows to repair come from a partial index: usually there are none, and the table is
    // not read at all.
    std::vector<qint64> ungrouped;
    {
        jet::Recordset ids =
            db.openRecordset(QString::fromLatin1(kUngroupedEntriesSql), jet::RecordsetType::ForwardOnly);
        for (; !ids.eof(); ids.moveNext())
            ungrouped.push_back(ids.int64Value(0));
    }
    for (const qint64 id : ungrouped) {
        jet::Recordset rs = db.openRecordset(
            QStringLiteral("PARAMETERS pID Long; select * from woerterbuch where ID_Woerterbuch = pID"),
            jet::RecordsetType::Dynaset, {{QStringLiteral("pID"), id}});
        if (rs.eof())
            continue;
        const QVariant term = rs.value(QStringLiteral("Begriff"));
        if (term.isNull()) {
            rs.deleteCurrent();
            ++report.deletedRows;
            continue;
        }
        report.repairedTerms << term.toString();
        rs.edit();
        rs.setValue(QStringLiteral("ID_Woerterbuch1"), rs.value(QStringLiteral("ID_Woerterbuch")));
        rs.setValue(QStringLiteral("Ebene"), 1);
        rs.setValue(QStringLiteral("Unterbegriff"), false);
        rs.update();
    }
    // The sort key's own index holds its Nulls first; the search text has a partial index.
    report.missingSortKeys =
        !db.scalar(QStringLiteral("select top 1 ID_Woerterbuch from woerterbuch where sortbegriff is null"))
             .isNull();
    report.missingSearchText = !db.scalar(QString::fromLatin1(kEntryWithoutSearchTextSql)).isNull();
    t.commit();
    return report;
}

} // namespace lexo::database
