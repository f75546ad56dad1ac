#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace lexo::report {

// Rows read on demand, by row number: a report of a large collection holds only the rows of
// the pages being laid out. Rows come in the same order at every reading.
class RowSource {
public:
    virtual ~RowSource() = default;
    // Reads on as far as the row; false past the last row.
    virtual bool has(int row) = 0;
    // A row that has() answered; valid until the next call.
    virtual const QVariantList& row(int row) = 0;
    // Reads on to the end.
    virtual int count() = 0;
};

// The rows a report reads: named columns (matched without regard to case; "Table.Column"
// also answers to "Column" when that is unique) and rows of values.
class ReportTable {
public:
    ReportTable() = default;
    explicit ReportTable(QStringList columns) : columns_(std::move(columns)) {}
    // Rows the source reads when they are asked for; copies share the source.
    ReportTable(QStringList columns, std::shared_ptr<RowSource> source)
        : columns_(std::move(columns)), source_(std::move(source)) {}

    const QStringList& columns() const { return columns_; }
    // Of a table with a source, every row read for it (none kept).
    int rowCount() const { return source_ ? source_->count() : static_cast<int>(rows_.size()); }
    // Whether the row is there, reading no further than to it.
    bool hasRow(int index) const {
        return index >= 0 && (source_ ? source_->has(index) : index < static_cast<int>(rows_.size()));
    }
    void addRow(QVariantList values) { rows_.push_back(std::move(values)); }
    const QVariantList& row(int index) const { return source_ ? source_->row(index) : rows_[index]; }
    bool readsOnDemand() const { return source_ != nullptr; }
    // The same rows, all held.
    ReportTable held() const;

    // The column's index, or -1.
    int column(const QString& name) const;
    // The value of a column in a row; a null value for an unknown column.
    QVariant value(int row, const QString& name) const;
    // The same by the column's index (as column() gives it; -1 for none).
    QVariant value(int row, int column) const;
    // The same without a copy, valid as row() is: until the next row is asked for.
    const QVariant& at(int row, int column) const;

private:
    int findColumn(const QString& name) const;

    QStringList columns_;
    mutable QHash<QString, int> lookup_;
    std::vector<QVariantList> rows_;
    std::shared_ptr<RowSource> source_;
};

} // namespace lexo::report
