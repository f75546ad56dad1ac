#include "ModalRunProgress.h"

#include <QLabel>

namespace lexo::shell::window {

ModalRunProgress::ModalRunProgress(QWidget* parent, const QString& activity, ProgressKind kind)
    : window_(new ProgressWindow(kind, parent)) {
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

void ModalRunProgress::tick() {
    if (window_ && pace_.due(0))
        ProgressWindow::yield();
}

void ModalRunProgress::setNote(const QString& text) {
    if (window_)
        window_->percentLabel()->setText(text);
}

} // namespace lexo::shell::window
