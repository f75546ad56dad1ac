#pragma once

#include "shell/HookCheck.h"

#include "PrintSession.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGridLayout;
class QVBoxLayout;
class QComboBox;
class QLabel;
class QRadioButton;

namespace lexo::publish {

// What the print window needs from the rest of the program.
struct PrintWindowHooks {
    std::function<filter::FilterState()> filterState; // the shared filter dialog's state
    std::function<void()> showFilterDialog;           // opens it modally
    std::function<void(const QString&)> setStatusText;
};

// The hooks left unset, by name.
inline QStringList missingPrintWindowHooks(const PrintWindowHooks& h) {
    return shell::missingHooks({{"filterState", bool(h.filterState)},
                                {"showFilterDialog", bool(h.showFilterDialog)},
                                {"setStatusText", bool(h.setStatusText)}});
}

// frmPrint: letter buttons, print-all, the content options, pages and character set, printer
// or preview; each letter button starts a run in the output mode the menu chose. One window,
// shown without waiting: a further command brings it up again in its own output mode.
class PrintWindow : public QDialog {
    Q_OBJECT
public:
    PrintWindow(shell::Shared& shared, PrintWindowHooks hooks, QWidget* parent = nullptr);

    // Runs the output for a letter ("" for all letters), as a letter button does.
    void startRun(const QString& letter);
    PrintChoices choices() const;
    // Takes the output mode and scope the command set (gOutputMode, gEinzelBegriff).
    void applyOutputMode();

private:
    void buildLetterBar(QGridLayout* grid);
    void buildOptions(QVBoxLayout* column);
    void applyFilterStatus();
    void runPublished(const RunSettings& settings, const SelectionRequest& request);
    void runPrinted(const RunSettings& settings, const SelectionRequest& request);
    filter::FilterState filter() const;

    shell::Shared& g_;
    PrintWindowHooks hooks_;
    PrintSession session_;
    QCheckBox* examples_ = nullptr;
    QCheckBox* entryAttributes_ = nullptr;
    QCheckBox* entrySubjects_ = nullptr;
    QCheckBox* meaningAttributes_ = nullptr;
    QCheckBox* meaningSubjects_ = nullptr;
    QCheckBox* attachments_ = nullptr;
    QComboBox* perPage_ = nullptr;
    QComboBox* charset_ = nullptr;
    QRadioButton* printer_ = nullptr;
    QRadioButton* preview_ = nullptr;
    QLabel* filterCaption_ = nullptr;
    QLabel* charsetLabel_ = nullptr;
    std::int16_t mode_ = 0;
    bool singleEntry_ = false;
};

} // namespace lexo::publish
