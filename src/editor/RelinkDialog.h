#pragma once

#include "Relink.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace lexo::shell {
struct Shared;
}

namespace lexo::editor {

// frmRelink: makes the browser's shown entry (gShownWortID) a sub-entry of a chosen main entry,
// or a main entry.
class RelinkDialog : public QDialog {
    Q_OBJECT
public:
    RelinkDialog(shell::Shared& g, RelinkFilter filter, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill(const QString& typed);
    void onMakeSubEntry();
    void onMakeMainEntry();

    shell::Shared& g_;
    RelinkFilter listFilter_;
    QLineEdit* filter_ = nullptr;
    QListWidget* mains_ = nullptr;
    QPushButton* makeSub_ = nullptr;
};

} // namespace lexo::editor
