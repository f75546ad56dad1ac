#include "DoubleEntriesWindow.h"

#include "DoubleEntryMerge.h"
#include "MaintenanceTexts.h"
#include "shell/window/ModalRunProgress.h"

#include "database/flat/FlatProgressWindow.h"
#include "database/flat/FlatTableBuild.h"

#include "jet/JetError.h"

#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/UnicodeFonts.h"
#include "shell/window/BusyCursor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <stdexcept>

namespace lexo::services {

namespace {

const QString kWindow = QStringLiteral("frmDoubles");
constexpr int IdRole = Qt::UserRole;
constexpr int LevelRole = Qt::UserRole + 1;

QString label(int i) {
    return shell::shared().gLabelTxt[i];
}

std::int32_t tell(QWidget* parent, const QString& text, shell::MsgButtons buttons, shell::MsgIcon icon) {
    return shell::showMessage(text, buttons, icon, label(MaintLabel::ProgramName), parent);
}

} // namespace

DoubleEntriesWindow::DoubleEntriesWindow(QWidget* parent, JumpToEntry jump)
    : RunGuardedWindow(parent), jump_(std::move(jump)), option1_(new QRadioButton(this)),
      option2_(new QRadioButton(this)), text1_(new QLineEdit(this)), check1_(new QCheckBox(this)),
      list_(new QListWidget(this)), search_(new QPushButton(this)), show_(new QPushButton(this)),
      merge_(new QPushButton(this)), listing_(new QPushButton(this)), close_(new QPushButton(this)),
      help_(new QPushButton(this)) {
    setObjectName(kWindow);
    setWindowTitle(label(MaintLabel::ProgramName) + QStringLiteral(" - ") + label(MaintLabel::DoubleEntries));
    build();
    shell::CenterForm(*this);
}

void DoubleEntriesWindow::build() {
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_->setObjectName(QStringLiteral("Option2"));
    text1_->setObjectName(QStringLiteral("Text1"));
    check1_->setObjectName(QStringLiteral("Check1"));
    list_->setObjectName(QStringLiteral("List1"));
    search_->setObjectName(QStringLiteral("Command1"));
    close_->setObjectName(QStringLiteral("Command2"));
    help_->setObjectName(QStringLiteral("Command3"));
    show_->setObjectName(QStringLiteral("Command4"));
    merge_->setObjectName(QStringLiteral("Command5"));
    listing_->setObjectName(QStringLiteral("Command6"));
    option1_->setText(label(MaintLabel::SameTerm));
    option2_->setText(label(MaintLabel::SameFirstCharacters));
    check1_->setText(label(MaintLabel::MatchCase));
    search_->setText(label(MaintLabel::Search));
    show_->setText(label(MaintLabel::GoToEntry));
    merge_->setText(label(MaintLabel::Merge));
    listing_->setText(label(MaintLabel::WriteList));
    close_->setText(label(MaintLabel::Close));
    help_->setText(label(MaintLabel::Help));
    option1_->setChecked(true);
    text1_->setText(QStringLiteral("5"));
    text1_->setMaxLength(2);
    text1_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    show_->setEnabled(false);
    listing_->setEnabled(false);

    auto* frame = new QGroupBox(label(MaintLabel::Criteria), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* criteria = new QVBoxLayout(frame);
    criteria->addWidget(option1_);
    auto* count = new QHBoxLayout;
    count->addWidget(option2_);
    count->addWidget(text1_);
    criteria->addLayout(count);
    criteria->addWidget(check1_);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {search_, show_, merge_, listing_, close_, help_})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(frame);
    left->addWidget(list_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);

    connect(search_, &QPushButton::clicked, this, &DoubleEntriesWindow::search);
    connect(show_, &QPushButton::clicked, this, &DoubleEntriesWindow::showEntry);
    connect(merge_, &QPushButton::clicked, this, &DoubleEntriesWindow::merge);
    connect(listing_, &QPushButton::clicked, this, &DoubleEntriesWindow::writeList);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(help_, &QPushButton::clicked, this, [] {
        try {
            shell::ShowHelpTopic(QStringLiteral("html\\lexo9f7a.htm"));
        } catch (const std::exception& e) {
            shell::LogError(e, kWindow);
        }
    });
    connect(list_, &QListWidget::itemClicked, this, &DoubleEntriesWindow::select);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item->text().isEmpty())
            return;
        select(item);
        showEntry();
    });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem*) {
        if (show_->isEnabled())
            showEntry();
    });
}

