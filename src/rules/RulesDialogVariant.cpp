// The variant page of the rule assistant: its boxes, the variant's attributes and subject areas.
#include "RulesDialog.h"

#include "RuleBoxes.h"
#include "RuleTexts.h"

#include "database/rows/EntrySortKey.h"

#include "shell/Messages.h"
#include "shell/Shared.h"

#include "jet/Database.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexo::rules {

namespace {

constexpr int kIdRole = Qt::UserRole;

QLabel* caption(const char* name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QListWidget* list(const char* name, QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QPushButton* arrow(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setEnabled(false);
    return b;
}

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString selectedText(const QListWidget* l) {
    const QListWidgetItem* item = l->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

} // namespace

void RulesDialog::buildVariantPage() {
    auto* page = new QWidget(tabs_);
    auto* outer = new QVBoxLayout(page);
    variantFrame_ = new QGroupBox(page);
    variantFrame_->setObjectName(QStringLiteral("Frame3"));
    outer->addWidget(variantFrame_);
    auto* v = new QVBoxLayout(variantFrame_);
    auto* explanation = caption("Label8", label(RuleLabel::VariantExplanation), variantFrame_);
    explanation->setWordWrap(true);
    v->addWidget(explanation);

    auto* grid = new QGridLayout;
    front_ = namedBox("Text3", variantFrame_);
    priority_ = namedBox("Text7", variantFrame_);
    search_ = namedBox("Text8", variantFrame_);
    within_ = namedBox("Text9", variantFrame_);
    replace_ = namedBox("Text10", variantFrame_);
    position_ = new QComboBox(variantFrame_);
    position_->setObjectName(QStringLiteral("Combo1"));
    position_->setEditable(true);
    position_->addItems(
        {label(RuleLabel::PositionStart), label(RuleLabel::PositionMiddle), label(RuleLabel::PositionEnd)});
    positionCount_ = namedBox("Text6", variantFrame_);
    positionText_ = namedBox("Text4", variantFrame_);
    back_ = namedBox("Text5", variantFrame_);
    digitsOnly(priority_, 0);
    digitsOnly(within_, 2);
    digitsOnly(positionCount_, 2);

    grid->addWidget(caption("Label3", label(RuleLabel::FrontLabel), variantFrame_), 0, 0);
    grid->addWidget(front_, 0, 1);
    grid->addWidget(caption("Label11", label(RuleLabel::Priority), variantFrame_), 0, 2);
    grid->addWidget(priority_, 0, 3);
    grid->addWidget(caption("Label12", label(RuleLabel::SearchLabel), variantFrame_), 1, 0);
    grid->addWidget(search_, 1, 1);
    grid->addWidget(caption("Label13", label(RuleLabel::WithinLabel), variantFrame_), 1, 2);
    grid->addWidget(within_, 1, 3);
    grid->addWidget(caption("Label14", label(RuleLabel::ReplaceLabel), variantFrame_), 1, 4);
    grid->addWidget(replace_, 1, 5);
    grid->addWidget(caption("Label4", label(RuleLabel::PositionHeading), variantFrame_), 2, 0, 1, 6);
    grid->addWidget(position_, 3, 0);
    grid->addWidget(positionCount_, 3, 1);
    grid->addWidget(caption("Label6", label(RuleLabel::PositionTextLabel), variantFrame_), 3, 2);
    grid->addWidget(positionText_, 3, 3);
    grid->addWidget(caption("Label5", label(RuleLabel::BackTextLabel), variantFrame_), 4, 0);
    grid->addWidget(back_, 4, 1);
    v->addLayout(grid);
    v->addWidget(buildAssignmentPanel());
    tabs_->addTab(page, QString());

    // Enter walks the boxes of the position step and the suffix.
    for (QLineEdit* e : {front_, positionText_, positionCount_, back_})
        e->installEventFilter(this);
}

QWidget* RulesDialog::buildAssignmentPanel() {
    auto* panel = new QWidget(variantFrame_);
    auto* g = new QGridLayout(panel);
    attributePick_ = list("DBList9", panel);
    attributeGrid_ = new QTableWidget(0, 2, panel);
    attributeGrid_->setObjectName(QStringLiteral("DBGridEigenschaftWert"));
    attributeGrid_->setHorizontalHeaderLabels({label(RuleLabel::AttributeColumn) + QLatin1Char(':'),
                                               label(RuleLabel::ValueColumn) + QLatin1Char(':')});
    attributeGrid_->verticalHeader()->hide();
    attributeGrid_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed);
    subjectPick_ = list("DBList11", panel);
    subjects_ = list("List6", panel);
    addAttribute_ = arrow("SSCommand1", QStringLiteral(">"), panel);
    removeAttribute_ = arrow("SSCommand2", QStringLiteral("<"), panel);
    addSubject_ = arrow("SSCommand7", QStringLiteral(">"), panel);
    removeSubject_ = arrow("SSCommand8", QStringLiteral("<"), panel);

    g->addWidget(caption("Label20", label(RuleLabel::AttributesAll), panel), 0, 0);
    g->addWidget(caption("Label10", label(RuleLabel::AttributesOfVariant), panel), 0, 2);
    g->addWidget(attributePick_, 1, 0, 2, 1);
    g->addWidget(addAttribute_, 1, 1);
    g->addWidget(removeAttribute_, 2, 1);
    g->addWidget(attributeGrid_, 1, 2, 2, 1);
    g->addWidget(caption("Label24", label(RuleLabel::AreasAll), panel), 3, 0);
    g->addWidget(caption("Label23", label(RuleLabel::AreasOfVariant), panel), 3, 2);
    g->addWidget(subjectPick_, 4, 0, 2, 1);
    g->addWidget(addSubject_, 4, 1);
    g->addWidget(removeSubject_, 5, 1);
    g->addWidget(subjects_, 4, 2, 2, 1);

    wireAssignmentPanel();
    return panel;
}

void RulesDialog::wireAssignmentPanel() {
    connect(addAttribute_, &QPushButton::clicked, this, &RulesDialog::onAddAttribute);
    connect(removeAttribute_, &QPushButton::clicked, this, &RulesDialog::onRemoveAttribute);
    connect(addSubject_, &QPushButton::clicked, this, &RulesDialog::onAddSubject);
    connect(removeSubject_, &QPushButton::clicked, this, &RulesDialog::onRemoveSubject);
    connect(attributePick_, &QListWidget::itemClicked, this, [this] { addAttribute_->setEnabled(true); });
    connect(attributePick_, &QListWidget::itemDoubleClicked, this, [this] {
        if (!selectedText(attributePick_).isEmpty())
            onAddAttribute();
    });
    connect(subjectPick_, &QListWidget::itemClicked, this, [this] { addSubject_->setEnabled(true); });
    connect(subjectPick_, &QListWidget::itemDoubleClicked, this, [this] {
        if (!selectedText(subjectPick_).isEmpty())
            onAddSubject();
    });
    connect(subjects_, &QListWidget::itemClicked, this, [this] {
        if (!selectedText(subjects_).isEmpty())
            removeSubject_->setEnabled(true);
    });
    connect(subjects_, &QListWidget::itemDoubleClicked, this, [this] {
        if (!selectedText(subjects_).isEmpty())
            onRemoveSubject();
    });
    auto nameCellChosen = [this] {
        const int row = attributeGrid_->currentRow();
        const QTableWidgetItem* name = row < 0 ? nullptr : attributeGrid_->item(row, 0);
        if (name && !name->text().isEmpty())
            removeAttribute_->setEnabled(true);
        return row;
    };
    connect(attributeGrid_, &QTableWidget::cellClicked, this, nameCellChosen);
    connect(attributeGrid_, &QTableWidget::cellDoubleClicked, this, [this, nameCellChosen] {
        nameCellChosen();
        onRemoveAttribute();
    });
    connect(attributeGrid_, &QTableWidget::cellChanged, this, &RulesDialog::onAttributeValueEdited);
    for (QListWidget* l : {attributePick_, subjectPick_, subjects_})
        l->installEventFilter(this);
}

bool RulesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (!isEnter(event))
        return QDialog::eventFilter(watched, event);
    if (watched == front_)
        positionText_->setFocus();
    else if (watched == positionText_)
        positionCount_->setFocus();
    else if (watched == positionCount_)
        back_->setFocus();
    else if (watched == back_)
        priority_->setFocus();
    else if (watched == attributePick_)
        onAddAttribute();
    else if (watched == subjectPick_)
        onAddSubject();
    else if (watched == subjects_)
        onRemoveSubject();
    else
        return QDialog::eventFilter(watched, event);
    return true;
}

void RulesDialog::fillChoiceLists() {
    struct Source {
        QListWidget* list;
        const char* query;
        const char* idField;
        const char* nameField;
    };
    for (const Source& s : {Source{attributePick_, "OrderWKategorie", "ID_WKategorie", "Kategorie"},
                            Source{subjectPick_, "OrderWSachgebiet", "ID_Sachgebiet", "Sachgebiet"}}) {
        s.list->clear();
        jet::Recordset rs = g_.gDB->openRecordset(QLatin1String(s.query), jet::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            auto* item = new QListWidgetItem(rs.value(QLatin1String(s.nameField)).toString(), s.list);
            item->setData(kIdRole, rs.value(QLatin1String(s.idField)));
        }
    }
}

PositionCaptions RulesDialog::positionCaptions() const {
    return {label(RuleLabel::PositionStart), label(RuleLabel::PositionMiddle), label(RuleLabel::PositionEnd)};
}

VariantPageTexts RulesDialog::pageTexts() const {
    return {search_->text(),          within_->text(),       replace_->text(),
            front_->text(),           positionText_->text(), positionCount_->text(),
            position_->currentText(), back_->text(),         priority_->text()};
}

void RulesDialog::showPageTexts(const VariantPageTexts& t) {
    search_->setText(t.search);
    within_->setText(t.searchWithin);
    replace_->setText(t.searchReplace);
    front_->setText(t.front);
    positionText_->setText(t.positionText);
    positionCount_->setText(t.positionCount);
    position_->setCurrentText(t.position);
    back_->setText(t.back);
    priority_->setText(t.priority);
}

void RulesDialog::clearVariantBoxes() {
    for (QLineEdit* e : {front_, positionText_, back_, positionCount_, search_, within_, replace_})
        e->clear();
}

void RulesDialog::loadShownVariant(int defaultPriority) {
    showPageTexts(pageTextsFrom(assistant_.shownVariant(), positionCaptions(), defaultPriority));
    loadAssignments();
}

void RulesDialog::loadAssignments() {
    reloadAttributeGrid();
    subjects_->clear();
    for (const VariantSubject& s : assistant_.store().subjects(assistant_.shownVariantId())) {
        auto* item = new QListWidgetItem(s.name, subjects_);
        item->setData(kIdRole, s.subjectId);
    }
}

void RulesDialog::reloadAttributeGrid() {
    fillingGrid_ = true;
    attributeGrid_->setRowCount(0);
    for (const VariantAttribute& a : assistant_.store().attributes(assistant_.shownVariantId())) {
        const int row = attributeGrid_->rowCount();
        attributeGrid_->insertRow(row);
        auto* name = new QTableWidgetItem(a.name);
        name->setData(kIdRole, a.attributeId);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        attributeGrid_->setItem(row, 0, name);
        attributeGrid_->setItem(row, 1, new QTableWidgetItem(a.value.value_or(QString())));
    }
    const int width = attributeGrid_->viewport()->width();
    attributeGrid_->setColumnWidth(0, int(width / 2.5));
    attributeGrid_->setColumnWidth(1, int(width / 2.5));
    fillingGrid_ = false;
}

void RulesDialog::onNextVariant() {
    try {
        switch (checkPairs(pageTexts())) {
        case PairCheck::SearchWithoutCount:
            warn(RuleDialog::SearchCountEmpty);
            within_->setFocus();
            return;
        case PairCheck::PositionTextWithoutCount:
            warn(RuleDialog::PositionCountEmpty);
            positionCount_->setFocus();
            return;
        case PairCheck::Complete:
            break;
        }
        attributeGrid_->setCurrentItem(nullptr); // stores a value still being typed
        assistant_.saveShown(variantWriteFrom(pageTexts(), positionCaptions()));
        if (assistant_.isLastVariant()) {
            nextVariant_->hide();
            finish_->show();
            tabs_->setTabEnabled(3, true);
            tabs_->setCurrentIndex(3);
            return;
        }
        assistant_.moveToNextVariant();
        const int shown = assistant_.variantNumber();
        variantFrame_->setTitle(label(RuleLabel::VariantCaption) + QLatin1Char(' ') +
                                database::signedNumber(shown));
        if (assistant_.mode() == AssistantMode::NewRule) {
            clearVariantBoxes();
            priority_->setText(QString::number(shown));
            loadAssignments();
        } else {
            loadShownVariant(shown);
        }
    } catch (const std::exception& e) {
        logError(e);
    }
}

void RulesDialog::onAddAttribute() {
    addAttribute_->setEnabled(false);
    const QListWidgetItem* chosen = attributePick_->currentItem();
    if (!chosen) // Enter with nothing chosen
        return;
    try {
        if (assistant_.store().addAttribute(assistant_.shownVariantId(), chosen->data(kIdRole).toInt()) ==
            LinkAdd::AlreadyThere) {
            shell::showMessage(g_.gDialogTxt[RuleDialog::AttributeTwiceStart] + chosen->text() +
                                   g_.gDialogTxt[RuleDialog::TwiceEnd],
                               shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, QStringLiteral("Lexomant"),
                               this);
            return;
        }
        reloadAttributeGrid();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void RulesDialog::onRemoveAttribute() {
    const int row = attributeGrid_->currentRow();
    const QTableWidgetItem* name = row < 0 ? nullptr : attributeGrid_->item(row, 0);
    if (!name || name->text().isEmpty())
        return;
    try {
        removeAttribute_->setEnabled(false);
        assistant_.store().removeAttribute(assistant_.shownVariantId(), name->data(kIdRole).toInt());
        reloadAttributeGrid();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void RulesDialog::onAttributeValueEdited(int row, int column) {
    if (fillingGrid_ || column != 1)
        return;
    try {
        assistant_.store().setAttributeValue(assistant_.shownVariantId(),
                                             attributeGrid_->item(row, 0)->data(kIdRole).toInt(),
                                             attributeGrid_->item(row, 1)->text());
    } catch (const std::exception& e) {
        logError(e);
        reloadAttributeGrid();
    }
}

void RulesDialog::onAddSubject() {
    const QListWidgetItem* chosen = subjectPick_->currentItem();
    if (!chosen) // Enter with nothing chosen
        return;
    try {
        for (int i = 0; i < subjects_->count(); ++i) {
            if (subjects_->item(i)->text().compare(chosen->text(), Qt::CaseSensitive) == 0) {
                subjects_->setCurrentRow(i);
                shell::showMessage(g_.gDialogTxt[RuleDialog::AreaTwiceStart] + chosen->text() +
                                       g_.gDialogTxt[RuleDialog::TwiceEnd],
                                   shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                                   label(RuleLabel::Title), this);
                return;
            }
        }
        const std::int32_t id = chosen->data(kIdRole).toInt();
        assistant_.store().addSubject(assistant_.shownVariantId(), id);
        auto* item = new QListWidgetItem(chosen->text(), subjects_);
        item->setData(kIdRole, id);
        addSubject_->setEnabled(false);
        subjects_->clearSelection();
        subjects_->setCurrentItem(nullptr);
    } catch (const std::exception& e) {
        logError(e);
    }
}

void RulesDialog::onRemoveSubject() {
    QListWidgetItem* item = subjects_->currentItem();
    if (!item || !item->isSelected() || item->text().isEmpty())
        return;
    try {
        assistant_.store().removeSubject(assistant_.shownVariantId(), item->data(kIdRole).toInt());
        delete item;
        removeSubject_->setEnabled(false);
    } catch (const std::exception& e) {
        logError(e);
    }
}

} // namespace lexo::rules
