#include "EntryDialog.h"

#include "EditorTexts.h"
#include "ListStore.h"

#include "shell/Messages.h"
#include "shell/Shared.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace lexo::editor {

namespace {

int slot(AssignmentOwner owner) {
    return owner == AssignmentOwner::Entry ? 0 : 1;
}

std::int32_t idOf(const QListWidgetItem* item) {
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Enter in a pick list does what the button beside it does; the key goes no further, so it
// never reaches the dialog's buttons.
class EnterRunsClick : public QObject {
public:
    EnterRunsClick(QWidget* list, QPushButton* button) : QObject(list), button_(button) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        emit button_->clicked();
        return true;
    }

private:
    QPushButton* button_;
};

} // namespace

void EntryDialog::buildListsTab() {
    QWidget* page = tabs_->widget(2);
    for (int which = 0; which < 2; ++which) {
        auto* frame = new QGroupBox(page);
        frame->setObjectName(which == 0 ? QStringLiteral("Frame2") : QStringLiteral("Frame1"));
        auto* l = new QVBoxLayout(frame);
        auto* grid = new QTableWidget(0, 2, frame);
        grid->setObjectName(which == 0 ? QStringLiteral("DBGrid3") : QStringLiteral("DBGrid4"));
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        l->addWidget(grid);
        page->layout()->addWidget(frame);
        (which == 0 ? attributeList_ : subjectList_) = grid;
        grid->installEventFilter(this);
        connect(grid, &QTableWidget::cellChanged, this,
                [this, which](int row, int column) { onListEdited(which, row, column); });
    }
}

void EntryDialog::buildMeaningAssignTab() {
    QWidget* page = tabs_->widget(4);
    auto* frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame4"));
    auto* l = new QHBoxLayout(frame);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(frame));
    assignMeanings_ = new QListWidget(frame);
    assignMeanings_->setObjectName(QStringLiteral("DataGrid4"));
    left->addWidget(assignMeanings_);
    assignMeaningLabel_ = new QLabel(frame);
    assignMeaningLabel_->setObjectName(QStringLiteral("WindowedLabel2_1"));
    left->addWidget(assignMeaningLabel_);
    l->addLayout(left);
    page->layout()->addWidget(frame);
    page->layout()->addWidget(termLabels_[1]);
    connect(assignMeanings_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!item || item->text().isEmpty())
            return;
        selectedMeaningId_ = idOf(item);
        assignMeaningLabel_->setText(item->text());
        attributePicks_[1]->setEnabled(true);
        subjectPicks_[1]->setEnabled(true);
        try {
            fillMeaningAssignments();
        } catch (const std::exception& e) {
            logError(e);
        }
    });
    auto* body = new QVBoxLayout;
    l->addLayout(body);
    attributePicks_[1] = new QListWidget(frame);
    attributePicks_[1]->setObjectName(QStringLiteral("DBList5"));
    subjectPicks_[1] = new QListWidget(frame);
    subjectPicks_[1]->setObjectName(QStringLiteral("DBList7"));
    attributeGrids_[1] = new QTableWidget(0, 2, frame);
    attributeGrids_[1]->setObjectName(QStringLiteral("DBGridWortbedEigenschaftWert"));
    subjectLists_[1] = new QListWidget(frame);
    subjectLists_[1]->setObjectName(QStringLiteral("List5"));
    const std::array<QWidget*, 4> shown{attributePicks_[1], attributeGrids_[1], subjectPicks_[1],
                                        subjectLists_[1]};
    for (QWidget* w : shown)
        body->addWidget(w);
    for (std::size_t i = 1; i < shown.size(); ++i)
        QWidget::setTabOrder(shown[i - 1], shown[i]);
    auto* buttons = new QHBoxLayout;
    const QString names[] = {"SSCommand3", "SSCommand4",    "SSCommand5",
                             "SSCommand6", "SSCommand10_0", "SSCommand10_1"};
    const QString texts[] = {"+", "-", "+", "-", "...", "..."};
    std::array<QPushButton*, 6> b{};
    for (int i = 0; i < 6; ++i)
        buttons->addWidget(b[i] = button(names[i], texts[i], frame));
    body->addLayout(buttons);
    wireAssignButtons(AssignmentOwner::Meaning, {b[0], b[1], b[2], b[3]});
    connect(b[4], &QPushButton::clicked, this, &EntryDialog::onOpenListsTab);
    connect(b[5], &QPushButton::clicked, this, &EntryDialog::onOpenListsTab);
    connect(attributeGrids_[1], &QTableWidget::cellChanged, this,
            [this](int row, int column) { onAttributeValueEdited(AssignmentOwner::Meaning, row, column); });
    connect(attributePicks_[1], &QListWidget::itemDoubleClicked, this,
            [this] { onAssignAttribute(AssignmentOwner::Meaning); });
    connect(subjectPicks_[1], &QListWidget::itemDoubleClicked, this,
            [this] { onAssignSubject(AssignmentOwner::Meaning); });
    connect(subjectLists_[1], &QListWidget::itemDoubleClicked, this,
            [this] { onRemoveSubject(AssignmentOwner::Meaning); });
}

