#include "RebuildProgressWindow.h"

#include "shell/window/ProgressWindow.h"

namespace lexo::services {

RebuildProgressWindow::~RebuildProgressWindow() {
    end();
}

void RebuildProgressWindow::begin(qint64) {
    end();
    window_ = new shell::window::ProgressWindow(shell::window::ProgressKind::DrivenBar, parent_);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    // While the walk yields, no other window may read or write the rows it rewrites.
    window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
    window_->setActivity(activity_);
    shell::window::ProgressWindow::yield();
}

void RebuildProgressWindow::step(qint64 done, qint64 total) {
    const float percent =
        total <= 0 ? 0.0f
                   : static_cast<float>(static_cast<double>(done) / static_cast<double>(total) * 100.0);
    if (!window_ || !pace_.due(percent))
        return;
    window_->setPercent(percent);
    shell::window::ProgressWindow::yield();
}

void RebuildProgressWindow::end() {
    if (window_)
        window_->close();
    window_ = nullptr;
}

} // namespace lexo::services
