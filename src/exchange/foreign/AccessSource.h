#pragma once

#include "ForeignSource.h"

namespace lexo::exchange {

// An Access database (.mdb, read through mdbtools): its user tables; the system tables are left
// out. Saved queries cannot be run by the reader, so the view list is empty. No account or
// password is used: the file is only read.
class AccessSource final : public ForeignSource {
public:
    explicit AccessSource(QString path);

    QStringList tableNames(TableKind kind) const override;
    ForeignTable readTable(const QString& name) const override;

private:
    QString path_;
};

} // namespace lexo::exchange
