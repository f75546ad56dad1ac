#include "OpenSchemaCheck.h"

#include "SavedQueries.h"
#include "TableCatalogue.h"

#include "jet/Database.h"

#include <QHash>
#include <QSet>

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

} // namespace

SchemaVerdict checkCollectionSchema(const jet::Database& db) {
    QHash<QString, QString> typeOf; // folded name -> type of the object of that name
    for (const jet::SchemaEntry& o : db.schemaObjects()) {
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
    if (const QStringList triggers = db.foreignTriggers(); !triggers.isEmpty())
        return {SchemaRefusal::ForeignTrigger, triggers.first()};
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
