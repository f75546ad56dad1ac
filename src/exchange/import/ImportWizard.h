#pragma once

#include "AssignmentPage.h"
#include "ColumnMapping.h"
#include "ImportRun.h"
#include "exchange/common/ImportChoices.h"
#include "exchange/common/RunGuardedDialog.h"
#include "exchange/foreign/ForeignSource.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace lexo::shell {
struct Shared;
}
namespace lexo::shell::window {
class StatusLine;
}

namespace lexo::exchange {

class ForeignTableModel;
class TargetPreviewModel;

// frmImportExternalDB: the wizard over the rows of one foreign table. Its tabs walk the user
// through the column choices (header clicks), the attributes and subject areas, and the start of
// the run; it is shown modeless and closes itself after a run.
class ImportWizard : public RunGuardedDialog {
    Q_OBJECT
public:
    ImportWizard(shell::Shared& g, std::shared_ptr<const ForeignTable> table,
                 AssignmentPage::ListEditorOpener openListEditor, shell::window::StatusLine* status,
                 QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    const ColumnMapping& mapping() const { return mapping_; }
    LinkImportOption option() const;
    AssignmentPage* assignments() const { return assignments_; }
    QPushButton* startButton() const { return command1_; }
    QTableView* targetGrid() const { return grid2_; }

    // DataGrid1_HeadClick: a header click on grid 0..3.
    void headClick(int grid, int column);
    // Command1: asks, runs the import, shows the summary and closes the wizard.
    void start();

private:
    QWidget* gridTab(int grid, const QString& heading, const QString& instruction);
    QWidget* optionTab();
    QWidget* assignmentTab();
    QWidget* startTab();
    void applyOption();
    void applyCaptions();
    void goNext(WizardTab from);
    void refreshButtons();
    void runAndClose();
    ImportRunSettings settings() const;
    void showTarget();

    shell::Shared& g_;
    CollectionKind kind_;
    std::shared_ptr<const ForeignTable> table_;
    ForeignTableModel* model_;
    ColumnMapping mapping_;
    QTabWidget* tabs_;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    std::array<QTableView*, 4> grids_{};
    std::array<QLabel*, 4> choiceLabels_{};     // Label2, Label5(0..2)
    std::array<QLabel*, 4> headings_{};         // -, Label8(0), Label8(2), Label8(3)
    std::array<QLabel*, 4> instructions_{};     // Label1, Label4(0..2)
    std::array<QPushButton*, 5> nextButtons_{}; // Command4(1), Command4(0), Command5(0..2)
    AssignmentPage* assignments_ = nullptr;
    QPushButton* command1_ = nullptr;
    QTableView* grid2_ = nullptr;
    TargetPreviewModel* target_ = nullptr;
};

} // namespace lexo::exchange
