#include "ForeignTextLimit.h"

namespace lexo::exchange {

ForeignTableTooLarge::ForeignTableTooLarge(const QString& table)
    : ExchangeError(
          kNumber,
          QStringLiteral("%1 holds more than %2 MB of text.").arg(table).arg(kForeignTextLimit >> 20)) {}

ForeignTextBudget::ForeignTextBudget(QString table) : table_(std::move(table)) {}

void ForeignTextBudget::count(const QVariant& value) {
    if (value.typeId() == QMetaType::QString)
        countBytes(2 * static_cast<qint64>(value.toString().size()));
    else if (value.typeId() == QMetaType::QByteArray)
        countBytes(value.toByteArray().size());
}

void ForeignTextBudget::countRow(const QVariantList& row) {
    for (const QVariant& v : row)
        count(v);
}

void ForeignTextBudget::countBytes(qint64 bytes) {
    used_ += bytes;
    if (used_ > kForeignTextLimit)
        throw ForeignTableTooLarge(table_);
}

} // namespace lexo::exchange
