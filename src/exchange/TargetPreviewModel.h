#pragma once

#include "ImportChoices.h"

#include "jet/Recordset.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::exchange {

// DataGrid2: the target view of the collection (the entries with their meanings, or with their
// links), read a page at a time as the grid scrolls, so that a large collection opens at once.
class TargetPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The leading entry columns of the view, which the grid does not show: at least twelve, and
    // all of the entry table's own, which come first and are no part of what an import writes.
    static constexpr int HiddenColumns = 12;
    int hiddenColumns() const { return hidden_; }

    // Throws jet::JetError when the view cannot be opened.
    TargetPreviewModel(jet::Database& db, CollectionKind kind, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Lets go of the view before the run writes into its tables; the rows read stay shown.
    void release();

private:
    jet::Recordset rows_;
    QStringList columns_;
    int hidden_ = HiddenColumns;
    std::vector<QVariantList> read_;
};

} // namespace lexo::exchange
