#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace lexo::report {

// The rows a report reads: named columns (matched without regard to case; "Table.Column"
// also answers to "Column" when that is unique) and rows of values.
class ReportTable {
public:
    ReportTable() = default;
    explicit ReportTable(QStringList columns) : columns_(std::move(columns)) {}

    const QStringList& columns() const { return columns_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    void addRow(QVariantList values) { rows_.push_back(std::move(values)); }
    const QVariantList& row(int index) const { return rows_[index]; }

    // The column's index, or -1.
    int column(const QString& name) const;
    // The value of a column in a row; a null value for an unknown column.
    QVariant value(int row, const QString& name) const;

private:
    int findColumn(const QString& name) const;

    QStringList columns_;
    mutable QHash<QString, int> lookup_;
    std::vector<QVariantList> rows_;
};

} // namespace lexo::report
