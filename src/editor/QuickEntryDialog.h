#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace lexo::shell {
struct Shared;
}

namespace lexo::editor {

class DerivedData;

// frmFastEntry: up to ten new main entries with three meanings each, stored with one button.
class QuickEntryDialog : public QDialog {
    Q_OBJECT
public:
    QuickEntryDialog(shell::Shared& g, DerivedData& derived, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onStore();

    shell::Shared& g_;
    DerivedData& derived_;
    // boxes_[column][row]: column 0 the term, 1 to 3 the meanings.
    std::array<std::array<QLineEdit*, 10>, 4> boxes_{};
    QCheckBox* skipKnown_ = nullptr;
    QLabel* result_ = nullptr;
    QWidget* store_ = nullptr;
};

} // namespace lexo::editor
