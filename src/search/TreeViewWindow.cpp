#include "TreeViewWindow.h"

#include "EntryJump.h"
#include "SearchTexts.h"

#include "jet/Database.h"
#include "shell/CenterForm.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lexo::search {

namespace {

const QString kWindow = QStringLiteral("frmTreeView");
constexpr int kPageRows = 200;

// What an item of the tree stands for.
enum class ItemKind { Group = 1, Member, More, Placeholder };
constexpr int kKindRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kDatabaseRole = Qt::UserRole + 2;
constexpr int kCollectionRole = Qt::UserRole + 3;
constexpr int kEntryRole = Qt::UserRole + 4;
constexpr int kKeyRole = Qt::UserRole + 5;   // a More item: sort key after which the next page starts
constexpr int kKeyIdRole = Qt::UserRole + 6; // and its id

ItemKind kindOf(const QTreeWidgetItem* item) {
    return static_cast<ItemKind>(item->data(0, kKindRole).toInt());
}

OverviewNode nodeOf(const QTreeWidgetItem* item) {
    OverviewNode n;
    n.id = item->data(0, kIdRole).toInt();
    n.caption = item->text(0);
    n.databaseName = item->data(0, kDatabaseRole).toString();
    n.collection = item->data(0, kCollectionRole).toInt();
    n.isEntry = item->data(0, kEntryRole).toBool();
    return n;
}

QTreeWidgetItem* makeItem(const OverviewNode& n, ItemKind kind, const QString& suffix) {
    auto* item = new QTreeWidgetItem;
    QString caption = n.caption;
    if (!n.detail.isEmpty())
        caption += QStringLiteral(" (") + n.detail + u')';
    if (n.members >= 0)
        caption += QStringLiteral(" (") + QString::number(n.members) + u')';
    item->setText(0, caption + suffix);
    item->setData(0, kKindRole, static_cast<int>(kind));
    item->setData(0, kIdRole, n.id);
    item->setData(0, kDatabaseRole, n.databaseName);
    item->setData(0, kCollectionRole, n.collection);
    item->setData(0, kEntryRole, n.isEntry);
    return item;
}

QTreeWidgetItem* makeMoreItem(const QString& caption, int collection, const PageKey& next) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, caption);
    item->setData(0, kKindRole, static_cast<int>(ItemKind::More));
    item->setData(0, kCollectionRole, collection);
    item->setData(0, kKeyRole, next.sortKey);
    item->setData(0, kKeyIdRole, next.id);
    QFont font = item->font(0);
    font.setItalic(true);
    item->setFont(0, font);
    return item;
}

// An item that opens: its children are read when it is first expanded.
void addPlaceholder(QTreeWidgetItem* group) {
    auto* placeholder = new QTreeWidgetItem;
    placeholder->setData(0, kKindRole, static_cast<int>(ItemKind::Placeholder));
    group->addChild(placeholder);
}

QStringList pathsOf(const std::vector<OpenCollection>& collections) {
    QStringList paths;
    for (const OpenCollection& c : collections)
        paths << c.db->path();
    return paths;
}

int captionOf(OverviewMode mode) {
    switch (mode) {
    case OverviewMode::Attributes:
        return SearchLabel::OverviewAttributes;
    case OverviewMode::SubjectAreas:
        return SearchLabel::OverviewSubjects;
    case OverviewMode::CrossReferences:
        break;
    }
    return SearchLabel::OverviewCrossReferences;
}

} // namespace

TreeViewWindow::TreeViewWindow(shell::Shared& g, SearchHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), g_(g), host_(host) {
    setObjectName(kWindow);
    auto* layout = new QVBoxLayout(this);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    tree_->setExpandsOnDoubleClick(true);
    layout->addWidget(tree_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    jump_ = new QPushButton(g_.gLabelTxt[SearchLabel::Jump], this);
    jump_->setObjectName(QStringLiteral("Command1"));
    jump_->setEnabled(false);
    auto* close = new QPushButton(g_.gLabelTxt[SearchLabel::Close], this);
    close->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(jump_);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(tree_, &QTreeWidget::itemExpanded, this, &TreeViewWindow::onExpanded);
    connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { onActivated(item); });
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { jump_->setEnabled(item && item->data(0, kEntryRole).toBool()); });
    // A long first level goes on when the user scrolls to its end.
    connect(tree_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value < tree_->verticalScrollBar()->maximum() || tree_->topLevelItemCount() == 0)
            return;
        QTreeWidgetItem* last = tree_->topLevelItem(tree_->topLevelItemCount() - 1);
        if (kindOf(last) == ItemKind::More)
            loadMore(last);
    });
    connect(jump_, &QPushButton::clicked, this, &TreeViewWindow::jumpToChosen);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(420, 560);
    shell::CenterForm(*this);
}

