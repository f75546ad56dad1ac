#include "RelinkDialog.h"
#include "EditorTexts.h"

#include "Relink.h"
#include "TabSupport.h"

#include "shell/HelpTopics.h"
#include "shell/Shared.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexo::editor {

namespace {

const QString kWindow = QStringLiteral("frmRelink");

} // namespace

RelinkDialog::RelinkDialog(shell::Shared& g, RelinkFilter filter, QWidget* parent)
    : QDialog(parent), g_(g), listFilter_(std::move(filter)) {
    setObjectName(kWindow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(g_.gLabelTxt[EditorLabel::ChooseMainEntryPut], this));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("Text1"));
    layout->addWidget(filter_);
    layout->addWidget(new QLabel(g_.gLabelTxt[EditorLabel::TermHeading], this));
    mains_ = new QListWidget(this);
    mains_->setObjectName(QStringLiteral("DataGrid1"));
    QFont font = mains_->font();
    font.setFamily(g_.gFontVon.toString());
    mains_->setFont(font);
    layout->addWidget(mains_);
    auto* buttons = new QHBoxLayout;
    makeSub_ = new QPushButton(g_.gLabelTxt[EditorLabel::RelinkEntry], this);
    makeSub_->setObjectName(QStringLiteral("Command1"));
    makeSub_->setEnabled(false);
    auto* makeMain = new QPushButton(g_.gLabelTxt[EditorLabel::MakeMainEntry], this);
    makeMain->setObjectName(QStringLiteral("Command3"));
    auto* close = new QPushButton(g_.gLabelTxt[shell::LabelTxt::Close], this);
    close->setObjectName(QStringLiteral("Command2"));
    auto* help = new QPushButton(g_.gLabelTxt[shell::LabelTxt::Help], this);
    help->setObjectName(QStringLiteral("Command4"));
    for (QPushButton* b : {makeSub_, makeMain, close, help})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(filter_, &QLineEdit::textChanged, this, &RelinkDialog::fill);
    connect(mains_, &QListWidget::itemClicked, this, [this] { makeSub_->setEnabled(mains_->count() > 0); });
    connect(makeSub_, &QPushButton::clicked, this, &RelinkDialog::onMakeSubEntry);
    connect(makeMain, &QPushButton::clicked, this, &RelinkDialog::onMakeMainEntry);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [] { shell::ShowHelpTopic(QStringLiteral("html/lexo9f91.htm")); });
    fill(QString());
}

void RelinkDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    filter_->setFocus();
}

void RelinkDialog::fill(const QString& typed) {
    mains_->clear();
    try {
        for (const MainEntryRow& row : relinkCandidates(*g_.gDB, typed, listFilter_)) {
            auto* item = new QListWidgetItem(row.term, mains_);
            item->setData(Qt::UserRole, row.id);
        }
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void RelinkDialog::onMakeSubEntry() {
    QListWidgetItem* item = mains_->currentItem();
    if (!item)
        return;
    try {
        const RelinkResult result =
            Relink(*g_.gDB, g_.gIgnoreAtSort).makeSubEntry(g_.gShownWortID, item->data(Qt::UserRole).toInt());
        if (result == RelinkResult::SameEntry || result == RelinkResult::HasSubEntries) {
            dialogMessage(g_, result == RelinkResult::SameEntry ? 109 : 118, shell::MsgIcon::Exclamation,
                          this);
            makeSub_->setEnabled(false);
            return;
        }
        dialogMessage(g_, 111, shell::MsgIcon::Information, this);
        accept();
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void RelinkDialog::onMakeMainEntry() {
    try {
        if (Relink(*g_.gDB, g_.gIgnoreAtSort).makeMainEntry(g_.gShownWortID) == RelinkResult::AlreadyMain) {
            dialogMessage(g_, 110, shell::MsgIcon::Exclamation, this);
            return;
        }
        dialogMessage(g_, 112, shell::MsgIcon::Information, this);
        accept();
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

} // namespace lexo::editor
