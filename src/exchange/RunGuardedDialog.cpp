#include "RunGuardedDialog.h"

#include "shell/LogError.h"
#include "shell/window/StatusLine.h"

#include <QCloseEvent>

namespace lexo::exchange {

RunGuardedDialog::RunGuardedDialog(shell::window::StatusLine* status, QWidget* parent)
    : QDialog(parent), status_(status) {}

void RunGuardedDialog::beginRun(const QString& note) {
    running_ = true;
    if (status_)
        status_->setStatusText(note, shell::window::StatusSuffix::Append);
}

void RunGuardedDialog::endRun() {
    running_ = false;
    if (status_)
        status_->setStatusText({}, shell::window::StatusSuffix::Append);
}

void RunGuardedDialog::endFailedRun(const std::exception& e) {
    endRun();
    shell::LogError(e, objectName());
}

void RunGuardedDialog::closeEvent(QCloseEvent* event) {
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void RunGuardedDialog::reject() {
    if (!running_)
        QDialog::reject();
}

} // namespace lexo::exchange
