#pragma once

#include "exchange/foreign/ForeignSource.h"

#include <QAbstractTableModel>

#include <memory>

namespace lexo::exchange {

// The source rows for the wizard's grids; all four grids share one model, so a header's
// section number is the column position the run reads.
class ForeignTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ForeignTableModel(std::shared_ptr<const ForeignTable> table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const ForeignTable> table_;
};

} // namespace lexo::exchange
