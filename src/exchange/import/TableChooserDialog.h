#pragma once

#include "exchange/foreign/ForeignSource.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QRadioButton;

namespace lexo::shell {
struct Shared;
}

namespace lexo::exchange {

// frmListTables: the tables, or on request the views, of a foreign source; OK hands the chosen
// name back. A window closed without OK yields the empty name.
class TableChooserDialog : public QDialog {
    Q_OBJECT
public:
    TableChooserDialog(const shell::Shared& g, const ForeignSource& source, QWidget* parent = nullptr);

    // The table confirmed with OK (becomes gSourceTable); empty after Cancel.
    QString chosenTable() const { return chosen_; }

private:
    void fill(TableKind kind);
    void takeChoice();

    const ForeignSource& source_;
    QRadioButton* option1_;
    QRadioButton* option2_;
    QListWidget* list1_;
    QPushButton* command1_;
    QString chosen_;
};

} // namespace lexo::exchange
