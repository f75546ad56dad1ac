#pragma once

#include "ExampleStore.h"

#include <QAbstractTableModel>

#include <exception>
#include <functional>

namespace lexo::editor {

// What became of an edited example cell.
enum class ExampleEdit { Changed, EmptySentenceRefused };

// The example grid of the entry editor: sentence and translation of one meaning's examples over
// ExampleStore. Edits are written through the store at once; an emptied sentence keeps its text.
class ExampleTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The open collection file, asked for at each read and write (it may be reopened).
    using DatabaseSource = std::function<jet::Database&()>;
    using ErrorSink = std::function<void(const std::exception&)>;

    ExampleTableModel(DatabaseSource db, DerivedData& derived, QObject* parent = nullptr);

    void setErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }
    void setHeaders(const QString& sentence, const QString& translation);
    // Reads the meaning's examples again for the collection kind; throws what the store throws.
    void load(std::int32_t meaningId, RecordKind kind);
    std::int32_t exampleId(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void exampleEdited(ExampleEdit outcome);

private:
    DatabaseSource db_;
    DerivedData& derived_;
    RecordKind kind_ = RecordKind::Dictionary;
    std::vector<ExampleRow> rows_;
    QString headers_[2];
    ErrorSink errorSink_;
};

} // namespace lexo::editor
