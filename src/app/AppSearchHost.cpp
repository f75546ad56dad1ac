#include "AppSearchHost.h"

#include "AppController.h"

namespace lexo::app {

bool AppSearchHost::jumpToEntry() {
    return app_.signalActiveChild(shell::window::HiddenButton::JumpToEntry,
                                  shell::window::MouseCode::RightDown);
}

} // namespace lexo::app
