#pragma once

#include "CrossReferenceOptions.h"
#include "CrossReferenceTermIndex.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

// A change stamp as the run compares it: nullopt for Null; a text that is no date counts as
// changed at every moment, so it is kept as the latest possible time.
using ChangeStamp = std::optional<QDateTime>;
ChangeStamp changeStampOf(const QVariant& value);

// One entry of the walk.
struct WalkEntry {
    std::int32_t id = 0;
    std::int32_t mainId = 0;
    QString term;
};

// One row of the field search: an entry with one of its meaning and example combinations
// (dictionary) or one of its links (link collection). Field slots: 0 Begriff, 1 Bemerkung,
// then Wortbedeutung, Beispiel, Beispieluebersetzung or URLName, URL, URLNotiz.
struct SearchRow {
    static constexpr int Slots = 5;
    std::int32_t entryId = 0;
    std::int32_t mainId = 0;
    std::array<QString, Slots> text;
    std::array<QString, Slots> folded; // for the case-blind search
    std::array<bool, Slots> present{};
};

// The searched slots in the order their clauses were joined.
std::vector<int> searchedSlots(const CrossReferenceOptions& options, std::int16_t kind);

// The searchable texts of the open collection, read once for a run, with the entries' stamps.
class CrossReferenceTexts {
public:
    static CrossReferenceTexts load(jet::Database& db, std::int16_t kind);

    const std::vector<WalkEntry>& entries() const { return entries_; }
    const std::vector<SearchRow>& rows() const { return rows_; }
    ChangeStamp stamp(std::int32_t entryId) const { return stamps_.value(entryId); }
    void setStamp(std::int32_t entryId, const QDateTime& when) { stamps_[entryId] = when; }

    // Looks for all these terms at once; hits() of an indexed term then reads the index.
    void indexTerms(const QStringList& terms, const std::vector<int>& fieldSlots);

    // The rows that mention term in any searched slot, in row order. With restrictLast the
    // last slot counts only on rows whose entry changed after mark.
    std::vector<const SearchRow*> hits(const QString& term, const std::vector<int>& fieldSlots,
                                       bool restrictLast, const QDateTime& mark) const;

private:
    std::vector<WalkEntry> entries_;
    std::vector<SearchRow> rows_;
    QHash<std::int32_t, ChangeStamp> stamps_;
    std::unique_ptr<CrossReferenceTermIndex> index_;
};

// The word-start test of whole-term matching: the searched texts of the row, each followed by
// "/", hold the term first (with regard to case) right after a letter.
bool termStartsInsideWord(const SearchRow& row, const std::vector<int>& fieldSlots, const QString& term);

} // namespace lexo::services
