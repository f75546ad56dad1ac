#include "CrossReferenceTab.h"
#include "EditorTexts.h"

#include "TabSupport.h"

#include "shell/Shared.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexo::editor {

namespace {

const QString kWindow = QStringLiteral("frmEintrag");

} // namespace

CrossReferenceTab::CrossReferenceTab(shell::Shared& g, DerivedData& derived, QWidget* parent)
    : QWidget(parent), g_(g), derived_(derived) {
    setObjectName(QStringLiteral("Frame13"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(g_.gLabelTxt[EditorLabel::CrossReferences], this), 0, 0, 1, 3);
    grid->addWidget(new QLabel(g_.gLabelTxt[EditorLabel::AllEntries] + QLatin1Char(':'), this), 1, 0);
    grid->addWidget(new QLabel(g_.gLabelTxt[EditorLabel::CrossReferencesTab] + QLatin1Char(':'), this), 1, 2);
    candidates_ = new QTableWidget(0, 1, this);
    candidates_->setObjectName(QStringLiteral("DataGrid6"));
    candidates_->setHorizontalHeaderLabels({g_.gLabelTxt[EditorLabel::Term]});
    candidates_->horizontalHeader()->setStretchLastSection(true);
    candidates_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    candidates_->setSelectionBehavior(QAbstractItemView::SelectRows);
    candidates_->setSelectionMode(QAbstractItemView::SingleSelection);
    candidates_->installEventFilter(this);
    grid->addWidget(candidates_, 2, 0);
    add_ = new QPushButton(QStringLiteral(">"), this);
    add_->setObjectName(QStringLiteral("SSCommand12"));
    remove_ = new QPushButton(QStringLiteral("<"), this);
    remove_->setObjectName(QStringLiteral("SSCommand13"));
    add_->setEnabled(false);
    remove_->setEnabled(false);
    // The buttons stay at the top beside the lists, which take the tab's height.
    auto* moves = new QVBoxLayout;
    moves->addWidget(add_);
    moves->addWidget(remove_);
    moves->addStretch(1);
    grid->addLayout(moves, 2, 1);
    references_ = new QListWidget(this);
    references_->setObjectName(QStringLiteral("List2"));
    references_->installEventFilter(this);
    grid->addWidget(references_, 2, 2);
    reverse_ = new QCheckBox(g_.gLabelTxt[EditorLabel::AlsoAddReverseCross], this);
    reverse_->setObjectName(QStringLiteral("Check2"));
    grid->addWidget(reverse_, 3, 0);
    grid->setRowStretch(2, 1);

    connect(add_, &QPushButton::clicked, this, &CrossReferenceTab::onAdd);
    connect(remove_, &QPushButton::clicked, this, &CrossReferenceTab::onRemove);
    connect(candidates_, &QTableWidget::cellClicked, this, [this] { add_->setEnabled(!term_.isEmpty()); });
    connect(candidates_, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (!term_.isEmpty() && !candidates_->item(row, 0)->text().isEmpty())
            onAdd();
    });
    connect(references_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { remove_->setEnabled(item && !item->text().isEmpty()); });
    connect(references_, &QListWidget::itemDoubleClicked, this, &CrossReferenceTab::onRemove);
}

void CrossReferenceTab::reload(std::int32_t entryId, const QString& term) {
    entryId_ = entryId;
    term_ = term;
    try {
        CrossReferenceStore store(*g_.gDB, derived_);
        const auto rows = store.candidates();
        candidates_->setRowCount(static_cast<int>(rows.size()));
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            auto* item = new QTableWidgetItem(rows[static_cast<std::size_t>(i)].term);
            item->setData(Qt::UserRole, rows[static_cast<std::size_t>(i)].id);
            item->setData(Qt::UserRole + 1, rows[static_cast<std::size_t>(i)].parentId);
            candidates_->setItem(i, 0, item);
        }
        fillReferences();
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

bool CrossReferenceTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == candidates_)
                onAdd();
            else if (watched == references_)
                onRemove();
            return watched == candidates_ || watched == references_;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CrossReferenceTab::fillReferences() {
    references_->clear();
    CrossReferenceStore store(*g_.gDB, derived_);
    for (const auto& row : store.referencesOf(entryId_)) {
        auto* item = new QListWidgetItem(row.term, references_);
        item->setData(Qt::UserRole, row.targetId);
    }
}

void CrossReferenceTab::onAdd() {
    const int row = candidates_->currentRow();
    if (term_.isEmpty() || row < 0)
        return;
    const QTableWidgetItem* item = candidates_->item(row, 0);
    const CandidateRow target{item->data(Qt::UserRole).toInt(), item->data(Qt::UserRole + 1).toInt(),
                              item->text()};
    try {
        CrossReferenceStore store(*g_.gDB, derived_);
        const auto result =
            store.add(entryId_, term_, target,
                      reverse_->isChecked() ? ReverseReference::Write : ReverseReference::Skip);
        if (result == CrossReferenceAdd::Duplicate) {
            shell::showMessage(g_.gDialogTxt[EditorDialog::CrossReference] + target.term +
                                   g_.gDialogTxt[EditorDialog::DuplicateSuffix],
                               shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, QStringLiteral("Lexomant"),
                               this);
            return;
        }
        if (result == CrossReferenceAdd::Added) {
            auto* added = new QListWidgetItem(target.term, references_);
            added->setData(Qt::UserRole, target.id);
        }
        add_->setEnabled(false);
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void CrossReferenceTab::onRemove() {
    QListWidgetItem* item = references_->currentItem();
    if (!item || item->text().isEmpty())
        return;
    try {
        CrossReferenceStore store(*g_.gDB, derived_);
        store.remove(entryId_, item->data(Qt::UserRole).toInt());
        delete item;
        if (references_->count() > 0)
            references_->setCurrentRow(0);
        remove_->setEnabled(false);
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

} // namespace lexo::editor
