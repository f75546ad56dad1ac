#pragma once

#include <QString>
#include <QVariant>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// The value as a field takes it: an empty text goes in as Null where the field refuses the
// zero-length string (its AllowZeroLength property).
QVariant storableValue(jet::Database& db, const QString& table, const QString& field, const QVariant& value);

} // namespace lexo::database
