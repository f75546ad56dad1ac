#pragma once

#include "ForeignSource.h"

namespace lexo::exchange {

// A Lotus 1-2-3 worksheet file (WK1, WK3, WK4; read through libwps): each sheet is a table, its
// first row the column names (a blank one named F1, F2, ... by its position), the rows below its
// rows. Numbers come as numbers, labels and formulas' texts as texts.
class LotusSource final : public ForeignSource {
public:
    explicit LotusSource(QString path);

    // Throws ExchangeError when the file is no worksheet libwps reads.
    QStringList tableNames(TableKind kind) const override;
    ForeignTable readTable(const QString& name) const override;

private:
    QString path_;
};

} // namespace lexo::exchange
