#include "ModalRunProgress.h"

namespace lexo::shell::window {

ModalRunProgress::ModalRunProgress(QWidget* parent, const QString& activity)
    : window_(new ProgressWindow(shell::window::ProgressKind::DrivenBar, parent)) {
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->setWindowModality(Qt::ApplicationModal);
    window_->setActivity(activity);
    window_->show();
    ProgressWindow::yield();
}

ModalRunProgress::~ModalRunProgress() {
    if (window_)
        window_->close();
}

void ModalRunProgress::step(qint64 done, qint64 total) {
    if (!window_)
        return;
    window_->setPercent(total > 0 ? static_cast<double>(done) / static_cast<double>(total) * 100.0 : 0.0);
    ProgressWindow::yield();
}

} // namespace lexo::shell::window
