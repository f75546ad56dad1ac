#include "OpenSchemaCheck.h"

#include "SavedQueries.h"
#include "SearchIndexes.h"
#include "TableCatalogue.h"

#include "jet/Database.h"
#include "jet/TextIndex.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace lexo::database {

namespace {

QString fold(const QString& name) {
    return name.toCaseFolded();
}

// Tables that the upgrade of an older file makes; an older file may not have them yet.
bool madeByUpgrade(const QString& table) {
    static const QSet<QString> names{fold(QStringLiteral("Kodierungen")), fold(QStringLiteral("Umgebung")),
                                     fold(QStringLiteral("FilterSelektion1")),
                                     fold(QStringLiteral("WArtikel")), fold(QStringLiteral("WZeit"))};
    return names.contains(fold(table));
}

// The search indexes must be the program's own to the letter, each complete or not there at
// all; their triggers are then no foreign ones. Names of the verified triggers go into own.
SchemaVerdict checkSearchIndexes(const std::vector<jet::SchemaEntry>& objects, QSet<QString>& own) {
    QHash<QString, const jet::SchemaEntry*> expected; // by name
    for (const jet::TextIndexLayout& indexed : searchIndexedTables())
        for (const jet::SchemaEntry& o : jet::textIndexObjects(indexed))
            expected.insert(o.name, &o);
    QSet<QString> present;
    for (const jet::SchemaEntry& o : objects) {
        if (!jet::isTextIndexName(o.name))
            continue;
        const jet::SchemaEntry* want = expected.value(o.name);
        if (!want || want->type != o.type || want->table != o.table || want->sql != o.sql)
            return {SchemaRefusal::ForeignTextIndex, o.name};
        present.insert(o.name);
        if (o.type == QLatin1String("trigger"))
            own.insert(o.name);
    }
    for (const jet::TextIndexLayout& indexed : searchIndexedTables()) {
        const std::vector<jet::SchemaEntry>& parts = jet::textIndexObjects(indexed);
        const auto held = std::count_if(parts.begin(), parts.end(), [&present](const jet::SchemaEntry& o) {
            return present.contains(o.name);
        });
        if (held != 0 && held != qsizetype(parts.size()))
            return {SchemaRefusal::ForeignTextIndex, indexed.table};
    }
    return {};
}

} // namespace

SchemaVerdict checkCollectionSchema(const jet::Database& db) {
    QHash<QString, QString> typeOf; // folded name -> type of the object of that name
    const std::vector<jet::SchemaEntry> objects = db.schemaObjects();
    QSet<QString> indexTriggers;
    if (const SchemaVerdict v = checkSearchIndexes(objects, indexTriggers); v.refusal != SchemaRefusal::None)
        return v;
    for (const jet::SchemaEntry& o : objects) {
        if (o.type == QLatin1String("view"))
            return {SchemaRefusal::ForeignView, o.name};
        if (o.type != QLatin1String("trigger"))
            typeOf.insert(fold(o.name), o.type);
    }
    QSet<QString> programTables;
    for (const TableDef& t : collectionTables()) {
        programTables.insert(fold(t.name));
        const auto it = typeOf.constFind(fold(t.name));
        if (it == typeOf.constEnd()) {
            if (!madeByUpgrade(t.name))
                return {SchemaRefusal::TableMissing, t.name};
        } else if (*it != QLatin1String("table")) {
            return {SchemaRefusal::NotAPlainTable, t.name};
        }
    }
    for (const QString& trigger : db.foreignTriggers())
        if (!indexTriggers.contains(trigger))
            return {SchemaRefusal::ForeignTrigger, trigger};
    for (const QString& name : db.queryDefNames())
        if (programTables.contains(fold(name)))
            return {SchemaRefusal::NameShadowed, name};
    for (const SavedQuery& q : savedQueryCatalogue())
        if (typeOf.value(fold(q.name)) == QLatin1String("table"))
            return {SchemaRefusal::NameShadowed, q.name};
    return {};
}

void useProgramQueries(jet::Database& db) {
    for (const SavedQuery& q : savedQueryCatalogue())
        db.useProgramQueryText(q.name, q.text);
}

} // namespace lexo::database
