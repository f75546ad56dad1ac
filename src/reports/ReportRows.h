#pragma once

#include "database/rows/SortKeyRanges.h"
#include "filter/QueryRewriter.h"
#include "jet/Params.h"
#include "report/ReportTable.h"

#include <QHash>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lexo::jet {
class Database;
class Recordset;
} // namespace lexo::jet

namespace lexo::reports {

// Every row of a recordset from its current row on, with the recordset's field names.
report::ReportTable tableFromRecordset(jet::Recordset& rs);

// The groups of a report sorted by a column of a list table (subject areas, attributes): the
// list's entries in the report's order, each group's rows read one after the other.
struct ReportGroups {
    QString column;   // the report's sort column
    QString list;     // the list table's id and value, every row
    QString idColumn; // the list's id as the report's statement names it
    QString count;    // how many rows of the statement at most an id has (parameter pId)
};

// The groups of a standard report kind that sorts by a list's column; none for the other kinds.
std::optional<ReportGroups> reportGroupsOf(int reportKind);

// The rows of a statement (one collection's, with Woerterbuch.ID_Woerterbuch among its
// columns) in the order a stable sort of them by the sort columns gives, as a report that sorts
// by a column no index follows (the cross-references) lays them out. The statement is read
// once, keeping of each row only its sort values and a key; a stretch of rowsPerStretch rows
// of the sorted order is read again, by the entries its rows come from, when a page asks for
// it. Only the last few stretches' rows are held. Nothing when the statement cannot be read so.
std::optional<report::ReportTable> openSortedReportRows(jet::Database& db, const QString& statement,
                                                        const QStringList& sortColumns,
                                                        int rowsPerStretch = 1000);

// The rows of a statement in the order of the entries' sort key, read range of entries by
// range as a report asks for them: each range is found once, going forward, and read again
// when its rows are asked for after they were let go. Only the last few ranges' rows are held.
class RangedReportRows : public report::RowSource {
public:
    static constexpr int kHeldRanges = 8;

    // Reads from its own connection to the file, so that the rows outlive the program's
    // connection to it. A union over further collections is kept to each range in each of
    // them, the ranges cut between the keys of all. Nothing when the statement cannot be read
    // by ranges.
    // read: of the statement's columns, those to read (every one without it); the others
    // stay null.
    using ColumnsRead = std::function<std::vector<bool>(const QStringList& columns)>;
    static std::optional<report::ReportTable>
    open(jet::Database& db, const QString& statement, const ColumnsRead& read = {},
         int entriesPerRange = database::SortKeyRanges::kEntriesPerRange);
    // The same rows in the order a report sorted by the groups' column lays them out: group by
    // group (values that tie in that order form one group), by sort key within a group, as a
    // stable sort of the statement's rows gives them. A group of no more than wholeGroupUpTo
    // rows is read in one statement; a larger one is read once, forward, a stretch of
    // entriesPerRange rows at a time, and a stretch let go is read again by its entries' ids.
    // Nothing when the statement cannot be read so.
    static std::optional<report::ReportTable>
    openGrouped(jet::Database& db, const QString& statement, const ReportGroups& groups,
                const ColumnsRead& read = {}, int entriesPerRange = database::SortKeyRanges::kEntriesPerRange,
                int wholeGroupUpTo = database::SortKeyRanges::kMostEntriesPerRange);

    bool has(int row) override;
    const QVariantList& row(int row) override;
    int count() override;

private:
    struct Range {
        int first = 0;
        QString condition;
        jet::Params params;
        // Of a stretch read forward: each row's entry and hash, to read it again by them.
        std::vector<qint64> entries;
        std::vector<size_t> hashes;
    };
    struct Held {
        size_t range = 0;
        std::vector<QVariantList> rows;
    };
    // Rows of the statement that also meet condition (all when it is empty), read one after
    // the other: by ranges of entriesPerRange sort keys, or in one statement for 0; stretched,
    // in one statement read entriesPerRange rows at a time, a stretch read again by its entries
    // through rereadCondition.
    struct Part {
        QString condition;
        jet::Params params;
        int entriesPerRange = 0;
        bool stretched = false;
        QString rereadCondition;
    };

    RangedReportRows(std::shared_ptr<jet::Database> db, QString statement, std::vector<Part> parts);
    // members: of a statement over further collections, each of them kept to the range.
    static std::optional<report::ReportTable> openParts(const QString& statement,
                                                        std::shared_ptr<jet::Database> own,
                                                        std::vector<Part> parts, const ColumnsRead& read,
                                                        std::optional<filter::UnionMembers> members = {});
    // The next range's rows; false after the last one.
    bool readNext();
    // The current part's next range or stretch read; false after its last one.
    bool readRange();
    bool readStretch();
    // The current part's next statement opened, its condition and parameters set; none after
    // its last one.
    jet::Recordset* openInPart(QString& condition, jet::Params& params);
    const Held& held(size_t range);
    void hold(size_t range, std::vector<QVariantList> rows);
    QString statementFor(const QString& condition);
    void setColumns(QStringList columns);

    std::shared_ptr<jet::Database> db_;
    QString statement_;
    std::vector<Part> parts_;
    size_t part_ = 0;
    std::unique_ptr<database::SortKeyRanges> ranges_; // of the current part when it has ranges
    jet::Recordset whole_;                            // of the current part when it has none
    int entryColumn_ = -1;
    std::optional<filter::UnionMembers> members_;
    bool wholeOpened_ = false;
    QStringList columns_;
    ColumnsRead columnsRead_;
    std::vector<bool> read_;   // of columns_, those read; empty for all
    std::vector<Range> known_; // the ranges that have rows, by their first row
    int found_ = 0;            // rows found so far
    bool ended_ = false;
    std::deque<Held> held_; // the latest first
    QHash<QString, QString> statements_;
};

} // namespace lexo::reports
