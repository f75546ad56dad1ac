#pragma once

#include "filter/FilterDialogEnv.h"
#include "filter/FilterOpener.h"
#include "filter/FilterState.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace lexo::filter {

class FilterStore;

// frmFilter: the one filter dialog of the program. It is created once and stays; openers show
// it with their frames. Its controls are the filter state that the rewriting reads (state()).
class FilterDialog : public QDialog {
    Q_OBJECT

public:
    // store: the open collection's filter data, or nullptr while none is open. Not owned.
    explicit FilterDialog(FilterDialogEnv env, FilterStore* store = nullptr, QWidget* parent = nullptr);

    void setStore(FilterStore* store) { store_ = store; }
    void setEnv(FilterDialogEnv env) { env_ = std::move(env); }
    // The defaults of every control, as after the first load (the configuration dialog's reload).
    void reload();

    void setFrames(const FilterFrames& frames);
    // Sets the opener's frames and shows the dialog modally.
    int showFor(FilterOpener opener);

    FilterState state() const;
    // The shared texts of the chosen attributes and subject areas (quoted names, or "all").
    QString sharedAttributeText() const;
    QString sharedSubjectText() const;

    // Refill the lists and boxes from the open collection and the fixed choices.
    void fillCategoryList();
    void fillSubjectList();
    void fillCountLists();
    // Criteria controls back to their defaults; dates, list selections, the chosen names and the
    // stored selection stay.
    void resetCriteria();

    // The receiver of the filter-reset signal: its click() runs Reset at once.
    QPushButton* resetSignalButton() const { return ssCommand1_; }

    void apply(); // Command1
    void reset(); // Command3
    void help();  // Command2

signals:
    // After Apply and Reset: the shared texts of the chosen attributes and subject areas.
    void filterTextsChanged(const QString& attributes, const QString& subjects);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    QFrame* buildPageFrame();
    QFrame* buildListFrame();
    QFrame* buildDateFrame();
    QFrame* buildPresenceFrame();
    QFrame* buildReportFrame();
    void connectControls();
    void load();
    void setCaptions();
    QString label(int index) const;
    void warn(int dialogTextIndex);
    QCheckBox* check(FilterCheck which) const { return checks_[static_cast<int>(which) - 1]; }
    void updatePartner(FilterCheck which);
    void restorePairs();
    bool checkDateOnLeave(QLineEdit* box);
    void setPickersToday();
    void emitSharedTexts();
    void showChosen();

    FilterDialogEnv env_;
    FilterStore* store_ = nullptr;
    QStringList attributes_; // the names of the last Apply
    QStringList subjects_;
    bool inMessage_ = false;

    QFrame* frame1_ = nullptr;
    QFrame* frame2_ = nullptr;
    QFrame* frame3_ = nullptr;
    QFrame* frame4_ = nullptr;
    QFrame* frame5_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label6_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* label11_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo4_ = nullptr;
    QComboBox* combo5_ = nullptr;
    QListWidget* combo2_ = nullptr;
    QListWidget* combo3_ = nullptr;
    QLabel* chosenAttributes_ = nullptr; // the names chosen in Combo2, beside the list
    QLabel* chosenSubjects_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QDateEdit* picker1_ = nullptr;
    QDateEdit* picker2_ = nullptr;
    std::array<QCheckBox*, kFilterCheckCount> checks_{};
    QCheckBox* check14_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* ssCommand1_ = nullptr;
};

} // namespace lexo::filter
