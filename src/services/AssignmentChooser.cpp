#include "AssignmentChooser.h"

#include "MasterListTable.h"
#include "ServicesHubTexts.h"
#include "ServicesWindowSupport.h"

#include "jet/Database.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lexo::services {

namespace {
constexpr int AttributeTwice = 29;
constexpr int SubjectTwice = 31;
constexpr int AlreadyChosen = 30;

// The rows of the pick list: OrderWKategorie or OrderWSachgebiet, by name.
std::vector<shell::PickItem> loadPickList(jet::Database& db, shell::PropertyKind kind) {
    const MasterListTable t = masterListTable(
        kind == shell::PropertyKind::Attributes ? MasterList::Attributes : MasterList::SubjectAreas);
    jet::Recordset rs = db.openRecordset(QString::fromLatin1(t.query), jet::RecordsetType::Snapshot);
    const QString idField = QString::fromLatin1(t.key);
    const QString nameField = QString::fromLatin1(t.name);
    std::vector<shell::PickItem> items;
    for (; !rs.eof(); rs.moveNext())
        items.push_back({rs.value(idField).toLongLong(), rs.value(nameField).toString()});
    return items;
}

} // namespace

AssignmentChooser::AssignmentChooser(const shell::Shared& g, QWidget* parent)
    : QWidget(parent), g_(g), pick_(new QListWidget(this)), list_(new QListWidget(this)),
      add_(new QPushButton(QStringLiteral(">"), this)), remove_(new QPushButton(QStringLiteral("<"), this)) {
    pick_->setObjectName(QStringLiteral("DBList1"));
    list_->setObjectName(QStringLiteral("List1"));
    add_->setObjectName(QStringLiteral("SSCommand3"));
    remove_->setObjectName(QStringLiteral("SSCommand4"));
    add_->setEnabled(false);
    remove_->setEnabled(false);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(g.gLabelTxt.at(HubLabel::Available), this), 0, 0);
    layout->addWidget(new QLabel(g.gLabelTxt.at(HubLabel::Chosen), this), 0, 2);
    layout->addWidget(pick_, 1, 0, 2, 1);
    layout->addWidget(add_, 1, 1);
    layout->addWidget(remove_, 2, 1);
    layout->addWidget(list_, 1, 2, 2, 1);
    // Ten rows in sight, so that a choice does not scroll out of view.
    for (QListWidget* list : {pick_, list_})
        list->setMinimumHeight(list->fontMetrics().height() * 10 + 2 * list->frameWidth());

    connect(pick_, &QListWidget::currentRowChanged, this,
            [this](int row) { add_->setEnabled(row >= 0 && !pick_->item(row)->text().isEmpty()); });
    connect(pick_, &QListWidget::itemDoubleClicked, this, &AssignmentChooser::addPicked);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { remove_->setEnabled(row >= 0); });
    connect(list_, &QListWidget::itemDoubleClicked, this, &AssignmentChooser::removeSelected);
    connect(add_, &QPushButton::clicked, this, &AssignmentChooser::addPicked);
    connect(remove_, &QPushButton::clicked, this, &AssignmentChooser::removeSelected);
}

void AssignmentChooser::load(shell::PropertyKind kind, std::vector<shell::PickItem> items) {
    kind_ = kind;
    items_ = std::move(items);
    chosen_.clear();
    pick_->clear();
    list_->clear();
    for (const shell::PickItem& item : items_)
        pick_->addItem(item.name);
    add_->setEnabled(false);
    remove_->setEnabled(false);
    emit chosenChanged();
}

void AssignmentChooser::loadFromCollection(shell::PropertyKind kind, const QString& windowName) {
    std::vector<shell::PickItem> items;
    try {
        if (g_.gDB)
            items = loadPickList(*g_.gDB, kind);
    } catch (const std::exception& e) {
        shell::LogError(e, windowName);
    }
    load(kind, std::move(items));
}

void AssignmentChooser::addPicked() {
    const int row = pick_->currentRow();
    if (row < 0 || row >= static_cast<int>(items_.size()) || items_[static_cast<size_t>(row)].name.isEmpty())
        return;
    const shell::PickItem& item = items_[static_cast<size_t>(row)];
    if (chosen_.add(item) == shell::AddResult::Duplicate) {
        const int first = kind_ == shell::PropertyKind::Attributes ? AttributeTwice : SubjectTwice;
        hubTellExclamation(g_, g_.gDialogTxt[first] + item.name + g_.gDialogTxt[AlreadyChosen], this);
        return;
    }
    list_->addItem(item.name);
    emit chosenChanged();
}

void AssignmentChooser::removeSelected() {
    const int row = list_->currentRow();
    if (row < 0)
        return;
    chosen_.removeAt(row);
    delete list_->takeItem(row);
    if (chosen_.isEmpty())
        remove_->setEnabled(false);
    emit chosenChanged();
}

} // namespace lexo::services
