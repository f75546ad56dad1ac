#include "CreateTables.h"

#include "EntryIndexes.h"
#include "SchemaStatements.h"

#include "jet/Database.h"

namespace lexo::database {

void CreateTables(jet::Database& db) {
    jet::Transaction t(db);
    for (const QString& statement : schemaStatements())
        db.execute(statement);
    ensureEntryIndexes(db);
    t.commit();
}

} // namespace lexo::database
