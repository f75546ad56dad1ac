#pragma once

#include "AttachmentStore.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::editor {

// The attachment tab: the entry's attached files, copied into the companion folder or kept as
// a path, opened through the launcher.
class AttachmentTab : public QWidget {
    Q_OBJECT
public:
    explicit AttachmentTab(shell::Shared& g, QWidget* parent = nullptr);

    // AttachmentRefill: empties the boxes and loads the entry's attachments.
    void reload(std::int32_t entryId);

private:
    AttachmentStore store() const;
    void fillGrid();
    void onChooseFile();
    void onAdd();
    void onCellClicked(int row, int column);
    void onPopup(const QPoint& at);

    shell::Shared& g_;
    std::int32_t entryId_ = 0;
    QTableWidget* grid_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* file_ = nullptr;
    QLineEdit* note_ = nullptr;
    QRadioButton* copy_ = nullptr;
    QRadioButton* path_ = nullptr;
    QPushButton* add_ = nullptr;
};

} // namespace lexo::editor
