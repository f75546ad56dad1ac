#include "ViewRowModel.h"

#include "jet/Database.h"

namespace lexo::views {

ViewRowModel::ViewRowModel(jet::Database& db, QString source, ViewReading reading, QObject* parent)
    : QAbstractTableModel(parent), reader_(db, std::move(source), reading) {
    fields_ = reader_.fieldNames();
    captions_ = fields_;
}

void ViewRowModel::closeReader() {
    reader_.close();
}

std::vector<std::vector<QVariant>> ViewRowModel::readPage() {
    std::vector<std::vector<QVariant>> page;
    std::vector<QVariant> values;
    while (static_cast<int>(page.size()) < kPageSize && reader_.next(values))
        page.push_back(values);
    exhausted_ = reader_.atEnd();
    if (exhausted_)
        closeReader();
    return page;
}

ViewRow ViewRowModel::row(int row) const {
    ViewRow r;
    r.fields = fields_;
    if (row >= 0 && row < static_cast<int>(rows_.size()))
        r.values = rows_[static_cast<std::size_t>(row)];
    return r;
}

void ViewRowModel::refresh() {
    beginResetModel();
    reader_.restart();
    rows_.clear();
    exhausted_ = false;
    endResetModel();
}

int ViewRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ViewRowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant ViewRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
}

bool ViewRowModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !editable_)
        return false;
    auto& cell = rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    // A cleared cell is Null, as the grids of the old engine gave it.
    const QVariant edited = value.toString().isEmpty() ? QVariant() : QVariant(value.toString());
    if (edited.isNull() == cell.isNull() && edited.toString() == cell.toString())
        return true; // no real change: nothing is written
    ViewRow r = row(index.row());
    r.values[static_cast<std::size_t>(index.column())] = edited;
    // A pending read must not span the write's transaction.
    closeReader();
    if (writer_ && !writer_(r, index.column()))
        return false;
    cell = edited;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant ViewRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < captions_.size() ? captions_.at(section) : QVariant();
    return {};
}

bool ViewRowModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0 || section >= captions_.size())
        return false;
    const QString caption = value.toString().isEmpty() ? fields_.at(section) : value.toString();
    if (captions_.at(section) == caption)
        return true;
    captions_[section] = caption;
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags ViewRowModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (editable_ && index.isValid())
        f |= Qt::ItemIsEditable;
    return f;
}

bool ViewRowModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !exhausted_;
}

void ViewRowModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || exhausted_)
        return;
    std::vector<std::vector<QVariant>> page;
    try {
        page = readPage();
    } catch (const jet::JetError&) {
        // A write elsewhere on the connection rolled back under the open reader: start it again.
        closeReader();
        page = readPage();
    }
    if (page.empty())
        return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    for (auto& r : page)
        rows_.push_back(std::move(r));
    endInsertRows();
}

} // namespace lexo::views
