#include "SchemaReference.h"

#include "database/schema/CreateTables.h"

#include "jet/Database.h"
#include "jet/TextIndex.h"

namespace lexo::database {

namespace {

// What the upgrade of an earlier file adds, in the order it adds them: two settings fields,
// then tables. A file stopped part way through holds some of them.
const char* const kUpgradeFields[] = {"IgnoreAtSort", "SchriftBemerkung"}; // dropped last first
const char* const kUpgradeTables[] = {"Kodierungen", "Umgebung", "FilterSelektion1", "WArtikel", "WZeit"};

QString key(const QString& type, const QString& name) {
    return type + QLatin1Char('\x1f') + name.toCaseFolded();
}

bool checkedElsewhere(const jet::SchemaEntry& o) {
    return jet::isTextIndexName(o.name) || o.name.startsWith(QLatin1String("__jet_rule:"));
}

QList<jet::SchemaEntry> objectsOf(const jet::Database& db) {
    QList<jet::SchemaEntry> out;
    for (const jet::SchemaEntry& o : db.schemaObjects())
        if (!checkedElsewhere(o))
            out << o;
    return out;
}

QStringList programTables(const QList<jet::SchemaEntry>& objects) {
    QStringList out;
    for (const jet::SchemaEntry& o : objects)
        if (o.type == QLatin1String("table") && !o.name.startsWith(QLatin1String("__jet_")) &&
            !o.name.startsWith(QLatin1String("sqlite_")))
            out << o.name.toCaseFolded();
    return out;
}

} // namespace

const SchemaReference& SchemaReference::instance() {
    static const SchemaReference reference;
    return reference;
}

SchemaReference::SchemaReference() {
    std::unique_ptr<jet::Database> db = jet::Database::create(QStringLiteral(":memory:"));
    CreateTables(*db);
    const QList<jet::SchemaEntry> made = objectsOf(*db);
    take(made);
    current_ = programTables(made);
    for (const jet::SchemaEntry& o : made)
        if (o.type == QLatin1String("index") && !o.sql.isEmpty())
            indexes_.push_back(o);
    for (const char* field : kUpgradeFields) {
        db->execute(QStringLiteral("ALTER TABLE [Sprache] DROP COLUMN [%1]").arg(QLatin1String(field)));
        take(objectsOf(*db));
    }
    for (const char* table : kUpgradeTables)
        db->execute(QStringLiteral("DROP TABLE [%1]").arg(QLatin1String(table)));
    earlier_ = programTables(objectsOf(*db));
}

void SchemaReference::take(const QList<jet::SchemaEntry>& objects) {
    for (const jet::SchemaEntry& o : objects)
        forms_[key(o.type, o.name)].insert(o.table.toCaseFolded() + QLatin1Char('\x1f') + o.sql);
}

bool SchemaReference::isOwn(const jet::SchemaEntry& o) const {
    const auto it = forms_.constFind(key(o.type, o.name));
    return it != forms_.constEnd() && it->contains(o.table.toCaseFolded() + QLatin1Char('\x1f') + o.sql);
}

} // namespace lexo::database
