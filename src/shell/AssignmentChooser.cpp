#include "AssignmentChooser.h"

#include "LogError.h"
#include "Messages.h"
#include "Shared.h"
#include "TextPositions.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lexo::shell {

AssignmentChooser::AssignmentChooser(const Shared& g, const ChooserSetup& setup, PropertyKind kind,
                                     QWidget* parent)
    : QWidget(parent), g_(g), rules_(setup.rules), kind_(kind), pick_(new QListWidget(this)),
      list_(new QListWidget(this)), add_(new QPushButton(QStringLiteral(">"), this)),
      remove_(new QPushButton(QStringLiteral("<"), this)) {
    pick_->setObjectName(QString::fromLatin1(setup.pickName));
    list_->setObjectName(QString::fromLatin1(setup.chosenName));
    add_->setObjectName(QString::fromLatin1(setup.addName));
    remove_->setObjectName(QString::fromLatin1(setup.removeName));
    add_->setEnabled(false);
    remove_->setEnabled(false);

    // Column 0 stays empty unless a widget is put beside the pick list.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(g.gLabelTxt[setup.availableHeading], this), 0, 1);
    grid->addWidget(new QLabel(g.gLabelTxt[setup.chosenHeading], this), 0, 3);
    grid->addWidget(pick_, 1, 1, 2, 1);
    grid->addWidget(add_, 1, 2);
    grid->addWidget(remove_, 2, 2);
    grid->addWidget(list_, 1, 3, 2, 1);
    if (setup.rowsInSight > 0)
        for (QListWidget* list : {pick_, list_})
            list->setMinimumHeight(list->fontMetrics().height() * setup.rowsInSight + 2 * list->frameWidth());

    connect(pick_, &QListWidget::itemDoubleClicked, this, &AssignmentChooser::addPicked);
    connect(list_, &QListWidget::itemDoubleClicked, this, &AssignmentChooser::removeSelected);
    connect(add_, &QPushButton::clicked, this, &AssignmentChooser::addPicked);
    connect(remove_, &QPushButton::clicked, this, &AssignmentChooser::removeSelected);
    if (rules_ == ChooserRules::ArmedByClick)
        connectArmedByClick();
    else
        connectFollowCurrentRow();
}

void AssignmentChooser::connectArmedByClick() {
    connect(pick_, &QListWidget::itemClicked, add_, [this] { add_->setEnabled(true); });
    connect(list_, &QListWidget::itemClicked, remove_, [this] { remove_->setEnabled(true); });
    pick_->installEventFilter(this);
    list_->installEventFilter(this);
}

void AssignmentChooser::connectFollowCurrentRow() {
    connect(pick_, &QListWidget::currentRowChanged, this,
            [this](int row) { add_->setEnabled(row >= 0 && !pick_->item(row)->text().isEmpty()); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { remove_->setEnabled(row >= 0); });
}

bool AssignmentChooser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == pick_)
                addPicked();
            else if (watched == list_)
                removeSelected();
            else
                return QWidget::eventFilter(watched, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AssignmentChooser::putBesidePicks(QWidget* widget) {
    static_cast<QGridLayout*>(layout())->addWidget(widget, 1, 0);
}

void AssignmentChooser::showPicks() {
    pick_->clear();
    for (const PickItem& item : items_)
        pick_->addItem(item.name);
}

void AssignmentChooser::load(PropertyKind kind, std::vector<PickItem> items) {
    kind_ = kind;
    items_ = std::move(items);
    chosen_.clear();
    list_->clear();
    showPicks();
    add_->setEnabled(false);
    remove_->setEnabled(false);
    emit chosenChanged();
}

void AssignmentChooser::loadFromCollection(PropertyKind kind, const QString& windowName) {
    std::vector<PickItem> items;
    try {
        if (g_.gDB)
            items = readPickList(*g_.gDB, kind);
    } catch (const std::exception& e) {
        LogError(e, windowName);
    }
    load(kind, std::move(items));
}

void AssignmentChooser::refill(std::vector<PickItem> items) {
    items_ = std::move(items);
    showPicks();
}

void AssignmentChooser::addPicked() {
    const int row = pick_->currentRow();
    if (row < 0 || row >= static_cast<int>(items_.size()))
        return;
    const PickItem& item = items_[static_cast<size_t>(row)];
    if (rules_ == ChooserRules::FollowCurrentRow && item.name.isEmpty())
        return;
    const int at = chosen_.find(item.name);
    if (at >= 0) {
        if (rules_ == ChooserRules::ArmedByClick) {
            list_->setCurrentRow(at);
            remove_->setEnabled(true);
        }
        const int first =
            kind_ == PropertyKind::Attributes ? DialogTxt::AttributeTwice : DialogTxt::SubjectTwice;
        showMessage(g_.gDialogTxt[first] + item.name + g_.gDialogTxt[DialogTxt::AlreadyChosen],
                    MsgButtons::Ok, MsgIcon::Exclamation, g_.gLabelTxt[LabelTxt::ProgramName], window());
        return;
    }
    chosen_.add(item);
    list_->addItem(item.name);
    if (rules_ == ChooserRules::ArmedByClick) {
        add_->setEnabled(false);
        list_->clearSelection();
    }
    emit chosenChanged();
}

void AssignmentChooser::removeSelected() {
    const int row = list_->currentRow();
    if (row < 0 || (rules_ == ChooserRules::ArmedByClick && !list_->item(row)->isSelected()))
        return;
    chosen_.removeAt(row);
    delete list_->takeItem(row);
    if (rules_ == ChooserRules::ArmedByClick || chosen_.isEmpty())
        remove_->setEnabled(false);
    emit chosenChanged();
}

} // namespace lexo::shell
