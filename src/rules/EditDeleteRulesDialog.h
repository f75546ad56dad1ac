#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QListWidget;
class QPushButton;

namespace lexo::shell {
struct Shared;
}

namespace lexo::rules {

// frmEditDeleteRules, the modal rule list behind the edit, delete and copy commands; the mode
// is gRulesMode when it opens. Editing (also of a fresh copy) closes the list and hands the
// rule on to the assistant through editRequest().
class EditDeleteRulesDialog : public QDialog {
    Q_OBJECT
public:
    EditDeleteRulesDialog(shell::Shared& shared, QWidget* parent = nullptr);

    // Fills the list; false (after logging) when it could not be read.
    bool load();
    bool hasRules() const;
    // The rule to open in the assistant after the list has closed, if any.
    std::optional<std::int32_t> editRequest() const { return editRequest_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onChoose();
    void onAction();
    void deleteChosen();
    void copyChosen();
    void logError(const std::exception& error);

    shell::Shared& g_;
    std::int16_t mode_;
    std::int32_t chosenId_ = 0;
    std::optional<std::int32_t> editRequest_;
    QListWidget* list_ = nullptr;   // DBList1
    QPushButton* action_ = nullptr; // Command3
};

} // namespace lexo::rules
