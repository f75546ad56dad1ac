#include "CrossLinkQuestion.h"

#include "MaintenanceTexts.h"

#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexo::services {

namespace CrossLinkAnswer = shell::CrossLinkAnswer;

QString crossLinkQuestionText(const shell::Shared& g) {
    const auto& t = g.gLabelTxt;
    return t[MaintLabel::QuestionStart] + g.gMarkText + t[MaintLabel::QuestionOccursIn] +
           g.gCrossLinkOwnerTerm + t[MaintLabel::QuestionAddTo] + g.gCrossLinkTargetTerm +
           t[MaintLabel::QuestionInEntry] + g.gCrossLinkOwnerTerm + t[MaintLabel::QuestionEnd];
}

CrossLinkQuestionDialog::CrossLinkQuestionDialog(QWidget* parent)
    : QDialog(parent), label_(new QLabel(this)), add_(new QPushButton(this)), addAll_(new QPushButton(this)),
      skip_(new QPushButton(this)), cancel_(new QPushButton(this)), help_(new QPushButton(this)) {
    setObjectName(QStringLiteral("frmQuerverweisDlg"));
    const shell::Shared& g = shell::shared();
    const auto& t = g.gLabelTxt;
    setWindowTitle(t[MaintLabel::ProgramName] + QStringLiteral(": ") + t[MaintLabel::BuildCrossReferences]);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    label_->setText(crossLinkQuestionText(g));
    add_->setObjectName(QStringLiteral("Command1"));
    addAll_->setObjectName(QStringLiteral("Command2"));
    skip_->setObjectName(QStringLiteral("Command3"));
    help_->setObjectName(QStringLiteral("Command4"));
    cancel_->setObjectName(QStringLiteral("Command5"));
    add_->setText(t[MaintLabel::Add]);
    addAll_->setText(t[MaintLabel::AddAll]);
    skip_->setText(t[MaintLabel::Skip]);
    help_->setText(t[MaintLabel::Help]);
    cancel_->setText(t[MaintLabel::Close]);
    add_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {add_, addAll_, skip_, cancel_, help_})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addLayout(buttons);

    connect(add_, &QPushButton::clicked, this, [this] { answer(CrossLinkAnswer::Add); });
    connect(addAll_, &QPushButton::clicked, this, [this] { answer(CrossLinkAnswer::AddAll); });
    connect(skip_, &QPushButton::clicked, this, [this] { answer(CrossLinkAnswer::Skip); });
    connect(cancel_, &QPushButton::clicked, this, [this] { answer(CrossLinkAnswer::Cancel); });
    connect(help_, &QPushButton::clicked, this, [] {
        try {
            shell::ShowHelpTopic(QStringLiteral("html\\lexo9f5i.htm"));
        } catch (const std::exception& e) {
            shell::LogError(e, QStringLiteral("frmQuerverweisDlg"));
        }
    });
    adjustSize();
    shell::CenterForm(*this);
}

QPushButton* CrossLinkQuestionDialog::button(std::int16_t value) const {
    switch (value) {
    case CrossLinkAnswer::Add:
        return add_;
    case CrossLinkAnswer::AddAll:
        return addAll_;
    case CrossLinkAnswer::Skip:
        return skip_;
    case CrossLinkAnswer::Cancel:
        return cancel_;
    default:
        return help_;
    }
}

void CrossLinkQuestionDialog::answer(std::int16_t value) {
    shell::shared().gCrossLinkAnswer = value;
    done(value == CrossLinkAnswer::Cancel ? QDialog::Rejected : QDialog::Accepted);
}

void CrossLinkQuestionDialog::reject() {
    shell::shared().gCrossLinkAnswer = CrossLinkAnswer::Skip;
    QDialog::reject();
}

std::int16_t askCrossLinkQuestion(QWidget* parent) {
    CrossLinkQuestionDialog dialog(parent);
    dialog.exec();
    return shell::shared().gCrossLinkAnswer;
}

} // namespace lexo::services
