#pragma once

#include "ForeignSource.h"
#include "SchemaIni.h"

#include <QByteArray>

#include <optional>

namespace lexo::exchange {

// A folder of delimited text files read through the schema.ini beside them. The one table is
// the chosen file, named with its extension; a file without a section in schema.ini is read as
// comma-separated ANSI text with a header line, as the text driver read it.
class DelimitedTextSource final : public ForeignSource {
public:
    DelimitedTextSource(QString folder, QString fileName);

    // Reads the text in this ICU converter instead of the character set schema.ini names.
    void readAs(QByteArray converter) { readAs_ = std::move(converter); }

    // A file that schema.ini declares UTF-8 but whose bytes are not: where the first bad byte
    // is and the encoding ICU's detection proposes (empty when it has none).
    struct Utf8Problem {
        qsizetype offset = 0;
        QByteArray proposal;
    };
    std::optional<Utf8Problem> declaredUtf8Problem() const;
    // A file declared in a one-byte character set whose bytes are valid UTF-8 beyond plain ASCII:
    // read as declared, its letters would come out garbled.
    bool undeclaredUtf8() const;

    QStringList tableNames(TableKind kind) const override;
    // Only bare file names of the folder are read: a name with a folder part is refused, so a
    // name from elsewhere never reaches a file outside the source's folder.
    ForeignTable readTable(const QString& name) const override;

private:
    QByteArray readFile(const QString& name) const;
    TextLayout layoutOf(const QString& name) const;

    QString folder_;
    QString fileName_;
    std::optional<QByteArray> readAs_;
};

// Rows of the text as a table: the first row gives the names when the layout says so, else the
// columns are F1, F2, ...; short rows are filled with Null.
ForeignTable tableFromText(const QString& text, const TextLayout& layout);

} // namespace lexo::exchange
