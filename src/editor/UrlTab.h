#pragma once

#include "UrlStore.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::editor {

// The link tab: the entry's links, the boxes of a new link, a click on an address opens it.
class UrlTab : public QWidget {
    Q_OBJECT
public:
    UrlTab(shell::Shared& g, DerivedData& derived, QWidget* parent = nullptr);

    // LinkRefill: empties the boxes but the address ("HTTP://") and loads the entry's links.
    void reload(std::int32_t entryId);

private:
    void fillGrid();
    void onAdd();
    void onCellClicked(int row, int column);
    void onPopup(const QPoint& at);

    shell::Shared& g_;
    DerivedData& derived_;
    std::int32_t entryId_ = 0;
    QTableWidget* grid_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* url_ = nullptr;
    QLineEdit* note_ = nullptr;
    QComboBox* rating_ = nullptr;
    QPushButton* add_ = nullptr;
};

} // namespace lexo::editor
