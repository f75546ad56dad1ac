#pragma once

#include "ProductivityReport.h"
#include "ReportHooks.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace lexo::report {
class ReportPreview;
}

namespace lexo::reports {

// frmProdReports: the entries grouped by the period in which they were created or last
// changed, newest first. Modeless, one at a time.
class ProdReportsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProdReportsWindow(ReportHooks hooks, QWidget* parent = nullptr);

    void runReport(); // Command1

    Period period() const;
    TimeStamp timeStamp() const;
    QRadioButton* periodChoice(int index) const { return option1_[index]; }
    QRadioButton* stampChoice(int index) const { return option2_[index]; }
    report::ReportPreview* preview() const { return preview_; }
    QTabWidget* tabs() const { return tabs_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();

    ReportHooks hooks_;
    QTabWidget* tabs_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    std::array<QRadioButton*, 5> option1_{};
    std::array<QRadioButton*, 2> option2_{};
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    report::ReportPreview* preview_ = nullptr;
};

} // namespace lexo::reports
