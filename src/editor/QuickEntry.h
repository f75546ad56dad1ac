#pragma once

#include "jet/JetError.h"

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

class DerivedData;

inline constexpr int kQuickEntryRows = 10;
inline constexpr int kQuickEntryMeanings = 3;

struct QuickEntryRow {
    QString term;
    std::array<QString, kQuickEntryMeanings> meanings;
};

enum class KnownTerms { Store, Skip };

enum class QuickRowStatus { Empty, Skipped, Stored, Failed };

struct QuickEntryResult {
    std::vector<QuickRowStatus> rows;           // one per row handled; the store stops at a failed row
    QString errorText;                          // why the failed row was not written
    std::optional<jet::JetError> databaseError; // the database layer's error, when it was one
    int storedCount() const;
};

struct QuickEntrySettings {
    QString dbPath;
    QString ignoreAtSort;
    QDateTime now;
    KnownTerms knownTerms = KnownTerms::Store;
};

// The search text of a quickly entered term: "//" and each non-blank meaning as typed, then
// "////" and the term; nothing is tested for presence.
QString quickSearchText(const QuickEntryRow& row);

// Stores the rows as new main entries with their meanings, search text and sort key. Each row
// is written in one transaction: a failure leaves that row unwritten, the rows before it stored
// and the rows after it unhandled.
QuickEntryResult storeQuickEntries(jet::Database& db, DerivedData& derived,
                                   const std::vector<QuickEntryRow>& rows,
                                   const QuickEntrySettings& settings);

} // namespace lexo::editor
