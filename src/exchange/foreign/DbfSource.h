#pragma once

#include "ForeignSource.h"

#include <QByteArray>

#include <optional>

namespace lexo::exchange {

// A folder of dBASE or FoxPro tables (read through shapelib): every .dbf file of the folder is
// a table, named by its file name. Texts are decoded in the code page the table names (its
// language-driver byte or a .cpg file beside it), else in the fallback the user chose; memo
// columns are read from the .dbt or .fpt file beside the table.
class DbfSource final : public ForeignSource {
public:
    // fallback: an ICU converter name, taken when a table names no code page this build knows.
    explicit DbfSource(QString folder, QByteArray fallback = QByteArrayLiteral("windows-1252"));

    QStringList tableNames(TableKind kind) const override;
    // Only files of the folder itself are read. A file shorter than its header says gives the
    // rows it holds and counts the others as unread; a memo column without its memo file is
    // withheld (all Null) and named.
    ForeignTable readTable(const QString& name) const override;

    // The ICU converter of the code page the table names, or nothing when it names none this
    // build knows.
    std::optional<QByteArray> namedCodePage(const QString& name) const;

private:
    QString tablePath(const QString& name) const;

    QString folder_;
    QByteArray fallback_;
};

} // namespace lexo::exchange
