#pragma once

#include "AssignmentChoice.h"

#include <QWidget>

class QListWidget;
class QPushButton;

namespace lexo::shell {

struct Shared;

// How a chooser's buttons and keys behave; each set of windows keeps the rules its users know.
enum class ChooserRules {
    // The import windows: a click on a row arms its button and the button's step disarms it;
    // Enter adds or removes; a name chosen again is marked in the chosen list.
    ArmedByClick,
    // The maintenance windows: the buttons follow the current rows, a row without a name is
    // never added, and Enter is left to the window.
    FollowCurrentRow,
};

// What differs between the choosers of the windows: the object names of the four controls
// (keys of the tests and the text notes), the label texts over the two lists and the rules.
struct ChooserSetup {
    const char* pickName;
    const char* chosenName;
    const char* addName;
    const char* removeName;
    int availableHeading; // gLabelTxt positions
    int chosenHeading;
    ChooserRules rules;
    int rowsInSight = 0; // the lists' least height in rows; 0 leaves it to the layout
};

// A pick list of the attributes or subject areas, the list of chosen names, and buttons to add
// the picked one and remove a chosen one. A name already chosen is refused with the kind's
// message.
class AssignmentChooser : public QWidget {
    Q_OBJECT
public:
    AssignmentChooser(const Shared& g, const ChooserSetup& setup, PropertyKind kind,
                      QWidget* parent = nullptr);

    // Fills the pick list for a kind and forgets the chosen items.
    void load(PropertyKind kind, std::vector<PickItem> items);
    // The same from the open collection's list of that kind; a failed read is logged under the
    // window's name and leaves the pick list empty.
    void loadFromCollection(PropertyKind kind, const QString& windowName);
    // New items for the pick list of the same kind; the chosen items stay.
    void refill(std::vector<PickItem> items);

    PropertyKind kind() const { return kind_; }
    const ChosenItems& chosen() const { return chosen_; }

    // The steps of the buttons, double-clicks and (by the import rules) Enter keys.
    void addPicked();
    void removeSelected();

    // Puts a widget left of the pick list, level with its top (the import windows' new-entry
    // button).
    void putBesidePicks(QWidget* widget);

    QListWidget* pickList() const { return pick_; }
    QListWidget* chosenList() const { return list_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }

signals:
    void chosenChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectArmedByClick();
    void connectFollowCurrentRow();
    void showPicks();

    const Shared& g_;
    ChooserRules rules_;
    PropertyKind kind_;
    std::vector<PickItem> items_;
    ChosenItems chosen_;
    QListWidget* pick_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* remove_;
};

} // namespace lexo::shell
