#pragma once

#include "LetterStatistics.h"
#include "ReportHooks.h"
#include "filter/CallerWindow.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace lexo::reports {

// frmStatist: how many entries pass the filter, for all letters or one letter of the letter
// bar, with the filter's description; the print button puts the same text on one page.
class StatistWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLetterButtons = 26;

    explicit StatistWindow(ReportHooks hooks, QWidget* parent = nullptr);

    void allLetters();      // Command2
    void letter(int index); // Command1(index), 1 to 26
    void printStatistic();  // Command5
    void openFilter();      // SSCommand1
    void unsetFilter();     // Command6

    const StatisticCounts& counts() const { return counts_; }
    const QStringList& lines() const { return lines_; }
    QPushButton* letterButton(int index) const { return command1_[index - 1]; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void captionLetters();
    void selectByLetter();
    void showStatistic();
    void showIndicator();
    StatisticFilter currentFilter() const;
    QString label(int index) const;
    std::int32_t count(const QString& query, filter::CallerWindow caller);

    ReportHooks hooks_;
    std::array<QPushButton*, kLetterButtons> command1_{};
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* command6_ = nullptr;
    QPushButton* command7_ = nullptr;
    QToolButton* ssCommand1_ = nullptr;
    QLabel* label1_ = nullptr;
    QWidget* picture1_ = nullptr;
    QLabel* picture2_ = nullptr;
    StatisticCounts counts_;
    QStringList lines_;
};

} // namespace lexo::reports
