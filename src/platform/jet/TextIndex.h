#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lexo::jet {

struct SchemaEntry;

// A substring index over text columns of one table: for each column an SQLite FTS5 table with
// the trigram tokenizer over the table's own rows (external content, case kept as stored), and
// a change table that the table's triggers fill with the row ids written and the values the
// index still holds for them. The triggers touch plain tables only, so they run in every
// connection, the defensive one with an untrusted schema included; the program folds the
// changes into the index later. A search reads the index's rows and the changed rows together,
// so the index narrows the rows but never loses one, however far behind it is.
struct TextIndexLayout {
    QString table;
    QString key; // the table's INTEGER PRIMARY KEY
    QStringList columns;
};

// The layer's objects of text indexes all have names starting so.
bool isTextIndexName(const QString& name);
QString textIndexTable(const QString& table, const QString& column);
QString textChangeTable(const QString& table);

// The statements that make an empty index of the table, in order.
QStringList textIndexStatements(const TextIndexLayout& indexed);
// What those statements leave in a file's schema (type, name, table and SQL as SQLite keeps
// them), shadow tables included; made once in memory, so a file's objects compare exactly.
const std::vector<SchemaEntry>& textIndexObjects(const TextIndexLayout& indexed);

// A digest of what textIndexObjects makes of each layout: it changes whenever the layout of
// the indexes or the statements that make them do.
QString textIndexLayoutStamp(const std::vector<TextIndexLayout>& layouts);

// The index query that finds every row whose text contains literal as the program's Like
// matches it (case-insensitive by simple case folding): each three-character run of the text in
// all its case forms. Nullopt for a text too short for the index (under three characters) or
// holding characters the index cannot stand for (U+FFFD, which the Like also gives malformed
// bytes).
std::optional<QString> textMatchQuery(const QString& literal);

} // namespace lexo::jet
