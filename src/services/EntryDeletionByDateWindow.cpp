#include "EntryDeletionByDateWindow.h"

#include "ServicesHubSession.h"
#include "ServicesHubTexts.h"
#include "ServicesWindowSupport.h"

#include "database/rows/EntrySortKey.h"

#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexo::services {

namespace {

const QString kWindowName = QStringLiteral("frmDeleteEntries");
const QString kShownFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");

namespace DateText {
constexpr int From = 726;
constexpr int To = 727;
constexpr int Created = 728;
constexpr int LastChange = 729;
constexpr int Preview = 234;
constexpr int Term = 139;
constexpr int Question = 190;
constexpr int Deleted = 175;
constexpr int DeletedCount = 191;
} // namespace DateText

QDateTimeEdit* makePicker(QWidget* parent, const QString& name) {
    auto* picker = new QDateTimeEdit(QDateTime::currentDateTime(), parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(kShownFormat);
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace

EntryDeletionByDateWindow::EntryDeletionByDateWindow(ServicesHubSession& session, QWidget* parent)
    : QDialog(parent), session_(session), created_(new QRadioButton(this)),
      lastChange_(new QRadioButton(this)), from_(makePicker(this, QStringLiteral("DTPicker1_0"))),
      to_(makePicker(this, QStringLiteral("DTPicker1_1"))), fromText_(new QLabel(this)),
      toText_(new QLabel(this)), preview_(new QPushButton(this)), delete_(new QPushButton(this)),
      grid_(new QTableWidget(0, 1, this)) {
    const shell::Shared& g = session_.shared();
    hubSetUpWindow(*this, kWindowName);
    setWindowTitle(g.gLabelTxt[HubLabel::DeleteByDate]);
    created_->setObjectName(QStringLiteral("Option1_0"));
    lastChange_->setObjectName(QStringLiteral("Option1_1"));
    created_->setText(g.gLabelTxt[DateText::Created]);
    lastChange_->setText(g.gLabelTxt[DateText::LastChange]);
    created_->setChecked(true);
    preview_->setObjectName(QStringLiteral("Command4"));
    delete_->setObjectName(QStringLiteral("Command1"));
    preview_->setText(g.gLabelTxt[DateText::Preview]);
    delete_->setText(g.gLabelTxt[HubLabel::Delete]);
    QPushButton* cancel = hubCloseButton(*this, g, QStringLiteral("Command3"));
    QPushButton* help = hubHelpButton(*this, g, QStringLiteral("Command2"),
                                      QStringLiteral("html\\html\\stichwortloeschen.html"));
    fromText_->setText(from_->dateTime().toString(kShownFormat));
    toText_->setText(to_->dateTime().toString(kShownFormat));

    // DataGrid1Design: one read-only column of terms in the source font.
    grid_->setObjectName(QStringLiteral("DataGrid1"));
    grid_->setHorizontalHeaderLabels({g.gLabelTxt[DateText::Term]});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setTabKeyNavigation(false);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->verticalHeader()->hide();
    hubApplyFontName(*grid_, g.gFontVon);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(created_);
    layout->addWidget(lastChange_);
    auto* range = new QGridLayout;
    range->addWidget(new QLabel(g.gLabelTxt[DateText::From] + QLatin1Char(':'), this), 0, 0);
    range->addWidget(from_, 0, 1);
    range->addWidget(fromText_, 0, 2);
    range->addWidget(new QLabel(g.gLabelTxt[DateText::To] + QLatin1Char(':'), this), 1, 0);
    range->addWidget(to_, 1, 1);
    range->addWidget(toText_, 1, 2);
    layout->addLayout(range);
    layout->addWidget(grid_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview_);
    buttons->addWidget(delete_);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    preview_->setEnabled(false);
    delete_->setEnabled(false);

    connect(from_, &QDateTimeEdit::dateTimeChanged, this, &EntryDeletionByDateWindow::rangeChanged);
    connect(to_, &QDateTimeEdit::dateTimeChanged, this, &EntryDeletionByDateWindow::rangeChanged);
    connect(preview_, &QPushButton::clicked, this, &EntryDeletionByDateWindow::showPreview);
    connect(delete_, &QPushButton::clicked, this, &EntryDeletionByDateWindow::deleteInPeriod);
}

// The two ends are compared for equality to the second only, not for order.
void EntryDeletionByDateWindow::rangeChanged() {
    fromText_->setText(from_->dateTime().toString(kShownFormat));
    toText_->setText(to_->dateTime().toString(kShownFormat));
    const bool differ = fromText_->text() != toText_->text();
    preview_->setEnabled(differ);
    delete_->setEnabled(differ);
}

shell::StampField EntryDeletionByDateWindow::stampField() const {
    return lastChange_->isChecked() ? shell::StampField::LastChange : shell::StampField::Created;
}

void EntryDeletionByDateWindow::showPreview() {
    shell::Shared& g = session_.shared();
    if (!g.gDB)
        return;
    try {
        const std::vector<shell::DatedEntry> entries =
            shell::entriesInPeriod(*g.gDB, stampField(), from_->dateTime(), to_->dateTime());
        grid_->setRowCount(static_cast<int>(entries.size()));
        for (int row = 0; row < grid_->rowCount(); ++row)
            grid_->setItem(row, 0, new QTableWidgetItem(entries[static_cast<size_t>(row)].term));
    } catch (const std::exception& e) {
        shell::LogError(e, kWindowName);
    }
}

void EntryDeletionByDateWindow::deleteInPeriod() {
    shell::Shared& g = session_.shared();
    if (!g.gDB || session_.busy()) {
        QApplication::beep();
        return;
    }
    if (!hubAskYesNo(g, g.gDialogTxt[DateText::Question], this)) {
        close();
        return;
    }
    ServiceRun run(session_);
    qint64 deleted = 0;
    try {
        std::vector<qint64> ids;
        for (const shell::DatedEntry& e :
             shell::entriesInPeriod(*g.gDB, stampField(), from_->dateTime(), to_->dateTime()))
            ids.push_back(e.id);
        deleted = shell::deleteEntries(*g.gDB, ids);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindowName);
        return;
    }
    hubTellInformation(g,
                       g.gDialogTxt[DateText::Deleted] + QLatin1Char('\r') +
                           g.gDialogTxt[DateText::DeletedCount] + QLatin1Char(' ') +
                           database::signedNumber(deleted),
                       this);
    close();
}

} // namespace lexo::services
