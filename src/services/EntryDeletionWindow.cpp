#include "EntryDeletionWindow.h"

#include "ServicesHubSession.h"
#include "ServicesHubTexts.h"
#include "ServicesWindowSupport.h"

#include "shell/AssignmentChooser.h"
#include "shell/EntryDeletion.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexo::services {

namespace {

const QString kWindowName = QStringLiteral("frmDeleteEintragEigenschaftSach");
constexpr int EntriesDeleted = 175;

int questionFor(shell::PropertyKind kind) {
    return kind == shell::PropertyKind::Attributes ? 173 : 174;
}

} // namespace

EntryDeletionWindow::EntryDeletionWindow(ServicesHubSession& session, shell::PropertyKind kind,
                                         QWidget* parent)
    : QDialog(parent), session_(session), kind_(kind),
      chooser_(new shell::AssignmentChooser(session.shared(), hubChooserSetup(), kind, this)),
      start_(new QPushButton(this)) {
    const shell::Shared& g = session_.shared();
    hubSetUpWindow(*this, kWindowName);
    start_->setObjectName(QStringLiteral("Command1"));
    start_->setText(g.gLabelTxt[HubLabel::Delete]);
    QPushButton* help = hubHelpButton(*this, g, QStringLiteral("Command2"),
                                      QStringLiteral("html\\html\\stichworte_loschen.html"));
    QPushButton* close = hubCloseButton(*this, g, QStringLiteral("Command3"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chooser_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(help);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(chooser_, &shell::AssignmentChooser::chosenChanged, this,
            [this] { start_->setEnabled(!chooser_->chosen().isEmpty()); });
    connect(start_, &QPushButton::clicked, this, &EntryDeletionWindow::deleteChosen);
    load();
}

void EntryDeletionWindow::setKind(shell::PropertyKind kind) {
    if (kind == kind_)
        return;
    kind_ = kind;
    load();
}

void EntryDeletionWindow::load() {
    const shell::Shared& g = session_.shared();
    setWindowTitle(g.gLabelTxt[kind_ == shell::PropertyKind::Attributes ? HubLabel::DeleteByAttribute
                                                                        : HubLabel::DeleteBySubject]);
    chooser_->loadFromCollection(kind_, kWindowName);
}

void EntryDeletionWindow::deleteChosen() {
    shell::Shared& g = session_.shared();
    if (!g.gDB || session_.busy()) {
        QApplication::beep();
        return;
    }
    if (!hubAskYesNo(g, g.gDialogTxt[questionFor(kind_)], this)) {
        close();
        return;
    }
    ServiceRun run(session_);
    try {
        shell::deleteEntriesWithProperty(*g.gDB, kind_, chooser_->chosen().ids());
    } catch (const std::exception& e) {
        shell::LogError(e, kWindowName);
        return;
    }
    hubTellInformation(g, g.gDialogTxt[EntriesDeleted], this);
    close();
}

} // namespace lexo::services
