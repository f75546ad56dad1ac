#include "ReportRows.h"

#include "jet/Database.h"
#include "jet/JetError.h"
#include "jet/Recordset.h"

#include <QRegularExpression>

#include <algorithm>

namespace lexo::reports {

namespace {

// The rows from the recordset's current row on.
std::vector<QVariantList> readRows(jet::Recordset& rs) {
    std::vector<QVariantList> rows;
    const int n = rs.fieldCount();
    QVariantList before;
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) {
            QVariant value = rs.value(i);
            // An entry's texts repeat on each of its meanings' rows: the row before lends
            // them, so that they are held once.
            if (i < before.size() && value.typeId() == before[i].typeId() && value == before[i])
                value = before[i];
            row << value;
        }
        before = row;
        rows.push_back(std::move(row));
    }
    return rows;
}

// The order the filter gives the report's statement, "order by Sortbegriff", names the entry's
// sort key that the statement reads: said so, the statement can be read by ranges of it.
QString orderedByEntryKey(const QString& statement) {
    static const QRegularExpression bareOrder(QStringLiteral("\\bORDER\\s+BY\\s+SortBegriff\\s*;?\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = bareOrder.match(statement);
    if (!m.hasMatch() || !statement.contains(QStringLiteral("Woerterbuch.SortBegriff"), Qt::CaseInsensitive))
        return statement;
    return statement.left(m.capturedStart()) + QStringLiteral("ORDER BY Woerterbuch.SortBegriff");
}

} // namespace

report::ReportTable tableFromRecordset(jet::Recordset& rs) {
    report::ReportTable table(rs.fieldNames());
    for (QVariantList& row : readRows(rs))
        table.addRow(std::move(row));
    return table;
}

std::optional<report::ReportTable> RangedReportRows::open(jet::Database& db, const QString& text,
                                                          int entriesPerRange) {
    const QString statement = orderedByEntryKey(text);
    // The union over further collections merges their entries: read as one statement.
    static const QRegularExpression unionWord(QStringLiteral("\\bUNION\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (unionWord.match(statement).hasMatch() || db.path().isEmpty() ||
        database::entryRangeOf(db, statement, QStringLiteral("Woerterbuch.SortBegriff Is Null")).isEmpty())
        return std::nullopt;
    std::shared_ptr<jet::Database> own;
    try {
        own = jet::Database::open(db.path(), jet::OpenMode::ReadOnly);
    } catch (const jet::JetError&) {
        return std::nullopt; // the program's own connection reads it whole
    }
    std::shared_ptr<RangedReportRows> rows(new RangedReportRows(std::move(own), statement, entriesPerRange));
    // The first range gives the columns, rows or none.
    rows->readNext();
    return report::ReportTable(rows->columns_, rows);
}

RangedReportRows::RangedReportRows(std::shared_ptr<jet::Database> db, QString statement, int entriesPerRange)
    : db_(std::move(db)), statement_(std::move(statement)),
      ranges_(
          *db_, [this](const QString& condition) { return statementFor(condition); }, entriesPerRange) {}

QString RangedReportRows::statementFor(const QString& condition) {
    auto it = statements_.constFind(condition);
    if (it == statements_.constEnd())
        it = statements_.insert(condition, database::entryRangeOf(*db_, statement_, condition));
    return *it;
}

bool RangedReportRows::readNext() {
    if (ended_ || !ranges_.openNext()) {
        ended_ = true;
        return false;
    }
    jet::Recordset& rs = ranges_.rows();
    if (columns_.isEmpty())
        columns_ = rs.fieldNames();
    std::vector<QVariantList> rows = readRows(rs);
    rs.close();
    if (!rows.empty()) {
        known_.push_back({found_, ranges_.condition(), ranges_.params()});
        found_ += int(rows.size());
        hold(known_.size() - 1, std::move(rows));
    }
    return true;
}

void RangedReportRows::hold(size_t range, std::vector<QVariantList> rows) {
    held_.push_front({range, std::move(rows)});
    if (held_.size() > size_t(kHeldRanges))
        held_.pop_back();
}

const RangedReportRows::Held& RangedReportRows::held(size_t range) {
    for (auto it = held_.begin(); it != held_.end(); ++it)
        if (it->range == range) {
            if (it != held_.begin()) {
                Held found = std::move(*it);
                held_.erase(it);
                held_.push_front(std::move(found));
            }
            return held_.front();
        }
    const Range& r = known_[range];
    jet::Recordset rs =
        db_->openRecordset(statementFor(r.condition), jet::RecordsetType::ForwardOnly, r.params);
    hold(range, readRows(rs));
    return held_.front();
}

bool RangedReportRows::has(int row) {
    while (row >= found_ && readNext()) {
    }
    return row >= 0 && row < found_;
}

const QVariantList& RangedReportRows::row(int row) {
    static const QVariantList none;
    if (!has(row))
        return none;
    const auto after = std::upper_bound(known_.begin(), known_.end(), row,
                                        [](int r, const Range& range) { return r < range.first; });
    const size_t range = size_t(after - known_.begin()) - 1;
    const Held& rows = held(range);
    const size_t at = size_t(row - known_[range].first);
    return at < rows.rows.size() ? rows.rows[at] : none;
}

int RangedReportRows::count() {
    while (readNext()) {
    }
    return found_;
}

} // namespace lexo::reports
