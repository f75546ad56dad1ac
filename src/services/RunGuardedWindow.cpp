#include "RunGuardedWindow.h"

#include <QCloseEvent>

namespace lexo::services {

RunGuardedWindow::RunScope::RunScope(RunGuardedWindow& window) : window_(window) {
    window_.running_ = true;
    window_.setEnabled(false);
}

RunGuardedWindow::RunScope::~RunScope() {
    window_.running_ = false;
    window_.setEnabled(true);
}

void RunGuardedWindow::closeEvent(QCloseEvent* event) {
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void RunGuardedWindow::reject() {
    if (!running_)
        QDialog::reject();
}

} // namespace lexo::services
