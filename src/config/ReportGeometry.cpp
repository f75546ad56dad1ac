#include "ReportGeometry.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <array>

namespace lexo::config {

namespace {
constexpr std::array<const char*, 3> kFields = {"Objekt", "Eigenschaft", "Eigenschaftswert"};
}

void copyStandardReportGeometry(jet::Database& db, jet::Database& resourceDb) {
    jet::Recordset source =
        resourceDb.openRecordset(QStringLiteral("select * from Standardreports order by ID_StandardReports"),
                                 jet::RecordsetType::Snapshot);
    jet::Transaction t(db);
    jet::Recordset target =
        db.openRecordset(QStringLiteral("select * from StandardReports order by ID_StandardReports"),
                         jet::RecordsetType::Dynaset);
    for (; !source.eof(); source.moveNext()) {
        if (target.eof())
            target.addNew();
        else
            target.edit();
        for (const char* f : kFields)
            target.setValue(QString::fromLatin1(f), source.value(QString::fromLatin1(f)));
        target.update();
        if (!target.eof())
            target.moveNext();
    }
    while (!target.eof()) {
        target.deleteCurrent();
        target.moveNext();
    }
    t.commit();
}

} // namespace lexo::config
