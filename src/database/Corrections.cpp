#include "Corrections.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::database {

CorrectionReport ExecKorrekturen(jet::Database& db) {
    CorrectionReport report;
    jet::Transaction t(db);
    db.execute(QStringLiteral("delete * from Filterselektion1;"));
    // The search text is a long text in every file this program makes or upgrades, so the old
    // column-type change has nothing to do.
    jet::Recordset rs = db.openRecordset(
        QStringLiteral("select * from woerterbuch where (ebene = 1 and ID_Woerterbuch <> ID_Woerterbuch1) or "
                       "isnull(ID_Woerterbuch1)"),
        jet::RecordsetType::Dynaset);
    for (; !rs.eof(); rs.moveNext()) {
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
    rs.close();
    report.missingSortKeys =
        !db.scalar(QStringLiteral("select top 1 ID_Woerterbuch from woerterbuch where isnull(sortbegriff)"))
             .isNull();
    report.missingSearchText =
        !db.scalar(QStringLiteral("select top 1 ID_Woerterbuch from woerterbuch where isnull(metasuche)"))
             .isNull();
    t.commit();
    return report;
}

} // namespace lexo::database
