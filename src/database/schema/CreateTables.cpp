#include "CreateTables.h"

#include "EntryIndexes.h"
#include "SchemaStatements.h"
#include "SearchIndexes.h"

#include "jet/Database.h"
#include "jet/TextIndex.h"

namespace lexo::database {

void CreateTables(jet::Database& db) {
    jet::Transaction t(db);
    for (const QString& statement : schemaStatements())
        db.execute(statement);
    ensureEntryIndexes(db);
    for (const jet::TextIndexLayout& indexed : searchIndexedTables())
        db.buildTextIndex(indexed);
    db.recordTextIndexLayout(searchIndexLayoutStamp());
    t.commit();
}

} // namespace lexo::database
