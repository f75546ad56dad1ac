#include "ServicesWindowSupport.h"

#include "ServicesHubTexts.h"

#include "shell/AssignmentChooser.h"
#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QPushButton>

namespace lexo::services {

namespace {

// Centres its window at the first show and then leaves it alone.
class CentreOnFirstShow final : public QObject {
public:
    explicit CentreOnFirstShow(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            shell::CenterForm(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

bool hubAskYesNo(const shell::Shared& g, const QString& text, QWidget* parent) {
    return shell::showMessage(text, shell::MsgButtons::YesNo, shell::MsgIcon::Question,
                              g.gLabelTxt[HubLabel::Title], parent) == shell::MsgAnswer::Yes;
}

void hubTellInformation(const shell::Shared& g, const QString& text, QWidget* parent) {
    shell::showMessage(text, shell::MsgButtons::Ok, shell::MsgIcon::Information, g.gLabelTxt[HubLabel::Title],
                       parent);
}

shell::ChooserSetup hubChooserSetup() {
    // Ten rows in sight, so that a choice does not scroll out of view.
    return {"DBList1",
            "List1",
            "SSCommand3",
            "SSCommand4",
            HubLabel::Available,
            HubLabel::Chosen,
            shell::ChooserRules::FollowCurrentRow,
            10};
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

void hubSetUpWindow(QDialog& window, const QString& windowName) {
    window.setObjectName(windowName);
    window.setModal(false);
    new CentreOnFirstShow(window);
}

QPushButton* hubHelpButton(QDialog& window, const shell::Shared& g, const QString& objectName,
                           const QString& topic) {
    auto* help = new QPushButton(g.gLabelTxt[HubLabel::Help], &window);
    help->setObjectName(objectName);
    QObject::connect(help, &QPushButton::clicked, &window,
                     [topic, w = &window] { hubShowHelp(topic, w->objectName()); });
    return help;
}

QPushButton* hubCloseButton(QDialog& window, const shell::Shared& g, const QString& objectName) {
    auto* close = new QPushButton(g.gLabelTxt[HubLabel::Close], &window);
    close->setObjectName(objectName);
    QObject::connect(close, &QPushButton::clicked, &window, &QDialog::close);
    return close;
}

} // namespace lexo::services
