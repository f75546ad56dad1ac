#include "SizedCellDelegate.h"

#include <QLineEdit>

namespace lexo::views {

SizedCellDelegate::SizedCellDelegate(std::function<int(int)> sizeOf, QObject* parent)
    : QStyledItemDelegate(parent), sizeOf_(std::move(sizeOf)) {}

QWidget* SizedCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        if (const int size = sizeOf_(index.column()); size > 0)
            line->setMaxLength(size);
    return editor;
}

} // namespace lexo::views