void EntryDialog::buildEntryAssignTab() {
    QWidget* page = tabs_->widget(5);
    auto* frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame8"));
    auto* body = new QVBoxLayout(frame);
    attributePicks_[0] = new QListWidget(frame);
    attributePicks_[0]->setObjectName(QStringLiteral("DBList9"));
    subjectPicks_[0] = new QListWidget(frame);
    subjectPicks_[0]->setObjectName(QStringLiteral("DBList11"));
    attributeGrids_[0] = new QTableWidget(0, 2, frame);
    attributeGrids_[0]->setObjectName(QStringLiteral("DBGridEigenschaftWert"));
    subjectLists_[0] = new QListWidget(frame);
    subjectLists_[0]->setObjectName(QStringLiteral("List6"));
    const std::array<QWidget*, 4> shown{attributePicks_[0], attributeGrids_[0], subjectPicks_[0],
                                        subjectLists_[0]};
    for (QWidget* w : shown)
        body->addWidget(w);
    for (std::size_t i = 1; i < shown.size(); ++i)
        QWidget::setTabOrder(shown[i - 1], shown[i]);
    auto* buttons = new QHBoxLayout;
    const QString names[] = {"SSCommand1", "SSCommand2",    "SSCommand7",
                             "SSCommand8", "SSCommand10_2", "SSCommand10_3"};
    const QString texts[] = {"+", "-", "+", "-", "...", "..."};
    std::array<QPushButton*, 6> b{};
    for (int i = 0; i < 6; ++i)
        buttons->addWidget(b[i] = button(names[i], texts[i], frame));
    body->addLayout(buttons);
    page->layout()->addWidget(frame);
    page->layout()->addWidget(termLabels_[3]);
    wireAssignButtons(AssignmentOwner::Entry, {b[0], b[1], b[2], b[3]});
    connect(b[4], &QPushButton::clicked, this, &EntryDialog::onOpenListsTab);
    connect(b[5], &QPushButton::clicked, this, &EntryDialog::onOpenListsTab);
    connect(attributeGrids_[0], &QTableWidget::cellChanged, this,
            [this](int row, int column) { onAttributeValueEdited(AssignmentOwner::Entry, row, column); });
    connect(attributePicks_[0], &QListWidget::itemDoubleClicked, this,
            [this] { onAssignAttribute(AssignmentOwner::Entry); });
    connect(subjectPicks_[0], &QListWidget::itemDoubleClicked, this,
            [this] { onAssignSubject(AssignmentOwner::Entry); });
    connect(subjectLists_[0], &QListWidget::itemDoubleClicked, this,
            [this] { onRemoveSubject(AssignmentOwner::Entry); });
}

