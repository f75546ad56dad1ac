#pragma once

#include "shell/AssignmentChoice.h"

#include <QWidget>

#include <functional>

namespace lexo::shell {
class AssignmentChooser;
struct Shared;
} // namespace lexo::shell

namespace lexo::exchange {

// The attribute and subject-area page of the import windows: a chooser for each list of the
// open collection. The two new-entry buttons open the list editor through openListEditor
// (gFrmNewKategMode set before) and then refill both pick lists.
class AssignmentPage : public QWidget {
    Q_OBJECT
public:
    using ListEditorOpener = std::function<void()>;

    AssignmentPage(shell::Shared& g, ListEditorOpener openListEditor, QWidget* parent = nullptr);

    // Requeries both pick lists from the collection; the chosen lists stay.
    void refill();
    shell::ChosenAssignments chosen() const;

    shell::AssignmentChooser* attributes() const { return attributes_; }
    shell::AssignmentChooser* subjects() const { return subjects_; }

private:
    void newListEntry(shell::PropertyKind list);

    shell::Shared& g_;
    ListEditorOpener openListEditor_;
    shell::AssignmentChooser* attributes_;
    shell::AssignmentChooser* subjects_;
};

} // namespace lexo::exchange
