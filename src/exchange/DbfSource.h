#pragma once

#include "ForeignSource.h"

namespace lexo::exchange {

// A folder of dBASE or FoxPro tables (read through shapelib): every .dbf file of the folder is
// a table, named by its file name. Texts are read in the ANSI code page unless the file says
// UTF-8.
class DbfSource final : public ForeignSource {
public:
    explicit DbfSource(QString folder);

    QStringList tableNames(TableKind kind) const override;
    // Only files of the folder itself are read.
    ForeignTable readTable(const QString& name) const override;

private:
    QString folder_;
};

} // namespace lexo::exchange
