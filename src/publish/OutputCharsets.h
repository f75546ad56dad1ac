#pragma once

#include <QString>

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::publish {

// One offered character set of published output (a row of Kodierungen).
struct CharsetItem {
    QString code;
    QString description;
    // The list text: code, " (", description, ")".
    QString text() const;
};

// LoadKodierungen: the rows of Kodierungen in key order; a Null code or description counts as
// an empty text, so one bad row does not empty the list. Throws when the table cannot be read.
std::vector<CharsetItem> LoadKodierungen(jet::Database& db);

// The character set as the old list text gave it: the text before the first "(", less the
// blank in front of it. A text without "(" gives "".
QString charsetFromItemText(const QString& itemText);

// The label an HTML page carries for text in the character set. Browsers take "ISO-8859-8" as
// Hebrew in visual order and show text written in logical order reversed; "ISO-8859-8-I" names
// the same bytes in logical order.
QString htmlCharsetLabel(const QString& charset);

} // namespace lexo::publish
