#include "RulesDialog.h"

#include "RuleBoxes.h"
#include "RuleTexts.h"

#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"

#include "jet/Database.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexo::rules {

namespace {

constexpr const char* kWindowName = "frmRules";

enum Tab { NamePage = 0, CountPage = 1, VariantPage = 2, DonePage = 3 };

QPushButton* button(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false); // Enter in a box must not press a button
    return b;
}

} // namespace

RulesDialog::RulesDialog(shell::Shared& shared, AssistantMode mode, std::int32_t ruleId, QWidget* parent)
    : QDialog(parent), g_(shared), assistant_(*shared.gDB, mode, ruleId) {
    setObjectName(QLatin1String(kWindowName));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(tabs_);
    buildRulePages();
    buildVariantPage();
    auto* done = new QWidget(tabs_);
    auto* doneLayout = new QVBoxLayout(done);
    auto* doneLabel = new QLabel(label(RuleLabel::DoneText), done);
    doneLabel->setObjectName(QStringLiteral("Label7"));
    doneLabel->setWordWrap(true);
    doneLayout->addWidget(doneLabel);
    doneLayout->addStretch();
    tabs_->addTab(done, QString());
    buildButtons();
    applyCaptions();
    connect(tabs_, &QTabWidget::currentChanged, this, &RulesDialog::onTabChanged);
}

void RulesDialog::buildRulePages() {
    auto* page = new QWidget(tabs_);
    auto* l = new QVBoxLayout(page);
    auto* nameLabel = new QLabel(label(RuleLabel::NameLabel), page);
    nameLabel->setObjectName(QStringLiteral("Label1"));
    name_ = namedBox("Text1", page);
    toSub_ = new QRadioButton(label(RuleLabel::ToSubEntries), page);
    toSub_->setObjectName(QStringLiteral("Option1"));
    toSub_->setChecked(true);
    toRemark_ = new QRadioButton(label(RuleLabel::ToRemark), page);
    toRemark_->setObjectName(QStringLiteral("Option2"));
    for (QWidget* w : std::initializer_list<QWidget*>{nameLabel, name_, toSub_, toRemark_})
        l->addWidget(w);
    l->addStretch();
    tabs_->addTab(page, QString());

    auto* countPage = new QWidget(tabs_);
    auto* c = new QVBoxLayout(countPage);
    auto* countLabel = new QLabel(label(RuleLabel::CountLabel), countPage);
    countLabel->setObjectName(QStringLiteral("Label2"));
    count_ = namedBox("Text2", countPage);
    digitsOnly(count_, 2);
    auto* explanation = new QLabel(label(RuleLabel::CountExplanation), countPage);
    explanation->setObjectName(QStringLiteral("Label9"));
    explanation->setWordWrap(true);
    for (QWidget* w : std::initializer_list<QWidget*>{countLabel, count_, explanation})
        c->addWidget(w);
    c->addStretch();
    tabs_->addTab(countPage, QString());
}

void RulesDialog::buildButtons() {
    auto* row = new QHBoxLayout;
    cancel_ = button("Command1", this);
    help_ = button("Command2", this);
    backButton_ = button("Command4", this);
    next_ = button("Command3", this);
    nextVariant_ = button("Command5", this);
    finish_ = button("Command6", this);
    row->addWidget(help_);
    row->addStretch();
    for (QPushButton* b : {backButton_, next_, nextVariant_, finish_, cancel_})
        row->addWidget(b);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(help_, &QPushButton::clicked, this, [] { shell::ShowHelpTopic(QLatin1String(kRulesHelpTopic)); });
    connect(next_, &QPushButton::clicked, this, &RulesDialog::onNext);
    connect(backButton_, &QPushButton::clicked, this, &RulesDialog::onBack);
    connect(nextVariant_, &QPushButton::clicked, this, &RulesDialog::onNextVariant);
    connect(finish_, &QPushButton::clicked, this, &QDialog::accept);
}

void RulesDialog::applyCaptions() {
    setWindowTitle(label(RuleLabel::Title) + QStringLiteral(" - ") + label(RuleLabel::AssistantCaption));
    cancel_->setText(label(RuleLabel::Cancel));
    help_->setText(label(RuleLabel::Help));
    next_->setText(label(RuleLabel::Next));
    nextVariant_->setText(label(RuleLabel::Next));
    backButton_->setText(label(RuleLabel::Back));
    finish_->setText(label(RuleLabel::Finish));
    nextVariant_->hide();
    finish_->hide();
    backButton_->setEnabled(false);
    const int tabCaptions[] = {RuleLabel::TabName, RuleLabel::TabCount, RuleLabel::TabVariant,
                               RuleLabel::TabDone};
    for (int t = 0; t < 4; ++t) {
        tabs_->setTabText(t, label(tabCaptions[t]));
        tabs_->setTabEnabled(t, t == NamePage);
    }
    // The boxes that hold parts of terms show the source language's font.
    const QString family = g_.gFontVon.toString();
    if (!family.isEmpty())
        for (QLineEdit* e : {priority_, front_, positionText_, back_, search_, replace_}) {
            QFont f = e->font();
            f.setFamily(family);
            e->setFont(f);
        }
}

