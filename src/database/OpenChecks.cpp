#include "OpenChecks.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::database {

CheckDatabaseReport CheckDatabase(jet::Database& db) {
    CheckDatabaseReport report;
    jet::Transaction t(db);
    report.entriesWithoutLevel = db.execute(QStringLiteral("delete * from Woerterbuch where Ebene = 0"));
    report.meaningsWithoutEntry =
        db.execute(QStringLiteral("delete * from Wortbedeutung where ID_Woerterbuch is null"));
    t.commit();
    return report;
}

QString storedCollectionPath(jet::Database& db) {
    jet::Recordset info = db.openRecordset(QStringLiteral("Info"), jet::RecordsetType::Snapshot);
    if (info.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("The Info table has no row"));
    return info.value(QStringLiteral("DBPath")).toString();
}

bool collectionWasMoved(const QString& path, const QString& storedPath) {
    return path.toUpper() != storedPath.toUpper();
}

void rewriteStoredPath(jet::Database& db, const QString& path) {
    const jet::Params p{{QStringLiteral("pPath"), path}};
    jet::Transaction t(db);
    db.execute(QStringLiteral("PARAMETERS pPath Text; UPDATE  woerterbuch SET DatabaseName = pPath;"), p);
    db.execute(QStringLiteral("PARAMETERS pPath Text; UPDATE  wortbedeutung SET DatabaseName = pPath;"), p);
    jet::Recordset info = db.openRecordset(QStringLiteral("Info"), jet::RecordsetType::Dynaset);
    if (!info.eof()) {
        info.edit();
        info.setValue(QStringLiteral("DBPath"), path);
        info.update();
    }
    t.commit();
}

} // namespace lexo::database
