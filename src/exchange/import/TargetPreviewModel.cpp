#include "TargetPreviewModel.h"

namespace lexo::exchange {

namespace {

// gLabelTxt numbers of the column headings, as the data views name these fields.
int headingOf(PreviewField f, CollectionKind kind) {
    switch (f) {
    case PreviewField::Term:
        return kind == CollectionKind::Dictionary ? 55 : 375;
    case PreviewField::Meaning:
        return 72;
    case PreviewField::Url:
        return 367;
    case PreviewField::UrlName:
        return 366;
    case PreviewField::UrlNote:
        return 368;
    case PreviewField::Remark:
        return 19;
    }
    return 0;
}

} // namespace

TargetPreviewModel::TargetPreviewModel(std::shared_ptr<const ForeignTable> source, shell::TextList labels,
                                       QObject* parent)
    : QAbstractTableModel(parent), source_(std::move(source)), labels_(std::move(labels)) {}

void TargetPreviewModel::show(const ImportRunSettings& settings) {
    beginResetModel();
    kind_ = settings.kind;
    preview_ = previewImport(*source_, settings, PreviewRows);
    endResetModel();
}

int TargetPreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(preview_.rows.size());
}

int TargetPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(preview_.fields.size());
}

QVariant TargetPreviewModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return preview_.rows[static_cast<std::size_t>(index.row())].values.value(index.column());
}

QVariant TargetPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Vertical)
        return section < rowCount() ? QVariant(preview_.rows[static_cast<std::size_t>(section)].sourceRow)
                                    : QVariant();
    return section < columnCount()
               ? QVariant(labels_[headingOf(preview_.fields[static_cast<std::size_t>(section)], kind_)])
               : QVariant();
}

} // namespace lexo::exchange
