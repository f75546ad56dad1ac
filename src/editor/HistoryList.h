#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

enum class HistoryKind { NewEntries = 1, ChangedEntries = 2 };

// The periods of the history window by item: all rows, then the last 7 to 365 days.
inline constexpr std::array<int, 7> kHistoryPeriodDays = {0, 7, 14, 30, 90, 183, 365};

// The moment after which rows are listed for a period item, or nullopt for all rows (item 0
// and items out of range).
std::optional<QDateTime> historySince(int periodItem, const QDateTime& now);

struct HistoryRow {
    std::int32_t entryId = 0;
    QString term;
    QString when; // creation or change time as stored
};

// The entries of the new-entry or change history within the period, newest first.
std::vector<HistoryRow> historyRows(jet::Database& db, HistoryKind kind, int periodItem,
                                    const QDateTime& now);

// Empties the history table of the kind in one statement.
void emptyHistory(jet::Database& db, HistoryKind kind);

} // namespace lexo::editor
