#pragma once

#include "DoubleEntries.h"
#include "RunGuardedWindow.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace lexo::services {

// frmDoubles: finds entries with equal or equally beginning terms, lists them (each item keeps
// its entry's id and level), writes the list to DoubleEntries.txt, shows a listed entry in the
// word browser and merges the doubles. Modeless; disabled while a search or merge works.
class DoubleEntriesWindow : public RunGuardedWindow {
    Q_OBJECT

public:
    // Delivers the jump signal to the active word browser; false when there is none.
    using JumpToEntry = std::function<bool()>;

    explicit DoubleEntriesWindow(QWidget* parent = nullptr, JumpToEntry jump = {});

    DoubleCriterion criterion() const;
    QListWidget* list() const { return list_; }
    QRadioButton* sameTermOption() const { return option1_; }
    QRadioButton* firstCharactersOption() const { return option2_; }
    QLineEdit* countBox() const { return text1_; }
    QCheckBox* matchCaseBox() const { return check1_; }
    QPushButton* showButton() const { return show_; }
    QPushButton* listingButton() const { return listing_; }

    void search();    // Command1
    void showEntry(); // Command4
    void merge();     // Command5
    void writeList(); // Command6

private:
    void build();
    bool countMissing();
    void select(QListWidgetItem* item);

    JumpToEntry jump_;
    QRadioButton* option1_;
    QRadioButton* option2_;
    QLineEdit* text1_;
    QCheckBox* check1_;
    QListWidget* list_;
    QPushButton* search_;
    QPushButton* show_;
    QPushButton* merge_;
    QPushButton* listing_;
    QPushButton* close_;
    QPushButton* help_;
};

} // namespace lexo::services
