#include "ForeignTableModel.h"

namespace lexo::exchange {

ForeignTableModel::ForeignTableModel(std::shared_ptr<const ForeignTable> table, QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)) {}

int ForeignTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_->rows.size());
}

int ForeignTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_->columns.size());
}

QVariant ForeignTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const QVariantList& row = table_->rows.at(static_cast<std::size_t>(index.row()));
    return index.column() < row.size() ? row.at(index.column()) : QVariant();
}

QVariant ForeignTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < table_->columns.size() ? table_->columns.at(section) : QVariant();
}

} // namespace lexo::exchange