void EntryDialog::wireAssignButtons(AssignmentOwner owner, std::array<QPushButton*, 4> buttons) {
    const int s = slot(owner);
    assignButtons_[s] = buttons;
    for (QPushButton* b : buttons)
        b->setEnabled(false);
    connect(buttons[0], &QPushButton::clicked, this, [this, owner] { onAssignAttribute(owner); });
    connect(buttons[1], &QPushButton::clicked, this, [this, owner] { onRemoveAttribute(owner); });
    connect(buttons[2], &QPushButton::clicked, this, [this, owner] { onAssignSubject(owner); });
    connect(buttons[3], &QPushButton::clicked, this, [this, owner] { onRemoveSubject(owner); });
    // A choice in a list enables the button beside it; the entry side needs a term.
    auto allowed = [this, owner](const QListWidgetItem* item) {
        return item && !item->text().isEmpty() &&
               (owner == AssignmentOwner::Meaning || !termLabels_[0]->text().isEmpty());
    };
    connect(attributePicks_[s], &QListWidget::itemClicked, this,
            [buttons, allowed](QListWidgetItem* item) { buttons[0]->setEnabled(allowed(item)); });
    connect(subjectPicks_[s], &QListWidget::itemClicked, this,
            [buttons, allowed](QListWidgetItem* item) { buttons[2]->setEnabled(allowed(item)); });
    connect(attributeGrids_[s], &QTableWidget::cellClicked, this, [this, s, buttons](int row, int) {
        const QTableWidgetItem* name = attributeGrids_[s]->item(row, 0);
        buttons[1]->setEnabled(name && !name->text().isEmpty());
    });
    connect(subjectLists_[s], &QListWidget::itemClicked, this,
            [buttons](QListWidgetItem* item) { buttons[3]->setEnabled(item != nullptr); });
    new EnterRunsClick(attributePicks_[s], buttons[0]);
    new EnterRunsClick(subjectPicks_[s], buttons[2]);
    new EnterRunsClick(subjectLists_[s], buttons[3]);
}

void EntryDialog::fillPickLists() {
    const auto attributes = ListStore(*g_.gDB, ListKind::Attributes).rows();
    const auto subjects = ListStore(*g_.gDB, ListKind::SubjectAreas).rows();
    for (int i = 0; i < 2; ++i) {
        attributePicks_[i]->clear();
        subjectPicks_[i]->clear();
        for (const ListRow& r : attributes)
            (new QListWidgetItem(r.name, attributePicks_[i]))->setData(Qt::UserRole, r.id);
        for (const ListRow& r : subjects)
            (new QListWidgetItem(r.name, subjectPicks_[i]))->setData(Qt::UserRole, r.id);
    }
    const bool meaningChosen = selectedMeaningId_ != 0 && !assignMeaningLabel_->text().isEmpty();
    attributePicks_[1]->setEnabled(meaningChosen);
    subjectPicks_[1]->setEnabled(meaningChosen);
}

static void fillAssignments(QTableWidget* grid, QListWidget* list, const AssignmentStore& store,
                            std::int32_t owner, const QString& nameCaption, const QString& valueCaption) {
    const QSignalBlocker block(grid);
    grid->setRowCount(0);
    grid->setHorizontalHeaderLabels({nameCaption + QLatin1Char(':'), valueCaption + QLatin1Char(':')});
    list->clear();
    if (owner == 0)
        return;
    for (const AttributeAssignment& a : store.attributesOf(owner)) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        auto* name = new QTableWidgetItem(a.name);
        name->setData(Qt::UserRole, a.attributeId);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        grid->setItem(row, 0, name);
        grid->setItem(row, 1, new QTableWidgetItem(a.value));
    }
    for (const SubjectAssignment& s : store.subjectsOf(owner))
        (new QListWidgetItem(s.name, list))->setData(Qt::UserRole, s.subjectId);
}

