#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

enum class DoubleCompare { WholeTerm, FirstCharacters };
enum class LetterCase { Ignore, Match };

// DoubleCriterion: whether a later term a is a double of an earlier term b. Nothing is trimmed;
// a term shorter than the count takes part whole.
struct DoubleCriterion {
    DoubleCompare compare = DoubleCompare::WholeTerm;
    int count = 5; // the first characters compared with FirstCharacters
    LetterCase letterCase = LetterCase::Ignore;

    bool holds(const QString& a, const QString& b) const;
};

// One entry of the walk in sort-key order.
struct DoubleEntry {
    std::int32_t id = 0;
    std::int16_t level = 1; // Ebene
    QString term;
};

using DoubleStep = std::function<void(qint64 done, qint64 total)>;

// Every entry of both levels in sort-key order (AllWordsOrderByBegriff).
std::vector<DoubleEntry> entriesBySortKey(jet::Database& db);

// The search: each row that meets the criterion against the row before it (whose term is not
// empty), in walk order. The first row of a run of doubles, the one a merge keeps, is not listed.
std::vector<DoubleEntry> findDoubleEntries(jet::Database& db, const DoubleCriterion& criterion,
                                           const DoubleStep& step = {});

// DoubleEntries.txt in the collection's companion folder.
QString doubleEntriesFilePath(const QString& collectionPath);
// Writes the terms, each followed by CR LF, as UTF-8 with its byte-order mark, replacing the
// file. Throws std::runtime_error when the file cannot be written.
void writeDoubleEntriesFile(const QString& path, const std::vector<DoubleEntry>& items);

} // namespace lexo::services
