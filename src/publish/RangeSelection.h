#pragma once

#include "PrintRow.h"
#include "RelatedRows.h"

#include "database/rows/SortKeyRanges.h"
#include "jet/Recordset.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace lexo::jet {
class Database;
class EqualTextKey;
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
    // The order within an entry: that of one collection's statements, or that of their union
    // over further collections, which orders a meaning's rows by all their texts and keeps
    // one row of equal texts.
    enum class Order { Statement, Union };
    // related, when given, reads the related rows of each range beside it.
    // inFilterList keeps the main entries to those in the filter's list.
    RangeSelection(jet::Database& db, Reads reads, int entriesPerRange,
                   std::shared_ptr<SubEntryMap> subEntries, RelatedRows* related, bool inFilterList = false,
                   Order order = Order::Statement);

    bool eof();
    // The current entry's rows; the reading moves on to the next entry. Only while eof() is false.
    EntryRows take() { return std::move(entries_[at_++]); }
    const EntryRows& peek() const { return entries_[at_]; }
    // The current entry's sort key (none for an entry without one); only while eof() is false.
    const std::optional<QString>& sortKey() const { return keys_[at_]; }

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
    Order order_;
    int entriesPerRange_;
    jet::Recordset whole_; // where only the entries are read: all of them, in one statement
    bool wholeRead_ = false;
    std::vector<EntryRows> entries_;           // the range's entries
    std::vector<std::optional<QString>> keys_; // their sort keys
    std::size_t at_ = 0;
    EntryReader entryReader_;
};

// The selection over further collections: each collection's entries joined range by range in
// its own file (RangeSelection in the union's order), merged in the order of the union of the
// saved statements: by sort key, collection name and id. An entry of the same name and id in
// several files is one entry, and rows they share are read once, as the union keeps one of equal
// rows. The sub-entries of each entry taken go to subEntries.
class MergedSelection {
public:
    MergedSelection(std::vector<std::unique_ptr<RangeSelection>> collections,
                    std::vector<std::shared_ptr<SubEntryMap>> subEntriesOf,
                    std::shared_ptr<SubEntryMap> subEntries, const QString& sortOrderLocale);
    ~MergedSelection();
    bool eof();
    EntryRows take();

private:
    std::vector<std::unique_ptr<RangeSelection>> collections_;
    std::vector<std::shared_ptr<SubEntryMap>> subEntriesOf_;
    std::shared_ptr<SubEntryMap> subEntries_;
    std::unique_ptr<jet::EqualTextKey> textKey_;
    std::vector<std::optional<QByteArray>> heads_; // each collection's next sort key, once made
    QString lastName_;                             // names repeat: the last one's key is kept
    QByteArray lastNameKey_;
};

// The statement of a range's main entries, for SortKeyRanges: the entries the condition keeps,
// and of those only the ones in the filter's list for inFilterList.
QString mainEntriesStatement(const QString& condition, bool inFilterList = false);

} // namespace lexo::publish
