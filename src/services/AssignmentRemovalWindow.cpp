#include "AssignmentRemovalWindow.h"

#include "AssignmentRemoval.h"
#include "ServicesHubSession.h"
#include "ServicesHubTexts.h"
#include "ServicesWindowSupport.h"

#include "database/flat/FlatProgressWindow.h"
#include "database/flat/FlatTableBuild.h"
#include "shell/window/ProgressWindow.h"

#include "shell/AssignmentChooser.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexo::services {

namespace {

const QString kWindowName = QStringLiteral("frmDeleteEigenschaftSach");

struct RemovalTexts {
    int title, check1, check2, question, done; // label, label, label, dialog, dialog
};

RemovalTexts textsFor(shell::PropertyKind kind) {
    if (kind == shell::PropertyKind::Attributes)
        return {475, 472, 473, 113, 114};
    return {476, 477, 478, 176, 115};
}

} // namespace

AssignmentRemovalWindow::AssignmentRemovalWindow(ServicesHubSession& session, shell::PropertyKind kind,
                                                 QWidget* parent)
    : QDialog(parent), session_(session), kind_(kind),
      chooser_(new shell::AssignmentChooser(session.shared(), hubChooserSetup(), kind, this)),
      check1_(new QCheckBox(this)), check2_(new QCheckBox(this)), start_(new QPushButton(this)) {
    const shell::Shared& g = session_.shared();
    hubSetUpWindow(*this, kWindowName);
    check1_->setObjectName(QStringLiteral("Check1"));
    check2_->setObjectName(QStringLiteral("Check2"));
    start_->setObjectName(QStringLiteral("Command1"));
    start_->setText(g.gLabelTxt[HubLabel::Delete]);
    QPushButton* help =
        hubHelpButton(*this, g, QStringLiteral("Command2"), QStringLiteral("html\\lexo9f92.htm"));
    QPushButton* close = hubCloseButton(*this, g, QStringLiteral("Command3"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chooser_);
    layout->addWidget(check1_);
    layout->addWidget(check2_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(help);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(chooser_, &shell::AssignmentChooser::chosenChanged, this, &AssignmentRemovalWindow::updateStart);
    connect(check1_, &QCheckBox::toggled, this, &AssignmentRemovalWindow::updateStart);
    connect(check2_, &QCheckBox::toggled, this, &AssignmentRemovalWindow::updateStart);
    connect(start_, &QPushButton::clicked, this, &AssignmentRemovalWindow::removeChosen);
    load();
}

void AssignmentRemovalWindow::setKind(shell::PropertyKind kind) {
    if (kind == kind_)
        return;
    kind_ = kind;
    load();
}

void AssignmentRemovalWindow::load() {
    const shell::Shared& g = session_.shared();
    const RemovalTexts t = textsFor(kind_);
    setWindowTitle(g.gLabelTxt[t.title]);
    check1_->setText(g.gLabelTxt[t.check1]);
    check2_->setText(g.gLabelTxt[t.check2]);
    check1_->setChecked(true);
    // A link collection has no meanings.
    const bool dictionary = g.gProjektTyp == shell::DictionaryKind::Dictionary;
    check2_->setChecked(dictionary);
    check2_->setVisible(dictionary);
    chooser_->loadFromCollection(kind_, kWindowName);
    updateStart();
}

void AssignmentRemovalWindow::updateStart() {
    start_->setEnabled(!chooser_->chosen().isEmpty() && (check1_->isChecked() || check2_->isChecked()));
}

void AssignmentRemovalWindow::removeChosen() {
    shell::Shared& g = session_.shared();
    if (!g.gDB || session_.busy()) {
        QApplication::beep();
        return;
    }
    const RemovalTexts t = textsFor(kind_);
    if (!hubAskYesNo(g, g.gDialogTxt[t.question], this)) {
        close();
        return;
    }
    ServiceRun run(session_);
    const bool dictionary = g.gProjektTyp == shell::DictionaryKind::Dictionary;
    const RemovalTargets targets{check1_->isChecked(), dictionary && check2_->isChecked()};
    try {
        removeAssignments(*g.gDB, kind_, chooser_->chosen().ids(), targets, QDateTime::currentDateTime());
    } catch (const std::exception& e) {
        shell::LogError(e, kWindowName);
        return;
    }
    // The assignments are gone; a failed refresh is shown, and the removal still reported.
    try {
        database::FlatProgressWindow progress(g, session_.frame());
        database::BuildFlatTables(
            *g.gDB, database::FlatBuildMode::Delta, progress,
            [](const jet::JetError& e) { shell::writeErrorLogLine(e.number(), e.message(), kWindowName); });
    } catch (const std::exception& e) {
        shell::LogError(e, shell::SharedModuleSource);
    }
    hubTellInformation(g, g.gDialogTxt[t.done], this);
    close();
}

} // namespace lexo::services
