#pragma once

#include "shell/AssignmentChoice.h"

#include <QWidget>

#include <functional>

class QListWidget;
class QPushButton;

namespace lexo::jet {
class Database;
}
namespace lexo::shell {
struct Shared;
}

namespace lexo::exchange {

// The attribute and subject-area chooser of the import windows: the pick lists of the open
// collection, the chosen lists and their buttons. The two new-entry buttons open the list
// editor through openListEditor (gFrmNewKategMode set before) and then refill both pick lists.
class AssignmentChooser : public QWidget {
    Q_OBJECT
public:
    using ListEditorOpener = std::function<void()>;

    AssignmentChooser(shell::Shared& g, ListEditorOpener openListEditor, QWidget* parent = nullptr);

    // Requeries both pick lists from OrderWKategorie and OrderWSachgebiet; the chosen lists stay.
    void refill();
    shell::ChosenAssignments chosen() const { return shell::chosenAssignments(attributes_, subjects_); }

    QListWidget* attributePicks() const { return dbList9_; }
    QListWidget* subjectPicks() const { return dbList11_; }
    QListWidget* chosenAttributes() const { return list1_; }
    QListWidget* chosenSubjects() const { return list6_; }

    // The add and remove steps of the buttons, double-clicks and Enter keys.
    void addAttribute();
    void addSubject();
    void removeAttribute();
    void removeSubject();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Side {
        QListWidget* picks;
        QListWidget* chosenList;
        shell::ChosenItems* chosen;
        QPushButton* add;
        QPushButton* remove;
    };
    void add(const Side& side, int duplicateText, const QString& title);
    void remove(const Side& side);
    enum class MasterList { Attributes, SubjectAreas };
    void newListEntry(MasterList list);
    void fillPicks(QListWidget* list, const QString& query, const QString& nameField, const QString& idField);
    void connectSide(const Side& side, const std::function<void()>& onAdd,
                     const std::function<void()>& onRemove);

    shell::Shared& g_;
    ListEditorOpener openListEditor_;
    shell::ChosenItems attributes_;
    shell::ChosenItems subjects_;
    QListWidget* dbList9_;
    QListWidget* dbList11_;
    QListWidget* list1_;
    QListWidget* list6_;
    QPushButton* ssCommand1_;
    QPushButton* ssCommand2_;
    QPushButton* ssCommand7_;
    QPushButton* ssCommand8_;
};

} // namespace lexo::exchange
