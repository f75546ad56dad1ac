#include "filter/SqlTemp.h"

#include "jet/Database.h"

namespace lexo::filter {

jet::Recordset openThroughSqlTemp(jet::Database& db, const QString& statement, jet::RecordsetType type) {
    db.setScratchQueryText(QStringLiteral("SQLTemp"), statement);
    return db.openRecordset(QStringLiteral("SQLTemp"), type);
}

} // namespace lexo::filter
