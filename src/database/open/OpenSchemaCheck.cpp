#include "OpenSchemaCheck.h"

#include "SchemaReference.h"
#include "VersionGate.h"
#include "database/schema/SavedQueries.h"
#include "database/schema/SearchIndexes.h"

#include "jet/Database.h"
#include "jet/TextIndex.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace lexo::database {

namespace {

// The search indexes must be the program's own to the letter, each complete or not there at
// all. A file that records another layout, or none, may hold those of an earlier one: they are
// dropped before anything writes and built afresh.
SchemaVerdict checkSearchIndexes(const jet::Database& db, const std::vector<jet::SchemaEntry>& objects) {
    QHash<QString, const jet::SchemaEntry*> expected; // by name
    for (const jet::TextIndexLayout& indexed : searchIndexedTables())
        for (const jet::SchemaEntry& o : jet::textIndexObjects(indexed))
            expected.insert(o.name, &o);
    QSet<QString> present;
    bool exact = true;
    QString odd;
    for (const jet::SchemaEntry& o : objects) {
        if (!jet::isTextIndexName(o.name))
            continue;
        const jet::SchemaEntry* want = expected.value(o.name);
        if (!want || want->type != o.type || want->table != o.table || want->sql != o.sql) {
            exact = false;
            odd = o.name;
            break;
        }
        present.insert(o.name);
    }
    if (exact) {
        for (const jet::TextIndexLayout& indexed : searchIndexedTables()) {
            const std::vector<jet::SchemaEntry>& parts = jet::textIndexObjects(indexed);
            const auto held =
                std::count_if(parts.begin(), parts.end(),
                              [&present](const jet::SchemaEntry& o) { return present.contains(o.name); });
            if (held != 0 && held != qsizetype(parts.size())) {
                exact = false;
                odd = indexed.table;
                break;
            }
        }
    }
    if (exact)
        return {};
    if (db.textIndexLayout() != searchIndexLayoutStamp())
        return {SchemaRefusal::None, {}, SearchIndexState::Earlier};
    return {SchemaRefusal::ForeignTextIndex, odd};
}

// A search index's trigger of the current layout, or any one of an index to be dropped.
bool isSearchIndexTrigger(const QString& name, const SchemaVerdict& indexes) {
    if (!jet::isTextIndexName(name))
        return false;
    if (indexes.searchIndexes == SearchIndexState::Earlier)
        return true;
    for (const jet::TextIndexLayout& indexed : searchIndexedTables())
        for (const jet::SchemaEntry& o : jet::textIndexObjects(indexed))
            if (o.name == name)
                return true;
    return false;
}

QString fileVersion(jet::Database& db) {
    return db.scalar(QStringLiteral("SELECT TOP 1 Version FROM Info")).toString();
}

} // namespace

SchemaVerdict checkCollectionSchema(jet::Database& db) {
    const SchemaReference& reference = SchemaReference::instance();
    const std::vector<jet::SchemaEntry> objects = db.schemaObjects();
    SchemaVerdict verdict = checkSearchIndexes(db, objects);
    if (verdict.refusal != SchemaRefusal::None)
        return verdict;
    QSet<QString> tables; // folded names
    for (const jet::SchemaEntry& o : objects) {
        if (o.type == QLatin1String("table"))
            tables.insert(o.name.toCaseFolded());
        if (jet::isTextIndexName(o.name) || o.type == QLatin1String("trigger"))
            continue; // above, and the triggers below
        if (!reference.isOwn(o))
            return {SchemaRefusal::ForeignObject, o.name};
    }
    for (const QString& trigger : db.foreignTriggers())
        if (!isSearchIndexTrigger(trigger, verdict))
            return {SchemaRefusal::ForeignTrigger, trigger};
    // Every object is the program's own, so the Info row can be read.
    if (!tables.contains(QStringLiteral("info")))
        return {SchemaRefusal::TableMissing, QStringLiteral("Info")};
    const VersionVerdict version = versionVerdict(fileVersion(db));
    // A file the gate refuses is refused there with its own message.
    if (version != VersionVerdict::Refused)
        for (const QString& table : reference.requiredTables(version == VersionVerdict::Current))
            if (!tables.contains(table))
                return {SchemaRefusal::TableMissing, table};
    for (const QString& name : db.queryDefNames())
        if (tables.contains(name.toCaseFolded()))
            return {SchemaRefusal::NameShadowed, name};
    return verdict;
}

void useProgramQueries(jet::Database& db) {
    for (const SavedQuery& q : savedQueryCatalogue())
        db.useProgramQueryText(q.name, q.text);
}

} // namespace lexo::database
