#pragma once

#include "ReportHooks.h"
#include "StandardReportRun.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace lexo::report {
class ReportPreview;
}

namespace lexo::reports {

// frmStandardReports: the choices of a standard report on its first tab, the report on its
// second. Modeless, one at a time; the logic is StandardReportSession's.
class StandardReportsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StandardReportsWindow(ReportHooks hooks, QWidget* parent = nullptr);
    ~StandardReportsWindow() override;

    // The load: captions, defaults, element fonts, subreport data, geometry, letter; in
    // single-entry mode the report runs at once.
    void load();
    // Command1: the report run.
    void runReport();
    // SSCommand1: the filter button.
    void openFilter();
    // Command4: the configuration dialog, then the fonts and geometry again.
    void openConfiguration();

    StandardReportOptions options() const;
    StandardReportSession& session() { return session_; }
    report::ReportPreview* preview() const { return preview_; }
    QTabWidget* tabs() const { return tabs_; }
    QComboBox* scaleBox() const { return combo1_; }
    QCheckBox* part(int index) const { return check1_[index]; }
    QRadioButton* kind(int index) const { return option1_[index]; }
    QRadioButton* layoutChoice(int index) const { return option2_[index]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* buildOptionsTab();
    QWidget* buildButtonRow();
    void setCaptions();
    void loadFonts();
    void loadGeometry();
    void assignLetter();
    void showIndicator();
    QString label(int index) const;
    void warn(int dialogText);

    ReportHooks hooks_;
    StandardReportSession session_;
    QTabWidget* tabs_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    std::array<QRadioButton*, 4> option1_{};
    std::array<QRadioButton*, 3> option2_{};
    std::array<QCheckBox*, 12> check1_{};
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QCheckBox* check5_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command4_ = nullptr;
    QToolButton* ssCommand1_ = nullptr;
    report::ReportPreview* preview_ = nullptr;
};

} // namespace lexo::reports
