#include "MeaningTableModel.h"

namespace lexo::editor {

MeaningTableModel::MeaningTableModel(DatabaseSource db, DerivedData& derived, QObject* parent)
    : QAbstractTableModel(parent), db_(std::move(db)), derived_(derived) {}

void MeaningTableModel::setHeader(const QString& header) {
    header_ = header;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

void MeaningTableModel::load(std::int32_t entryId) {
    auto rows = MeaningStore(db_(), derived_).meaningsOf(entryId);
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int MeaningTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MeaningTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant MeaningTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const MeaningRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return row.text;
    if (role == Qt::UserRole)
        return row.id;
    return {};
}

QVariant MeaningTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
        return header_;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags MeaningTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? QAbstractTableModel::flags(index) | Qt::ItemIsEditable : Qt::NoItemFlags;
}

bool MeaningTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount())
        return false;
    MeaningRow& row = rows_[static_cast<std::size_t>(index.row())];
    const QString text = value.toString();
    if (text == row.text)
        return false;
    try {
        MeaningStore store(db_(), derived_);
        if (text.isEmpty()) {
            if (!confirmRemove_ || !confirmRemove_())
                return false;
            store.remove(row.id);
        } else {
            store.rename(row.id, text);
            row.text = text;
            emit dataChanged(index, index);
        }
    } catch (const std::exception& e) {
        if (errorSink_)
            errorSink_(e);
        return false;
    }
    emit meaningsWritten();
    return true;
}

} // namespace lexo::editor
