#pragma once

#include "ForeignSource.h"

#include <QByteArray>

namespace lexo::exchange {

// A Lotus 1-2-3 worksheet file (WK1, WK3, WK4; read through libwps): each sheet is a table, its
// first row the column names (a blank one named F1, F2, ... by its position), the rows below its
// rows. Numbers come as numbers, labels and formulas' texts as texts.
// Date cells come as ISO dates, as the other sources give them. The DOS releases' files name no
// character set: their text is read in the one given (a libwps name such as "CP437" or
// "CP1252"), else in libwps's default for the release.
class LotusSource final : public ForeignSource {
public:
    explicit LotusSource(QString path, QByteArray characterSet = {});

    // False for a file of a DOS release that names no character set of its own.
    bool namesCharacterSet() const;

    // Throws ExchangeError when the file is no worksheet libwps reads.
    QStringList tableNames(TableKind kind) const override;
    ForeignTable readTable(const QString& name) const override;

private:
    QString path_;
    QByteArray characterSet_;
};

} // namespace lexo::exchange
