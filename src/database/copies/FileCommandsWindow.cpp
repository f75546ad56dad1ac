#include "FileCommandsWindow.h"

#include "BackupDialog.h"
#include "FileCommands.h"

#include "shell/LogError.h"
#include "shell/Shared.h"
#include "shell/ShellError.h"
#include "shell/window/MainWindow.h"

#include "jet/JetError.h"

#include <QFileDialog>

#include <memory>

namespace lexo::database {

std::int32_t MainWindowFilePrompts::message(const QString& text, shell::MsgButtons buttons,
                                            shell::MsgIcon icon, const QString& title) {
    return shell::showMessage(text, buttons, icon, title, &w_);
}

void logFileCommandError(const std::exception& error, const QString& source) {
    if (const auto* jet = dynamic_cast<const jet::JetError*>(&error))
        shell::LogError(*jet, source);
    else if (const auto* own = dynamic_cast<const shell::ShellError*>(&error))
        shell::LogError(*own, source);
    else
        shell::LogError(error, source);
}

void MainWindowFilePrompts::logError(const std::exception& error, const QString& source) {
    logFileCommandError(error, source);
}

QString MainWindowFilePrompts::chooseFile(const FileDialogRequest& request) {
    QFileDialog dialog(&w_, request.title, request.folder, request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.kind == FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, request.overwrite == OverwritePrompt::None);
    }
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void MainWindowFilePrompts::setStatusText(const QString& text, shell::window::StatusSuffix suffix) {
    w_.statusLine().setStatusText(text, suffix);
}

void MainWindowFilePrompts::beginLongWork(const QString& activity) {
    longWork_ = std::make_unique<shell::window::ModalRunProgress>(&w_, activity);
}

void MainWindowFilePrompts::longWorkStep(qint64 done, qint64 total) {
    if (longWork_ && pace_.due(total > 0 ? static_cast<double>(done) * 100 / static_cast<double>(total) : 0))
        longWork_->step(done, total);
}

void MainWindowFilePrompts::endLongWork() {
    longWork_.reset();
}

void MainWindowFilePrompts::setBusy(bool busy) {
    if (busy)
        w_.setCursor(Qt::WaitCursor);
    else
        w_.unsetCursor();
}

void MainWindowFilePrompts::closeDB() {
    w_.closer().closeDB();
}

namespace {

struct FileCommandSet {
    explicit FileCommandSet(shell::window::MainWindow& w) : prompts(w), commands(shell::shared(), prompts) {}
    MainWindowFilePrompts prompts;
    CollectionFileCommands commands;
};

} // namespace

void registerCollectionFileCommands(shell::window::MainWindow& w) {
    auto set = std::make_shared<FileCommandSet>(w);
    auto& registry = w.registry();
    registry.add(QStringLiteral("CopyDB"), [set] { set->commands.copyDB(); });
    registry.add(QStringLiteral("CompactDB"), [set] { set->commands.compactDB(QString()); });
    registry.add(QStringLiteral("RepairDB"), [set] { set->commands.repairDB(); });
    registry.add(QStringLiteral("mnuSaveFilter"), [set] { set->commands.saveFilter(); });
    auto backup = [set, &w] { return showBackupDialog(shell::shared(), set->prompts, &w); };
    registry.add(QStringLiteral("frmBackup"), [backup] { backup(); });
    w.setBackupHandler(backup);
    w.refreshFrame();
}

} // namespace lexo::database
