#pragma once

#include "AssignmentPage.h"
#include "exchange/common/RunGuardedDialog.h"

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace lexo::shell {
struct Shared;
}
namespace lexo::shell::window {
class StatusLine;
}

namespace lexo::exchange {

// frmMultiFileSelect: picture files become new entries with the chosen attributes and subject
// areas. The window stays open after a run with its files and choices.
class PictureImportWindow : public RunGuardedDialog {
    Q_OBJECT
public:
    // askFiles returns the chosen files' full paths, empty when cancelled.
    using FilesAsker = std::function<QStringList(const QString& startFolder)>;

    PictureImportWindow(shell::Shared& g, FilesAsker askFiles,
                        AssignmentPage::ListEditorOpener openListEditor, shell::window::StatusLine* status,
                        QWidget* parent = nullptr);

    QListWidget* files() const { return list10_; }
    QLineEdit* prefix() const { return textBox1_; }
    QPushButton* importButton() const { return import_; }
    AssignmentPage* assignments() const { return assignments_; }

    // GetData: empties the list and lets the user choose files.
    void chooseFiles();
    // ImportPictures.
    void importNow();

private:
    shell::Shared& g_;
    FilesAsker askFiles_;
    QLineEdit* textBox1_;
    QListWidget* list10_;
    QPushButton* import_;
    AssignmentPage* assignments_;
    QString pictureFolder_;
};

} // namespace lexo::exchange
