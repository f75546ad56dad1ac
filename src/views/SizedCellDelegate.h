#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace lexo::views {

// Cell editor that takes no more characters than the column's field holds.
class SizedCellDelegate : public QStyledItemDelegate {
public:
    // sizeOf: the field size of a column, 0 when it has none.
    SizedCellDelegate(std::function<int(int column)> sizeOf, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    std::function<int(int)> sizeOf_;
};

} // namespace lexo::views
