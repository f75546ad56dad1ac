#pragma once

#include "jet/Params.h"
#include "jet/Recordset.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// Reads a statement in the order of the entries' sort key range of entries by range, so that
// the first rows come from the first entries only and a grouping (DISTINCTROW) groups one
// range at a time: the entries without a sort key first, then a number of keys at a time.
// Ranges are cut between sort keys, so the rows come in the whole statement's order and rows
// of equal keys stay together. A range without rows doubles the next one, so that a statement
// that keeps few of the entries is not read in thousands of small steps.
class SortKeyRanges {
public:
    static constexpr int kEntriesPerRange = 256;
    static constexpr int kMostEntriesPerRange = 16384;

    // The statement's Jet text for the entries that meet condition (a condition on
    // Woerterbuch.SortBegriff with the parameters pNach and pBis).
    using Statement = std::function<QString(const QString& condition)>;

    SortKeyRanges(jet::Database& db, Statement statement, int entriesPerRange = kEntriesPerRange);

    // Opens the next range's rows; false after the last range.
    bool openNext();
    // The rows of the range opened last, read forward.
    jet::Recordset& rows() { return rows_; }
    bool isOpen() const { return rows_.isOpen(); }
    // The next openNext starts again at the first range.
    void restart();
    // Ranges opened so far, and the condition and parameters of the one opened last: another
    // statement can read the same entries' rows beside it.
    int opened() const { return opened_; }
    const QString& condition() const { return condition_; }
    const jet::Params& params() const { return params_; }
    // Called after each range is opened.
    void setOnOpen(std::function<void()> onOpen) { onOpen_ = std::move(onOpen); }
    // Values of parameters of the statement's own, bound beside each range's bounds.
    void setOwnParams(jet::Params params) { ownParams_ = std::move(params); }
    // For a statement that also reads the entries of further collections: the ranges are cut
    // between the keys of all of them, so that each holds about as many entries of them all.
    void setFurtherFiles(QStringList paths) { furtherFiles_ = std::move(paths); }

private:
    // The keys after the current range's, of this file and the further ones merged in order.
    QString keysStatement() const;

    jet::Database& db_;
    Statement statement_;
    int entriesPerRange_;
    jet::Recordset rows_;
    bool nullRangeDone_ = false;
    std::optional<QString> upTo_; // the last key of the current range; none before the first
    bool keysEnded_ = false;
    int perRange_ = 0;
    bool lastWasEmpty_ = false;
    int opened_ = 0;
    QString condition_;
    jet::Params params_;
    std::function<void()> onOpen_;
    jet::Params ownParams_;
    QStringList furtherFiles_;
};

// A statement's rows read forward once: range of entries by range, or as one statement.
class RangedRows {
public:
    RangedRows() = default;
    RangedRows(jet::Recordset whole) : whole_(std::move(whole)) {}
    explicit RangedRows(std::unique_ptr<SortKeyRanges> ranges);
    // True after the last row of the last range.
    bool eof();
    // The statement the current row comes from; valid while eof() is false.
    jet::Recordset& current() { return ranges_ ? ranges_->rows() : whole_; }
    void moveNext() { current().moveNext(); }

private:
    jet::Recordset whole_;
    std::unique_ptr<SortKeyRanges> ranges_;
    bool ended_ = false;
};

// The rows of a statement, range of entries by range where entryRangeOf can keep it to a
// range, else as one statement.
RangedRows openRangedRows(jet::Database& db, const QString& statement, int entriesPerRange);

// A query's Jet text kept to the entries that meet condition. A query that reads
// ExportView1 as a table, itself or through a saved query it reads as a table, gets the
// condition inside ExportView1 (every row of such a query comes from one entry of it); a query
// that joins Woerterbuch (never on the side an outer join fills with Nulls) and is ordered by
// its sort key gets it in its WHERE. Begins with the declaration of pNach and pBis. Empty for
// a query of neither kind, and for one that declares parameters of its own.
QString entryRangeOf(jet::Database& db, const QString& query, const QString& condition);
// A SELECT of a statement over further collections that reads ExportView1 as a table,
// through a saved query it reads first, kept to the entries that meet condition as
// entryRangeOf keeps it; inFile makes each SELECT the saved queries' texts add read the
// SELECT's own collection file. Without the declaration of pNach and pBis; empty where the
// SELECT reads no ExportView1.
using InFile = std::function<QString(const QString& select)>;
QString exportViewRangeOf(jet::Database& db, const QString& select, const QString& condition,
                          const InFile& inFile);
// The same for a saved query; throws JetError where it is empty.
QString entryRangeText(jet::Database& db, const QString& savedQuery, const QString& condition);

} // namespace lexo::database
