#pragma once

#include "FullTextImport.h"
#include "exchange/common/RunGuardedDialog.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace lexo::shell {
struct Shared;
}
namespace lexo::shell::window {
class StatusLine;
}

namespace lexo::exchange {

// frmTextImportX: a plain text file read into keyword entries. The window stays open after a
// run with its file, ready for another.
class FullTextImportWindow : public RunGuardedDialog {
    Q_OBJECT
public:
    using FileAsker = std::function<QString()>;

    // openFlags shows the automatic-assignment flags window (frmAutokat).
    FullTextImportWindow(shell::Shared& g, FileAsker askFile, std::function<void()> openFlags,
                         QWidget* parent = nullptr);

    void chooseFile();
    void importNow();
    FullTextOptions options() const;
    KeywordSettings keywordSettings() const;
    QPushButton* startButton() const { return start_; }
    QCheckBox* check(const char* name) const;

private:
    QGroupBox* optionFrame();
    QWidget* layoutRow();

    shell::Shared& g_;
    FileAsker askFile_;
    std::function<void()> openFlags_;
    QString path_;
    QLabel* label1_;
    QPlainTextEdit* preview_;
    QPushButton* start_;
    std::array<QCheckBox*, 2> check1_{};
    std::array<QRadioButton*, 3> option1_{};
    std::array<QLineEdit*, 3> marks_{};
    QLineEdit* text2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    std::array<QRadioButton*, 2> option2_{};
    QCheckBox* check4_ = nullptr;
    QCheckBox* check5_ = nullptr;
};

} // namespace lexo::exchange
