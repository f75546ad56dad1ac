#pragma once

#include "EntryRecord.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

class DerivedData;

// The most rows a history table keeps before a save adds one (so it holds at most 1001).
inline constexpr qint64 kHistoryLimit = 1000;

enum class HistoryTable { NewEntries, ChangedEntries };

// Adds the history row of a save: NewHistory for a new entry, ChangeHistory (with the time) for
// an existing one; when the table holds more than the limit, its oldest row goes first.
void addHistoryRow(jet::Database& db, HistoryTable table, std::int32_t entryId, const QDateTime& now);

// Rebuilds and stores MetaSuche of the entry from its meanings and their examples (a
// dictionary) or its URLs (a link collection) and the term.
void writeSearchText(jet::Database& db, RecordKind kind, std::int32_t entryId, const QString& term);

// How an entry's sort key is built.
struct SortKeyInput {
    std::int32_t entryId = 0;
    QString term;
    QString ignoredAtSort;
    bool subEntry = false;
    std::int32_t parentId = 0; // the main entry of a sub-entry
    qint64 priority = 0;
    bool rekeySubEntries = false; // rewrite the keys of the rows that name entryId as their main entry
};

// Stores PraefixBegriff and SortBegriff, applies the article rule to a main entry, then re-keys
// the sub-entries from the entry's final key when asked. Throws JetError (NoCurrentRecord) for a
// sub-entry whose main entry is missing.
void writeSortKey(jet::Database& db, DerivedData& derived, const SortKeyInput& input);

// The next priority for a new sub-entry of entryId: one more than the highest of its sub-entries
// (a Null priority counts as 0), 1 when it has none.
int nextPriorityOf(jet::Database& db, std::int32_t entryId);

} // namespace lexo::editor
