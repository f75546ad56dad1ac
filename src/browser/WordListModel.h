#pragma once

#include <QAbstractListModel>

namespace lexo::browser {

class WordLines;

// The shown page of the word list for a list view; the lines live in the session.
class WordListModel : public QAbstractListModel {
public:
    explicit WordListModel(const WordLines& lines, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The lines were rebuilt or changed.
    void refresh();

private:
    const WordLines& lines_;
};

} // namespace lexo::browser
