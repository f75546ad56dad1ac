#include "ExampleTableModel.h"

namespace lexo::editor {

ExampleTableModel::ExampleTableModel(DatabaseSource db, DerivedData& derived, QObject* parent)
    : QAbstractTableModel(parent), db_(std::move(db)), derived_(derived) {}

void ExampleTableModel::setHeaders(const QString& sentence, const QString& translation) {
    headers_[0] = sentence;
    headers_[1] = translation;
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}

void ExampleTableModel::load(std::int32_t meaningId, RecordKind kind) {
    auto rows = ExampleStore(db_(), derived_, kind).examplesOf(meaningId);
    beginResetModel();
    kind_ = kind;
    rows_ = std::move(rows);
    endResetModel();
}

std::int32_t ExampleTableModel::exampleId(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].id : 0;
}

int ExampleTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ExampleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ExampleTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ExampleRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return index.column() == 0 ? row.beispiel : row.uebersetzung;
    if (role == Qt::UserRole)
        return row.id;
    return {};
}

QVariant ExampleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && (section == 0 || section == 1) && role == Qt::DisplayRole)
        return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ExampleTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? QAbstractTableModel::flags(index) | Qt::ItemIsEditable : Qt::NoItemFlags;
}

bool ExampleTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount())
        return false;
    ExampleRow& row = rows_[static_cast<std::size_t>(index.row())];
    const QString text = value.toString();
    try {
        ExampleStore store(db_(), derived_, kind_);
        if (index.column() == 0) {
            if (!store.setSentence(row.id, text)) {
                emit exampleEdited(ExampleEdit::EmptySentenceRefused);
                return false;
            }
            row.beispiel = text;
        } else {
            store.setTranslation(row.id, text);
            row.uebersetzung = text;
        }
    } catch (const std::exception& e) {
        if (errorSink_)
            errorSink_(e);
        return false;
    }
    emit dataChanged(index, index);
    emit exampleEdited(ExampleEdit::Changed);
    return true;
}

} // namespace lexo::editor
