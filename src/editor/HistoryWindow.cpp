#include "HistoryWindow.h"
#include "EditorTexts.h"

#include "HistoryList.h"
#include "TabSupport.h"

#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/Shared.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexo::editor {

namespace {

const QString kWindow = QStringLiteral("frmHistory");
constexpr int kPeriodCaptions[] = {623, 617, 618, 619, 620, 621, 622};

HistoryKind kindOf(const shell::Shared& g) {
    return g.gHistoryMode == 2.0f ? HistoryKind::ChangedEntries : HistoryKind::NewEntries;
}

} // namespace

HistoryWindow::HistoryWindow(shell::Shared& g, HistoryHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), g_(g), hooks_(std::move(hooks)) {
    setObjectName(kWindow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(g_.gLabelTxt[EditorLabel::Period], this));
    period_ = new QComboBox(this);
    period_->setObjectName(QStringLiteral("Combo1"));
    for (int caption : kPeriodCaptions)
        period_->addItem(g_.gLabelTxt[caption]);
    layout->addWidget(period_);
    list_ = new QTableWidget(0, 1, this);
    list_->setObjectName(QStringLiteral("DataGrid1"));
    list_->setHorizontalHeaderLabels({g_.gLabelTxt[EditorLabel::Term]});
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    QFont font = list_->font();
    font.setFamily(g_.gFontVon.toString());
    list_->setFont(font);
    layout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    jump_ = new QPushButton(g_.gLabelTxt[EditorLabel::GoEntry], this);
    jump_->setObjectName(QStringLiteral("Command1"));
    jump_->setEnabled(false);
    auto* close = new QPushButton(g_.gLabelTxt[shell::LabelTxt::Close], this);
    close->setObjectName(QStringLiteral("Command2"));
    auto* help = new QPushButton(g_.gLabelTxt[shell::LabelTxt::Help], this);
    help->setObjectName(QStringLiteral("Command3"));
    auto* empty = new QPushButton(g_.gLabelTxt[EditorLabel::EmptyList], this);
    empty->setObjectName(QStringLiteral("Command4"));
    for (QPushButton* b : {jump_, close, help, empty})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(period_, &QComboBox::currentIndexChanged, this, &HistoryWindow::reload);
    connect(list_, &QTableWidget::cellClicked, this, [this](int row) {
        g_.gWortID = list_->item(row, 0)->data(Qt::UserRole).toInt();
        if (!list_->item(row, 0)->text().isEmpty())
            jump_->setEnabled(true);
    });
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (!list_->item(row, 0)->text().isEmpty())
            onJump();
    });
    connect(jump_, &QPushButton::clicked, this, &HistoryWindow::onJump);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(help, &QPushButton::clicked, this,
            [] { shell::ShowHelpTopic(QStringLiteral("html/lexo9fch.htm")); });
    connect(empty, &QPushButton::clicked, this, &HistoryWindow::onEmpty);
    resize(420, 480);
    shell::CenterForm(*this);
    reload();
}

void HistoryWindow::setTitle() {
    setWindowTitle(g_.gLabelTxt[kindOf(g_) == HistoryKind::NewEntries ? 598 : 597]);
}

void HistoryWindow::reload() {
    setTitle();
    list_->setRowCount(0);
    if (!g_.gDB)
        return;
    try {
        const auto rows =
            historyRows(*g_.gDB, kindOf(g_), period_->currentIndex(), QDateTime::currentDateTime());
        list_->setRowCount(static_cast<int>(rows.size()));
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            auto* item = new QTableWidgetItem(rows[static_cast<std::size_t>(i)].term);
            item->setData(Qt::UserRole, rows[static_cast<std::size_t>(i)].entryId);
            list_->setItem(i, 0, item);
        }
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void HistoryWindow::onJump() {
    try {
        g_.gJumpDBName = hooks_.openCollectionText ? hooks_.openCollectionText() : g_.gDBPath;
        g_.gEntryEditMode = 0;
        if (hooks_.jumpToEntry)
            hooks_.jumpToEntry();
        close();
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void HistoryWindow::onEmpty() {
    try {
        emptyHistory(*g_.gDB, kindOf(g_));
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

} // namespace lexo::editor