void TreeViewWindow::showForMode() {
    reload();
    show();
    raise();
    activateWindow();
    tree_->setFocus();
}

void TreeViewWindow::reload() {
    const auto mode = static_cast<OverviewMode>(qBound<int>(0, g_.gViewNo, 2));
    setWindowTitle(g_.gLabelTxt[captionOf(mode)]);
    tree_->clear();
    const std::vector<OpenCollection> collections = openCollections(g_);
    paths_ = pathsOf(collections);
    list_ = std::make_unique<OverviewList>(collections, mode);
    for (int i = 0; i < static_cast<int>(collections.size()); ++i)
        fillGroups(i, {});
    if (tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0));
}

bool TreeViewWindow::sameCollections() {
    if (list_ && pathsOf(openCollections(g_)) == paths_)
        return true;
    reload();
    return false;
}

void TreeViewWindow::fillGroups(int collection, const PageKey& after) {
    // With several files open each group says which file it belongs to.
    const QString suffix =
        paths_.size() > 1 ? QStringLiteral(" – ") + QFileInfo(paths_[collection]).fileName() : QString();
    try {
        const NodePage page = list_->groups(collection, after, kPageRows);
        QList<QTreeWidgetItem*> items;
        for (const OverviewNode& n : page.nodes) {
            QTreeWidgetItem* item = makeItem(n, ItemKind::Group, suffix);
            if (n.members != 0)
                addPlaceholder(item);
            items << item;
        }
        if (page.next)
            items << makeMoreItem(g_.gLabelTxt[SearchLabel::More], collection, *page.next);
        tree_->addTopLevelItems(items);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
}

void TreeViewWindow::fillMembers(QTreeWidgetItem* group, const PageKey& after) {
    try {
        const NodePage page = list_->members(nodeOf(group), after, kPageRows);
        QList<QTreeWidgetItem*> items;
        for (const OverviewNode& n : page.nodes)
            items << makeItem(n, ItemKind::Member, QString());
        if (page.next)
            items << makeMoreItem(g_.gLabelTxt[SearchLabel::More], nodeOf(group).collection, *page.next);
        group->addChildren(items);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
}

void TreeViewWindow::onExpanded(QTreeWidgetItem* item) {
    if (item->childCount() != 1 || kindOf(item->child(0)) != ItemKind::Placeholder)
        return;
    if (!sameCollections())
        return;
    delete item->takeChild(0);
    fillMembers(item, {});
}

void TreeViewWindow::loadMore(QTreeWidgetItem* moreItem) {
    if (!sameCollections())
        return;
    const PageKey after{moreItem->data(0, kKeyRole).toString(), moreItem->data(0, kKeyIdRole).toInt()};
    QTreeWidgetItem* parent = moreItem->parent();
    const int collection = moreItem->data(0, kCollectionRole).toInt();
    delete moreItem;
    if (parent)
        fillMembers(parent, after);
    else
        fillGroups(collection, after);
}

void TreeViewWindow::onActivated(QTreeWidgetItem* item) {
    if (!item)
        return;
    if (kindOf(item) == ItemKind::More) {
        loadMore(item);
        return;
    }
    if (item->data(0, kEntryRole).toBool())
        jumpToChosen();
}

bool TreeViewWindow::jumpToChosen() {
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item || !item->data(0, kEntryRole).toBool() || !sameCollections())
        return false;
    const OverviewNode n = nodeOf(item);
    return jumpToEntry(g_, host_, n.id, n.databaseName, kWindow);
}

void TreeViewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lexo::search
