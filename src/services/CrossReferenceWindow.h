#pragma once

#include "CrossReferenceOptions.h"
#include "RunGuardedWindow.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lexo::services {

// frmQuerverweise: the options of a cross-reference run, its start, and the deletion of every
// cross-reference. Modeless; a started run closes it at its end. While a run works the window
// is disabled and refuses to close, so that it cannot be started twice or pulled away.
class CrossReferenceWindow : public RunGuardedWindow {
    Q_OBJECT

public:
    using StatusText = std::function<void(const QString&)>;

    explicit CrossReferenceWindow(QWidget* parent = nullptr, StatusText status = {});

    CrossReferenceOptions options() const;
    QCheckBox* check(int number) const;
    QLineEdit* stemLengthBox() const { return text1_; }
    QLineEdit* stemStartBox() const { return text2_; }
    QLineEdit* termBox() const { return text3_; }

    void start();     // Command1
    void deleteAll(); // Command4

private:
    void build();
    void singleTermChanged();
    void runBuilder(const CrossReferenceOptions& o);
    void refreshFlatColumn();

    StatusText status_;
    QCheckBox* checks_[14] = {};
    QLineEdit* text1_;
    QLineEdit* text2_;
    QLineEdit* text3_;
    QPushButton* start_;
    QPushButton* cancel_;
    QPushButton* help_;
    QPushButton* deleteAll_;
};

} // namespace lexo::services
