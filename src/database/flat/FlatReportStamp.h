#pragma once

#include <QDateTime>

#include <optional>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// Sprache.LastReportTableUpdate: when the flat tables were last built.
// nullopt when the stamp is empty or blanks (or there is no Sprache row): a delta build
// then becomes a full one. Throws jet::JetError (TypeMismatch) for a text that is no date.
std::optional<QDateTime> readReportStamp(jet::Database& db);
// Stores `when` as "yyyy-mm-dd hh:mm:ss"; throws jet::JetError when there is no Sprache row.
void writeReportStamp(jet::Database& db, const QDateTime& when);
// The present date and time to the second, in the date helpers' convention.
QDateTime reportStampNow();

} // namespace lexo::database
