#include "ReportTable.h"

namespace lexo::report {

int ReportTable::column(const QString& name) const {
    // A layout asks for the same few names for every row.
    if (const auto known = lookup_.constFind(name); known != lookup_.constEnd())
        return *known;
    const int found = findColumn(name);
    lookup_.insert(name, found);
    return found;
}

int ReportTable::findColumn(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    // "Column" for a "Table.Column" that is the only one of that name, and the other way round.
    const QString bare = name.section(u'.', -1);
    int found = -1;
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].section(u'.', -1).compare(bare, Qt::CaseInsensitive) != 0)
            continue;
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

QVariant ReportTable::value(int row, const QString& name) const {
    return value(row, column(name));
}

QVariant ReportTable::value(int row, int c) const {
    return at(row, c);
}

const QVariant& ReportTable::at(int row, int c) const {
    static const QVariant none;
    if (c < 0 || !hasRow(row))
        return none;
    const QVariantList& values = this->row(row);
    return c < values.size() ? values[c] : none;
}

ReportTable ReportTable::held() const {
    if (!source_)
        return *this;
    ReportTable all(columns_);
    for (int r = 0; source_->has(r); ++r)
        all.addRow(source_->row(r));
    return all;
}

} // namespace lexo::report
