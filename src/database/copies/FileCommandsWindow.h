#pragma once

#include "FileCommandsPrompts.h"

#include "shell/window/ModalRunProgress.h"

#include <memory>

namespace lexo::shell::window {
class MainWindow;
}

namespace lexo::database {

// The file commands' screen: the main window's file dialog, message boxes, status line,
// pointer and CloseDB.
class MainWindowFilePrompts final : public FileCommandPrompts {
public:
    explicit MainWindowFilePrompts(shell::window::MainWindow& window) : w_(window) {}

    std::int32_t message(const QString& text, shell::MsgButtons buttons, shell::MsgIcon icon,
                         const QString& title) override;
    void logError(const std::exception& error, const QString& source) override;
    QString chooseFile(const FileDialogRequest& request) override;
    void setStatusText(const QString& text, shell::window::StatusSuffix suffix) override;
    void setBusy(bool busy) override;
    void closeDB() override;
    void beginLongWork(const QString& activity) override;
    void longWorkStep(qint64 done, qint64 total) override;
    void endLongWork() override;

private:
    shell::window::MainWindow& w_;
    std::unique_ptr<shell::window::ModalRunProgress> longWork_;
    shell::window::ProgressPace pace_;
};

// One error trap's end for every kind of failure: the engine's, the shell's and any other.
void logFileCommandError(const std::exception& error, const QString& source);

// Registers CopyDB, CompactDB, RepairDB, mnuSaveFilter and frmBackup, and the exit's backup
// offer, on the main window; the commands live as long as the handlers.
void registerCollectionFileCommands(shell::window::MainWindow& window);

} // namespace lexo::database
