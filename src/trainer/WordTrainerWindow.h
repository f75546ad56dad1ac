#pragma once

#include "RandomSource.h"
#include "TrainerHost.h"
#include "TrainerSession.h"

#include "filter/FilterContext.h"

#include <QWidget>

#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::report {
class ReportPreview;
}

namespace lexo::trainer {

// frmWordTrainer: the settings of a round, the shown question with its choices, the reports of
// the history and its delete button. The rounds themselves are TrainerSession's, the reports'
// rows and definitions trainingReport's.
class WordTrainerWindow : public QWidget {
    Q_OBJECT

public:
    WordTrainerWindow(shell::Shared& shared, TrainerHost& host, std::unique_ptr<RandomSource> random,
                      QWidget* parent = nullptr);
    ~WordTrainerWindow() override;

    void start();         // Command1
    void next();          // Command2
    void formReset();     // FormReset
    void deleteHistory(); // Command5
    void showFilter();    // SSCommand2
    void showReport();    // BerichtAnzeigen: the report chosen in the report list

    // The training-set choice of the option group.
    filter::TrainerChoice trainerChoice() const;
    const TrainerSession* session() const { return session_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTrainingTab();
    QWidget* buildReportTab();
    void connectControls();
    void load();
    void setCaptions();
    QString label(int position) const;
    void refuse(int labelPosition);
    void showQuestion();
    void fillChoices();
    void showRoundControls();
    void endRound();
    void updateFilterIndicator();
    void chooseReport();
    bool handleCountKey(QComboBox* box, QEvent* event);
    TrainingMode mode() const;

    shell::Shared& g_;
    TrainerHost& host_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<TrainerSession> session_;

    QTabWidget* ssTab1_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label3_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QLabel* label4_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QLabel* label7_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QLabel* label10_ = nullptr;
    std::array<QRadioButton*, 4> option1_{};
    QButtonGroup* options_ = nullptr;
    QPushButton* ssCommand2_ = nullptr;
    QLabel* label6_ = nullptr;
    QPushButton* command1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label5_ = nullptr;
    QListWidget* list3_ = nullptr;
    QPushButton* command2_ = nullptr;
    QComboBox* combo3_ = nullptr;
    report::ReportPreview* crystalReport1_ = nullptr;
    // Set while the window is filling, cleared when the report list gets the focus.
    bool loading_ = false;
    QPushButton* command5_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command3_ = nullptr;
};

} // namespace lexo::trainer
