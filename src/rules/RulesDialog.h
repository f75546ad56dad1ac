#pragma once

#include "RuleAssistant.h"
#include "VariantPage.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::rules {

// frmRules, the modal rule assistant: the rule page (name, save mode, number of variants), one
// variant page per variant with its attributes and subject areas, and the closing page. The
// steps and writes are RuleAssistant's and RuleStore's; this window binds the controls.
class RulesDialog : public QDialog {
    Q_OBJECT
public:
    RulesDialog(shell::Shared& shared, AssistantMode mode, std::int32_t ruleId, QWidget* parent = nullptr);

    // The load's failures are logged and shown; the window then opens with what it reached.
    void load();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRulePages();
    void buildVariantPage();
    QWidget* buildAssignmentPanel();
    void wireAssignmentPanel();
    void buildButtons();
    void applyCaptions();
    void fillChoiceLists();

    void onTabChanged(int tab);
    void onNext();
    void onNextOnNamePage();
    void onNextOnCountPage();
    void onBack();
    void onNextVariant();

    VariantPageTexts pageTexts() const;
    void showPageTexts(const VariantPageTexts& texts);
    void clearVariantBoxes();
    void loadShownVariant(int defaultPriority);
    void loadAssignments();
    void reloadAttributeGrid();

    void onAddAttribute();
    void onRemoveAttribute();
    void onAttributeValueEdited(int row, int column);
    void onAddSubject();
    void onRemoveSubject();

    PositionCaptions positionCaptions() const;
    QString label(int position) const;
    void warn(int dialogText);
    void logError(const std::exception& error);

    shell::Shared& g_;
    RuleAssistant assistant_;
    bool fillingGrid_ = false;

    QTabWidget* tabs_ = nullptr;
    QLineEdit* name_ = nullptr;              // Text1
    QRadioButton* toSub_ = nullptr;          // Option1
    QRadioButton* toRemark_ = nullptr;       // Option2
    QLineEdit* count_ = nullptr;             // Text2
    QGroupBox* variantFrame_ = nullptr;      // Frame3
    QLineEdit* front_ = nullptr;             // Text3
    QLineEdit* priority_ = nullptr;          // Text7
    QLineEdit* search_ = nullptr;            // Text8
    QLineEdit* within_ = nullptr;            // Text9
    QLineEdit* replace_ = nullptr;           // Text10
    QComboBox* position_ = nullptr;          // Combo1
    QLineEdit* positionCount_ = nullptr;     // Text6
    QLineEdit* positionText_ = nullptr;      // Text4
    QLineEdit* back_ = nullptr;              // Text5
    QListWidget* attributePick_ = nullptr;   // DBList9
    QTableWidget* attributeGrid_ = nullptr;  // DBGridEigenschaftWert
    QListWidget* subjectPick_ = nullptr;     // DBList11
    QListWidget* subjects_ = nullptr;        // List6
    QPushButton* addAttribute_ = nullptr;    // SSCommand1
    QPushButton* removeAttribute_ = nullptr; // SSCommand2
    QPushButton* addSubject_ = nullptr;      // SSCommand7
    QPushButton* removeSubject_ = nullptr;   // SSCommand8
    QPushButton* cancel_ = nullptr;          // Command1
    QPushButton* help_ = nullptr;            // Command2
    QPushButton* next_ = nullptr;            // Command3
    QPushButton* backButton_ = nullptr;      // Command4
    QPushButton* nextVariant_ = nullptr;     // Command5
    QPushButton* finish_ = nullptr;          // Command6
};

} // namespace lexo::rules
