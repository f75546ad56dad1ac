#pragma once

#include "shell/AssignmentChoice.h"

#include <QWidget>

#include <functional>

class QListWidget;
class QPushButton;

namespace lexo::shell {
struct Shared;
}

namespace lexo::services {

// The chooser of the removal and deletion windows: a pick list of the attributes or subject
// areas, the list of chosen names, and buttons to add the picked one and remove a chosen one.
// A name already chosen is refused with the kind's message.
class AssignmentChooser : public QWidget {
    Q_OBJECT
public:
    AssignmentChooser(const shell::Shared& g, QWidget* parent = nullptr);

    // Fills the pick list for a kind and forgets the chosen items.
    void load(shell::PropertyKind kind, std::vector<shell::PickItem> items);
    // The same from the open collection's list of that kind; a failed read is logged under the
    // window's name and leaves the pick list empty.
    void loadFromCollection(shell::PropertyKind kind, const QString& windowName);
    shell::PropertyKind kind() const { return kind_; }
    const shell::ChosenItems& chosen() const { return chosen_; }

    // SSCommand3 and SSCommand4.
    void addPicked();
    void removeSelected();

    QListWidget* pickList() const { return pick_; }
    QListWidget* chosenList() const { return list_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }

signals:
    void chosenChanged();

private:
    const shell::Shared& g_;
    shell::PropertyKind kind_ = shell::PropertyKind::Attributes;
    std::vector<shell::PickItem> items_;
    shell::ChosenItems chosen_;
    QListWidget* pick_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* remove_;
};

} // namespace lexo::services
