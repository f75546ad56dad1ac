#pragma once

#include "AssignmentStore.h"
#include "EntryEditor.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace lexo::editor {

class AttachmentTab;
class CrossReferenceTab;
class DerivedData;
class ExampleTableModel;
enum class ExampleEdit;
class MeaningTableModel;
class PictureTab;
class SoundPanel;
class UrlTab;

// Shows a text in the main window's status line; an empty text puts its default text back.
using StatusSink = std::function<void(const QString&)>;

// frmEintrag, the modal entry editor: binds its controls to EntryEditor and the stores and
// shows their messages. Each showing starts with activateForShowing(), never from a window
// activation event, so a closed message box cannot start a second new entry.
class EntryDialog : public QDialog {
    Q_OBJECT
public:
    EntryDialog(shell::Shared& shared, DerivedData& derived, QWidget* parent = nullptr);
    ~EntryDialog() override;

    void setStatusSink(StatusSink sink) { status_ = std::move(sink); }
    EntryEditor& editor() { return editor_; }
    // The activation; false when it failed (logged and shown; a new row it made is gone).
    bool activateForShowing();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildEntryTab();
    void buildExamplesTab();
    void buildListsTab();
    void buildRemarkTab();
    void buildMeaningAssignTab();
    void buildEntryAssignTab();
    void buildOtherTabs();
    // The picture, link, cross-reference and attachment tabs and the sound frame.
    void buildMediaTabs();
    void reloadMediaTab(int tab);
    void buildButtons();
    void applyCaptions();
    void applyModeLayout();
    void buildPalette();

    void showRecord();
    void reloadMeanings();
    void onTabChanged(int tab);
    void onTermChanged(const QString& text);
    void onTermEnter();
    void onSave(SaveButton button);
    // The question before an unsaved new row is given up (cancel, close box).
    enum class Discard { NothingToDiscard, KeepEditing, OnlyRowKept, Discarded };
    Discard confirmDiscard();
    void onCancel();
    void onMove(int step);
    void showHint(QObject* watched);

    void onAddMeaning();
    void onLookupTyped(const QString& text);
    void onChooseExampleMeaning();
    void onAddExample();
    void onDeleteExample();
    void onExampleEdited(ExampleEdit outcome);
    void onLoadRemark();
    // Apply Rule on the rules tab: the chosen rule on the entry gWortID.
    void onApplyRule();

    void wireAssignButtons(AssignmentOwner owner, std::array<QPushButton*, 4> buttons);
    void fillPickLists();
    void fillEntryAssignments();
    void fillMeaningAssignments();
    void onAssignAttribute(AssignmentOwner owner);
    void onRemoveAttribute(AssignmentOwner owner);
    void onAssignSubject(AssignmentOwner owner);
    void onRemoveSubject(AssignmentOwner owner);
    void onAttributeValueEdited(AssignmentOwner owner, int row, int column);
    void onOpenListsTab();
    void fillListsTab();
    void onListEdited(int which, int row, int column);
    // The list grid's Delete key: the row goes after the list's own question.
    void onDeleteListRow(int which, int row);
    // Enter and Delete in the editable grids; true when the key was used.
    bool onGridKey(QObject* watched, const QKeyEvent& key);

    std::int32_t selectedMeaningId() const { return selectedMeaningId_; }
    std::int32_t message(int dialogText, int buttons, int icon);
    void logError(const std::exception& error);
    void setStatus(const QString& text);
    QString label(int position) const;

    shell::Shared& g_;
    DerivedData& derived_;
    EntryEditor editor_;
    StatusSink status_;
    bool filling_ = false;
    bool saved_ = false;
    std::int32_t selectedMeaningId_ = 0;
    std::int32_t selectedExampleId_ = 0;
    QString lookupText_;
    int previousTab_ = 0;

    QTabWidget* tabs_ = nullptr;
    QLineEdit* term_ = nullptr;
    QLineEdit* pronunciation_ = nullptr;
    QLineEdit* priority_ = nullptr;
    QLabel* priorityLabel_ = nullptr;
    QCheckBox* inWork_ = nullptr;
    QLineEdit* palette_ = nullptr;
    QLabel* paletteLabel_ = nullptr;
    QLineEdit* newMeaning_ = nullptr;
    QPushButton* addMeaning_ = nullptr;
    QTableView* meanings_ = nullptr;
    MeaningTableModel* meaningModel_ = nullptr;
    QTableWidget* lookup_ = nullptr;
    QLabel* lookupLabel_ = nullptr;
    QListWidget* exampleMeanings_ = nullptr;
    QLabel* exampleMeaningLabel_ = nullptr;
    QTableView* examples_ = nullptr;
    ExampleTableModel* exampleModel_ = nullptr;
    QLineEdit* exampleText_ = nullptr;
    QLineEdit* exampleTranslation_ = nullptr;
    QPushButton* addExample_ = nullptr;
    QPushButton* deleteExample_ = nullptr;
    QTableWidget* attributeList_ = nullptr;
    QTableWidget* subjectList_ = nullptr;
    QPlainTextEdit* remark_ = nullptr;
    QListWidget* assignMeanings_ = nullptr;
    QLabel* assignMeaningLabel_ = nullptr;
    std::array<QListWidget*, 2> attributePicks_{};
    std::array<QListWidget*, 2> subjectPicks_{};
    std::array<QTableWidget*, 2> attributeGrids_{};
    std::array<QListWidget*, 2> subjectLists_{};
    // Per owner: assign attribute, remove attribute, assign subject area, remove subject area.
    std::array<std::array<QPushButton*, 4>, 2> assignButtons_{};
    std::array<QLabel*, 9> termLabels_{};
    std::array<QPushButton*, 4> saveButtons_{};
    QPushButton* cancel_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QListWidget* rules_ = nullptr;
    QPushButton* ruleApply_ = nullptr;
    PictureTab* pictureTab_ = nullptr;
    UrlTab* urlTab_ = nullptr;
    CrossReferenceTab* crossReferenceTab_ = nullptr;
    AttachmentTab* attachmentTab_ = nullptr;
    SoundPanel* soundPanel_ = nullptr;
};

} // namespace lexo::editor
