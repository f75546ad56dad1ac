#pragma once

#include "ListImport.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

namespace lexo::shell {
struct Shared;
}

namespace lexo::exchange {

// frmImport: the source collection's attribute or subject-area names beside the open
// collection's; OK makes the open list the composed one, Add all takes every missing name.
class ListImportDialog : public QDialog {
    Q_OBJECT
public:
    // refreshFilterLists refills the filter dialog's pick lists after a change.
    ListImportDialog(shell::Shared& g, jet::Database& source, MasterListKind kind,
                     std::function<void()> refreshFilterLists, QWidget* parent = nullptr);

    QListWidget* sourceList() const { return dbList1_; }
    QListWidget* chosenList() const { return list1_; }
    QPushButton* okButton() const { return command2_; }

    void addSelected();
    void removeSelected();
    void replace(); // OK
    void addAll();  // Add all

private:
    bool ask(int question);
    void finished(int message);

    shell::Shared& g_;
    MasterListKind kind_;
    std::vector<ListRow> sourceRows_;
    std::function<void()> refreshFilterLists_;
    QListWidget* dbList1_;
    QListWidget* list1_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* command2_;
};

} // namespace lexo::exchange
