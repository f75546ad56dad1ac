#include "MissingIndexes.h"

#include "SchemaReference.h"

#include <QSet>

namespace lexo::database {

std::vector<jet::SchemaEntry> missingIndexes(const jet::Database& db) {
    QSet<QString> tables;  // folded names
    QSet<QString> indexes; // folded names
    for (const jet::SchemaEntry& o : db.schemaObjects()) {
        if (o.type == QLatin1String("table"))
            tables.insert(o.name.toCaseFolded());
        else if (o.type == QLatin1String("index"))
            indexes.insert(o.name.toCaseFolded());
    }
    std::vector<jet::SchemaEntry> out;
    for (const jet::SchemaEntry& own : SchemaReference::instance().indexes())
        if (tables.contains(own.table.toCaseFolded()) && !indexes.contains(own.name.toCaseFolded()))
            out.push_back(own);
    return out;
}

std::vector<MissingIndexFailure> createMissingIndexes(jet::Database& db,
                                                      const std::vector<jet::SchemaEntry>& indexes,
                                                      const std::function<void()>& step) {
    std::vector<MissingIndexFailure> failures;
    jet::Transaction t(db);
    for (const jet::SchemaEntry& index : indexes) {
        try {
            db.createIndexAsMade(index);
        } catch (const jet::JetError& e) {
            // A locked file ends it all; rows that refuse one index leave the others to be made.
            if (e.code() == jet::ErrorCode::DatabaseLocked || e.code() == jet::ErrorCode::Interrupted)
                throw;
            failures.push_back({index.name, e.number(), e.message()});
        }
        if (step)
            step();
    }
    t.commit();
    return failures;
}

} // namespace lexo::database
