#include "RunGuardedDialog.h"

#include "shell/LogError.h"
#include "shell/window/StatusLine.h"

#include <QCloseEvent>

namespace lexo::exchange {

RunGuardedDialog::RunGuardedDialog(shell::window::StatusLine* status, QWidget* parent)
    : QDialog(parent), status_(status) {}

namespace {

// A shown window takes a new modality only when shown again.
void setModality(QDialog& w, Qt::WindowModality modality) {
    if (w.windowModality() == modality)
        return;
    const bool shown = w.isVisible();
    if (shown)
        w.hide();
    w.setWindowModality(modality);
    if (shown)
        w.show();
}

} // namespace

void RunGuardedDialog::beginRun(const QString& note) {
    running_ = true;
    // The run holds the open collection: while it yields, the main window's menu must not close it.
    modalityBeforeRun_ = windowModality();
    setModality(*this, Qt::ApplicationModal);
    if (status_)
        status_->setStatusText(note, shell::window::StatusSuffix::Append);
}

void RunGuardedDialog::endRun() {
    running_ = false;
    setModality(*this, modalityBeforeRun_);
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
