#pragma once

// A closed collection file turned into one made before the search index, as an older version of
// the program left it.
#include "RawSqlite.h"

#include "database/schema/SearchIndexes.h"
#include "jet/Database.h"
#include "jet/TextIndex.h"

namespace lexo::testsupport {

inline void dropSearchIndexes(const QString& path) {
    QString drop;
    for (const jet::TextIndexLayout& indexed : database::searchIndexedTables())
        for (const jet::SchemaEntry& o : jet::textIndexObjects(indexed))
            // A virtual table takes its shadow tables with it.
            if (o.type == QLatin1String("trigger") || !o.sql.startsWith(QLatin1String("CREATE TABLE '")))
                drop += QStringLiteral("DROP %1 IF EXISTS \"%2\"; ").arg(o.type.toUpper(), o.name);
    rawExec(path, drop);
}

} // namespace lexo::testsupport
