#include "AutoAssignWindow.h"

#include "MaintenanceTexts.h"

#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lexo::services {

namespace {

const QString kWindow = QStringLiteral("frmAutokat");

QString label(int i) {
    return shell::shared().gLabelTxt[i];
}

int overviewIndex(MasterList list, AutoAssignFlag flag) {
    return (flag == AutoAssignFlag::Entry ? 0 : 2) + (list == MasterList::Attributes ? 0 : 1);
}

QGroupBox* frameWith(QWidget* parent, const QString& name, const QString& caption,
                     std::initializer_list<QWidget*> widgets) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    return frame;
}

} // namespace

AutoAssignWindow::AutoAssignWindow(jet::Database& db, QWidget* parent)
    : QDialog(parent), store_(db), tabs_(new QTabWidget(this)), list1_(new QListWidget(this)),
      list2_(new QListWidget(this)), check1_(new QCheckBox(this)), check2_(new QCheckBox(this)),
      check3_(new QCheckBox(this)), check4_(new QCheckBox(this)), close_(new QPushButton(this)),
      help_(new QPushButton(this)) {
    setObjectName(kWindow);
    for (auto*& list : overview_)
        list = new QListWidget(this);
    for (auto*& button : clear_)
        button = new QPushButton(this);
    build();
    try {
        fillPick({MasterList::Attributes, list1_, check1_, check2_});
        fillPick({MasterList::SubjectAreas, list2_, check3_, check4_});
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
    shell::CenterForm(*this);
}

QCheckBox* AutoAssignWindow::flagBox(MasterList list, AutoAssignFlag flag) const {
    if (list == MasterList::Attributes)
        return flag == AutoAssignFlag::Entry ? check1_ : check2_;
    return flag == AutoAssignFlag::Entry ? check3_ : check4_;
}

QListWidget* AutoAssignWindow::overview(MasterList list, AutoAssignFlag flag) const {
    return overview_[overviewIndex(list, flag)];
}

void AutoAssignWindow::build() {
    const bool links = shell::shared().gProjektTyp == shell::DictionaryKind::LinkCollection;
    setWindowTitle(label(MaintLabel::ProgramName) + QStringLiteral(" - ") +
                   label(MaintLabel::AutoAssignTitle));
    list1_->setObjectName(QStringLiteral("DBList1"));
    list2_->setObjectName(QStringLiteral("DBList2"));
    const char* boxNames[] = {"Check1", "Check2", "Check3", "Check4"};
    QCheckBox* boxes[] = {check1_, check2_, check3_, check4_};
    for (int i = 0; i < 4; ++i) {
        boxes[i]->setObjectName(QLatin1String(boxNames[i]));
        boxes[i]->setText(label(i % 2 == 0 ? MaintLabel::TermFlag : MaintLabel::MeaningFlag));
        overview_[i]->setObjectName(QStringLiteral("DBList%1").arg(i + 3));
    }
    check2_->setVisible(!links);
    check4_->setVisible(!links);

    auto* hint = new QLabel(
        label(links ? MaintLabel::AutoAssignHintLinks : MaintLabel::AutoAssignHintDictionary), this);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->setWordWrap(true);

    auto* define = new QWidget(tabs_);
    auto* defineLayout = new QHBoxLayout(define);
    defineLayout->addWidget(frameWith(define, QStringLiteral("Frame2"), label(MaintLabel::Attributes),
                                      {list1_, check1_, check2_}));
    defineLayout->addWidget(
        frameWith(define, QStringLiteral("Frame6"), label(MaintLabel::Subjects), {list2_, check3_, check4_}));

    auto* overviewPage = new QWidget(tabs_);
    auto* grid = new QGridLayout(overviewPage);
    grid->addWidget(new QLabel(label(MaintLabel::AssignedAttributes), overviewPage), 0, 0);
    grid->addWidget(new QLabel(label(MaintLabel::AssignedSubjects), overviewPage), 0, 1);
    grid->addWidget(
        frameWith(overviewPage, QStringLiteral("Frame4"), label(MaintLabel::ForEntries), {overview_[0]}), 1,
        0);
    grid->addWidget(
        frameWith(overviewPage, QStringLiteral("Frame7"), label(MaintLabel::ForEntries), {overview_[1]}), 1,
        1);
    auto* meaningAttributes =
        frameWith(overviewPage, QStringLiteral("Frame1"), label(MaintLabel::ForMeanings), {overview_[2]});
    auto* meaningSubjects =
        frameWith(overviewPage, QStringLiteral("Frame3"), label(MaintLabel::ForMeanings), {overview_[3]});
    meaningAttributes->setVisible(!links);
    meaningSubjects->setVisible(!links);
    grid->addWidget(meaningAttributes, 2, 0);
    grid->addWidget(meaningSubjects, 2, 1);

    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->addTab(define, label(MaintLabel::DefineTab));
    tabs_->addTab(overviewPage, label(MaintLabel::OverviewTab));
    tabs_->setCurrentIndex(0);

    clear_[0]->setObjectName(QStringLiteral("SSCommand1_0"));
    clear_[1]->setObjectName(QStringLiteral("SSCommand1_1"));
    clear_[0]->setText(label(MaintLabel::ClearEntryFlags));
    clear_[1]->setText(label(MaintLabel::ClearMeaningFlags));
    close_->setObjectName(QStringLiteral("Command1"));
    close_->setText(label(MaintLabel::Ok));
    help_->setObjectName(QStringLiteral("Command2"));
    help_->setText(label(MaintLabel::Help));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear_[0]);
    buttons->addWidget(clear_[1]);
    buttons->addStretch();
    buttons->addWidget(close_);
    buttons->addWidget(help_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    const Side sides[] = {{MasterList::Attributes, list1_, check1_, check2_},
                          {MasterList::SubjectAreas, list2_, check3_, check4_}};
    for (const Side& side : sides) {
        connect(side.pick, &QListWidget::currentRowChanged, this, [this, side] { showRow(side); });
        connect(side.entry, &QCheckBox::toggled, this,
                [this, side](bool on) { writeFlag(side, AutoAssignFlag::Entry, on); });
        connect(side.meaning, &QCheckBox::toggled, this,
                [this, side](bool on) { writeFlag(side, AutoAssignFlag::Meaning, on); });
    }
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            fillOverview();
    });
    connect(clear_[0], &QPushButton::clicked, this, [this] { clearFlag(AutoAssignFlag::Entry); });
    connect(clear_[1], &QPushButton::clicked, this, [this] { clearFlag(AutoAssignFlag::Meaning); });
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(help_, &QPushButton::clicked, this, [] {
        try {
            shell::ShowHelpTopic(QStringLiteral("html\\lexo9f74.htm"));
        } catch (const std::exception& e) {
            shell::LogError(e, kWindow);
        }
    });
}

