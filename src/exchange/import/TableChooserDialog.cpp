#include "TableChooserDialog.h"
#include "exchange/common/ImportTexts.h"

#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lexo::exchange {

TableChooserDialog::TableChooserDialog(const shell::Shared& g, const ForeignSource& source, QWidget* parent)
    : QDialog(parent), source_(source), option1_(new QRadioButton(g.gLabelTxt[LabelTxt::Tables], this)),
      option2_(new QRadioButton(g.gLabelTxt[LabelTxt::Queries], this)), list1_(new QListWidget(this)),
      command1_(new QPushButton(g.gLabelTxt[LabelTxt::TableChooserOk], this)) {
    setObjectName(QStringLiteral("frmListTables"));
    setWindowTitle(g.gLabelTxt[shell::LabelTxt::ProgramName]);
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_->setObjectName(QStringLiteral("Option2"));
    list1_->setObjectName(QStringLiteral("List1"));
    command1_->setObjectName(QStringLiteral("Command1"));
    auto* help = new QPushButton(g.gLabelTxt[shell::LabelTxt::Help], this);
    help->setObjectName(QStringLiteral("Command2"));
    option1_->setChecked(true);
    command1_->setEnabled(false);

    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(g.gLabelTxt[LabelTxt::ChooseTableQueryWhose], this));
    box->addWidget(new QLabel(g.gLabelTxt[LabelTxt::ThenAssignColumnsFields], this));
    box->addWidget(option1_);
    box->addWidget(option2_);
    box->addWidget(list1_);
    auto* row = new QHBoxLayout;
    row->addWidget(command1_);
    row->addWidget(help);
    box->addLayout(row);

    connect(option1_, &QRadioButton::clicked, this, [this] { fill(TableKind::Tables); });
    connect(option2_, &QRadioButton::clicked, this, [this] { fill(TableKind::Views); });
    connect(list1_, &QListWidget::itemClicked, this, [this] { command1_->setEnabled(true); });
    connect(command1_, &QPushButton::clicked, this, &TableChooserDialog::takeChoice);
    connect(help, &QPushButton::clicked, this,
            [] { shell::ShowHelpTopic(QStringLiteral("html\\lexo9f95.htm")); });
    fill(TableKind::Tables);
}

void TableChooserDialog::fill(TableKind kind) {
    list1_->clear();
    try {
        list1_->addItems(source_.tableNames(kind));
    } catch (const std::exception& e) {
        shell::LogError(e, objectName());
    }
}

void TableChooserDialog::takeChoice() {
    const QListWidgetItem* item = list1_->currentItem();
    chosen_ = item && item->isSelected() ? item->text() : QString();
    accept();
}

} // namespace lexo::exchange
