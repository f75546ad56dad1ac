#include "StorableValue.h"

#include "jet/Database.h"

namespace lexo::database {

QVariant storableValue(jet::Database& db, const QString& table, const QString& field, const QVariant& value) {
    if (value.typeId() != QMetaType::QString || !value.toString().isEmpty())
        return value;
    const QVariant allowed = db.fieldProperty(table, field, QStringLiteral("AllowZeroLength"));
    return allowed.isValid() && allowed.toBool() ? value : QVariant();
}

} // namespace lexo::database
