#pragma once

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// The indexes on the entries that keep the word list and the checks at every open from reading
// the whole table: the level with the sort key, and partial indexes of the rows the checks look
// for (main entries outside their own group, entries without a search text). Made with every
// new file and added to older ones when they are opened for writing; a file that is locked or
// read-only goes without them. The checks' statements are kept here beside their indexes, as
// SQLite serves a partial index only to a condition written as its own.
void ensureEntryIndexes(jet::Database& db);

// Main entries outside their own group (or without one): ID_Woerterbuch.
extern const char* const kUngroupedEntriesSql;
// Any entry without a search text: ID_Woerterbuch.
extern const char* const kEntryWithoutSearchTextSql;

} // namespace lexo::database
