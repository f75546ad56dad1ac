#include "ServicesWindowSupport.h"

#include "ServicesHubTexts.h"

#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"

#include <QFont>
#include <QWidget>

namespace lexo::services {

bool hubAskYesNo(const shell::Shared& g, const QString& text, QWidget* parent) {
    return shell::showMessage(text, shell::MsgButtons::YesNo, shell::MsgIcon::Question,
                              g.gLabelTxt[HubLabel::Title], parent) == shell::MsgAnswer::Yes;
}

void hubTellInformation(const shell::Shared& g, const QString& text, QWidget* parent) {
    shell::showMessage(text, shell::MsgButtons::Ok, shell::MsgIcon::Information, g.gLabelTxt[HubLabel::Title],
                       parent);
}

void hubTellExclamation(const shell::Shared& g, const QString& text, QWidget* parent) {
    shell::showMessage(text, shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, g.gLabelTxt[HubLabel::Title],
                       parent);
}

void hubApplyFontName(QWidget& widget, const QVariant& fontName) {
    const QString family = fontName.toString();
    if (family.isEmpty())
        return;
    QFont font = widget.font();
    font.setFamily(family);
    widget.setFont(font);
}

void hubShowHelp(const QString& topic, const QString& windowName) {
    try {
        shell::ShowHelpTopic(topic);
    } catch (const std::exception& e) {
        shell::LogError(e, windowName);
    }
}

} // namespace lexo::services
