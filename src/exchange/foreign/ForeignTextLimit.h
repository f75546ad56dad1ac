#pragma once

#include "ExchangeError.h"

#include <QVariant>

namespace lexo::exchange {

// The most text one foreign table may deliver, in bytes as the rows hold it (UTF-16), each value
// counted as often as rows hold it: a file can point every row at the same memo or cell, and a
// few kilobytes would grow to gigabytes in the rows, the grids and the collection.
inline constexpr qint64 kForeignTextLimit = qint64(256) << 20;

// A table whose text passes the limit; the old runtime's "out of memory" in the error log.
class ForeignTableTooLarge : public ExchangeError {
public:
    explicit ForeignTableTooLarge(const QString& table);
    static constexpr int kNumber = 7;
};

// Counts the text of a table's values as a reader delivers them and refuses the table as soon
// as the total passes the limit, before the rest is read.
class ForeignTextBudget {
public:
    explicit ForeignTextBudget(QString table);
    // Throws ForeignTableTooLarge.
    void count(const QVariant& value);
    void countRow(const QVariantList& row);
    void countBytes(qint64 bytes);

private:
    QString table_;
    qint64 used_ = 0;
};

} // namespace lexo::exchange
