#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::config {

enum class GridEditing { ReadOnly, Editable };

// A grid over one table of a collection or of the resource database: column 0 is the key,
// the others the fields given. An edited cell is written at once by the row's key, so leaving
// the dialog keeps what the grid shows. A write the database refuses goes to onError and the
// cell keeps its stored value.
class TableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    TableGridModel(jet::Database& db, QString table, QString keyField, QStringList fields,
                   GridEditing editing, QObject* parent = nullptr);

    // Reads the rows again in key order.
    void reload();
    void setHeaders(const QStringList& headers) { headers_ = headers; }
    void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    jet::Database& db_;
    QString table_;
    QString key_;
    QStringList fields_;
    GridEditing editing_;
    QStringList headers_;
    ErrorHandler onError_;
    std::vector<QVariantList> rows_; // key first
};

} // namespace lexo::config
