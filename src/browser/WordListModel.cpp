#include "WordListModel.h"

#include "WordLines.h"

namespace lexo::browser {

WordListModel::WordListModel(const WordLines& lines, QObject* parent)
    : QAbstractListModel(parent), lines_(lines) {}

int WordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : lines_.size();
}

QVariant WordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= lines_.size())
        return {};
    const WordLine& line = lines_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return line.text;
    case Qt::UserRole:
        return line.id;
    default:
        return {};
    }
}

void WordListModel::refresh() {
    beginResetModel();
    endResetModel();
}

} // namespace lexo::browser