void RulesDialog::load() {
    try {
        fillChoiceLists();
        if (assistant_.mode() == AssistantMode::EditRule) {
            const RuleHeader rule = assistant_.storedRule();
            name_->setText(rule.name);
            count_->setText(QString::number(rule.variantCount));
            toSub_->setChecked(rule.toSubEntries);
            toRemark_->setChecked(rule.toRemark);
        }
    } catch (const std::exception& e) {
        logError(e);
    }
}

void RulesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    shell::CenterForm(*this);
    name_->setFocus();
}

void RulesDialog::onTabChanged(int tab) {
    if (tab == CountPage && name_->text().isEmpty()) {
        warn(RuleDialog::NameEmpty);
        tabs_->setCurrentIndex(NamePage);
    } else if (tab == VariantPage || tab == DonePage) {
        if (name_->text().isEmpty()) {
            warn(RuleDialog::NameEmpty);
            tabs_->setCurrentIndex(NamePage);
        } else if (count_->text().isEmpty()) {
            warn(RuleDialog::CountEmpty);
            tabs_->setCurrentIndex(CountPage);
        }
    }
}

void RulesDialog::onNext() {
    try {
        backButton_->setEnabled(true);
        if (tabs_->currentIndex() == NamePage)
            onNextOnNamePage();
        else if (tabs_->currentIndex() == CountPage)
            onNextOnCountPage();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void RulesDialog::onNextOnNamePage() {
    switch (assistant_.checkName(name_->text())) {
    case RuleAssistant::NameCheck::NameTaken:
        warn(RuleDialog::NameTaken);
        name_->setFocus();
        return;
    case RuleAssistant::NameCheck::NameEmpty:
        warn(RuleDialog::NameEmpty);
        name_->setFocus();
        return;
    case RuleAssistant::NameCheck::Ok:
        break;
    }
    tabs_->setTabEnabled(CountPage, true);
    tabs_->setCurrentIndex(CountPage);
    // Once the rule exists its variant rows are fixed: the count cannot change any more.
    if (assistant_.mode() == AssistantMode::EditRule)
        count_->setEnabled(false);
    else
        count_->setFocus();
}

void RulesDialog::onNextOnCountPage() {
    if (count_->text().isEmpty()) {
        warn(RuleDialog::CountEmpty);
        count_->setFocus();
        return;
    }
    RuleHeader header;
    header.name = name_->text();
    header.variantCount = static_cast<std::int16_t>(count_->text().toInt());
    header.toSubEntries = toSub_->isChecked();
    header.toRemark = toRemark_->isChecked();
    const bool fresh = assistant_.mode() == AssistantMode::NewRule;
    // Written before the page changes, so a refused write (a name too long) keeps the user here.
    assistant_.enterVariantPages(header);
    tabs_->setTabEnabled(VariantPage, true);
    tabs_->setCurrentIndex(VariantPage);
    next_->hide();
    nextVariant_->show();
    variantFrame_->setTitle(label(RuleLabel::VariantCaption) + QStringLiteral(" 1"));
    if (fresh) {
        priority_->setText(QStringLiteral("1"));
        position_->setCurrentText(label(RuleLabel::PositionStart));
        loadAssignments();
    } else {
        loadShownVariant(1);
    }
}

void RulesDialog::onBack() {
    try {
        if (tabs_->currentIndex() == CountPage) {
            backButton_->setEnabled(false);
            tabs_->setCurrentIndex(NamePage);
            next_->show();
            nextVariant_->hide();
        } else if (tabs_->currentIndex() == VariantPage) {
            next_->show();
            nextVariant_->hide();
            tabs_->setCurrentIndex(CountPage);
            assistant_.backToRulePage();
            count_->setEnabled(false);
            g_.gRulesMode = shell::RulesDialogMode::Edit;
        }
    } catch (const std::exception& e) {
        logError(e);
    }
}

QString RulesDialog::label(int position) const {
    return g_.gLabelTxt[position];
}

void RulesDialog::warn(int dialogText) {
    shell::showMessage(g_.gDialogTxt[dialogText], shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                       label(RuleLabel::Title), this);
}

void RulesDialog::logError(const std::exception& error) {
    shell::LogError(error, QLatin1String(kWindowName));
}

} // namespace lexo::rules
