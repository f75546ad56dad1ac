#pragma once

#include "PrintRow.h"
#include "RangeSelection.h"

#include "database/rows/SortKeyRanges.h"
#include "jet/Recordset.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::publish {

// What PrintSelectbyLetter opens the rows for.
struct SelectionRequest {
    bool singleEntry = false; // gEinzelBegriff: only the entry the word browser shows
    qint64 shownEntryId = 0;  // gShownWortID
    // ApplyFilterToSQL for the print window: the filter and the further open collections.
    std::function<QString(const QString&)> rewrite;
    // False when no collection of the run holds a sub-entry: the sub-entry selection, empty
    // then, is not read.
    bool anySubEntries = true;
    // False for a pass that only walks the main entries: the rows are read as with the
    // sub-entries (in the same order), but the sub-entries are not.
    bool readSubEntries = true;
    // Entries per range where one collection's selection is read range by range: a run reads
    // every range, so larger ranges than a first screen's spread each statement's start over
    // more rows (2,048 entries hold a few MB of rows).
    static constexpr int kEntriesPerRange = 2048;
    int entriesPerRange = kEntriesPerRange;
};

// The main-entry rows of a run (PrintRS), read forward once: one statement, range of entries
// by range, so that no range's grouping and sort holds more than its own entries, or joined
// range by range from the tables (RangeSelection).
class MainRows {
public:
    MainRows() = default;
    MainRows(jet::Recordset whole) : statement_(std::move(whole)) {}
    MainRows(database::RangedRows ranged) : statement_(std::move(ranged)) {}
    explicit MainRows(std::unique_ptr<RangeSelection> joined) : joined_(std::move(joined)) {}
    explicit MainRows(std::unique_ptr<MergedSelection> merged) : merged_(std::move(merged)) {}
    bool eof() { return merged_ ? merged_->eof() : joined_ ? joined_->eof() : statement_.eof(); }
    // The current row; the reading moves on to the next. Only while eof() is false, and not
    // where the rows are joined.
    PrintRow take();
    // Joined rows come an entry at a time: the current entry's rows, then the next entry.
    bool byEntry() const { return joined_ || merged_; }
    EntryRows takeEntry() { return merged_ ? merged_->take() : joined_->take(); }

private:
    database::RangedRows statement_;
    std::optional<PrintColumns> columns_;
    std::unique_ptr<RangeSelection> joined_;
    std::unique_ptr<MergedSelection> merged_;
};

// The rows one run writes.
struct PrintSelection {
    MainRows mainRows;
    SubEntryMap subEntries; // SubEntryRS, grouped by main entry
    // Where the main rows are read range by range, the sub-entries of each range's entries
    // are read as it opens and wait here until gatherSubEntries moves them to subEntries.
    std::shared_ptr<SubEntryMap> rangeSubEntries;
    bool subEntriesByRange() const { return bool(rangeSubEntries); }
    void gatherSubEntries();
    // The collections were set to read each range's related rows as it opens.
    bool relatedByRange = false;
};

// PrintSelectbyLetter: the main-entry rows of the run (all of them, filtered and over the
// further collections, or the shown entry alone) and the sub-entry rows. The statements are
// opened as they are and never stored in the collection file. Where the selection is the
// collection's own, unfiltered, its rows are joined range by range (RangeSelection); related,
// when given, then reads each range's related rows beside it. The union over further
// collections is read range by range too; collections, when given, then read each range's
// related rows in each collection as it opens.
class CollectionSource;
PrintSelection PrintSelectbyLetter(jet::Database& db, const SelectionRequest& request,
                                   RelatedRows* related = nullptr, CollectionSource* collections = nullptr);
// Whether PrintSelectbyLetter joins the rows range by range for the request.
bool joinsByRange(jet::Database& db, const SelectionRequest& request);
// How the selection is joined range by range: not at all, every entry, or the entries in the
// filter's list (the only thing the request's rewriting adds then).
enum class SelectionJoin { None, All, FilterList };
SelectionJoin selectionJoin(jet::Database& db, const SelectionRequest& request);

// The selection of a print or publishing run: the sub-entry rows read only when a collection of
// the run has sub-entries, and the collections set to read the related rows per entry (one
// entry) or each table once (many).
PrintSelection selectRunRows(jet::Database& db, const SelectionRequest& request,
                             CollectionSource& collections);

// The letter filter of the output loop: a term passes when it begins, in upper case, with the
// letter or one of its equivalents; an empty letter passes every term.
struct LetterSkip {
    QString letter;
    std::vector<QString> equivalents; // a blank equivalent counts as none
    bool passes(const QString& term) const;
};

// Reads the selection's rows one entry at a time: the consecutive rows of the same entry of
// the same collection, skipping entries the letter filter leaves out.
class EntryWalker {
public:
    EntryWalker(MainRows& rows, LetterSkip skip);
    // The next entry's rows; empty at the end.
    EntryRows next();

private:
    void advance();
    MainRows* rows_ = nullptr;
    LetterSkip skip_;
    std::optional<PrintRow> pending_;
};

// Groups rows already read (a sub-entry selection) by entry.
std::vector<EntryRows> groupByEntry(std::vector<PrintRow> rows);

} // namespace lexo::publish
