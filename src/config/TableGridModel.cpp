#include "TableGridModel.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::config {

TableGridModel::TableGridModel(jet::Database& db, QString table, QString keyField, QStringList fields,
                               GridEditing editing, QObject* parent)
    : QAbstractTableModel(parent), db_(db), table_(std::move(table)), key_(std::move(keyField)),
      fields_(std::move(fields)), editing_(editing) {
    reload();
}

void TableGridModel::reload() {
    beginResetModel();
    rows_.clear();
    // The names are our own constants, never input.
    jet::Recordset rs = db_.openRecordset(QStringLiteral("select %1, %2 from %3 order by %1")
                                              .arg(key_, fields_.join(QStringLiteral(", ")), table_),
                                          jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList row;
        for (int c = 0; c <= fields_.size(); ++c)
            row << rs.value(c);
        rows_.push_back(std::move(row));
    }
    endResetModel();
}

int TableGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int TableGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(fields_.size()) + 1;
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return rows_[std::size_t(index.row())][index.column()];
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.column() == 0 || editing_ == GridEditing::ReadOnly)
        return false;
    QVariantList& row = rows_[std::size_t(index.row())];
    const QString text = value.toString();
    const QVariant stored = text.isEmpty() ? QVariant() : QVariant(text);
    try {
        db_.execute(QStringLiteral("UPDATE %1 SET %2 = pValue WHERE %3 = pKey")
                        .arg(table_, fields_[index.column() - 1], key_),
                    {{QStringLiteral("pValue"), stored}, {QStringLiteral("pKey"), row[0]}});
    } catch (const std::exception& e) {
        if (onError_)
            onError_(e);
        return false;
    }
    row[index.column()] = stored;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (editing_ == GridEditing::Editable && index.column() > 0)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section < headers_.size() ? QVariant(headers_[section]) : QVariant(QString());
}

} // namespace lexo::config
