#include "ServicesHubSession.h"

#include "shell/window/MainWindow.h"

namespace lexo::services {

void ServicesHubSession::resetStatus() const {
    if (auto* main = qobject_cast<shell::window::MainWindow*>(frame_.data()))
        main->statusLine().setStatusText(QString());
    if (frame_)
        frame_->unsetCursor();
}

} // namespace lexo::services
