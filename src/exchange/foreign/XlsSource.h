#pragma once

#include "ForeignSource.h"

namespace lexo::exchange {

// An Excel 97 (or earlier BIFF) workbook read through FreeXL: each worksheet is a table, its
// first row the column names, as the spreadsheet driver read a sheet with a header.
class XlsSource final : public ForeignSource {
public:
    explicit XlsSource(QString path);

    QStringList tableNames(TableKind kind) const override;
    ForeignTable readTable(const QString& name) const override;

private:
    QString path_;
};

} // namespace lexo::exchange
