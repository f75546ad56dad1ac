#pragma once

#include "shell/AssignmentChoice.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace lexo::shell {
class AssignmentChooser;
}

namespace lexo::services {

class ServicesHubSession;

// frmDeleteEigenschaftSach: removes the chosen attributes, or subject areas, from every entry
// and meaning, marks the entries as changed and refreshes the report tables of changed entries.
// The window works in the kind it was loaded with; setKind to the other kind reloads it.
class AssignmentRemovalWindow : public QDialog {
    Q_OBJECT
public:
    AssignmentRemovalWindow(ServicesHubSession& session, shell::PropertyKind kind, QWidget* parent = nullptr);

    void setKind(shell::PropertyKind kind);
    shell::PropertyKind kind() const { return kind_; }

    shell::AssignmentChooser* chooser() const { return chooser_; }
    QCheckBox* entriesBox() const { return check1_; }
    QCheckBox* meaningsBox() const { return check2_; }
    QPushButton* startButton() const { return start_; }

    // Command1: the removal.
    void removeChosen();

private:
    void load();
    void updateStart();

    ServicesHubSession& session_;
    shell::PropertyKind kind_;
    shell::AssignmentChooser* chooser_;
    QCheckBox* check1_;
    QCheckBox* check2_;
    QPushButton* start_;
};

} // namespace lexo::services
