#include "SchemaStatements.h"

#include "RelationCatalogue.h"

#include <utility>
#include <vector>

namespace lexo::database {

namespace {

QString bracket(const QString& name) {
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString bracketList(const QStringList& names) {
    QStringList out;
    for (const QString& n : names)
        out << bracket(n);
    return out.join(QLatin1String(", "));
}

const IndexDef* primaryKey(const TableDef& table) {
    for (const IndexDef& index : table.indexes)
        if (index.kind == IndexKind::Primary)
            return &index;
    return nullptr;
}

// The engine refuses Null in a key field; a numbered field never holds one.
QString fieldClause(const FieldDef& field, const IndexDef* key) {
    QString clause = bracket(field.name) + QLatin1Char(' ') + field.type;
    if (key && key->fields.contains(field.name) && field.type != QLatin1String("COUNTER"))
        clause += QLatin1String(" NOT NULL");
    return clause;
}

QString createTable(const TableDef& table) {
    const IndexDef* key = primaryKey(table);
    QStringList parts;
    for (const FieldDef& field : table.fields)
        parts << fieldClause(field, key);
    if (key)
        parts << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)")
                     .arg(bracket(key->name), bracketList(key->fields));
    for (const RelationDef& r : collectionRelations()) {
        if (r.foreignTable != table.name)
            continue;
        parts << QStringLiteral(
                     "CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4) ON UPDATE CASCADE ON DELETE CASCADE")
                     .arg(bracket(r.name), bracket(r.foreignField), bracket(r.primaryTable),
                          bracket(r.primaryField));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(bracket(table.name), parts.join(QLatin1String(", ")));
}

QString createIndex(const TableDef& table, const IndexDef& index) {
    const QLatin1String verb(index.kind == IndexKind::Unique ? "CREATE UNIQUE INDEX" : "CREATE INDEX");
    return QStringLiteral("%1 %2 ON %3 (%4)")
        .arg(verb, bracket(index.name), bracket(table.name), bracketList(index.fields));
}

bool hasIndexLeadingWith(const TableDef& table, const QString& field) {
    for (const IndexDef& index : table.indexes)
        if (!index.fields.isEmpty() && index.fields.first().compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Fields by which one entry's or one meaning's row is looked up in the flat report tables.
const std::vector<std::pair<QString, QString>>& flatLookupFields() {
    static const std::vector<std::pair<QString, QString>> fields{
        {QStringLiteral("WoerterbuchFlat"), QStringLiteral("ID_Woerterbuch")},
        {QStringLiteral("WortbedeutungFlat"), QStringLiteral("ID_Wortbedeutung")},
    };
    return fields;
}

// The word list of a letter takes every sub-entry beside the letter's entries ("... or
// Ebene = 2"); with an index on the level SQLite reads both parts by index instead of
// testing every entry.
const std::vector<std::pair<QString, QString>>& listingLookupFields() {
    static const std::vector<std::pair<QString, QString>> fields{
        {QStringLiteral("Woerterbuch"), QStringLiteral("Ebene")},
    };
    return fields;
}

// The old engine kept a hidden index on the foreign field of every relation; SQLite does not,
// and without one every cascade and every look-up of an entry's rows scans the whole table.
QStringList lookupIndexes(const TableDef& table) {
    QStringList out;
    auto add = [&](const QString& name, const QString& field) {
        if (!hasIndexLeadingWith(table, field))
            out << createIndex(table, {name, {field}, IndexKind::NotUnique});
    };
    for (const RelationDef& r : collectionRelations())
        if (r.foreignTable == table.name)
            add(r.name, r.foreignField);
    for (const auto* fields : {&flatLookupFields(), &listingLookupFields()})
        for (const auto& [lookupTable, field] : *fields)
            if (lookupTable == table.name)
                add(lookupTable + QLatin1Char('_') + field, field);
    return out;
}

} // namespace

QStringList tableStatements(const TableDef& table) {
    QStringList out{createTable(table)};
    for (const IndexDef& index : table.indexes)
        if (index.kind != IndexKind::Primary)
            out << createIndex(table, index);
    out << lookupIndexes(table);
    return out;
}

QStringList schemaStatements() {
    QStringList out;
    for (const TableDef& table : collectionTables())
        out << tableStatements(table);
    return out;
}

} // namespace lexo::database
