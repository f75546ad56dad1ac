#include "EditDeleteRulesDialog.h"

#include "RuleCopy.h"
#include "RuleStore.h"
#include "RuleTexts.h"

#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"

#include "jet/Database.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexo::rules {

namespace {

constexpr const char* kWindowName = "frmEditDeleteRules";

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

struct ModeTexts {
    int caption;
    int action;
};

ModeTexts textsFor(std::int16_t mode) {
    switch (mode) {
    case shell::RulesDialogMode::Delete:
        return {RuleLabel::DeleteCaption, RuleLabel::DeleteButton};
    case shell::RulesDialogMode::Copy:
        return {RuleLabel::CopyCaption, RuleLabel::CopyButton};
    default:
        return {RuleLabel::EditCaption, RuleLabel::EditButton};
    }
}

} // namespace

EditDeleteRulesDialog::EditDeleteRulesDialog(shell::Shared& shared, QWidget* parent)
    : QDialog(parent), g_(shared), mode_(shared.gRulesMode) {
    setObjectName(QLatin1String(kWindowName));
    setModal(true);
    const ModeTexts texts = textsFor(mode_);
    setWindowTitle(g_.gLabelTxt[RuleLabel::Title] + QStringLiteral(" - ") + g_.gLabelTxt[texts.caption]);
    auto* layout = new QVBoxLayout(this);
    auto* instruction = new QLabel(g_.gLabelTxt[RuleLabel::ChooseRule], this);
    instruction->setObjectName(QStringLiteral("Label1"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("DBList1"));
    action_ = button("Command3", g_.gLabelTxt[texts.action], this);
    action_->setEnabled(false);
    auto* cancel = button("Command1", g_.gLabelTxt[RuleLabel::Cancel], this);
    auto* help = button("Command2", g_.gLabelTxt[RuleLabel::Help], this);
    layout->addWidget(instruction);
    layout->addWidget(list_);
    auto* row = new QHBoxLayout;
    row->addWidget(help);
    row->addStretch();
    row->addWidget(action_);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(list_, &QListWidget::itemClicked, this, &EditDeleteRulesDialog::onChoose);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        onChoose();
        onAction();
    });
    connect(action_, &QPushButton::clicked, this, &EditDeleteRulesDialog::onAction);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { shell::ShowHelpTopic(QLatin1String(kRulesHelpTopic)); });
}

bool EditDeleteRulesDialog::load() {
    try {
        list_->clear();
        for (const RuleListItem& rule : RuleStore(*g_.gDB).rules()) {
            auto* item = new QListWidgetItem(rule.name, list_);
            item->setData(Qt::UserRole, rule.id);
        }
        return true;
    } catch (const std::exception& e) {
        logError(e);
        return false;
    }
}

bool EditDeleteRulesDialog::hasRules() const {
    return list_->count() > 0;
}

void EditDeleteRulesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    shell::CenterForm(*this);
}

void EditDeleteRulesDialog::onChoose() {
    if (const QListWidgetItem* item = list_->currentItem()) {
        chosenId_ = item->data(Qt::UserRole).toInt();
        action_->setEnabled(true);
    }
}

void EditDeleteRulesDialog::onAction() {
    if (chosenId_ == 0)
        return;
    try {
        switch (mode_) {
        case shell::RulesDialogMode::Delete:
            deleteChosen();
            break;
        case shell::RulesDialogMode::Copy:
            copyChosen();
            break;
        default:
            editRequest_ = chosenId_;
            accept();
            break;
        }
    } catch (const std::exception& e) {
        logError(e);
    }
}

void EditDeleteRulesDialog::deleteChosen() {
    if (shell::showMessage(g_.gDialogTxt[RuleDialog::ConfirmDelete], shell::MsgButtons::YesNo,
                           shell::MsgIcon::Question, g_.gLabelTxt[RuleLabel::Title],
                           this) != shell::MsgAnswer::Yes)
        return;
    RuleStore(*g_.gDB).deleteRule(chosenId_);
    load();
    action_->setEnabled(false);
}

void EditDeleteRulesDialog::copyChosen() {
    const QString name =
        QInputDialog::getText(this, g_.gLabelTxt[RuleLabel::Title], g_.gDialogTxt[RuleDialog::NewName]);
    if (name.isEmpty())
        return;
    const RuleCopyOutcome out = copyRule(*g_.gDB, chosenId_, name);
    if (out.result == RuleCopyOutcome::Result::NameTaken) {
        shell::showMessage(g_.gDialogTxt[RuleDialog::NameTaken], shell::MsgButtons::Ok,
                           shell::MsgIcon::Exclamation, g_.gLabelTxt[RuleLabel::Title], this);
        reject();
        return;
    }
    if (shell::showMessage(g_.gDialogTxt[RuleDialog::EditCopy], shell::MsgButtons::YesNo,
                           shell::MsgIcon::Question, g_.gLabelTxt[RuleLabel::Title],
                           this) == shell::MsgAnswer::Yes)
        editRequest_ = out.newRuleId;
    accept();
}

void EditDeleteRulesDialog::logError(const std::exception& error) {
    shell::LogError(error, QLatin1String(kWindowName));
}

} // namespace lexo::rules
