#pragma once

#include "shell/AssignmentChoice.h"

#include <QDialog>

class QPushButton;

namespace lexo::shell {
class AssignmentChooser;
}

namespace lexo::services {

class ServicesHubSession;

// frmDeleteEintragEigenschaftSach: deletes every entry that carries one of the chosen
// attributes, or subject areas, itself. The window works in the kind it was loaded with;
// setKind to the other kind reloads it.
class EntryDeletionWindow : public QDialog {
    Q_OBJECT
public:
    EntryDeletionWindow(ServicesHubSession& session, shell::PropertyKind kind, QWidget* parent = nullptr);

    void setKind(shell::PropertyKind kind);
    shell::PropertyKind kind() const { return kind_; }
    shell::AssignmentChooser* chooser() const { return chooser_; }
    QPushButton* startButton() const { return start_; }

    // Command1: the deletion.
    void deleteChosen();

private:
    void load();

    ServicesHubSession& session_;
    shell::PropertyKind kind_;
    shell::AssignmentChooser* chooser_;
    QPushButton* start_;
};

} // namespace lexo::services