void EntryDialog::fillEntryAssignments() {
    fillAssignments(attributeGrids_[0], subjectLists_[0],
                    AssignmentStore(*g_.gDB, derived_, AssignmentOwner::Entry), g_.gWortID,
                    label(EditorLabel::AttributeColumn), label(EditorLabel::ValueColumn));
}

void EntryDialog::fillMeaningAssignments() {
    fillAssignments(attributeGrids_[1], subjectLists_[1],
                    AssignmentStore(*g_.gDB, derived_, AssignmentOwner::Meaning), selectedMeaningId_,
                    label(EditorLabel::AttributeColumn), label(EditorLabel::ValueColumn));
}

void EntryDialog::onAssignAttribute(AssignmentOwner owner) {
    const int s = slot(owner);
    QListWidgetItem* pick = attributePicks_[s]->currentItem();
    const std::int32_t ownerId = owner == AssignmentOwner::Entry ? g_.gWortID : selectedMeaningId_;
    if (!pick || ownerId == 0 || (owner == AssignmentOwner::Entry && termLabels_[0]->text().isEmpty()))
        return;
    assignButtons_[s][0]->setEnabled(false);
    try {
        if (AssignmentStore(*g_.gDB, derived_, owner).assignAttribute(ownerId, idOf(pick)) ==
            AssignResult::Duplicate) {
            shell::showMessage(g_.gDialogTxt[EditorDialog::AttributeDuplicate] + pick->text() +
                                   g_.gDialogTxt[EditorDialog::DuplicateSuffix],
                               shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, label(EditorLabel::Title),
                               this);
            return;
        }
        owner == AssignmentOwner::Entry ? fillEntryAssignments() : fillMeaningAssignments();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void EntryDialog::onRemoveAttribute(AssignmentOwner owner) {
    const int s = slot(owner);
    QTableWidget* grid = attributeGrids_[s];
    QTableWidgetItem* item = grid->currentRow() >= 0 ? grid->item(grid->currentRow(), 0) : nullptr;
    const std::int32_t ownerId = owner == AssignmentOwner::Entry ? g_.gWortID : selectedMeaningId_;
    if (!item || item->text().isEmpty())
        return;
    assignButtons_[s][1]->setEnabled(false);
    try {
        AssignmentStore(*g_.gDB, derived_, owner).removeAttribute(ownerId, item->data(Qt::UserRole).toInt());
        owner == AssignmentOwner::Entry ? fillEntryAssignments() : fillMeaningAssignments();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void EntryDialog::onAssignSubject(AssignmentOwner owner) {
    const int s = slot(owner);
    QListWidgetItem* pick = subjectPicks_[s]->currentItem();
    const std::int32_t ownerId = owner == AssignmentOwner::Entry ? g_.gWortID : selectedMeaningId_;
    if (!pick || ownerId == 0 || (owner == AssignmentOwner::Entry && termLabels_[0]->text().isEmpty()))
        return;
    try {
        if (AssignmentStore(*g_.gDB, derived_, owner).assignSubject(ownerId, idOf(pick)) ==
            AssignResult::Duplicate) {
            shell::showMessage(g_.gDialogTxt[EditorDialog::SubjectDuplicate] + pick->text() +
                                   g_.gDialogTxt[EditorDialog::DuplicateSuffix],
                               shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, label(EditorLabel::Title),
                               this);
            return;
        }
        assignButtons_[s][2]->setEnabled(false);
        owner == AssignmentOwner::Entry ? fillEntryAssignments() : fillMeaningAssignments();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void EntryDialog::onRemoveSubject(AssignmentOwner owner) {
    const int s = slot(owner);
    QListWidgetItem* item = subjectLists_[s]->currentItem();
    const std::int32_t ownerId = owner == AssignmentOwner::Entry ? g_.gWortID : selectedMeaningId_;
    if (!item)
        return;
    try {
        AssignmentStore(*g_.gDB, derived_, owner).removeSubject(ownerId, idOf(item));
        assignButtons_[s][3]->setEnabled(false);
        owner == AssignmentOwner::Entry ? fillEntryAssignments() : fillMeaningAssignments();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void EntryDialog::onAttributeValueEdited(AssignmentOwner owner, int row, int column) {
    if (column != 1)
        return;
    QTableWidget* grid = attributeGrids_[slot(owner)];
    const std::int32_t ownerId = owner == AssignmentOwner::Entry ? g_.gWortID : selectedMeaningId_;
    try {
        AssignmentStore(*g_.gDB, derived_, owner)
            .setAttributeValue(ownerId, grid->item(row, 0)->data(Qt::UserRole).toInt(),
                               grid->item(row, 1)->text());
    } catch (const std::exception& e) {
        logError(e);
        owner == AssignmentOwner::Entry ? fillEntryAssignments() : fillMeaningAssignments();
    }
}

void EntryDialog::onOpenListsTab() {
    tabs_->setTabEnabled(2, true);
    tabs_->setCurrentIndex(2);
}

void EntryDialog::fillListsTab() {
    for (int which = 0; which < 2; ++which) {
        QTableWidget* grid = which == 0 ? attributeList_ : subjectList_;
        const QSignalBlocker block(grid);
        grid->setRowCount(0);
        grid->setHorizontalHeaderLabels(
            {label(which == 0 ? EditorLabel::AttributeListName : EditorLabel::SubjectListName),
             label(EditorLabel::ListAbbreviation)});
        for (const ListRow& r :
             ListStore(*g_.gDB, which == 0 ? ListKind::Attributes : ListKind::SubjectAreas).rows()) {
            const int row = grid->rowCount();
            grid->insertRow(row);
            auto* name = new QTableWidgetItem(r.name);
            name->setData(Qt::UserRole, r.id);
            grid->setItem(row, 0, name);
            grid->setItem(row, 1, new QTableWidgetItem(r.abbreviation));
        }
    }
    attributeList_->setFocus();
}

void EntryDialog::onDeleteListRow(int which, int row) {
    QTableWidget* grid = which == 0 ? attributeList_ : subjectList_;
    const QTableWidgetItem* name = grid->item(row, 0);
    if (!name)
        return;
    const int question = which == 0 ? EditorDialog::AttributeListDelete : EditorDialog::SubjectListDelete;
    if (message(question, int(shell::MsgButtons::YesNo), int(shell::MsgIcon::Question)) !=
        shell::MsgAnswer::Yes)
        return;
    try {
        ListStore(*g_.gDB, which == 0 ? ListKind::Attributes : ListKind::SubjectAreas)
            .remove(name->data(Qt::UserRole).toInt());
    } catch (const std::exception& e) {
        logError(e);
    }
    fillListsTab();
}

void EntryDialog::onListEdited(int which, int row, int column) {
    QTableWidget* grid = which == 0 ? attributeList_ : subjectList_;
    ListStore store(*g_.gDB, which == 0 ? ListKind::Attributes : ListKind::SubjectAreas);
    const auto id = grid->item(row, 0)->data(Qt::UserRole).toInt();
    const QString text = grid->item(row, column)->text();
    try {
        if (column == 0 && text.isEmpty()) {
            const int question =
                which == 0 ? EditorDialog::AttributeListDelete : EditorDialog::SubjectListDelete;
            if (message(question, int(shell::MsgButtons::YesNo), int(shell::MsgIcon::Question)) ==
                shell::MsgAnswer::Yes)
                store.remove(id);
        } else if (column == 0) {
            store.rename(id, text);
        } else {
            if (text.size() > kAbbreviationLimit)
                message(EditorDialog::AbbreviationTooLong, int(shell::MsgButtons::Ok),
                        int(shell::MsgIcon::Information));
            store.setAbbreviation(id, text);
        }
    } catch (const std::exception& e) {
        logError(e);
    }
    QMetaObject::invokeMethod(
        this, [this] { fillListsTab(); }, Qt::QueuedConnection);
}

} // namespace lexo::editor
