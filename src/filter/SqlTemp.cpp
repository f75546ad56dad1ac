#include "filter/SqlTemp.h"

#include "jet/Database.h"

namespace lexo::filter {

jet::Recordset openThroughSqlTemp(jet::Database& db, const QString& statement, jet::RecordsetType type) {
    db.setScratchQueryText(QStringLiteral("SQLTemp"), statement);
    return db.openRecordset(QStringLiteral("SQLTemp"), type);
}

jet::Recordset openThroughSqlTempOnUse(jet::Database& db, const QString& statement,
                                       const QString& findCriteria) {
    db.setScratchQueryText(QStringLiteral("SQLTemp"), statement);
    return db.openRecordsetOnUse(QStringLiteral("SQLTemp"), jet::RecordsetType::Dynaset, findCriteria);
}

} // namespace lexo::filter
