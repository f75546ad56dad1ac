#include "ListImportDialog.h"
#include "exchange/common/ImportTexts.h"

#include "jet/Database.h"
#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/window/BusyCursor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lexo::exchange {

namespace {

// The mode's texts: title, the two captions, duplicate, OK question/done, Add-all question/done.
struct ModeTexts {
    int title, label1, label2, duplicate, okQuestion, okDone, allQuestion, allDone;
};

ModeTexts textsOf(MasterListKind kind) {
    return kind == MasterListKind::Attributes ? ModeTexts{150, 145, 146, 29, 35, 37, 39, 41}
                                              : ModeTexts{151, 147, 148, 31, 36, 38, 40, 42};
}

} // namespace

ListImportDialog::ListImportDialog(shell::Shared& g, jet::Database& source, MasterListKind kind,
                                   std::function<void()> refreshFilterLists, QWidget* parent)
    : QDialog(parent), g_(g), kind_(kind), refreshFilterLists_(std::move(refreshFilterLists)),
      dbList1_(new QListWidget(this)), list1_(new QListWidget(this)),
      add_(new QPushButton(QStringLiteral(">"), this)), remove_(new QPushButton(QStringLiteral("<"), this)),
      command2_(new QPushButton(g.gLabelTxt[LabelTxt::Ok], this)) {
    const ModeTexts t = textsOf(kind);
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(g.gLabelTxt[shell::LabelTxt::ProgramName] + QStringLiteral(" ") + g.gLabelTxt[t.title] +
                   QStringLiteral(" ") + g.gSourceDBPath);
    dbList1_->setObjectName(QStringLiteral("DBList1"));
    list1_->setObjectName(QStringLiteral("List1"));
    add_->setObjectName(QStringLiteral("SSCommand1_0"));
    remove_->setObjectName(QStringLiteral("SSCommand1_1"));
    command2_->setObjectName(QStringLiteral("Command2"));
    auto* addAllButton = new QPushButton(g.gLabelTxt[LabelTxt::AddAll], this);
    addAllButton->setObjectName(QStringLiteral("Command3"));
    auto* cancel = new QPushButton(g.gLabelTxt[shell::LabelTxt::Close], this);
    cancel->setObjectName(QStringLiteral("Command1"));
    auto* help = new QPushButton(g.gLabelTxt[shell::LabelTxt::Help], this);
    help->setObjectName(QStringLiteral("Command4"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(g.gLabelTxt[t.label1], this), 0, 0);
    grid->addWidget(new QLabel(g.gLabelTxt[t.label2], this), 0, 2);
    grid->addWidget(dbList1_, 1, 0, 2, 1);
    grid->addWidget(add_, 1, 1);
    grid->addWidget(remove_, 2, 1);
    grid->addWidget(list1_, 1, 2, 2, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {command2_, addAllButton, cancel, help})
        buttons->addWidget(b);
    grid->addLayout(buttons, 3, 0, 1, 3);

    // Read the source rows once, before anything is written: the open file may be its own source.
    try {
        sourceRows_ = readListRows(source, kind);
        for (const ListRow& r : sourceRows_)
            dbList1_->addItem(r.name);
        if (g.gDB)
            list1_->addItems(readListNames(*g.gDB, kind));
    } catch (const std::exception& e) {
        shell::LogError(e, objectName());
    }
    add_->setEnabled(false);
    remove_->setEnabled(false);
    command2_->setEnabled(false);

    connect(dbList1_, &QListWidget::itemClicked, add_, [this] { add_->setEnabled(true); });
    connect(list1_, &QListWidget::itemClicked, remove_, [this] { remove_->setEnabled(true); });
    connect(dbList1_, &QListWidget::itemDoubleClicked, this, &ListImportDialog::addSelected);
    connect(list1_, &QListWidget::itemDoubleClicked, this, &ListImportDialog::removeSelected);
    connect(add_, &QPushButton::clicked, this, &ListImportDialog::addSelected);
    connect(remove_, &QPushButton::clicked, this, &ListImportDialog::removeSelected);
    connect(command2_, &QPushButton::clicked, this, &ListImportDialog::replace);
    connect(addAllButton, &QPushButton::clicked, this, &ListImportDialog::addAll);
    connect(cancel, &QPushButton::clicked, this, &ListImportDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [] { shell::ShowHelpTopic(QStringLiteral("html\\lexo9f93.htm")); });
    shell::CenterForm(*this);
}

void ListImportDialog::addSelected() {
    const QListWidgetItem* current = dbList1_->currentItem();
    if (!current)
        return;
    for (int i = 0; i < list1_->count(); ++i) {
        if (list1_->item(i)->text() == current->text()) {
            list1_->setCurrentRow(i);
            remove_->setEnabled(true);
            shell::showMessage(g_.gDialogTxt[textsOf(kind_).duplicate] + current->text() +
                                   g_.gDialogTxt[DialogTxt::AlreadyList],
                               shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                               g_.gLabelTxt[shell::LabelTxt::ProgramName], this);
            return;
        }
    }
    list1_->addItem(current->text());
    add_->setEnabled(false);
    command2_->setEnabled(true);
    command2_->setFocus();
}

void ListImportDialog::removeSelected() {
    const int row = list1_->currentRow();
    if (row < 0)
        return;
    delete list1_->takeItem(row);
    remove_->setEnabled(false);
    command2_->setEnabled(true);
    command2_->setFocus();
}

bool ListImportDialog::ask(int question) {
    return shell::showMessage(g_.gDialogTxt[question], shell::MsgButtons::YesNo, shell::MsgIcon::Question,
                              g_.gLabelTxt[shell::LabelTxt::ProgramName], this) == 6;
}

void ListImportDialog::finished(int message) {
    shell::showMessage(g_.gDialogTxt[message], shell::MsgButtons::Ok, shell::MsgIcon::Information,
                       g_.gLabelTxt[shell::LabelTxt::ProgramName], this);
    if (refreshFilterLists_)
        refreshFilterLists_();
}

void ListImportDialog::replace() {
    if (!g_.gDB || !ask(textsOf(kind_).okQuestion))
        return;
    QStringList chosen;
    for (int i = 0; i < list1_->count(); ++i)
        chosen << list1_->item(i)->text();
    try {
        shell::BusyCursor busy;
        replaceList(*g_.gDB, kind_, chosen, sourceRows_);
    } catch (const std::exception& e) {
        shell::LogError(e, objectName());
        return;
    }
    finished(textsOf(kind_).okDone);
    command2_->setEnabled(false);
}

void ListImportDialog::addAll() {
    if (!g_.gDB || !ask(textsOf(kind_).allQuestion))
        return;
    try {
        shell::BusyCursor busy;
        addMissingNames(*g_.gDB, kind_, sourceRows_);
    } catch (const std::exception& e) {
        shell::LogError(e, objectName());
        return;
    }
    finished(textsOf(kind_).allDone);
    accept();
}

} // namespace lexo::exchange