void AutoAssignWindow::fillPick(const Side& side) {
    filling_ = true;
    side.pick->clear();
    for (const AutoAssignRow& row : store_.rows(side.list)) {
        auto* item = new QListWidgetItem(row.name, side.pick);
        item->setData(Qt::UserRole, row.id);
        item->setData(Qt::UserRole + 1, row.entry);
        item->setData(Qt::UserRole + 2, row.meaning);
    }
    filling_ = false;
    side.pick->setCurrentRow(side.pick->count() > 0 ? 0 : -1);
    showRow(side);
}

void AutoAssignWindow::showRow(const Side& side) {
    const QListWidgetItem* item = side.pick->currentItem();
    filling_ = true;
    side.entry->setEnabled(item != nullptr);
    side.meaning->setEnabled(item != nullptr);
    side.entry->setChecked(item && item->data(Qt::UserRole + 1).toBool());
    side.meaning->setChecked(item && item->data(Qt::UserRole + 2).toBool());
    filling_ = false;
}

void AutoAssignWindow::writeFlag(const Side& side, AutoAssignFlag flag, bool on) {
    if (filling_)
        return;
    QListWidgetItem* item = side.pick->currentItem();
    if (!item)
        return;
    try {
        store_.setFlag(side.list, item->data(Qt::UserRole).toInt(), flag, on);
        item->setData(flag == AutoAssignFlag::Entry ? Qt::UserRole + 1 : Qt::UserRole + 2, on);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
}

void AutoAssignWindow::fillOverview() {
    try {
        for (MasterList list : {MasterList::Attributes, MasterList::SubjectAreas})
            for (AutoAssignFlag flag : {AutoAssignFlag::Entry, AutoAssignFlag::Meaning}) {
                QListWidget* view = overview(list, flag);
                view->clear();
                for (const AutoAssignRow& row : store_.flagged(list, flag))
                    view->addItem(row.name);
            }
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
}

// The boxes of the current rows follow the cleared flag, and so does the overview.
void AutoAssignWindow::clearFlag(AutoAssignFlag flag) {
    try {
        store_.clearEverywhere(flag);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
        return;
    }
    const int role = flag == AutoAssignFlag::Entry ? Qt::UserRole + 1 : Qt::UserRole + 2;
    const Side sides[] = {{MasterList::Attributes, list1_, check1_, check2_},
                          {MasterList::SubjectAreas, list2_, check3_, check4_}};
    for (const Side& side : sides) {
        for (int i = 0; i < side.pick->count(); ++i)
            side.pick->item(i)->setData(role, false);
        showRow(side);
    }
    fillOverview();
}

} // namespace lexo::services
