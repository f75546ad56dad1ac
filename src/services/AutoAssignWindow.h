#pragma once

#include "AutoAssignStore.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace lexo::services {

// frmAutokat: first tab edits the auto-assign flags of one attribute and one subject area,
// second tab lists the flagged rows and clears them. Rows are chosen by id because names may
// repeat; each tick is written immediately.
class AutoAssignWindow : public QDialog {
    Q_OBJECT

public:
    explicit AutoAssignWindow(jet::Database& db, QWidget* parent = nullptr);

    QListWidget* pickList(MasterList list) const { return list == MasterList::Attributes ? list1_ : list2_; }
    QCheckBox* flagBox(MasterList list, AutoAssignFlag flag) const;
    // The overview list of the flag: DBList3..DBList6.
    QListWidget* overview(MasterList list, AutoAssignFlag flag) const;
    QTabWidget* tabs() const { return tabs_; }

    void clearFlag(AutoAssignFlag flag); // SSCommand1(0) and (1)

private:
    struct Side {
        MasterList list;
        QListWidget* pick;
        QCheckBox* entry;
        QCheckBox* meaning;
    };

    void build();
    void fillPick(const Side& side);
    void showRow(const Side& side);
    void writeFlag(const Side& side, AutoAssignFlag flag, bool on);
    void fillOverview();

    AutoAssignStore store_;
    QTabWidget* tabs_;
    QListWidget* list1_;
    QListWidget* list2_;
    QCheckBox* check1_;
    QCheckBox* check2_;
    QCheckBox* check3_;
    QCheckBox* check4_;
    QListWidget* overview_[4];
    QPushButton* clear_[2];
    QPushButton* close_;
    QPushButton* help_;
    bool filling_ = false;
};

} // namespace lexo::services
