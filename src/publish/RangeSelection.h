#pragma once

#include "PrintRow.h"
#include "RelatedRows.h"

#include "database/SortKeyRanges.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace lexo::jet {
class Database;
class Recordset;
} // namespace lexo::jet

namespace lexo::publish {

// The sub-entries of a main entry, by (upper-case collection name, main entry id), each
// sub-entry's rows in the selection's order.
using SubEntryMap = std::map<std::pair<QString, qint64>, std::vector<EntryRows>>;

// The selection's rows of one collection without a filter, read range of main entries by
// range: the range's entries in key order and each of their tables (meanings, examples,
// assignments) by the range, joined here rather than by two groupings of the whole view. The
// rows are those of the selection's saved statements: one per combination of an entry's
// subject areas, attributes, meanings, their examples (as far as their texts differ),
// attributes and subject areas; in key order, an entry's rows together (entries of equal keys
// by id), its meanings in their order; sub-entries by id.
class RangeSelection {
public:
    enum class Reads {
        Entries,        // one row of the entry's own fields per main entry
        EntriesAndRows, // every row of the main entries
        WithSubEntries, // and the rows of their sub-entries, into subEntries
    };
    // related, when given, reads the related rows of each range beside it.
    // inFilterList keeps the main entries to those in the filter's list.
    RangeSelection(jet::Database& db, Reads reads, int entriesPerRange,
                   std::shared_ptr<SubEntryMap> subEntries, RelatedRows* related, bool inFilterList = false);

    bool eof();
    // The current entry's rows; the reading moves on to the next entry. Only while eof() is false.
    EntryRows take() { return std::move(entries_[at_++]); }

private:
    bool readRange();

    // Reads the entry's own fields; most entries repeat the collection's name and many the
    // time they were made, which are converted once.
    class EntryReader {
    public:
        PrintRow row(const jet::Recordset& rs);
        std::vector<PrintRow> rows(jet::Recordset& rs);

    private:
        QString name_, upperName_;
        std::optional<QString> stampText_;
        QDateTime stamp_;
    };

    jet::Database& db_;
    Reads reads_;
    database::SortKeyRanges ranges_;
    std::shared_ptr<SubEntryMap> subEntries_;
    RelatedRows* related_;
    bool inFilterList_;
    std::vector<EntryRows> entries_; // the range's entries
    std::size_t at_ = 0;
    EntryReader entryReader_;
};

// The statement of a range's main entries, for SortKeyRanges: the entries the condition keeps,
// and of those only the ones in the filter's list for inFilterList.
QString mainEntriesStatement(const QString& condition, bool inFilterList = false);

} // namespace lexo::publish
