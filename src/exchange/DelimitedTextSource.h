#pragma once

#include "ForeignSource.h"
#include "SchemaIni.h"

namespace lexo::exchange {

// A folder of delimited text files read through the schema.ini beside them. The one table is
// the chosen file, named with its extension; a file without a section in schema.ini is read as
// comma-separated ANSI text with a header line, as the text driver read it.
class DelimitedTextSource final : public ForeignSource {
public:
    DelimitedTextSource(QString folder, QString fileName);

    QStringList tableNames(TableKind kind) const override;
    // Only bare file names of the folder are read: a name with a folder part is refused, so a
    // name from elsewhere never reaches a file outside the source's folder.
    ForeignTable readTable(const QString& name) const override;

private:
    QString folder_;
    QString fileName_;
};

// Rows of the text as a table: the first row gives the names when the layout says so, else the
// columns are F1, F2, ...; short rows are filled with Null.
ForeignTable tableFromText(const QString& text, const TextLayout& layout);

} // namespace lexo::exchange
