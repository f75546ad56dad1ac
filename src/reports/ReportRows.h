#pragma once

#include "database/SortKeyRanges.h"
#include "jet/Params.h"
#include "report/ReportTable.h"

#include <QHash>

#include <deque>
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

// The rows of a statement in the order of the entries' sort key, read range of entries by
// range as a report asks for them: each range is found once, going forward, and read again
// when its rows are asked for after they were let go. Only the last few ranges' rows are held.
class RangedReportRows : public report::RowSource {
public:
    static constexpr int kHeldRanges = 8;

    // Reads from its own connection to the file, so that the rows outlive the program's
    // connection to it. Nothing when the statement cannot be read by ranges.
    static std::optional<report::ReportTable>
    open(jet::Database& db, const QString& statement,
         int entriesPerRange = database::SortKeyRanges::kEntriesPerRange);

    bool has(int row) override;
    const QVariantList& row(int row) override;
    int count() override;

private:
    struct Range {
        int first = 0;
        QString condition;
        jet::Params params;
    };
    struct Held {
        size_t range = 0;
        std::vector<QVariantList> rows;
    };

    RangedReportRows(std::shared_ptr<jet::Database> db, QString statement, int entriesPerRange);
    // The next range's rows; false after the last one.
    bool readNext();
    const Held& held(size_t range);
    void hold(size_t range, std::vector<QVariantList> rows);
    QString statementFor(const QString& condition);

    std::shared_ptr<jet::Database> db_;
    QString statement_;
    database::SortKeyRanges ranges_;
    QStringList columns_;
    std::vector<Range> known_; // the ranges that have rows, by their first row
    int found_ = 0;            // rows found so far
    bool ended_ = false;
    std::deque<Held> held_; // the latest first
    QHash<QString, QString> statements_;
};

} // namespace lexo::reports
