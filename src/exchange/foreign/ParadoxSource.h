#pragma once

#include "ForeignSource.h"

namespace lexo::exchange {

// A folder of Paradox tables (read through pxlib): every .db file of the folder is a table.
// Texts are read in the table's DOS code page and converted to Unicode.
class ParadoxSource final : public ForeignSource {
public:
    explicit ParadoxSource(QString folder);

    QStringList tableNames(TableKind kind) const override;
    // Only files of the folder itself are read.
    ForeignTable readTable(const QString& name) const override;

private:
    QString folder_;
};

} // namespace lexo::exchange
