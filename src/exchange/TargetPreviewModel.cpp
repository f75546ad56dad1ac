#include "TargetPreviewModel.h"

#include "jet/Database.h"

#include <algorithm>

namespace lexo::exchange {

namespace {
constexpr int kPage = 200;
}

TargetPreviewModel::TargetPreviewModel(jet::Database& db, CollectionKind kind, QObject* parent)
    : QAbstractTableModel(parent),
      rows_(db.openRecordset(kind == CollectionKind::Dictionary
                                 ? QStringLiteral("select * from ViewImportFromExternalDB")
                                 : QStringLiteral("select * from ViewImportFromExternalDBURL"),
                             jet::RecordsetType::ForwardOnly)),
      columns_(rows_.fieldNames()),
      hidden_(std::max<int>(HiddenColumns, db.fieldNames(QStringLiteral("Woerterbuch")).size())) {
    fetchMore({});
}

int TargetPreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(read_.size());
}

int TargetPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TargetPreviewModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(read_.size()))
        return {};
    return read_[static_cast<std::size_t>(index.row())].value(index.column());
}

QVariant TargetPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return columns_.value(section);
    return section + 1;
}

bool TargetPreviewModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && rows_.isOpen() && !rows_.eof();
}

void TargetPreviewModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    std::vector<QVariantList> page;
    for (int n = 0; n < kPage && !rows_.eof(); ++n, rows_.moveNext()) {
        QVariantList row;
        row.reserve(columns_.size());
        for (int c = 0; c < columns_.size(); ++c)
            row.push_back(rows_.value(c));
        page.push_back(std::move(row));
    }
    if (page.empty())
        return;
    const int first = static_cast<int>(read_.size());
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    for (QVariantList& row : page)
        read_.push_back(std::move(row));
    endInsertRows();
}

void TargetPreviewModel::release() {
    rows_.close();
}

} // namespace lexo::exchange
