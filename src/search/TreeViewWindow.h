#pragma once

#include "OverviewList.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

namespace lexo::shell {
struct Shared;
}

namespace lexo::search {

class SearchHost;

// frmTreeView: the overview list in the mode gViewNo gives, one instance for the run. Groups
// open on demand and long lists come a page at a time; a chosen entry is jumped to.
class TreeViewWindow : public QWidget {
    Q_OBJECT
public:
    TreeViewWindow(shell::Shared& g, SearchHost& host, QWidget* parent = nullptr);

    // Shows the window and lists the mode gViewNo gives, from the start.
    void showForMode();
    bool jumpToChosen();
    QTreeWidget* tree() const { return tree_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reload();
    void fillGroups(int collection, const PageKey& after);
    void fillMembers(QTreeWidgetItem* group, const PageKey& after);
    void onExpanded(QTreeWidgetItem* item);
    void onActivated(QTreeWidgetItem* item);
    void loadMore(QTreeWidgetItem* moreItem);
    // The open collections are still the ones listed; otherwise the list is read anew.
    bool sameCollections();

    shell::Shared& g_;
    SearchHost& host_;
    QTreeWidget* tree_ = nullptr;
    QPushButton* jump_ = nullptr;
    std::unique_ptr<OverviewList> list_;
    QStringList paths_; // of the collections listed
};

} // namespace lexo::search
