#include "TabSupport.h"

#include "shell/LogError.h"
#include "shell/Shared.h"

#include "jet/JetError.h"

namespace lexo::editor {

void logWindowError(const std::exception& error, const QString& windowName) {
    if (const auto* jet = dynamic_cast<const jet::JetError*>(&error))
        shell::LogError(*jet, windowName);
    else
        shell::LogError(error, windowName);
}

std::int32_t dialogMessage(const shell::Shared& g, int dialogText, shell::MsgIcon icon, QWidget* parent) {
    return shell::showMessage(g.gDialogTxt[dialogText], shell::MsgButtons::Ok, icon, g.gLabelTxt[1], parent);
}

} // namespace lexo::editor
