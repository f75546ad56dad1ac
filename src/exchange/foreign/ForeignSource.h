#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace lexo::exchange {

enum class TableKind { Tables, Views };

// The rows of one foreign table: its column names in source order and its rows, one value per
// column (a null QVariant where the source holds nothing).
struct ForeignTable {
    QStringList columns;
    std::vector<QVariantList> rows;
    // What the reader could not deliver: rows the file promises but does not hold (a file cut
    // short), and columns whose values are withheld because the file that holds them is missing.
    qint64 unreadRows = 0;
    QStringList withheldColumns;
    QString missingFile;
};

// The format-independent face of a foreign file: its table names and a table's rows. Columns
// stay in source order so an index chosen in the wizard's grids is the one the run reads.
class ForeignSource {
public:
    virtual ~ForeignSource() = default;
    virtual QStringList tableNames(TableKind kind) const = 0;
    // Throws ExchangeError when the table cannot be read.
    virtual ForeignTable readTable(const QString& name) const = 0;
};

} // namespace lexo::exchange
