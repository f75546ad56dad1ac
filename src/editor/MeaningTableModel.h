#pragma once

#include "MeaningStore.h"

#include <QAbstractTableModel>

#include <exception>
#include <functional>

namespace lexo::editor {

// The meaning grid of the entry editor: one text column over MeaningStore. Edits are written
// through the store at once; an emptied text deletes the meaning once the question allows it.
class MeaningTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Asked before an emptied meaning is deleted; false keeps it.
    using ConfirmRemove = std::function<bool()>;
    using ErrorSink = std::function<void(const std::exception&)>;

    // The open collection file, asked for at each read and write (it may be reopened).
    using DatabaseSource = std::function<jet::Database&()>;

    MeaningTableModel(DatabaseSource db, DerivedData& derived, QObject* parent = nullptr);

    void setConfirmRemove(ConfirmRemove confirm) { confirmRemove_ = std::move(confirm); }
    void setErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }
    void setHeader(const QString& header);
    // Reads the entry's meanings again; throws what the store throws.
    void load(std::int32_t entryId);
    const std::vector<MeaningRow>& meanings() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // A meaning was renamed or deleted; the lists that show meanings read them again.
    void meaningsWritten();

private:
    DatabaseSource db_;
    DerivedData& derived_;
    std::vector<MeaningRow> rows_;
    QString header_;
    ConfirmRemove confirmRemove_;
    ErrorSink errorSink_;
};

} // namespace lexo::editor
