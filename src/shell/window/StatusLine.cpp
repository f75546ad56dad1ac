#include "StatusLine.h"

#include "ShellUi.h"

#include "shell/Shared.h"
#include "shell/TextPositions.h"

namespace lexo::shell::window {

void StatusLine::setStatusText(const QString& text, StatusSuffix suffix) {
    if (text != g_.gLastStatus) {
        QString caption;
        if (text.isEmpty())
            caption = g_.gLabelTxt[LabelTxt::StatusReady];
        else if (suffix == StatusSuffix::Append)
            caption = text + g_.gLabelTxt[LabelTxt::StatusSuffix];
        else
            caption = text;
        ui_.showStatus(caption);
    }
    g_.gLastStatus = text;
}

void StatusLine::showStatusHint(std::int16_t hintKey, const QString& text) {
    if (hintKey == g_.gLastHintKey)
        return;
    setStatusText(text);
    g_.gLastHintKey = hintKey;
}

void StatusLine::resetHint() {
    g_.gLastHintKey = -1;
    setStatusText(QString(), StatusSuffix::Append);
}

} // namespace lexo::shell::window
