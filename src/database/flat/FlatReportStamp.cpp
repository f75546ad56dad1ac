#include "FlatReportStamp.h"

#include "jet/Database.h"
#include "jet/JetDate.h"

namespace lexo::database {

std::optional<QDateTime> readReportStamp(jet::Database& db) {
    jet::Recordset rs = db.openRecordset(QStringLiteral("QuerySprache"), jet::RecordsetType::Snapshot);
    if (rs.eof())
        return std::nullopt;
    const QString text = rs.value(QStringLiteral("LastReportTableUpdate")).toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    auto when = jet::parseJetDate(text);
    if (!when)
        throw jet::JetError(
            jet::ErrorCode::TypeMismatch,
            QStringLiteral("The date of the last report table update is no date: '%1'").arg(text));
    return when;
}

void writeReportStamp(jet::Database& db, const QDateTime& when) {
    const int changed = db.execute(QStringLiteral("UPDATE Sprache SET LastReportTableUpdate = pStamp;"),
                                   {{QStringLiteral("pStamp"), jet::toIsoDateTime(when)}});
    if (changed == 0)
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord,
                            QStringLiteral("The collection has no settings row for the report table date."));
}

QDateTime reportStampNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return jet::makeJetDateTime(now.date(),
                                QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

} // namespace lexo::database
