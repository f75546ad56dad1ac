#pragma once

#include "ElementGeometry.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lexo::reports {

// frmReportAttributes: Left, Top, Height and Width of the report element that gActionCode
// names, in whole millimetres; OK writes them to StandardReports of the open collection.
class ReportAttributesDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportAttributesDialog(QWidget* parent = nullptr);

    QLineEdit* box(int index) const { return text1_[index]; }
    // OK: writes the boxes back and closes; a failure is logged and the dialog stays.
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();

    std::array<QLabel*, 4> label1_{};
    std::array<QLineEdit*, 4> text1_{};
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    ElementGeometry geometry_;
    int element_ = 0;
};

} // namespace lexo::reports
