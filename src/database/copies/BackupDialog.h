#pragma once

#include "shell/window/ExitCommand.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace lexo::shell {
struct Shared;
}

namespace lexo::database {

class FileCommandPrompts;

// frmBackup: the target folder and the media choice of a backup of the open collection. The
// backup itself is runBackup; the window only collects the choice.
class BackupDialog : public QDialog {
    Q_OBJECT
public:
    BackupDialog(shell::Shared& shared, FileCommandPrompts& ui, QWidget* parent = nullptr);

    // The folder highlighted in the folder list, or the drive's folder when none is.
    QString targetFolder() const;
    void setTargetFolder(const QString& folder);
    // Completed only after a backup that succeeded.
    shell::window::BackupResult outcome() const { return outcome_; }

    QComboBox* driveList() const { return drive1_; }
    QTreeView* folderList() const { return dir1_; }
    QCheckBox* mediaBox() const { return check1_; }
    QPushButton* startButton() const { return command1_; }
    QPushButton* closeButton() const { return command2_; }

private:
    void buildControls();
    void setCaptions();
    void fillDrives();
    void driveChanged();
    void showTarget();
    void startBackup();

    shell::Shared& g_;
    FileCommandPrompts& ui_;
    shell::window::BackupResult outcome_ = shell::window::BackupResult::NotMade;

    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QComboBox* drive1_ = nullptr;
    QTreeView* dir1_ = nullptr;
    QFileSystemModel* folders_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
};

// Shows the backup window modally (the menu's backup command and the exit's offer).
shell::window::BackupResult showBackupDialog(shell::Shared& shared, FileCommandPrompts& ui, QWidget* parent);

} // namespace lexo::database