DoubleCriterion DoubleEntriesWindow::criterion() const {
    DoubleCriterion c;
    c.compare = option2_->isChecked() ? DoubleCompare::FirstCharacters : DoubleCompare::WholeTerm;
    c.count = text1_->text().trimmed().toInt();
    c.letterCase = check1_->isChecked() ? LetterCase::Match : LetterCase::Ignore;
    return c;
}

bool DoubleEntriesWindow::countMissing() {
    if (!option2_->isChecked() || text1_->text().trimmed().toInt() != 0)
        return false;
    tell(this, shell::shared().gDialogTxt[MaintDialog::LeadingCountMissing], shell::MsgButtons::Ok,
         shell::MsgIcon::Exclamation);
    text1_->setFocus();
    return true;
}

void DoubleEntriesWindow::search() {
    shell::Shared& g = shell::shared();
    if (running() || !g.gDB)
        return;
    try {
        shell::ApplyUnicodeFonts(*this);
        if (countMissing())
            return;
        std::vector<DoubleEntry> found;
        {
            const RunScope busy(*this);
            list_->clear();
            shell::window::ModalRunProgress progress(this, label(MaintLabel::Processing));
            found = findDoubleEntries(*g.gDB, criterion(),
                                      [&progress](qint64 done, qint64 total) { progress.step(done, total); });
        }
        for (const DoubleEntry& e : found) {
            auto* item = new QListWidgetItem(e.term, list_);
            item->setData(IdRole, e.id);
            item->setData(LevelRole, e.level);
        }
        if (!found.empty())
            listing_->setEnabled(true);
        else
            tell(this, g.gDialogTxt[MaintDialog::NoDoubles], shell::MsgButtons::Ok,
                 shell::MsgIcon::Exclamation);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
}

// The listed row itself is the entry to show, not some row that carries the same term.
void DoubleEntriesWindow::select(QListWidgetItem* item) {
    if (!item)
        return;
    shell::Shared& g = shell::shared();
    g.gWortID = item->data(IdRole).toInt();
    g.gEbene = static_cast<std::int16_t>(item->data(LevelRole).toInt());
    g.gEntryEditMode =
        g.gEbene > 1 ? shell::EntryEditMode::EditSubEntry : shell::EntryEditMode::EditMainEntry;
    show_->setEnabled(true);
}

void DoubleEntriesWindow::showEntry() {
    if (!jump_ || !jump_()) {
        shell::LogError(0, QStringLiteral("No word list is the active window."), kWindow);
        return;
    }
    close();
}

void DoubleEntriesWindow::writeList() {
    try {
        std::vector<DoubleEntry> items;
        items.reserve(std::size_t(list_->count()));
        for (int i = 0; i < list_->count(); ++i)
            items.push_back({0, 1, list_->item(i)->text()});
        const shell::Shared& g = shell::shared();
        const QString path = doubleEntriesFilePath(g.gDBPath);
        writeDoubleEntriesFile(path, items);
        tell(this, g.gDialogTxt[MaintDialog::ListSaved] + QStringLiteral(" ") + path, shell::MsgButtons::Ok,
             shell::MsgIcon::Information);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
}

void DoubleEntriesWindow::merge() {
    shell::Shared& g = shell::shared();
    if (running() || !g.gDB)
        return;
    try {
        if (countMissing())
            return;
        shell::ApplyUnicodeFonts(*this);
        if (tell(this, g.gDialogTxt[MaintDialog::MergeQuestion], shell::MsgButtons::OkCancel,
                 shell::MsgIcon::Exclamation) != shell::MsgAnswer::Ok)
            return;
        {
            const RunScope busy(*this);
            list_->clear();
            {
                shell::window::ModalRunProgress progress(this, label(MaintLabel::Processing));
                mergeDoubleEntries(*g.gDB, criterion(),
                                   {g.gProjektTyp, label(MaintLabel::MergedFrom), g.gIgnoreAtSort},
                                   [&progress](qint64 done, qint64 total) { progress.step(done, total); });
            }
            database::FlatProgressWindow flat(g, this);
            database::BuildFlatTables(*g.gDB, database::FlatBuildMode::Delta, flat,
                                      [](const jet::JetError& e) {
                                          shell::LogError(e, QString::fromLatin1(shell::SharedModuleSource));
                                      });
        }
        listing_->setEnabled(false);
        tell(this, g.gDialogTxt[MaintDialog::MergeDone], shell::MsgButtons::Ok, shell::MsgIcon::Information);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
}

} // namespace lexo::services
