#include "EntryIndexes.h"

#include "jet/Database.h"

namespace lexo::database {

namespace {

const QString kTable = QStringLiteral("Woerterbuch");

} // namespace

// Jet texts whose conditions, translated, are the same expressions as the indexes' conditions.
// The unary plus keeps SQLite off the level's index, which it would otherwise read for every
// main entry of the file.
const char* const kUngroupedEntriesSql =
    "select ID_Woerterbuch from woerterbuch where (+ebene = 1 and ID_Woerterbuch <> ID_Woerterbuch1) or "
    "ID_Woerterbuch1 is null";
const char* const kEntryWithoutSearchTextSql =
    "select top 1 ID_Woerterbuch from woerterbuch where metasuche is null";

void ensureEntryIndexes(jet::Database& db) {
    const jet::IndexDefinition indexes[] = {
        // A letter's list: the sub-entries in key order, merged with the letter's range.
        {kTable,
         QStringLiteral("EbeneSortBegriff"),
         {QStringLiteral("Ebene"), QStringLiteral("SortBegriff")},
         {}},
        {kTable,
         QStringLiteral("UngroupedEntries"),
         {QStringLiteral("ID_Woerterbuch")},
         QStringLiteral("(+\"Ebene\" = 1 AND \"ID_Woerterbuch\" <> \"ID_Woerterbuch1\") OR "
                        "\"ID_Woerterbuch1\" IS NULL")},
        {kTable,
         QStringLiteral("NoSearchText"),
         {QStringLiteral("ID_Woerterbuch")},
         QStringLiteral("\"MetaSuche\" IS NULL")},
    };
    try {
        jet::Transaction t(db);
        for (const jet::IndexDefinition& index : indexes)
            db.ensureIndex(index);
        t.commit();
    } catch (const jet::JetError&) {
        // Locked by another program or not writable: the statements still run, only slower.
    }
}

} // namespace lexo::database
