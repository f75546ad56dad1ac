#pragma once

#include "ViewRow.h"
#include "ViewRowSource.h"

#include "jet/Recordset.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::views {

// The row set of a data view, read page by page as the grids scroll, so that a view over a
// large collection opens at once. The six grids of a window share it. An edited cell hands
// the whole row to the writer; the cell keeps the new value only when the writer accepts it.
class ViewRowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Accepts or refuses the edited row; column is the edited field's number.
    using RowWriter = std::function<bool(const ViewRow& edited, int column)>;

    ViewRowModel(jet::Database& db, QString source, ViewReading reading = ViewReading::WholeQuery,
                 QObject* parent = nullptr);

    void setEditable(bool editable) { editable_ = editable; }
    void setRowWriter(RowWriter writer) { writer_ = std::move(writer); }
    static constexpr int kPageSize = 256;

    const QStringList& fields() const { return fields_; }
    ViewRow row(int row) const;
    // Re-reads the row set from its first page.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

private:
    void closeReader();
    std::vector<std::vector<QVariant>> readPage();

    QStringList fields_;
    QStringList captions_;
    std::vector<std::vector<QVariant>> rows_;
    ViewRowSource reader_; // kept open between pages; closed before every write
    bool exhausted_ = false;
    bool editable_ = false;
    RowWriter writer_;
};

} // namespace lexo::views
